#include "views/draw/cursors/ybox.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/referencedpeak.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"

#include "config/config.h"
#include "config/file.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionannotation.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encoderssetup.h"
#include "datasource/slice/slicelist.h"
#include "datasource/steps/steptypes.h"
#include "dorvutils/catchall.h"
#include "flc/focallaw.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/box.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/peak.h"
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

// A leaf's value as the tree gives it, the leaf reached by its accessor.
QVariant valueOf(const zel::param::Param* leaf)
{
    return leaf->variantValue();
}
double numberOf(const zel::param::Param* leaf)
{
    return valueOf(leaf).toDouble();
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

YBox::YBox(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes, const zel::enums::CursorType::E& type,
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
        const double f = start + step * numberOf(p->scanFrame());
        if (isBeamView(kind)) {
            view.extend(numberOf(p->xScan()), numberOf(p->zScan()));
            user.extend(numberOf(p->xUser()), numberOf(p->zUser()));
        } else if (kind == VT::BScan || kind == VT::DScan) {
            view.extend(f, numberOf(p->metalPath()));
            user.extend(numberOf(p->scanEncoderUser()), numberOf(p->metalPath()));
        } else if (isTopLike(kind)) {
            view.extend(f, numberOf(p->xScan()));
            user.extend(numberOf(p->scanEncoderUser()), numberOf(p->xUser()));
        } else if (kind == VT::End || isTofdView(kind)) {
            view.extend(f, numberOf(p->zScan()));
            user.extend(numberOf(p->scanEncoderUser()), numberOf(p->zUser()));
        }
    }
}

bool YBox::readInputs(
    BoxStatsInputs& in, zel::datasource::ExtractorType extractorType, unsigned& bucketsPerBeam)
{
    zel::session::Cursor* box = sessionCursor();
    if (!valueOf(box->wasPositioned()).toBool())
        return false;
    zel::config::Scan* scan = mView->scan();
    bucketsPerBeam = unsigned(qMax(0, valueOf(scan->sampling().bucketsPerBeam()).toInt()));
    in.bucketsPerBeam = int(bucketsPerBeam);
    in.beamQty = valueOf(scan->elements().beamQty()).toInt();
    mBeams = scan->focalLaws().interExitPointList()->value();
    in.beams = &mBeams;
    in.axis = zel::config::SampleAxis::of(scan);
    in.startPath = scan->paths().startPath()->value().value();
    in.rangePath = scan->paths().rangePath()->value().value();
    zel::config::Inspection* inspection = mView->config()->inspection();
    in.bondingReference = numberOf(inspection->bondingRatioReference());
    in.minDepth = numberOf(inspection->annotationMinDepth());
    in.maxDepth = numberOf(inspection->annotationMaxDepth());
    in.amplitudeMode = valueOf(inspection->annotationDefectAmplDef()).toInt();
    in.minAmplitude = numberOf(inspection->annotationMinAmpl());
    in.maxAmplitude = numberOf(inspection->annotationMaxAmpl());
    in.amplitudeAbsolute = valueOf(inspection->annotationAmplAbsolute()).toBool();
    in.dbAttenuation = numberOf(inspection->annotationdbAtt());
    in.dbInverted = valueOf(inspection->annotationDbInverted()).toBool();
    in.scanStep = mView->config()->encoders()->scanAxis()->step()->value().value();
    auto* measured = dynamic_cast<zel::session::Box*>(box);
    if (!measured)
        throw zel::param::ChildNotFoundException(name());
    in.boxArea = numberOf(measured->area());
    zel::session::View2dData* entry = mView->viewEntry();
    in.referenceUnset = !entry || entry->isCursorUnset(entry->referenceCursor());
    in.depthMode = mView->renderData().depthMode();
    in.extractorType = extractorType;
    boxRectangles(in.rect1, in.rect2);
    if (isBeamView(mView->viewType()) && int(box->points()->count()) >= 4) {
        CursorPos* p0 = (*box->points())[0];
        in.p0x = numberOf(p0->xScan());
        in.p0z = numberOf(p0->zScan());
        in.deltaIndex = numberOf(measured->deltaIndex());
        in.deltaDepth = numberOf(measured->deltaDepth());
    }
    return true;
}

