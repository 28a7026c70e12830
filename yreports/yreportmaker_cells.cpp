// The vocabulary of the cursor tables: view captions, quantity titles,
// cursor names, value texts and the filler that evens the columns.
#include "yreports/yreportmaker.h"

#include "yreports/reporttree.h"

#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/leafindex.h"
#include "paramsys/transaction.h"
#include "session/cursors/axis.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "ylib/numbertext.h"

#include <QCoreApplication>

#include <cmath>

using namespace zel;
using reports::reportText;
using VT = enums::View2dType;

namespace {

// Built once and handed out by reference, so each padded cell starts from the same string.
const QString& filler()
{
    static const QString text = QStringLiteral("    ---   ");
    return text;
}

// Guards the peak and flank positions in positionOf, which are read only when the cursor reports a
// peak.
bool peakFound(session::Cursor* cursor)
{
    return reports::valueOf(cursor->peakFound()).toBool();
}

// The handlers are tried in order. A ChildNotFoundException is passed on to the caller, and any
// other Exception becomes a null scan, so the first handler must stay ahead of the general one.
config::Scan* scanOrNull(session::Cursor* cursor)
{
    try {
        return cursor->scan();
    } catch (const param::ChildNotFoundException&) {
        throw;
    } catch (const Exception&) {
        // A cursor whose view shows no scan has no reference values.
        return nullptr;
    }
}

} // namespace

// Looks the view up by name. The result is null both when no such view exists and when it is not a
// View2dData, so callers must test it.
session::View2dData* YReportMaker::viewOf(const ReportViewEntry& entry) const
{
    try {
        return dynamic_cast<session::View2dData*>((*session()->views())[entry.viewName]);
    } catch (const param::ChildNotFoundException&) {
        return nullptr;
    }
}

// Builds captions such as "2: S1 C-Scan" from the view number, the scan's name and a pattern
// chosen by view type. Without a view or a scan the result is empty and does not even carry the
// number.
QString YReportMaker::viewCaption(const ReportViewEntry& entry)
{
    param::Transaction guard(true);
    session::View2dData* view = viewOf(entry);
    config::Scan* scan = view ? view->scan() : nullptr;
    if (!scan)
        return QString();
    // The scan as the panels name it ("S1"; "V1" in Portuguese).
    const QString name = scan->numberedName();
    const int scanType = reports::valueOf(scan->scanType()).toInt();
    const char* pattern = nullptr;
    switch (entry.viewType) {
    // The only type whose caption also depends on the scan: sectorial scans read as S-Scan, all
    // others as L-Scan.
    case VT::SLScan:
        pattern = scanType != enums::Scan::Type::Sectorial ? QT_TRANSLATE_NOOP("YReportMaker", "%1 L-Scan")
                                                            : QT_TRANSLATE_NOOP("YReportMaker", "%1 S-Scan");
        break;
    case VT::AScan:
    case VT::Conventional:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 A-Scan");
        break;
    // Every type that opens as the D-scan (recorded, scrolling or encoded)
    // is named as its view is titled on screen, "D-Scan View".
    case VT::BScan:
    case VT::BScanCorrected:
    case VT::DScan:
    case VT::ScrollingBScan:
    case VT::ScrollingDScan:
    case VT::EncodedBScan:
    case VT::EncodedDScan:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 D-Scan");
        break;
    case VT::ThicknessBScan:
    case VT::ThicknessBScanEnc:
    case VT::ScrollingThicknessBScan:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 Thickness B-Scan");
        break;
    case VT::CScan:
    case VT::ScrollingCScan:
    case VT::EncodedCScan:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 C-Scan");
        break;
    case VT::LScan:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 L-Scan");
        break;
    case VT::Top:
    case VT::ScrollingTop:
    case VT::EncodedTop:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 Top View");
        break;
    case VT::End:
    case VT::ScrollingEnd:
    case VT::EncodedEnd:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 End View");
        break;
    case VT::ScrollingTOFD:
    case VT::EncodedTOFD:
    case VT::TOFD:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 TOFD");
        break;
    case VT::MergedCScan:
    case VT::MergedCScanEncoded:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 Merged C-Scan");
        break;
    case VT::MergedTop:
    case VT::MergedTopEncoded:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 Merged Top View");
        break;
    // The calibration sheet's curve views, named as their views are titled.
    case VT::SensitivityCurve:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 Sensitivity Curve");
        break;
    case VT::TCGCalibrationCurve:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 TCG Calibration Curve");
        break;
    case VT::WedgeDelayCurve:
        pattern = QT_TRANSLATE_NOOP("YReportMaker", "%1 Wedge Delay Curve");
        break;
    default:
        break;
    }
    // The pattern is translated before the name is put in, so a translation can place %1 where its
    // language needs it. The context must equal the one in the QT_TRANSLATE_NOOP marks, or the
    // lookup misses. A type without a pattern gives an empty caption.
    QString caption = pattern ? QCoreApplication::translate("YReportMaker", pattern).arg(name) : QStringLiteral("");
    // View numbers start at 1; zero or less means the view is not numbered and adds no prefix.
    if (entry.viewNumber >= 1)
        caption = QString::number(entry.viewNumber) + QStringLiteral(": ") + caption;
    return caption;
}

