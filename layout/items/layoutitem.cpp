/*
 * Provides the base widget of a layout pane: it holds the ids of file, view and cursor and shows
 * by its frame palette whether it is active. Focus events, filtered mouse events and subclasses
 * meet in activate() and deactivate(), which send the signals and then recolour the frame. Saving
 * and loading cover only the class name and sub type here. Access to the parameter tree is wrapped
 * in short transactions.
 */
#include "layout/items/layoutitem.h"

#include "config/file.h"
#include "dorvutils/exception.h"
#include "paramsys/param.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/view.h"
#include "ylib/uipalettes.h"

#include <QEvent>
#include <QFocusEvent>

namespace {

using zel::param::Param;
using zel::param::Transaction;

// The child of that name; throws the tree's child-not-found exception.
Param* childOf(Param* parent, const QString& name)
{
    // The reference is needed for the tree's operator[]; on a bare pointer the brackets would mean
    // pointer arithmetic.
    return (*parent)[name];
}

} // namespace

LayoutItem::LayoutItem(QWidget* parent)
    : QFrame(parent)
    , mClassName(QStringLiteral("LayoutItem"))
    , mContainerClassName(QStringLiteral("LayoutContainer"))
{
    {
        // The inner block ends this transaction before slotUIPaletteChanged() below opens one of
        // its own.
        Transaction guard;
        if (zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs())
            prefs->uiPalette().connectAffectedTo(this, SLOT(slotUIPaletteChanged()));
    }
    mIsCurrent = false;
    // Called directly once, so the frame has its inactive colours before any palette change is
    // signalled.
    slotUIPaletteChanged();
    mViewNumber = 0;
}

LayoutItem::~LayoutItem()
{
    if (mIsCurrent)
        clearFocus();
}

QString& LayoutItem::viewId()
{
    return mViewId;
}

QString& LayoutItem::fileId()
{
    return mFileId;
}

QString& LayoutItem::cursorId()
{
    return mCursorId;
}

QPixmap LayoutItem::getPicture()
{
    return renderSelf();
}

int& LayoutItem::viewNumber()
{
    return mViewNumber;
}

void LayoutItem::loadViewInfo(StViewInfo* viewInfo, const StLayoutContext&)
{
    // The cursor is forgotten even without view info, while the sub type then stays as it was.
    mCursorId.clear();
    if (viewInfo)
        mSubType = viewInfo->subType;
}

void LayoutItem::saveViewInfo(StViewInfo* viewInfo)
{
    if (!viewInfo)
        return;
    // Every field set here is overwritten, the options with an empty document, so nothing from an
    // earlier use of the structure remains in them.
    viewInfo->scanId = -1;
    viewInfo->className = mClassName;
    viewInfo->subType = mSubType;
    viewInfo->noDataCursor = true;
    viewInfo->options = QDomDocument();
}

bool LayoutItem::isContainer() const
{
    return false;
}

void LayoutItem::setCurrent(bool current)
{
    mIsCurrent = current;
}

void LayoutItem::setMaximized(bool)
{
}

int LayoutItem::extractedViewCount()
{
    return 0;
}

bool LayoutItem::confirmClose()
{
    return true;
}

void LayoutItem::activate()
{
    // Listeners learn of the new focus before they get the cursor. The cursor id may be empty, as
    // it is after loadViewInfo().
    emit signalFocusIn(this);
    emit signalCursorGotFocus(mCursorId);
    applyFramePalette(true);
}

void LayoutItem::deactivate()
{
    emit signalFocusOut(this);
    applyFramePalette(false);
}

QString LayoutItem::title() const
{
    // A title of its own wins and needs no parameter tree; otherwise the title is read from the
    // session's view on each call.
    if (!mTitle.isEmpty())
        return mTitle;
    Transaction guard(true);
    if (!zel::param::System::exists())
        throw zel::Exception(QStringLiteral("LayoutItem::title(): no parameter tree"), zel::Exception::SeverityMissing);
    // Two failures are possible: an unknown id throws inside childOf(), while a child that is not
    // a file gives null and throws below.
    auto* file = dynamic_cast<zel::config::File*>(childOf(zel::param::System::instance()->files(), mFileId));
    if (!file)
        throw zel::Exception(
            QStringLiteral("LayoutItem::title(): no file ") + mFileId, zel::Exception::SeverityMissing);
    auto* views = static_cast<zel::session::Session*>(file->session())->views();
    auto* view = dynamic_cast<zel::session::View*>((*views)[mViewId]);
    if (!view)
        throw zel::Exception(
            QStringLiteral("LayoutItem::title(): no view ") + mViewId, zel::Exception::SeverityMissing);
    return view->title()->variantValue().toString();
}

bool LayoutItem::eventFilter(QObject* watched, QEvent* event)
{
    // Only the type of event counts, not the object, so a click in any widget this filter is
    // installed on activates the whole pane.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        activate();
        break;
    case QEvent::FocusOut:
        deactivate();
        break;
    default:
        break;
    }
    if (watched == this)
        return QFrame::eventFilter(watched, event);
    // False lets the watched widget handle the event as usual; the filter just listens.
    return false;
}

void LayoutItem::slotCursorGotFocus(QString cursorName)
{
    // Stored before the signal, so a later activate() announces the same cursor again.
    mCursorId = cursorName;
    emit signalCursorGotFocus(mCursorId);
}

void LayoutItem::slotUIPaletteChanged()
{
    applyFramePalette(false);
}

void LayoutItem::focusInEvent(QFocusEvent* event)
{
    activate();
    QFrame::focusInEvent(event);
}

void LayoutItem::focusOutEvent(QFocusEvent* event)
{
    deactivate();
    QFrame::focusOutEvent(event);
}

void LayoutItem::applyFramePalette(bool active)
{
    int palette = 0;
    {
        // The transaction covers the read alone and is over before setPalette(), which sends
        // change events and so may run other code.
        Transaction guard(true);
        palette = zel::param::Prefs::currentUiPalette();
    }
    // 1 selects the high-contrast pair; any other value falls back to the normal one.
    if (palette == 1)
        setPalette(active ? zel::gui::uiPaletteHighContrastFocus : zel::gui::uiPaletteHighContrast);
    else
        setPalette(active ? zel::gui::uiPaletteNormalFocus : zel::gui::uiPaletteNormal);
}

QPixmap LayoutItem::renderSelf()
{
    // Filled first: a child that paints nothing must not leave the memory's
    // old content (another pane's picture) in this one.
    QPixmap picture(size());
    picture.fill(palette().color(backgroundRole()));
    render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}