void YBox::calculatePeaks(const zel::datasource::SliceList& slices,
    zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType)
{
    if (slices.slices.isEmpty())
        return;
    const int kind = mView->viewType();
    // The dB-drop zone of a TOFD view is outlined by its hyperbolas.
    if (isTofdView(kind)) {
        try {
            calculateTofdDbDrop();
        } catch (...) {
            zel::reportCaught([&](const QString& message) {
                zel::logger::error(QStringLiteral("YBox::calculateTofdDbDrop: ") + message);
            });
        }
        return;
    }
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

void YBox::updateSessionBox(const zel::datasource::SliceList& slices,
    zel::datasource::ExtractorType extractorType, const BoxStats& stats, const DefectStats& defect,
    bool merged, unsigned bucketsPerBeam)
{
    try {
        Transaction guard;
        auto* box = dynamic_cast<zel::session::Box*>(sessionCursor());
        if (!box)
            throw zel::param::ChildNotFoundException(name());
        box->resetStatistics();
        if (stats.sampleCount != 0) {
            if (!mView->renderData().depthMode()) {
                box->maxValue()->setValue(zel::datatype::Amplitude(percentOfCode(stats.max)));
                box->minValue()->setValue(zel::datatype::Amplitude(percentOfCode(stats.min)));
                box->meanValue()->setValue(zel::datatype::Amplitude(stats.mean));
                box->standardDeviation()->setValue(zel::datatype::Amplitude(stats.standardDeviation));
                box->bondingRatio()->setValue(zel::datatype::Percent(stats.bondingRatio));
                zel::config::Scan* scan = mView->scan();
                double db = 0.0;
                if (boxstatistics::dbRelativeToReference(
                        stats.max, numberOf(scan->gain().refAmplitude()), numberOf(scan->gain().gainOffset()), db))
                    box->maxRefDbValue()->setValue(zel::datatype::Gain(db));
            }
            box->dbDropArea()->setValue(zel::datatype::Area(defect.area));
            if (defect.horizontalLow != defect.horizontalHigh && defect.verticalLow != defect.verticalHigh) {
                box->setDbDropLimits(defect.horizontalLow, defect.horizontalHigh, false);
                box->setDbDropLimits(defect.verticalLow, defect.verticalHigh, true);
            }
            reportPeaks(box, slices, extractorType, stats, merged, bucketsPerBeam);
        }
        Transaction::finish();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("void YBox::updateSessionBox(const zel::datasource::SliceList&, const "
                                          "zel::datasource::ExtractorType&, const BoxStats&, const DefectStats&, "
                                          "bool, unsigned int) unable to report peak position: ")
            + e.message());
    }
}

// --- peak reports ---

bool YBox::frameIdOf(int slice, qint32& frameId)
{
    qint64 id = qint64(slice) + mView->scanData().firstFrame();
    zel::config::EncodersConfig* encoders = mView->config()->encoders();
    if (encoders->setup()->isEncoded()) {
        const qint64 frames = qint64(encoders->scanAxis()->frameQty()->value().value());
        // An encoded grid without frames places no peak.
        if (frames <= 0)
            return false;
        id %= frames;
    }
    frameId = qint32(id);
    return true;
}

bool YBox::sourceIndexOf(
    const zel::datasource::SliceList& slices, int slice, int sample, bool merged, qint32& source)
{
    source = sample;
    if (!merged)
        return true;
    const QVector<qint32> aux = slices.slices.at(slice).auxIndices();
    if (sample < 0 || sample >= aux.size())
        return false;
    source = aux.at(sample);
    return true;
}

bool YBox::placeReport(const zel::datasource::SliceList& slices, int slice, int sample, double value, bool merged,
    PeakResult& report)
{
    if (slice < 0 || slice >= slices.slices.size() || sample < 0)
        return false;
    qint32 source = sample;
    if (!sourceIndexOf(slices, slice, sample, merged, source))
        return false;
    if (!frameIdOf(slice, report.scanFrame))
        return false;
    report.found = true;
    report.indexFrame = source;
    report.amplitude = percentOfCode(value);
    report.refAmplitude = 0.0;
    return true;
}

