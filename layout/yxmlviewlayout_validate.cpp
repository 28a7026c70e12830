/*
 * Checks a document against rules that span several views and fills in what follows from them. The
 * scan ids decide the layout kind and the keys of each configuration's scan table, cursor ids are
 * tested for duplicates, and the views then supply the scan types. Last, the views of each sheet
 * are sorted so that cursor holders come first. The steps build on each other and work on the
 * document in place, so changes made before a rule fails remain in it.
 */
#include "layout/yxmlviewlayout.h"

#include "layout/ylayoutdoc.h"

#include "dorvutils/exception.h"

#include <QSet>

#include <deque>

namespace {

constexpr zel::Exception::Severity severity = zel::Exception::SeverityMissing;

[[noreturn]] void fail(const QString& message)
{
    throw zel::Exception(message, severity);
}

void checkScansOfWorkspace(YLayoutDoc& doc)
{
    for (QVector<StSheetInfo>& window : doc.mWindows) {
        for (StSheetInfo& sheet : window) {
            for (const StViewInfo* view : sheet.views) {
                // A view with configId -1 belongs to no configuration and is left out; other
                // values must be valid indexes into mConfigs.
                if (view->configId == -1)
                    continue;
                if (view->configId < -1 || view->configId >= doc.mConfigs.size())
                    fail(QStringLiteral("Config ID exceeds number of available configs."));
                // The table serves as a set of scan ids, with -1 as a placeholder type: views with
                // scan ids 0, 0 and 1 leave two entries, so scanCount becomes 2.
                doc.mConfigs[view->configId].scanTypes.insert(view->scanId, -1);
            }
        }
    }
    for (StConfigFile& config : doc.mConfigs)
        config.scanCount = config.scanTypes.size();
}

void checkScansOfLayout(YLayoutDoc& doc)
{
    if (doc.mConfigs.size() != 1)
        fail(QStringLiteral("Layouts that are not workspaces must contain exactly ONE config."));
    if (doc.mWindows.size() != 1)
        fail(QStringLiteral("Layouts that are not workspaces must contain exactly ONE window."));
    StConfigFile& config = doc.mConfigs[0];
    bool viewWithoutScan = false;
    for (const StSheetInfo& sheet : doc.mWindows[0]) {
        for (const StViewInfo* view : sheet.views) {
            // Only 2D views count as lacking a scan; other views may leave out the scan id in any
            // layout.
            if (view->scanId == -1)
                viewWithoutScan = viewWithoutScan || view->is2dView();
            else
                config.scanTypes.insert(view->scanId, -1);
        }
    }
    config.scanCount = config.scanTypes.size();
    if (viewWithoutScan && config.scanCount != 0)
        fail(QStringLiteral("Some views have a \"scanid\" attribute and others don't.  In a multi-scan layout, all "
                            "2D views must have a scanID.  For a single-scan layout, remove all \"scanid\" "
                            "attributes."));
    // Two or more scan ids make a multi-scan layout, and so does none at all when no 2D view lacks
    // one. What goes on from here has either exactly one scan id or 2D views without any.
    if (!viewWithoutScan && config.scanCount != 1) {
        doc.mKind = MultiScanLayout;
        return;
    }
    doc.mKind = SingleScanLayout;
    config.scanCount = 1;
    // The single scan is renumbered to 0 whatever id it had: a layout whose views all say scanid 3
    // ends with scanId 0 in each view and the one table key 0.
    for (StSheetInfo& sheet : doc.mWindows[0]) {
        for (StViewInfo* view : sheet.views)
            view->scanId = 0;
    }
    config.scanTypes.clear();
    config.scanTypes.insert(0, -1);
}

void checkCursorIds(const YLayoutDoc& doc)
{
    // One set serves the whole document, so an id may not recur in another sheet or window, nor as
    // both a cursor and an annotation.
    QSet<int> seen;
    for (const QVector<StSheetInfo>& window : doc.mWindows) {
        for (const StSheetInfo& sheet : window) {
            for (const StViewInfo* view : sheet.views) {
                if (!view->is2dView())
                    continue;
                for (const QList<StCursorInfo*>* list : { &view->cursors, &view->annotations }) {
                    for (const StCursorInfo* entry : *list) {
                        if (seen.contains(entry->id))
                            fail(QStringLiteral("Duplicate cursor ID found in the view layout XML.  Duplicate cursor "
                                                "ID = %1")
                                     .arg(entry->id));
                        seen.insert(entry->id);
                    }
                }
            }
        }
    }
}

void setScanKinds(YLayoutDoc& doc)
{
    const bool workspace = doc.mKind == WorkspaceLayout;
    for (QVector<StSheetInfo>& window : doc.mWindows) {
        for (StSheetInfo& sheet : window) {
            for (const StViewInfo* view : sheet.views) {
                // A workspace view without configuration feeds no entry; an
                // ordinary layout has exactly one.
                if (workspace && view->configId == -1)
                    continue;
                // A negative type leaves the table entry as it is. When several views show the
                // same scan, the last one in window, sheet and list order decides.
                const int type = view->scanTypeShown();
                if (type >= 0)
                    doc.mConfigs[workspace ? view->configId : 0].scanTypes[view->scanId] = type;
            }
            YLayoutDoc::binarizeSplitNode(sheet.root);
        }
    }
}

// Orders the views of a sheet so that every view comes after the views that
// hold its data and reference cursors: Kahn's algorithm, which puts the views
// a finished view releases at the front of the queue, oldest edge first.
void orderViews(StSheetInfo& sheet)
{
    // Dependencies are resolved within this sheet only: a data or reference cursor held by a view
    // of another sheet counts as not found.
    const int count = sheet.views.size();
    // The first view, in list order, holding a cursor of each id.
    QHash<int, int> holder;
    for (int i = 0; i < count; ++i) {
        for (const StCursorInfo* cursor : sheet.views[i]->cursors) {
            if (!holder.contains(cursor->id))
                holder.insert(cursor->id, i);
        }
    }
    struct Edge
    {
        int from;
        int to;
    };
    std::vector<Edge> edges;
    std::vector<int> incoming(size_t(count), 0);
    std::deque<int> queue;
    for (int i = 0; i < count; ++i) {
        const StViewInfo* view = sheet.views[i];
        if (view->dataCursor != -1) {
            const int from = holder.value(view->dataCursor, -1);
            if (from == i)
                fail(QStringLiteral("Views cannot depend on a cursor contained in itself.  datacursor=%1")
                         .arg(view->dataCursor));
            if (from < 0)
                fail(QStringLiteral("Master cursor not found.  datacursor=%1").arg(view->dataCursor));
            edges.push_back({ from, i });
            ++incoming[size_t(i)];
        }
        if (view->referenceCursor != -1) {
            const int from = holder.value(view->referenceCursor, -1);
            if (from == i)
                fail(QStringLiteral("Views cannot depend on a cursor contained in itself.  refcursor=%1")
                         .arg(view->referenceCursor));
            if (from < 0)
                fail(QStringLiteral("Reference cursor not found.  refcursor=%1").arg(view->referenceCursor));
            // When the data and the reference cursor lie in the same view, one edge stands for
            // both.
            const bool known = std::any_of(
                edges.begin(), edges.end(), [&](const Edge& e) { return e.from == from && e.to == i; });
            if (!known) {
                edges.push_back({ from, i });
                ++incoming[size_t(i)];
            }
        }
    }

    // A view that depends on nothing starts; one whose only master is its
    // reference cursor waits for that view too.
    for (int i = 0; i < count; ++i) {
        if (incoming[size_t(i)] == 0)
            queue.push_back(i);
    }
    std::vector<std::vector<int>> outgoing(static_cast<size_t>(count));
    for (const Edge& edge : edges)
        outgoing[size_t(edge.from)].push_back(edge.to);
    QList<StViewInfo*> ordered;
    std::vector<bool> placed(size_t(count), false);
    size_t removed = 0;
    while (!queue.empty()) {
        const int n = queue.front();
        queue.pop_front();
        if (!placed[size_t(n)]) {
            placed[size_t(n)] = true;
            ordered.append(sheet.views[n]);
        }
        const std::vector<int>& targets = outgoing[size_t(n)];
        removed += targets.size();
        // Walking backwards while pushing to the front keeps the edge order. If views 2 and 3
        // depend on 0 and view 1 on nothing, the queue goes from 0, 1 to 2, 3, 1, and the result
        // is 0, 2, 3, 1.
        for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
            if (--incoming[size_t(*it)] == 0)
                queue.push_front(*it);
        }
        outgoing[size_t(n)].clear();
    }
    // Views in a cycle never reach zero incoming edges, so their edges stay: two views that need
    // each other give 2 edges and 0 removed. Without this test they would be missing from the new
    // list.
    if (removed != edges.size())
        fail(QStringLiteral("Views do not form a directed graph"));
    sheet.views = ordered;
}

} // namespace

void YXmlViewLayout::validate(YLayoutDoc& doc)
{
    if (doc.mKind == WorkspaceLayout)
        checkScansOfWorkspace(doc);
    else
        checkScansOfLayout(doc);
    checkCursorIds(doc);
    // Each scan gets 2 as its type until a view says otherwise. This has to come after the scan
    // checks, which create the entries, and before setScanKinds, which overwrites them.
    for (StConfigFile& config : doc.mConfigs) {
        for (auto it = config.scanTypes.begin(); it != config.scanTypes.end(); ++it)
            it.value() = 2;
    }
    setScanKinds(doc);
    for (QVector<StSheetInfo>& window : doc.mWindows) {
        for (StSheetInfo& sheet : window)
            orderViews(sheet);
    }
}
