// Writes the built-in layouts: a table of templates times the scan mixes of
// up to six scans, each layout built as records and written by the layout
// writer into <output>/<mix>/, with the resource file that lists them. Run at
// build time; nothing it writes is kept in the sources.
#include "layout/ylayoutdoc.h"
#include "layout/yxmlviewlayout.h"

#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

using VT = zel::enums::View2dType;
using CT = zel::enums::CursorType;

// Checked at the end of run(), so a change to mixes(), to the template table or to an applies test
// must change this number too. The 44 mixes give 132 layouts from sa, sab and 3d, which take every
// mix, 72 from sabc and top (36 each), 27 from atofd and 25 from the other six: 2 dscan, 3
// thickness, 6 ac, 2 cal, 6 merged and 6 mergedtop.
constexpr int expectedLayouts = 256;

enum Kind { PA, Conv, Tofd };

// How many scans of each kind a layout is made for. Scans are numbered from 0 with the
// phased-array ones first, then the conventional, then the TOFD ones.
struct Mix
{
    int pa;
    int conv;
    int tofd;

    int scans() const { return pa + conv + tofd; }
    // With pa 2, conv 1 and tofd 1, scans 0 and 1 are PA, 2 is Conv and 3 is Tofd. The scan number
    // is not range-checked: any number from pa + conv up gives Tofd.
    Kind kindOf(int scan) const { return scan < pa ? PA : scan < pa + conv ? Conv : Tofd; }
    // Used both as the folder and as the start of the file name, so it keeps to letters, digits
    // and underscores: 2 PA and 1 TOFD scans give 2pa_1tofd.
    QString folder() const { return parts("%1pa", "%1conv", "%1tofd", QStringLiteral("_")); }
    QString title() const { return parts("%1 PA", "%1 Conv", "%1 TOFD", QStringLiteral(" + ")); }

private:
    // Joins the counts that are not zero, in scan order. An all-zero mix would give an empty
    // string, which mixes() rules out.
    QString parts(const char* paText, const char* convText, const char* tofdText, const QString& separator) const
    {
        QStringList result;
        for (const auto& part : { std::make_pair(pa, paText), std::make_pair(conv, convText),
                 std::make_pair(tofd, tofdText) }) {
            if (part.first)
                result << QString::fromLatin1(part.second).arg(part.first);
        }
        return result.join(separator);
    }
};

// One pane of a column: a view record and its share of the column's height.
struct Pane
{
    // The same record that Builder::view() put in the sheet's list, not a copy, so arrange() can
    // still write to it.
    StViewInfo* view;
    // In hundredths of the column. The heights of one column add up to 100, and hand-written ones
    // have to keep to that.
    int height;
};
using Column = std::vector<Pane>;

// Builds the views of one layout into its only sheet.
class Builder
{
public:
    // Make a new one for each layout, as cursor ids count up inside it. It keeps a reference to
    // the sheet, so the sheet must outlive it and must not move in its container meanwhile.
    Builder(const Mix& mix, StSheetInfo& sheet)
        : mMulti(mix.scans() > 1)
        , mSheet(sheet)
    {
    }

