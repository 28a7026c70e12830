// The setup summaries of the first page: inspection, encoder, part and one
// table per scan.
#include "yreports/yreportmaker.h"

#include "yreports/reporttree.h"

#include "config/config.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/part.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/weld.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderresolution.h"
#include "config/inspection/encodersconfigname.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/inspection/inspectionvoltage.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/filtersselections.h"
#include "config/scans/scan.h"
#include "config/scans/lscan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanpa.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"
#include "config/scans/scanlist.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/leafindex.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

using namespace zel;
using reports::uiLeafOf;

namespace {

// A header row over the rows' label and value cells.
YReportMaker::ReportTable rowsTable(const QString& title, const QString& second, const QList<ReportRow>& rows)
{
    // Both lists start with a header cell and then grow by one entry per row, so they stay the
    // same length and index i in one matches index i in the other. Three rows give four entries in
    // each list, and no rows still give a table of the header alone.
    QStringList labels{title};
    QStringList values{second};
    for (const ReportRow& row : rows) {
        QString value;
        QString label;
        // rowText fills the value first and the label second. Both are QString, so swapping them
        // would still compile and would exchange the columns.
        YReportMaker::rowText(row, value, label);
        labels << label;
        values << value;
    }
    return {labels, values};
}

} // namespace

// Lists the frame rate, the voltages for the kinds of probe in use, then one row per probe and one
// row per wedge. A ChildNotFoundException from a lookup is passed on to the caller, so no partial
// list is returned.
QList<ReportRow> YReportMaker::inspectionSummaryRows()
{
    // The guard lives until the function returns, so every parameter lookup below happens inside
    // the one transaction.
    param::Transaction guard(true);
    config::Config* cfg = config();
    config::Inspection* inspection = cfg->inspection();
    QList<ReportRow> rows;
    addRow(rows, QString(), uiLeafOf(inspection->maxFrameRate()));
    if (mHasPhasedArray)
        addRow(rows, QString(), uiLeafOf(inspection->voltagePA()));
    if (mHasConventional)
        addRow(rows, QString(), uiLeafOf(inspection->voltageMono()));
    // The cast yields null for an entry that is not a Probe. Such entries are removed before the
    // two loops, which use the pointers without a check.
    QList<config::Probe*> probes;
    for (const QString& name : mProbeNames)
        probes << dynamic_cast<config::Probe*>((*cfg->probes())[name]);
    probes.removeAll(nullptr);
    for (config::Probe* probe : probes) {
        // The number comes from the probe's own index, which counts from zero, and not from its
        // position in the list. Index 0 reads "Probe 1", and an entry dropped above does not shift
        // the numbers of the others.
        const int n = reports::valueOf(probe->index()).toInt() + 1;
        addRow(rows, QCoreApplication::translate("YReportMaker", "Probe %1 [Freq, Model]").arg(n),
               uiLeafOf(probe->frequency()), uiLeafOf(probe->model()));
    }
    // A second pass over the same probes, so that all probe rows come before the first wedge row.
    for (config::Probe* probe : probes) {
        const int n = reports::valueOf(probe->index()).toInt() + 1;
        config::Wedge* wedge = nullptr;
        try {
            wedge = probe->wedge();
        } catch (const param::ChildNotFoundException&) {
            // Handlers are tried in order, so this one must stand before the general one.
            // Otherwise a missing child could be shown as a wedge of "None" instead of reaching
            // the caller.
            throw;
        } catch (const Exception&) {
            // A probe without a wedge reads as one whose wedge is "None".
            ReportRow row;
            // There is no leaf to read here, so the row is filled by hand with a fixed text. The
            // continue below is needed because wedge is still null.
            row.label = QCoreApplication::translate("YReportMaker", "Wedge %1").arg(n);
            row.fixedValue = QCoreApplication::translate("List_Member", "None");
            rows.append(row);
            continue;
        }
        // Type 0 shows only the type itself; any other value shows velocity and model instead. A
        // probe with index 2 and a non-zero type gets the label "Wedge 3 [Velo, Model]".
        param::Param* type = reports::uiLeafOf(wedge->wedgeType());
        if (reports::valueOf(type).toInt() != 0)
            addRow(rows, QCoreApplication::translate("YReportMaker", "Wedge %1 [Velo, Model]").arg(n),
                   uiLeafOf(wedge->lwVelocity()), uiLeafOf(wedge->model()));
        else
            addRow(rows, QString(), type);
    }
    return rows;
}

