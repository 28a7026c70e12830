/*
 * Runs one page of panes: it splits, closes, maximizes and loads the leaves of mTree and turns
 * focus changes into file, view and cursor signals. The root pane's signals enter through the
 * connections made in the constructor, and the slots behind them often work on
 * mTree.currentLeaf(). mMaximized tells whether the root or one pane's content sits in mLayout,
 * and setMaximized is where it changes. mFileId and mCursorId remember the last focused cursor so
 * that a later focus change can clear its current flag. The window's actions are bound and
 * released by setActive.
 */
#include "echoplanR7/sheets/sheet.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/sheets/sheetdrag.h"

#include "config/config.h"
#include "config/file.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encodersconfig.h"
#include "dorvutils/catchall.h"
#include "layout/items/layoutcontainer.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaft.h"
#include "paramsys/paramlist.h"
#include "paramsys/paramt.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "ylib/logexceptions.h"
#include "ylib/messagebox.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace {

using zel::gui::MessageBox;
using zel::param::Param;
using zel::param::Transaction;

// Marked so that the catalogue holds it in the sheet's context.
const char* const loadTitle = QT_TRANSLATE_NOOP("Sheet", "Unable to load layout");

// Looks the file up by id in the parameter tree. A missing tree is reported with the same
// exception type that the callers already handle for a missing child, so they need no separate
// test. Callers open a Transaction first.
zel::config::File* fileOf(const QString& fileId)
{
    if (!zel::param::System::exists())
        throw zel::param::ChildNotFoundException(QStringLiteral("no parameter tree"));
    return static_cast<zel::config::File*>((*zel::param::System::instance()->files())[fileId]);
}

// Goes through fileOf, so it throws in the same way when there is no tree.
zel::session::Session* sessionOf(const QString& fileId)
{
    return static_cast<zel::session::Session*>(fileOf(fileId)->session());
}

// Sets the cursor's current flag; the leaf refuses a locked or equal value
// itself, and stamps and marks a change.
void setCurrentFlag(Param* found, bool current)
{
    // A null result or a parameter of another type fails the cast and is ignored, so callers can
    // pass a lookup result on without testing it.
    if (auto* cursor = dynamic_cast<zel::session::Cursor*>(found))
        cursor->isCurrent()->setValue(zel::BaseType<bool>(current));
}

// Gives the load refusals of loadLayout and sheetRecordOf one title and severity; the text is
// expected to be translated already.
void postLoadRefusal(const QString& text)
{
    MessageBox::postMessage(QMessageBox::Critical, text, Sheet::tr(loadTitle));
}

} // namespace

// Puts the tree's root pane into a layout without margins and wires the root's signals to this
// sheet. The layout holds one widget at a time: the root here, or a pane's content while
// maximized.
Sheet::Sheet(QWidget* parent, const QString& name)
    : QWidget(parent)
    , mTree(this)
{
    setObjectName(name);
    mTree.setObjectName(QStringLiteral("tree_") + name);
    setFocusPolicy(Qt::NoFocus);
    // Without this Qt would deliver no drag-enter events to the sheet, and dragEnterEvent could
    // not restore the panes of a maximized sheet.
    setAcceptDrops(true);
    mLayout = new QBoxLayout(QBoxLayout::TopToBottom);
    mLayout->setSpacing(0);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->addWidget(mTree.rootSheet(), 0, Qt::Alignment());
    setLayout(mLayout);
    ChildSheet* root = mTree.rootSheet();
    connect(root, &ChildSheet::signalContentGotFocus, this, &Sheet::slotContentGotFocus);
    connect(root, &ChildSheet::signalContentFocusOut, this, &Sheet::slotContentFocusOut);
    // Queued: the drop that asked for the load has finished first.
    connect(root, &ChildSheet::signalLoadLayout, this,
        qOverload<ChildSheet*, QString, StLayoutContext, int>(&Sheet::slotLoadLayout), Qt::QueuedConnection);
    connect(root, &ChildSheet::signalCursorGotFocus, this, &Sheet::slotCursorGotFocus);
    connect(root, &ChildSheet::signalCursorListChanged, this, &Sheet::slotUpdateAnnotation);
    connect(root, &ChildSheet::signalMinMaxEvent, this, &Sheet::executeMinMax);
    connect(root, &ChildSheet::signalUnmaximize, this, &Sheet::slotUnmaximize);
}

