// The setup summaries of the first page: inspection, encoder, part and one
// table per scan.
#include "yreports/yreportmaker.h"

#include "yreports/reporttree.h"

#include "config/config.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scanlist.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

using namespace zel;
using reports::uiOrNull;

namespace {

// A header row over the rows' label and value cells.
YReportMaker::ReportTable rowsTable(const QString& title, const QString& second, const QList<ReportRow>& rows)
{
    QStringList labels{title};
    QStringList values{second};
    for (const ReportRow& row : rows) {
        QString value;
        QString label;
        YReportMaker::rowText(row, value, label);
        labels << label;
        values << value;
    }
    return {labels, values};
}

} // namespace

QList<ReportRow> YReportMaker::inspectionSummaryRows()
{
    param::Transaction guard(true);
    config::Config* cfg = config();
    param::Param* inspection = (*cfg)[QStringLiteral("inspection")];
    QList<ReportRow> rows;
    addRow(rows, QString(), uiOrNull(inspection, QStringLiteral("maxFrameRate")));
    if (mHasPhasedArray)
        addRow(rows, QString(), uiOrNull(inspection, QStringLiteral("voltagePA")));
    if (mHasConventional)
        addRow(rows, QString(), uiOrNull(inspection, QStringLiteral("voltageMono")));
    QList<config::Probe*> probes;
    for (const QString& name : mProbeNames)
        probes << dynamic_cast<config::Probe*>((*cfg->probes())[name]);
    probes.removeAll(nullptr);
    for (config::Probe* probe : probes) {
        const int n = reports::valueOf((*probe)[QStringLiteral("index")]).toInt() + 1;
        addRow(rows, QCoreApplication::translate("YReportMaker", "Probe %1 [Freq, Model]").arg(n), uiOrNull(probe, QStringLiteral("frequency")),
               uiOrNull(probe, QStringLiteral("model")));
    }
    for (config::Probe* probe : probes) {
        const int n = reports::valueOf((*probe)[QStringLiteral("index")]).toInt() + 1;
        param::Param* wedge = nullptr;
        try {
            wedge = probe->wedge();
        } catch (const param::ChildNotFoundException&) {
            throw;
        } catch (const Exception&) {
            // A probe without a wedge reads as one whose wedge is "None".
            ReportRow row;
            row.label = QCoreApplication::translate("YReportMaker", "Wedge %1").arg(n);
            row.fixedValue = QCoreApplication::translate("List_Member", "None");
            rows.append(row);
            continue;
        }
        param::Param* type = uiOrNull(wedge, QStringLiteral("type"));
        if (reports::valueOf(type).toInt() != 0)
            addRow(rows, QCoreApplication::translate("YReportMaker", "Wedge %1 [Velo, Model]").arg(n), uiOrNull(wedge, QStringLiteral("lwVelocity")),
                   uiOrNull(wedge, QStringLiteral("model")));
        else
            addRow(rows, QString(), type);
    }
    return rows;
}

QList<ReportRow> YReportMaker::encoderInfoRows()
{
    param::Transaction guard(true);
    config::EncodersConfig* encoders = config()->encoders();
    QList<ReportRow> rows;
    addRow(rows, QString(), uiOrNull(encoders, QStringLiteral("setup")));
    if (encoders->setup()->isEncoded()) {
        addRow(rows, QString(), uiOrNull(encoders, QStringLiteral("name")));
        addRow(rows, QString(), uiOrNull(encoders, QStringLiteral("scanAxis/resolution")));
        if (encoders->setup()->value().value() == enums::Encoder::Setup::ScanAndIndexAxes)
            addRow(rows, QString(), uiOrNull(encoders, QStringLiteral("indexAxis/resolution")));
    }
    return rows;
}