// The setup is asked for in every case, the name and scan axis resolution only when the setup is
// encoded, and the index axis resolution only when both axes are in use.
QList<ReportRow> YReportMaker::encoderInfoRows()
{
    param::Transaction guard(true);
    config::EncodersConfig* encoders = config()->encoders();
    QList<ReportRow> rows;
    addRow(rows, QString(), uiLeafOf(encoders->setup()));
    if (encoders->setup()->isEncoded()) {
        addRow(rows, QString(), uiLeafOf(encoders->name()));
        addRow(rows, QString(), uiLeafOf(encoders->scanAxis()->resolution()));
        // This test is nested in the encoded branch, so a setup with the scan axis alone never
        // touches the index axis.
        if (encoders->setup()->value().value() == enums::Encoder::Setup::ScanAndIndexAxes)
            addRow(rows, QString(), uiLeafOf(encoders->indexAxis()->resolution()));
    }
    return rows;
}

QList<ReportRow> YReportMaker::partSummaryRows()
{
    param::Transaction guard(true);
    config::Part* part = config()->part();
    QList<ReportRow> rows;
    addRow(rows, QString(), uiLeafOf(part->material()));
    addRow(rows, QCoreApplication::translate("YReportMaker", "Velocity [LW/SW]"), uiLeafOf(part->longWaveVelocity()),
           uiLeafOf(part->shearWaveVelocity()));
    addRow(rows, QString(), uiLeafOf(part->geometry()));
    addRow(rows, QString(), uiLeafOf(part->radius()));
    addRow(rows, QString(), uiLeafOf(part->thickness()));
    param::Param* welds = part->weldHolder();
    // Only the first child of the holder is looked at. The emptiness test must come before
    // first(), which may not be called on an empty list, and the cast skips a child that is not a
    // Weld.
    if (!welds->children().isEmpty())
        if (auto* weld = dynamic_cast<config::Weld*>(welds->children().first()))
            addRow(rows, QString(), uiLeafOf(weld->weldType()));
    return rows;
}

