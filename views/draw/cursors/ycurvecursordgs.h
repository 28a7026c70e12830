#pragma once

#include "views/draw/cursors/ycurvecursorsizing.h"

#include <QTimer>

namespace zel::config {
class DGSCurve;
}

// The curve cursor of a scan's DGS curve: shown while the scan's DGS is
// active, it brings the reference gate's echo to 90 % of full-screen height
// by gain steps, has the curve computed from the DGS diagram once the
// reference is accepted, and publishes the equivalent reflector size of the
// gate's peak. Its points carry no markers.
class Q_DECL_EXPORT YCurveCursorDGS : public YCurveCursorSizing<zel::config::DGSCurve>
{
    Q_OBJECT

public:
    // The pause between a gain correction and the next attempt.
    static constexpr int RetryMs = 300;
    static constexpr unsigned MaxTries = 10;

    YCurveCursorDGS(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes);
    ~YCurveCursorDGS() override;

    List* curveList() override;
    void setPosFromData() override;
    // One attempt to take the reference gate's peak as the DGS reference;
    // ignored while a retry is pending.
    void setReferenceFromGate();
    void computeCurve();
    unsigned tries() const { return mTries; }
    bool isRetryPending() const { return mRetryTimer.isActive(); }

public slots:
    void rebuildMeasurementList() override;
    void paramChanged();
    void timerTrySettingPointTo90();

private:
    void attempt();
    void correctGainAndRetry(double amplitude);
    void setStatus(int status);
    // A refused or failed calibration: the gain goes back to what it was
    // before the attempt's corrections, and the status tells the failure.
    void giveUp();

    unsigned mTries = 0;
    QTimer mRetryTimer;
    // The gain when the user asked for the reference, while an attempt runs.
    double mGainBefore = 0.0;
    bool mGainSaved = false;
};
