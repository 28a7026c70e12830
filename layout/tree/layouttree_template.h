/*
 * Keeps one root pane and reaches the others from it, through the iterators or by recursion.
 * Loading takes three passes: applySplitNode builds the panes and gives them the document's uuids,
 * loadLayout then looks up a pane by uuid for each view and fills it, and linkCursors joins
 * cursors last. Saving goes the other way: buildSplitNode and toSheetInfo write the same uuids
 * into split nodes and view records, which lets the next load match them again.
 */
#pragma once

#include "layout/items/layoutitem.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/tree/childsheet.h"
#include "layout/tree/layouttreeqobj.h"
#include "layout/ylayoutdoc.h"

#include "config/file.h"
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/axis.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "ylib/layoutid.h"
#include "ylib/logger.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QVector>

#include <exception>
#include <memory>

// The tree of panes of one sheet, rooted in one pane that always exists: it
// applies one sheet of a layout document to the panes (splits, items created
// by class name and loaded from their view records, cursor links), describes
// the panes as a sheet record or a single-sheet document, renders them into
// one picture, finds panes by uuid or content, and walks them. T is the pane
// class, a ChildSheet. GUI thread only.
template <class T>
class LayoutTree : public LayoutTreeQObj
{
public:
    // Walks the panes; LeafIterator the leaves from left to right and top to
    // bottom, NodeIterator every pane (first subtree, the branch, second).
    template <bool LeavesOnly>
    class Iterator
    {
    public:
        explicit Iterator(const LayoutTree* tree)
            : mTree(tree)
        {
            begin();
        }
        // Steps from the start instead of jumping, which also builds the matching stack. A pane
        // the walk does not visit, such as a branch in a leaf walk, leaves the iterator at its
        // end.
        Iterator(const LayoutTree* tree, T* pane)
            : mTree(tree)
        {
            begin();
            while (mCurrent && mCurrent != pane)
                step();
        }
        Iterator& operator=(const Iterator& other)
        {
            // An iterator stays with its tree: assigning one that walks another tree changes
            // nothing.
            if (other.mTree == mTree) {
                mCurrent = other.mCurrent;
                mStack = other.mStack;
            }
            return *this;
        }
        Iterator(const Iterator& other) = default;

        void begin()
        {
            mStack.clear();
            mCurrent = nullptr;
            if (mTree && mTree->rootSheet())
                descend(mTree->rootSheet());
        }
        // Take a root R with leaf A and branch B, and B with leaves C and D. The leaf walk gives
        // A, C, D; the node walk gives A, R, C, B, D.
        void step()
        {
            if (!mCurrent)
                return;
            if (LeavesOnly || mCurrent->isLeaf()) {
                if (LeavesOnly) {
                    // Climbs out of every branch whose second side is finished. From D, the second
                    // child of B, which is the second child of R, both are popped; the stack is
                    // then empty and the walk ends.
                    while (!mStack.isEmpty() && mCurrent == mStack.last()->secondChild())
                        mCurrent = mStack.takeLast();
                    if (mStack.isEmpty()) {
                        mCurrent = nullptr;
                        return;
                    }
                    descend(sheet(mStack.last()->secondChild()));
                } else {
                    // The first subtree is finished, so its branch is next. It leaves the stack as
                    // it is visited, and the following step goes down its second side.
                    mCurrent = mStack.isEmpty() ? nullptr : mStack.takeLast();
                }
                return;
            }
            descend(sheet(mCurrent->secondChild()));
        }
        T* current() const { return mCurrent; }
        bool atEnd() const { return !mCurrent; }
        // Only the panes are compared, so two iterators at their end are equal.
        bool operator==(const Iterator& other) const { return mCurrent == other.mCurrent; }
        bool operator!=(const Iterator& other) const { return mCurrent != other.mCurrent; }
        Iterator& operator++()
        {
            step();
            return *this;
        }

    private:
        // The cast is unchecked: T's createChildSheet must make T panes, since split and takeChild
        // create children through it.
        static T* sheet(ChildSheet* pane) { return static_cast<T*>(pane); }
        // To the leftmost leaf below pane, keeping every branch passed.
        void descend(T* pane)
        {
            // A null pane skips the loop and puts the iterator at its end.
            while (pane && !pane->isLeaf()) {
                mStack.append(pane);
                pane = sheet(pane->firstChild());
            }
            mCurrent = pane;
        }

        const LayoutTree* mTree;
        T* mCurrent = nullptr;
        QVector<T*> mStack;
    };
    using LeafIterator = Iterator<true>;
    using NodeIterator = Iterator<false>;