// Tells listeners that no annotations are left, then cuts the root's connections. Member objects
// are destroyed in reverse order of declaration, so mCursorId, mFileId and mFocusedPane are gone
// before mTree; a focus signal sent while the panes die would otherwise reach slots that use them.
Sheet::~Sheet()
{
    emit signalAnnotationListChanged(QStringList());
    // The panes go with the tree, after the members its slots read.
    if (ChildSheet* root = mTree.rootSheet())
        disconnect(root, nullptr, this, nullptr);
}

// Looks through the frame around a pane's content, so that callers get the item that knows the
// file, view and cursor. Null comes back for a null pane or one without content, and callers test
// for it.
LayoutItem* Sheet::itemOf(ChildSheet* pane)
{
    LayoutItem* content = pane ? pane->content() : nullptr;
    if (content && content->isContainer())
        return static_cast<LayoutContainer*>(content)->item();
    return content;
}

// Gives an empty id when the sheet is in no main window; annotationList and slotCreateCSV stop on
// that. The const_cast is there because the window lookup takes a non-const widget.
QString Sheet::windowFileId() const
{
    EchoplanMainWindow* window = EchoplanMainWindow::mainWindowOf(const_cast<Sheet*>(this));
    return window ? window->fileId() : QString();
}

// Walks the leaves on each call instead of keeping a counter, so the number is right straight
// after a split, a close or a load.
int Sheet::paneCount() const
{
    int count = 0;
    for (LayoutTree<EpChildSheet>::LeafIterator it(&mTree); !it.atEnd(); it.step())
        ++count;
    return count;
}

// Brings the split and delete actions in line with the pane count: with 23 panes a split is still
// offered, with 24 it is not, and with one pane there is no area to delete. Each action is looked
// up before it is enabled, since a window need not have them all.
void Sheet::updateActions()
{
    zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
    if (!actions)
        return;
    const int n = paneCount();
    for (const char* name : { "layout_splitHor", "layout_splitVert" })
        if (actions->action(QString::fromLatin1(name)))
            actions->setEnabled(QString::fromLatin1(name), n < maxPanes);
    if (actions->action(QStringLiteral("layout_deleteArea")))
        actions->setEnabled(QStringLiteral("layout_deleteArea"), n > 1);
}

// Splits the current pane unless the sheet is full. The limit is tested again here because the
// actions arrive through queued connections, so the count may have changed since they were last
// enabled.
void Sheet::split(Qt::Orientation orientation)
{
    zel::logger::logExceptions(QStringLiteral("Sheet::split"), [this, orientation] {
        if (paneCount() < maxPanes)
            if (ChildSheet* pane = mTree.currentLeaf())
                pane->split(orientation);
        // Runs whether or not a split happened, so that a refused request also leaves the actions
        // matching the count.
        updateActions();
    });
}

void Sheet::slotHorizontalSplitter()
{
    split(Qt::Horizontal);
}

void Sheet::slotVerticalSplitter()
{
    split(Qt::Vertical);
}

// Closes the current pane's content. The user is asked through confirmClose() when there is
// content and force is false; a refusal leaves the pane as it is.
void Sheet::slotDeleteSplitter(bool force)
{
    zel::logger::logExceptions(QStringLiteral("Sheet::slotDeleteSplitter"), [this, force] {
        if (ChildSheet* pane = mTree.currentLeaf()) {
            LayoutItem* content = pane->content();
            // The order matters: force skips the question, and the null test comes before the call
            // on content.
            if (force || !content || content->confirmClose())
                pane->closeContent();
        }
        updateActions();
    });
}

// The form that setActive binds to the delete action. QAction::triggered carries a checked flag,
// which the bool overload would take as force, so this one drops it and asks before closing.
void Sheet::slotDeleteSplitter()
{
    slotDeleteSplitter(false);
}

// Empties the sheet without asking: it closes panes until one is left and then closes that one's
// content too. Listeners get an empty annotation list at the end.
void Sheet::clear()
{
    // The panes hand what they drop to deferred deletion; an emptied sheet
    // deletes it now, since its file may be closed next and a view that
    // outlives its file cannot remove its cursors from it.
    QList<QPointer<QWidget>> shown;
    // Taken before anything is closed, because a widget that has left the sheet can no longer be
    // found among its children. The guarded pointers turn null when a widget dies earlier, for
    // example together with its parent in the loop below.
    for (QWidget* widget : findChildren<QWidget*>())
        shown << widget;
    while (paneCount() > 1)
        slotDeleteSplitter(true);
    slotDeleteSplitter(true);
    for (const QPointer<QWidget>& widget : qAsConst(shown)) {
        // A widget that was a child before and has no parent now was dropped by its pane. One that
        // still has a parent belongs to that parent and is left alone.
        if (widget && !widget->parent())
            delete widget.data();
    }
    emit signalAnnotationListChanged(QStringList());
}

