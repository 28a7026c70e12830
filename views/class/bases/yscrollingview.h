#pragma once

#include "views/class/yview.h"

struct ViewProperties;

// The base of the views that show the latest slices as a strip moving along
// one axis, like a chart recorder: one pixel line per slice, "Stacking"
// (write on, move the image back by half when full) or "Smooth" (shift the
// image by one line per slice). No frame window: mouse, wheel and gestures
// are YView's.
class Q_DECL_EXPORT YScrollingView : public YView
{
public:
    YScrollingView(int type, const QString& fileId, const QString& scanRefId, bool cursorAxesFlag,
        const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical,
        const QString& masterCursorName, const QList<zel::datasource::StepCreator*>& steps);
    ~YScrollingView() override;

    ViewProperties* viewProperties() const { return mViewProperties; }

    void computeLimits() override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
    void allocateExtendedProperties() override;
    void appendColorStages(QList<RenderStage>& stages) override;
    void appendDrawStages(QList<RenderStage>& stages) override;
    void appendOverlayStages(QList<RenderStage>& stages) override;

protected:
    ViewProperties* mViewProperties = nullptr;
};
