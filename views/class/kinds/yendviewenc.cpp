/*
 * Builds the encoded end view from the box steps and a process table, leaving limits, conversions
 * and colours to YEncodedProjectionView.
 */
#include "views/class/kinds/yendviewenc.h"

#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

namespace {

// The limit, cursor and marker functions are those of YEndView; the scale and the two colour
// functions are the encoded ones. followsBox makes the base's subscribeToParamSys watch the box.
const projectionsupport::Processes kProcesses = {&CalculateRatioEndViewEnc, &FindVLimitsForEndView,
    &FindXYForEndView, &projectionsupport::scanAxisMarker, &colorData16BitsForStripe, &colorData16BitsForDepthEnd,
    /*scalesEveryOrientation*/ false, /*cursorEveryOrientation*/ false,
    /*followsEncoders*/ false, /*followsBox*/ true};

} // namespace

YEndViewEnc::YEndViewEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YEncodedProjectionView(zel::enums::View2dType::EncodedEnd, fileId, scanRefId,
        zel::cursor::Axis(zel::enums::Axis::Z), masterCursorName, steps(), kProcesses)
{
}

YEndViewEnc::~YEndViewEnc()
{
    // Ends the feed before this class's part of the object goes.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YEndViewEnc::steps()
{
    return boxSteps();
}

QList<ViewPositionAxis> YEndViewEnc::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::Amplitude, zel::enums::Axis::IndexEncoder});
}