    // The record joins the sheet at once, so each view made here must also end up in a column
    // given to arrange(), or it has no pane. The order of the calls is the order in the sheet's
    // list, which may differ from the order on screen.
    StViewInfo* view(int scan, int type, const char* className = "YViewFrame")
    {
        auto* v = new StViewInfo;
        v->className = QString::fromLatin1(className);
        v->subType = type;
        // Single-scan layouts name no scan; in the others every 2D view does.
        v->scanId = mMulti && v->className == QLatin1String("YViewFrame") ? scan : -1;
        // run() gives each document a single configuration, and every view refers to it as 0.
        v->configId = 0;
        mSheet.views.append(v);
        return v;
    }
    int cursor(StViewInfo* v, CT::E type)
    {
        auto* c = new StCursorInfo;
        c->type = type;
        // Ids run through the whole layout and not per view, so an id alone names a cursor. The
        // first is 1; 0 is never handed out.
        c->id = ++mNextId;
        v->cursors.append(c);
        return c->id;
    }
    // The id must come from cursor() of the same builder, so the view that owns the cursor has to
    // get it before others can follow it.
    static void follow(StViewInfo* v, int cursorId)
    {
        v->noDataCursor = false;
        v->dataCursor = cursorId;
    }
    // Columns side by side; the panes of each stacked top to bottom.
    void arrange(const std::vector<Column>& columns)
    {
        // Makes a tree of two levels under the root: columns, then one leaf per pane. It needs at
        // least one column, since shares() cannot divide by zero.
        StSplitNode& root = mSheet.root;
        root.direction = COLUMNS_DIR;
        const std::vector<int> widths = shares(int(columns.size()));
        for (size_t c = 0; c < columns.size(); ++c) {
            StSplitChild column;
            column.size = widths[c];
            column.node.direction = ROWS_DIR;
            for (const Pane& pane : columns[c]) {
                StSplitChild row;
                row.size = pane.height;
                // Views lie in a flat list and panes in a tree; the shared uuid is the link
                // between them. A view placed in two panes would keep only the uuid of the last.
                pane.view->uuid = row.node.uuid;
                column.node.children.push_back(row);
            }
            // push_back stores a copy, so the column goes in only after all its rows are there.
            root.children.push_back(column);
        }
    }
    // Equal shares of 100, the remainder to the last.
    static std::vector<int> shares(int count)
    {
        // The count must be at least 1. Three parts give 33, 33 and 34; six give 16 five times and
        // 20 for the last, as 100 - 16 * 6 leaves 4 to add.
        std::vector<int> result(size_t(count), 100 / count);
        result.back() += 100 - (100 / count) * count;
        return result;
    }

private:
    bool mMulti;
    StSheetInfo& mSheet;
    int mNextId = 0;
};

// Equal heights, top to bottom in the order given. The list must not be empty. Callers that make
// the views inside the braces rely on braces being evaluated left to right, which keeps the
// sheet's list in the same order.
Column stacked(const std::vector<StViewInfo*>& views)
{
    Column column;
    const std::vector<int> heights = Builder::shares(int(views.size()));
    for (size_t i = 0; i < views.size(); ++i)
        column.push_back({ views[i], heights[i] });
    return column;
}

// The options every built-in 3D view stores: the overall view with the part,
// the scan axis and the legend; the options left empty keep their values.
QDomDocument model3dOptions()
{
    // Built anew on each call. Copies of a QDomDocument share their nodes, so one document kept
    // for all layouts would tie their options together.
    QDomDocument doc(QStringLiteral("options"));
    QDomElement options = doc.createElement(QStringLiteral("options"));
    const std::pair<const char*, const char*> values[] = { { "displayMode", "Overall View" },
        { "viewOrientation", "Custom" }, { "part", "true" }, { "wedge", nullptr }, { "element", nullptr },
        { "beam", nullptr }, { "dimension", "false" }, { "window", nullptr }, { "wireOnly", "true" },
        { "axis", "false" }, { "scanAxis", "true" }, { "nbSkips", "1" }, { "legend", "true" }, { "pcs", "false" },
        { "beamDivergence", nullptr }, { "probeItem", nullptr }, { "scanItem", nullptr }, { "beamIndex", nullptr } };
    for (const auto& value : values) {
        QDomElement e = doc.createElement(QString::fromLatin1(value.first));
        // A null value still gets its element, only without the leafValue attribute.
        if (value.second)
            e.setAttribute(QStringLiteral("leafValue"), QString::fromLatin1(value.second));
        options.appendChild(e);
    }
    doc.appendChild(options);
    return doc;
}

