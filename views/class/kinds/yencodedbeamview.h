#pragma once

#include "views/class/bases/ysinglepassencodedview.h"

#include <atomic>

// The base of the encoded views of one beam's A-scans (encoded D-scan and
// encoded TOFD): each slice stored at its scan position, the picture
// scrolling with the probe or fitting the whole axis.
class Q_DECL_EXPORT YEncodedBeamView : public YSinglePassEncodedView
{
    Q_OBJECT

public:
    // `otherLimits`: the limits along the sound-path axis.
    YEncodedBeamView(int type, const QString& fileId, const QString& scanRefId, const zel::cursor::Axis& vertical,
        const QString& masterCursorName, const QList<zel::datasource::StepCreator*>& steps,
        void (*otherLimits)(const ViewScanData&, ViewRenderData&, float&, float&));
    ~YEncodedBeamView() override;

    void allocateExtendedProperties() override;
    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
    void appendPlacementStages(QList<RenderStage>& stages) override;
    void appendDrawStages(QList<RenderStage>& stages) override;
    void orientationChanged(int orientation) override;
    // On the view thread: the cursors follow on the GUI thread, one queued
    // refresh however many slices come meanwhile.
    void beforeRenderSlices(const zel::datasource::SliceList& list) override;

    // The queued cursor refreshes run so far.
    int cursorRefreshCount() const { return mCursorRefreshes.load(); }

public slots:
    void updateParamSysCritical() override;

private:
    void displayRange(bool horizontal, float& first, float& second);
    // The queued refresh: by name, so that the call carries nothing made on
    // the view thread (ThreadSanitizer does not see the lock of Qt's
    // post-event queue); a deleted view gets none.
    Q_INVOKABLE void refreshCursorsQueued();

    void (*const mOtherLimits)(const ViewScanData&, ViewRenderData&, float&, float&);
    std::atomic<bool> mCursorRefreshPending {false};
    std::atomic<int> mCursorRefreshes {0};
};