    explicit LayoutTree(QWidget* parent)
        : LayoutTreeQObj(parent)
        , mRootSheet(new T(parent, zel::nextLayoutId()))
    {
        // Only the root is passed on here, as the signals of lower panes are relayed up to it.
        watchChildSheet(mRootSheet);
    }
    ~LayoutTree() override
    {
        // The parent widget may have taken the root pane down already.
        delete mRootSheet.data();
    }

    // Null once the parent widget has deleted the pane.
    T* rootSheet() const { return mRootSheet.data(); }

    // Applies the sheet under basePane. A view that cannot be made (unknown
    // class, failing load) is logged and its pane keeps an empty item; the
    // other views and the links go on.
    void loadLayout(T* basePane, const YLayoutDoc& doc, StSheetInfo& sheet, const StLayoutContext& context)
    {
        // The splits come first, because the views below are matched to panes by the uuids set
        // here.
        applySplitNode(basePane, sheet.root);
        for (StViewInfo* view : sheet.views) {
            // The search starts at the root and not at basePane, so a uuid must be unique in the
            // whole tree.
            T* pane = findByUuid(view->uuid);
            if (!pane) {
                zel::logger::error(
                    QStringLiteral("Major problem loading the YLayoutDoc to the LayoutTree, UUIDs don't match!"));
                continue;
            }
            // recordAsDefault writes this name. The pane keeps the item it already has.
            if (view->className == QLatin1String("LayoutItemDefault"))
                continue;
            QString failure;
            try {
                // The unique_ptr owns the item until the pane takes it, so the throw below deletes
                // it.
                std::unique_ptr<LayoutItem> created(LayoutItemFactory::createLayoutItem(view->className));
                if (!pane->isLeaf())
                    throw zel::Exception(QStringLiteral("view uuid %1 names a split").arg(view->uuid),
                        zel::Exception::SeverityMissing);
                pane->setContent(created.release());
                if (LayoutItem* item = pane->content())
                    item->loadViewInfo(view, context);
            } catch (...) {
                zel::reportCaught([&](const QString& message) { failure = message; });
            }
            // Tests for null and not for empty: a non-null message counts as a failure even if it
            // has no text.
            if (!failure.isNull()) {
                zel::logger::error(QStringLiteral("Error loading view %1: %2").arg(view->className, failure));
                // Replaces an item that may be half loaded; setContent discards it.
                pane->setContent(pane->createEmptyItem());
            }
        }
        // Done after all views, because a link may join cursors of two different views.
        if (!doc.mCursorLinks.isEmpty())
            linkCursors(doc, sheet, context);
    }

    void resetAndLoadLayout(const YLayoutDoc& doc, StSheetInfo& sheet, const StLayoutContext& context)
    {
        // split works only on a leaf, so the tree is emptied first. The root pane itself survives,
        // and pointers to it stay valid.
        mRootSheet->clearContent();
        loadLayout(mRootSheet, doc, sheet, context);
    }

    T* findByUuid(int uuid) const
    {
        // Branches carry uuids too, so the walk covers every pane and not just the leaves.
        for (NodeIterator it(this); !it.atEnd(); it.step())
            if (it.current()->uuid() == uuid)
                return it.current();
        return nullptr;
    }

    T* findByContent(LayoutItem* item) const
    {
        for (LeafIterator it(this); !it.atEnd(); it.step())
            if (it.current()->content() == item)
                return it.current();
        return nullptr;
    }

    // Tries the leaf whose item has the focus, then the one holding mCurrentItem, then the first
    // leaf, whose item it remembers. A leaf found by focus does not change mCurrentItem here.
    T* currentLeaf()
    {
        for (LeafIterator it(this); !it.atEnd(); it.step())
            if (LayoutItem* item = it.current()->content())
                if (item->hasFocus())
                    return it.current();
        if (mCurrentItem)
            for (LeafIterator it(this); !it.atEnd(); it.step())
                if (it.current()->content() == mCurrentItem.data())
                    return it.current();
        LeafIterator first(this);
        if (first.current())
            mCurrentItem = first.current()->content();
        return first.current();
    }

    // The panes packed edge to edge from the top left, on white; the handles
    // take no room, so a strip as wide as them stays white.
    QPixmap renderToPixmap()
    {
        QPixmap picture(mRootSheet->size());
        picture.fill(Qt::white);
        QPainter painter(&picture);
        renderPane(painter, mRootSheet, QRect(QPoint(0, 0), picture.size()));
        return picture;
    }

