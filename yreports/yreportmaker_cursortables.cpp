// The long report's cursor table per view: the view layouts, the rows of
// each cursor, the delta rows between cursors and the columns that do not
// apply to the file.
#include "yreports/yreportmaker.h"

#include "yreports/reporttree.h"

#include "config/config.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scan.h"
#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/views/view2ddata.h"
#include "ylib/numbertext.h"

#include <QCoreApplication>

using namespace zel;
using CT = enums::CursorType;

namespace {

using Choice = YReportMaker::CellChoice;

int pointQty(session::Cursor* cursor)
{
    return reports::valueOf(cursor->pointQty()).toInt();
}

bool isExtractor(session::Cursor* cursor)
{
    return reports::valueOf(cursor->isExtractor()).toBool();
}

// The first column whose choice shows the quantity; -1 when none.
int columnOf(const YReportMaker::ViewLayout& layout, int quantity)
{
    for (int i = 0; i < layout.columns.size(); ++i) {
        // Just the quantity is compared, not the choice's other number, so a cell {0, 17} lands in
        // a column declared as {5, 17}.
        if (layout.columns.at(i).quantity == quantity)
            return i;
    }
    return -1;
}

// The match goes one way: an extractor counts as Cartesian when Cartesian is wanted, but a
// Cartesian cursor does not match when the extractor type is wanted.
bool sameType(int type, int wanted)
{
    return type == wanted || (type == CT::CartesianExtractor && wanted == CT::Cartesian);
}

} // namespace

// Fills the map from view type to layout that viewCursorTable looks up. In a layout, columns gives
// the table's columns from left to right, and cells gives, by cursor kind, the values of that
// cursor's row. Quantity 0 stands for the name and has to be the first column, because the row
// code appends names to table[0]. A kind without an entry in cells gets no row in that view.
void YReportMaker::fillViewLayouts()
{
    // Stores the same layout under each listed view type. The lists below do not overlap; a type
    // named in two of them would keep the layout added last.
    auto add = [this](std::initializer_list<int> viewTypes, const ViewLayout& layout) {
        for (int type : viewTypes)
            mViewLayouts.insert(type, layout);
    };
    ViewLayout sector;
    sector.columns = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 5}, {0, 6}, {5, 4}, {5, 17}};
    const QList<Choice> sectorCartesian{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {5, 4}};
    sector.cells.insert(1, sectorCartesian);
    sector.cells.insert(11, sectorCartesian);
    sector.cells.insert(3, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 5}, {0, 6}, {5, 4}});
    // This row leaves the columns of quantities 5, 6 and 4 without a cell; the padding in
    // addViewTableRows fills them.
    sector.cells.insert(4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 17}});
    // Two choices with quantity 0 make two rows for one cursor: the first holds quantities 2 and 3
    // read with 1, the second the same quantities read with 4.
    sector.cells.insert(6, {{1, 0}, {1, 2}, {1, 3}, {4, 0}, {4, 2}, {4, 3}});
    add({0, 9}, sector);

    ViewLayout ascan;
    ascan.columns = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 15}, {0, 16}, {0, 14}};
    const QList<Choice> ascanCartesian{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
    // Also two rows for a cursor: {0, 0} starts one that has just quantity 4, and {5, 0} starts a
    // second one with quantities 1 to 4 and 14 to 16.
    const QList<Choice> ascanGate{{0, 0}, {0, 4}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 15}, {5, 16}, {5, 14}};
    ascan.cells.insert(1, ascanCartesian);
    ascan.cells.insert(11, ascanCartesian);
    for (int gate : {5, 13, 14, 15})
        ascan.cells.insert(gate, ascanGate);
    add({1, 30}, ascan);

    ViewLayout top;
    top.columns = {{0, 0}, {0, 3}, {0, 9}, {0, 7}, {0, 10}, {0, 4}};
    // The order differs from the columns above, which does no harm: after the name, each value
    // finds its column by quantity.
    const QList<Choice> topCartesian{{0, 0}, {0, 9}, {0, 7}, {0, 10}, {0, 3}, {5, 4}};
    top.cells.insert(1, topCartesian);
    top.cells.insert(11, topCartesian);
    add({7, 14, 21, 25, 28, 36, 37, 40, 41}, top);

    ViewLayout end;
    end.columns = {{0, 0}, {0, 2}, {0, 9}, {0, 7}, {0, 10}, {0, 4}};
    const QList<Choice> endCartesian{{0, 0}, {0, 2}, {0, 9}, {0, 7}, {0, 10}, {5, 4}};
    end.cells.insert(1, endCartesian);
    end.cells.insert(11, endCartesian);
    add({16, 20, 29}, end);

    ViewLayout bscan;
    bscan.columns = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 9}, {0, 7}, {0, 10}, {0, 5}, {0, 4}};
    const QList<Choice> bscanCartesian{{0, 0}, {0, 5}, {0, 1}, {0, 2}, {0, 3}, {0, 9}, {0, 7}, {0, 10}, {5, 4}};
    bscan.cells.insert(1, bscanCartesian);
    bscan.cells.insert(11, bscanCartesian);
    add({2, 4, 5, 6, 8, 18, 22, 24, 26}, bscan);

    ViewLayout tofd;
    tofd.columns = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 9}, {0, 7}, {0, 10}, {5, 4}};
    const QList<Choice> tofdCartesian{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 9}, {0, 7}, {0, 10}, {5, 4}};
    for (int type : {1, 9, 11})
        tofd.cells.insert(type, tofdCartesian);
    add({23, 27, 31}, tofd);
}

