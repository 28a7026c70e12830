/*
 * Colours C-scan, end and top view samples by echo depth in two forms. The list stages take a
 * whole slice list, lock the drawer and write image pixels through the pixel-to-sample map; the
 * single stages colour the current slice's part of the state's colour buffer and hand the samples
 * on unchanged. Either form first copies the scan's data through a replaceable reader, which
 * leaves the beam geometry in the state's depth scratch, and turns a gate distance or a beam
 * coordinate into a colour table index. The scan is read before the drawer is locked, so a failed
 * check can return without an unlock.
 */
#include "views/draw/depthstages.h"

#include "views/draw/colorstages.h"
#include "views/draw/sliceinfo.h"
#include "views/draw/slicespans.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/ydraw2d.h"

#include "config/config.h"
#include "config/file.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace {

using ST = zel::enums::Scan::Type;

// Atomic, so a swap by setDepthScanReader and the load in readScan need no lock between them. It
// holds a callable reader at all times because the setter replaces null by the tree reader.
std::atomic<DepthScanReader> sReader {&readDepthScanFromTree};

// Picks the scan check in readScan: CScanList accepts Linear and Conventional, CScanSingle accepts
// TOFD as well, and EndOrTop looks at the phased-array flag instead of the type.
enum class Kind { CScanList, CScanSingle, EndOrTop };

// The scan copy and its checks, before any lock: false (with the message
// logged) when the stage must colour nothing.
bool readScan(const ViewScanData& layout, ViewRenderData& state, const char* stage, Kind kind,
    ExitCoordinate coordinate, DepthScan& scan)
{
    bool found = false;
    try {
        // The coordinates land in the state's scratch, not in scan, so hasExitPoints and
        // geometryDepthColor have something to read only after this call.
        found = sReader.load()(layout, coordinate, scan, state.depthScratch().exitCoordinates);
    } catch (const zel::Exception& e) {
        // A failure while the beam geometry is worked out ends here as a log line and an
        // uncoloured pass; it does not travel on into the drawing code.
        zel::logger::error(QStringLiteral("Exception in %1(): %2")
                               .arg(QLatin1String(stage), QString::fromLocal8Bit(e.what())));
        return false;
    }
    switch (kind) {
    case Kind::CScanList:
        if (!found || (scan.type != ST::Linear && scan.type != ST::Conventional)) {
            zel::logger::error(QStringLiteral("Not a Linear scan in %1()").arg(QLatin1String(stage)));
            return false;
        }
        break;
    case Kind::CScanSingle:
        if (!found || (scan.type != ST::Linear && scan.type != ST::Conventional && scan.type != ST::TOFD)) {
            zel::logger::error(QStringLiteral("Not a Linear scan or Mono scan in %1()").arg(QLatin1String(stage)));
            return false;
        }
        break;
    case Kind::EndOrTop:
        if (!found || !scan.phasedArray) {
            zel::logger::error(QStringLiteral("Not a PA scan in %1()").arg(QLatin1String(stage)));
            return false;
        }
        break;
    }
    // No samples per beam: every depth would divide by zero.
    return scan.samplesPerBeam > 0;
}

// The samples per line become the unsigned divisor that splits a sample number into slice and
// position. Zero cannot divide, and a negative value would turn into a huge one in the cast, so
// both stop the stage, as do missing properties.
bool hasStride(const ViewProperties* properties)
{
    if (properties && properties->mSamplesPerLine > 0)
        return true;
    zel::logger::error(QStringLiteral("no samples to draw"));
    return false;
}

// Two doubles describe one beam, so a size below 2 means that not even one beam is known. Call it
// after readScan, which fills the vector.
bool hasExitPoints(const ViewRenderData& state, const char* stage)
{
    if (state.depthScratch().exitCoordinates.size() >= 2)
        return true;
    zel::logger::error(QStringLiteral("No exit point found in %1()").arg(QLatin1String(stage)));
    return false;
}

// The colour of a C-scan depth: |echo - reference| / L of full scale.
QRgb cscanDepthColor(const QRgb* table, qint32 reference, qint32 echo, int samplesPerBeam)
{
    // With reference 120, echo 200 and 400 samples per beam this is 80 / 400 = 0.2; swapping the
    // two gates gives the same colour. Subtracting as doubles keeps far-apart qint32 positions
    // from overflowing. readScan has already ruled out a divisor of zero.
    const double fraction = std::abs(double(echo) - double(reference)) / samplesPerBeam;
    return table[amplitudeFractionToColorIndex(fraction)];
}

