/*
 * Builds one C-scan picture of a whole raster file and exports it as CSV. For display, the
 * settings overrides ask for the whole file, resample the beams to the index pixels and join the
 * slices by position. The export starts from the same settings, changes the grid to one cell per
 * beam and index position, and runs a separate step chain on the calling thread. Its state lives
 * in an ExportRun on the stack, which mExport points to while the chain runs, so the view may be
 * destroyed meanwhile.
 */
#include "views/class/kinds/ymergedcscan.h"

#include "views/class/kinds/mergedsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "config/config.h"
#include "config/csv/csvdoc.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/inspection/encodersconfig.h"
#include "config/scans/scanelementsleaves.h"
#include "datasource/cumulators/positionbasedcumulator.h"
#include "datasource/extractors/spacegatedzoneenvelopeextractor.h"
#include "datasource/readers/utdatafilereader.h"
#include "datasource/steps/cumulatorsettings.h"
#include "datasource/steps/extractorsettings.h"
#include "datasource/steps/readersettings.h"
#include "datasource/steps/steplist.h"
#include "datasource/steps/transformersettings.h"
#include "datasource/transformers/softgaintransformer.h"
#include "dorvutils/catchall.h"
#include "enums/viewenums.h"
#include "paramsys/transaction.h"
#include "session/datafeedmutexlocker.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <atomic>

using zel::session::DatafeedMutexLocker;

namespace {

// Filled by position, in the member order of Processes. The picture covers the scan by encoder
// position and not by box, hence followsEncoders without followsBox.
const projectionsupport::Processes kMergedCScanProcesses
    = {&CalculateRatioCScan, &mergedsupport::exitIndexRange, &FindXYForMergedCScan, &FindXYFromDataPointForEncoded,
          &colorAndDrawStripeList16Bits, &colorAndDrawStripeListDepthCScan16Bits,
          /*scalesEveryOrientation*/ true, /*cursorEveryOrientation*/ true, /*followsEncoders*/ true,
          /*followsBox*/ false};

// Passes settings to a step through the AbstractStep base of the matching type. A null step, or
// one that takes another settings type, fails the cast and is left as it was.
template <class Settings>
void give(zel::datasource::AbstractStepQObject* step, const Settings& settings)
{
    if (auto* typed = dynamic_cast<zel::datasource::AbstractStep<Settings>*>(step))
        typed->setSettings(settings);
}

} // namespace

// Lives on the stack of exportToCSV: it outlives the view when the view is
// closed from the events the export processes.
struct YMergedCScan::ExportRun
{
    // Turns null by itself when the view is destroyed, which is how exportToCSV and slicesProcess
    // learn of it.
    QPointer<YMergedCScan> view;
    // The reader holds the address of this flag; the view's destructor and slicesProcess set it.
    std::atomic<bool> cancel { false };
    // Set once a list with slices arrives, whether or not a file is then written.
    bool delivered = false;
    bool written = false;
};

YMergedCScan::YMergedCScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YProjectionView(zel::enums::View2dType::MergedCScan, fileId, scanRefId, false,
        zel::cursor::Axis(zel::enums::Axis::X), masterCursorName, steps(), kMergedCScanProcesses)
    , mCScanSettings(this)
{
    setZoomRectAllowed(false);
    sizing().setKind(YViewSizing::Kind::FrameByBeam);
}

YMergedCScan::~YMergedCScan()
{
    // The thread goes before the members it reads, as in every view.
    disconnectDataFeed();
    // Reached with mExport set when an event handled during the export destroys the view. The run
    // is on the stack of exportToCSV, further up the same call chain, so it is still valid here.
    if (mExport)
        mExport->cancel.store(true);
    delete mProgressDialog.data();
}

QList<zel::datasource::StepCreator*> YMergedCScan::steps()
{
    using namespace zel::datasource;
    // exportToCSV puts its reader in front of these and then addresses the extractor as step 1 and
    // the cumulator as the last, so the order matters there too.
    return {const_cast<ExtractorStepCreator*>(SpaceGatedZoneEnvelopeExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(PositionBasedCumulator::creator())};
}

void YMergedCScan::computeLimits()
{
    // The stripe count is brought up to date before the base works out the limits.
    calculateNbBucketStripes();
    YProjectionView::computeLimits();
}

void YMergedCScan::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    mergedsupport::readWholeFile(*this, t, settings);
}

