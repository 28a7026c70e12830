/*
 * Hands the limits, display ranges, cursor and marker conversions and the colour stage of an
 * encoded stripe view to projectionsupport. Most calls pass the view, its render record and
 * mProcesses, the table of functions and flags that a derived kind gives to the constructor.
 * Storing and drawing the stripes stays with YStripeViewEnc. Subscription starts in the base and
 * adds a watch on the box when the table asks for it.
 */
#include "views/class/kinds/yencodedprojectionview.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

YEncodedProjectionView::YEncodedProjectionView(int type, const QString& fileId, const QString& scanRefId,
    const zel::cursor::Axis& vertical, const QString& masterCursorName,
    const QList<zel::datasource::StepCreator*>& steps, const projectionsupport::Processes& processes)
    : YStripeViewEnc(type, fileId, scanRefId, vertical, masterCursorName, steps)
    , mProcesses(processes)
{
}

YEncodedProjectionView::~YEncodedProjectionView()
{
    // The feed is cut while mProcesses and the overrides that read it still exist; by the time the
    // base destructor runs, both are gone.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YEncodedProjectionView::boxSteps()
{
    using namespace zel::datasource;
    // The creators are handed out as pointers to const while the list holds plain pointers, hence
    // the casts. The order is that of the pipeline: extract, apply gain, cumulate.
    return {const_cast<ExtractorStepCreator*>(SpaceEnvelopeZoneExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

void YEncodedProjectionView::computeLimits()
{
    projectionsupport::computeScales(*this, renderRecord(), mProcesses);
}

void YEncodedProjectionView::horizontalRange(float& first, float& second)
{
    // The first flag picks the axis, true here and false in verticalRange; the second is true in
    // both.
    guardedRange(first, second,
        [&] { projectionsupport::displayRange(*this, renderRecord(), mProcesses, true, true, first, second); });
}

void YEncodedProjectionView::verticalRange(float& first, float& second)
{
    guardedRange(first, second,
        [&] { projectionsupport::displayRange(*this, renderRecord(), mProcesses, false, true, first, second); });
}

void YEncodedProjectionView::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    projectionsupport::cursorToPixel(*this, renderRecord(), mProcesses, pos, x, y);
}

void YEncodedProjectionView::dataPointToPixel(ViewDataPoint& point)
{
    projectionsupport::markerToPixel(*this, renderRecord(), mProcesses, point);
}

void YEncodedProjectionView::appendColorStages(QList<RenderStage>& stages)
{
    projectionsupport::appendColorStage(*this, mProcesses, stages);
}

void YEncodedProjectionView::subscribeToParamSys()
{
    // The base subscribes for every kind; one whose table has followsBox false, such as
    // YMergedCScanEnc, stops after it.
    YStripeViewEnc::subscribeToParamSys();
    if (!mProcesses.followsBox)
        return;
    // className() comes through the virtual metaObject(), so the log names the derived view.
    zel::logger::logExceptions(
        QStringLiteral("%1::subscribeToParamSys").arg(QLatin1String(metaObject()->className())), [this] {
            zel::param::Transaction guard;
            // A moved or resized box recomputes the stripes and starts over.
            projectionsupport::watchBoxLeaves(*this, watch().measure());
        });
}
