#pragma once

#include "views/draw/renderstage.h"

#include "datasource/slice/slicelist.h"
#include "datasource/steps/steptypes.h"

#include <QList>

#include <atomic>
#include <memory>

class QTimer;
struct SliceInfo;

// A view's render pass between frames: the stages the view kind chose, the
// types of the thread's first and last steps, the last slice list drawn,
// the calibration zone shown, whether the view is frozen (hidden), and the
// timer that delays an analysis pass. The stages run over the scan record
// and drawing state they are handed, on the view thread under the view's
// data lock.
class Q_DECL_EXPORT YViewRenderer
{
public:
    YViewRenderer();
    ~YViewRenderer();
    YViewRenderer(const YViewRenderer&) = delete;
    YViewRenderer& operator=(const YViewRenderer&) = delete;

    // The stage list the view builds.
    QList<RenderStage>& stages() { return mStages; }
    const QList<RenderStage>& stages() const { return mStages; }
    // Runs the stages over one slice's samples, each stage's output the
    // next one's input.
    void run(const ViewScanData& scan, ViewRenderData& data, const void* samples, quint32 count,
        const SliceInfo* info) const;
    // Runs the stages over a slice list: each stage receives the whole list.
    void run(const ViewScanData& scan, ViewRenderData& data, const zel::datasource::SliceList& list) const;

    zel::datasource::ExtractorType firstStepType() const { return mFirstStepType; }
    zel::datasource::CumulatorType lastStepType() const { return mLastStepType; }
    void setStepTypes(zel::datasource::ExtractorType first, zel::datasource::CumulatorType last);
    const zel::datasource::SliceList& lastSlices() const { return mLastSlices; }
    void setLastSlices(const zel::datasource::SliceList& list) { mLastSlices = list; }
    // 0: none, else the calibration zone drawn (sensitivity, TCG, wedge
    // delay).
    int calibrationZoneMode() const { return mCalibrationZoneMode; }
    void setCalibrationZoneMode(int mode) { mCalibrationZoneMode = mode; }
    // Read by the view thread.
    bool isFrozen() const { return mFrozen.load(); }
    void setFrozen(bool on) { mFrozen.store(on); }
    // Single shot; what its timeout starts is the view's to connect.
    QTimer* refreshTimer() const { return mRefreshTimer.get(); }

private:
    QList<RenderStage> mStages;
    zel::datasource::ExtractorType mFirstStepType = zel::datasource::ScanExtractorType;
    zel::datasource::CumulatorType mLastStepType = zel::datasource::TimeBasedCumulatorType;
    zel::datasource::SliceList mLastSlices;
    int mCalibrationZoneMode = 0;
    std::atomic<bool> mFrozen { true };
    std::unique_ptr<QTimer> mRefreshTimer;
};