void YMergedCScan::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    // The general settings come first, then the C-scan handler's, then the resampling, so that
    // each later one wins.
    YView::extractorSettings(t, settings);
    mCScanSettings.fillExtractorSettings(settings);
    settings.resample = true;
    zel::config::Scan* s = scan();
    if (s->isMono()) {
        settings.resampleCount = 1;
    } else {
        zel::config::EncodersConfig::Encoder* index = config()->encoders()->indexAxis();
        const mergedsupport::Coverage c = mergedsupport::exitCoverage(s->focalLaws().interExitPointList()->value());
        // The beams keep their own width on a grid that a narrow pass widens
        // to one index step.
        const double extent = mergedsupport::atLeastOneStep(c, index->step()->value().value()).width();
        // The stop is moved out by what the widening added. With beams covering 8 and a pass
        // widened to an index step of 10, a stop of 100 goes in as 100 + 10 - 8 = 102; without
        // widening the two widths cancel and it stays 100.
        settings.resampleCount = mergedsupport::resampleCount(double(orientationLimit()), c.width(),
            index->start()->variantValue().toDouble(), index->stop()->variantValue().toDouble() + extent - c.width());
    }
    // exportExtractorSettings calls this method, so preparing an export refreshes the view's
    // stripe count and sizing too.
    calculateNbBucketStripes();
    sizing().apply();
}

void YMergedCScan::cumulatorSettings(zel::param::Transaction&, zel::datasource::CumulatorSettings& settings)
{
    mergedsupport::fillCumulatorSettings(*this, false, true, settings);
}

void YMergedCScan::beforeRenderSlices(const zel::datasource::SliceList& list)
{
    // The ratio function is the same as in kMergedCScanProcesses; a change to one calls for the
    // same change to the other.
    mergedsupport::fitToGrid(*this, renderRecord(), list, &CalculateRatioCScan, false);
}

void YMergedCScan::exportExtractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    extractorSettings(t, settings);
    zel::config::Scan* s = scan();
    // Replaces the pixel-dependent count by one value per exit point, at least 1 for an empty
    // list. A mono scan keeps the 1 it already has.
    if (!s->isMono())
        settings.resampleCount = quint32(qMax(1, s->focalLaws().interExitPointList()->value().size()));
}

void YMergedCScan::exportCumulatorSettings(zel::param::Transaction& t, zel::datasource::CumulatorSettings& settings)
{
    cumulatorSettings(t, settings);
    zel::config::Scan* s = scan();
    // One column per beam and index frame: 32 exit points over 50 frames give 1600. The product is
    // taken in double, so it cannot overflow an integer.
    if (!s->isMono())
        settings.columnQty = double(s->focalLaws().interExitPointList()->value().size())
            * double(config()->encoders()->indexAxis()->frameQty()->value().value());
    settings.emitPeriodically = false;
}

void YMergedCScan::subscribeToParamSys()
{
    // One transaction spans the three subscriptions: the base's, the C-scan handler's and the
    // index frame's.
    zel::logger::logExceptions(QStringLiteral("YMergedCScan::subscribeToParamSys"), [this] {
        zel::param::Transaction guard;
        YProjectionView::subscribeToParamSys();
        mCScanSettings.subscribeToParamSys();
        mergedsupport::watchIndexFrame(*this, watch().measure());
    });
}