// An A-scan with a gate, above the C-scan that follows the gate.
Column gatedCScan(Builder& b, int scan)
{
    // The gate has to exist before the C-scan can follow it, hence the A-scan first.
    StViewInfo* a = b.view(scan, VT::AScan);
    const int gate = b.cursor(a, CT::Gate);
    StViewInfo* c = b.view(scan, VT::CScan);
    Builder::follow(c, gate);
    return stacked({ a, c });
}

// The first view of every scan: what makes the scan's kind known.
StViewInfo* mainView(Builder& b, Kind kind, int scan)
{
    switch (kind) {
    case PA:
        return b.view(scan, VT::SLScan);
    case Conv:
        return b.view(scan, VT::AScan);
    case Tofd:
        return b.view(scan, VT::TOFD);
    }
    // Not reached for the kinds kindOf() returns; a new kind needs its own case above, since
    // callers use the result without a null test.
    return nullptr;
}

// The views of one scan share the frame and the beam of its first view:
// the others follow a cursor of it (an angular cursor of a sectorial view, a
// hyperbolic one of a TOFD view, or its own data cursor), so that they show
// what is under it and the extraction cursors of all of them move together.
Column followingCursor(
    Builder& b, StViewInfo* first, CT::E cursorType, int scan, std::initializer_list<int> others)
{
    // The first view must already be made. In the column returned, pane 0 is that view and the
    // others come after it in the order given; callers that pick panes by index depend on this.
    const int cursor = b.cursor(first, cursorType);
    std::vector<StViewInfo*> views { first };
    for (int viewType : others) {
        StViewInfo* v = b.view(scan, viewType);
        Builder::follow(v, cursor);
        views.push_back(v);
    }
    return stacked(views);
}

// Replaces the equal shares from the top down: { 40, 20, 40 } takes the place of 33, 33, 34. More
// heights than panes makes at() throw; with fewer, the remaining panes keep their old share, so
// the sum may no longer be 100.
Column withHeights(Column column, std::initializer_list<int> heights)
{
    size_t i = 0;
    for (int height : heights)
        column.at(i++).height = height;
    return column;
}

// The angular cursor belongs to the sectorial view, and each of the other views takes it as its
// data cursor.
Column sectorialAnd(Builder& b, int scan, std::initializer_list<int> others)
{
    return followingCursor(b, b.view(scan, VT::SLScan), CT::Angular, scan, others);
}

// As sectorialAnd(), with a hyperbolic cursor on the TOFD view.
Column tofdAnd(Builder& b, int scan, std::initializer_list<int> others)
{
    return followingCursor(b, b.view(scan, VT::TOFD), CT::Hyperbolic, scan, others);
}

// The others follow the data cursor of the scan's first view: its frame and
// beam, with no cursor of its own drawn over it.
Column mainViewAnd(Builder& b, Kind kind, int scan, std::initializer_list<int> others)
{
    return followingCursor(b, mainView(b, kind, scan), CT::Master, scan, others);
}

// One row of the table. The key ends the file name and the title ends the layout's name, so both
// must be unique in the table. build may be called only where applies is true: several builders
// take scan 0 or a certain kind for granted.
struct Template
{
    const char* key;
    const char* title;
    const char* desc;
    std::function<bool(const Mix&)> applies;
    std::function<std::vector<Column>(Builder&, const Mix&)> build;
};

// Columns come in scan order, left to right, and the callback runs once per scan in that order. A
// callback may therefore leave something behind for the code after the call, as the merged
// template does with its gate.
std::vector<Column> perScan(Builder& b, const Mix& mix, const std::function<Column(Builder&, Kind, int)>& column)
{
    std::vector<Column> columns;
    for (int scan = 0; scan < mix.scans(); ++scan)
        columns.push_back(column(b, mix.kindOf(scan), scan));
    return columns;
}