    StSheetInfo toSheetInfo() const
    {
        StSheetInfo sheet;
        buildSplitNode(mRootSheet, sheet.root);
        for (LeafIterator it(this); !it.atEnd(); it.step()) {
            auto* view = new StViewInfo;
            view->uuid = it.current()->uuid();
            view->scanId = -1;
            view->configId = -1;
            view->subType = -1;
            view->noDataCursor = true;
            view->dataCursor = -1;
            view->referenceCursor = -1;
            // Appended before the item is asked, so a leaf gets its record even if it has no item
            // or saving fails.
            sheet.views.append(view);
            LayoutItem* item = it.current()->content();
            if (!item)
                continue;
            try {
                item->saveViewInfo(view);
            } catch (...) {
                zel::reportCaught([&](const QString& message) {
                    zel::logger::error(
                        QStringLiteral("Error saving view %1: %2").arg(item->layoutClassName(), message));
                });
                // Drops whatever the item had written before it failed, so no half-filled record
                // is kept.
                recordAsDefault(view);
            }
        }
        return sheet;
    }

    // A single-sheet document of the panes, completed and checked; throws
    // what the check throws.
    YLayoutDoc toLayoutDoc() const
    {
        YLayoutDoc doc = toLayoutDocUnchecked();
        doc.endSave();
        return doc;
    }

    // The document before its completion: one configuration entry counting
    // the distinct scan ids (-1 among them).
    YLayoutDoc toLayoutDocUnchecked() const
    {
        YLayoutDoc doc;
        doc.mKind = SingleScanLayout;
        StSheetInfo sheet = toSheetInfo();
        // Views with scan ids 3, 3 and -1 give a scanCount of 2.
        QSet<int> scans;
        for (const StViewInfo* view : sheet.views)
            scans.insert(view->scanId);
        StConfigFile config;
        config.scanCount = scans.size();
        doc.mConfigs.append(config);
        doc.mWindows.append(QVector<StSheetInfo>());
        // The sheet is moved away here, so the counting above has to come first.
        doc.mWindows[0].append(std::move(sheet));
        return doc;
    }

private:
    static T* sheet(ChildSheet* pane) { return static_cast<T*>(pane); }

    static void recordAsDefault(StViewInfo* view)
    {
        // The uuid must outlive the reset, since loadLayout finds the pane by it.
        const int uuid = view->uuid;
        *view = StViewInfo();
        view->uuid = uuid;
        view->className = QStringLiteral("LayoutItemDefault");
    }

    void applySplitNode(T* pane, const StSplitNode& node)
    {
        pane->setUuid(node.uuid);
        // A node with any other number of children is treated as a leaf and has only its uuid
        // applied.
        if (node.children.size() != 2)
            return;
        if (node.direction != ROWS_DIR && node.direction != COLUMNS_DIR) {
            zel::logger::error(QStringLiteral("Split node %1 has two children and no direction").arg(node.uuid));
            return;
        }
        // Rows lie one above the other, which is a vertical splitter in Qt.
        pane->split(node.direction == ROWS_DIR ? Qt::Vertical : Qt::Horizontal);
        // split leaves the pane a leaf if it has no content; there are no children to descend into
        // then.
        if (pane->isLeaf())
            return;
        // The split gave the branch a fresh uuid; it keeps the document's.
        pane->setUuid(node.uuid);
        pane->setSizes(node.sizes());
        // split passed the branch's uuid to the first child. For node 7 with children 8 and 9,
        // both the branch and its first child are 7 until this call sets the child to 8.
        applySplitNode(sheet(pane->firstChild()), node.children[0].node);
        applySplitNode(sheet(pane->secondChild()), node.children[1].node);
    }

    // The inverse of applySplitNode: a leaf writes only its uuid, a branch also its direction and
    // two children with their sizes.
    void buildSplitNode(T* pane, StSplitNode& node) const
    {
        node.uuid = pane->uuid();
        if (pane->isLeaf())
            return;
        node.direction = pane->orientation() == Qt::Horizontal ? COLUMNS_DIR : ROWS_DIR;
        StSplitChild first;
        StSplitChild second;
        buildSplitNode(sheet(pane->firstChild()), first.node);
        buildSplitNode(sheet(pane->secondChild()), second.node);
        // For a pane that was never shown these are the sizes last set, so a layout loaded and
        // saved unseen keeps its proportions. value() gives 0 for a missing entry.
        const QList<int> sizes = pane->sizes();
        first.size = sizes.value(0);
        second.size = sizes.value(1);
        node.children.push_back(std::move(first));
        node.children.push_back(std::move(second));
    }