// Binds the window's actions to this sheet when it becomes the current tab and releases them when
// it stops being so. It then passes the state on to the current pane's content and announces that
// pane's cursor and view, so listeners hear of them in both cases.
void Sheet::setActive(bool active)
{
    if (zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this)) {
        using Slot = void (Sheet::*)();
        const struct
        {
            const char* name;
            Slot slot;
        } bindings[] = {
            { "layout_splitHor", &Sheet::slotVerticalSplitter },
            { "layout_splitVert", &Sheet::slotHorizontalSplitter },
            { "layout_deleteArea", qOverload<>(&Sheet::slotDeleteSplitter) },
            { "report_createreport", &Sheet::slotCreateReport },
            { "export_generate", &Sheet::slotCreateCSV },
        };
        for (const auto& binding : bindings) {
            QAction* action = actions->action(QString::fromLatin1(binding.name));
            if (!action)
                continue;
            // UniqueConnection makes a second setActive(true) harmless, as loadLayout does after a
            // load: without it one click would run the slot twice. It works because the slots are
            // member function pointers; Qt cannot compare lambdas.
            if (active)
                connect(action, &QAction::triggered, this, binding.slot,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
            else
                disconnect(action, &QAction::triggered, this, binding.slot);
        }
    }
    // A pane without content has nothing to activate or announce, but the action bindings above
    // are already done by then.
    ChildSheet* pane = mTree.currentLeaf();
    if (!pane || !pane->content())
        return;
    zel::logger::logExceptions(QStringLiteral("Sheet::setActive"),
        [pane, active] { pane->content()->setCurrent(active); });
    if (LayoutItem* item = itemOf(pane)) {
        emit signalCursorChanged(item->fileId(), item->cursorId());
        emit signalViewChanged(item->fileId(), item->viewId());
    }
}


// The view announced is that of the current leaf, while the pane remembered is the one that holds
// the item passed in. dragEnterEvent later uses the remembered pane to undo a maximized state.
void Sheet::slotContentGotFocus(LayoutItem* item, int)
{
    updateActions();
    if (LayoutItem* shown = itemOf(mTree.currentLeaf()))
        emit signalViewChanged(shown->fileId(), shown->viewId());
    mFocusedPane = mTree.findByContent(item);
}

// Moves the session's current flag to the cursor or annotation that got the focus. With A
// remembered and B focused in the same file, B is set and then A is cleared; focusing A again sets
// A and clears nothing.
void Sheet::slotCursorGotFocus(QString str)
{
    // Declared outside the try block because it is remembered at the end, also after an exception.
    QString fileId;
    try {
        Transaction guard;
        LayoutItem* item = itemOf(mTree.currentLeaf());
        fileId = item ? item->fileId() : QString();
        zel::session::Session* session = sessionOf(fileId);
        const bool annotation = session->annotations()->hasChild(str);
        // One delete action for what has the focus: the other one would
        // delete something the user is not looking at.
        if (zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this)) {
            const std::pair<QString, bool> states[] = { { QStringLiteral("annotation_delete"), annotation },
                { QStringLiteral("cursor_delete"), !annotation } };
            for (const auto& [name, enabled] : states)
                if (actions->action(name))
                    actions->setEnabled(name, enabled);
        }
        setCurrentFlag(session->findCursorOrAnnotation(str), true);
        // Compares the file as well as the cursor, since the same id may occur in two files. The
        // old flag is cleared in the remembered file's session, not in the one looked up above.
        if ((!mCursorId.isEmpty() && mCursorId != str) || (!mFileId.isEmpty() && mFileId != fileId))
            setCurrentFlag(sessionOf(mFileId)->findCursorOrAnnotation(mCursorId), false);
        emit signalCursorChanged(fileId, str);
    } catch (const zel::param::ChildNotFoundException&) {
        // The file, cursor or annotation is gone: nothing more to say.
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Sheet::slotCursorGotFocus: %1").arg(e.message()));
    }
    // Stored last, because the comparison above needs the previous pair. slotContentFocusOut copes
    // with a pair that can no longer be found.
    mFileId = fileId;
    mCursorId = str;
}

