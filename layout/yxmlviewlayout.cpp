/*
 * Turns View Layout XML into a YLayoutDoc in two passes over the input. While the text is scanned,
 * scanElement counts nesting, views and panes and refuses an oversized sheet; readDocument then
 * walks the DOM, taking configurations first, then windows with their sheets, and cursor links
 * last. Sized levels build a split tree, and a view is tied to its node by a shared uuid. Cursor
 * ids are replaced through mCursorIds, cleared for each read, so a reference may precede the
 * cursor it names. The caller's document is assigned only after validate has passed.
 */
#include "layout/yxmlviewlayout.h"

#include "layout/xmlviewtypes.h"
#include "layout/ylayoutdoc.h"

#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "enums/cursortypealiases.h"
#include "ylib/layoutid.h"
#include "ylib/logger.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <memory>

namespace {

constexpr zel::Exception::Severity severity = zel::Exception::SeverityMissing;

[[noreturn]] void fail(const QString& message)
{
    throw zel::Exception(message, severity);
}

// A decimal integer attribute; 0 when it is none.
int intAttribute(const QDomElement& element, const QString& name, const QString& fallback)
{
    // The fallback stands in only for a missing attribute. Text that is present but no number
    // gives 0, so scanid="x" reads as 0 and not as the fallback -1.
    return element.attribute(name, fallback).toInt();
}

// Unlike intAttribute this tells a real 0 from text that is no number; value is overwritten either
// way, with 0 on failure.
bool isDecimal(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok;
}

// Lower-casing makes <Window> and <window> the same tag. Nodes that are not elements have names
// such as "#comment" or "#text", which match none of the tags tested here.
QString lowerTag(const QDomNode& node)
{
    return node.nodeName().toLower();
}

// Maps an axis name to its index in zel::enums::Axis::strings, the number a cursor link stores. It
// is built on first use, and the look-up is case-sensitive, unlike the one for view and cursor
// types.
const QHash<QString, int>& axisTable()
{
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        for (int i = 0; i < zel::enums::Axis::strings.size(); ++i)
            t.insert(zel::enums::Axis::strings.at(i), i);
        return t;
    }();
    return table;
}

const QString kHeight = QStringLiteral("height");
const QString kWidth = QStringLiteral("width");

} // namespace

// What readLevel and its helpers share while one sheet is read. A fresh one is made for each
// sheet, so the pane limit and the taken places count per sheet.
struct YXmlViewLayout::SheetReading
{
    StSheetInfo& sheet;
    int panes = 0;
    // The split nodes that hold a view or a split already.
    QSet<int> filled;
};

YXmlViewLayout::YXmlViewLayout() = default;

YXmlViewLayout::~YXmlViewLayout() = default;

QString YXmlViewLayout::normalizedKey(const QString& text)
{
    return zel::enums::CursorTypeAliases::normalized(text);
}

QString YXmlViewLayout::cursorTypeKey(int cursorType)
{
    return zel::enums::cursorTypeAliases.name(cursorType);
}

void YXmlViewLayout::load(YLayoutDoc& doc, const QString& fileName)
{
    try {
        QFile file(fileName);
        YXmlParser::load(file);
        // Reading into a local document keeps the caller's one unchanged when anything up to and
        // including validate throws.
        YLayoutDoc read = readDocument();
        read.mFileName = fileName;
        doc = read;
    } catch (const zel::Exception& e) {
        fail(QStringLiteral("Error loading layout file \"%1\":\n\n%2").arg(fileName, e.message()));
    }
}

void YXmlViewLayout::loadFromByteArray(YLayoutDoc& doc, const QByteArray& bytes)
{
    try {
        YXmlParser::loadFromByteArray(bytes);
        YLayoutDoc read = readDocument();
        read.mFileName = QLatin1String("");
        doc = read;
    } catch (const zel::Exception& e) {
        fail(QStringLiteral("Error loading layout from byte array:\n\n%1").arg(e.message()));
    }
}

