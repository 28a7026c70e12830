/*
 * Prepares the numbers a view's data steps run on: buffer and slice sizes that fit an int, and
 * settings read from the scan. The sizing calls pass 64-bit counts through one capacity check
 * before anything is stored or resized. The two settings builders hold no state and write only
 * into the structure the caller hands in, reading the scan's parameters as they go. The expected
 * slice size is atomic and the logged mismatches sit behind a mutex, as more than one thread may
 * use them.
 */
#include "views/class/yviewfeed.h"

#include "views/class/yviewvalues.h"
#include "views/draw/colorstages.h"

#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/tofd.h"
#include "enums/catalogue.h"
#include "paramsys/leafindex.h"
#include "ylib/logger.h"

#include <limits>

using namespace yviewvalues;

int YViewFeed::checkedSize(qint64 size, const char* what)
{
    // The limit is counted in four-byte colours, 2147483647 / 4 = 536870911, so a buffer of that
    // many QRgb still has a byte size an int can hold. Byte counts of slices meet the same limit.
    if (size < 0 || size > qint64(std::numeric_limits<int>::max() / int(sizeof(QRgb)))) {
        zel::logger::error(QStringLiteral("%1: size %2 is beyond a buffer's capacity").arg(QLatin1String(what)).arg(size));
        return -1;
    }
    return int(size);
}

// At resolution 1, 1000 values expect 2000 bytes; any other resolution leaves the stored size
// unchanged.
void YViewFeed::expectSliceValues(qint64 values, int dataResolution, const char* handler)
{
    // Only 16-bit slices are checked against the expected byte count.
    if (dataResolution == 1)
        mSliceBytes.store(checkedSize(values * 2, handler));
}

bool YViewFeed::shouldLogSizeMismatch(int expected, int received)
{
    // Held over both the search and the append, so two threads meeting the same pair cannot both
    // be told to log it.
    std::lock_guard<std::mutex> lock(mMismatchMutex);
    const QPair<int, int> pair(expected, received);
    if (mLoggedMismatches.contains(pair))
        return false;
    mLoggedMismatches.append(pair);
    return true;
}

void YViewFeed::sizeColorBuffer(ViewRenderData& data, qint64 values, QRgb fill, const char* handler)
{
    const int n = checkedSize(values, handler);
    if (n >= 0)
        resizeColorBuffer(data, n, fill);
}

void YViewFeed::scanExtractorSettings(
    const zel::config::Scan& scan, bool culling, zel::datasource::ExtractorSettings& settings)
{
    const zel::config::Scan* s = &scan;
    // Negative values are raised to 0 before the cast, since -1 would become 4294967295 as
    // unsigned.
    settings.scanIndex = quint32(qMax(0, intOf(s->index())));
    settings.beamCount = quint32(qMax(0, intOf(s->elements().beamQty())));
    settings.sampleCount = quint32(qMax(0, intOf(s->elements().beamQty()))) * quint32(qMax(0, intOf(s->sampling().bucketsPerBeam())));
    const bool iftActive = valueOf(s->ift().iftActive()).toBool();
    settings.iftGate.enabled = iftActive && culling;
    settings.iftGate.first = settings.iftGate.last = 0;
    settings.iftGate.threshold = 0;
    const int subSampling = intOf(s->sampling().subSampling());
    // With a frequency of 100e6 and a subsampling of 2 the rate is 50e6: a start of 10 gives
    // sample 500, a range of 4 gives 200 samples, and the window runs from 500 to 700. It is
    // filled in even when culling is off.
    if (iftActive && subSampling > 0) {
        const double rate = numberOf(s->sampling().acquisitionFreq()) / subSampling;
        const quint32 start = quint32(numberOf(s->ift().iftGateStart()) / 1e6 * rate + 0.5);
        const quint32 range = quint32(numberOf(s->ift().iftGateRange()) / 1e6 * rate + 0.5);
        settings.iftGate.first = start;
        settings.iftGate.last = range + start;
        // Each unit is 163.76 amplitude steps, so 100 gives 16376 and 200 reaches the full 32752.
        settings.iftGate.threshold = qint16(qRound(numberOf(s->ift().iftGateThreshold()) * 32752 * 0.005));
    } else if (iftActive) {
        // No sampling rate: no interface window rather than a division by 0.
        settings.iftGate.enabled = false;
    }
    settings.iftGate.reference = 0;
    settings.iftGate.mode = 1;
    settings.iftGate.absolute = false;
}

void YViewFeed::scanTransformerSettings(
    const zel::config::Scan& scan, int rectification, zel::datasource::TransformerSettings& settings)
{
    const zel::config::Scan* s = &scan;
    settings.maxAmplitude = 32752;
    settings.minAmplitude = rectification == 0 ? -32752 : 0;
    settings.softGain = numberOf(s->gain().softwareGain());
    // The lateral-wave zone is matched against each sample's own path.
    const zel::config::SampleAxis axis = zel::config::SampleAxis::of(s);
    settings.ascanStart = axis.start();
    settings.ascanRange = numberOf(s->paths().rangePath());
    settings.ascanSpacing = axis.spacing();
    const auto* tofd = s->classType() == zel::enums::Scan::Type::TOFD ? dynamic_cast<const zel::config::TOFD*>(s)
                                                                       : nullptr;
    if (tofd) {
        settings.lwRemovalActive = valueOf(tofd->lwRemovalActive()).toBool();
        settings.lWRemovalIndicators = valueOf(tofd->lwRemovalIndicators()).toBool();
        settings.lwRemovalThreshold = numberOf(tofd->lwRemovalThreshold());
        settings.lwRemovalZoneStart = numberOf(tofd->lwRemovalZoneStart());
        settings.lwRemovalZoneRange = numberOf(tofd->lwRemovalZoneRange());
    } else {
        // Written out for other scans too, so a structure used before keeps no removal zone from a
        // TOFD scan.
        settings.lwRemovalActive = false;
        settings.lWRemovalIndicators = false;
        settings.lwRemovalThreshold = settings.lwRemovalZoneStart = settings.lwRemovalZoneRange = 0.0;
    }
}
