#include "views/class/kinds/yncsscan.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/process/viewlookups.h"

#include "views/draw/ydraw2d.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/steps/readersettings.h"
#include "datasource/transformers/softgaintransformer.h"
#include "dorvutils/storage.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"

#include <QSet>

#include <cmath>

using zel::session::DatafeedMutexLocker;

namespace {

// The beams run along the rows (the columns when the view stands on end),
// each over a band centred on its index: the range covers the bands, as the
// cursors and the picture place the beams.
void beamLimits(const ViewScanData& layout, float& first, float& second)
{
    first = -0.5f;
    second = float(layout.beamCount()) - 0.5f;
}

} // namespace

YNCSScan::YNCSScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YNCView(zel::enums::View2dType::NonCorrectedSScan, fileId, scanRefId, false, true,
        zel::cursor::Axis(zel::enums::Axis::MetalPath), zel::cursor::Axis(zel::enums::Axis::FocalLaw),
        masterCursorName, steps())
{
    sizing().setKind(YViewSizing::Kind::BeamBySample);
}

YNCSScan::~YNCSScan()
{
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YNCSScan::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(ScanExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

QList<quint32> YNCSScan::shownFrame(const QList<quint32>& line, const QList<quint64>& stored, double frame)
{
    const QSet<quint64> kept(stored.cbegin(), stored.cend());
    if (std::isfinite(frame) && frame >= 0.0 && frame < 4294967296.0 && kept.contains(quint64(frame)))
        return {quint32(frame)};
    // A cell the recording skipped: the S-scan of the line nearest to it.
    QList<quint32> nearest;
    double distance = 0.0;
    for (quint32 id : line) {
        if (!kept.contains(id))
            continue;
        const double d = std::isfinite(frame) ? std::abs(double(id) - frame) : 0.0;
        if (nearest.isEmpty() || d < distance) {
            nearest = {id};
            distance = d;
        }
    }
    return nearest;
}

QList<ViewPositionAxis> YNCSScan::positionAxes() const
{
    // A recorded file's view follows the master cursor to its frame.
    return projectionsupport::entries(*this, {zel::enums::Axis::ScanEncoder, zel::enums::Axis::IndexEncoder});
}

void YNCSScan::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    // The base names no frame: without these the view of a recorded file
    // stays empty.
    const QList<quint32> line = projectionsupport::indexLineFrames(*this, true);
    double frame = std::nan("");
    try {
        if (zel::session::Cursor* cursor = masterCursor())
            frame = pointFrame(cursorPoint(cursor, 0), scanData().framesPerIndexStep());
    } catch (const zel::param::ChildNotFoundException&) {
        // No point: the first stored frame of the first line.
    }
    settings.frameIds.clear();
    if (settings.storage)
        settings.frameIds = shownFrame(line, settings.storage->frameIds(), frame);
}

void YNCSScan::computeLimits()
{
    CalculateRatioNCSScan(scanData(), renderRecord());
}

void YNCSScan::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            beamLimits(scanData(), first, second);
    });
}

void YNCSScan::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            beamLimits(scanData(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
    });
}

void YNCSScan::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    FindXYForNCSScan(cursorPosValues(*pos), scanData(), renderRecord(), x, y);
    mirrorPoint(x, y);
}

void YNCSScan::dataPointToPixel(ViewDataPoint& point)
{
    FindXYFromDataPoint(scanData(), renderRecord(), point);
    mirrorPoint(point.x, point.y);
}

void YNCSScan::clearBuffers()
{
    // The frame calls this while the view thread's stages read the maps.
    DatafeedMutexLocker lock(this);
    YNCView::clearBuffers();
    if (isHorizontalOrientation() || isVerticalOrientation())
        BuildPixelMapForNCSScan(scanData(), renderRecord());
    if (renderData().drawer())
        y2dClearBuffer(renderData().drawer());
}