// Filled on the first call and then reused. The order of the rows is the order of the files within
// a mix in the resource list.
const std::vector<Template>& templates()
{
    static const std::vector<Template> table = {
        { "sa", "S/A", "A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.",
            [](const Mix&) { return true; },
            [](Builder& b, const Mix& mix) {
                return perScan(b, mix, [](Builder& b, Kind kind, int scan) {
                    // These views get no cursor and follow none, unlike those of the next
                    // template.
                    if (kind == PA)
                        return stacked({ b.view(scan, VT::SLScan), b.view(scan, VT::AScan) });
                    if (kind == Conv)
                        return stacked({ b.view(scan, VT::AScan) });
                    return stacked({ b.view(scan, VT::TOFD) });
                });
            } },
        { "sab", "S/A/B", "Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.",
            [](const Mix&) { return true; },
            [](Builder& b, const Mix& mix) {
                // In each column the later views follow a cursor of the first: angular for PA,
                // master for Conv, hyperbolic for Tofd.
                return perScan(b, mix, [](Builder& b, Kind kind, int scan) {
                    if (kind == PA)
                        return sectorialAnd(b, scan, { VT::AScan, VT::BScan });
                    if (kind == Conv)
                        return mainViewAnd(b, kind, scan, { VT::BScan });
                    return tofdAnd(b, scan, { VT::AScan });
                });
            } },
        { "sabc", "S/A/B/C", "Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.",
            [](const Mix& mix) { return mix.pa >= 1; },
            [](Builder& b, const Mix& mix) {
                return perScan(b, mix, [](Builder& b, Kind kind, int scan) {
                    if (kind == PA) {
                        // Written out by hand because the links form a chain that
                        // followingCursor() cannot make: the A-scan and B-scan follow the angular
                        // cursor, while the C-scan follows the gate in the A-scan.
                        StViewInfo* s = b.view(scan, VT::SLScan);
                        const int angular = b.cursor(s, CT::Angular);
                        StViewInfo* a = b.view(scan, VT::AScan);
                        Builder::follow(a, angular);
                        const int gate = b.cursor(a, CT::Gate);
                        StViewInfo* bscan = b.view(scan, VT::BScan);
                        Builder::follow(bscan, angular);
                        StViewInfo* c = b.view(scan, VT::CScan);
                        Builder::follow(c, gate);
                        return Column { { s, 40 }, { a, 20 }, { bscan, 20 }, { c, 20 } };
                    }
                    if (kind == Conv)
                        return gatedCScan(b, scan);
                    return stacked({ b.view(scan, VT::TOFD) });
                });
            } },
        { "top", "S/A/Top", "Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.",
            [](const Mix& mix) { return mix.pa >= 1; },
            [](Builder& b, const Mix& mix) {
                return perScan(b, mix, [](Builder& b, Kind kind, int scan) {
                    if (kind == PA) {
                        // No box: the top view shows everything the beams see.
                        return withHeights(sectorialAnd(b, scan, { VT::AScan, VT::Top }), { 40, 20, 40 });
                    }
                    if (kind == Conv)
                        return stacked({ b.view(scan, VT::AScan) });
                    return stacked({ b.view(scan, VT::TOFD) });
                });
            } },
        { "atofd", "A/TOFD", "A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.",
            [](const Mix& mix) { return mix.tofd >= 1; },
            [](Builder& b, const Mix& mix) {
                return perScan(b, mix, [](Builder& b, Kind kind, int scan) {
                    if (kind == Tofd) {
                        // The A-scan above the view it follows.
                        const Column column = mainViewAnd(b, kind, scan, { VT::AScan });
                        // Pane 0 is the TOFD view and pane 1 its A-scan, so the order is turned
                        // round here. Only the panes swap; in the sheet's list the TOFD view stays
                        // first.
                        return Column { { column[1].view, 30 }, { column[0].view, 70 } };
                    }
                    if (kind == PA)
                        return sectorialAnd(b, scan, { VT::AScan });
                    return stacked({ b.view(scan, VT::AScan) });
                });
            } },
        { "3d", "3D/Summary", "The main view of each scan beside the 3D overall view, the summary page and the measurement table.",
            [](const Mix&) { return true; },
            [](Builder& b, const Mix& mix) {
                std::vector<Column> columns;
                // The number of views is known only after the loop, so the heights start at 0 and
                // are filled in from shares() before the column is copied into the result.
                Column views;
                for (int scan = 0; scan < mix.scans(); ++scan)
                    views.push_back({ mainView(b, mix.kindOf(scan), scan), 0 });
                const std::vector<int> heights = Builder::shares(int(views.size()));
                for (size_t i = 0; i < views.size(); ++i)
                    views[i].height = heights[i];
                columns.push_back(views);
                // These three panes belong to no scan. view() stores -1 for any class other than
                // YViewFrame, whatever scan it is given.
                StViewInfo* model = b.view(-1, zel::enums::Model3D::DisplayMode::OverallView, "LayoutItemModel3D");
                model->options = model3dOptions();
                columns.push_back(Column { { model, 50 }, { b.view(-1, -1, "LayoutItemSummary"), 30 },
                    { b.view(-1, -1, "LayoutItemMeasurement"), 20 } });
                return columns;
            } },
        { "dscan", "S/A/D", "Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.",
            // A lone conventional scan's S/A/B already shows its A-scan and
            // the D-scan its B-scan becomes.
            [](const Mix& mix) { return mix.scans() == 1 && mix.conv == 0; },
            [](Builder& b, const Mix& mix) {
                // Only one PA or one TOFD scan gets this far, so scan 0 is the whole mix and a mix
                // without PA is TOFD.
                const Column column = mix.pa ? mainViewAnd(b, PA, 0, { VT::AScan, VT::DScan })
                                             : mainViewAnd(b, Tofd, 0, { VT::DScan });
                // For PA the panes are the sectorial view, the A-scan and the D-scan. Stacking
                // them again works out new heights: 50 and 50 on the left and 100 for the D-scan,
                // in place of 33, 33, 34.
                if (mix.pa)
                    return std::vector<Column> { stacked({ column[0].view, column[1].view }),
                        stacked({ column[2].view }) };
                return std::vector<Column> { stacked({ column[0].view }), stacked({ column[1].view }) };
            } },
        { "thickness", "Thickness", "The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.",
            [](const Mix& mix) { return mix.scans() <= 2 && mix.tofd == 0 && (mix.pa == 0 || mix.scans() == 1); },
            [](Builder& b, const Mix& mix) {
                // Three mixes pass the test above: one PA scan, one conventional scan or two
                // conventional scans. The kind is therefore PA or Conv here.
                return perScan(b, mix, [](Builder& b, Kind kind, int scan) {
                    // The thickness is measured in the A-scan's gate and read
                    // at the B-scan's cursor: without them it has no value.
                    StViewInfo* s = kind == PA ? b.view(scan, VT::SLScan) : nullptr;
                    // For a conventional scan s is null, and the A-scan then follows no cursor.
                    StViewInfo* a = b.view(scan, VT::AScan);
                    if (s)
                        Builder::follow(a, b.cursor(s, CT::Angular));
                    const int gate = b.cursor(a, CT::Gate);
                    StViewInfo* thickness = b.view(scan, VT::ThicknessBScan);
                    Builder::follow(thickness, gate);
                    // No view follows this cursor, so its id is dropped.
                    b.cursor(thickness, CT::CartesianExtractor);
                    if (s)
                        return Column { { s, 40 }, { a, 20 }, { thickness, 40 } };
                    return Column { { a, 60 }, { thickness, 40 } };
                });
            } },
        { "ac", "A/C", "A-scan and C-scan of each conventional scan, with no sectorial view.",
            [](const Mix& mix) { return mix.pa == 0 && mix.conv >= 1; },
            [](Builder& b, const Mix& mix) {
                // The mix has no PA scan, so whatever is not TOFD here is conventional.
                return perScan(b, mix, [](Builder& b, Kind kind, int scan) {
                    if (kind == Tofd)
                        return stacked({ b.view(scan, VT::TOFD) });
                    return gatedCScan(b, scan);
                });
            } },
        { "cal", "Calibration", "The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.",
            [](const Mix& mix) { return mix.scans() == 1 && mix.tofd == 0; },
            [](Builder& b, const Mix& mix) {
                // The gates come first and take ids 1 and 2; the angular cursor of a PA scan then
                // gets 3. The A-scan is also first in the sheet's list, although it stands below
                // the sectorial view.
                StViewInfo* a = b.view(0, VT::AScan);
                b.cursor(a, CT::Gate);
                b.cursor(a, CT::Gate);
                // With one scan and no TOFD, no PA means the scan is conventional, and the A-scan
                // fills the sheet.
                if (!mix.pa)
                    return std::vector<Column> { stacked({ a }) };
                StViewInfo* s = b.view(0, VT::SLScan);
                Builder::follow(a, b.cursor(s, CT::Angular));
                return std::vector<Column> { stacked({ s, a }),
                    stacked({ b.view(0, VT::WedgeDelayCurve), b.view(0, VT::SensitivityCurve) }) };
            } },
        { "merged", "S/Merged", "The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.",
            // A raster of one scan has no other picture that places its
            // index positions side by side.
            [](const Mix& mix) { return mix.pa >= 1 && mix.conv == 0 && mix.tofd == 0; },
            [](Builder& b, const Mix& mix) {
                // The merged C-scan shows the gated peak: the gate of the
                // first scan's A-scan, which follows its angular cursor.
                int gate = 0;
                // The gate is set while perScan() runs, so the merged view can be made only
                // afterwards. Scan 0 is always there as pa is at least 1: its angular cursor gets
                // id 1 and its gate id 2, and 2 is what the merged C-scan follows.
                std::vector<Column> columns = perScan(b, mix, [&gate](Builder& b, Kind, int scan) {
                    if (scan != 0)
                        return stacked({ b.view(scan, VT::SLScan) });
                    const Column column = withHeights(sectorialAnd(b, scan, { VT::AScan }), { 70, 30 });
                    // Pane 1 is the A-scan, the only other view asked for.
                    gate = b.cursor(column[1].view, CT::Gate);
                    return column;
                });
                StViewInfo* merged = b.view(0, VT::MergedCScan);
                Builder::follow(merged, gate);
                columns.push_back(stacked({ merged, b.view(0, VT::MergedTop) }));
                return columns;
            } },
        { "mergedtop", "S/Merged Top", "The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.",
            [](const Mix& mix) { return mix.pa >= 1 && mix.conv == 0 && mix.tofd == 0; },
            [](Builder& b, const Mix& mix) {
                // Six PA scans give seven columns with the merged one: 14 wide for each scan and
                // 16 for the merged top view, which takes the remainder.
                std::vector<Column> columns = perScan(b, mix, [](Builder& b, Kind, int scan) {
                    return withHeights(sectorialAnd(b, scan, { VT::AScan }), { 70, 30 });
                });
                // No box: the merged top view shows everything the beams see.
                columns.push_back(stacked({ b.view(0, VT::MergedTop) }));
                return columns;
            } },
    };
    return table;
}