// Clears the remembered cursor's flag but keeps the ids, so a return of the focus to the same
// cursor simply sets the flag again.
void Sheet::slotContentFocusOut(LayoutItem*, int)
{
    if (mCursorId.isEmpty() || mFileId.isEmpty())
        return;
    try {
        Transaction guard;
        setCurrentFlag(sessionOf(mFileId)->findCursorOrAnnotation(mCursorId), false);
    } catch (const zel::Exception&) {
        // The remembered cursor is gone.
    }
}

void Sheet::slotUpdateAnnotation()
{
    emit signalAnnotationListChanged(annotationList(true));
}

// Lists the annotations of the window's file whose owner view is shown in one of the panes, as
// full paths or as bare object names. The order is that of the session. Without a window file the
// list is empty, and after an exception it holds what was gathered until then.
QStringList Sheet::annotationList(bool fullPath) const
{
    QStringList list;
    const QString fileId = windowFileId();
    if (fileId.isEmpty())
        return list;
    try {
        Transaction guard(true);
        QStringList views;
        // The view ids are collected first so that each annotation can be tested against all panes
        // at once; panes without content add nothing.
        for (LayoutTree<EpChildSheet>::LeafIterator it(&mTree); !it.atEnd(); it.step())
            if (LayoutItem* content = it.current()->content())
                views << content->viewId();
        for (Param* annotation : sessionOf(fileId)->annotations()->children()) {
            auto* cursor = static_cast<zel::session::Cursor*>(annotation);
            const QString owner = cursor->ownerView()->variantValue().toString();
            if (views.contains(owner))
                list << (fullPath ? annotation->path() : annotation->objectName());
        }
    } catch (const zel::Exception& e) {
        zel::logger::warn(QStringLiteral("Sheet::annotationList: %1").arg(e.message()));
    }
    return list;
}

// Swaps the tree's root in mLayout for the content of one pane, or puts both back. To restore, the
// pane must be the one whose content is being shown. Nothing happens for a null pane, a pane
// without content or a state already reached.
void Sheet::setMaximized(ChildSheet* pane, bool maximize)
{
    if (!pane || mMaximized == maximize)
        return;
    LayoutItem* content = pane->content();
    if (!content)
        return;
    // Set after the early returns, so a request that does nothing cannot leave the flag out of
    // step with the layout.
    mMaximized = maximize;
    ChildSheet* root = mTree.rootSheet();
    if (maximize) {
        // The index is read before the removal, because afterwards the layout no longer knows the
        // widget. Its replacement then takes the same place.
        const int index = mLayout->indexOf(root);
        mLayout->removeWidget(root);
        root->hide();
        mLayout->insertWidget(index, content, 5);
    } else {
        const int index = mLayout->indexOf(content);
        mLayout->removeWidget(content);
        // The content goes back into its pane before the root is shown again, so the tree
        // reappears complete.
        pane->addWidget(content);
        mLayout->insertWidget(index, root, 5);
        root->show();
    }
    content->setMaximized(mMaximized);
    content->setFocus(Qt::OtherFocusReason);
}

// Toggles on the sheet's state, not on the pane's: while one pane is maximized, the next call
// restores.
void Sheet::executeMinMax(ChildSheet* pane)
{
    setMaximized(pane, !mMaximized);
}

void Sheet::slotUnmaximize(ChildSheet* pane)
{
    setMaximized(pane, false);
}

// While maximized the root is hidden and the content sits outside the tree, so the picture is
// asked of the content itself. In the other cases the whole tree is rendered.
QPixmap Sheet::snapshot()
{
    if (mMaximized)
        if (ChildSheet* pane = mTree.currentLeaf())
            if (LayoutItem* content = pane->content())
                return content->getPicture();
    return mTree.renderToPixmap();
}

// Remembers where a possible drag began; mouseMoveEvent measures its distance from this point.
void Sheet::mousePressEvent(QMouseEvent* event)
{
    if (mMaximized)
        mPressPos = event->pos();
    QWidget::mousePressEvent(event);
}