// The colour of an end or top depth from the sample's origin in the frame
// (beam x L + bucket): the beam's coordinate at that bucket on the colour
// scale. False when the origin names no beam of the geometry.
bool geometryDepthColor(const ViewRenderData& state, const QRgb* table, qint32 origin, int samplesPerBeam, QRgb& color)
{
    // Integer division truncates towards zero, so an origin of -1 would otherwise come out as beam
    // 0 and get a plausible but wrong colour.
    if (origin < 0)
        return false;
    // With 400 samples per beam, origin 1030 is beam 2, bucket 230. If that beam runs from 10.0 to
    // 18.0, its coordinate there is 10 + 230 x 8 / 400 = 14.6, and on a colour axis starting at 0
    // with span 20 the fraction is 0.73.
    const qint32 beam = origin / samplesPerBeam;
    const qint32 bucket = origin - beam * samplesPerBeam;
    // Half the vector's size is the number of beams; the test keeps both reads below inside it.
    if (size_t(beam) >= state.depthScratch().exitCoordinates.size() / 2)
        return false;
    const double c0 = state.depthScratch().exitCoordinates[size_t(beam) * 2];
    const double c1 = state.depthScratch().exitCoordinates[size_t(beam) * 2 + 1];
    const double c = c0 + bucket * (c1 - c0) / samplesPerBeam;
    const double fraction = (c - state.colorAxisStart()) / state.colorAxisSpan();
    // Infinite or undefined coordinates must not reach the index conversion. The colour argument
    // stays untouched on failure, and the callers rely on that: they preset it to the no-data
    // colour and ignore the result.
    if (!std::isfinite(fraction))
        return false;
    color = table[amplitudeFractionToColorIndex(fraction)];
    return true;
}

// Both forms index the colour table, but only the list stages write into the drawer's image, so
// the single stages work without a drawer.
bool canDraw(const ViewRenderData& state, bool needsDrawer)
{
    return hasColorTable(state) && (!needsDrawer || state.drawer());
}

// The end and top list stages share this body and differ in the coordinate they ask for. An early
// return leaves both outputs as they were; a full pass hands on the drawer's pixels together with
// the incoming count, which is not a pixel count.
void colorGeometryList(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const char* stage, ExitCoordinate coordinate)
{
    const auto* properties = state.properties<ViewProperties>();
    // The span is the divisor in geometryDepthColor, so a zero span ends the pass before the scan
    // is read.
    if (!canDraw(state, true) || state.colorAxisSpan() == 0.0)
        return;
    DepthScan scan;
    // The order matters: readScan fills the exit coordinates that hasExitPoints then measures, and
    // the short circuit skips the later checks once one has failed.
    if (!readScan(layout, state, stage, Kind::EndOrTop, coordinate, scan) || !hasStride(properties)
        || !hasExitPoints(state, stage))
        return;
    const auto& list = *static_cast<const zel::datasource::SliceList*>(samples);
    const QRgb* table = state.colorTable().constData();
    const QRgb noData = table[kNoDataColorIndex];
    const QRgb filtered = table[kFilteredColorIndex];
    const qint16 threshold = state.threshold();
    const pixelmath::Divider stride(quint32(properties->mSamplesPerLine));
    y2dLock(state.drawer());
    QRgb* pixels = y2dPixels(state.drawer());
    const QImage* image = y2dImage(state.drawer());
    // The spans have to be gathered before the loop, since spanAt looks each pixel's sample up
    // among them.
    slicespans::gather(state, list);
    // The image and the map may differ in size, for example 5000 pixels against 4800 map entries.
    // The smaller number bounds the loop, and pixels beyond it keep their old colour.
    const int n = qMin(image->width() * image->height(), state.pixelSampleMap().size());
    const int* map = state.pixelSampleMap().constData();
    for (int i = 0; i < n; ++i) {
        quint32 j;
        // j is the sample's position within the span and means something only when the span is not
        // null.
        const SliceListScratch::Span* span = slicespans::spanAt(state, stride, quint32(map[i]), j);
        if (!span) {
            // The threshold comes before the depth, so a weak sample shows as filtered whether or
            // not it has a peak. A strong one without a stored peak, or with an origin outside the
            // geometry, stays at no-data.
            pixels[i] = noData;
        } else if (!passesThreshold(span->samples[j], threshold)) {
            pixels[i] = filtered;
        } else {
            QRgb color = noData;
            if (j < span->peakCount)
                geometryDepthColor(state, table, span->peakIndices[j], scan.samplesPerBeam, color);
            pixels[i] = color;
        }
    }
    *samplesOut = pixels;
    *countOut = count;
    y2dUnlock(state.drawer());
}

