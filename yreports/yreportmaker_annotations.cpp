// The annotations table: one row per annotation box, the columns the user
// switched on in the annotation preferences, grouped under their groups'
// titles and wrapped into bands that each repeat the name column.
#include "yreports/yreportmaker.h"

#include "yreports/reporttree.h"

#include "config/prefs.h"
#include "dorvutils/exception.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/annotationbox.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "session/views/view.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

using namespace zel;

// Same text as the filler used for the cursor tables, so that an empty place looks alike in both
// kinds of table; change the two together.
const char* const YReportMaker::kMissingCell = "    ---   ";

namespace {

using Prefs = config::Prefs;
using BoxText = QString (session::Box::*)() const;

// A column of the table: its preference item and how a box fills its cell
// (a text operation of the box, or one of the few special cells).
struct AnnotationItem
{
    const Prefs::AnnotationPrefsItem* item;
    // Null for the special cells. cellOf calls it whenever special is None, so an entry with None
    // must name an operation here.
    BoxText text;
    enum Special { None, View, Type, Area } special;
};

// Lists every fixed column, switched on or not; the callers filter with isOn. The order here is
// the order on the page, and drawGroupedTable joins only neighbouring columns of equal group
// title, so the entries of one group must stay together. The item pointers lead into prefs, so the
// list must not outlive it.
std::vector<AnnotationItem> annotationItems(const Prefs& prefs)
{
    const Prefs::AnnotationPrefs& a = prefs.annotationPrefs;
    const auto& g = a.generalPrefs;
    const auto& p = a.cursorPosPrefs;
    const auto& m = a.cursorMeasPrefs;
    const auto& z = a.defectZonePrefs;
    using B = session::Box;
    return {
        {&g.generalViewPref, nullptr, AnnotationItem::View},
        {&g.generalTypePref, nullptr, AnnotationItem::Type},
        {&p.cursorPosDeltaScanPref, &B::cursorPosDeltaScanText, AnnotationItem::None},
        {&p.cursorPosDeltaIndexPref, &B::cursorPosDeltaIndexText, AnnotationItem::None},
        {&p.cursorPosDeltaDepthPref, &B::cursorPosDeltaDepthText, AnnotationItem::None},
        {&p.cursorPosAreaPref, nullptr, AnnotationItem::Area},
        {&p.cursorPosCenterScanPref, &B::cursorPosCenterScanText, AnnotationItem::None},
        {&p.cursorPosCenterIndexPref, &B::cursorPosCenterIndexText, AnnotationItem::None},
        {&p.cursorPosCenterDepthPref, &B::cursorPosCenterDepthText, AnnotationItem::None},
        {&p.cursorPosCenterTrueDepthPref, &B::cursorPosCenterTrueDepthText, AnnotationItem::None},
        {&m.defectMaxPref, &B::defectMaxText, AnnotationItem::None},
        {&m.defectMaxRefDbPref, &B::defectMaxRefDbText, AnnotationItem::None},
        {&m.defectMinPref, &B::defectMinText, AnnotationItem::None},
        {&m.defectMeanPref, &B::defectMeanText, AnnotationItem::None},
        {&m.defectDepthPref, &B::defectDepthText, AnnotationItem::None},
        {&m.defectTrueDepthPref, &B::defectTrueDepthText, AnnotationItem::None},
        {&m.defectMaxDPref, &B::defectMaxDText, AnnotationItem::None},
        {&m.defectMinDPref, &B::defectMinDText, AnnotationItem::None},
        {&m.defectStandardDevPref, &B::defectStandardDevText, AnnotationItem::None},
        {&m.defectBondingPref, &B::defectBondingText, AnnotationItem::None},
        {&z.defectZoneScan1Pref, &B::defectZoneScan1Text, AnnotationItem::None},
        {&z.defectZoneScan2Pref, &B::defectZoneScan2Text, AnnotationItem::None},
        {&z.defectZoneDeltaScanPref, &B::defectZoneDeltaScanText, AnnotationItem::None},
        {&z.defectZoneIndex1Pref, &B::defectZoneIndex1Text, AnnotationItem::None},
        {&z.defectZoneIndex2Pref, &B::defectZoneIndex2Text, AnnotationItem::None},
        {&z.defectZoneDeltaIndexPref, &B::defectZoneDeltaIndexText, AnnotationItem::None},
        {&z.defectZoneDepth1Pref, &B::defectZoneDepth1Text, AnnotationItem::None},
        {&z.defectZoneDepth2Pref, &B::defectZoneDepth2Text, AnnotationItem::None},
        {&z.defectZoneDeltaDepthPref, &B::defectZoneDeltaDepthText, AnnotationItem::None},
        {&z.defectZoneAreaPref, &B::defectZoneAreaText, AnnotationItem::None},
    };
}

// Gives the preferences as the concrete Prefs type, or throws when the system holds none or
// another type. Callers thus need no null check.
const Prefs& prefs()
{
    auto* p = dynamic_cast<const Prefs*>(param::System::instance()->prefs());
    if (!p)
        throw Exception(QStringLiteral("The report needs the preferences"), Exception::SeverityMissing);
    return *p;
}

// A null item counts as switched off, so a missing preference gives neither a column nor a cell.
bool isOn(const param::Param* item)
{
    return item && reports::valueOf(item).toBool();
}

// Text of one cell for one box. The special items return from the switch; an ordinary item leaves
// it through None and is read through its member pointer.
QString cellOf(const AnnotationItem& item, const session::AnnotationBox& box)
{
    switch (item.special) {
    case AnnotationItem::View: {
        // A box whose view is gone, or that never had one, shows the filler.
        session::View* view = nullptr;
        try {
            view = dynamic_cast<session::View*>(box.ownerView()->item());
        } catch (const param::ChildNotFoundException&) {
            view = nullptr;
        }
        return view ? view->title()->value().value() : QString::fromLatin1(YReportMaker::kMissingCell);
    }
    case AnnotationItem::Type:
        return reports::uiLeafOf(box.cursorType())->contentsString();
    case AnnotationItem::Area:
        return reports::uiLeafOf(box.area())->contentsString();
    case AnnotationItem::None:
        break;
    }
    // Reached only with None, where text is set; calling a null member pointer would be undefined
    // behaviour.
    return (box.*item.text)();
}

// The three brushes are local statics, built at first use and then shared by every table, so no
// QBrush is constructed during static initialisation.
const QBrush& groupBrush()
{
    static const QBrush brush(QColor(96, 120, 180));
    return brush;
}
const QBrush& titleBrush()
{
    static const QBrush brush(QColor(136, 169, 255));
    return brush;
}
const QBrush& cellBrush()
{
    static const QBrush brush(QColor(202, 217, 255));
    return brush;
}

} // namespace

