/*
 * Turns a layout in memory into View Layout XML, as a file or as bytes. Both entries first call
 * writeDom, which replaces the content of document() and walks windows and sheets, while writeNode
 * recurses through each sheet's split tree; only then is the document saved or converted. On the
 * way, nested splits of one direction merge into one level and sizes are brought into the range
 * the reader takes. A layout that breaks a check ends in an exception from fail.
 */
#include "layout/yxmlviewlayout.h"

#include "layout/xmlviewtypes.h"
#include "layout/ylayoutdoc.h"

#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "enums/cursortypealiases.h"
#include "ylib/logger.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace {

constexpr zel::Exception::Severity severity = zel::Exception::SeverityMissing;

// Never returns, so callers need no exit of their own: writeNode uses view right after its null
// check.
[[noreturn]] void fail(const QString& message, zel::Exception::Severity level = severity)
{
    throw zel::Exception(message, level);
}

// The key a view's type is written with. A type without one cannot be
// stored: the save fails rather than write a file that reads back otherwise.
QString typeKey(const StViewInfo& view)
{
    // Stops an unlisted class before its key is looked up. writeNode comes here only for a subType
    // other than -1, so such a class can still be written with -1.
    if (!xmlViewTypes().contains(view.className)) {
        const QString text = view.className
            + QStringLiteral(" does not support subType (there is no QHash<QString, short> for it in xmlViewTypes), "
                             "subType should be -1");
        zel::logger::fatal(text);
        fail(text);
    }
    const QString key = xmlViewTypeKey(view.className, view.subType);
    if (key.isEmpty()) {
        const QString text = view.className + QStringLiteral(" subType ") + QString::number(view.subType)
            + QStringLiteral(" is unknown (there is no QHash<QString, short> entry for it in xmlViewTypes in enums)");
        zel::logger::fatal(text);
        fail(text);
    }
    return key;
}

// The content belongs to another document, so a deep copy is imported into dom and the entry keeps
// its own.
void appendEntries(QDomDocument& dom, QDomElement& parent, const QList<StCursorInfo*>& entries, const QString& tag)
{
    for (const StCursorInfo* entry : entries) {
        QDomElement element = dom.createElement(tag);
        element.setAttribute(QStringLiteral("id"), entry->id);
        element.setAttribute(QStringLiteral("type"), YXmlViewLayout::cursorTypeKey(entry->type));
        if (!entry->content.isNull())
            element.appendChild(dom.importNode(entry->content.documentElement(), true));
        parent.appendChild(element);
    }
}

// One level as written: the child splits that run in the level's own
// direction give their children in their place, with sizes in proportion to
// the split's share. A row of n views becomes one level of n again instead
// of the n nested levels its binary tree has, which no reader would take.
struct WrittenChild
{
    // Points into the layout's own tree, which must outlive the list.
    const StSplitNode* node;
    double size;
};

// scale turns the sizes stored in node into units of the level being written. A row with a view of
// 50 and a nested row of 50, whose views have 30 and 10, gives inner = 40 and a nested scale of 50
// / 40 = 1.25, so three views come out with 50, 37.5 and 12.5.
void appendFlat(const StSplitNode& node, double scale, std::vector<WrittenChild>& out)
{
    for (const StSplitChild& child : node.children) {
        const double size = double(child.size) * scale;
        if (child.node.children.empty() || child.node.direction != node.direction) {
            out.push_back({&child.node, size});
            continue;
        }
        double inner = 0;
        for (const StSplitChild& grandChild : child.node.children)
            inner += qMax(0, grandChild.size);
        if (inner > 0) {
            appendFlat(child.node, size / inner, out);
        } else {
            // Panes without extent share the split's equally.
            std::vector<WrittenChild> equal;
            // The scale of 0 only gathers the panes; their sizes are replaced below. The split has
            // children, so at least one pane is found and the divisor is not 0.
            appendFlat(child.node, 0, equal);
            for (WrittenChild& written : equal)
                out.push_back({written.node, size / double(equal.size())});
        }
    }
}