QList<ReportRow> YReportMaker::partSummaryRows()
{
    param::Transaction guard(true);
    param::Param* part = (*config())[QStringLiteral("part")];
    QList<ReportRow> rows;
    addRow(rows, QString(), uiOrNull(part, QStringLiteral("material")));
    addRow(rows, QCoreApplication::translate("YReportMaker", "Velocity [LW/SW]"), uiOrNull(part, QStringLiteral("longWaveVelocity")),
           uiOrNull(part, QStringLiteral("shearWaveVelocity")));
    addRow(rows, QString(), uiOrNull(part, QStringLiteral("partGeometry")));
    addRow(rows, QString(), uiOrNull(part, QStringLiteral("radius")));
    addRow(rows, QString(), uiOrNull(part, QStringLiteral("thickness")));
    param::Param* welds = (*part)[QStringLiteral("weld")];
    if (!welds->children().isEmpty())
        addRow(rows, QString(), uiOrNull(welds->children().first(), QStringLiteral("weldtype")));
    return rows;
}

QList<ReportRow> YReportMaker::scanRows(const QString& scanName, QString& title)
{
    param::Transaction guard(true);
    param::Param* scan = (*config()->scans())[scanName];
    title = QCoreApplication::translate("ReportMsg", "Scan %1").arg(scan->uiNameShort());
    auto ui = [scan](const char* path) { return uiOrNull(scan, QLatin1String(path)); };
    QList<ReportRow> rows;
    addRow(rows, QCoreApplication::translate("ReportMsg", "Signal Processing*"), ui("smoothing"), ui("subSamplingSelector"));
    try {
        for (param::Param* child : (*scan)[QStringLiteral("filtersSelections")]->children()) {
            if (dynamic_cast<param::Leaf*>(child))
                addRow(rows, child->uiNameShort(), child);
        }
    } catch (const param::ChildNotFoundException&) {
        // A scan without filters lists none.
    }
    addRow(rows, QCoreApplication::translate("Parameter::SoftwareGain", "Software Gain"), ui("softwareGain"));
    addRow(rows, QCoreApplication::translate("ReportMsg", "Gain , Ref"), ui("gain"), ui("gainRef"));
    const QString startStop = QCoreApplication::translate("ReportMsg", "Start/Stop Path");
    switch (reports::valueOf((*scan)[QStringLiteral("type")]).toInt()) {
    case 0:
        addRow(rows, QCoreApplication::translate("ReportMsg", "Focal [Type, Dist]"), ui("focalisation"), ui("focalDistance"));
        addRow(rows, startStop, ui("startPath"), ui("stopPath"));
        addRow(rows, QCoreApplication::translate("ReportMsg", "Start/Stop Angle"), ui("startAngle"), ui("stopAngleUser"));
        break;
    case 1:
        addRow(rows, QCoreApplication::translate("ReportMsg", "Focal Distance"), ui("focalDistance"));
        addRow(rows, QCoreApplication::translate("Parameter::DoubleResolution", "Double Res"), ui("doubleResolution"));
        addRow(rows, startStop, ui("startPath"), ui("stopPath"));
        addRow(rows,
               QCoreApplication::translate("Parameter::Angle", "Angle") + QStringLiteral(" / ") +
                   QCoreApplication::translate("Parameter::ActivatedElements", "Nb Active Elmt"),
               ui("angle"), ui("activatedElements"));
        break;
    case 2:
        addRow(rows, startStop, ui("startPath"), ui("stopPath"));
        break;
    case 3:
        addRow(rows, QString(), ui("probeCenterSpacing"));
        addRow(rows, startStop, ui("startPath"), ui("stopPath"));
        break;
    default:
        break;
    }
    addRow(rows, QString(), ui("prf"));
    addRow(rows, QString(), ui("acquisitionFreqSelect"));
    return rows;
}

bool YReportMaker::drawInspectionSummary(int width, int& height, int x, int y)
{
    const ReportTable table =
        rowsTable(QCoreApplication::translate("ReportMsg", "Inspection"), QCoreApplication::translate("ReportMsg", "Info %1").arg(QStringLiteral(" ")), inspectionSummaryRows());
    return drawTable(table, width, height, x, y, true, true);
}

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

bool YReportMaker::drawScanTables(int width, int& height, int x, int y)
{
    height = 0;
    for (const QString& name : mScanNames) {
        QString title;
        const QList<ReportRow> rows = scanRows(name, title);
        drawTable(rowsTable(title, QCoreApplication::translate("ReportMsg", "Value"), rows), width, height, x, y, true, true);
        y += height;
    }
    return true;
}
