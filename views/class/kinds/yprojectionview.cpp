/*
 * Draws the recorded projections by passing the view-specific work to the projectionsupport
 * functions, with mProcesses, fixed at construction, selecting the variant. The settings hooks
 * shape the data on its way in: which frames are read, which box is extracted and how many slices
 * are kept. Scales, ranges and pixel conversions all work on the same render record, so they have
 * to be computed from matching settings. Changes to watched parameters end in
 * updateParamSysCritical, which refits the stripes for the kinds that follow the box.
 */
#include "views/class/kinds/yprojectionview.h"

#include "views/draw/ydraw2d.h"
#include "views/process/pixelmaps.h"

#include "config/csv/csvdoc.h"
#include "datasource/cumulators/staticcumulator.h"
#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

using zel::session::DatafeedMutexLocker;

YProjectionView::YProjectionView(int type, const QString& fileId, const QString& scanRefId,
    bool cursorAxesFlag, const zel::cursor::Axis& vertical, const QString& masterCursorName,
    const QList<zel::datasource::StepCreator*>& steps, const projectionsupport::Processes& processes)
    : YNCView(type, fileId, scanRefId, false, cursorAxesFlag,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), vertical, masterCursorName, steps)
    , mProcesses(processes)
{
}

YProjectionView::~YProjectionView()
{
    // The feed is cut here, before mProcesses is destroyed and virtual calls fall back to the base
    // class.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YProjectionView::boxSteps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(SpaceEnvelopeZoneExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(StaticCumulator::creator())};
}

void YProjectionView::computeLimits()
{
    projectionsupport::computeScales(*this, renderRecord(), mProcesses);
}

void YProjectionView::horizontalRange(float& first, float& second)
{
    // The first of the two flags tells the axes apart: true here, false in verticalRange.
    guardedRange(first, second,
        [&] { projectionsupport::displayRange(*this, renderRecord(), mProcesses, true, false, first, second); });
}

void YProjectionView::verticalRange(float& first, float& second)
{
    guardedRange(first, second,
        [&] { projectionsupport::displayRange(*this, renderRecord(), mProcesses, false, false, first, second); });
}

void YProjectionView::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    projectionsupport::cursorToPixel(*this, renderRecord(), mProcesses, pos, x, y);
}

void YProjectionView::dataPointToPixel(ViewDataPoint& point)
{
    projectionsupport::markerToPixel(*this, renderRecord(), mProcesses, point);
}

void YProjectionView::clearBuffers()
{
    // The frame calls this while the view thread's stages read the maps.
    DatafeedMutexLocker lock(this);
    YNCView::clearBuffers();
    // The map is rebuilt after the base has cleared its buffers and under the same lock, so no
    // stage sees one without the other.
    if (isHorizontalOrientation() || isVerticalOrientation())
        BuildPixelMapForCScan(scanData(), renderRecord());
    if (renderData().drawer())
        y2dClearBuffer(renderData().drawer());
}

void YProjectionView::appendColorStages(QList<RenderStage>& stages)
{
    projectionsupport::appendColorStage(*this, mProcesses, stages);
}

void YProjectionView::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    // Assigned after the base call, so this list replaces whatever frames the base chose.
    settings.frameIds = projectionsupport::indexLineFrames(*this);
    if (mProcesses.followsEncoders)
        projectionsupport::followCursorEncoders(*this);
}

void YProjectionView::extractorSettings(
    zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    if (mProcesses.followsBox)
        extractSquareBox(t, settings);
}

void YProjectionView::cumulatorSettings(
    zel::param::Transaction&, zel::datasource::CumulatorSettings& settings)
{
    // One slice per frame: a scan of 200 frames asks the cumulator for 200 slices.
    settings.sliceQty = scanData().frameCount();
}

void YProjectionView::subscribeToParamSys()
{
    // Declared first so that one transaction spans both the base subscription and the box leaves.
    zel::param::Transaction guard;
    YNCView::subscribeToParamSys();
    if (mProcesses.followsBox)
        projectionsupport::watchBoxLeaves(*this, watch().critical());
}

void YProjectionView::updateParamSysCritical()
{
    if (!mProcesses.followsBox) {
        YNCView::updateParamSysCritical();
        return;
    }
    zel::logger::logExceptions(
        QStringLiteral("%1::updateParamSysCritical").arg(QLatin1String(metaObject()->className())), [this] {
            DatafeedMutexLocker lock(this);
            // Names YView directly, so the YNCView handling used in the branch above does not run
            // for box kinds.
            YView::updateParamSysCritical();
            // The stripes are refitted before the resize is flagged, all under the feed lock.
            projectionsupport::refitStripes(*this);
            setResizePending();
        });
}

bool YProjectionView::exportToCSV(QString fileName)
{
    // The lambda lets the shared export code reach the protected, kind-specific makeCSVDoc.
    return projectionsupport::exportSlices(
        *this, fileName, [this](const zel::datasource::SliceList& slices) { return makeCSVDoc(slices); });
}