bool YBox::envelopePeak(const zel::datasource::SliceList& slices, int slice, int sample, double value, bool merged,
    unsigned bucketsPerBeam, PeakResult& report)
{
    if (bucketsPerBeam == 0 || !placeReport(slices, slice, sample, value, merged, report))
        return false;
    const QVector<qint32> frame = slices.slices.at(slice).peakIndices();
    if (sample >= frame.size())
        return false;
    const qint32 b = frame.at(sample);
    report.positional = false;
    report.sample = b % qint32(bucketsPerBeam);
    report.focalLaw = b / qint32(bucketsPerBeam);
    return true;
}

bool YBox::gatedPeak(const zel::datasource::SliceList& slices, int slice, int sample, double value, bool merged,
    PeakResult& report)
{
    if (!placeReport(slices, slice, sample, value, merged, report))
        return false;
    const zel::datasource::Slice& s = slices.slices.at(slice);
    const QVector<qint32> frame = s.peakIndices();
    const QVector<qint32> start = s.firstGateIndices();
    const QVector<qint32> peak = s.secondGateIndices();
    if (sample >= frame.size() || sample >= start.size() || sample >= peak.size())
        return false;
    report.positional = false;
    report.sample = peak.at(sample) - start.at(sample);
    report.focalLaw = frame.at(sample);
    return true;
}

bool YBox::gatedPeakWithReference(const zel::datasource::SliceList& slices, int slice, int sample, double value,
    bool merged, unsigned bucketsPerBeam, PeakResult& report)
{
    if (bucketsPerBeam == 0 || !placeReport(slices, slice, sample, value, merged, report))
        return false;
    const zel::datasource::Slice& s = slices.slices.at(slice);
    const QVector<qint32> frame = s.peakIndices();
    const QVector<qint32> start = s.firstGateIndices();
    const QVector<qint32> peak = s.secondGateIndices();
    if (sample >= frame.size() || sample >= start.size() || sample >= peak.size())
        return false;
    const qint32 beam = frame.at(sample);
    zel::config::Scan* scan = mView->scan();
    const QVector<zel::flc::FocalLawTxRx>& laws = scan->focalLaws().focalLawList()->value();
    const QVector<zel::config::Scan::InterExitPoint>& exits = scan->focalLaws().interExitPointList()->value();
    if (beam < 0 || beam >= laws.size() || beam >= exits.size())
        return false;
    const zel::config::Scan::InterExitPoint& path = exits.at(beam);
    // The gap from the reference's detection at the digitiser's spacing.
    const double along = referencedpeak::alongOf(scan, double(peak.at(sample)) - double(start.at(sample)));
    report.positional = true;
    report.x = laws.at(beam).rx.exitPoint.x();
    report.y = laws.at(beam).rx.exitPoint.y();
    report.z = path.startPathPoint.z() + (path.stopPathPoint.z() - path.startPathPoint.z()) * along;
    return true;
}