bool YMergedCScan::exportToCSV(QString fileName)
{
    // slicesProcess handles events while the file is read, so another request can arrive with the
    // first still on the stack.
    if (mExport) {
        zel::logger::warn(QStringLiteral("YMergedCScan::exportToCSV: an export is running, %1 is refused")
                              .arg(fileName.isEmpty() ? QStringLiteral("another") : fileName));
        return false;
    }
    // Declared before the chain and so destroyed after it: the reader never outlives the flag it
    // points to.
    ExportRun run;
    run.view = this;
    std::unique_ptr<zel::datasource::StepList> chain;
    try {
        zel::datasource::ReaderSettings reader;
        zel::datasource::ExtractorSettings extractor;
        zel::datasource::CumulatorSettings cumulator;
        cumulator.sliceQty = 1;
        cumulator.depthMode = false;
        cumulator.emitPeriodically = true;
        {
            // The settings builders run under the data lock, as on the
            // view's own path.
            DatafeedMutexLocker lock(this);
            // The lock and the transaction both end with this block, so neither is held while the
            // file is read and events are handled.
            zel::param::Transaction guard;
            readerSettings(guard, reader);
            exportExtractorSettings(guard, extractor);
            exportCumulatorSettings(guard, cumulator);
        }
        delete mProgressDialog.data();
        mExportFileName = fileName;
        QWidget* parent = widget() ? widget()->window() : nullptr;
        auto* dialog = new QProgressDialog(
            QCoreApplication::translate("YMergedCScan", "Processing Data..."), QString(), 0, cumulator.sliceQty, parent);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setWindowTitle(QCoreApplication::translate("YMergedCScan", "Export"));
        dialog->setMinimumDuration(0);
        // Without a button the dialog offers no cancelling; the run is cancelled when the view
        // goes away.
        dialog->setCancelButton(nullptr);
        dialog->show();
        dialog->setValue(0);
        mProgressDialog = dialog;

        chain = std::make_unique<zel::datasource::StepList>();
        auto* fileReader = new zel::datasource::UtDataFileReader(nullptr);
        fileReader->setCancelFlag(&run.cancel);
        chain->append(fileReader);
        for (zel::datasource::StepCreator* creator : steps())
            chain->append(creator->create(nullptr));
        chain->setOutput(this, SLOT(exportSliceList(zel::datasource::SliceList)));
        chain->connectSteps();
        connect(chain->last(), SIGNAL(sliceProcessed(int)), this, SLOT(slicesProcess(int)));
        give(chain->at(0), reader);
        give(chain->at(1), extractor);
        give(chain->last(), cumulator);
        // The reset follows the settings, so the cumulator starts the run with them in place.
        if (auto* c = dynamic_cast<zel::datasource::Cumulator*>(chain->last()))
            c->reset();
        // Set just before the read, since slicesProcess and exportSliceList ignore calls while it
        // is null.
        mExport = &run;
        fileReader->run();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("Failed in YMergedCScan::exportToCSV  : ") + message);
        });
    }
    // Closed during the export: nothing of the view is touched any more.
    if (!run.view)
        return false;
    mExport = nullptr;
    delete mProgressDialog.data();
    mExportFileName.clear();
    // A list that was delivered but not written returns false without this message.
    if (!run.delivered && !run.cancel.load()) {
        zel::logger::warn(QStringLiteral("YMergedCScan::exportToCSV: no data to export"));
        zel::gui::MessageBox::postMessage(QMessageBox::Information,
            QCoreApplication::translate("YMergedCScan", "There is no data to export."),
            QCoreApplication::translate("YMergedCScan", "Export"));
    }
    return run.written;
}

void YMergedCScan::slicesProcess(int sliceProcessed)
{
    // Copied to a local because the events below may destroy the view, after which mExport can no
    // longer be read.
    ExportRun* run = mExport;
    if (!run || !mProgressDialog)
        return;
    mProgressDialog->setValue(sliceProcessed);
    // Gives the dialog up to 100 ms to repaint and react between slices.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    // The events may have closed the view: then only the run is read.
    if (!run->view)
        run->cancel.store(true);
}

void YMergedCScan::exportSliceList(const zel::datasource::SliceList& list)
{
    ExportRun* run = mExport;
    if (!run || list.slices.isEmpty())
        return;
    run->delivered = true;
    // The application-modal dialog has to go before a save dialog can take input. Later progress
    // calls then find it null and return.
    delete mProgressDialog.data();
    zel::logger::logExceptions(QStringLiteral("YMergedCScan::exportSliceList"), [&] {
        std::unique_ptr<zel::config::CSVDoc> doc = makeCSVDoc(list);
        doc->setScanName(scanRefId());
        run->written = mExportFileName.isEmpty()
            ? doc->save(zel::enums::View2dType::Value(zel::enums::View2dType::MergedCScan).toString())
            : doc->writeFile(mExportFileName);
    });
    mExportFileName.clear();
}

std::unique_ptr<zel::config::CSVDoc> YMergedCScan::makeCSVDoc(const zel::datasource::SliceList& slices)
{
    return projectionsupport::cScanCSVDoc(*this, slices);
}
