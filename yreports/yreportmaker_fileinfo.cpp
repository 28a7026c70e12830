// The blocks under the first header: file information, measurement bar and
// the legend box.
#include "yreports/yreportmaker.h"

#include "yreports/reporttree.h"

#include "config/config.h"
#include "config/file.h"
#include "config/geometry/part.h"
#include "config/inspection/dateofrecording.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionidentity.h"
#include "config/inspection/inspectionmeasurementbar.h"
#include "config/scans/scan.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "dorvutils/storage.h"
#include "paramsys/leaf.h"
#include "paramsys/prefs.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

using namespace zel;

// Collects the facts as columns, each a label above one value, and draws them as a two-row table
// across the page at mY.
bool YReportMaker::drawFileInfo()
{
    ReportTable table;
    {
        // The inner block ends the transaction once the texts are collected. Drawing comes after
        // it, and a page break there runs drawHeader, which opens a transaction of its own.
        param::Transaction guard(true);
        config::File* f = file();
        config::Config* cfg = f->config();
        // A row of the page's table reads as one of the later pages: a leaf
        // without a value says so in the same words.
        auto labelled = [&table](param::Leaf* leaf) {
            QString value;
            QString label;
            // The row has no label, so rowText takes the leaf's abbreviated name. As rowText
            // returns true in every case, the null test on the leaf alone decides whether the
            // column appears.
            if (leaf && rowText(ReportRow{QString(), {leaf}, QString()}, value, label))
                table.append({label, value});
        };
        labelled(reports::uiLeafOf(cfg->part()->component()));
        table.append({f->uiNameAbbrev(), QFileInfo(f->filePath()).fileName()});
        const bool analysis = f->isAnalysis();
        QString fileVersion;
        QString dataVersion;
        // Both versions are read in one try: a Storage::Exception from either read sets the file
        // version to N/A, even if its own number had already been read.
        try {
            fileVersion = QString::number(f->storage().value(QStringLiteral("configFileVersion"), 1).toUInt());
            if (analysis)
                dataVersion = QString::number(f->storage().value(QStringLiteral("frameVersion"), 1).toUInt());
        } catch (const Storage::Exception&) {
            fileVersion = QCoreApplication::translate("ReportMsg", "N/A");
        }
        table.append({QCoreApplication::translate("ReportMsg", "File Vers."), fileVersion});
        if (analysis)
            table.append({QCoreApplication::translate("ReportMsg", "Data File Vers."), dataVersion});
        labelled(reports::uiLeafOf(cfg->inspection()->operatorName()));
        labelled(reports::uiLeafOf(cfg->inspection()->procedureRef()));
        // The date in the order the preferences choose.
        const QString date = analysis
            ? param::Prefs::dateTimeText(reports::valueOf(f->dateOfRecording()).toDateTime(), QStringLiteral("hh:mm:ss"))
            : param::Prefs::dateTimeText(QDateTime::currentDateTime(), QStringLiteral("h:mm"));
        table.append({QCoreApplication::translate("ReportMsg", "Inspection Date"), date});
    }
    int height = 0;
    // drawTable takes y by reference and may change it at a page break, hence the copy. The
    // position for the next block is the mY that drawTable leaves.
    int y = mY;
    return drawTable(table, pageWidth(), height, 0, y, true, true);
}

// Gives each measurement bar item that shows a measure a column with its name above its value. If
// none does, the table has no columns, and drawTable succeeds without using any room.
bool YReportMaker::drawMeasurementBar()
{
    ReportTable table;
    {
        param::Transaction guard(true);
        param::Param* items = config()->inspection()->measurementBarItem();
        for (param::Param* item : items->children()) {
            // Children of another type fail the cast and are passed over like an item without a
            // value.
            auto* bar = dynamic_cast<config::Inspection::MeasurementBarItem*>(item);
            param::Leaf* value = bar ? bar->textValue() : nullptr;
            // A slot that shows no measure has no name: it gives no cells.
            if (value && !value->uiNameShort().isEmpty())
                table.append({value->uiNameShort(), value->valueString()});
        }
    }
    int height = 0;
    int y = mY;
    return drawTable(table, pageWidth(), height, 0, y, true, true);
}