// Sizes the reader takes: whole numbers from 0 to the largest size, and a
// level whose sizes add up to at least 1, which the reader would otherwise
// read as no level at all.
std::vector<qint64> readableSizes(const std::vector<WrittenChild>& children)
{
    double largest = 0;
    for (const WrittenChild& child : children)
        largest = qMax(largest, child.size);
    const double scale = largest > YXmlViewLayout::maxSize ? YXmlViewLayout::maxSize / largest : 1.0;
    std::vector<qint64> sizes;
    qint64 sum = 0;
    for (const WrittenChild& child : children) {
        sizes.push_back(qBound<qint64>(0, qRound64(qMax(0.0, child.size) * scale), YXmlViewLayout::maxSize));
        sum += sizes.back();
    }
    // Rounding can bring every size to 0: 0.4 and 0.4 add up to 0, and each is then written as 1.
    if (sum < 1)
        std::fill(sizes.begin(), sizes.end(), 1);
    return sizes;
}

} // namespace

void YXmlViewLayout::save(const YLayoutDoc& doc, const QString& fileName)
{
    // Runs outside the try, so a layout that fails a check keeps its own message and the file is
    // not touched.
    writeDom(doc);
    try {
        QFile file(fileName);
        YXmlParser::save(file);
    } catch (const zel::Exception& e) {
        // The two-argument arg fills both places in one pass, so a % sequence in the file name is
        // not taken for a marker.
        fail(QStringLiteral("Error saving layout file \"%1\":\n\n%2").arg(fileName, e.message()));
    }
}

QByteArray YXmlViewLayout::saveToByteArray(const YLayoutDoc& doc)
{
    writeDom(doc);
    return toByteArray();
}

void YXmlViewLayout::writeDom(const YLayoutDoc& doc)
{
    QDomDocument& dom = document();
    // Nothing of an earlier document remains. The root is attached last: if writeNode throws,
    // document() holds no partly written layout.
    dom = QDomDocument(QStringLiteral("ViewLayout"));
    QDomElement root = dom.createElement(QStringLiteral("ViewLayout"));
    root.setAttribute(QStringLiteral("version"), 1);
    root.setAttribute(QStringLiteral("name"), doc.mName);
    root.setAttribute(QStringLiteral("desc"), doc.mDesc);

    if (doc.mKind == WorkspaceLayout) {
        QDomElement configs = dom.createElement(QStringLiteral("ConfigFiles"));
        // The id is the position in mConfigs; writeNode writes the same index as a view's
        // configid.
        for (int i = 0; i < doc.mConfigs.size(); ++i) {
            QDomElement config = dom.createElement(QStringLiteral("config"));
            config.setAttribute(QStringLiteral("id"), i);
            config.setAttribute(QStringLiteral("file"), doc.mConfigs[i].file);
            configs.appendChild(config);
        }
        root.appendChild(configs);
    }

    for (const QVector<StSheetInfo>& window : doc.mWindows) {
        QDomElement windowElement = dom.createElement(QStringLiteral("window"));
        for (const StSheetInfo& sheet : window) {
            QDomElement sheetElement = dom.createElement(QStringLiteral("sheet"));
            sheetElement.setAttribute(QStringLiteral("name"), sheet.name);
            // writeNode names an element after its parent's direction, so the sheet passes the
            // opposite of the root's. A root split in COLUMNS_DIR becomes a row of height 100
            // whose children carry widths.
            const int direction = sheet.root.direction == COLUMNS_DIR ? ROWS_DIR : COLUMNS_DIR;
            int views = 0;
            // The sheet is level 1 to the reader: its first child is level 2.
            writeNode(sheetElement, doc, sheet, sheet.root, direction, 100, 2, views);
            windowElement.appendChild(sheetElement);
        }
        root.appendChild(windowElement);
    }

    QDomElement links = dom.createElement(QStringLiteral("cursorlinks"));
    for (const StCursorLink* link : doc.mCursorLinks) {
        QDomElement element = dom.createElement(QStringLiteral("link"));
        element.setAttribute(QStringLiteral("cursoridA"), link->cursorIdA);
        element.setAttribute(QStringLiteral("pointA"), link->pointA);
        element.setAttribute(QStringLiteral("cursoridB"), link->cursorIdB);
        element.setAttribute(QStringLiteral("pointB"), link->pointB);
        element.setAttribute(QStringLiteral("axis"), zel::enums::Axis::Value(link->axis).toString());
        links.appendChild(element);
    }
    root.appendChild(links);
    dom.appendChild(root);
}