// Appends a column without cells if the item is on. The group title is the long name of the item's
// parent, or empty when it has no parent.
void YReportMaker::addAnnotationColumn(QList<ReportColumn>& columns, const param::Param* item)
{
    if (!isOn(item))
        return;
    const param::Param* group = item->parentParam();
    columns.append({group ? group->uiNameLong() : QString(), item->uiNameLong(), {}});
}

// Builds the headings only. annotationRows walks the same items and then the same comments with
// the same isOn test, so any change of order or condition here must be made there too, or cells
// land under the wrong heading.
void YReportMaker::annotationColumns(QList<ReportColumn>& columns)
{
    param::Transaction guard(true);
    const Prefs& p = prefs();
    // The name column comes first and is not subject to a preference. annotationRows and
    // groupedTableBands both rely on it being column 0. Its empty group title leaves the group
    // cell above it blank.
    columns.append({QString(), QCoreApplication::translate("ReportMsg", "Name"), {}});
    for (const AnnotationItem& item : annotationItems(p))
        addAnnotationColumn(columns, item.item);
    const auto& general = p.annotationPrefs.generalPrefs;
    for (int i = 0; i < general.commentCount(); ++i)
        addAnnotationColumn(columns, general.comment(i));
}

// Adds one cell per column for each entry that is a box cursor and skips the others. Needs the
// columns made by annotationColumns, with at least the name column, since column 0 is written
// without a check.
void YReportMaker::annotationRows(QList<ReportColumn>& columns, const QStringList& annotations)
{
    param::Transaction guard(true);
    const Prefs& p = prefs();
    const std::vector<AnnotationItem> items = annotationItems(p);
    const auto& general = p.annotationPrefs.generalPrefs;
    param::Param* list = session()->annotations();
    for (const QString& entry : annotations) {
        // An entry may be a path, of which the last part is the cursor's name: "a/b/c" gives "c",
        // and an entry without a slash is used whole.
        const QString name = entry.section(QLatin1Char('/'), -1);
        auto* cursor = dynamic_cast<session::Cursor*>((*list)[name]);
        if (!cursor || reports::valueOf(cursor->cursorType()).toInt() != int(enums::CursorType::Box))
            continue;
        // A box of another kind has none of the annotation's texts: its
        // cells show the filler.
        const auto* box = dynamic_cast<const session::AnnotationBox*>(cursor);
        // c counts only the columns that are switched on, so it advances together with the
        // headings, not with the index of the item. With items 1 and 3 on, item 3 fills column 2.
        int c = 0;
        columns[c++].cells << cursor->shortName()->value().value();
        for (const AnnotationItem& item : items) {
            // The bound on c drops a cell instead of indexing past the last column, should more
            // items be on than there are headings.
            if (isOn(item.item) && c < columns.size())
                columns[c++].cells << (box ? cellOf(item, *box) : QString::fromLatin1(kMissingCell));
        }
        for (int i = 0; i < general.commentCount(); ++i) {
            if (isOn(general.comment(i)) && c < columns.size())
                columns[c++].cells << (box ? box->commentText(i) : QString::fromLatin1(kMissingCell));
        }
    }
}

