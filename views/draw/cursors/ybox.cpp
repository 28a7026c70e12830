#include "views/draw/cursors/ybox.h"

#include "views/class/yview.h"

#include "config/config.h"
#include "config/file.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/inspection.h"
#include "config/scans/scan.h"
#include "datasource/slice/slicelist.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/box.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <cmath>

using zel::math::Box2d;
using zel::param::Transaction;
using zel::session::CursorPos;
using VT = zel::enums::View2dType;
using AK = zel::enums::Axis;

namespace {

QVariant valueOf(zel::param::Param* parent, const char* name)
{
    return (*parent)[QLatin1String(name)]->variantValue();
}
double numberOf(zel::param::Param* parent, const char* name)
{
    return valueOf(parent, name).toDouble();
}

bool isBeamView(int type)
{
    return type == VT::SLScan || type == VT::LScan;
}
bool isTofdView(int type)
{
    return type == VT::ScrollingTOFD || type == VT::EncodedTOFD || type == VT::TOFD;
}
bool isMergedTop(int type)
{
    return type == VT::MergedCScan || type == VT::MergedTop || type == VT::MergedTopEncoded;
}
bool isTopLike(int type)
{
    return type == VT::CScan || type == VT::Top || isMergedTop(type);
}

// The 16-bit sample value a double statistic stands for.
double percentOfCode(double raw)
{
    return boxstatistics::percentOf(double(qint16(raw)));
}

} // namespace

YBox::YBox(int layoutId, YView* view, const zel::cursor::AxisPair& axes, const zel::enums::CursorType::E& type,
    bool isAnnotation)
    : YViewCursor(layoutId, view, axes, type, 4, isAnnotation,
        isAnnotation ? QStringLiteral("AnnotationBox") : QStringLiteral("Box"), true)
{
    if (isAnnotation) {
        Transaction guard;
        if (auto* box = dynamic_cast<zel::session::Box*>(view->session()->findCursorOrAnnotation(name()))) {
            const int kind = view->viewType();
            if (isBeamView(kind))
                box->setAxisCodes(zel::session::Box::IndexAxis, zel::session::Box::DepthAxis);
            else if (kind == VT::BScan || kind == VT::DScan || kind == VT::End || kind == VT::TOFD)
                box->setAxisCodes(zel::session::Box::ScanAxis, zel::session::Box::DepthAxis);
        }
        Transaction::finish();
    }
    for (QPoint& corner : corners)
        corner = QPoint();
}

void YBox::rebuildMeasurementList()
{
    clearMeasurements();
}

Box2d YBox::dataExtent()
{
    const int kind = mView->viewType();
    int sampleKind = -1;
    QList<int> sliceKinds;
    if (isBeamView(kind)) {
        sliceKinds = {AK::X};
        sampleKind = AK::Z;
    } else if (kind == VT::BScan || kind == VT::DScan) {
        sliceKinds = {AK::ScanEncoder, AK::Frame};
        sampleKind = AK::MetalPath;
    } else if (isTopLike(kind)) {
        sliceKinds = {AK::ScanEncoder, AK::Frame};
        sampleKind = AK::X;
    } else if (kind == VT::End || kind == VT::TOFD) {
        sliceKinds = {AK::ScanEncoder, AK::Frame};
        sampleKind = AK::Z;
    } else {
        return Box2d();
    }
    const zel::cursor::AxisPair axes = moveProperties();
    Box2d extent(0, 0, 0, 0);
    bool haveSample = false;
    bool haveSlice = false;
    float first = 0.0f;
    float last = 0.0f;
    // The vertical axis first, then the horizontal one.
    for (int pass = 0; pass < 2; ++pass) {
        const bool vertical = pass == 0;
        const int axisKind = vertical ? axes.vertical.kind() : axes.horizontal.kind();
        const bool forSample = !haveSample && axisKind == sampleKind;
        const bool forSlice = !forSample && !haveSlice && sliceKinds.contains(axisKind);
        if (!forSample && !forSlice)
            continue;
        if (vertical)
            verticalLimits(first, last);
        else
            horizontalLimits(first, last);
        if (forSample) {
            extent.y = first;
            extent.height = double(last) - double(first);
            haveSample = true;
        } else {
            extent.x = first;
            extent.width = double(last) - double(first);
            haveSlice = true;
        }
    }
    return extent;
}

void YBox::boxRectangles(Box2d& view, Box2d& user)
{
    view = Box2d();
    user = Box2d();
    const int kind = mView->viewType();
    zel::session::Cursor* box = sessionCursor();
    if (int(box->points()->count()) < 4)
        return;
    zel::config::EncodersConfig::Encoder* scanAxis = mView->config()->encoders()->scanAxis();
    const double start = scanAxis->start()->value().value();
    const double step = scanAxis->step()->value().value();
    for (int i : {0, 3}) {
        CursorPos* p = (*box->points())[i];
        const double f = start + step * numberOf(p, "scanFrame");
        if (isBeamView(kind)) {
            view.extend(numberOf(p, "xScan"), numberOf(p, "zScan"));
            user.extend(numberOf(p, "xUser"), numberOf(p, "zUser"));
        } else if (kind == VT::BScan || kind == VT::DScan) {
            view.extend(f, numberOf(p, "metalPath"));
            user.extend(numberOf(p, "scanEncoderUser"), numberOf(p, "metalPath"));
        } else if (isTopLike(kind)) {
            view.extend(f, numberOf(p, "xScan"));
            user.extend(numberOf(p, "scanEncoderUser"), numberOf(p, "xUser"));
        } else if (kind == VT::End || kind == VT::TOFD) {
            view.extend(f, numberOf(p, "zScan"));
            user.extend(numberOf(p, "scanEncoderUser"), numberOf(p, "zUser"));
        }
    }
}

