/*
 * Builds the encoded C-scan from three data steps: gated extraction, soft gain and a cumulator
 * that stores the results. The base class draws with the functions listed in `kCScanEncProcesses`,
 * while `mCScanSettings` supplies the gate windows and follows their parameters. The stripe count
 * depends on the extraction settings, so it is renewed each time they are filled.
 */
#include "views/class/kinds/ycscanenc.h"

#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/spacegatedzoneenvelopeextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

namespace {

// The marker's pixel is the caller's: only mirrored.
const projectionsupport::Processes kCScanEncProcesses
    = {&CalculateRatioCScan, &projectionsupport::cScanIndexRange, &FindXYForCScan, nullptr, &colorData16BitsForStripe,
          &colorData16BitsForDepthCScan, /*scalesEveryOrientation*/ false,
          /*cursorEveryOrientation*/ true, /*followsEncoders*/ false, /*followsBox*/ false};

} // namespace

YCScanEnc::YCScanEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YEncodedProjectionView(zel::enums::View2dType::EncodedCScan, fileId, scanRefId,
        zel::cursor::Axis(zel::enums::Axis::X), masterCursorName, steps(), kCScanEncProcesses)
    , mCScanSettings(this)
{
}

YCScanEnc::~YCScanEnc()
{
    // The thread goes before the handler and the records it reads.
    disconnectDataFeed();
}

// Static because the constructor calls it for the base's arguments, before the object exists.
QList<zel::datasource::StepCreator*> YCScanEnc::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(SpaceGatedZoneEnvelopeExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

// Scan positions and beams already span the picture, which leaves the index line as the one
// position taken from the cursor.
QList<ViewPositionAxis> YCScanEnc::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::IndexEncoder});
}

void YCScanEnc::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    // Calls `YView` by name to pass over the settings of the classes between. The order matters:
    // the handler fills in the gates, then the stripes are counted, then the sizing is applied
    // with the new count.
    YView::extractorSettings(t, settings);
    mCScanSettings.fillExtractorSettings(settings);
    calculateNbBucketStripes();
    sizing().apply();
}

void YCScanEnc::subscribeToParamSys()
{
    YEncodedProjectionView::subscribeToParamSys();
    zel::logger::logExceptions(QStringLiteral("YCScanEnc::subscribeToParamSys"), [this] {
        // Declared inside the lambda, so an exception ends the transaction before it is logged;
        // the base's subscriptions, made earlier, stay.
        zel::param::Transaction guard;
        mCScanSettings.subscribeToParamSys();
    });
}