// Evens the columns to the longest one. drawGroupedTable takes its number of rows from the first
// column alone, so all columns should have the same length before drawing. Columns of 3, 3 and 2
// cells become 3, 3 and 3.
void YReportMaker::padColumns(QList<ReportColumn>& columns)
{
    int rows = 0;
    for (const ReportColumn& column : columns)
        rows = std::max(rows, int(column.cells.size()));
    for (ReportColumn& column : columns) {
        while (column.cells.size() < rows)
            column.cells << QString::fromLatin1(kMissingCell);
    }
}

// Having nothing to draw counts as success. The steps depend on their order: headings, then rows,
// then padding.
bool YReportMaker::drawAnnotations(const QStringList& annotations)
{
    if (annotations.isEmpty())
        return true;
    QList<ReportColumn> columns;
    annotationColumns(columns);
    annotationRows(columns, annotations);
    padColumns(columns);
    // If no entry was a box, the name column has no cells, and the table is left out rather than
    // drawn as bare headings.
    if (columns.isEmpty() || columns.first().cells.isEmpty())
        return true;
    int height = 0;
    int y = mY + 5;
    return drawGroupedTable(columns, pageWidth(), height, 0, y, true, true, true);
}

// Splits the columns into bands that fit the width, each starting with column 0. Neighbouring
// columns are one unit apart, so a band of n columns has width - (n - 1) units for its cells.
QList<YReportMaker::TableBand> YReportMaker::groupedTableBands(const QList<ReportColumn>& columns, int width) const
{
    QList<TableBand> bands;
    if (columns.isEmpty())
        return bands;
    QList<int> widths;
    for (const ReportColumn& column : columns) {
        // Natural width: the widest of title and cells plus 8 units of room. Group titles are not
        // measured, so a long one over a narrow group is elided when drawn.
        int w = mCanvas.textWidth(column.title) + 8;
        for (const QString& cell : column.cells) {
            if (!cell.isEmpty())
                w = std::max(w, mCanvas.textWidth(cell) + 8);
        }
        widths << w;
    }
    // Without a positive width there is no limit: everything goes in one band at its natural
    // widths, neither capped nor stretched.
    if (width <= 0) {
        TableBand all;
        for (int i = 0; i < columns.size(); ++i)
            all.columns << i;
        all.widths = widths;
        return {all};
    }
    // Free texts (a long comment, a long name) can be wider than the page:
    // the name column takes at most a third of the width and every other
    // column what is left beside it, so that each band holds the name column
    // and at least one more; their cells are elided.
    widths[0] = std::max(1, std::min(widths[0], width / 3));
    // The 3 makes the widest column just pass the wrap test below. With width 300 and a name of
    // 100 the cap is 197, and 101 + 197 + 1 = 299 does not exceed width - 1.
    const int widest = std::max(1, width - widths[0] - 3);
    for (int i = 1; i < widths.size(); ++i)
        widths[i] = std::min(widths[i], widest);

    // Spreads avail over a band. The name column keeps its width, the middle ones are scaled by
    // avail / s if asked, and the last takes the rest, which also absorbs what integer division
    // cuts off. Widths 60, 80, 100 with avail 398 and s 240 become 60, 132 and 206. A band with
    // the name column alone gives it everything.
    auto fit = [](TableBand& band, int avail, int s, bool scale) {
        if (band.widths.size() < 2) {
            band.widths[0] = std::max(1, avail);
            return;
        }
        int given = band.widths[0];
        for (int i = 1; i + 1 < band.widths.size(); ++i) {
            if (scale && s > 0)
                band.widths[i] = band.widths[i] * avail / s;
            given += band.widths[i];
        }
        band.widths.last() = std::max(1, avail - given);
    };

    int sum = 0;
    for (int w : widths)
        sum += w;
    // All columns fit side by side when their sum leaves room for the n - 1 gaps between them. For
    // three columns and width 400 the sum may be up to 398.
    if (sum <= width - widths.size() + 1) {
        TableBand all;
        for (int i = 0; i < columns.size(); ++i)
            all.columns << i;
        all.widths = widths;
        fit(all, width + 1 - all.columns.size(), sum, true);
        return {all};
    }
    TableBand band;
    band.columns << 0;
    band.widths << widths[0];
    int total = widths[0] + 1;
    for (int i = 1; i < columns.size(); ++i) {
        // The size test lets the first column after the name in regardless of its width, so every
        // band takes in a further column and the loop cannot produce bands of names only. With
        // width 300, name 100 and columns 120 and 90, the total goes 101, 222, and 222 + 91
        // exceeds 299, so the 90 opens a second band.
        if (total + widths[i] + 1 > width - 1 && band.columns.size() > 1) {
            const int avail = width + 1 - band.columns.size();
            fit(band, avail, total, avail > total);
            bands << band;
            band = TableBand();
            band.columns << 0;
            band.widths << widths[0];
            total = widths[0] + 1;
        }
        band.columns << i;
        band.widths << widths[i];
        total += widths[i] + 1;
    }
    // The loop closes a band only when another column needs a new one, so the last band is still
    // open here.
    const int avail = width + 1 - band.columns.size();
    fit(band, avail, total, true);
    bands << band;
    return bands;
}

