/*
 * Feeds one scan through extraction, soft gain and a single cumulator, and maps the result to
 * pixels with the free functions for the NCS scan. computeLimits() prepares the render record that
 * the range and position methods work with. Feed restarts and settings requests are counted, and
 * the reader is asked for the whole file unless a list of frames has been set.
 */
#include "views/tests/testncview.h"
#include "views/tests/yviewtestaccess.h"

#include "views/draw/colorstages.h"
#include "views/draw/viewproperties.h"
#include "views/draw/ydraw2d.h"
#include "views/process/limitsprocess.h"
#include "views/process/cursorposprocess.h"
#include "views/process/pixelmaps.h"

#include "config/config.h"
#include "config/file.h"
#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "dorvutils/storage.h"
#include "paramsys/transaction.h"

TestNcView::TestNcView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName, int type)
    : YNCView(type, fileId, scanRefId, false, true,
        zel::cursor::Axis(zel::enums::Axis::MetalPath), zel::cursor::Axis(zel::enums::Axis::FocalLaw),
        masterCursorName, steps())
{
    sizing().setKind(YViewSizing::Kind::BeamBySample);
}

TestNcView::~TestNcView()
{
    // The thread goes before the records it renders into.
    disconnectDataFeed();
}

bool TestNcView::refreshTimerActive() const
{
    return YViewTestAccess::refreshTimerActive(*this);
}

QList<zel::datasource::StepCreator*> TestNcView::steps()
{
    using namespace zel::datasource;
    // The steps are listed as extractor, transformer, cumulator. The list is built while the base
    // class is being constructed, so nothing here may use this object's members.
    return {const_cast<ExtractorStepCreator*>(ScanExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

void TestNcView::computeLimits()
{
    CalculateRatioNCSScan(scanData(), renderRecord());
    // One zeroed entry per pixel, 256000 for a 640 x 400 view, put in place at the current size
    // before the map is built.
    renderRecord().setPixelSampleMap(QVector<int>(renderData().width() * renderData().height(), 0));
    BuildPixelMapForNCSScan(scanData(), renderRecord());
}

// The sound path runs across, the beams down (orientation 0).
void TestNcView::horizontalRange(float& first, float& second)
{
    // The orientation decides which axis carries the sound path, and verticalRange() makes the
    // opposite choice. When neither orientation holds, the callback leaves both limits as they
    // are.
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindHLimitsForCalibCurve(scanData(), renderRecord(), first, second);
    });
}

void TestNcView::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindHLimitsForCalibCurve(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
    });
}

void TestNcView::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    // Without a position, x and y keep what the caller put in them.
    if (!pos)
        return;
    FindXYForNCSScan(cursorPosValues(*pos), scanData(), renderRecord(), x, y);
    mirrorPoint(x, y);
}

void TestNcView::dataPointToPixel(ViewDataPoint& point)
{
    FindXYFromDataPoint(scanData(), renderRecord(), point);
    mirrorPoint(point.x, point.y);
}

void TestNcView::restartDataFeed()
{
    ++mRestarts;
    YNCView::restartDataFeed();
}

void TestNcView::clearBuffers()
{
    // Held to the end, so the base's clearing, the rebuilt pixel map and the wiped drawer are one
    // step for whoever else takes this lock.
    zel::session::DatafeedMutexLocker lock(this);
    YNCView::clearBuffers();
    BuildPixelMapForNCSScan(scanData(), renderRecord());
    if (renderData().drawer())
        y2dClearBuffer(renderData().drawer());
}

void TestNcView::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    ++mSettingsSent;
    // Chosen after YView has filled the settings, so either list of frames replaces what was
    // there.
    if (!mPassFrames.isEmpty()) {
        settings.frameIds = mPassFrames;
        return;
    }
    settings.frameIds = allFrameIds(this);
}

QList<quint32> TestNcView::allFrameIds(const YView* view)
{
    zel::param::Transaction guard(true);
    // Ids are counted up from zero, not read from the storage: 21 frames give 0 to 20, and none
    // give an empty list.
    const quint64 frames = view->file()->storage().frameQty();
    QList<quint32> ids;
    for (quint64 id = 0; id < frames; ++id)
        ids.append(quint32(id));
    return ids;
}