void YXmlViewLayout::scanElement(const QXmlStreamReader& reader, bool start)
{
    // What readLevel would refuse, refused before a DOM of it is built: a
    // file of 100,000 views takes seconds to parse.
    Scan& s = mScan;
    // The end of an element undoes what its start did. A view gave its level back at its start, so
    // closing it lowers viewDepth only; the sheet's own end takes levels from 1 to 0 before
    // sheetDepth is cleared.
    if (!start) {
        if (s.viewDepth > 0)
            --s.viewDepth;
        else if (s.sheetDepth > 0)
            --s.levels;
        if (s.depth == 2)
            s.inWindow = false;
        if (s.depth == 3 && s.sheetDepth > 0)
            s.sheetDepth = 0;
        --s.depth;
        return;
    }
    ++s.depth;
    const QString tag = reader.name().toString().toLower();
    if (s.depth == 1) {
        // The root element resets all counters, so an earlier scan that was broken off by an
        // exception leaves nothing behind.
        s = Scan();
        s.depth = 1;
    } else if (s.depth == 2) {
        s.inWindow = tag == QLatin1String("window");
    } else if (s.depth == 3 && s.inWindow && tag == QLatin1String("sheet")) {
        s.sheetDepth = 1;
        s.levels = 1;
        s.views = 0;
        s.panes = 0;
    } else if (s.viewDepth > 0) {
        // Elements inside a view, such as cursors and options, are neither levels nor panes;
        // viewDepth only tracks where the view ends.
        ++s.viewDepth;
    } else if (s.sheetDepth > 0) {
        if (++s.levels > maxLevels)
            fail(QStringLiteral("The View Layout XML is nested too deeply."));
        if (tag == QLatin1String("view")) {
            s.viewDepth = 1;
            // The level limit is tested before this, so a view at level 65 is refused as in
            // readLevel. The level is then given back, because what lies inside a view is counted
            // by viewDepth.
            --s.levels;
            if (++s.views > maxViewsPerSheet)
                fail(QStringLiteral("The View Layout XML has too many views in one sheet."));
        }
        if (++s.panes > maxPanesPerSheet)
            fail(QStringLiteral("The View Layout XML has too many views in one sheet."));
    }
}

int YXmlViewLayout::mapCursorId(int documentId)
{
    // Always draws an id, as the first reads of this format did, so that the
    // ids of a document do not depend on how often it names each cursor.
    const int fresh = zel::nextLayoutId();
    // The first mention of a document id fixes its layout id. Ids 5, 7, 5 draw three fresh ids;
    // the third is dropped and the second 5 gets the id of the first.
    const int result = mCursorIds.value(documentId, fresh);
    mCursorIds.insert(documentId, result);
    return result;
}

YLayoutDoc YXmlViewLayout::readDocument()
{
    mCursorIds.clear();
    const QDomElement root = document().documentElement();
    if (lowerTag(root) != QLatin1String("viewlayout"))
        fail(QStringLiteral("The View Layout XML must have the <ViewLayout> tag at top-level."));

    YLayoutDoc doc;
    doc.mName = root.attribute(QStringLiteral("name"));
    doc.mDesc = root.attribute(QStringLiteral("desc"));
    readConfigsAndWindows(root, doc);

    // Links are read after the windows wherever they stand in the file, so views and their cursors
    // draw their ids first. More than one <CursorLinks> element is accepted.
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (lowerTag(child) != QLatin1String("cursorlinks"))
            continue;
        for (QDomElement link = child.firstChildElement(); !link.isNull(); link = link.nextSiblingElement()) {
            if (lowerTag(link) == QLatin1String("link"))
                readLink(link, doc);
            else
                zel::logger::error(QStringLiteral("Unknown tag under <CursorLinks> was ignored: %1").arg(link.tagName()));
        }
    }
    validate(doc);
    return doc;
}

void YXmlViewLayout::readLink(const QDomElement& element, YLayoutDoc& doc)
{
    const QString names[] = { QStringLiteral("cursoridA"), QStringLiteral("pointA"), QStringLiteral("cursoridB"),
        QStringLiteral("pointB"), QStringLiteral("axis") };
    for (const QString& name : names) {
        if (!element.hasAttribute(name))
            fail(QStringLiteral("Missing cursor link attribute, the <link> tag must have ALL of the following "
                                "attributes: cursoridA, pointA, cursoridB, pointB, axis."));
    }
    // The first four names are the numeric ones and share their index with values; names[4], the
    // axis, is text and is looked up separately.
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (!isDecimal(element.attribute(names[i]), values[i]))
            fail(QStringLiteral("The following <link> tag attributes must be numerical: cursoridA, pointA, "
                                "cursoridB, pointB."));
    }
    auto link = std::make_unique<StCursorLink>();
    link->cursorIdA = mapCursorId(values[0]);
    link->pointA = values[1];
    link->cursorIdB = mapCursorId(values[2]);
    link->pointB = values[3];
    const QString axis = element.attribute(names[4]);
    const auto it = axisTable().constFind(axis);
    if (it == axisTable().constEnd()) {
        zel::logger::error(QStringLiteral("The following <link> tag contains no \"axis\" attribute, or the axis "
                                          "attribute is invalid: \"%1\".")
                               .arg(axis));
        // An unknown axis costs only this link, while a missing attribute or a non-numeric id or
        // point fails the whole read. The unique_ptr frees the link here; otherwise the document's
        // list receives the raw pointer.
        return;
    }
    link->axis = it.value();
    doc.mCursorLinks.append(link.release());
}