// Writes a split as a row or column around its children, and a leaf as a view. parentDirection,
// not the node's own direction, decides between height and width. views runs through the whole
// recursion by reference, so the limit holds per sheet.
void YXmlViewLayout::writeNode(QDomElement& parent, const YLayoutDoc& doc, const StSheetInfo& sheet,
    const StSplitNode& node, int parentDirection, qint64 size, int depth, int& views)
{
    // What the reader would refuse is not written: the file would be lost.
    if (depth > maxLevels)
        fail(QStringLiteral("The layout is nested too deeply to be written as View Layout XML."));
    QDomDocument& dom = document();
    if (!node.children.empty()) {
        QDomElement split;
        if (parentDirection == ROWS_DIR) {
            split = dom.createElement(QStringLiteral("row"));
            split.setAttribute(QStringLiteral("height"), size);
        } else {
            split = dom.createElement(QStringLiteral("column"));
            split.setAttribute(QStringLiteral("width"), size);
        }
        std::vector<WrittenChild> children;
        // Merged splits cost no depth: depth + 1 counts levels as written, not levels of the
        // binary tree.
        appendFlat(node, 1.0, children);
        const std::vector<qint64> sizes = readableSizes(children);
        for (size_t i = 0; i < children.size(); ++i)
            writeNode(split, doc, sheet, *children[i].node, node.direction, sizes[i], depth + 1, views);
        parent.appendChild(split);
        return;
    }
    if (++views > maxViewsPerSheet)
        fail(QStringLiteral("The layout has too many views in one sheet to be written as View Layout XML."));

    const StViewInfo* view = nullptr;
    // A leaf knows its view only by uuid; if two views share one, the last in the list is taken.
    for (const StViewInfo* candidate : sheet.views) {
        if (candidate->uuid == node.uuid)
            view = candidate;
    }
    if (!view)
        fail(QStringLiteral("One of the layout splitters is empty."));

    QDomElement element = dom.createElement(QStringLiteral("view"));
    element.setAttribute(QStringLiteral("class"), view->className);
    if (view->subType != -1)
        element.setAttribute(QStringLiteral("type"), typeKey(*view));
    if (doc.mKind != SingleScanLayout)
        element.setAttribute(QStringLiteral("scanid"), view->scanId);
    if (doc.mKind == WorkspaceLayout) {
        // A view without a file name gets -1; a named one must match an entry of mConfigs, so that
        // its id points into ConfigFiles.
        int configId = -1;
        if (!view->fileName.isEmpty()) {
            for (int i = 0; i < doc.mConfigs.size(); ++i) {
                if (doc.mConfigs[i].fileName == view->fileName)
                    configId = i;
            }
            if (configId == -1)
                fail(QStringLiteral("Cannot find the configid used by the view in the list of configs."), zel::Exception::SeverityFatal);
        }
        element.setAttribute(QStringLiteral("configid"), configId);
    }
    if (parentDirection == ROWS_DIR)
        element.setAttribute(QStringLiteral("height"), size);
    else if (parentDirection == COLUMNS_DIR)
        element.setAttribute(QStringLiteral("width"), size);
    else
        fail(QStringLiteral("Error generating the views layout file.  Incorrect direction = UNKNOWN_DIR."));
    // An absent data cursor is recorded by leaving the attribute out, and so is a referenceCursor
    // of -1.
    if (!view->noDataCursor)
        element.setAttribute(QStringLiteral("datacursor"), view->dataCursor);
    if (view->referenceCursor != -1)
        element.setAttribute(QStringLiteral("referencecursor"), view->referenceCursor);
    if (!view->options.isNull())
        element.appendChild(dom.importNode(view->options.documentElement(), true));
    appendEntries(dom, element, view->cursors, QStringLiteral("cursor"));
    appendEntries(dom, element, view->annotations, QStringLiteral("annotation"));
    parent.appendChild(element);
}
