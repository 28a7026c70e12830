/*
 * Sets up the top projection by handing YProjectionView a table of processing functions and flags,
 * and picks the CSV document that matches the current display mode.
 */
#include "views/class/kinds/ytopview.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "config/csv/thicknesscsvdoc.h"
#include "config/csv/viewdatacsvdoc.h"

namespace {

// Filled by position, so the entries must keep the order of the Processes fields. The plain stripe
// drawing comes before its depth counterpart.
const projectionsupport::Processes kTopProcesses = {&CalculateRatioLinesSamples, &FindVLimitsForTopView,
    &FindXYForTopView, &projectionsupport::scanAxisMarker, &colorAndDrawStripeList16Bits,
    &colorAndDrawStripeListDepthTop16Bits, /*scalesEveryOrientation*/ false, /*cursorEveryOrientation*/ false,
    /*followsEncoders*/ true, /*followsBox*/ true};

} // namespace

YTopView::YTopView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YProjectionView(zel::enums::View2dType::Top, fileId, scanRefId, false,
        zel::cursor::Axis(zel::enums::Axis::X), masterCursorName, steps(), kTopProcesses)
{
    sizing().setKind(YViewSizing::Kind::StripeFrames);
}

YTopView::~YTopView()
{
    // Disconnected before the base class parts are destroyed.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YTopView::steps()
{
    return boxSteps();
}

QList<ViewPositionAxis> YTopView::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::Amplitude, zel::enums::Axis::IndexEncoder});
}

std::unique_ptr<zel::config::CSVDoc> YTopView::makeCSVDoc(const zel::datasource::SliceList& slices)
{
    // Depth display exports thickness with the colour axis start and span; otherwise the slice
    // data is exported. The caller owns the returned document.
    if (renderData().depthMode())
        return std::make_unique<zel::config::ThicknessCSVDoc>(
            widget(), slices, renderData().colorAxisStart(), renderData().colorAxisSpan());
    return std::make_unique<zel::config::ViewDataCSVDoc>(widget(), slices, 0);
}