void YXmlViewLayout::readConfigsAndWindows(const QDomElement& root, YLayoutDoc& doc)
{
    // Configurations are read before the windows, wherever they stand in the file, because
    // readView decides by mKind whether a configid is required or forbidden.
    const QDomElement configs = root.firstChildElement(QStringLiteral("ConfigFiles"));
    if (configs.isNull()) {
        // The kind is provisional: validate changes it to MultiScanLayout where the scan ids call
        // for it. The one empty configuration is needed there too, since a layout that is no
        // workspace must have exactly one.
        doc.mKind = SingleScanLayout;
        doc.mConfigs.append(StConfigFile());
    } else {
        doc.mKind = WorkspaceLayout;
        for (QDomNode child = configs.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (lowerTag(child) != QLatin1String("config")) {
                zel::logger::error(QStringLiteral("The <ConfigFiles> tag must only contain <config> tags."));
                continue;
            }
            const QDomElement config = child.toElement();
            if (!config.hasAttribute(QStringLiteral("id")) || !config.hasAttribute(QStringLiteral("file")))
                fail(QStringLiteral("The <config> tag must contain an id and a file attribute."));
            // A view's configid is used as an index into mConfigs, so ids must run 0, 1, 2 in file
            // order; the expected id is the number of configurations read so far.
            if (intAttribute(config, QStringLiteral("id"), QString()) != doc.mConfigs.size())
                fail(QStringLiteral("The <config> tag 'id' must be in order."));
            StConfigFile entry;
            entry.file = config.attribute(QStringLiteral("file"));
            doc.mConfigs.append(entry);
        }
    }

    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString tag = lowerTag(child);
        if (tag == QLatin1String("window")) {
            doc.mWindows.append(QVector<StSheetInfo>());
            for (QDomNode sheetNode = child.firstChild(); !sheetNode.isNull(); sheetNode = sheetNode.nextSibling()) {
                if (lowerTag(sheetNode) != QLatin1String("sheet")) {
                    zel::logger::warn(QStringLiteral("The <window> tag must only contain <sheet> tags."));
                    continue;
                }
                QVector<StSheetInfo>& window = doc.mWindows.last();
                window.append(StSheetInfo());
                // This reference stays valid during readLevel, because nothing is appended to the
                // window until the sheet is finished.
                StSheetInfo& sheet = window.last();
                sheet.name = sheetNode.toElement().attribute(QStringLiteral("name"));
                SheetReading reading { sheet, 0, {} };
                readLevel(sheetNode, doc, reading, sheet.root, 1);
            }
        } else if (tag != QLatin1String("configfiles") && tag != QLatin1String("cursorlinks")) {
            zel::logger::warn(QStringLiteral(
                "The <ViewLayout> tag must only contain <window>, <configfiles> or <cursorlinks> tags."));
        }
    }
}

