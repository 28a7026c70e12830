#pragma once

#include "echoplanR7/frames/analysisbarcursor.h"

#include "layout/items/layoutcontainer.h"

#include <QList>

class AnalysisBar;
class BridgeParamAndAction;
class LayoutFrameMenuBar;
class QAction;

namespace zel::param {
class Leaf;
}

// The view container with a title bar: it frames the placeholder, the
// measurement table and the summary page, and is the base of the 2D and 3D
// view containers. Above the item sits the title bar (title, maximise,
// close); below it the analysis bars, the last added nearest the item. While
// active it highlights the bar and the analysis bars, and subclasses bind
// window actions to their view through bridges that the frame owns.
class LayoutFrame : public LayoutContainer
{
    Q_OBJECT
public:
    explicit LayoutFrame(QWidget* parent = nullptr);
    ~LayoutFrame() override;

    void setTitle(const QString& title);
    LayoutFrameMenuBar* titleBar() const { return mTitleBar; }
    const QList<AnalysisBar*>& analysisBars() const { return mBars; }
    int actionBridgeCount() const { return mBridges.size(); }

    AnalysisBar* addParamAnalysisBar(const QString& paramPath, bool showPlayButton);
    AnalysisBar* addCursorAnalysisBar(const AnalysisAxis& axis, bool showPlayButton);
    void addActionBridge(zel::param::Leaf* leaf, QAction* action);
    void clearActionBridges();
    void enableCloseButton();

    // The item's record, then the title from its caption and the tool tip
    // from its file; a caption that cannot be read keeps both as they were.
    void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context) override;
    void setCurrent(bool current) override;
    void setMaximized(bool maximized) override;

    // Activation comes from the tracker and from the sheet, so it repeats:
    // the frame's part clears the bridges first, and subclasses add theirs
    // after it, so that one set stays.
    virtual void enableAction();
    virtual void disableAction();

private:
    AnalysisBar* insertBar(AnalysisBar* bar);

    LayoutFrameMenuBar* mTitleBar = nullptr;
    QList<BridgeParamAndAction*> mBridges;
    QList<AnalysisBar*> mBars;
};