// Shared by the end and top single stages. It writes only to the colour buffer and leaves the
// outputs to its callers, so they can hand the samples on even when nothing was coloured.
void colorGeometrySingle(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const SliceInfo* info, const char* stage, ExitCoordinate coordinate)
{
    const auto* properties = state.properties<ViewProperties>();
    if (!canDraw(state, false) || !properties || !info || state.colorAxisSpan() == 0.0)
        return;
    DepthScan scan;
    if (!readScan(layout, state, stage, Kind::EndOrTop, coordinate, scan) || !hasExitPoints(state, stage))
        return;
    const auto* values = static_cast<const qint16*>(samples);
    const QRgb* table = state.colorTable().constData();
    const QRgb noData = table[kNoDataColorIndex];
    const QRgb filtered = table[kFilteredColorIndex];
    QRgb* buffer = writableColorBuffer(state);
    const qint64 size = state.colorBuffer().size();
    for (int i = 0; i < state.stripeCount(); ++i) {
        // Samples and colours span the whole table and are indexed by k, while the peak indices
        // belong to the current slice and are indexed by i. At offset 300, stripe 5 reads its peak
        // at 5 and its sample at 305. The 64-bit sum cannot overflow, and positions outside either
        // buffer are skipped.
        const qint64 k = qint64(properties->mCurrentOffset) + i;
        if (k < 0 || k >= size || k >= qint64(count))
            continue;
        // A stripe without a stored peak counts as filtered here; the no-data colour is left for a
        // peak whose origin the geometry cannot place.
        if (i >= info->peakIndices.size() || !passesThreshold(values[k], state.threshold())) {
            buffer[k] = filtered;
            continue;
        }
        QRgb color = noData;
        geometryDepthColor(state, table, info->peakIndices.at(i), scan.samplesPerBeam, color);
        buffer[k] = color;
    }
}

} // namespace

// Null restores the tree reader. Keeping the returned pointer lets a caller put the earlier reader
// back.
DepthScanReader setDepthScanReader(DepthScanReader reader)
{
    return sReader.exchange(reader ? reader : &readDepthScanFromTree);
}

bool readDepthScanFromTree(const ViewScanData& layout, ExitCoordinate coordinate, DepthScan& scan,
    std::vector<double>& coordinates)
{
    using namespace zel;
    // Cleared ahead of every return, so neither a failed lookup nor a request without coordinates
    // leaves an earlier scan's beams behind.
    coordinates.clear();
    // The transaction lasts until the function returns and so covers each use of the tree pointers
    // below; the caller is left with plain copies.
    param::Transaction read(true);
    param::System* system = param::System::instance();
    if (!system || !system->files())
        return false;
    config::Scan* found = nullptr;
    // An unknown file or scan name becomes a plain false, as does a node of another class through
    // the null cast. Other exceptions pass to the caller.
    try {
        auto* file = dynamic_cast<config::File*>((*system->files())[layout.fileName()]);
        if (file)
            found = dynamic_cast<config::Scan*>((*file->config()->scans())[layout.scanName()]);
    } catch (const param::ChildNotFoundException&) {
        return false;
    }
    if (!found)
        return false;
    scan.type = found->classType();
    scan.phasedArray = found->isPhasedArrayClass();
    scan.samplesPerBeam = int(found->sampling().bucketsPerBeam()->value().value());
    // Leaving here spares the C-scan stages the beam geometry, whose recalculation can throw.
    if (coordinate == ExitCoordinate::None)
        return true;
    const QVector<config::Scan::InterExitPoint>& points = found->focalLaws().interExitPointList()->value();
    // Beam b ends up at 2b (start) and 2b + 1 (stop), the layout geometryDepthColor indexes; three
    // beams give six doubles.
    coordinates.reserve(size_t(points.size()) * 2);
    for (const config::Scan::InterExitPoint& p : points) {
        const bool horizontal = coordinate == ExitCoordinate::Horizontal;
        coordinates.push_back(horizontal ? p.startPathPoint.x() : p.startPathPoint.z());
        coordinates.push_back(horizontal ? p.stopPathPoint.x() : p.stopPathPoint.z());
    }
    return true;
}