// Draws a frame at x, y with the layout picture on the left, the table of abbreviations beside it
// and the footnote under the table.
bool YReportMaker::drawLegend(const QPixmap& picture, int x, int y)
{
    mCanvas.drawRect(QRect(QPoint(x, y), QPoint(x + 203, y + 159)));
    mCanvas.drawText(x + 5, y + 10, QCoreApplication::translate("ReportMsg", "Legend :"));
    const ReportTable table{
        {QCoreApplication::translate("ReportMsg", "Abbrev."), QCoreApplication::translate("ReportMsg", "BPL"), QCoreApplication::translate("ReportMsg", "D"), QCoreApplication::translate("ReportMsg", "SD"), QCoreApplication::translate("ReportMsg", "A"), QCoreApplication::translate("ReportMsg", "L"),
         QCoreApplication::translate("ReportMsg", "DLT")},
        {QCoreApplication::translate("ReportMsg", "Description"), QCoreApplication::translate("ReportMsg", "Path Length"), QCoreApplication::translate("ReportMsg", "Depth"), QCoreApplication::translate("ReportMsg", "Surface Dist."),
         QCoreApplication::translate("ReportMsg", "Amplitude"), QCoreApplication::translate("ReportMsg", "Length"), QCoreApplication::translate("ReportMsg", "Delta")}};
    // The table gets the width its words need (longer in some languages);
    // the layout picture beside it shrinks to leave it, and goes when
    // there is no useful room left for it.
    const int room = 193;
    // Starts with the gaps of 1 between neighbouring columns; the loop adds the column widths.
    int needed = int(table.size()) - 1;
    for (int w : columnWidths(table))
        needed += w;
    // The 5 is the space between picture and table. If the words need 130, the picture gets 193 -
    // 5 - 130 = 58; if they need 170, it would get 18, which is below 24, so it is left out.
    const int pictureWidth = std::min(66, room - 5 - needed);
    QPixmap scaled;
    if (!picture.isNull() && picture.width() > 0 && pictureWidth >= 24)
        scaled = picture.scaled(pictureWidth, 44, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!scaled.isNull())
        mCanvas.drawPixmap(QRect(x + 5, y + 15, scaled.width(), scaled.height()), scaled);
    // Uses the scaled picture's real width, since keeping the aspect ratio within a height of 44
    // can make it narrower than pictureWidth. The table's right edge stays at x + 198: a picture
    // 58 wide puts tableX at x + 68 and leaves a width of 130.
    const int tableX = scaled.isNull() ? x + 5 : x + 10 + scaled.width();
    int height = 0;
    // drawTable moves top if it breaks the page, so the footnote below is placed by top and height
    // rather than by y.
    int top = y + 15;
    if (!drawTable(table, x + 5 + room - tableX, height, tableX, top, true, true))
        return false;
    // The footnote names the signal-processing leaves of the first scan; a
    // report without scans has none to name.
    if (!mScanNames.isEmpty()) {
        // A name stays empty when its leaf is not found; the brackets and the comma are drawn all
        // the same.
        QString a;
        QString b;
        {
            param::Transaction guard(true);
            auto* scan = static_cast<config::Scan*>((*config()->scans())[mScanNames.first()]);
            if (param::Leaf* smoothing = reports::uiLeafOf(scan->gain().smoothing()))
                a = smoothing->uiNameAbbrev();
            if (param::Leaf* subSampling = reports::uiLeafOf(scan->sampling().subSampling()))
                b = subSampling->uiNameAbbrev();
        }
        mCanvas.drawText(x + 5, top + height + 15, QStringLiteral("*[") + a + QStringLiteral(", ") + b +
                                                          QStringLiteral("]"));
    }
    return true;
}