// Up to two conventional and two TOFD scans, filled up with PA scans to six in all. The nine pairs
// of conv and tofd allow 7 - conv - tofd values of pa each, 45 together, and 44 without the empty
// mix.
std::vector<Mix> mixes()
{
    std::vector<Mix> result;
    for (int conv = 0; conv <= 2; ++conv) {
        for (int tofd = 0; tofd <= 2; ++tofd) {
            for (int pa = 0; pa + conv + tofd <= 6; ++pa) {
                // A mix without scans would have no folder name and no columns, and shares() would
                // divide by zero.
                if (pa + conv + tofd >= 1)
                    result.push_back({ pa, conv, tofd });
            }
        }
    }
    return result;
}

// Returns the exit code. The resource file is written last, after the count has been checked; on
// an earlier error the layouts already saved stay in the folder.
int run(const QString& output)
{
    // Paths relative to the output folder, as the resource file lies there and names its files
    // from its own place.
    QStringList resources;
    QSet<QString> names;
    for (const Mix& mix : mixes()) {
        const QString folder = mix.folder();
        // mkpath() also makes the output folder itself and succeeds if the folder exists.
        if (!QDir().mkpath(output + QLatin1Char('/') + folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(output + QLatin1Char('/') + folder));
            return 1;
        }
        for (const Template& t : templates()) {
            if (!t.applies(mix))
                continue;
            YLayoutDoc doc;
            doc.mName = mix.title() + QStringLiteral(" \u2013 ") + QString::fromLatin1(t.title);
            doc.mDesc = QString::fromLatin1(t.desc);
            doc.mConfigs.append(StConfigFile());
            doc.mWindows.append(QVector<StSheetInfo>(1));
            // A reference into the document, which the builder also holds: add no window or sheet
            // while it is in use, since that could move the sheet.
            StSheetInfo& sheet = doc.mWindows[0][0];
            sheet.name = QString::fromLatin1(t.title);
            Builder builder(mix, sheet);
            // The argument is evaluated first, so all views and cursors exist before arrange()
            // gives them their panes.
            builder.arrange(t.build(builder, mix));
            // The checks of a read, so that a faulty template fails the build;
            // the file keeps the template's split levels, not the binary tree.
            YLayoutDoc checked = doc;
            // Works on the copy. Only the kind is taken back from it, and that must happen before
            // the save.
            YXmlViewLayout().validate(checked);
            doc.mKind = checked.mKind;
            // Names must differ over all mixes, not just within a folder. The mix's title comes
            // first and the template's second, so two templates with the same title clash on the
            // first mix both apply to.
            if (names.contains(doc.mName)) {
                std::fprintf(stderr, "two layouts named %s\n", qPrintable(doc.mName));
                return 1;
            }
            names.insert(doc.mName);
            // The mix stands in the folder and again in the file name: 2pa_1tofd/2pa_1tofd_sa.xml.
            const QString file = folder + QLatin1Char('/') + folder + QLatin1Char('_') + QString::fromLatin1(t.key)
                + QStringLiteral(".xml");
            doc.save(output + QLatin1Char('/') + file);
            resources << file;
        }
    }
    if (resources.size() != expectedLayouts) {
        std::fprintf(stderr, "%d layouts made, %d expected\n", int(resources.size()), expectedLayouts);
        return 1;
    }
    QFile qrc(output + QStringLiteral("/layouts.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(qrc.fileName()));
        return 1;
    }
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream out(&qrc);
    // With this prefix a layout is found at :/layouts/ followed by its path in the list.
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/layouts\">\n";
    for (const QString& file : resources)
        out << "    <file>" << file << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return 0;
}

} // namespace

// Exit codes are 0 when all is written, 1 when making the layouts fails and 2 for a wrong call.
int main(int argc, char** argv)
{
    // Attribute order follows the hash seed: a fixed one makes every build
    // write the same bytes.
    qSetGlobalQHashSeed(0);
    // The seed is set before this line so that no hash is filled under a random one.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makelayouts <output folder>\n");
        return 2;
    }
    // An exception thrown while a layout is built, checked or saved ends like the failures run()
    // reports itself: a message on stderr and exit code 1, which stops the build.
    try {
        return run(QString::fromLocal8Bit(argv[1]));
    } catch (const zel::Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
