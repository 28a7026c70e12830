// The first page's measurements table: one row per cursor of every view,
// four value columns by view type, and the distance row of a cursor pair.
#include "yreports/yreportmaker.h"

#include "yreports/reporttree.h"

#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "paramsys/leaf.h"
#include "paramsys/transaction.h"
#include "session/cursors/axis.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/peak.h"
#include "ylib/numbertext.h"

#include <QCoreApplication>

#include <cmath>

using namespace zel;
using CT = enums::CursorType;
using VT = enums::View2dType;

namespace {

// The leaf's abbreviated name, a blank and its contents.
QString labelled(param::Param* p)
{
    param::Leaf* leaf = reports::uiLeafOf(p);
    return leaf ? leaf->uiNameAbbrev() + QLatin1Char(' ') + reports::contentsOf(p) : QCoreApplication::translate("ReportMsg", "N/A");
}

QString contents(param::Param* p)
{
    return reports::uiLeafOf(p) ? reports::contentsOf(p) : QCoreApplication::translate("ReportMsg", "N/A");
}

double number(param::Param* p)
{
    return reports::numberOf(reports::uiLeafOf(p));
}

// name, the difference with the leaf's precision and its unit symbol.
QString difference(param::Param* p, double value, const QString& name)
{
    // The leaf supplies only precision and unit. The value comes from the caller, so a distance
    // computed from other leaves can be printed in this leaf's format.
    param::Leaf* leaf = reports::uiLeafOf(p);
    if (!leaf)
        return QCoreApplication::translate("ReportMsg", "N/A");
    return name + QLatin1Char(' ') + datatype::fixedText(value, leaf->precision()) + QLatin1Char(' ') +
           reports::unitSymbol(leaf);
}

// These are the five types hasCursorPair counts. The two lists have to agree, or the distance row
// could join cursors that were not counted as the pair.
bool isPairFamily(int type)
{
    return type == CT::Cartesian || type == CT::Corrected || type == CT::Angular || type == CT::Hyperbolic ||
           type == CT::CartesianExtractor;
}

} // namespace

// True when exactly two cursors of one family are present and none of the other two. Cartesian,
// CartesianExtractor and Hyperbolic form one family, Corrected and Angular one each. One Cartesian
// with one Hyperbolic is a pair; two Cartesian with one Angular, or three Cartesian, are not.
// Extractors are left out of the count, and whether the cursors have points is not looked at here.
bool YReportMaker::hasCursorPair(const ReportViewEntry& entry)
{
    param::Transaction guard(true);
    int c = 0;
    int r = 0;
    int a = 0;
    for (const QString& name : entry.cursorNames) {
        session::Cursor* cursor = cursorNamed(name);
        if (!cursor || reports::valueOf(cursor->isExtractor()).toBool())
            continue;
        const int type = cursor->kind();
        if (type == CT::Cartesian || type == CT::CartesianExtractor || type == CT::Hyperbolic)
            ++c;
        else if (type == CT::Corrected)
            ++r;
        else if (type == CT::Angular)
            ++a;
    }
    return (c == 2 && r == 0 && a == 0) || (c == 0 && ((r == 2 && a == 0) || (r == 0 && a == 2)));
}

