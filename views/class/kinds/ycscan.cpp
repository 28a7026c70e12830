#include "views/class/kinds/ycscan.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "config/csv/csvdoc.h"
#include "datasource/cumulators/staticcumulator.h"
#include "datasource/extractors/spacegatedzoneenvelopeextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"

namespace {

const projectionsupport::Processes kCScanProcesses
    // A marker's record already holds its pixel: it is only mirrored (a
    // conversion along the beam ratios would cross the picture's axes).
    = {&CalculateRatioCScan, &projectionsupport::cScanIndexRange, &FindXYForCScan, nullptr,
          &colorAndDrawStripeList16Bits, &colorAndDrawStripeListDepthCScan16Bits,
          /*scalesEveryOrientation*/ true, /*cursorEveryOrientation*/ true, /*followsEncoders*/ true,
          /*followsBox*/ false};

} // namespace

YCScan::YCScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YProjectionView(zel::enums::View2dType::CScan, fileId, scanRefId, true,
        zel::cursor::Axis(zel::enums::Axis::X), masterCursorName, steps(), kCScanProcesses)
    , mCScanSettings(this)
{
    sizing().setKind(YViewSizing::Kind::FrameByBeam);
}

YCScan::~YCScan()
{
    // The thread goes before the handler and the records it reads.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YCScan::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(SpaceGatedZoneEnvelopeExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(StaticCumulator::creator())};
}

QList<ViewPositionAxis> YCScan::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::IndexEncoder});
}

void YCScan::computeLimits()
{
    // The pixel map that follows spans the beams' stripes: count them
    // first, the extraction settings come only after the map.
    calculateNbBucketStripes();
    YProjectionView::computeLimits();
}

void YCScan::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YProjectionView::extractorSettings(t, settings);
    mCScanSettings.fillExtractorSettings(settings);
    calculateNbBucketStripes();
    sizing().apply();
}

void YCScan::subscribeToParamSys()
{
    zel::param::Transaction guard;
    YProjectionView::subscribeToParamSys();
    mCScanSettings.subscribeToParamSys();
}

std::unique_ptr<zel::config::CSVDoc> YCScan::makeCSVDoc(const zel::datasource::SliceList& slices)
{
    return projectionsupport::cScanCSVDoc(*this, slices);
}