bool YBox::readInputs(BoxStatsInputs& in, const int& extractorType, unsigned& bucketsPerBeam)
{
    zel::session::Cursor* box = sessionCursor();
    if (!valueOf(box, "wasPositioned").toBool())
        return false;
    zel::config::Scan* scan = mView->scan();
    bucketsPerBeam = unsigned(qMax(0, valueOf(scan, "bucketsPerBeam").toInt()));
    in.bucketsPerBeam = int(bucketsPerBeam);
    in.beamQty = valueOf(scan, "beamQty").toInt();
    mBeams = scan->interExitPointList()->value();
    in.beams = &mBeams;
    zel::config::Inspection* inspection = mView->config()->inspection();
    in.bondingReference = numberOf(inspection, "bondingRatioReference");
    in.minDepth = numberOf(inspection, "annotationMinDepth");
    in.maxDepth = numberOf(inspection, "annotationMaxDepth");
    in.amplitudeMode = valueOf(inspection, "annotationDefectAmplDef").toInt();
    in.minAmplitude = numberOf(inspection, "annotationMinAmpl");
    in.maxAmplitude = numberOf(inspection, "annotationMaxAmpl");
    in.amplitudeAbsolute = valueOf(inspection, "annotationAmplAbsolute").toBool();
    in.dbAttenuation = numberOf(inspection, "annotationdbAtt");
    in.dbInverted = valueOf(inspection, "annotationDbInverted").toBool();
    in.scanStep = mView->config()->encoders()->scanAxis()->step()->value().value();
    in.boxArea = numberOf(box, "boxArea");
    zel::session::View2dData* entry = mView->viewEntry();
    in.referenceUnset = !entry || entry->isCursorUnset(entry->referenceCursor());
    in.depthMode = mView->mData.mDepthMode;
    in.extractorType = extractorType;
    boxRectangles(in.rect1, in.rect2);
    if (isBeamView(mView->viewType()) && int(box->points()->count()) >= 4) {
        CursorPos* p0 = (*box->points())[0];
        in.p0x = numberOf(p0, "xScan");
        in.p0z = numberOf(p0, "zScan");
        in.deltaIndex = numberOf(box, "boxDeltaIndex");
        in.deltaDepth = numberOf(box, "boxDeltaDepth");
    }
    return true;
}

void YBox::calculatePeaks(const zel::datasource::SliceList& slices, const int& extractorType, const int&)
{
    if (slices.slices.isEmpty())
        return;
    const int kind = mView->viewType();
    // The dB-drop zone of a TOFD view is outlined by its hyperbolas.
    if (isTofdView(kind))
        return;
    bool merged = false;
    if (isMergedTop(kind)) {
        if (slices.receivedQty == 0 || slices.receivedQty < slices.expectedQty)
            return;
        merged = true;
    }
    BoxStats stats;
    DefectStats defect;
    BoxStatsInputs in;
    unsigned bucketsPerBeam = 0;
    // The limits are the view's own, taken before the transaction.
    in.extent = dataExtent();
    try {
        Transaction guard(true);
        if (!readInputs(in, extractorType, bucketsPerBeam))
            return;
    } catch (const zel::param::ChildNotFoundException& e) {
        zel::logger::error(QStringLiteral("YBox::calculatePeaks: %1").arg(e.message()));
        updateSessionBox(slices, extractorType, stats, defect, merged, bucketsPerBeam);
        return;
    }
    if (isBeamView(kind)) {
        if (!boxstatistics::beamStatistics(slices, in, stats, defect))
            return;
    } else {
        boxstatistics::columnStatistics(slices, in, stats, defect);
    }
    updateSessionBox(slices, extractorType, stats, defect, merged, bucketsPerBeam);
}

void YBox::updateSessionBox(const zel::datasource::SliceList&, const int&, const BoxStats& stats,
    const DefectStats& defect, bool, unsigned)
{
    try {
        Transaction guard;
        auto* box = dynamic_cast<zel::session::Box*>(sessionCursor());
        if (!box)
            throw zel::param::ChildNotFoundException(name());
        box->resetStatistics();
        if (stats.sampleCount != 0) {
            if (!mView->mData.mDepthMode) {
                box->maxValue()->setValue(zel::datatype::Amplitude(percentOfCode(stats.max)));
                box->minValue()->setValue(zel::datatype::Amplitude(percentOfCode(stats.min)));
                box->meanValue()->setValue(zel::datatype::Amplitude(stats.mean));
                box->standardDeviation()->setValue(zel::datatype::Amplitude(stats.standardDeviation));
                box->bondingRatio()->setValue(zel::datatype::Percent(stats.bondingRatio));
                zel::config::Scan* scan = mView->scan();
                double db = 0.0;
                if (boxstatistics::dbRelativeToReference(
                        stats.max, numberOf(scan, "refAmplitude"), numberOf(scan, "gainOffset"), db))
                    box->maxRefDbValue()->setValue(zel::datatype::Gain(db));
            }
            box->dbDropArea()->setValue(zel::datatype::Area(defect.area));
            if (defect.horizontalLow != defect.horizontalHigh && defect.verticalLow != defect.verticalHigh) {
                box->setDbDropLimits(defect.horizontalLow, defect.horizontalHigh, false);
                box->setDbDropLimits(defect.verticalLow, defect.verticalHigh, true);
            }
        }
        Transaction::finish();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("void YBox::updateSessionBox(const zel::datasource::SliceList&, const "
                                          "zel::datasource::ExtractorType&, const BoxStats&, const DefectStats&, "
                                          "bool, unsigned int) unable to report peak position: ")
            + e.message());
    }
}
