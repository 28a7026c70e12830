#pragma once

#include "views/draw/cursors/ycurvecursor.h"

#include <QLine>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>

namespace zel::config {
class TcgCurve;
class TCGCurveList;
} // namespace zel::config

// The curve cursor of a scan's TCG curve on an A-scan: the curve's points
// against a gain scale centred on the view, extended to both edges, the gain
// of the selected point beside it and, in calibration, the reference
// amplitude with its tolerance band. Under the "Manual" calibration of live
// data the user moves the selected point by mouse and keys and deletes it;
// an automatic acquisition brings a gate's echo to the reference amplitude
// in up to three gain steps.
class Q_DECL_EXPORT YCurveCursorTcg : public YCurveCursor
{
    Q_OBJECT

public:
    YCurveCursorTcg(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes);
    ~YCurveCursorTcg() override;

    void draw(QPainter* painter) override;
    void setPosFromData() override;
    void moveByStep(int direction, int axis) override;
    void mouseMoveTo(const int& grabMode, int x, int y, int pointIndex) override;
    bool isEditable() override;

    void deleteCurrentPoint();
    void moveCurrentPointValue(int steps);
    void moveCurrentPointPath(int samples);
    void makeCurrentCurveMeasured();
    void rebuildReferenceLines();
    // A point half-way from the last one to the end of the range, at its
    // gain (a first one at sample 0 and 0 dB on an empty curve), selected.
    void addPointAfterLast();
    // An editable curve of the master focal law loses all its points.
    void clearCurve();
    // Starts the automatic acquisition on the peak of a session gate; the
    // reason it cannot, for the user, empty when it started.
    QString startPointAcquisition(zel::session::Cursor* gate);

    double gainHalfRange() const { return mHalfRange; }
    double growthThreshold() const { return mGrowthThreshold; }
    bool isHidden() const { return mHidden.load(); }
    const QList<QLine>& referenceLines() const { return mReferenceLines; }
    // The amplitude code at which a gain is drawn on the current scale.
    int gainCode(double gain) const;
    int acquisitionStep() const { return mAcqStep; }
    double stepGain(int i) const { return mStepGains[std::size_t(qBound(0, i, 3))]; }
    bool isAcquisitionPending() const { return mAcqTimer.isActive(); }
    // The text shown beside the selected point for a gain: "+3.5 dB".
    static QString gainText(double gain);
    // The wait for the next acquisition step: two frames, at least 100 ms
    // each, with 5 ms of margin.
    static int acquisitionIntervalMs(double frameDurationUs);

public slots:
    void rebuildMeasurementList() override;
    void paramChanged();
    void timerTryAddPoint();

private:
    zel::config::TCGCurveList* tcgList() const;
    int wizardType() const;
    void addAcquisitionStep(int sample, double gain, int step);
    // The edit of the selected point, under the editing conditions.
    void editSelectedPoint(const std::function<void(zel::config::TcgCurve&, int)>& edit);
    QPoint mapGain(int column, double gain) const;
    QPoint mapCode(int column, int code) const;

    std::atomic<bool> mHidden { false };
    std::atomic<bool> mCalibration { false };
    QPoint mLeftEdge;
    QPoint mRightEdge;
    double mHalfRange = 4.0;
    double mGrowthThreshold = 3.2;
    bool mReferenceLinesStale = true;
    double mRefAmplitude = 0.0;
    double mTolerance = 10.0;
    QList<QLine> mReferenceLines;
    QTimer mAcqTimer;
    int mAcqStep = 0;
    int mAcqSample = 0;
    std::array<double, 4> mStepGains { { 0.0, 0.0, 0.0, 0.0 } };
    std::array<double, 4> mStepAmplitudes { { 0.0, 0.0, 0.0, 0.0 } };
    QPointer<zel::session::Cursor> mAcqGate;
};
