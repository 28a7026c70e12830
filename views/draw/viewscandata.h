#pragma once

#include "views/draw/encoderaxisrange.h"

#include <QString>
#include <QtGlobal>

// What a view knows of its scan and its data: angles, paths, sizes, the kind
// of samples and the encoder axes. Embedded in every view; the render stages
// and position processes only read it.
struct ViewScanData
{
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
    // The scan's signal rectification: 0 ("None") is signed data.
    int mRectification = 0;
    // 1 ("16 bits") is the only resolution the views colour.
    int mDataResolution = 1;
    int mAmplitudeLevels = 16377;
    int mUnitSystem = 0;
    int mTravelMode = 2;
    // 0 time based, 1 scan axis encoded, 2 scan and index axes encoded.
    int mEncoderAxisCount = 0;
    qint16 mEncodedAxisFlag = -1;
    int mFirstFrame = 0;
    int mFramesPerIndexStep = 1;
    EncoderAxisRange mScanAxis;
    EncoderAxisRange mIndexAxis;
    double mThirdPosition = 0.0;
    // 0 Sectorial, 1 Linear, 2 Conventional, 3 TOFD.
    int mScanType = 0;
    QString mFileName;
    QString mScanName;
    QString mViewName;
    double mPartThickness = 0.0;
    bool mAnalysis = false;
    bool mThicknessReferenced = false;
};