void YXmlViewLayout::readLevel(
    const QDomNode& node, YLayoutDoc& doc, SheetReading& sheet, StSplitNode& splitNode, int depth)
{
    if (depth > maxLevels)
        fail(QStringLiteral("The View Layout XML is nested too deeply."));
    const QDomElement element = node.toElement();
    if (lowerTag(node) == QLatin1String("view")) {
        // The inequality is true when exactly one of the two attributes is present: a view with
        // both or with neither is refused, even when it is alone in its sheet.
        const bool oneSize = element.hasAttribute(kHeight) != element.hasAttribute(kWidth);
        const bool named = element.hasAttribute(QStringLiteral("type")) || element.hasAttribute(QStringLiteral("class"));
        if (!oneSize || !named)
            fail(QStringLiteral("The <view> tag must have one of the following attributes:\nclass\ntype\nAlso, the "
                                "<view> tag must have one and only one of the following tags:\nheight\nwidth"));
        readView(element, doc, sheet, splitNode);
        return;
    }

    enum Mode { None, Width, Height } mode = None;
    // 64 bits and bounded sizes: no sum of a file can overflow.
    qint64 sum = 0;
    const auto sizeOf = [](const QDomElement& child, const QString& name, const QString& text) {
        bool ok = false;
        const qint64 value = child.attribute(name).toLongLong(&ok, 10);
        if (!ok || value < 0 || value > maxSize)
            fail(child.nodeName() + text);
        return value;
    };
    const QString combineText = QStringLiteral(
        ": Cannot combine height and width parameters on one layout level in the View Layout XML.");
    const QString widthText = QStringLiteral(": Width must be an integer in the View Layout XML.");
    const QString heightText = QStringLiteral(": Height must be an integer in the View Layout XML.");
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const bool hasWidth = child.hasAttribute(kWidth);
        const bool hasHeight = child.hasAttribute(kHeight);
        // One level splits in one direction only. The first sized child sets the mode and a later
        // child of the other kind fails; children without a size are passed over here and judged
        // in the loop further down.
        if ((hasWidth && hasHeight) || (mode == Width && hasHeight) || (mode == Height && hasWidth))
            fail(child.nodeName() + combineText);
        if (hasWidth) {
            sum += sizeOf(child, kWidth, widthText);
            mode = Width;
        } else if (hasHeight) {
            sum += sizeOf(child, kHeight, heightText);
            mode = Height;
        }
    }

    // Without a positive size there is nothing to split, so the level is only a wrapper and hands
    // its own node to its children. Comments and text end here as well: they have no children, so
    // nothing happens.
    if (sum < 1) {
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            readLevel(child, doc, sheet, splitNode, depth + 1);
        return;
    }
    claimPlace(node, sheet, splitNode);
    // Heights stack the children as rows and widths set them side by side. Two views of width 30
    // and 70 give sum 100 and a COLUMNS_DIR node with children of size 30 and 70. The mode is set
    // here, as a sum of 1 or more needs a sized child.
    splitNode.direction = mode == Height ? ROWS_DIR : COLUMNS_DIR;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (++sheet.panes > maxPanesPerSheet)
            fail(QStringLiteral("The View Layout XML has too many views in one sheet."));
        const QDomElement childElement = child.toElement();
        // A comment between sized children converts to a null element, so it is not sized but does
        // not fail either; it is skipped below and gets no pane, though it counts towards the pane
        // limit.
        const bool sized = childElement.hasAttribute(kWidth) || childElement.hasAttribute(kHeight);
        // A level without a size has no place in the split: its views would
        // be read but shown nowhere, and lost when the layout is written.
        if (!sized && !childElement.isNull())
            fail(child.nodeName()
                + QStringLiteral(": Every level beside a sized one needs its own height or width in the View "
                                 "Layout XML."));
        // The child is filled completely before it is moved into the tree, so the recursion holds
        // no reference into a growing container. Its node keeps the uuid that a view read into it
        // has copied.
        StSplitChild splitChild;
        readLevel(child, doc, sheet, splitChild.node, depth + 1);
        if (!sized)
            continue;
        // toInt cannot overflow here: sizeOf has already limited this value to 0 up to maxSize.
        splitChild.size = childElement.attribute(childElement.hasAttribute(kWidth) ? kWidth : kHeight).toInt();
        splitNode.children.push_back(std::move(splitChild));
    }
}

void YXmlViewLayout::claimPlace(const QDomNode& node, SheetReading& sheet, const StSplitNode& splitNode)
{
    // A node of the split tree holds one view or one split. Levels without
    // sizes pass their node on, so two of them could fill the same one.
    if (!splitNode.children.empty() || sheet.filled.contains(splitNode.uuid))
        fail(node.nodeName()
            + QStringLiteral(": Two views or split levels take the same place in the View Layout XML."));
    // A view leaves no mark in the split node, and a split has no children until the first one is
    // read, so the uuid has to be remembered. Two unsized levels under a sheet, each with a view
    // of width 50, collide: the first makes the root a split, the second finds it taken.
    sheet.filled.insert(splitNode.uuid);
}