void colorAndDrawStripeListDepthCScan16Bits(
    const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo*)
{
    static const char* const stage = "colorAndDrawStripeListDepthCScan16Bits";
    if (!samples)
        return stopPass(samplesOut, countOut);
    const auto* properties = state.properties<ViewProperties>();
    if (!canDraw(state, true))
        return;
    DepthScan scan;
    if (!readScan(layout, state, stage, Kind::CScanList, ExitCoordinate::None, scan) || !hasStride(properties))
        return;
    const auto& list = *static_cast<const zel::datasource::SliceList*>(samples);
    const QRgb* table = state.colorTable().constData();
    const QRgb noData = table[kNoDataColorIndex];
    const QRgb noInterface = table[kNoInterfaceColorIndex];
    const pixelmath::Divider stride(quint32(properties->mSamplesPerLine));
    y2dLock(state.drawer());
    QRgb* pixels = y2dPixels(state.drawer());
    const QImage* image = y2dImage(state.drawer());
    slicespans::gather(state, list);
    const int n = qMin(image->width() * image->height(), state.pixelSampleMap().size());
    const int* map = state.pixelSampleMap().constData();
    for (int i = 0; i < n; ++i) {
        // The special value 0x7FF3 is tested before the gates, so such a sample keeps the
        // no-interface colour even if both gate positions are stored. A depth needs both
        // positions, hence j is checked against both counts.
        quint32 j;
        const SliceListScratch::Span* span = slicespans::spanAt(state, stride, quint32(map[i]), j);
        if (!span)
            pixels[i] = noData;
        else if (span->samples[j] == 0x7FF3)
            pixels[i] = noInterface;
        else if (j < span->firstGateCount && j < span->secondGateCount)
            pixels[i] = cscanDepthColor(table, span->firstGateIndices[j], span->secondGateIndices[j], scan.samplesPerBeam);
        else
            pixels[i] = noData;
    }
    *samplesOut = pixels;
    *countOut = count;
    y2dUnlock(state.drawer());
}

void colorData16BitsForDepthCScan(
    const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo* info)
{
    static const char* const stage = "colorData16BitsForDepthCScan";
    if (!samples)
        return stopPass(samplesOut, countOut);
    const auto* properties = state.properties<ViewProperties>();
    if (!canDraw(state, false) || !properties || !info)
        return;
    DepthScan scan;
    if (!readScan(layout, state, stage, Kind::CScanSingle, ExitCoordinate::None, scan))
        return;
    const auto* values = static_cast<const qint16*>(samples);
    const QRgb* table = state.colorTable().constData();
    const QRgb filtered = table[kFilteredColorIndex];
    const QRgb noData = table[kNoDataColorIndex];
    QRgb* buffer = writableColorBuffer(state);
    const qint64 size = state.colorBuffer().size();
    // The loop length is the extractor's sample quantity for this slice, not the view's stripe
    // count as in the end and top stages.
    const int n = int(info->sampleQty);
    for (int i = 0; i < n; ++i) {
        const qint64 k = qint64(properties->mCurrentOffset) + i;
        if (k < 0 || k >= size || k >= qint64(count))
            continue;
        const qint16 s = values[k];
        // Weak samples and the special value 0x7FF3 share the filtered colour here. The gate
        // positions are indexed by i within the slice, and one missing gate is enough for no-data.
        if (!passesThreshold(s, state.threshold()) || s == 0x7FF3)
            buffer[k] = filtered;
        else if (i < info->firstGateIndices.size() && i < info->secondGateIndices.size())
            buffer[k] = cscanDepthColor(table, info->firstGateIndices.at(i), info->secondGateIndices.at(i),
                scan.samplesPerBeam);
        else
            buffer[k] = noData;
    }
    *samplesOut = samples;
    *countOut = count;
}

void colorAndDrawStripeListDepthEnd16Bits(
    const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo*)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    colorGeometryList(layout, state, samples, count, samplesOut, countOut, "colorAndDrawStripeListDepthEnd16Bits",
        ExitCoordinate::Horizontal);
}

void colorAndDrawStripeListDepthTop16Bits(
    const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo*)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    colorGeometryList(layout, state, samples, count, samplesOut, countOut, "colorAndDrawStripeListDepthTop16Bits",
        ExitCoordinate::Depth);
}

void colorData16BitsForDepthEnd(
    const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo* info)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    // The result is not checked: the samples go on to the next stage even if the colouring stopped
    // early, with the buffer then unchanged.
    colorGeometrySingle(layout, state, samples, count, info, "colorData16BitsForDepthEnd", ExitCoordinate::Horizontal);
    *samplesOut = samples;
    *countOut = count;
}

void colorData16BitsForDepthTop(
    const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo* info)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    colorGeometrySingle(layout, state, samples, count, info, "colorData16BitsForDepthTop", ExitCoordinate::Depth);
    *samplesOut = samples;
    *countOut = count;
}