// Draws the tables one under the other. Each starts 5 below mY, which drawTable moves to the end
// of what it drew, so a view whose table is skipped takes no room.
bool YReportMaker::drawViewCursorTables()
{
    for (const ReportViewEntry& entry : mViews) {
        int height = 0;
        if (!drawViewCursorTable(entry, pageWidth(), height, 0, mY + 5))
            return false;
    }
    return true;
}

// The order of the four steps matters. The titles create the columns that the rows are appended
// to, and both row steps find a column by its index in the layout. Columns may therefore be
// removed only at the end, when nothing more is looked up by that index.
YReportMaker::ReportTable YReportMaker::viewCursorTable(const ReportViewEntry& entry)
{
    param::Transaction guard(true);
    const auto found = mViewLayouts.constFind(entry.viewType);
    // A view type without a layout gives an empty table, which drawViewCursorTable passes over as
    // a success.
    if (found == mViewLayouts.constEnd() || found->columns.isEmpty())
        return {};
    ReportTable table;
    addViewTableTitles(table, entry, *found);
    addViewTableRows(table, entry, *found);
    addDeltaRows(table, entry, *found);
    removeInapplicableColumns(table, entry, *found);
    return table;
}

bool YReportMaker::drawViewCursorTable(const ReportViewEntry& entry, int width, int& height, int x, int y)
{
    const ReportTable table = viewCursorTable(entry);
    // The second column speaks for the rows: with one entry it holds just its title, so no cursor
    // gave a row and nothing is drawn.
    if (table.size() < 2 || table.at(1).size() < 2)
        return true;
    return drawTable(table, width, height, x, y, true, true);
}

void YReportMaker::addViewTableTitles(ReportTable& table, const ReportViewEntry& entry, const ViewLayout& layout)
{
    const QString caption = viewCaption(entry);
    for (const CellChoice& choice : layout.columns)
        table.append({choice.quantity == 0 ? caption : quantityLabel(choice)});
    padTableColumns(table);
}

// Adds the rows in the order of the view's cursor names. A name without a cursor, a cursor without
// points and a kind the layout does not list are passed over without a blank row.
void YReportMaker::addViewTableRows(ReportTable& table, const ReportViewEntry& entry, const ViewLayout& layout)
{
    for (const QString& name : entry.cursorNames) {
        session::Cursor* cursor = cursorNamed(name);
        if (!cursor || pointQty(cursor) == 0)
            continue;
        const auto cells = layout.cells.constFind(cursor->kind());
        if (cells == layout.cells.constEnd())
            continue;
        for (const CellChoice& choice : *cells) {
            if (choice.quantity == 0) {
                // A name starts a new row, so the columns are evened out first. Without it, a
                // column the previous row left out would take this row's value one row too high.
                // The call after the loop does the same for the cursor's last row.
                padTableColumns(table);
                table[0].append(cursorNameText(choice, cursor, true));
                continue;
            }
            const int column = columnOf(layout, choice.quantity);
            if (column >= 0)
                table[column].append(cursorValueText(choice, cursor));
        }
        padTableColumns(table);
    }
}

// Pairs cursors of the same type, type by type in the order the types first appear. Each pair is
// taken once, with the earlier cursor first: three Cartesian cursors 1, 2 and 3 give the rows 1-2,
// 1-3 and 2-3.
void YReportMaker::addDeltaRows(ReportTable& table, const ReportViewEntry& entry, const ViewLayout& layout)
{
    QList<session::Cursor*> cursors;
    for (const QString& name : entry.cursorNames) {
        session::Cursor* cursor = cursorNamed(name);
        if (cursor && pointQty(cursor) != 0)
            cursors << cursor;
    }
    QList<int> types;
    for (session::Cursor* cursor : cursors) {
        const int type = cursor->kind();
        // CartesianExtractor is not collected as a type of its own. Such a cursor comes in through
        // sameType, so it is paired only if the view also has a plain Cartesian cursor with
        // points.
        if ((type == CT::Angular || type == CT::Cartesian || type == CT::Corrected || type == CT::Gate ||
             type == CT::Hyperbolic) &&
            !types.contains(type))
            types << type;
    }
    static const QList<int> measurable{CT::Angular, CT::Cartesian, CT::CartesianExtractor,
                                       CT::Corrected, CT::Gate, CT::Hyperbolic};
    for (int type : types) {
        for (int i = 0; i < cursors.size(); ++i) {
            session::Cursor* a = cursors.at(i);
            // An extractor can be the second cursor of a pair but not the first, so it gets a
            // delta only with cursors listed before it.
            if (!sameType(a->kind(), type) || !measurable.contains(a->kind()) || isExtractor(a))
                continue;
            for (int j = i + 1; j < cursors.size(); ++j) {
                if (sameType(cursors.at(j)->kind(), type))
                    addDeltaRow(table, layout, a, cursors.at(j));
            }
        }
    }
}