// Builds the table by columns: the name column and four value columns. A row starts by padding the
// columns to one length and appending a name; setCells then adds up to four values. Because the
// cells carry no row number, that padding is what keeps a value beside its name.
YReportMaker::ReportTable YReportMaker::measurementsTable()
{
    param::Transaction guard(true);
    ReportTable table{{QCoreApplication::translate("ReportMsg", "Scan ") + QStringLiteral("/") + QCoreApplication::translate("ReportMsg", " Cursor")},
                      {QCoreApplication::translate("ReportMsg", "Value") + QLatin1Char('1')},
                      {QCoreApplication::translate("ReportMsg", "Value") + QLatin1Char('2')},
                      {QCoreApplication::translate("ReportMsg", "Value") + QLatin1Char('3')},
                      {QCoreApplication::translate("ReportMsg", "Value") + QLatin1Char('4')}};
    auto setCells = [&table](const QStringList& cells) {
        // A null string leaves its column without a cell for now, and the next padding fills it. A
        // string that is empty but not null would be appended as a cell.
        for (int i = 0; i < 4; ++i) {
            if (!cells.value(i).isNull())
                table[i + 1].append(cells.at(i));
        }
    };
    // Has to be a null string, as setCells tests isNull and not isEmpty.
    const QString none;
    for (const ReportViewEntry& entry : mViews) {
        const QString caption = viewCaption(entry);
        if (caption.isEmpty())
            continue;
        // The pair is judged per view, and first starts again at null, so a distance row does not
        // join cursors of two views.
        const bool pair = hasCursorPair(entry);
        session::Cursor* first = nullptr;
        const int view = entry.viewType;
        for (const QString& name : entry.cursorNames) {
            session::Cursor* cursor = cursorNamed(name);
            if (!cursor)
                continue;
            const int type = cursor->kind();
            const int points = reports::valueOf(cursor->pointQty()).toInt();
            // Cursors without points are skipped, except DGS and DAC cursors, whose values come
            // from the peak in the A-scan views. Box and AngularBox cursors get no row whatever
            // they hold.
            if (!(type == CT::DGSCursor || type == CT::DACCursor || points != 0) || type == CT::Box ||
                type == CT::AngularBox)
                continue;
            padTableColumns(table);
            table[0].append(caption + QStringLiteral("/") + reports::valueOf(cursor->shortName()).toString());
            // The values are those of the cursor's first point. For a DGS or DAC cursor without
            // points p stays null, and the lambda at() keeps the getters from being called on it.
            session::CursorPos* p = points > 0 ? (*cursor->points())[0] : nullptr;
            session::Peak* peak = cursor->peak();
            const bool found = reports::valueOf(cursor->peakFound()).toBool();
            auto at = [p](auto getter) -> param::Param* { return p ? getter(p) : nullptr; };
            // These lambdas read nothing until a branch below calls them, so each view type reads
            // just the leaves it shows.
            auto mp = [&] { return labelled(at([](session::CursorPos* q) { return q->metalPath(); })); };
            auto z = [&] { return labelled(at([](session::CursorPos* q) { return q->zUser(); })); };
            auto x = [&] { return labelled(at([](session::CursorPos* q) { return q->xUser(); })); };
            auto y = [&] { return labelled(at([](session::CursorPos* q) { return q->yUser(); })); };
            auto encoder = [&] { return labelled(at([](session::CursorPos* q) { return q->scanEncoderUser(); })); };
            auto angle = [&] { return contents(at([](session::CursorPos* q) { return q->angle(); })); };
            const QString peakAmplitude = QCoreApplication::translate("ReportMsg", "Peak ") + contents(peak->amplitude());
            if (view == VT::SLScan || view == VT::LScan) {
                setCells({mp(), z(), x(), angle()});
            } else if (view == VT::AScan || view == VT::Conventional) {
                // Gate, DAC and DGS cursors are measured at their peak, so without a found peak
                // all four cells say N/A. Other cursors in these views are read at their first
                // point.
                const bool peaked = type == CT::Gate || type == CT::DACCursor || type == CT::DGSCursor;
                if (peaked && !found)
                    setCells({QCoreApplication::translate("ReportMsg", "N/A"), QCoreApplication::translate("ReportMsg", "N/A"), QCoreApplication::translate("ReportMsg", "N/A"), QCoreApplication::translate("ReportMsg", "N/A")});
                else if (type == CT::Gate)
                    setCells({labelled(peak->metalPath()), labelled(peak->zUser()), labelled(peak->xUser()),
                              peakAmplitude});
                else if (type == CT::DGSCursor)
                    setCells({labelled(peak->metalPath()), labelled(peak->refDb()), labelled(peak->ers()),
                              peakAmplitude});
                else if (type == CT::DACCursor)
                    setCells({labelled(peak->metalPath()), none, labelled(peak->refDb()), peakAmplitude});
                else
                    setCells({mp(), z(), angle(), labelled(at([](session::CursorPos* q) { return q->amplitude(); }))});
            } else if (view == VT::BScan || view == VT::ScrollingBScan) {
                // The gaps hold the order of the SLScan rows: zUser stays in the second value
                // column and xUser in the third, so a column can be read down across views.
                setCells({none, z(), x(), none});
            } else if (view == VT::ThicknessBScan || view == VT::ThicknessBScanEnc ||
                       view == VT::ScrollingThicknessBScan || view == VT::DScan) {
                setCells({y(), z(), none, none});
            } else if (view == VT::CScan || view == VT::Top || view == VT::EncodedCScan ||
                       view == VT::EncodedTop || view == VT::MergedCScan || view == VT::MergedTop ||
                       view == VT::MergedCScanEncoded || view == VT::MergedTopEncoded) {
                setCells({none, none, x(), encoder()});
            } else if (view == VT::End || view == VT::ScrollingEnd || view == VT::EncodedBScan ||
                       view == VT::EncodedEnd) {
                setCells({none, z(), none, encoder()});
            } else if (view == VT::ScrollingTOFD || view == VT::EncodedTOFD || view == VT::TOFD) {
                setCells({mp(), z(), x(), none});
            } else if (view == VT::SensitivityCurve || view == VT::TCGCalibrationCurve ||
                       view == VT::WedgeDelayCurve) {
                // What the curve view shows of the point: its beam across,
                // the amplitude or the path down.
                const cursor::Axis across(enums::Axis::FocalLaw);
                // A wedge delay curve is plotted over the metal path, the other two curves over
                // amplitude, so the second value follows the view type.
                const cursor::Axis down(view == VT::WedgeDelayCurve ? enums::Axis::MetalPath
                                                                     : enums::Axis::Amplitude);
                setCells({labelled(p ? across.userLeafOf(*p) : nullptr),
                          labelled(p ? down.userLeafOf(*p) : nullptr), none, none});
            }

            // The first cursor of the pair is only remembered; the second one, after its own row,
            // triggers the distance row. Since hasCursorPair allows two such cursors, a view gets
            // at most one distance row.
            if ((view == VT::SLScan || view == VT::LScan) && pair && isPairFamily(type) &&
                !reports::valueOf(cursor->isExtractor()).toBool()) {
                if (!first) {
                    first = cursor;
                } else if (first->points()->count() > 0 && points > 0) {
                    // Both cursors are known to have a point here, so p is not null and may be
                    // used directly.
                    session::CursorPos* f = (*first->points())[0];
                    // The differences are absolute, so the order of the cursors does not matter.
                    // The cross distance is the straight line in the x-z plane: dx = 3 and dz = 4
                    // give 5.
                    const double dx = std::fabs(number(f->xUser()) - number(p->xUser()));
                    const double dz = std::fabs(number(f->zUser()) - number(p->zUser()));
                    const double dmp = std::fabs(number(f->metalPath()) - number(p->metalPath()));
                    const double d = std::sqrt(dx * dx + dz * dz);
                    // Closes the second cursor's own row before the distance row begins.
                    padTableColumns(table);
                    table[0].append(caption + QStringLiteral("/") +
                                    QCoreApplication::translate("ReportMsg", "(%1-%2)").arg(reports::valueOf(first->shortName()).toString(),
                                                              reports::valueOf(cursor->shortName()).toString()));
                    param::Leaf* fmp = reports::uiLeafOf(f->metalPath());
                    const QString mpName = fmp ? fmp->uiNameAbbrev() : QString();
                    const QString zName = reports::uiLeafOf(p->zUser()) ? reports::uiLeafOf(p->zUser())->uiNameAbbrev()
                                                                         : QString();
                    const QString xName = reports::uiLeafOf(p->xUser()) ? reports::uiLeafOf(p->xUser())->uiNameAbbrev()
                                                                         : QString();
                    // A sound path off the scan area has no value, nor has a
                    // difference with it.
                    const bool paths = session::CursorPos::readsValue(f->metalPath())
                        && session::CursorPos::readsValue(p->metalPath());
                    // Only the first cell depends on both paths having a value. The cross distance
                    // comes from x and z and is shown either way; it borrows the metal path's
                    // precision and unit.
                    setCells({paths ? difference(f->metalPath(), dmp, mpName) : mpName + QStringLiteral(" --"),
                              difference(p->zUser(), dz, zName),
                              difference(p->xUser(), dx, xName), difference(f->metalPath(), d, QCoreApplication::translate("ReportMsg", "Cross"))});
                }
            }

            if (type == CT::Freehand) {
                // A freehand cursor replaces the values its view type has just set. The padding
                // first gives every value column a cell for this row; without it, removeLast would
                // take the previous row's cell from a column left out above. Column 0 keeps the
                // name. Freehand is not a pair type, so no distance row can stand in between.
                padTableColumns(table);
                for (int i = 1; i < 5; ++i)
                    table[i].removeLast();
                const cursor::AxisPair& axes = cursor->axes();
                setCells({QCoreApplication::translate("ReportMsg", "L: %1").arg(contents(cursor->abs3dLength())),
                          labelled(p ? axes.vertical.userLeafOf(*p) : nullptr),
                          labelled(p ? axes.horizontal.userLeafOf(*p) : nullptr),
                          deltaText(cursor, QT_TRANSLATE_NOOP("ReportMsg", "DLT(%1 %3, %2 %4)"))});
                padTableColumns(table);
            }
        }
    }
    // Evens out the last row, which no later row would pad.
    padTableColumns(table);
    return table;
}

// A height of 0 with true means there was nothing to draw. As y is passed by value, a page break
// shows to the caller in mY, not in y.
bool YReportMaker::drawMeasurementsTable(int width, int& height, int x, int y)
{
    height = 0;
    if (mViews.isEmpty())
        return true;
    const ReportTable table = measurementsTable();
    // A first column with one entry holds just the title, so no cursor gave a row.
    if (table.first().size() < 2)
        return true;
    return drawTable(table, width, height, x, y, true, true);
}
