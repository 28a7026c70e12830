/*
 * Configures an encoded projection seen from above: the constructor hands the base class the X
 * axis, the box steps and one table of processing functions and flags. The position entries add
 * amplitude and the index encoder.
 */
#include "views/class/kinds/ytopviewenc.h"

#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

namespace {

const projectionsupport::Processes kProcesses = {&CalculateRatioCScan, &FindVLimitsForTopView,
    &FindXYForTopView, &projectionsupport::scanAxisMarker, &colorData16BitsForStripe, &colorData16BitsForDepthTop,
    /*scalesEveryOrientation*/ false, /*cursorEveryOrientation*/ false,
    /*followsEncoders*/ false, /*followsBox*/ true};

} // namespace

YTopViewEnc::YTopViewEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YEncodedProjectionView(zel::enums::View2dType::EncodedTop, fileId, scanRefId,
        zel::cursor::Axis(zel::enums::Axis::X), masterCursorName, steps(), kProcesses)
{
}

YTopViewEnc::~YTopViewEnc()
{
    // Runs while the object is still a YTopViewEnc; once this body ends, virtual calls no longer
    // reach its overrides.
    disconnectDataFeed();
}

// Static, so the constructor can call it before its base exists.
QList<zel::datasource::StepCreator*> YTopViewEnc::steps()
{
    return boxSteps();
}

QList<ViewPositionAxis> YTopViewEnc::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::Amplitude, zel::enums::Axis::IndexEncoder});
}
