/*
 * Builds the end view on YProjectionView from the shared box steps and a table of end-view
 * functions. The base is left to run the table, while this class adds stripe-frame sizing, the
 * position axes and a CSV document suited to slices that run along depth.
 */
#include "views/class/kinds/yendview.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "config/csv/viewdatacsvdoc.h"

namespace {

// The braces fill Processes by position, so the entries have to keep the order of its members. Of
// the four flags just followsBox is set.
const projectionsupport::Processes kEndProcesses = {&CalculateRatioLinesSamples, &FindVLimitsForEndView,
    &FindXYForEndView, &projectionsupport::scanAxisMarker, &colorAndDrawStripeList16Bits,
    &colorAndDrawStripeListDepthEnd16Bits, /*scalesEveryOrientation*/ false, /*cursorEveryOrientation*/ false,
    /*followsEncoders*/ false, /*followsBox*/ true};

} // namespace

YEndView::YEndView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YProjectionView(zel::enums::View2dType::End, fileId, scanRefId, false,
        zel::cursor::Axis(zel::enums::Axis::Z), masterCursorName, steps(), kEndProcesses)
{
    sizing().setKind(YViewSizing::Kind::StripeFrames);
}

YEndView::~YEndView()
{
    // Cut here as well as further down, so that the feed ends while this class's overrides are
    // still in force.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YEndView::steps()
{
    return boxSteps();
}

QList<ViewPositionAxis> YEndView::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::Amplitude, zel::enums::Axis::IndexEncoder});
}

std::unique_ptr<zel::config::CSVDoc> YEndView::makeCSVDoc(const zel::datasource::SliceList& slices)
{
    // The slices run along the sound path: the document writes a depth row.
    return std::make_unique<zel::config::ViewDataCSVDoc>(widget(), slices, 1);
}
