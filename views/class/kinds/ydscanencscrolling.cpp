/*
 * Shows the beam under the master cursor, each A-scan stored at its scan position as it arrives.
 * Extraction and soft gain are those of `YDScan`, but the slices go through `SingleCumulator`, and
 * placing and scrolling are left to `YEncodedBeamView`. This class adds the choice of beam, the
 * axes and the cursor conversion.
 */
#include "views/class/kinds/ydscanencscrolling.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/beamextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

// The last argument gives the limits of the sound path, which the base uses for the side that
// doesn't carry the scan axis.
YDScanEncScrolling::YDScanEncScrolling(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YEncodedBeamView(zel::enums::View2dType::EncodedDScan, fileId, scanRefId,
        zel::cursor::Axis(zel::enums::Axis::MetalPath), masterCursorName, steps(), &FindLimitsForSoundPathWindow)
{
}

YDScanEncScrolling::~YDScanEncScrolling()
{
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YDScanEncScrolling::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(BeamExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

// The beam is listed because `extractorSettings` takes it from the cursor.
QList<ViewPositionAxis> YDScanEncScrolling::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::FocalLaw, zel::enums::Axis::IndexEncoder});
}

void YDScanEncScrolling::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    if (isHorizontalOrientation() || isVerticalOrientation()) {
        zel::logger::logExceptions(QStringLiteral("YDScanEncScrolling::cursorPosToPixel"), [&] {
            // The conversion runs inside a transaction, opened within the lambda so that an
            // exception closes it before being logged. The point is still mirrored afterwards,
            // with whatever `x` and `y` then hold.
            zel::param::Transaction guard(true);
            FindXYForEncodedScrolling(cursorPosValues(*pos), scanData(), renderRecord(), x, y);
        });
    }
    mirrorPoint(x, y);
}

zel::cursor::Axis YDScanEncScrolling::horizontalAxis() const
{
    return horizontalAxisForDepthPath();
}

zel::cursor::Axis YDScanEncScrolling::verticalAxis() const
{
    return verticalAxisForDepthPath();
}

void YDScanEncScrolling::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    // Needs the base's beam index as input, hence the order of the two calls.
    settings.beamIndex = projectionsupport::cursorBeam(*this, settings.beamIndex);
}

void YDScanEncScrolling::updateParamSysCritical()
{
    YEncodedBeamView::updateParamSysCritical();
}