void YReportMaker::addDeltaRow(ReportTable& table, const ViewLayout& layout, session::Cursor* a, session::Cursor* b)
{
    // The choices are those of the first cursor's kind, and both cursors are read with them.
    const auto cells = layout.cells.constFind(a->kind());
    if (cells == layout.cells.constEnd())
        return;
    for (const CellChoice& choice : *cells) {
        // As in addViewTableRows, each choice with quantity 0 opens a row, so a kind with two name
        // choices also gets two delta rows for a pair.
        if (choice.quantity == 0) {
            padTableColumns(table);
            table[0].append(QCoreApplication::translate("ReportMsg", "Delta (%1-%2)")
                                .arg(cursorNameText(choice, a, false), cursorNameText(choice, b, false)));
            continue;
        }
        const int column = columnOf(layout, choice.quantity);
        if (column < 0)
            continue;
        param::Leaf* la = cursorValueLeaf(choice, a);
        param::Leaf* lb = cursorValueLeaf(choice, b);
        bool okA = false;
        bool okB = false;
        // A leaf shown as no number has no difference; the difference of two
        // that are is taken of their values as shown, then rounded once.
        if (la)
            la->valueString().toDouble(&okA);
        if (lb)
            lb->valueString().toDouble(&okB);
        // The shown text only decides whether there is a number; the value itself comes from the
        // leaf's uiLeaf. That second conversion can clear okA or okB again, which also leads to
        // N/A. The difference keeps its sign: 10.0 less 12.5 is -2.5, not 2.5. The first leaf
        // supplies precision and unit, and it is not null where okA holds.
        const double va = okA ? la->uiLeaf()->variantValue().toDouble(&okA) : 0.0;
        const double vb = okB ? lb->uiLeaf()->variantValue().toDouble(&okB) : 0.0;
        table[column].append(okA && okB ? datatype::fixedText(va - vb, la->precision()) + QLatin1Char(' ') +
                                              reports::unitSymbol(la)
                                        : QCoreApplication::translate("ReportMsg", "N/A"));
    }
    padTableColumns(table);
}

void YReportMaker::removeInapplicableColumns(ReportTable& table, const ReportViewEntry& entry,
                                             const ViewLayout& layout)
{
    session::View2dData* view = viewOf(entry);
    config::Scan* scan = view ? view->scan() : nullptr;
    // Without a view or a scan there is nothing to judge the columns by, so they all stay.
    if (!scan)
        return;
    const config::EncodersConfig* encoders = config()->encoders();
    using Setup = enums::Encoder::Setup;
    const int setup = int(encoders->setup()->value().value());
    const bool encoded = setup == Setup::ScanAxisOnly || setup == Setup::ScanAndIndexAxes;
    const reports::PeakReference reference = reports::peakReferenceOf(scan);
    const bool dgs = reference.dgs;
    const bool referenced = reference.referenced;
    // Goes from the last column to the first, so that a removal does not shift the columns still
    // to be checked and index i means the same column in the table and in the layout.
    for (int i = std::min(int(table.size()), int(layout.columns.size())) - 1; i >= 0; --i) {
        const int q = layout.columns.at(i).quantity;
        // Quantity 10 needs both axes encoded, 9 at least the scan axis, and 7 stands only when
        // neither setup applies. For the columns 0, 3, 9, 7, 10, 4 this leaves 0, 3, 9, 4 with
        // ScanAxisOnly, 0, 3, 9, 10, 4 with ScanAndIndexAxes and 0, 3, 7, 4 otherwise. Quantity 14
        // depends on dgs, and 15 and 16 on a reference.
        const bool drop = (q == 10 && setup != Setup::ScanAndIndexAxes) || (q == 9 && !encoded) ||
                          (q == 7 && encoded) || (q == 14 && !dgs) || ((q == 15 || q == 16) && !referenced);
        if (drop)
            table.removeAt(i);
    }
}