    void renderPane(QPainter& painter, T* pane, const QRect& rect)
    {
        if (pane->isLeaf()) {
            LayoutItem* item = pane->content();
            if (!item)
                return;
            const QPixmap picture = item->getPicture();
            const int cw = item->width();
            const int ch = item->height();
            // The picture is scaled to the item's size and centred: an item 280 wide in a rect 300
            // wide starts 10 from the left. A larger item gets a negative offset and sticks out on
            // both sides.
            painter.drawPixmap(QRect(rect.left() + (rect.width() - cw) / 2, rect.top() + (rect.height() - ch) / 2, cw, ch),
                picture);
            return;
        }
        T* first = sheet(pane->firstChild());
        T* second = sheet(pane->secondChild());
        const QRect firstRect(rect.topLeft(), first->size());
        // The offset is the first pane's own extent, without the handle. In a root 405 wide with
        // two panes of 200 and a handle of 5, the second starts at 200 and the last 5 columns stay
        // white.
        const QPoint secondTopLeft = pane->orientation() == Qt::Horizontal
            ? QPoint(rect.left() + first->width(), rect.top())
            : QPoint(rect.left(), rect.top() + first->height());
        renderPane(painter, first, firstRect);
        renderPane(painter, second, QRect(secondTopLeft, second->size()));
    }

    // The lookup reports a missing cursor by throwing. Only that exception means no; others go on
    // to the caller.
    static bool hasCursor(const zel::session::CursorList* cursors, int layoutId)
    {
        try {
            cursors->cursorByLayoutId(layoutId);
            return true;
        } catch (const zel::param::ChildNotFoundException&) {
            return false;
        }
    }

    void linkCursors(const YLayoutDoc& doc, const StSheetInfo& sheet, const StLayoutContext& context)
    {
        // Lives until the function returns, so all links are made within its scope.
        zel::param::Transaction guard;
        int leftOut = 0;
        for (const StCursorLink* link : doc.mCursorLinks) {
            QString fileName = context.fileName;
            // A file named by the context serves every link. Without one, the file is worked out
            // per link from the views that hold its two cursors.
            if (fileName.isEmpty()) {
                QString fileA;
                QString fileB;
                for (const StViewInfo* view : sheet.views)
                    for (const StCursorInfo* cursor : view->cursors) {
                        if (cursor->id == link->cursorIdA)
                            fileA = view->fileName;
                        if (cursor->id == link->cursorIdB)
                            fileB = view->fileName;
                    }
                // A cursor of the link was found in no view of this sheet that has a file name.
                // The link is passed over without a message and is not counted in leftOut.
                if (fileA.isEmpty() || fileB.isEmpty())
                    continue;
                if (fileA != fileB) {
                    zel::logger::error(QStringLiteral("configs are not the same when trying to link cursors?"));
                    continue;
                }
                fileName = fileA;
            }
            try {
                // Thrown to reach the handler below, which logs it and lets the loop go on with
                // the next link.
                if (!zel::param::System::exists())
                    throw zel::Exception(QStringLiteral("no parameter tree"), zel::Exception::SeverityMissing);
                auto* file = static_cast<zel::config::File*>((*zel::param::System::instance()->files())[fileName]);
                auto* session = static_cast<zel::session::Session*>(file->session());
                zel::session::CursorList* cursors = session->cursors();
                // Some cursors are made only for some files (the extractors
                // and the crosshair only for recorded data): a link is made
                // once both its cursors exist, and is left out otherwise.
                if (!hasCursor(cursors, link->cursorIdA) || !hasCursor(cursors, link->cursorIdB)) {
                    ++leftOut;
                    continue;
                }
                zel::session::Cursor* cursorA = cursors->cursorByLayoutId(link->cursorIdA);
                zel::session::Cursor* cursorB = cursors->cursorByLayoutId(link->cursorIdB);
                zel::session::CursorPos* pointA = cursorA->points()->at(unsigned(link->pointA));
                zel::session::CursorPos* pointB = cursorB->points()->at(unsigned(link->pointB));
                zel::cursor::Axis(link->axis).link(*pointA, *pointB);
            } catch (const zel::Exception& e) {
                zel::logger::error(QStringLiteral("Error creating links between cursors: ") + e.message());
            }
        }
        // One message with the total, so a file without these cursors does not log a line for each
        // link.
        if (leftOut > 0)
            zel::logger::info(QStringLiteral("%1 cursor links of the layout left out: their cursors are not made for "
                                             "this file").arg(leftOut));
    }

    QPointer<T> mRootSheet;
};
