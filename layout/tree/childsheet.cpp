/*
 * Splits, merges and refills panes, with the flag mIsLeaf deciding whether mContent or the two
 * child pointers count. Widgets move between panes in two steps: a take method lets go of the
 * widget, then setContent or replaceChild cuts what still ties it to its former parent, reparents
 * it and wires it anew. An item's signals enter at its leaf and climb through the relays of
 * connectChild, branch by branch, to the root. Widgets that are dropped end in discard, which
 * defers their deletion.
 */
#include "layout/tree/childsheet.h"

#include "layout/items/layoutitem.h"

#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "ylib/layoutid.h"
#include "ylib/logger.h"

#include <QFocusEvent>

#include <exception>

ChildSheet::ChildSheet(QWidget* parent, int uuid)
    : QSplitter(parent)
    , mUuid(uuid)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Drops are for leaves: split turns this off, and removeChild and clearContent turn it on
    // again when the pane ends as a leaf.
    setAcceptDrops(true);
}

ChildSheet::ChildSheet(QWidget* parent, int uuid, LayoutItem* content)
    : ChildSheet(parent, uuid)
{
    // During construction virtual calls stay in this class, so a derived pane's overrides of
    // setContent and connectContent do not run for this first item.
    setContent(content);
}

ChildSheet::~ChildSheet()
{
    // The contents and child panes die with the QWidget part, after this
    // part: what they emit on the way (a focus-out) must not reach it.
    for (int i = 0; i < count(); ++i)
        QObject::disconnect(widget(i), nullptr, this, nullptr);
}

LayoutItem* ChildSheet::content() const
{
    return mIsLeaf ? mContent : nullptr;
}

void ChildSheet::setContent(LayoutItem* content)
{
    if (!mIsLeaf) {
        zel::logger::error(QStringLiteral("cannot set content of a child sheet that is a branch"));
        return;
    }
    // Null does not clear the pane, and setting the present item again must not discard it.
    if (!content || content == mContent)
        return;
    // takeContent unwires the old item first, so a focus-out caused by hiding it in discard no
    // longer reaches this pane.
    if (mContent) {
        LayoutItem* old = takeContent();
        old->setUpdatesEnabled(false);
        old->setCurrent(false);
        discard(old);
    }
    // An item coming from another pane may still be wired to it, and that pane would go on
    // reporting its signals. For an item made by createEmptyItem the owner is this pane, and
    // connectContent wires it below.
    if (QObject* owner = content->parent())
        QObject::disconnect(content, nullptr, owner, nullptr);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mContent = content;
    addWidget(content);
    connectContent();
    content->setVisible(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ChildSheet::clearContent()
{
    setUpdatesEnabled(false);
    QList<QWidget*> removed;
    // Collected first, because discard unparents each widget and so shifts the splitter's indexes.
    for (int i = 0; i < count(); ++i)
        removed << widget(i);
    for (QWidget* w : removed)
        w->setUpdatesEnabled(false);
    // The pane counts as an empty leaf from here on, so setContent below accepts the new item and
    // finds no old one to discard. The uuid stays as it was.
    mIsLeaf = true;
    mContent = nullptr;
    mFirstChild = nullptr;
    mSecondChild = nullptr;
    for (QWidget* w : removed) {
        // The view widgets below read it while they are taken down.
        w->setProperty("destroying", true);
        for (QWidget* below : w->findChildren<QWidget*>())
            below->setProperty("destroying", true);
        discard(w);
    }
    setAcceptDrops(true);
    setContent(createEmptyItem());
    setUpdatesEnabled(true);
}

void ChildSheet::closeContent()
{
    // Reached through a queued connection from the content: nothing may leave.
    try {
        if (!mIsLeaf)
            return;
        emit signalUnmaximize(this);
        // removeChild discards this very pane. The deletion is deferred, so returning through this
        // method is still valid.
        if (ChildSheet* parent = parentSheet()) {
            parent->removeChild(this);
            return;
        }
        setContent(createEmptyItem());
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("Error closing a pane: %1").arg(message));
        });
    }
}

ChildSheet* ChildSheet::createChildSheet(QWidget* parent, int uuid, LayoutItem* content)
{
    return new ChildSheet(parent, uuid, content);
}

LayoutItem* ChildSheet::createEmptyItem()
{
    return new LayoutItem(this);
}

void ChildSheet::connectContent()
{
    if (!mContent)
        return;
    const auto unique = Qt::UniqueConnection;
    connect(mContent, &LayoutItem::signalFocusIn, this, &ChildSheet::slotContentGotFocus, unique);
    connect(mContent, &LayoutItem::signalFocusOut, this, &ChildSheet::slotContentFocusOut, unique);
    connect(mContent, &LayoutItem::signalCursorGotFocus, this, &ChildSheet::signalCursorGotFocus, unique);
    connect(mContent, &LayoutItem::signalCursorListChanged, this, &ChildSheet::signalCursorListChanged, unique);
    // Queued: the pane acts once the content's own handler has returned.
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(mContent, &LayoutItem::signalMinMaxEvent, this, &ChildSheet::slotMinMaxEvent, queued);
    connect(mContent, &LayoutItem::signalUnmaximize, this, &ChildSheet::slotUnmaximize, queued);
    connect(mContent, &LayoutItem::signalCloseEvent, this, &ChildSheet::closeContent, queued);
}