void YBox::reportPeaks(zel::session::Box* box, const zel::datasource::SliceList& slices,
    zel::datasource::ExtractorType extractorType, const BoxStats& stats, bool merged, unsigned bucketsPerBeam)
{
    using namespace zel::datasource;
    const bool depthMode = mView->renderData().depthMode();
    if (extractorType == ScanExtractorType || extractorType == BeamExtractorType) {
        if (box->pointCount() < 4)
            return;
        CursorPos* p0 = (*box->points())[0];
        if (extractorType == ScanExtractorType) {
            setPeakPositional(false, true, box->maxDepthValue(), stats.maxPositionX, 0.0, stats.maxPositionZ,
                p0->indexFrame()->value().value(), p0->scanFrame()->value().value(), percentOfCode(stats.max), 0.0);
            return;
        }
        if (stats.maxSlice < 0 || stats.maxSlice >= slices.slices.size())
            return;
        const unsigned count = slices.slices.at(stats.maxSlice).sampleQty();
        qint32 frameId = 0;
        // A slice without samples places no bucket.
        if (count == 0 || !frameIdOf(stats.maxSlice, frameId))
            return;
        const int bucket = int(quint64(bucketsPerBeam) * quint64(qMax(0, stats.maxSample)) / count);
        setPeakIndexed(false, true, box->maxDepthValue(), bucket, p0->focalLaw()->value().value(), stats.maxSample,
            frameId, percentOfCode(stats.max), 0.0);
        return;
    }
    if (extractorType != SpaceEnvelopeZoneExtractorType && extractorType != SpaceGatedZoneEnvelopeExtractorType)
        return;
    bool referenced = false;
    if (extractorType == SpaceGatedZoneEnvelopeExtractorType) {
        zel::session::View2dData* entry = mView->viewEntry();
        referenced = entry && !entry->isCursorUnset(entry->referenceCursor());
    }
    auto report = [&](int slice, int sample, double value, CursorPos* target) {
        PeakResult r;
        bool ok = false;
        if (extractorType == SpaceEnvelopeZoneExtractorType)
            ok = envelopePeak(slices, slice, sample, value, merged, bucketsPerBeam, r);
        else if (referenced)
            ok = gatedPeakWithReference(slices, slice, sample, value, merged, bucketsPerBeam, r);
        else
            ok = gatedPeak(slices, slice, sample, value, merged, r);
        if (ok)
            setPeakResult(false, target, r);
    };
    report(stats.maxSlice, stats.maxSample, stats.max, depthMode ? box->maxPeak() : box->maxDepthValue());
    if (depthMode)
        report(stats.minSlice, stats.minSample, stats.min, box->minPeak());
}

// --- TOFD ---

QMap<QString, QPointF> YBox::hyperbolicCursorsInside(const Box2d& user)
{
    QMap<QString, QPointF> inside;
    if (!user.isValid())
        return inside;
    const QRectF area(user.x, user.y, user.width, user.height);
    for (YViewCursor* cursor : mView->viewCursors()) {
        if (!cursor || cursor->cursorType() != zel::enums::CursorType::Hyperbolic)
            continue;
        zel::session::Cursor* session = cursor->sessionCursor();
        if (session->points()->count() < 1)
            continue;
        CursorPos* p = (*session->points())[0];
        const QPointF point(p->scanEncoderUser()->value().value(), p->zUser()->value().value());
        if (area.contains(point))
            inside.insert(cursor->name(), point);
    }
    return inside;
}

void YBox::calculateTofdDbDrop()
{
    Transaction guard;
    auto* box = dynamic_cast<zel::session::Box*>(sessionCursor());
    if (!box)
        throw zel::param::ChildNotFoundException(name());
    if (!box->wasPositioned()->value().value())
        return;
    Box2d view;
    Box2d user;
    boxRectangles(view, user);
    box->resetStatistics();
    const QMap<QString, QPointF> inside = hyperbolicCursorsInside(user);
    QStringList& names = box->zoneTexts();
    names.clear();
    double area = 0.0;
    Box2d limits = user;
    if (!inside.isEmpty()) {
        QPolygonF points;
        for (const QPointF& p : inside)
            points.append(p);
        limits = zel::math::boundingBox(points);
        QPolygonF hull;
        zel::math::convexHull(QVector<QPointF>(points), hull);
        // The hull comes closed: its last point repeats the first.
        const int corners = hull.size() > 1 && hull.first() == hull.last() ? hull.size() - 1 : hull.size();
        for (int i = 0; i < corners; ++i) {
            QString found;
            for (auto it = inside.cbegin(); it != inside.cend(); ++it) {
                if (std::fabs(it.value().x() - hull[i].x()) <= 1e-12 && std::fabs(it.value().y() - hull[i].y()) <= 1e-12) {
                    found = it.key();
                    break;
                }
            }
            names.append(found);
        }
        area = zel::math::polygonArea(hull);
    } else {
        area = numberOf(box->area());
    }
    box->dbDropArea()->setValue(zel::datatype::Area(area));
    if (limits.isValid()) {
        box->dbDropScan1()->setValue(zel::datatype::Length(limits.x));
        box->dbDropScan2()->setValue(zel::datatype::Length(limits.x + limits.width));
        box->dbDropDepth1()->setValue(zel::datatype::Length(limits.y));
        box->dbDropDepth2()->setValue(zel::datatype::Length(limits.y + limits.height));
    }
    Transaction::finish();
}
