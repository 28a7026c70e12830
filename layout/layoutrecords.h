#pragma once

#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <vector>

#include "session/cursors/cursorlink.h"

// The records of a layout document: sheets, their split trees and views, the
// cursors of a view, the links between cursor axes, the configuration files
// of a workspace, and the context that travels with every layout load. Plain
// values with deep copies (copies never share DOM nodes); GUI thread only.

enum LayoutKind : int {
    // One scan; the views carry no scan index and show scan 0.
    SingleScanLayout = 0,
    // Every 2D view names its scan.
    MultiScanLayout = 1,
    // A session: it lists its configuration files, every view names one.
    WorkspaceLayout = 2
};

enum SplitDirection : int {
    UNKNOWN_DIR = 0,
    // Children stacked top to bottom; their sizes are heights.
    ROWS_DIR = 1,
    // Children side by side left to right; their sizes are widths.
    COLUMNS_DIR = 2
};

struct StSplitChild;

// One node of a sheet's split tree; a leaf's uuid is the uuid of its view.
struct Q_DECL_EXPORT StSplitNode
{
    // A new uuid from the process's layout id counter, no direction, no
    // children.
    StSplitNode();

    QList<int> sizes() const;
    // Back to no direction; the uuid and the children stay.
    void resetSplit();

    int uuid;
    int direction;
    std::vector<StSplitChild> children;
};

// A child of a split with its extent, a weight relative to its siblings.
struct Q_DECL_EXPORT StSplitChild
{
    StSplitNode node;
    int size = 0;
};

// The names the shell gives the same two records.
using StLayoutNode = StSplitNode;
using StLayoutChild = StSplitChild;

// One cursor or annotation of a view.
struct Q_DECL_EXPORT StCursorInfo
{
    StCursorInfo() = default;
    StCursorInfo(const StCursorInfo& other);
    StCursorInfo& operator=(const StCursorInfo& other);

    // A zel::enums::CursorType value.
    int type = 0;
    // Layout id of the session cursor or annotation.
    int id = 0;
    // Its own settings as stored; null when there are none.
    QDomDocument content;
};

// A link between one axis of two cursor points; the session makes them.
using StCursorLink = zel::session::CursorLink;

// One view of a sheet; owns its cursor and annotation entries.
struct Q_DECL_EXPORT StViewInfo
{
    StViewInfo() = default;
    StViewInfo(const StViewInfo& other);
    StViewInfo& operator=(const StViewInfo& other);
    ~StViewInfo();

    // Deletes the cursor and annotation entries, the last first.
    void clearEntries();

    // A view of the 2D view frame ("YViewFrame").
    bool is2dView() const;
    // The zel::enums::Scan::Type that a 2D view of this type shows its scan
    // as (sectorial, linear, TOFD); -1 for a view that tells no scan kind.
    int scanTypeShown() const;

    int uuid = 0;
    // The scan within the view's configuration; -1 for none.
    int scanId = -1;
    // Object name of the open file the view shows; empty when not bound.
    QString fileName;
    QString className;
    // The type within the class (a View2dType value for "YViewFrame"); -1
    // for a class without types.
    int subType = -1;
    bool noDataCursor = true;
    // Layout id of the cursor, in another view, that feeds this view.
    int dataCursor = -1;
    int referenceCursor = -1;
    QList<StCursorInfo*> cursors;
    QList<StCursorInfo*> annotations;
    // Document element "options"; null when the view has none.
    QDomDocument options;
    // Position in YLayoutDoc::mConfigs; -1 in records of live panes.
    int configId = -1;
};

// One sheet: its name, its split tree and its views; owns the views.
struct Q_DECL_EXPORT StSheetInfo
{
    StSheetInfo() = default;
    StSheetInfo(const StSheetInfo& other);
    StSheetInfo& operator=(const StSheetInfo& other);
    // Moves take the views along: containers of sheets grow without copies.
    StSheetInfo(StSheetInfo&& other) noexcept;
    StSheetInfo& operator=(StSheetInfo&& other) noexcept;
    ~StSheetInfo();

    // Deletes the views, the last first.
    void clearViews();

    QString name;
    StSplitNode root;
    QList<StViewInfo*> views;
};

// One configuration file of a document; the position in mConfigs is its id.
struct Q_DECL_EXPORT StConfigFile
{
    void clear();

    int scanCount = 0;
    // Scan index to zel::enums::Scan::Type value.
    QHash<int, int> scanTypes;
    // The path as stored.
    QString file;
    // Object name of the open file with that path, filled at run time.
    QString fileName;
};

// What a layout load is aimed at.
struct Q_DECL_EXPORT StLayoutContext
{
    // zel::enums::Encoder::Setup of the target configuration.
    int encoderSetup = 0;
    // The target configuration is live, not analysing recorded data.
    bool live = true;
    // Empty: every view keeps its own file.
    QString fileName;
    // Empty: every view shows the scan at its scanId.
    QString scanName;
    // Empty: a 3D item keeps its probe.
    QString probeName;
};

// A deep copy of a document's element into a new document of that type
// name; null for a null source.
Q_DECL_EXPORT QDomDocument copyDocument(const QDomDocument& source, const QString& typeName);