// Connections made elsewhere stay, whereas takeContent cuts every connection from the item to this
// pane.
void ChildSheet::disconnectContent()
{
    if (!mContent)
        return;
    disconnect(mContent, &LayoutItem::signalFocusIn, this, &ChildSheet::slotContentGotFocus);
    disconnect(mContent, &LayoutItem::signalFocusOut, this, &ChildSheet::slotContentFocusOut);
    disconnect(mContent, &LayoutItem::signalCursorGotFocus, this, &ChildSheet::signalCursorGotFocus);
    disconnect(mContent, &LayoutItem::signalCursorListChanged, this, &ChildSheet::signalCursorListChanged);
    disconnect(mContent, &LayoutItem::signalMinMaxEvent, this, &ChildSheet::slotMinMaxEvent);
    disconnect(mContent, &LayoutItem::signalUnmaximize, this, &ChildSheet::slotUnmaximize);
    disconnect(mContent, &LayoutItem::signalCloseEvent, this, &ChildSheet::closeContent);
}

ChildSheet* ChildSheet::firstChild() const
{
    return mIsLeaf ? nullptr : mFirstChild;
}

ChildSheet* ChildSheet::secondChild() const
{
    return mIsLeaf ? nullptr : mSecondChild;
}

LayoutItem* ChildSheet::takeContent()
{
    if (!mIsLeaf || !mContent)
        return nullptr;
    QObject::disconnect(mContent, nullptr, this, nullptr);
    LayoutItem* content = mContent;
    mContent = nullptr;
    return content;
}

ChildSheet* ChildSheet::takeFirstChild()
{
    return takeChild(mFirstChild);
}

ChildSheet* ChildSheet::takeSecondChild()
{
    return takeChild(mSecondChild);
}

ChildSheet* ChildSheet::takeChild(ChildSheet*& member)
{
    ChildSheet* old = member;
    member = createChildSheet(this, zel::nextLayoutId(), createEmptyItem());
    return old;
}

void ChildSheet::setFirstChild(ChildSheet* child)
{
    replaceChild(mFirstChild, child, true);
}

void ChildSheet::setSecondChild(ChildSheet* child)
{
    replaceChild(mSecondChild, child, false);
}

void ChildSheet::replaceChild(ChildSheet*& member, ChildSheet* child, bool first)
{
    ChildSheet* old = member;
    member = child;
    if (child) {
        // An adopted pane no longer relays through its former parent.
        if (QObject* former = child->parent())
            QObject::disconnect(child, nullptr, former, nullptr);
        // The first child goes to index 0, so entry 0 of sizes() is its extent whichever child is
        // set first.
        if (first)
            insertWidget(0, child);
        else
            addWidget(child);
        connectChild(child);
        setFocusPolicy(Qt::NoFocus);
    }
    if (old && old != child) {
        old->setUpdatesEnabled(false);
        discard(old);
    }
}

// Each level re-emits the arguments unchanged, so the root reports the leaf's own uuid or pointer.
// A second call for the same child would double the relays; replaceChild avoids that by first
// cutting those to the child's parent, even if that is this pane.
void ChildSheet::connectChild(ChildSheet* child)
{
    if (!child)
        return;
    connect(child, &ChildSheet::signalContentGotFocus, this, &ChildSheet::signalContentGotFocus);
    connect(child, &ChildSheet::signalCursorGotFocus, this, &ChildSheet::signalCursorGotFocus);
    connect(child, &ChildSheet::signalCursorListChanged, this, &ChildSheet::signalCursorListChanged);
    connect(child, &ChildSheet::signalContentFocusOut, this, &ChildSheet::signalContentFocusOut);
    connect(child, &ChildSheet::signalLoadLayout, this, &ChildSheet::signalLoadLayout);
    connect(child, &ChildSheet::signalMinMaxEvent, this, &ChildSheet::signalMinMaxEvent);
    connect(child, &ChildSheet::signalUnmaximize, this, &ChildSheet::signalUnmaximize);
}

ChildSheet* ChildSheet::parentSheet() const
{
    // QSplitter holds its widgets as direct children, so a child pane's parent widget is its
    // branch. The root gets null when its parent is no pane.
    return qobject_cast<ChildSheet*>(parentWidget());
}

