/*
 * Gives the layout records their deep copies and their ownership. A sheet owns its views, and a
 * view its cursor and annotation entries, through raw pointers: copying allocates new objects,
 * destruction deletes them, and moving a sheet hands the pointers over. XML content goes into a
 * separate document, because plain QDomDocument copies share their nodes. Uuids are copied
 * unchanged, so a copied split tree still matches the copied views.
 */
#include "layout/layoutrecords.h"

#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "ylib/layoutid.h"

QDomDocument copyDocument(const QDomDocument& source, const QString& typeName)
{
    if (source.isNull())
        return QDomDocument();
    // Only the document element is carried over. A source without one gives an empty document,
    // which is still not null.
    QDomDocument copy(typeName);
    const QDomElement element = source.documentElement();
    if (!element.isNull())
        copy.appendChild(copy.importNode(element, true));
    return copy;
}

// Default construction takes a new id from the counter, while the implicit copy keeps the id of
// its source.
StSplitNode::StSplitNode()
    : uuid(zel::nextLayoutId())
    , direction(UNKNOWN_DIR)
{
}

QList<int> StSplitNode::sizes() const
{
    QList<int> result;
    result.reserve(int(children.size()));
    for (const StSplitChild& child : children)
        result.append(child.size);
    return result;
}

void StSplitNode::resetSplit()
{
    direction = UNKNOWN_DIR;
}

StCursorInfo::StCursorInfo(const StCursorInfo& other)
    : type(other.type)
    , id(other.id)
    , content(copyDocument(other.content, QStringLiteral("cursor")))
{
}

StCursorInfo& StCursorInfo::operator=(const StCursorInfo& other)
{
    if (this != &other) {
        type = other.type;
        id = other.id;
        content = copyDocument(other.content, QStringLiteral("cursor"));
    }
    return *this;
}

namespace {

QList<StCursorInfo*> copyEntries(const QList<StCursorInfo*>& entries)
{
    QList<StCursorInfo*> copies;
    copies.reserve(entries.size());
    for (const StCursorInfo* entry : entries)
        copies.append(new StCursorInfo(*entry));
    return copies;
}

template <class T> void deleteFromLast(QList<T*>& list)
{
    // takeLast removes the pointer before the delete runs, so the list never holds a deleted
    // object and ends up empty.
    while (!list.isEmpty())
        delete list.takeLast();
}

} // namespace

StViewInfo::StViewInfo(const StViewInfo& other)
    : uuid(other.uuid)
    , scanId(other.scanId)
    , fileName(other.fileName)
    , className(other.className)
    , subType(other.subType)
    , noDataCursor(other.noDataCursor)
    , dataCursor(other.dataCursor)
    , referenceCursor(other.referenceCursor)
    , cursors(copyEntries(other.cursors))
    , annotations(copyEntries(other.annotations))
    , options(copyDocument(other.options, QStringLiteral("options")))
    , configId(other.configId)
{
}

StViewInfo& StViewInfo::operator=(const StViewInfo& other)
{
    // Without this test, assigning a record to itself would delete the entries and then try to
    // copy them.
    if (this != &other) {
        clearEntries();
        uuid = other.uuid;
        scanId = other.scanId;
        fileName = other.fileName;
        className = other.className;
        subType = other.subType;
        noDataCursor = other.noDataCursor;
        dataCursor = other.dataCursor;
        referenceCursor = other.referenceCursor;
        cursors = copyEntries(other.cursors);
        annotations = copyEntries(other.annotations);
        options = copyDocument(other.options, QStringLiteral("options"));
        configId = other.configId;
    }
    return *this;
}

StViewInfo::~StViewInfo()
{
    clearEntries();
}

bool StViewInfo::is2dView() const
{
    return className == QLatin1String("YViewFrame");
}

int StViewInfo::scanTypeShown() const
{
    // The sub-type has another meaning in other classes, such as the display mode of a 3D item, so
    // it is compared with the 2D types only for the 2D frame.
    if (!is2dView())
        return -1;
    using T = zel::enums::View2dType;
    switch (subType) {
    case T::SLScan:
    case T::NonCorrectedSScan:
        return zel::enums::Scan::Type::Sectorial;
    case T::LScan:
        return zel::enums::Scan::Type::Linear;
    case T::EncodedTOFD:
    case T::TOFD:
        return zel::enums::Scan::Type::TOFD;
    default:
        return -1;
    }
}

void StViewInfo::clearEntries()
{
    deleteFromLast(cursors);
    deleteFromLast(annotations);
}

StSheetInfo::StSheetInfo(const StSheetInfo& other)
    : name(other.name)
    , root(other.root)
{
    views.reserve(other.views.size());
    for (const StViewInfo* view : other.views)
        views.append(new StViewInfo(*view));
}

StSheetInfo& StSheetInfo::operator=(const StSheetInfo& other)
{
    if (this != &other) {
        clearViews();
        name = other.name;
        root = other.root;
        for (const StViewInfo* view : other.views)
            views.append(new StViewInfo(*view));
    }
    return *this;
}

StSheetInfo::StSheetInfo(StSheetInfo&& other) noexcept
    : name(std::move(other.name))
    , root(std::move(other.root))
    , views(std::move(other.views))
{
    // The source must end up without views, or its destructor would delete the ones that now
    // belong to this sheet.
    other.views = QList<StViewInfo*>();
}

// Swapping leaves this sheet's former views with the other one, which deletes them in its turn.
// Moving a sheet onto itself changes nothing.
StSheetInfo& StSheetInfo::operator=(StSheetInfo&& other) noexcept
{
    std::swap(name, other.name);
    std::swap(root, other.root);
    std::swap(views, other.views);
    return *this;
}

StSheetInfo::~StSheetInfo()
{
    clearViews();
}

void StSheetInfo::clearViews()
{
    deleteFromLast(views);
}

// Assigning a fresh record resets every field, including one added later.
void StConfigFile::clear()
{
    *this = StConfigFile();
}
