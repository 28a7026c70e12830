/*
 * Draws recorded thickness columns as a picture of scan position against depth, with the curves on
 * top. An extractor, a gain transformer and a cumulator deliver the slices; before they are
 * rendered, the settings member publishes the reference fraction of each column, which valueAt
 * returns and cursorPosToPixel uses to shift the cursor. Ranges, axes and pixel positions swap
 * their roles with the orientation, so a change to one of them has to be matched in the others.
 * Gate and option changes arrive through the slots at the end, which leave the work to the same
 * settings member.
 */
#include "views/class/kinds/ythicknessbscan.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/curvestages.h"
#include "views/draw/ydraw2d.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"
#include "views/process/viewlookups.h"

#include "config/csv/viewdatacsvdoc.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "datasource/cumulators/staticcumulator.h"
#include "datasource/extractors/depththresholdbeamextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursorpos.h"
#include "ylib/logexceptions.h"

#include <cmath>

using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;

YThicknessBScan::YThicknessBScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YNCView(zel::enums::View2dType::ThicknessBScan, fileId, scanRefId, false, true,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), zel::cursor::Axis(zel::enums::Axis::MetalPath),
        masterCursorName, steps())
    , mSettings(this)
{
    // Done in the body because setUp calls back into the view, whose base has to be complete by
    // then.
    sizing().setKind(YViewSizing::Kind::FrameBySample);
    mSettings.setUp();
}

YThicknessBScan::~YThicknessBScan()
{
    // The feed first: the thread may still read what the watchers drive.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YThicknessBScan::steps()
{
    using namespace zel::datasource;
    // The creators are handed out as const while the list takes mutable pointers, hence the casts.
    // The steps stand in the order in which data passes them.
    return {const_cast<ExtractorStepCreator*>(DepthThresholdBeamExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(StaticCumulator::creator())};
}

QList<ViewPositionAxis> YThicknessBScan::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::FocalLaw, zel::enums::Axis::IndexEncoder});
}

void YThicknessBScan::computeLimits()
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        CalculateRatioLinesSamples(scanData(), renderRecord());
}

void YThicknessBScan::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation()) {
            // Horizontal orientation puts the scan axis here and depth in verticalRange; vertical
            // orientation swaps the two. In any other orientation neither method sets limits.
            FindLimitsForScanAxis(scanData(), renderRecord(), first, second);
        } else if (isVerticalOrientation()) {
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
            YThicknessBScanSettings::referToReference(scanData().isThicknessReferenced(), first, second);
        }
    });
}

void YThicknessBScan::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation()) {
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
            YThicknessBScanSettings::referToReference(scanData().isThicknessReferenced(), first, second);
        } else if (isVerticalOrientation()) {
            FindLimitsForScanAxis(scanData(), renderRecord(), first, second);
        }
    });
}

void YThicknessBScan::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    if (isHorizontalOrientation() || isVerticalOrientation()) {
        // The values are read with the thickness flag because a referenced cursor is placed in two
        // moves: first as a plain depth, then by the shift of its column.
        const CursorPosValues values = cursorPosValues(*pos, scanData().isThicknessReferenced());
        FindXYForDScan(values, scanData(), renderRecord(), x, y);
        if (scanData().isThicknessReferenced() && values.rangePath != 0.0) {
            // The cursor moves by the sound path of its column's reference
            // detection. A range of 0 has no fraction: no shift.
            double startPath = 0.0;
            {
                Transaction read(true);
                if (zel::config::Scan* s = pos->scan())
                    startPath = s->paths().startPath()->variantValue().toDouble();
            }
            // The origin's depth over the picture's span, as the point's.
            const double span = double(scanData().stopPath()) - scanData().startPath();
            // valueAt is (origin - start path) / range, so multiplying by the range and adding the
            // start path brings back the origin's depth. With start 5, range 20 and fraction 0.25
            // that is 10; over a span of 25 it is 0.4, or 80 pixels of a 200 pixel height. Without
            // a positive span the range divides instead, which the condition above has shown not
            // to be 0.
            const double d = (valueAt(int(values.scanFrame)) * values.rangePath + startPath)
                / (span > 0.0 ? span : values.rangePath);
            // Only the coordinate that carries depth moves: y in horizontal orientation, x in
            // vertical.
            if (isHorizontalOrientation())
                y = int(std::trunc(y - d * renderData().height()));
            else
                x = int(std::trunc(x - d * renderData().width()));
        }
    }
    // Mirroring comes last, as the shift above is worked out in the picture before it is mirrored.
    mirrorPoint(x, y);
}

void YThicknessBScan::dataPointToPixel(ViewDataPoint& point)
{
    // Frames along the scan axis, as the picture runs them.
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYFromDataPointForEncoded(scanData(), renderRecord(), point);
    mirrorPoint(point.x, point.y);
}