void YXmlViewLayout::readView(const QDomElement& element, YLayoutDoc& doc, SheetReading& sheet, StSplitNode& splitNode)
{
    if (sheet.sheet.views.size() >= maxViewsPerSheet)
        fail(QStringLiteral("The View Layout XML has too many views in one sheet."));
    claimPlace(element, sheet, splitNode);

    const QString className = element.attribute(QStringLiteral("class"), QStringLiteral("YViewFrame"));
    int subType = -1;
    // A class without a type table keeps subType -1 and nothing is logged. For a class with a
    // table, an unknown type is logged and becomes 0.
    const auto table = xmlViewTypes().constFind(className);
    if (table != xmlViewTypes().constEnd()) {
        const QString text = element.attribute(QStringLiteral("type"));
        const auto it = table.value()->constFind(normalizedKey(text));
        if (it != table.value()->constEnd()) {
            subType = it.value();
        } else {
            zel::logger::error(
                QStringLiteral("Unknown %1 view type in the View Layout XML: \"%2\"").arg(className, text));
            subType = 0;
        }
    }

    const bool hasConfigId = element.hasAttribute(QStringLiteral("configid"));
    if (doc.mKind == WorkspaceLayout && !hasConfigId)
        fail(QStringLiteral("All views must have a 'configid' attribute when loading a Workspace."));
    if (doc.mKind != WorkspaceLayout && hasConfigId)
        fail(QStringLiteral("The 'configid' attribute must only be specified when loading a Workspace."));

    auto view = std::make_unique<StViewInfo>();
    // The shared uuid is the only link between the view in the sheet's flat list and its place in
    // the split tree.
    view->uuid = splitNode.uuid;
    // A missing scanid becomes -1, which validate takes as "no scan given".
    view->scanId = intAttribute(element, QStringLiteral("scanid"), QStringLiteral("-1"));
    view->configId = intAttribute(element, QStringLiteral("configid"), QStringLiteral("0"));
    view->className = className;
    view->subType = subType;
    view->noDataCursor = !element.hasAttribute(QStringLiteral("datacursor"));
    // The cursor named here may stand in a view that is read later; mapCursorId gives both
    // mentions the same id. -1 means no cursor, and orderViews tests for it.
    view->dataCursor = view->noDataCursor ? -1 : mapCursorId(intAttribute(element, QStringLiteral("datacursor"), QString()));
    view->referenceCursor = element.hasAttribute(QStringLiteral("referencecursor"))
        ? mapCursorId(intAttribute(element, QStringLiteral("referencecursor"), QString()))
        : -1;

    // The first pass checks the children and takes the options. A cursor without type or id fails
    // the read; an incomplete annotation does not, and when no complete entry stands beside it the
    // second pass is skipped.
    bool hasEntries = false;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = lowerTag(child);
        const bool complete = child.hasAttribute(QStringLiteral("type")) && child.hasAttribute(QStringLiteral("id"));
        if (tag == QLatin1String("cursor")) {
            if (!complete)
                fail(QStringLiteral("<cursor> tags must have a type and an id attribute in the View Layout XML."));
            hasEntries = true;
        } else if (tag == QLatin1String("annotation")) {
            hasEntries = hasEntries || complete;
        } else if (tag == QLatin1String("options")) {
            // The deep copy goes into a document of its own, so the options do not depend on the
            // parser's DOM. If there are several <options>, the last one wins.
            view->options = QDomDocument(QStringLiteral("options"));
            view->options.appendChild(view->options.importNode(child, true));
        }
    }

    for (QDomElement child = element.firstChildElement(); hasEntries && !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = lowerTag(child);
        const bool isCursor = tag == QLatin1String("cursor");
        if (!isCursor && tag != QLatin1String("annotation"))
            continue;
        const QString typeText = child.attribute(QStringLiteral("type"));
        const auto type = zel::enums::cursorTypeAliases.value(normalizedKey(typeText));
        if (!type) {
            zel::logger::error(QStringLiteral("Unknown cursor type in View Layout XML: \"%1\"").arg(typeText));
            // An unknown type is skipped before its id is checked or mapped, so such an entry
            // neither fails on a bad id nor draws a layout id.
            continue;
        }
        const int id = intAttribute(child, QStringLiteral("id"), QStringLiteral("-1"));
        if (id < 1)
            fail(QStringLiteral("Cursor ID must be greater than 0 in View Layout XML."));
        auto entry = std::make_unique<StCursorInfo>();
        entry->type = int(*type);
        entry->id = mapCursorId(id);
        // The first element: a comment before the settings is no content.
        const QDomElement settings = child.firstChildElement();
        if (!settings.isNull()) {
            entry->content = QDomDocument(isCursor ? QStringLiteral("cursor") : QStringLiteral("annotation"));
            entry->content.appendChild(entry->content.importNode(settings, true));
        }
        (isCursor ? view->cursors : view->annotations).append(entry.release());
    }

    // Views are appended in document order; validate later sorts them by their cursor
    // dependencies.
    sheet.sheet.views.append(view.release());
}