// Starts dragging a picture of a maximized sheet once the left button is held and the pointer has
// moved Qt's start distance. A move of 3 right and 4 down counts as 7, since manhattanLength adds
// the two.
void Sheet::mouseMoveEvent(QMouseEvent* event)
{
    if (mMaximized && (event->buttons() & Qt::LeftButton)
        && (mPressPos - event->pos()).manhattanLength() >= QApplication::startDragDistance()) {
        zel::logger::logExceptions(QStringLiteral("Sheet::mouseMoveEvent"), [this, event] {
            EchoplanMainWindow* window = EchoplanMainWindow::mainWindowOf(this);
            if (!window)
                return;
            const QPixmap picture = snapshot();
            QMimeData* data = window->createDraggableImage(picture);
            // Set around the drag because it begins over this very sheet: dragEnterEvent would
            // otherwise take it for a drag from elsewhere and restore the panes.
            mDragging = true;
            auto* drag = new QDrag(this);
            drag->setMimeData(data);
            drag->setPixmap(picture);
            drag->setHotSpot(event->pos());
            SheetDrag::run(*drag);
            mDragging = false;
        });
    }
    QWidget::mouseMoveEvent(event);
}

// A drag from elsewhere that enters a maximized sheet brings the tree back, so that the panes are
// there to drop on.
void Sheet::dragEnterEvent(QDragEnterEvent*)
{
    // Not accepted: nothing drops on the sheet outside its panes.
    if (mMaximized && mFocusedPane && !mDragging)
        setMaximized(mFocusedPane, false);
}

// Offers the window's own action objects, so the entries share their enabled state and bindings.
// An action the window lacks is left out.
void Sheet::contextMenuEvent(QContextMenuEvent* event)
{
    zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
    if (!actions)
        return;
    QMenu menu(this);
    for (const char* name : { "layout_splitHor", "layout_splitVert", "layout_deleteArea" })
        if (QAction* action = actions->action(QString::fromLatin1(name)))
            menu.addAction(action);
    menu.exec(event->globalPos());
}

// The pointer leads into doc, so doc must outlive it and its sheet lists must not be changed
// meanwhile. The index counts from zero: with two sheets, 0 and 1 are accepted and 2 is refused.
StSheetInfo* Sheet::sheetRecordOf(YLayoutDoc& doc, int sheetIndex)
{
    if (doc.mWindows.isEmpty() || sheetIndex < 0 || sheetIndex >= doc.mWindows.first().size()) {
        postLoadRefusal(tr("The layout has no sheet %1.").arg(sheetIndex));
        return nullptr;
    }
    return &doc.mWindows.first()[sheetIndex];
}

// Runs loadLayout with painting switched off, so the half-built tree is not shown. No exception
// may leave a slot called by the event loop, and catching everything also lets the code reach the
// line that switches painting on again.
void Sheet::slotLoadLayout(ChildSheet* inBaseChild, QString inLayoutFile, StLayoutContext context,
                           int sheetIndexInLayout)
{
    setUpdatesEnabled(false);
    try {
        loadLayout(inBaseChild, inLayoutFile, context, sheetIndexInLayout);
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("Sheet::slotLoadLayout: %1").arg(message));
        });
    }
    setUpdatesEnabled(true);
}

void Sheet::slotLoadLayout(ChildSheet* inBaseChild, QString inLayoutFile, StLayoutContext context)
{
    slotLoadLayout(inBaseChild, inLayoutFile, context, 0);
}

// Replaces one pane by a sheet of a layout. The checks for the document, the sheet index, the pane
// limit and the scans come before mTree is touched, so a refusal leaves the sheet unchanged.
void Sheet::loadLayout(ChildSheet* pane, const QString& layoutFile, const StLayoutContext& context, int sheetIndex)
{
    // The pane may have left the tree while the load was queued.
    auto* target = qobject_cast<EpChildSheet*>(pane);
    bool inTree = false;
    for (LayoutTree<EpChildSheet>::LeafIterator it(&mTree); !it.atEnd() && !inTree; it.step())
        inTree = it.current() == target;
    if (!inTree)
        return;
    YLayoutDoc doc;
    // A named layout file wins; with an empty name the layout stored in the context's file is
    // used. Either failure is logged and shown to the user.
    if (!layoutFile.isEmpty()) {
        try {
            doc.load(layoutFile);
        } catch (const zel::Exception& e) {
            zel::logger::fatal(QStringLiteral("The layout is malformed in Sheet::slotLoadLayout: ") + e.message());
            postLoadRefusal(e.message());
            return;
        }
    } else {
        try {
            Transaction guard(true);
            doc.loadFromByteArray(fileOf(context.fileName)->layout()->value());
        } catch (const zel::Exception& e) {
            zel::logger::error(QStringLiteral("Sheet::slotLoadLayout: ") + e.message());
            postLoadRefusal(e.message());
            return;
        }
    }
    StSheetInfo* sheet = sheetRecordOf(doc, sheetIndex);
    if (!sheet)
        return;
    // The target pane is replaced, hence the minus one: with 20 panes a sheet of 5 views gives 24
    // and is loaded, one of 6 gives 25 and is refused.
    if (paneCount() - 1 + sheet->views.size() > maxPanes) {
        MessageBox::postMessage(QMessageBox::Warning, tr("Unable to load layout: Would create too many views."),
            tr(loadTitle));
        return;
    }
    // With a scan named in the context this matching is skipped. Otherwise it has to succeed
    // before the tree reads the document.
    if (context.scanName.isEmpty()) {
        try {
            Transaction guard;
            if (!doc.reorderScanIds(0, fileOf(context.fileName)->config())) {
                zel::logger::info(QStringLiteral("Could not reorder scanids to match with current config."));
                // A user layout is offered for every file: the inspector
                // learns why the drop did nothing.
                MessageBox::postMessage(QMessageBox::Warning,
                    tr("Unable to load layout: It was made for other scans than those of this file."), tr(loadTitle));
                return;
            }
        } catch (const zel::param::ChildNotFoundException&) {
            return;
        }
    }
    mTree.loadLayout(target, doc, *sheet, context);
    // Announces the cursor and view of the pane that is current after the load, and makes sure the
    // actions are bound.
    setActive(true);
}