void YThicknessBScan::clearBuffers()
{
    // One lock spans the clearing, the new pixel map and the drawer's buffer, so that whoever else
    // takes it never meets cleared data beside an old map.
    DatafeedMutexLocker lock(this);
    YNCView::clearBuffers();
    if (isHorizontalOrientation() || isVerticalOrientation())
        BuildPixelMapForBScan(scanData(), renderRecord());
    // A view may be cleared before it has a drawer.
    if (renderData().drawer())
        y2dClearBuffer(renderData().drawer());
}

double YThicknessBScan::valueAt(int column) const
{
    return mSettings.fraction(column);
}

zel::cursor::Axis YThicknessBScan::shownAxis(const zel::cursor::Axis& axis) const
{
    // Without an encoder axis there is no scan position to show, so the axis counts frames.
    if (axis.kind() == zel::enums::Axis::ScanEncoder && scanData().encoderAxisCount() == 0)
        return zel::cursor::Axis(zel::enums::Axis::Frame);
    if (axis.kind() == zel::enums::Axis::MetalPath) {
        // Depths below the column's reference detection when referenced.
        zel::cursor::Axis z(zel::enums::Axis::Z);
        z.setFrameRelative(scanData().isThicknessReferenced());
        return z;
    }
    return axis;
}

zel::cursor::Axis YThicknessBScan::horizontalAxis() const
{
    // The geometry names its axes as the horizontal orientation shows them, so the vertical
    // orientation takes the other one. An orientation that is neither answers X.
    if (isHorizontalOrientation())
        return shownAxis(viewGeometry().horizontalDataAxis());
    if (isVerticalOrientation())
        return shownAxis(viewGeometry().verticalDataAxis());
    return zel::cursor::Axis(zel::enums::Axis::X);
}

zel::cursor::Axis YThicknessBScan::verticalAxis() const
{
    if (isHorizontalOrientation())
        return shownAxis(viewGeometry().verticalDataAxis());
    if (isVerticalOrientation())
        return shownAxis(viewGeometry().horizontalDataAxis());
    return zel::cursor::Axis(zel::enums::Axis::X);
}

void YThicknessBScan::appendPreColorStages(QList<RenderStage>& stages)
{
    // Without the B-scan only the curves show, on a cleared buffer.
    if (!mSettings.showBScan())
        stages.append(&clearDrawBuffer);
}

void YThicknessBScan::appendColorStages(QList<RenderStage>& stages)
{
    // Both conditions are tested while the list is built, not while it runs; a change of the
    // B-scan option therefore needs the rebuild that changeViewMode does.
    if (mSettings.showBScan() && scanData().dataResolution() == 1)
        stages.append(&colorAndDrawStripeList16Bits);
}

void YThicknessBScan::appendOverlayStages(QList<RenderStage>& stages)
{
    YNCView::appendOverlayStages(stages);
    stages.append(&drawThicknessCurves);
}

void YThicknessBScan::readerSettings(Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    // Set after the base call, so that the frames of the index line replace whatever frames the
    // base has chosen.
    settings.frameIds = projectionsupport::indexLineFrames(*this);
}

void YThicknessBScan::extractorSettings(Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    mSettings.fillExtractorSettings(settings);
}

void YThicknessBScan::transformerSettings(Transaction&, zel::datasource::TransformerSettings&)
{
    // The thickness columns keep the transformer's defaults.
}

void YThicknessBScan::cumulatorSettings(Transaction&, zel::datasource::CumulatorSettings& settings)
{
    // One slice per frame lets a column number stand for a frame: the fractions are stored by
    // position in the slice list, and cursorPosToPixel asks for them by scan frame.
    settings.sliceQty = scanData().frameCount();
}

void YThicknessBScan::beforeRenderSlices(const zel::datasource::SliceList& list)
{
    // Published ahead of the drawing, so that valueAt answers for the list about to be shown.
    mSettings.publishFractions(list, scanData().isThicknessReferenced());
}

void YThicknessBScan::subscribeToParamSys()
{
    Transaction guard;
    YNCView::subscribeToParamSys();
}

void YThicknessBScan::updateParamSysBasic()
{
    YView::updateParamSysBasic();
    zel::logger::logExceptions(QStringLiteral("YThicknessBScan::updateParamSysBasic"), [this] { refreshData(); });
}

void YThicknessBScan::reconnectGatesOptions()
{
    // The callback only renews the watcher's dependencies and reports whether a reference gate is
    // selected; storing that flag is left to reconnect, which compares it with the old one first.
    mSettings.reconnect(QStringLiteral("YThicknessBScan::reconnectGatesOptions"), [this] {
        Transaction guard;
        return mSettings.rebuildDependencies();
    });
}

void YThicknessBScan::changingBScanViewMode()
{
    mSettings.changeViewMode(QStringLiteral("YThicknessBScan::changingBScanViewMode"));
}

bool YThicknessBScan::exportToCSV(QString fileName)
{
    return projectionsupport::exportSlices(*this, fileName, [this](const zel::datasource::SliceList& slices)
        -> std::unique_ptr<zel::config::CSVDoc> {
        return std::make_unique<zel::config::ViewDataCSVDoc>(widget(), slices, 1);
    });
}