// A leaf sibling hands over its item and this pane becomes a leaf; a branch sibling hands over its
// children, orientation and sizes. This pane keeps its own uuid either way: if split turned leaf 5
// into branch 9 with children 5 and 10, closing 10 leaves the item in pane 9.
void ChildSheet::removeChild(ChildSheet* child)
{
    if (mIsLeaf)
        return;
    setUpdatesEnabled(false);
    ChildSheet* sibling = child == mFirstChild ? mSecondChild : child == mSecondChild ? mFirstChild : nullptr;
    if (!sibling || !child) {
        setUpdatesEnabled(true);
        return;
    }
    if (sibling->isLeaf()) {
        LayoutItem* content = sibling->takeContent();
        // A leaf always has content; should one lack it, the pane still ends
        // as a leaf with an item instead of a branch without children.
        if (!content)
            content = createEmptyItem();
        // setContent refuses a branch, so the flag changes first.
        mIsLeaf = true;
        setContent(content);
        ChildSheet* first = mFirstChild;
        ChildSheet* second = mSecondChild;
        mFirstChild = mSecondChild = nullptr;
        for (ChildSheet* old : { second, first }) {
            old->setUpdatesEnabled(false);
            discard(old);
        }
        setAcceptDrops(true);
    } else {
        setOrientation(sibling->orientation());
        // Read before the children leave, since taking them changes the sibling's splitter.
        const QList<int> siblingSizes = sibling->sizes();
        // The closing pane's side is filled first and the sibling's own side last: filling that
        // one discards the sibling, which must have given up both children by then.
        if (sibling == mSecondChild) {
            setFirstChild(sibling->takeFirstChild());
            setSecondChild(sibling->takeSecondChild());
        } else {
            setSecondChild(sibling->takeSecondChild());
            setFirstChild(sibling->takeFirstChild());
        }
        setSizes(siblingSizes);
    }
    setUpdatesEnabled(true);
}

void ChildSheet::split(Qt::Orientation orientation)
{
    if (!mIsLeaf)
        return;
    if (!mContent) {
        zel::logger::error(QStringLiteral("cannot split a child sheet without content"));
        return;
    }
    setUpdatesEnabled(false);
    emit signalUnmaximize(this);
    setOrientation(orientation);
    const int extent = orientation == Qt::Vertical ? mContent->height() : mContent->width();
    const int uuid = mUuid;
    LayoutItem* content = takeContent();
    mIsLeaf = false;
    setFirstChild(createChildSheet(this, uuid, content));
    setSecondChild(createChildSheet(this, zel::nextLayoutId(), createEmptyItem()));
    // The first child now carries the old uuid, so the branch needs another for lookups by uuid to
    // stay unambiguous.
    mUuid = zel::nextLayoutId();
    // A width of 601 gives 300 and 300. The lower limit of 1 keeps an item without extent from
    // giving 0 and 0, which sizes() takes as unknown.
    const int half = extent > 1 ? extent / 2 : 1;
    setSizes({ half, half });
    setAcceptDrops(false);
    setUpdatesEnabled(true);
}

void ChildSheet::swapContent(ChildSheet* other)
{
    if (!other || !mIsLeaf || !other->isLeaf()) {
        zel::logger::error(QStringLiteral("cannot switch contents of a child sheet that is a branch"));
        return;
    }
    setUpdatesEnabled(false);
    if (mContent && other->content() && other != this) {
        // Both items are taken before either is set; otherwise setContent would discard the one it
        // finds. The uuids stay with the panes.
        LayoutItem* mine = takeContent();
        LayoutItem* theirs = other->takeContent();
        setContent(theirs);
        other->setContent(mine);
    }
    setUpdatesEnabled(true);
}

// QSplitter::sizes is not virtual, so a call through a QSplitter pointer misses the fallback. If
// {200, 100} is set before the first show, {200, 100} comes back; later the live sizes do, unless
// both are 0.
QList<int> ChildSheet::sizes() const
{
    const QList<int> current = QSplitter::sizes();
    if (!mWasShown || (current.size() == 2 && current[0] == 0 && current[1] == 0))
        return mSizes.isEmpty() ? current : mSizes;
    return current;
}

void ChildSheet::setSizes(const QList<int>& sizes)
{
    mSizes = sizes;
    QSplitter::setSizes(sizes);
}

void ChildSheet::slotContentGotFocus(LayoutItem* item)
{
    emit signalContentGotFocus(item, mUuid);
}

void ChildSheet::slotContentFocusOut(LayoutItem* item)
{
    emit signalContentFocusOut(item, mUuid);
}

void ChildSheet::slotMinMaxEvent()
{
    emit signalMinMaxEvent(this);
}

void ChildSheet::slotUnmaximize()
{
    emit signalUnmaximize(this);
}

void ChildSheet::focusInEvent(QFocusEvent* event)
{
    // A branch has no mContent and passes nothing on. The reason goes along so that the item can
    // tell a Tab from a click.
    if (mContent && !mContent->hasFocus()) {
        mContent->setFocus(event->reason());
        event->accept();
    }
}

void ChildSheet::showEvent(QShowEvent* event)
{
    // Not reset on hiding: a pane hidden later still reports its live sizes unless both are 0.
    mWasShown = true;
    QSplitter::showEvent(event);
}

void ChildSheet::discard(QWidget* widget)
{
    // Hidden first, because a widget without a parent is a window of its own. The disconnect
    // covers signals sent by the widget itself, not those of its children.
    widget->hide();
    QObject::disconnect(widget, nullptr, nullptr, nullptr);
    widget->setParent(nullptr);
    widget->deleteLater();
}
