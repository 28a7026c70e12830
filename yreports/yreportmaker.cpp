/*
 * Drives a report in two passes: the parameter tree is read and the pages are recorded on mCanvas,
 * then the recording is replayed into a PDF held in memory, whose bytes replace the target file.
 * makeReport is the outer call and turns exceptions and false returns into mError, while
 * writeReport runs both passes. They share mY as the running vertical position, mPage as the page
 * number and mDevice, which decides whose size the page takes. Pictures, views and section flags
 * are used as setPictures and setContents left them. beginPainting is a second way in, sending the
 * canvas straight to a painter on the caller's device.
 */
#include "yreports/yreportmaker.h"

#include "yreports/reporttree.h"

#include "config/config.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "ylib/logger.h"
#include "ylib/partialcopy.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

using namespace zel;

namespace {

// Orders names by their item's index in a list, first occurrence kept.
template <class Item> QStringList byIndex(QStringList names, param::Param* list)
{
    names.removeDuplicates();
    QList<QPair<int, QString>> indexed;
    for (const QString& name : names) {
        // A name with no matching item gets -1 and so sorts ahead of items numbered from 0: B (2),
        // X (not found), A (0) come out as X, A, B. The stable sort keeps several such names in
        // the order they arrived.
        auto* item = dynamic_cast<Item*>(reports::childAt(list, name));
        indexed.append({item ? reports::valueOf(item->index()).toInt() : -1, name});
    }
    std::stable_sort(indexed.begin(), indexed.end(),
                     [](const QPair<int, QString>& a, const QPair<int, QString>& b) { return a.first < b.first; });
    QStringList ordered;
    for (const auto& item : indexed)
        ordered.append(item.second);
    return ordered;
}

} // namespace

