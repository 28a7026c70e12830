/*
 * Builds the top view of a whole raster file from the envelope of the master box. The reader
 * settings ask for the whole file, the cumulator joins the slices by position, and
 * beforeRenderSlices fits the render record to the resulting grid. The index frame is watched in
 * addition to what the base subscribes to.
 */
#include "views/class/kinds/ymergedtopview.h"

#include "views/class/kinds/mergedsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "config/csv/csvdoc.h"
#include "datasource/cumulators/positionbasedcumulator.h"
#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

namespace {

// Filled by position in the member order of Processes. Both followsEncoders and followsBox are
// set, since the picture depends on the encoder grid and on the box, unlike YMergedCScan, which
// leaves the box out.
const projectionsupport::Processes kMergedTopProcesses = {&CalculateRatioLinesSamples,
    &mergedsupport::pathIndexRange, &FindXYForMergedTopView, &projectionsupport::scanAxisMarker,
    &colorAndDrawStripeList16Bits, &colorAndDrawStripeListDepthTop16Bits, /*scalesEveryOrientation*/ false,
    /*cursorEveryOrientation*/ false, /*followsEncoders*/ true, /*followsBox*/ true};

} // namespace

YMergedTopView::YMergedTopView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YProjectionView(zel::enums::View2dType::MergedTop, fileId, scanRefId, false,
        zel::cursor::Axis(zel::enums::Axis::X), masterCursorName, steps(), kMergedTopProcesses)
{
    setZoomRectAllowed(false);
    sizing().setKind(YViewSizing::Kind::StripeFrames);
}

YMergedTopView::~YMergedTopView()
{
    // The feed stops before this class's settings and render overrides go.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YMergedTopView::steps()
{
    using namespace zel::datasource;
    // The box extractor of the encoded top and end views, joined here by position so that passes
    // at different index positions share one picture.
    return {const_cast<ExtractorStepCreator*>(SpaceEnvelopeZoneExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(PositionBasedCumulator::creator())};
}

QList<ViewPositionAxis> YMergedTopView::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::Amplitude});
}

void YMergedTopView::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    mergedsupport::readWholeFile(*this, t, settings);
}

void YMergedTopView::cumulatorSettings(zel::param::Transaction&, zel::datasource::CumulatorSettings& settings)
{
    // The two flags are the reverse of those YMergedCScan passes.
    mergedsupport::fillCumulatorSettings(*this, true, false, settings);
}

void YMergedTopView::beforeRenderSlices(const zel::datasource::SliceList& list)
{
    // Uses the ratio function that also heads kMergedTopProcesses; the two have to change
    // together.
    mergedsupport::fitToGrid(*this, renderRecord(), list, &CalculateRatioLinesSamples, true);
}

void YMergedTopView::subscribeToParamSys()
{
    // The transaction opens before the base subscribes and also covers the index frame watch.
    zel::logger::logExceptions(QStringLiteral("YMergedTopView::subscribeToParamSys"), [this] {
        zel::param::Transaction guard;
        YProjectionView::subscribeToParamSys();
        mergedsupport::watchIndexFrame(*this, watch().measure());
    });
}

std::unique_ptr<zel::config::CSVDoc> YMergedTopView::makeCSVDoc(const zel::datasource::SliceList&)
{
    // Null means that there is no document, so a caller has to test the result before using it.
    return nullptr;
}

void YMergedTopView::updateParamSysCritical()
{
    YProjectionView::updateParamSysCritical();
}
