/*
 * Frames a hosted view with a title bar and a stack of analysis bars, and ties both to whether the
 * frame is the current one. Loading a view fills in the caption and the file tool tip. A change of
 * current state passes through setCurrent, which repaints the highlights and then calls the
 * virtual enableAction or disableAction. Bridges between parameters and actions are owned here and
 * dropped on either change, so a subclass has to add them again on each activation.
 */
#include "echoplanR7/frames/layoutframe.h"

#include "echoplanR7/bridgeparamandaction.h"
#include "echoplanR7/frames/analysisbarparam.h"
#include "echoplanR7/frames/layoutframemenubar.h"

#include "config/file.h"
#include "dorvutils/exception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileInfo>

LayoutFrame::LayoutFrame(QWidget* parent)
    : LayoutContainer(parent)
{
    mTitleBar = new LayoutFrameMenuBar(this, QString());
    mTitleBar->setTitle(tr("No view"));
    mTitleBar->setFocusPolicy(Qt::ClickFocus);
    // A press on the bar activates the frame, a focus-out deactivates it.
    mTitleBar->installEventFilter(this);
    // setMenuBar keeps the title bar outside the layout's indexed items, so it does not shift the
    // position insertBar uses.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->setMenuBar(mTitleBar);
    connect(mTitleBar, &LayoutFrameMenuBar::signalMinMaxEvent, this, &LayoutItem::signalMinMaxEvent);
    // slotCloseEvent is overloaded; qOverload picks the variant that receives the signal's force
    // flag.
    connect(mTitleBar, &LayoutFrameMenuBar::signalCloseEvent, this, qOverload<bool>(&LayoutContainer::slotCloseEvent));
}

LayoutFrame::~LayoutFrame()
{
    if (mIsCurrent)
        clearFocus();
    clearActionBridges();
    while (!mBars.isEmpty())
        delete mBars.takeFirst();
}

void LayoutFrame::setTitle(const QString& title)
{
    if (mTitleBar)
        mTitleBar->setTitle(title);
}

AnalysisBar* LayoutFrame::insertBar(AnalysisBar* bar)
{
    bar->setPalette(QApplication::palette());
    mBars.append(bar);
    bar->installEventFilter(this);
    // Index 1 leaves the layout's first item in place and puts the newest bar ahead of earlier
    // ones: adding A, then B, lays out B above or before A, while mBars holds A, B.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(1, bar, 0, Qt::Alignment());
    return bar;
}

AnalysisBar* LayoutFrame::addParamAnalysisBar(const QString& paramPath, bool showPlayButton)
{
    return insertBar(new AnalysisBarParam(paramPath, this, QStringLiteral("analbar_2"), showPlayButton));
}

AnalysisBar* LayoutFrame::addCursorAnalysisBar(const AnalysisAxis& axis, bool showPlayButton)
{
    return insertBar(new AnalysisBarCursor(axis, this, QStringLiteral("analbar_1"), showPlayButton));
}

void LayoutFrame::addActionBridge(zel::param::Leaf* leaf, QAction* action)
{
    mBridges.append(new BridgeParamAndAction(leaf, action));
}

void LayoutFrame::clearActionBridges()
{
    // Each pointer leaves the list before its bridge is deleted, so the list never holds a
    // dangling one.
    while (!mBridges.isEmpty())
        delete mBridges.takeFirst();
}

void LayoutFrame::enableCloseButton()
{
    mTitleBar->enableCloseButton();
}

void LayoutFrame::loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context)
{
    LayoutContainer::loadViewInfo(viewInfo, context);
    LayoutItem* held = item();
    if (!held)
        return;
    QString caption;
    try {
        caption = held->title();
    } catch (const zel::Exception& e) {
        // The item names no title and its view entry is gone.
        zel::logger::warn(QStringLiteral("LayoutFrame::loadViewInfo: %1").arg(e.message()));
        return;
    }
    setTitle(caption);
    try {
        zel::param::Transaction guard(true);
        if (!zel::param::System::exists())
            return;
        auto* file = static_cast<zel::config::File*>((*zel::param::System::instance()->files())[held->fileId()]);
        const QString name = QFileInfo(file->filePath()).fileName();
        // A path ending in "a/b.cfg" gives "b.cfg"; a file without a path gives "New File".
        mTitleBar->setToolTip(name.isEmpty() ? tr("New File") : name);
    } catch (const zel::Exception&) {
        // No open file of that id: the title stands, the tool tip stays.
    }
}

void LayoutFrame::setCurrent(bool current)
{
    LayoutContainer::setCurrent(current);
    mTitleBar->setHighlighted(current);
    for (AnalysisBar* bar : qAsConst(mBars))
        bar->setHighlighted(current);
    // Highlights are already set here, so they match the new state even if a subclass's action
    // look-up throws.
    zel::logger::logExceptions(QStringLiteral("LayoutFrame::setCurrent"), [this, current] {
        if (current)
            enableAction();
        else
            disableAction();
    });
}

void LayoutFrame::setMaximized(bool maximized)
{
    mTitleBar->setMaximized(maximized);
}

void LayoutFrame::enableAction()
{
    // Starting from an empty list keeps a repeated activation from binding an action twice.
    clearActionBridges();
}

void LayoutFrame::disableAction()
{
    clearActionBridges();
}