// The printer set up here gives the page size for the layout, and writeReport copies its
// resolution, page layout, creator and title to the PDF writer. A page setting changed here
// therefore changes both passes together.
YReportMaker::YReportMaker(const QString& fileId, const QString& scanFilter)
    : mPainter(std::make_unique<QPainter>())
    , mPrinter(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
    , mFont(QStringLiteral("Arial"), 7)
    , mFileId(fileId)
    , mScanFilter(scanFilter)
{
    // The screen's resolution differs between machines (100 dpi offscreen);
    // the report's numbers are in 96-dpi units.
    mPrinter->setResolution(96);
    mPrinter->setOutputFormat(QPrinter::PdfFormat);
    mPrinter->setPageSize(QPageSize(QPageSize::Letter));
    mPrinter->setFullPage(false);
    mPrinter->setColorMode(QPrinter::Color);
    fillViewLayouts();
}

YReportMaker::~YReportMaker()
{
    // Members are destroyed in reverse order of declaration, so mPrinter goes before mPainter. A
    // painter still active on the printer has to be ended here, while its device exists.
    if (mPainter->isActive())
        mPainter->end();
}

void YReportMaker::setPictures(const QPixmap& layoutPreview, const QPixmap& sheetPicture, const QPixmap& planPicture,
                               const QPixmap& overallPicture)
{
    mLayoutPreview = layoutPreview;
    mSheetPicture = sheetPicture;
    mPlanPicture = planPicture;
    mOverallPicture = overallPicture;
}

void YReportMaker::setContents(const QList<ReportViewEntry>& views, const QStringList* annotations, int sections)
{
    mViews = views;
    // A null pointer keeps the annotations already held; an empty list clears them.
    if (annotations)
        mAnnotations = *annotations;
    mSections = sections;
}

// A null mDevice stands for the printer, here and in pageHeight, so layout code need not know
// which device it is laid out for.
int YReportMaker::pageWidth() const
{
    return mDevice ? mDevice->width() : mPrinter->width();
}

int YReportMaker::pageHeight() const
{
    return mDevice ? mDevice->height() : mPrinter->height();
}

// Looks the file up again on each call and throws instead of returning null, which is why config()
// and session() use the result unchecked.
config::File* YReportMaker::file() const
{
    param::Param* files = param::System::instance() ? param::System::instance()->files() : nullptr;
    if (!files)
        throw Exception(QStringLiteral("There is no open file to report on"), Exception::SeverityMissing);
    auto* f = dynamic_cast<config::File*>((*files)[mFileId]);
    if (!f)
        throw Exception(QStringLiteral("%1 is not a file").arg(mFileId), Exception::SeverityMissing);
    return f;
}

config::Config* YReportMaker::config() const
{
    return file()->config();
}

session::Session* YReportMaker::session() const
{
    auto* s = dynamic_cast<session::Session*>(file()->session());
    if (!s)
        throw Exception(
            QStringLiteral("The file %1 has no session").arg(mFileId), Exception::SeverityMissing);
    return s;
}

// Gives null when the list's entry is not a Cursor, so callers must check; a file without a
// session throws instead.
session::Cursor* YReportMaker::cursorNamed(const QString& name) const
{
    return dynamic_cast<session::Cursor*>((*session()->cursors())[name]);
}

bool YReportMaker::collectScansAndProbes()
{
    // Holds its own read-only transaction because the method is public and can be called without
    // layOutPages, which opens one around it.
    param::Transaction guard(true);
    config::Config* cfg = config();
    QStringList scans;
    QStringList probes;
    // Transmit and receive may name the same probe, and scans may share one; byIndex removes the
    // repeats later.
    auto addProbesOf = [&probes](const config::Scan* scan) {
        probes << reports::valueOf(scan->elements().probeNameTx()).toString() << reports::valueOf(scan->elements().probeNameRx()).toString();
    };
    if (mScanFilter.isEmpty()) {
        for (param::Param* child : cfg->scans()->children()) {
            const auto* scan = static_cast<const config::Scan*>(child);
            const int type = reports::valueOf(scan->scanType()).toInt();
            if (type == enums::Scan::Type::Sectorial || type == enums::Scan::Type::Linear)
                mHasPhasedArray = true;
            else if (type == enums::Scan::Type::Conventional || type == enums::Scan::Type::TOFD)
                mHasConventional = true;
            scans << scan->objectName();
            addProbesOf(scan);
        }
    } else {
        scans << mScanFilter;
        addProbesOf(static_cast<const config::Scan*>((*cfg->scans())[mScanFilter]));
    }
    // An empty name would otherwise stay in the list as a probe that cannot be found.
    probes.removeAll(QString());
    mProbeNames = byIndex<config::Probe>(probes, cfg->probes());
    mScanNames = byIndex<config::Scan>(scans, cfg->scans());
    mIsEncoded = cfg->encoders()->setup()->isEncoded();
    mUserState = int(cfg->userState()->value().value());
    return true;
}

bool YReportMaker::beginPainting(QPaintDevice* device, std::function<void()> onNewPage)
{
    if (!startPainter(device))
        return false;
    // Has to follow startPainter, which clears mOnNewPage.
    mOnNewPage = std::move(onNewPage);
    mCanvas.paintOn(mPainter.get());
    return true;
}

bool YReportMaker::startPainter(QPaintDevice* device)
{
    // A QPainter works on one device at a time, so a painting still in progress is ended before
    // begin.
    endPainting();
    mDevice = device == mPrinter.get() ? nullptr : device;
    mOnNewPage = {};
    if (!mPainter->begin(device))
        return false;
    mPage = 1;
    mY = 0;
    // Every position of the report is a position on the full page, mapped
    // into the page's area inside a 10-unit margin.
    mPainter->setViewport(QRect(QPoint(10, 10), QPoint(pageWidth() - 1, pageHeight() - 1)));
    // On a page 800 wide the viewport spans 10 to 799, which is 790 units, so x = 400 lands at 10
    // + 400 * 790 / 800 = 405. Viewport, window and font are set after begin because begin resets
    // the painter's state.
    mPainter->setWindow(0, 0, pageWidth(), pageHeight());
    mPainter->setFont(mFont);
    return true;
}

void YReportMaker::endPainting()
{
    if (mPainter->isActive())
        mPainter->end();
}

bool YReportMaker::makeReport(const QString& fileName)
{
    mError.clear();
    mHoldTimeMs = 0;
    bool ok = false;
    try {
        ok = writeReport(fileName);
    } catch (...) {
        zel::reportCaught([&](const QString& message) { mError = message; });
    }
    // Fills in a general message only where no step left a more exact one, so a false result comes
    // with some text.
    if (!ok && mError.isEmpty())
        mError = QCoreApplication::translate("YReportMaker", "Cannot write the report file %1.")
                     .arg(QDir::toNativeSeparators(fileName));
    if (!ok)
        logger::error(QStringLiteral("Report %1 failed: %2").arg(fileName, mError));
    return ok;
}

bool YReportMaker::writeReport(const QString& fileName)
{
    mY = 0;
    // A null name counts as success with nothing laid out or written; an empty but non-null name
    // goes on.
    if (fileName.isNull())
        return true;
    if (!layOutPages(fileName))
        return false;
    if (mOnWriting)
        mOnWriting();

    // The printer writes its file without telling of a failed write: the
    // PDF is made in memory and put in place by a write that is checked.
    QByteArray pdf;
    {
        // The order of these locals matters: painting is destroyed first and ends the painter,
        // then the writer goes, then the buffer. The PDF is thus complete in pdf after the block,
        // and mDevice no longer points at the writer, even after an early return or an exception.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // The recorded positions are in the printer's units, so the writer needs the same
        // resolution and page layout; its default resolution is far finer and would shrink the
        // drawing.
        writer.setResolution(mPrinter->resolution());
        writer.setPageLayout(mPrinter->pageLayout());
        writer.setCreator(mPrinter->creator());
        writer.setTitle(mPrinter->docName());
        struct Painting
        {
            YReportMaker* maker;
            ~Painting()
            {
                maker->endPainting();
                maker->mDevice = nullptr;
            }
        } painting{this};
        if (!startPainter(&writer))
            return false;
        mCanvas.replay(*mPainter, [&writer] { writer.newPage(); });
    }
    // Beside the target first and renamed over it once whole: a failure
    // leaves an earlier report byte for byte, and a killed one a copy that
    // the start removes.
    QString reason = partialcopy::replaceWithBytes(QFileInfo(fileName), pdf);
    if (!reason.isEmpty()) {
        mError = QCoreApplication::translate("YReportMaker", "Cannot write the report file %1: %2")
                     .arg(QDir::toNativeSeparators(fileName), reason);
        return false;
    }

    // The PNG copy of the sheet picture, put in place the same way; its
    // failure is logged and does not fail the report. A report made with
    // no sheet has no picture to copy.
    if (mSheetPicture.isNull())
        return true;
    // The suffix is added, not exchanged: a.pdf gives a.pdf.png.
    const QString png = fileName + QStringLiteral(".png");
    QByteArray pngBytes;
    QBuffer pngBuffer(&pngBytes);
    pngBuffer.open(QIODevice::WriteOnly);
    reason = mSheetPicture.save(&pngBuffer, "PNG", 100) ? partialcopy::replaceWithBytes(QFileInfo(png), pngBytes)
                                                         : QStringLiteral("the picture cannot be encoded");
    if (!reason.isEmpty())
        logger::warn(QStringLiteral("Cannot write the sheet picture %1: %2").arg(png, reason));
    return true;
}

bool YReportMaker::layOutPages(const QString& fileName)
{
    // The pages are laid out under the read-only transaction into a list of
    // drawing steps of plain values; the PDF, the slow part, is written after
    // the tree is let go.
    struct HoldTime
    {
        QElapsedTimer timer;
        qint64& ms;
        explicit HoldTime(qint64& out)
            : ms(out)
        {
            timer.start();
        }
        ~HoldTime() { ms = timer.elapsed(); }
    } holdTime(mHoldTimeMs);
    // Declared after holdTime and so released before it, which makes the measured time cover the
    // whole transaction, also when the layout throws.
    param::Transaction guard(true);
    endPainting();
    // Brings pageWidth and pageHeight back to the printer's, in case beginPainting had set another
    // device.
    mDevice = nullptr;
    mOnNewPage = {};
    mPage = 1;
    mFileName = fileName;
    mCanvas.record(mPrinter.get(), mFont);
    return layOutReport();
}

bool YReportMaker::layOutReport()
{
    mY = 0;
    // Comes first because it sets mUserState, tested below for the measurement bar.
    collectScansAndProbes();

    drawHeader();
    if (!drawFileInfo())
        return false;
    mY += 5;
    if (mUserState == enums::UserState::Play || mUserState == enums::UserState::Pause) {
        if (!drawMeasurementBar())
            return false;
    }
    mY += 5;
    drawSheetPicture(mSheetPicture);

    const int pw = pageWidth();
    mY += 5;
    const int y0 = mY;
    // Columns for a page 1000 wide: c = 350 and r = int(632.5) = 632. The measurements table below
    // is int(627.5) = 627 wide, which leaves 5 units before the right column, and that column ends
    // at 982.
    const int c = int(0.35 * pw);
    const int r = int(0.6275 * pw + 5);
    int eh = 0;
    drawLegend(mLayoutPreview, 0, y0);
    drawInspectionSummary(c, eh, 210, y0);
    drawEncoderInfo(c, eh, r, y0);
    int ph = 0;
    // Stacked under the encoder box: with y0 = 200 and eh = 60 after the calls above, it starts at
    // 265.
    drawPartSummary(c, ph, r, y0 + eh + 5);
    mY += 35;
    int y1 = mY;
    // This flag counts twice: 0x100 alone gives this table, while 0x101, with LongReport, also
    // gives the per-view tables further down.
    if (mSections & CursorTables) {
        // Noted before drawing, since a changed mPage afterwards tells that the table ran onto
        // another page and y1 belongs to an earlier one.
        const int pageBefore = mPage;
        int h = 0;
        drawMeasurementsTable(int(0.6275 * pw), h, 0, y1);
        // The scan tables stand beside the table's last part.
        if (mPage != pageBefore)
            y1 = 76;
    }
    int sh = 0;
    drawScanTables(c, sh, r, y1);

    if (mSections & LongReport) {
        newPage();
        const bool plan = mSections & PlanPicture;
        const bool overall = mSections & OverallPicture;
        if (plan && overall)
            draw3DPictures(mPlanPicture, mOverallPicture);
        else if (plan)
            draw3DPicture(mPlanPicture);
        else if (overall)
            draw3DPicture(mOverallPicture);
        // Each section below gets mY + 5 worked out at its own call, so it follows whatever
        // position the one before left; reordering the calls reorders the report.
        int h = 0;
        if (mSections & InspectionSection)
            drawInspectionSection(pw, h, 0, mY + 5);
        if (mSections & PartSection)
            drawPartSection(pw, h, 0, mY + 5);
        if (mSections & ProbeSections)
            drawProbeSections(pw, h, 0, mY + 5);
        if (mSections & WedgeSections)
            drawWedgeSections(pw, h, 0, mY + 5);
        if (mSections & ScanSections)
            drawScanSections(pw, h, 0, mY + 5);
        // Has no flag of its own, so every long report asks for it.
        drawGeometrySection(pw, h, 0, mY + 5);
        if (mSections & EncoderSection)
            drawEncoderSection(pw, h, 0, mY + 5);
        if (mSections & DgsSections)
            drawDgsSections(pw, h, 0, mY + 5);
        if (mSections & CursorTables)
            drawViewCursorTables();
        if (mSections & AnnotationsTable)
            drawAnnotations(mAnnotations);
    }
    // Stands outside the LongReport block, so a short report can carry warnings too.
    if (mSections & Warnings) {
        int h = 0;
        drawWarnings(pw, h, 0, mY + 5);
    }
    // Must stay the last drawing step, as it marks the current page as the final one.
    drawFooter(true);
    return true;
}
