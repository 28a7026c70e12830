/*
 * Paints the merged C-scan as slices arrive, with one resampled value per beam. The settings come
 * from the general view, the C-scan handler and the beam count, and the draw stages depend on
 * orientation and on whether there is a single beam. Limits, conversions and colours go through
 * the process table in YEncodedProjectionView.
 */
#include "views/class/kinds/ymergedcscanenc.h"

#include "views/class/kinds/mergedsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/draw/paintstages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "config/scans/scanelementsleaves.h"
#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/spacegatedzoneenvelopeextractor.h"
#include "datasource/steps/extractorsettings.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

namespace {

// Shares its scale, limit, cursor and marker functions with YMergedCScan, but colours with the
// stripe variants. With followsBox false the base sets up no box watch.
const projectionsupport::Processes kMergedCScanEncProcesses
    = {&CalculateRatioCScan, &mergedsupport::exitIndexRange, &FindXYForMergedCScan, &FindXYFromDataPointForEncoded,
          &colorData16BitsForStripe, &colorData16BitsForDepthCScan, /*scalesEveryOrientation*/ false,
          /*cursorEveryOrientation*/ true, /*followsEncoders*/ false, /*followsBox*/ false};

} // namespace

YMergedCScanEnc::YMergedCScanEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YEncodedProjectionView(zel::enums::View2dType::MergedCScanEncoded, fileId, scanRefId,
        zel::cursor::Axis(zel::enums::Axis::X), masterCursorName, steps(), kMergedCScanEncProcesses)
    , mCScanSettings(this)
{
    setZoomRectAllowed(false);
}

YMergedCScanEnc::~YMergedCScanEnc()
{
    // The thread goes before the handler and the records it reads.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YMergedCScanEnc::steps()
{
    using namespace zel::datasource;
    // Same extractor and gain as YMergedCScan, but ends in SingleCumulator in place of the
    // position-based one.
    return {const_cast<ExtractorStepCreator*>(SpaceGatedZoneEnvelopeExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

void YMergedCScanEnc::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    mCScanSettings.fillExtractorSettings(settings);
    settings.resample = true;
    zel::config::Scan* s = scan();
    // The count follows the beams and not the pixels: 32 beams give 32 values, while a mono scan
    // or a quantity of 0 gives 1.
    settings.resampleCount = s->isMono() ? 1u : qMax(1u, s->elements().beamQty()->value().value());
    calculateNbBucketStripes();
    sizing().apply();
}

void YMergedCScanEnc::appendDrawStages(QList<RenderStage>& stages)
{
    // One beam selects the block stages, more select the line stages: 32 beams in horizontal
    // orientation take drawMergedEncodedColumnLines. In neither orientation nothing is appended,
    // and the base's draw stages are not called.
    const bool block = scanData().beamCount() == 1;
    if (isHorizontalOrientation())
        stages.append(block ? &drawMergedEncodedColumnBlock : &drawMergedEncodedColumnLines);
    else if (isVerticalOrientation())
        stages.append(block ? &drawMergedEncodedRowBlock : &drawMergedEncodedRowLines);
}

void YMergedCScanEnc::subscribeToParamSys()
{
    // The handler subscribes after the base, inside the same transaction.
    zel::logger::logExceptions(QStringLiteral("YMergedCScanEnc::subscribeToParamSys"), [this] {
        zel::param::Transaction guard;
        YEncodedProjectionView::subscribeToParamSys();
        mCScanSettings.subscribeToParamSys();
    });
}