// The quantity is the index into the titles, with a null entry at 0 to keep the two aligned. The
// numbers must agree with the cases of cursorValueLeaf: quantity 2 is titled Depth here and reads
// zUser there.
QString YReportMaker::quantityLabel(const CellChoice& choice)
{
    static const char* const titles[] = {nullptr,
                                         QT_TRANSLATE_NOOP("ReportMsg", "BPL"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Depth"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "SD"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Amplitude"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Angle"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Beam"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Scan Frame"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Index Frame"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Scan Axis"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Index Axis"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Cross (SD/Depth)"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Cross (SD/ScanDist)"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Cross (Depth/ScanDist)"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "ERS"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Ref Ampl"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Ref dB"),
                                         QT_TRANSLATE_NOOP("ReportMsg", "Delta")};
    // The bounds keep the null entry and anything past the table from being read. A title added at
    // the end needs the upper bound raised with it.
    if (choice.quantity < 1 || choice.quantity > 17)
        return QCoreApplication::translate("ReportMsg", "---");
    // An amplitude taken at the peak or the flank, selectors 5 and 6, is titled Peak instead of
    // Amplitude.
    if (choice.quantity == 4 && (choice.selector == 5 || choice.selector == 6))
        return QCoreApplication::translate("ReportMsg", "Peak");
    return reportText(titles[choice.quantity]);
}

// Names the cursor together with the point the selector picks. A cursor with long name "Box 1" and
// short name "B1" gives "Box 1 (B1)" for selector 0 in the long form and "B1" in the short one.
// The corner selectors 1 to 4 use the short name in both forms.
QString YReportMaker::cursorNameText(const CellChoice& choice, session::Cursor* cursor, bool longForm)
{
    param::Transaction guard(true);
    const QString shortName = reports::valueOf(cursor->shortName()).toString();
    const QString longName = reports::valueOf(cursor->longName()).toString();
    switch (choice.selector) {
    case 0:
        return longForm ? longName + QStringLiteral(" (") + shortName + QStringLiteral(")") : shortName;
    case 1:
    case 3:
        return shortName + QCoreApplication::translate("ReportMsg", "[Top, Left]");
    case 2:
    case 4:
        return shortName + QCoreApplication::translate("ReportMsg", "[Bot, Right]");
    case 5:
        return longForm ? longName + QLatin1Char(' ') + QCoreApplication::translate("ReportMsg", "(Peak)") : shortName + QCoreApplication::translate("ReportMsg", "^");
    case 6:
        return longForm ? longName + QLatin1Char(' ') + QCoreApplication::translate("ReportMsg", "(Flank)") : shortName + QCoreApplication::translate("ReportMsg", "/");
    default:
        return QCoreApplication::translate("ReportMsg", "---");
    }
}

// Maps a selector to a position of the cursor, or null if it has none. The numbers do not run in
// step with the points: selectors 1, 2, 3 and 4 read points 0, 2, 1 and 3. On a cursor with two
// points, selector 2 asks for point 2 and gets null.
session::CursorPos* YReportMaker::positionOf(const CellChoice& choice, session::Cursor* cursor) const
{
    // A selector naming a point that the cursor does not have reads as none.
    auto point = [cursor](int i) -> session::CursorPos* {
        return i < cursor->points()->count() ? (*cursor->points())[i] : nullptr;
    };
    switch (choice.selector) {
    case 0:
    case 1:
        return point(0);
    case 2:
        return point(2);
    case 3:
        return point(1);
    case 4:
        return point(3);
    case 5:
        // Without a found peak the position is null, so the table shows N/A rather than the values
        // of a peak that was not detected.
        return peakFound(cursor) ? cursor->peak() : nullptr;
    case 6:
        // Only a gate has a flank; for every other kind of cursor selector 6 gives null.
        if (auto* gate = dynamic_cast<session::Gate*>(cursor))
            return peakFound(cursor) ? gate->flank() : nullptr;
        return nullptr;
    default:
        return nullptr;
    }
}

// Finds the leaf behind a quantity at the chosen position. Null means that there is nothing to
// show: no position, a quantity without a case here, or a reference value that does not apply.
// cursorValueText turns null into N/A.
param::Leaf* YReportMaker::cursorValueLeaf(const CellChoice& choice, session::Cursor* cursor)
{
    param::Transaction guard(true);
    session::CursorPos* p = positionOf(choice, cursor);
    if (!p)
        return nullptr;
    param::Param* leaf = nullptr;
    switch (choice.quantity) {
    case 1:
        leaf = p->metalPath();
        break;
    case 2:
        leaf = p->zUser();
        break;
    case 3:
        leaf = p->xUser();
        break;
    case 4:
        leaf = p->amplitude();
        break;
    case 5:
        leaf = p->angle();
        break;
    case 6:
        leaf = p->focalLaw();
        break;
    case 7:
        leaf = p->scanFrame();
        break;
    case 8:
        leaf = p->indexFrame();
        break;
    case 9:
        leaf = p->scanEncoderUser();
        break;
    case 10:
        leaf = p->indexEncoderUser();
        break;
    case 14:
    case 15:
    case 16: {
        // Reference values belong to the peak alone. This test also makes the static_cast below
        // valid, since only for selector 5 does positionOf return the cursor's peak.
        if (choice.selector != 5)
            return nullptr;
        const reports::PeakReference reference = reports::peakReferenceOf(scanOrNull(cursor));
        const bool dgs = reference.dgs;
        const bool referenced = reference.referenced;
        auto* peak = static_cast<session::Peak*>(p);
        // Each reference value needs its own kind of reference: ers needs dgs, the other two need
        // referenced. If the condition fails, leaf stays null.
        if (choice.quantity == 14 && dgs)
            leaf = peak->ers();
        else if (choice.quantity == 15 && referenced)
            leaf = peak->refAmplitude();
        else if (choice.quantity == 16 && referenced)
            leaf = peak->refDb();
        break;
    }
    default:
        break;
    }
    return reports::uiLeafOf(leaf);
}

// Distance between points 0 and 1 along the cursor's two axes, whatever the selector. In the
// pattern %1 and %2 are the vertical and horizontal distances, %3 and %4 their units. Fewer than
// two points, or a missing leaf on either axis, gives N/A.
QString YReportMaker::deltaText(session::Cursor* cursor, const char* pattern) const
{
    if (cursor->points()->count() < 2)
        return QCoreApplication::translate("ReportMsg", "N/A");
    session::CursorPos* p0 = (*cursor->points())[0];
    session::CursorPos* p1 = (*cursor->points())[1];
    const cursor::AxisPair& axes = cursor->axes();
    param::Leaf* h0 = reports::uiLeafOf(axes.horizontal.userLeafOf(*p0));
    param::Leaf* h1 = reports::uiLeafOf(axes.horizontal.userLeafOf(*p1));
    param::Leaf* v0 = reports::uiLeafOf(axes.vertical.userLeafOf(*p0));
    param::Leaf* v1 = reports::uiLeafOf(axes.vertical.userLeafOf(*p1));
    if (!h0 || !h1 || !v0 || !v1)
        return QCoreApplication::translate("ReportMsg", "N/A");
    // Absolute differences, so the order in which the points were set does not matter. Horizontal
    // values of 10 and 14.5 give 4.5, as do 14.5 and 10.
    const double dh = std::fabs(reports::numberOf(h0) - reports::numberOf(h1));
    const double dv = std::fabs(reports::numberOf(v0) - reports::numberOf(v1));
    // The multi-argument arg replaces all places in one pass, so a percent sign inside a unit is
    // not taken for a further placeholder. Each distance uses the precision of point 0's leaf.
    return reportText(pattern)
        .arg(datatype::fixedText(dv, v0->precision()), datatype::fixedText(dh, h0->precision()),
             reports::unitSymbol(v0), reports::unitSymbol(h0));
}

// Text of one value cell, with N/A for whatever the cursor cannot supply. The order of the tests
// matters: the delta comes first because it needs no position from the selector.
QString YReportMaker::cursorValueText(const CellChoice& choice, session::Cursor* cursor)
{
    param::Transaction guard(true);
    if (choice.quantity == 17)
        return deltaText(cursor, QT_TRANSLATE_NOOP("ReportMsg", "%1 %3, %2 %4"));
    if (!positionOf(choice, cursor))
        return QCoreApplication::translate("ReportMsg", "N/A");
    // For a freehand cursor quantity 1 shows its length in place of a sound path. This must come
    // before the general lookup, which would read metalPath. The selector must still name an
    // existing position.
    if (choice.quantity == 1 && cursor->kind() == enums::CursorType::Freehand) {
        param::Leaf* length = reports::uiLeafOf(cursor->abs3dLength());
        return QCoreApplication::translate("ReportMsg", "L: %1").arg(length ? length->contentsString() : QString());
    }
    param::Leaf* leaf = cursorValueLeaf(choice, cursor);
    return leaf ? reports::contentsOf(leaf) : QCoreApplication::translate("ReportMsg", "N/A");
}

// Appends fillers until every column is as long as the longest, so that each row has a cell in
// each column. Columns of 4 and 1 entries become 4 and 4, and an empty table stays as it is.
void YReportMaker::padTableColumns(ReportTable& table)
{
    int longest = 0;
    for (const QStringList& column : table)
        longest = std::max(longest, int(column.size()));
    for (QStringList& column : table) {
        while (column.size() < longest)
            column.append(filler());
    }
}
