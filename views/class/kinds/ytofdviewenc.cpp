/*
 * Shows an encoded TOFD scan, leaving the scan axis to YEncodedBeamView and adding the depth side.
 * The cached mTofdRelation serves both cursor placement and the synchronisation reference, and
 * each parameter update invalidates it before the base class reacts.
 */
#include "views/class/kinds/ytofdviewenc.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/viewproperties.h"
#include "views/process/limitsprocess.h"
#include "views/process/viewlookups.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursorpos.h"
#include "ylib/logexceptions.h"

YTOFDViewEnc::YTOFDViewEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YEncodedBeamView(zel::enums::View2dType::EncodedTOFD, fileId, scanRefId, zel::cursor::Axis(zel::enums::Axis::Z),
        masterCursorName, steps(), &FindVLimitsForTOFD)
{
}

YTOFDViewEnc::~YTOFDViewEnc()
{
    // Disconnected while mTofdRelation and this class's overrides still exist.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YTOFDViewEnc::steps()
{
    using namespace zel::datasource;
    // No lateral-wave removal in this chain, unlike the one in YTOFDView.
    return {const_cast<ExtractorStepCreator*>(ScanExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

QList<ViewPositionAxis> YTOFDViewEnc::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::FocalLaw, zel::enums::Axis::IndexEncoder});
}

void YTOFDViewEnc::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    zel::logger::logExceptions(QStringLiteral("YTOFDViewEnc::cursorPosToPixel"), [&] {
        zel::param::Transaction guard(true);
        const zel::interpolation::PiecewiseInterpolant* relation = mTofdRelation.get(*this);
        if (!relation || !mViewProperties)
            return;
        // Under encoded scroll the picture starts mFirstLine lines further on: frame 520 with
        // firstFrame 100 and mFirstLine 300 is drawn at 120. Without scrolling the offset is 0.
        const int firstLine = isEncodedScroll() ? mViewProperties->mFirstLine : 0;
        const double frame = pointValue(pos->scanFrame()) - scanData().firstFrame() - firstLine;
        projectionsupport::tofdFramePixel(
            *this, frame, mViewProperties->mPixelsPerLine, relation->inverse(pointValue(pos->zScan())), x, y);
    });
    mirrorPoint(x, y);
}

void YTOFDViewEnc::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    // The base class has to run first, since it decides whether the gate is enabled; a disabled
    // gate is left untouched.
    YView::extractorSettings(t, settings);
    if (!settings.iftGate.enabled)
        return;
    // If depth 0 lies at 0.1 of an A-scan of 500 samples, the reference is sample 50. A surface
    // before the first sample gives a negative number, held at 0 because the cast to quint32 would
    // wrap it. Without a relation the base reference stays.
    zel::param::Transaction guard(true);
    // The synchronised event lands at the surface: the time sample of depth 0.
    if (const zel::interpolation::PiecewiseInterpolant* relation = mTofdRelation.get(*this))
        settings.iftGate.reference = quint32(qMax(0, qRound(relation->inverse(0.0) * scanData().samplesPerBeam())));
}

void YTOFDViewEnc::subscribeToParamSys()
{
    YEncodedBeamView::subscribeToParamSys();
    zel::logger::logExceptions(QStringLiteral("YTOFDViewEnc::subscribeToParamSys"), [this] {
        zel::param::Transaction guard;
        TofdRelation::watch(*this, watch().measure());
    });
}

void YTOFDViewEnc::updateParamSysCritical()
{
    // Must precede the base update, or cursors converted during it could still use the old
    // relation.
    mTofdRelation.invalidate();
    YEncodedBeamView::updateParamSysCritical();
}

void YTOFDViewEnc::updateParamSysMeasure()
{
    mTofdRelation.invalidate();
    YEncodedBeamView::updateParamSysMeasure();
}
