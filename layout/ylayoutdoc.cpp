/*
 * Gives the layout document its value behaviour, the reset that assignment, destruction and
 * loading build on, and the reduction of split trees to two children per node.
 */
#include "layout/ylayoutdoc.h"

#include "ylib/layoutid.h"

#include <limits>

YLayoutDoc::YLayoutDoc() = default;

YLayoutDoc::YLayoutDoc(const YLayoutDoc& other)
    : mKind(other.mKind)
    , mWindows(other.mWindows)
    , mConfigs(other.mConfigs)
    , mFileName(other.mFileName)
    , mName(other.mName)
    , mDesc(other.mDesc)
{
    // Each link is copied into a new record, since every document deletes its own links in
    // clear().
    for (const StCursorLink* link : other.mCursorLinks)
        mCursorLinks.append(new StCursorLink(*link));
}

YLayoutDoc& YLayoutDoc::operator=(const YLayoutDoc& other)
{
    // Without this test clear() would empty the source before it is copied.
    if (this == &other)
        return *this;
    clear();
    mKind = other.mKind;
    mWindows = other.mWindows;
    mConfigs = other.mConfigs;
    for (const StCursorLink* link : other.mCursorLinks)
        mCursorLinks.append(new StCursorLink(*link));
    mFileName = other.mFileName;
    mName = other.mName;
    mDesc = other.mDesc;
    return *this;
}

YLayoutDoc::~YLayoutDoc()
{
    clear();
}

void YLayoutDoc::clear()
{
    mKind = SingleScanLayout;
    mWindows.clear();
    mConfigs.clear();
    while (!mCursorLinks.isEmpty())
        delete mCursorLinks.takeLast();
    mFileName.clear();
    mName.clear();
    mDesc.clear();
}

bool YLayoutDoc::isSingleSheetLayout() const
{
    return mKind != WorkspaceLayout && mWindows.size() == 1 && mWindows.first().size() == 1 && mConfigs.size() == 1;
}

void YLayoutDoc::binarizeSplitNode(StSplitNode& node)
{
    // A node of one child becomes that child, as often as it takes; the loop
    // keeps chains of single children off the stack.
    while (node.children.size() == 1) {
        // The child is moved to a local first: assigning node.children directly would destroy the
        // element that is being read.
        StSplitNode child = std::move(node.children.front().node);
        node.uuid = child.uuid;
        node.direction = child.direction;
        node.children = std::move(child.children);
    }
    // Folds the two leftmost children into one node of the same direction until two are left:
    // sizes 10, 20, 30, 40 become 30, 30, 40 and then 60, 40.
    while (node.children.size() > 2) {
        StSplitChild merged;
        merged.node.direction = node.direction;
        // Summed in 64 bits and clamped, since two large int sizes could overflow.
        const qint64 sum = qint64(node.children[0].size) + node.children[1].size;
        merged.size = int(qBound<qint64>(std::numeric_limits<int>::min(), sum, std::numeric_limits<int>::max()));
        merged.node.children.push_back(std::move(node.children[0]));
        merged.node.children.push_back(std::move(node.children[1]));
        node.children.erase(node.children.begin(), node.children.begin() + 2);
        node.children.insert(node.children.begin(), std::move(merged));
    }
    for (StSplitChild& child : node.children)
        binarizeSplitNode(child.node);
}