// y comes in as the wanted top and goes out as the top used, which differs if the table was moved
// to a fresh page. The end of the table is passed on through mY. Column 0 sets the number of rows,
// and height receives the size of the table drawn in one piece, without headings repeated after
// page breaks.
bool YReportMaker::drawGroupedTable(const QList<ReportColumn>& columns, int width, int& height, int x, int& y,
                                    bool centred, bool titleRow, bool groupRow)
{
    height = 0;
    if (columns.isEmpty())
        return true;
    const QFontMetrics metrics = mCanvas.fontMetrics();
    const int lh = metrics.height();
    const int rh = lh + 4;
    // One row's advance: the cell height plus a gap of one unit. A font height of 14 gives cells
    // of 18 and a step of 19.
    const int step = lh + 5;
    const int cells = columns.first().cells.size();
    const int headerRows = (titleRow ? 1 : 0) + (groupRow ? 1 : 0);
    const int bh = step * (cells + headerRows);
    const QList<TableBand> bands = groupedTableBands(columns, width);
    // Bands lie 5 units apart. With step 19, three rows and two heading rows a band takes 95, and
    // two bands take 195.
    height = bands.size() * bh + (bands.size() - 1) * 5;
    const Qt::Alignment align = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    const int pd = pageHeight();
    // Room below top, keeping 30 units free at the foot of the page. It turns negative when top is
    // already lower than that.
    auto space = [pd](int top) { return pd - top - 30; };

    // The cells of a page go out before its texts, in one run per brush: the
    // cells never overlap, and a PDF page then states each brush once.
    QVector<QRect> groupCells;
    QVector<QRect> titleCells;
    QVector<QRect> bodyCells;
    QVector<QPair<QRect, QString>> texts;
    // Only collects the cell and its text; nothing is painted before flush. A text wider than its
    // cell is elided first.
    auto drawCell = [&](int cx, int cy, int w, const QString& text, QVector<QRect>& cells) {
        const QRect cell(cx, cy, w, rh);
        cells.append(cell);
        QString shown = text;
        if (mCanvas.textWidth(shown) > cell.width())
            elide(shown, cell, metrics);
        texts.append({cell, shown});
    };
    // Paints what was collected, fills first so that the texts lie on top, and empties the lists
    // so that nothing is painted twice. It must run before newPage, or the cells of the finished
    // page would appear on the next one.
    auto flush = [&] {
        mCanvas.fillRects(groupCells, groupBrush());
        mCanvas.fillRects(titleCells, titleBrush());
        mCanvas.fillRects(bodyCells, cellBrush());
        for (const auto& text : texts)
            mCanvas.drawText(text.first, int(align), text.second);
        groupCells.clear();
        titleCells.clear();
        bodyCells.clear();
        texts.clear();
    };
    // The group cells and titles of one band at cy; returns the y below them.
    auto drawHeads = [&](const TableBand& band, int cy) {
        // Neighbouring columns with one group title share a cell that also covers the gaps between
        // them. With x 0 and widths 100, 60, 70, 50 grouped as "", A, A, B, the cell of A starts
        // at 101 and is 60 + 71 = 131 wide, and B starts at 233.
        if (groupRow) {
            int runX = x;
            int runW = 0;
            QString runTitle;
            int cx = x;
            for (int k = 0; k < band.columns.size(); ++k) {
                const ReportColumn& column = columns.at(band.columns.at(k));
                if (k > 0 && column.groupTitle == runTitle) {
                    runW += band.widths.at(k) + 1;
                } else {
                    if (k > 0)
                        drawCell(runX, cy, runW, runTitle, groupCells);
                    runX = cx;
                    runW = band.widths.at(k);
                    runTitle = column.groupTitle;
                }
                cx += band.widths.at(k) + 1;
            }
            // A run is drawn when the next one starts, so the last run is still pending after the
            // loop.
            drawCell(runX, cy, runW, runTitle, groupCells);
            cy += rh + 1;
        }
        if (titleRow) {
            int cx = x;
            for (int k = 0; k < band.columns.size(); ++k) {
                drawCell(cx, cy, band.widths.at(k), columns.at(band.columns.at(k)).title, titleCells);
                cx += band.widths.at(k) + 1;
            }
            cy += rh + 1;
        }
        return cy;
    };

    // The whole table moves to a fresh page when it fits there; a taller one
    // runs on over pages, each part under its group and title rows.
    if (space(y) < height && space(76) >= height) {
        // Nothing has been collected yet, so no flush is needed here. y is read again from mY
        // because the old value belongs to the page just left.
        newPage();
        y = mY;
    }
    const int top = y;
    int cy = y;
    for (int b = 0; b < bands.size(); ++b) {
        const TableBand& band = bands.at(b);
        if (b > 0)
            cy += 5;
        int next = 0;
        // Each pass draws the part of the band that fits on the current page. A table without rows
        // draws nothing, not even its headings.
        while (next < cells) {
            // Body rows that fit below the headings. With 170 units of room, step 19 and two
            // heading rows, 8 - 2 = 6 rows fit.
            int fit = space(cy) / step - headerRows;
            if (fit < 1) {
                flush();
                mY = std::max(mY, cy);
                newPage();
                cy = mY;
                // At least one row is taken on a fresh page, however small. With zero the loop
                // would never advance and would add pages without end.
                fit = std::max(1, space(cy) / step - headerRows);
            }
            const int count = std::min(fit, cells - next);
            cy = drawHeads(band, cy);
            for (int r = next; r < next + count; ++r) {
                int cx = x;
                for (int k = 0; k < band.columns.size(); ++k) {
                    // value gives an empty text for a row the column does not have, where indexing
                    // would go out of range.
                    drawCell(cx, cy, band.widths.at(k), columns.at(band.columns.at(k)).cells.value(r), bodyCells);
                    cx += band.widths.at(k) + 1;
                }
                cy += rh + 1;
            }
            next += count;
        }
    }
    flush();
    // mY only ever moves down here, so content already placed lower on the page is not overlapped
    // by what follows.
    mY = std::max(mY, cy);
    y = top;
    return true;
}
