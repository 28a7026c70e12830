#pragma once

#include "views/draw/encoderaxisrange.h"

#include <QString>
#include <QtGlobal>

// What a view knows of its scan and its data: angles, paths, sizes, the kind
// of samples and the encoder axes. Embedded in every view, which fills it
// from the parameter tree through the operations below; the render stages
// and position processes only read it.
class ViewScanData
{
public:
    // 0 Sectorial, 1 Linear, 2 Conventional, 3 TOFD.
    int scanType() const { return mScanType; }
    void setScanType(int type) { mScanType = type; }

    // The first and last beam's angles, in degrees and in radians, and the
    // skew.
    float startAngle() const { return mStartAngle; }
    float stopAngle() const { return mStopAngle; }
    float startAngleRad() const { return mStartAngleRad; }
    float stopAngleRad() const { return mStopAngleRad; }
    float skew() const { return mSkew; }
    // Degrees; the radians follow.
    void setAngles(float start, float stop);
    // Radians only, as a position process is handed them.
    void setAnglesRad(float start, float stop)
    {
        mStartAngleRad = start;
        mStopAngleRad = stop;
    }
    // The angle (radians) of a focal law, fractional or not: the beams
    // spread evenly from the first angle to the last; one beam has the first.
    // Every depth a view reads of a path along a beam takes it from here.
    double lawAngleRad(double law) const
    {
        if (mBeamCount <= 1)
            return mStartAngleRad;
        return mStartAngleRad + (double(mStopAngleRad) - mStartAngleRad) * law / (mBeamCount - 1);
    }

    // The path window the samples span.
    float startPath() const { return mStartPath; }
    float stopPath() const { return mStopPath; }
    void setPathWindow(float start, float stop)
    {
        mStartPath = start;
        mStopPath = stop;
    }

    // The shape of a frame: its beams and the samples of each.
    int beamCount() const { return mBeamCount; }
    int samplesPerBeam() const { return mSamplesPerBeam; }
    void setBeamCount(int beams) { mBeamCount = beams; }
    void setSamplesPerBeam(int samples) { mSamplesPerBeam = samples; }

    // The scan's signal rectification (0, "None", is signed data), the
    // inspection's data resolution (1, "16 bits", is the only one the views
    // colour) and the amplitude levels that resolution has.
    int rectification() const { return mRectification; }
    int dataResolution() const { return mDataResolution; }
    int amplitudeLevels() const { return mAmplitudeLevels; }
    void setSignal(int rectification, int dataResolution);

    // How positions are measured and shown: unit system, travel mode,
    // velocity and skew (degrees; the radians follow).
    int unitSystem() const { return mUnitSystem; }
    int travelMode() const { return mTravelMode; }
    double velocity() const { return mVelocity; }
    void setMeasures(int unitSystem, int travelMode, double velocity, float skew);

    // The frames: the first one shown, the lines of one, the file's total
    // and the number shown.
    int firstFrame() const { return mFirstFrame; }
    int lineCount() const { return mLineCount; }
    int totalFrameCount() const { return mTotalFrameCount; }
    int frameCount() const { return mFrameCount; }
    void setFrames(int first, int total, int shown, int lines = 1);

    // The encoder axes: how many are encoded (0 time based, 1 scan axis
    // encoded, 2 scan and index axes encoded), whether the data are encoded
    // at all (-1 not yet known), the frames of one index step, the axes'
    // extents and positions and the third position.
    int encoderAxisCount() const { return mEncoderAxisCount; }
    int framesPerIndexStep() const { return mFramesPerIndexStep; }
    void setEncoding(int axisCount, int framesPerIndexStep);
    const EncoderAxisRange& scanAxis() const { return mScanAxis; }
    const EncoderAxisRange& indexAxis() const { return mIndexAxis; }
    void setScanAxis(const EncoderAxisRange& axis) { mScanAxis = axis; }
    void setIndexAxis(const EncoderAxisRange& axis) { mIndexAxis = axis; }
    double thirdPosition() const { return mThirdPosition; }
    void setEncoderPositions(double index, double scan, double third);

    // Which file, scan and view entry the view draws, by name.
    const QString& fileName() const { return mFileName; }
    const QString& scanName() const { return mScanName; }
    const QString& viewName() const { return mViewName; }
    void setIdentity(const QString& file, const QString& scan, const QString& view);

    // A recorded file analysed, rather than live data.
    bool isAnalysis() const { return mAnalysis; }
    void setAnalysis(bool on) { mAnalysis = on; }

    // The part's thickness, and whether thickness is drawn from a reference
    // gate rather than from the surface.
    double partThickness() const { return mPartThickness; }
    bool isThicknessReferenced() const { return mThicknessReferenced; }
    void setPartThickness(double thickness) { mPartThickness = thickness; }
    void setThicknessReferenced(bool on) { mThicknessReferenced = on; }

private:
    float mStartAngleRad = 0.0f;
    float mStopAngleRad = 0.0f;
    float mStartAngle = -100.0f;
    float mStopAngle = 100.0f;
    float mSkewRad = 0.0f;
    float mSkew = 0.0f;
    float mStartPath = 0.0f;
    float mStopPath = 1.0f;
    double mVelocity = 1.0;
    int mBeamCount = 1;
    int mSamplesPerBeam = 1;
    int mLineCount = 1;
    int mTotalFrameCount = 1;
    int mFrameCount = 1;
    int mRectification = 0;
    int mDataResolution = 1;
    int mAmplitudeLevels = 16377;
    int mUnitSystem = 0;
    int mTravelMode = 2;
    int mEncoderAxisCount = 0;
    qint16 mEncodedAxisFlag = -1;
    int mFirstFrame = 0;
    int mFramesPerIndexStep = 1;
    EncoderAxisRange mScanAxis;
    EncoderAxisRange mIndexAxis;
    double mThirdPosition = 0.0;
    int mScanType = 0;
    QString mFileName;
    QString mScanName;
    QString mViewName;
    double mPartThickness = 0.0;
    bool mAnalysis = false;
    bool mThicknessReferenced = false;
};

inline void ViewScanData::setAngles(float start, float stop)
{
    mStartAngle = start;
    mStopAngle = stop;
    mStartAngleRad = start * 0.017453292f;
    mStopAngleRad = stop * 0.017453292f;
}

inline void ViewScanData::setSignal(int rectification, int dataResolution)
{
    mRectification = rectification;
    mDataResolution = dataResolution;
    if (dataResolution == 1)
        mAmplitudeLevels = 16377;
}

inline void ViewScanData::setMeasures(int unitSystem, int travelMode, double velocity, float skew)
{
    mUnitSystem = unitSystem;
    mTravelMode = travelMode;
    mVelocity = velocity;
    mSkew = skew;
    mSkewRad = skew * 0.017453292f;
}

inline void ViewScanData::setFrames(int first, int total, int shown, int lines)
{
    mFirstFrame = first;
    mTotalFrameCount = total;
    mFrameCount = shown;
    mLineCount = lines;
}

inline void ViewScanData::setEncoding(int axisCount, int framesPerIndexStep)
{
    mEncodedAxisFlag = 1;
    mEncoderAxisCount = axisCount;
    mFramesPerIndexStep = framesPerIndexStep;
}

inline void ViewScanData::setEncoderPositions(double index, double scan, double third)
{
    mIndexAxis.position = index;
    mScanAxis.position = scan;
    mThirdPosition = third;
}

inline void ViewScanData::setIdentity(const QString& file, const QString& scan, const QString& view)
{
    mFileName = file;
    mScanName = scan;
    mViewName = view;
}