// Returns the rows of one scan and hands its heading back through title. Rows common to all scans
// surround a middle part chosen by scan type.
QList<ReportRow> YReportMaker::scanRows(const QString& scanName, QString& title)
{
    param::Transaction guard(true);
    auto* scan = static_cast<config::Scan*>((*config()->scans())[scanName]);
    title = QCoreApplication::translate("ReportMsg", "Scan %1").arg(scan->uiNameShort());
    // The kinds' own leaves; null, and so no cell, for a scan of another kind.
    auto* phased = dynamic_cast<config::ScanPA*>(scan);
    auto* sectorial = dynamic_cast<config::SScan*>(scan);
    auto* linear = dynamic_cast<config::LScan*>(scan);
    auto* tofd = dynamic_cast<config::TOFD*>(scan);
    QList<ReportRow> rows;
    addRow(rows, QCoreApplication::translate("ReportMsg", "Signal Processing*"), uiLeafOf(scan->gain().smoothing()),
           uiLeafOf(scan->sampling().subSamplingSelector()));
    // The try block covers the filters alone, so a scan without them still gets the gain, path and
    // sampling rows that follow.
    try {
        for (param::Param* child : scan->gain().filtersSelections()->children()) {
            // Children that are not leaves are passed over, as only a leaf has a value to show.
            if (dynamic_cast<param::Leaf*>(child))
                addRow(rows, child->uiNameShort(), child);
        }
    } catch (const param::ChildNotFoundException&) {
        // A scan without filters lists none.
    }
    addRow(rows, QCoreApplication::translate("Parameter::SoftwareGain", "Software Gain"),
           uiLeafOf(scan->gain().softwareGain()));
    addRow(rows, QCoreApplication::translate("ReportMsg", "Gain, Ref"), uiLeafOf(scan->gain().gain()),
           uiLeafOf(scan->gain().gainRef()));
    param::Leaf* startPath = uiLeafOf(scan->paths().startPath());
    param::Leaf* stopPath = uiLeafOf(scan->paths().stopPath());
    const QString startStop = QCoreApplication::translate("ReportMsg", "Start/Stop Path");
    // The type value picks the rows, while the casts above decide which leaves exist. The two are
    // tested separately, so each kind-specific pointer is checked before use even inside its own
    // case.
    switch (reports::valueOf(scan->scanType()).toInt()) {
    case enums::Scan::Type::Sectorial:
        addRow(rows, QCoreApplication::translate("ReportMsg", "Focal [Type, Dist]"),
               uiLeafOf(sectorial ? sectorial->focalisation() : nullptr),
               uiLeafOf(phased ? phased->focalDistance() : nullptr));
        addRow(rows, startStop, startPath, stopPath);
        addRow(rows, QCoreApplication::translate("ReportMsg", "Start/Stop Angle"),
               uiLeafOf(sectorial ? sectorial->startAngle() : nullptr),
               uiLeafOf(sectorial ? sectorial->stopAngleUser() : nullptr));
        break;
    case enums::Scan::Type::Linear:
        addRow(rows, QCoreApplication::translate("ReportMsg", "Focal Distance"),
               uiLeafOf(phased ? phased->focalDistance() : nullptr));
        addRow(rows, QCoreApplication::translate("Parameter::DoubleResolution", "Double Res"),
               uiLeafOf(linear ? linear->doubleResolution() : nullptr));
        addRow(rows, startStop, startPath, stopPath);
        // The label is joined from two separately translated names and reads "Angle / Nb Active
        // Elmt" when neither has a translation.
        addRow(rows,
               QCoreApplication::translate("Parameter::Angle", "Angle") + QStringLiteral(" / ") +
                   QCoreApplication::translate("Parameter::ActivatedElements", "Nb Active Elmt"),
               uiLeafOf(linear ? linear->angle() : nullptr), uiLeafOf(scan->elements().activatedElements()));
        break;
    case enums::Scan::Type::Conventional:
        addRow(rows, startStop, startPath, stopPath);
        break;
    case enums::Scan::Type::TOFD:
        addRow(rows, QString(), uiLeafOf(tofd ? tofd->probeCenterSpacing() : nullptr));
        addRow(rows, startStop, startPath, stopPath);
        break;
    // An unlisted type adds no rows of its own but still gets the common ones before and after the
    // switch.
    default:
        break;
    }
    addRow(rows, QString(), uiLeafOf(scan->sampling().prf()));
    addRow(rows, QString(), uiLeafOf(scan->sampling().acquisitionFreqSelect()));
    return rows;
}

// The "%1" in the translated heading is filled with a space, so the placeholder itself does not
// appear in the header cell.
bool YReportMaker::drawInspectionSummary(int width, int& height, int x, int y)
{
    const ReportTable table =
        rowsTable(QCoreApplication::translate("ReportMsg", "Inspection"), QCoreApplication::translate("ReportMsg", "Info %1").arg(QStringLiteral(" ")), inspectionSummaryRows());
    return drawTable(table, width, height, x, y, true, true);
}

// Returns false without drawing, and leaves height as it was, when there are no rows.
bool YReportMaker::drawEncoderInfo(int width, int& height, int x, int y)
{
    const QList<ReportRow> rows = encoderInfoRows();
    if (rows.isEmpty())
        return false;
    return drawTable(rowsTable(QCoreApplication::translate("ReportMsg", "Encoder Info"), QString(), rows), width, height, x, y, true, true);
}

bool YReportMaker::drawPartSummary(int width, int& height, int x, int y)
{
    const ReportTable table =
        rowsTable(QCoreApplication::translate("ReportMsg", "Part"), QCoreApplication::translate("ReportMsg", "Info %1").arg(QStringLiteral(" ")), partSummaryRows());
    return drawTable(table, width, height, x, y, true, true);
}

// Stacks one table per scan name, in the order of mScanNames. The result is true even when there
// are no scans, in which case height is 0.
bool YReportMaker::drawScanTables(int width, int& height, int x, int y)
{
    height = 0;
    for (const QString& name : mScanNames) {
        QString title;
        const QList<ReportRow> rows = scanRows(name, title);
        drawTable(rowsTable(title, QCoreApplication::translate("ReportMsg", "Value"), rows), width, height, x, y, true, true);
        // drawTable reports its height through the reference, and the next table starts that much
        // lower: at y 100 with a height of 40, the next begins at 140. y is a copy, so the
        // caller's value does not move.
        y += height;
    }
    return true;
}