// Replaces the whole sheet by one of the document's sheets. Unlike loadLayout it adds no existing
// panes to the count, since the tree is reset: 24 views fit whatever was shown before.
void Sheet::loadSheetLayout(const YLayoutDoc& doc, int sheetIndex)
{
    zel::logger::logExceptions(QStringLiteral("Sheet::loadSheetLayout"), [this, &doc, sheetIndex] {
        YLayoutDoc copy = doc;
        StSheetInfo* sheet = sheetRecordOf(copy, sheetIndex);
        if (!sheet)
            return;
        if (sheet->views.size() > maxPanes) {
            MessageBox::postMessage(QMessageBox::Warning, tr("Unable to load layout: Would create too many views."),
                tr(loadTitle));
            return;
        }
        StLayoutContext context;
        context.encoderSetup = 0;
        context.live = false;
        const QString windowFile = windowFileId();
        // A view that a session bound to its file shows that file, whatever
        // file the window shows; only the views that name none show the
        // window's file.
        bool bound = false;
        for (const StViewInfo* view : sheet->views)
            bound = bound || !view->fileName.isEmpty();
        // If one view names file A, another names none and the window shows B, the second view
        // gets B and the context's file stays empty. If no view names a file, the context alone
        // carries B.
        if (bound) {
            for (StViewInfo* view : sheet->views) {
                if (view->fileName.isEmpty())
                    view->fileName = windowFile;
            }
        } else {
            context.fileName = windowFile;
        }
        // A copied sheet of a live file shows its views live, as the panel's
        // drops do.
        try {
            Transaction guard(true);
            zel::config::File* file = fileOf(windowFile);
            context.live = !file->isAnalysis();
            context.encoderSetup = file->config()->encoders()->setup()->variantValue().toInt();
        } catch (const zel::Exception&) {
            // No file: setup 0, not live.
        }
        // Caught here and not left to the outer handler, so that the annotation list is still
        // refreshed after a failed load.
        try {
            mTree.resetAndLoadLayout(copy, *sheet, context);
        } catch (const zel::Exception& e) {
            zel::logger::error(QStringLiteral("Sheet::slotLoadLayout: %1").arg(e.message()));
        }
        slotUpdateAnnotation();
    });
}

// A sheet counts as empty when each pane has no content or shows the default item.
bool Sheet::isEmpty() const
{
    for (LayoutTree<EpChildSheet>::LeafIterator it(&mTree); !it.atEnd(); it.step()) {
        LayoutItem* item = itemOf(it.current());
        if (item && item->layoutClassName() != QLatin1String("LayoutItemDefault"))
            return false;
    }
    return true;
}

// Focuses the first framed content with this view id; an unknown id changes nothing.
void Sheet::focusView(const QString& viewId)
{
    for (LayoutTree<EpChildSheet>::LeafIterator it(&mTree); !it.atEnd(); it.step()) {
        LayoutItem* content = it.current()->content();
        if (content && content->isContainer() && content->viewId() == viewId) {
            content->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

StSheetInfo Sheet::layoutRecord() const
{
    return mTree.toSheetInfo();
}

YLayoutDoc Sheet::layoutDocument() const
{
    return mTree.toLayoutDoc();
}
