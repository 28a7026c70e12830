/*
 * Implements the list that keeps one curve per focal law and fills the gaps between edited curves
 * with blends. Edited entries are the real data, which writeXml stores and readXml restores;
 * interpolated entries are derived and point at the edited curves beside them. Operations that
 * remove or remap edited curves therefore turn interpolation off and on again around the change,
 * or delete all entries. Changes of the scan arrive through notifyDependencyAffected and
 * reconcile, which compares the scan with the cached settings. commit writes a snapshot, from
 * which rollback reads the list back.
 */
#pragma once

// The members of CurveList<T>; included by the source that instantiates
// each curve kind.

#include "config/curves/calibrationstatus.h"
#include "config/curves/curvehost.h"
#include "config/curves/curvehostowner.h"
#include "config/curves/curvelist.h"

#include "device/ut.h"
#include "paramsys/leaft.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "vorl/device.h"
#include "ylib/logger.h"

#include <QDomDocument>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zel::config {

namespace curvelistdetail {

inline QString number(double x, int precision)
{
    return QString::number(x, 'g', precision);
}

inline bool equalDoubles(double a, double b)
{
    const double scale = std::min(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= 1e-12 * (scale == 0 ? 1.0 : scale);
}

} // namespace curvelistdetail

template <class T>
CurveList<T>::CurveList(param::Param* parent, const QString& name, CalibrationStatus* status,
    BoolLeaf* interpolation, BoolLeaf* split)
    : param::Param(parent, name)
    , mSettings(new Settings)
    , mCalStatus(status)
    , mInterpolateLeaf(interpolation)
    , mSplitLeaf(split)
{
    param::Transaction guard(false);
    mEntries.reserve(500);
    const CurveHost* s = host();
    if (mCalStatus)
        addDependency(mCalStatus);
    // Being registered as dependencies is what lets these leaves trigger reconcile later. The
    // sector angles are not read here and stay 0, so on a sectorial scan the first reconcile finds
    // them different and adopts them.
    if (s) {
        for (param::Param* p :
            { static_cast<param::Param*>(s->startPathLeaf()), static_cast<param::Param*>(s->stopPathLeaf()),
                static_cast<param::Param*>(s->sampleQtyLeaf()), static_cast<param::Param*>(s->beamQtyLeaf()),
                static_cast<param::Param*>(s->rectificationLeaf()),
                static_cast<param::Param*>(s->velocityLeaf()), static_cast<param::Param*>(s->gainLeaf()) }) {
            if (p)
                addDependency(p);
        }
        try {
            mSettings->startPath = s->startPathLeaf()->value().value();
            mSettings->stopPath = s->stopPathLeaf()->value().value();
            mSettings->focalLawQty = s->beamQtyLeaf()->value().value();
            mSettings->sampleQty = s->sampleQtyLeaf()->value().value();
        } catch (const Exception& e) {
            // The first reconciliation adopts what could not be read here.
            logger::warn(
                QStringLiteral("%1: the scan's geometry is not readable yet: %2").arg(name, e.message()));
        }
    }
    if (mInterpolateLeaf) {
        addDependency(mInterpolateLeaf);
        mSettings->interpolation = mInterpolateLeaf->value().value();
    }
    if (mSplitLeaf) {
        addDependency(mSplitLeaf);
        mSettings->split = mSplitLeaf->value().value();
    }
    // A rollback before the first commit returns to this state.
    writeSnapshot();
}

// The list owns its entries only; the status and the two setting leaves are merely pointed at and
// are not deleted here.
template <class T> CurveList<T>::~CurveList()
{
    deleteAllCurves();
}

template <class T> bool CurveList<T>::isLeaving() const
{
    // The branch is marked from its top down and each part tells its
    // dependents as it is marked: a list may hear before it is marked.
    for (const Param* p = this; p; p = p->parentParam())
        if (p->isOnDeathRow() || p->isDying())
            return true;
    return false;
}

template <class T> const CurveHost* CurveList<T>::host() const
{
    // Asked at each use: a scan being destroyed is no longer one.
    const auto* owner = dynamic_cast<const CurveHostOwner*>(parentParam());
    return owner ? &owner->curveHost() : nullptr;
}

template <class T> const QString& CurveList<T>::staticClassTag()
{
    static const QString tag
        = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

// The stamp is renewed before the dependents are told, so one that looks at it on being told finds
// the new value.
template <class T> void CurveList<T>::announceChange()
{
    setChangeStamp(nextChangeStamp());
    markAffected();
}

template <class T> QList<int> CurveList<T>::focalLaws() const
{
    QList<int> keys = mEntries.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Looks at points rather than entries, because interpolation without an edited curve still creates
// an entry for each focal law, all of them without points.
template <class T> bool CurveList<T>::isEmpty() const
{
    for (const Entry* entry : mEntries) {
        if (entry->curve.pointCount() > 0)
            return false;
    }
    return true;
}

// An accepted calibration stays accepted as long as any point is left. Setting None also matters
// to the list itself: reconcile, on hearing from the status, deletes whatever entries remain.
template <class T> void CurveList<T>::statusFollowsPoints()
{
    if (!mCalStatus)
        return;
    param::Transaction guard(false);
    using Status = enums::CalibrationStatus;
    const int status = mCalStatus->value().toInt();
    if (isEmpty()) {
        if (status != Status::None)
            mCalStatus->setValue(Status::Value(Status::None));
    } else if (status == Status::None || status == Status::Failure) {
        mCalStatus->setValue(Status::Value(Status::Partial));
    }
}

// Interpolated entries are left out since they can be rebuilt; the result has the form
// setRealCurvePoints takes, so the two together save and restore the edited state.
template <class T> QHash<int, Curve::Points> CurveList<T>::realCurvePoints() const
{
    QHash<int, Points> points;
    for (auto it = mEntries.cbegin(); it != mEntries.cend(); ++it) {
        if (!it.value()->interpolated)
            points.insert(it.key(), it.value()->curve.points());
    }
    return points;
}

// A stop path equal to or below the start is refused, as sampleOfPath divides by their difference.
template <class T> bool CurveList<T>::hasUsableSettings() const
{
    const Settings& s = *mSettings;
    return s.sampleQty > 0 && std::isfinite(s.startPath) && std::isfinite(s.stopPath)
        && s.stopPath > s.startPath;
}

namespace curvelist_detail {

// While a list's sampling is its scan's own (always, but for a document of
// another set-up being read), a point's path and sample convert along the
// digitiser's spacing, as every other reading does: a point saved by its
// path comes back on the sample it was placed on.
inline bool scanAxis(const CurveHost* s, double startPath, double stopPath, quint32 sampleQty, double& start,
    double& spacing)
{
    if (!s)
        return false;
    param::Transaction read(true);
    // The comparison is exact on purpose of the cached values, which are copied from these same
    // leaves. Any difference means the list still works under other settings, and the caller then
    // converts by the list's own range.
    if (s->startPathLeaf()->value().value() != startPath || s->stopPathLeaf()->value().value() != stopPath
        || s->sampleQtyLeaf()->value().value() != sampleQty)
        return false;
    s->sampleAxis(start, spacing);
    return spacing > 0.0 && std::isfinite(spacing) && std::isfinite(start);
}

} // namespace curvelist_detail

// Prefers the scan's axis and falls back on the list's range. With an axis starting at 2 mm and a
// spacing of 0.5 mm, path 12 gives sample 20. The result may lie below 0 or beyond the sample
// count; visiblePoints sorts such points out. Clamping comes before the cast because converting a
// double that does not fit an integer is undefined.
template <class T> int CurveList<T>::sampleOfPath(double path) const
{
    if (!std::isfinite(path))
        return 0;
    const double limit = double(std::numeric_limits<qint32>::max());
    if (double start = 0.0, spacing = 0.0; curvelist_detail::scanAxis(host(), mSettings->startPath,
            mSettings->stopPath, mSettings->sampleQty, start, spacing))
        return qint32(std::clamp(std::round((path - start) / spacing), -limit, limit));
    if (!hasUsableSettings())
        return 0;
    const Settings& s = *mSettings;
    // Adding 0.5 before the cut rounds positive positions: with 101 samples from 0 to 100 mm, path
    // 49.7 gives 50.2, which becomes sample 50.
    const double x = (double(s.sampleQty) - 1.0) * (path - s.startPath) / (s.stopPath - s.startPath) + 0.5;
    return qint32(std::trunc(std::clamp(x, -limit, limit)));
}

template <class T> double CurveList<T>::pathOfSample(int sample) const
{
    if (double start = 0.0, spacing = 0.0; curvelist_detail::scanAxis(host(), mSettings->startPath,
            mSettings->stopPath, mSettings->sampleQty, start, spacing))
        return start + double(sample) * spacing;
    const Settings& s = *mSettings;
    // Without samples the division below has no meaning, so the start of the range stands in.
    if (s.sampleQty == 0)
        return s.startPath;
    return s.startPath + (s.stopPath - s.startPath) * double(sample) / double(s.sampleQty);
}

// --- editing ---

template <class T> void CurveList<T>::realizeCurve(int focalLaw)
{
    Entry* entry = curveObj(focalLaw);
    if (!entry) {
        mEntries.insert(focalLaw, new Entry(false, focalLaw, this));
    } else if (entry->interpolated) {
        // The entry keeps its blended points, which become the first points of the edited curve.
        // Its neighbours are cleared because an edited curve is no longer computed from others.
        entry->interpolated = false;
        entry->lower = entry->upper = nullptr;
        entry->ratio = 1.0;
        if (mSettings->interpolation) {
            // The blends on both sides must now lean on this curve. With edited laws 0 and 10 and
            // law 4 realized, laws 3 down to 1 get it as upper and laws 5 to 9 as lower; the walks
            // stop at 0 and 10, whose far sides do not depend on it.
            for (int k = focalLaw - 1; k >= 0; --k) {
                Entry* e = curveObj(k);
                if (!e || !e->interpolated)
                    break;
                e->upper = &entry->curve;
                e->updateRatio();
                e->blend();
            }
            for (int k = focalLaw + 1; k <= 0xffff; ++k) {
                Entry* e = curveObj(k);
                if (!e || !e->interpolated)
                    break;
                e->lower = &entry->curve;
                e->updateRatio();
                e->blend();
            }
        }
    }
    announceChange();
}

template <class T> void CurveList<T>::removeCurve(int focalLaw)
{
    Entry* entry = curveObj(focalLaw);
    if (!entry || entry->interpolated)
        return;
    // Blends point into the entry about to be deleted, so they go first. Turning interpolation on
    // again closes the gap from the remaining edited curves. An interpolated entry cannot be
    // removed by itself, since it only mirrors its neighbours.
    const bool interpolation = mSettings->interpolation;
    if (interpolation)
        setInterpolation(false);
    mEntries.remove(focalLaw);
    delete entry;
    if (interpolation)
        setInterpolation(true);
    announceChange();
}

// The point index is ignored and the neighbouring blends are recomputed in full, which also covers
// added or removed points.
template <class T> void CurveList<T>::curveChanged(int focalLaw, int)
{
    refreshInterpolated(focalLaw);
}

// Visits just the blends that can use this curve: outward on each side up to the first edited or
// missing entry. With edited laws 0, 10 and 20, a change at 10 reaches 9 down to 1 and 11 to 19.
// The action must not add or remove entries, as the walk looks up the next law after each call.
template <class T>
void CurveList<T>::walkInterpolated(int focalLaw, const std::function<void(Entry*)>& action)
{
    if (!mSettings->interpolation)
        return;
    for (int k = focalLaw - 1; k >= 0; --k) {
        Entry* e = curveObj(k);
        if (!e || !e->interpolated)
            break;
        action(e);
    }
    for (int k = focalLaw + 1; k <= 0xffff; ++k) {
        Entry* e = curveObj(k);
        if (!e || !e->interpolated)
            break;
        action(e);
    }
}

template <class T> void CurveList<T>::refreshInterpolated(int focalLaw)
{
    walkInterpolated(focalLaw, [](Entry* e) { e->blend(); });
    announceChange();
}

template <class T> void CurveList<T>::refreshInterpolatedPoint(int focalLaw, int pointIndex)
{
    walkInterpolated(focalLaw, [pointIndex](Entry* e) {
        // One point suffices while the index exists in the blend. If it does not, for example
        // after a point was added to the edited curve, the blend has the wrong length and is
        // rebuilt whole.
        if (pointIndex >= 0 && pointIndex < e->curve.pointCount())
            e->curve.blendPoint(e->lower, e->upper, e->ratio, short(pointIndex));
        else
            e->blend();
    });
    announceChange();
}

template <class T> void CurveList<T>::clearCurves()
{
    deleteAllCurves();
    announceChange();
}

// The hash is emptied before the entries are destroyed, so a lookup made during their destruction
// finds nothing instead of a dying entry. Nobody is told of the change here; clearCurves does
// that, and other callers announce it in their own way.
template <class T> void CurveList<T>::deleteAllCurves()
{
    QHash<int, Entry*> entries;
    entries.swap(mEntries);
    qDeleteAll(entries);
}

template <class T> void CurveList<T>::setRealCurvePoints(const QHash<int, Points>& points)
{
    deleteAllCurves();
    for (auto it = points.cbegin(); it != points.cend(); ++it) {
        auto* entry = new Entry(false, it.key(), this);
        mEntries.insert(it.key(), entry);
        entry->curve.setPoints(it.value());
    }
    // Interpolated entries between the new curves are rebuilt.
    if (mSettings->interpolation) {
        // setInterpolation returns at once when the flag already has the wanted value, so it is
        // lowered first to force the gaps to be filled again.
        mSettings->interpolation = false;
        setInterpolation(true);
    }
}

// The list owns the entry from here on and deletes it together with the others.
template <class T> void CurveList<T>::setCurveObj(int focalLaw, Entry* entry)
{
    mEntries.insert(focalLaw, entry);
}

// Turning on creates an entry for each focal law without an edited curve, and turning off deletes
// those entries again. Both sweeps run over the cached focal-law count, so blends must be removed
// before that count changes. The flag follows the call, not the leaf; reconcile brings the two
// together. Dependents are not told from here.
template <class T> void CurveList<T>::setInterpolation(bool on)
{
    if (on == mSettings->interpolation)
        return;
    mSettings->interpolation = on;
    param::Transaction guard(false);
    // The focal-law count the curves were made for: the reconciliation keeps
    // it equal to the scan's beam count.
    const int n = int(std::min<quint32>(mSettings->focalLawQty, 0xffffu));
    if (on) {
        Entry* last = nullptr;
        int c = -1;
        // Fills one gap, with the last edited curve seen as lower neighbour. The pointers to
        // curves stay good while the hash grows, because it stores pointers to entries and does
        // not move the entries themselves.
        auto fill = [&](int from, int to, T* upper) {
            for (int j = from; j <= to; ++j) {
                auto* e = new Entry(true, j, this);
                e->lower = last ? &last->curve : nullptr;
                e->upper = upper;
                e->updateRatio();
                mEntries.insert(j, e);
                e->blend();
            }
        };
        for (int i = 0; i < n; ++i) {
            Entry* e = curveObj(i);
            if (!e)
                continue;
            // An edited curve without points would make the blends beside it empty, so it is
            // dropped and its law is filled like any other in the gap.
            if (e->curve.pointCount() == 0) {
                mEntries.remove(i);
                delete e;
                continue;
            }
            // With five laws and edited curves at 1 and 3, this fills law 0 with only an upper
            // neighbour, then law 2 between 1 and 3; the call after the loop fills law 4 with only
            // a lower one.
            fill(c + 1, i - 1, &e->curve);
            last = e;
            c = i;
        }
        // Without any edited curve c is still -1, so every law gets an empty entry with no
        // neighbours. realizeCurve can later turn one of them into an edited curve and attach the
        // rest to it.
        if (c < n - 1)
            fill(c + 1, n - 1, nullptr);
    } else {
        for (int i = 0; i < n; ++i) {
            Entry* e = curveObj(i);
            if (e && e->interpolated) {
                mEntries.remove(i);
                delete e;
            }
        }
    }
}

template <class T> void CurveList<T>::setSplit(bool on)
{
    if (on == mSettings->split)
        return;
    mSettings->split = on;
    refreshOffsetCurves();
}

// Interpolated curves are refreshed too, since gainTable reads split positions from both kinds.
template <class T> void CurveList<T>::refreshOffsetCurves()
{
    param::Transaction guard(false);
    const int n = int(std::min<quint32>(mSettings->focalLawQty, 0xffffu));
    for (int i = 0; i < n; ++i) {
        if (Entry* e = curveObj(i))
            e->curve.updateOffsetCurves();
    }
}

// --- gain range and tables ---

template <class T> void CurveList<T>::gainRange(int focalLaw, double& low, double& high) const
{
    param::Transaction guard(true);
    const CurveHost* s = host();
    if (!s) {
        low = high = 0.0;
        return;
    }
    const double gain = s->gainLeaf()->value().value();
    // What the scan's gain can still rise: both ends of the range are offsets to that gain, not
    // absolute values.
    const double headroom = s->gainLeaf()->max().value() - gain;
    vorl::Device* device = nullptr;
    try {
        device = device::vorlDeviceOf(s->selectedDevice());
    } catch (const Exception&) {
        device = nullptr;
    }
    // Without a device only the gain leaf limits the curve: a gain of 40 dB with a maximum of 110
    // dB gives offsets from -40 to 70.
    if (!device) {
        low = -gain;
        high = headroom;
        return;
    }
    int gainTenths = int(std::trunc(gain * 10.0));
    if (s->isPhasedArray()) {
        if (double c = 0.0; s->focalLawCorrection(focalLaw, c)) {
            // Rounds the size of the correction to the nearest tenth of a dB and puts the sign
            // back afterwards: -1.26 dB gives q = 13, so a gain of 40 dB goes from 400 to 387
            // tenths.
            const double q = std::floor((std::fabs(c) + 0.05) / 0.1);
            gainTenths = int(std::trunc(gainTenths + (c < 0 ? -q : (c > 0 ? q : 0.0))));
        }
    }
    // Both limits are preset before the device sees them: down to a total gain of 0 and
    // practically no upper bound. An upper limit left as it is ends at the headroom through the
    // min below.
    int lowTenths = -gainTenths;
    int highTenths = std::numeric_limits<qint32>::max();
    device->curveGainLimits(s->isPhasedArray(), gainTenths, &lowTenths, &highTenths);
    low = std::min(headroom, lowTenths * 0.1);
    high = std::min(headroom, highTenths * 0.1);
    if (low == high)
        low = high = headroom;
}

// Packs 13 bytes: the sample in the low 21 bits and the gain in the high 11 bits of one word, a
// byte set to 1, then the slope as a double. Sample 100 with 120 tenths gives 120 * 2097152 + 100
// = 251658340. Values too large for their field are cut by the masks, so the caller has to check
// the range before.
inline void writeGainRecord(quint8* record, quint32 rawSample, qint32 gainTenths, double slope)
{
    const quint32 word = (rawSample & 0x1fffffu) | (quint32(gainTenths & 0x7ff) << 21);
    qToLittleEndian<quint32>(word, record);
    record[4] = 1;
    quint64 bits;
    static_assert(sizeof bits == sizeof slope, "double layout");
    // Copying the bytes gives the double's bit pattern without breaking the aliasing rules, and
    // the integer can then be written in a fixed byte order.
    std::memcpy(&bits, &slope, sizeof bits);
    qToLittleEndian<quint64>(bits, record + 5);
}

// Rebuilds the table in place and returns a pointer into the settings, valid while the list lives
// and overwritten by the next call. Clearing comes first, so laws or records that have gone do not
// linger, and without the split setting the table is all zero.
template <class T> const quint8* CurveList<T>::gainTable()
{
    quint8* table = mSettings->gainTable.data();
    std::fill(table, table + tableSize, quint8(0));
    if (!mSettings->split || mSettings->focalLawQty == 0)
        return table;
    param::Transaction guard(true);
    const CurveHost* s = host();
    const quint32 factor = s ? (s->subSamplingLeaf()->value().value() & 0x1fffffu) : 1u;
    bool logged = false;
    const int n = int(std::min<quint32>(mSettings->focalLawQty, tableFocalLaws));
    for (int i = 0; i < n; ++i) {
        const Entry* e = curveObj(i);
        if (!e)
            continue;
        const QList<int>& positions = e->curve.offsetCurvePositions();
        // At most 8 of the 16 records of a block are filled; the eighth carries 960 tenths, which
        // fits the 11-bit gain field.
        const int count = std::min(int(positions.size()), 8);
        for (int j = 0; j < count; ++j) {
            // Positions count the list's samples, and the factor turns them into raw ones:
            // position 500 with a factor of 4 gives 2000. Two 21-bit numbers can need 42 bits,
            // hence the 64-bit product, which lets the check below see an overflow.
            const quint64 raw = quint64(quint32(positions.at(j)) & 0x1fffffu) * factor;
            if (raw > 0x1fffffu) {
                if (!logged)
                    logger::error(
                        QStringLiteral("%1: a split position of focal law %2 does not fit the device table")
                            .arg(objectName())
                            .arg(i));
                // One message per rebuild is enough. The record skipped here stays zero, and the
                // later ones keep their places and gains.
                logged = true;
                continue;
            }
            // Records start at the law's block plus 13 bytes for each earlier one: law 2, j = 1
            // lies at 2 * 208 + 13 = 429. The gain rises by 120 tenths, or 12 dB, per record.
            writeGainRecord(table + i * blockSize + j * recordSize, quint32(raw), 120 * (j + 1), 0.0);
        }
    }
    return table;
}

// --- reconciliation ---

template <class T> void CurveList<T>::notifyDependencyAffected(const Param* dependency)
{
    if (isLeaving())
        return;
    reconcile(dependency, false);
}

// Compares each cached setting with its source instead of trusting which dependency called, so one
// call catches up with several changes. Passing true for changed makes the list report a change
// even when nothing differs.
template <class T> void CurveList<T>::reconcile(const Param* dependency, bool changed)
{
    param::Transaction guard(false);
    const CurveHost* s = host();
    // Comes before the other checks, so that no blends are built from curves which the status is
    // about to drop.
    if (mCalStatus && dependency == mCalStatus) {
        const int status = mCalStatus->value().toInt();
        if (status == enums::CalibrationStatus::Failure || status == enums::CalibrationStatus::None) {
            if (!mEntries.isEmpty())
                changed = true;
            deleteAllCurves();
        }
    }
    if (mInterpolateLeaf && bool(mInterpolateLeaf->value().value()) != mSettings->interpolation) {
        setInterpolation(mInterpolateLeaf->value().value());
        changed = true;
    }
    if (mSplitLeaf && bool(mSplitLeaf->value().value()) != mSettings->split) {
        setSplit(mSplitLeaf->value().value());
        changed = true;
    }
    if (s) {
        const quint32 beams = s->beamQtyLeaf()->value().value();
        // Entries are keyed by focal law, so after a change of angles or beam count the keys would
        // name other beams, and the curves are dropped. When refactorizeAngles runs first, it has
        // already moved the curves and adopted the new sector, and nothing differs here.
        if (double start = 0.0, stop = 0.0; s->sectorAngles(start, stop)) {
            if (start != mSettings->startAngle || stop != mSettings->stopAngle
                || beams != mSettings->focalLawQty) {
                mSettings->startAngle = start;
                mSettings->stopAngle = stop;
                mSettings->focalLawQty = beams;
                deleteAllCurves();
                changed = true;
            }
        } else if (beams != mSettings->focalLawQty) {
            deleteAllCurves();
            mSettings->focalLawQty = beams;
            changed = true;
        }
        // A new range or sample count keeps the curves: their points hold paths, from which
        // updateSampling finds the new samples.
        if (s->startPathLeaf()->value().value() != mSettings->startPath
            || s->stopPathLeaf()->value().value() != mSettings->stopPath
            || s->sampleQtyLeaf()->value().value() != mSettings->sampleQty) {
            updateSampling();
            changed = true;
        }
    }
    // The gain is not among the cached settings, so its change is recognised by the caller alone.
    const bool gain = s && dependency == s->gainLeaf();
    if (gain)
        refreshOffsetCurves();
    // When nothing relevant changed, the notification ends here and the list's own dependents are
    // not disturbed.
    if (changed || gain) {
        setChangeStamp(nextChangeStamp());
        param::Param::notifyDependencyAffected(dependency);
    }
}

// Keeps the path of each point and recomputes its sample: with the axis starting at 0, path 10
// lies on sample 20 at a spacing of 0.5 mm and on 40 at 0.25 mm. The new settings must be stored
// first, because sampleOfPath converts by them.
template <class T> void CurveList<T>::updateSampling()
{
    param::Transaction guard(false);
    const CurveHost* s = host();
    if (s) {
        mSettings->startPath = s->startPathLeaf()->value().value();
        mSettings->stopPath = s->stopPathLeaf()->value().value();
        mSettings->sampleQty = s->sampleQtyLeaf()->value().value();
    }
    if (mEntries.isEmpty())
        return;
    // Only edited curves are remapped. The blends are thrown away before and rebuilt after, so
    // they follow from the new samples.
    const bool interpolation = mSettings->interpolation;
    if (interpolation)
        setInterpolation(false);
    const QList<int> keys = focalLaws();
    for (int key : keys) {
        Entry* e = curveObj(key);
        if (!e)
            continue;
        Points points = e->curve.points();
        for (Point& p : points)
            p.sample = sampleOfPath(p.path);
        e->curve.setPoints(points);
    }
    if (interpolation)
        setInterpolation(true);
}

// Moves the edited curves to the beams that have the same angle in the scan's new sector. It needs
// the old angles and count still in the settings, so it has to run before reconcile adopts the new
// ones.
template <class T> void CurveList<T>::refactorizeAngles()
{
    param::Transaction guard(false);
    const CurveHost* s = host();
    double start2 = 0.0, stop2 = 0.0;
    if (!s || !s->sectorAngles(start2, stop2)) {
        logger::warn(QStringLiteral(
            "CurveList: Unable to refactorize angles of a non-sectorial scan (non-critical error)"));
        return;
    }
    const quint32 n2 = s->beamQtyLeaf()->value().value();
    const quint32 n = mSettings->focalLawQty;
    // These cases would divide by zero or leave no beam to move to: n - 1 and the width of the new
    // sector are divisors below.
    if (n <= 1 || stop2 == start2 || n2 == 0) {
        logger::warn(QStringLiteral("CurveList: the sector of %1 gives no beam step; the curves are kept")
                         .arg(objectName()));
        return;
    }
    if (!mEntries.isEmpty()) {
        const bool interpolation = mSettings->interpolation;
        // The removal sweep uses the old focal-law count, so it must come before the new count is
        // stored.
        if (interpolation)
            setInterpolation(false);
        QHash<int, Entry*> moved;
        // Ascending keys: of two entries landing on one beam, the later wins.
        for (int k : focalLaws()) {
            Entry* e = mEntries.value(k);
            const double angle = mSettings->startAngle
                + double(k) / double(n - 1) * (mSettings->stopAngle - mSettings->startAngle);
            // Position of the old angle in new beam steps. From 30-70 degrees with 41 beams to
            // 40-60 with 21, beam 10 at 40 degrees gives 0.001 and becomes beam 0, while beam 5 at
            // 35 degrees gives -4.999 and is dropped. The shift of 0.001 and the limit of 0.002 on
            // f accept a thousandth of a step on either side; an angle halfway between two beams
            // is dropped.
            const double x = (angle - start2) / (stop2 - start2) * (double(n2) - 1.0) + 0.001;
            const double i = std::floor(x);
            const double f = x - i;
            if (i >= 0 && i < double(n2) && f <= 0.002) {
                const int key = int(i);
                if (Entry* previous = moved.value(key, nullptr))
                    delete previous;
                // The curve carries its own law number, which has to agree with its new key.
                e->curve.setFocalLaw(key);
                moved.insert(key, e);
            } else {
                delete e;
            }
        }
        // Each old entry has been moved or deleted by now. The old hash holds plain pointers, so
        // letting it go frees nothing twice.
        mEntries.swap(moved);
        mSettings->startAngle = start2;
        mSettings->stopAngle = stop2;
        mSettings->focalLawQty = n2;
        if (!mEntries.isEmpty() && interpolation)
            setInterpolation(true);
        return;
    }
    mSettings->startAngle = start2;
    mSettings->stopAngle = stop2;
    mSettings->focalLawQty = n2;
}

// --- XML ---

template <class T> QDomElement CurveList<T>::writeXml(param::ParamDoc& doc, int precision) const
{
    using curvelistdetail::number;
    QDomElement element = doc.createElement(objectName());
    if (doc.role() == param::ParamDoc::debug)
        element.setAttribute(QStringLiteral("class"), className());
    setXmlVersionAttribute(element, xmlVersion());
    const Settings& s = *mSettings;
    // The settings come before the curves because readPoint converts paths to samples by the
    // settings in force when a curve is read.
    QDomElement settings = doc.createElement(QStringLiteral("settings"));
    settings.setAttribute(QStringLiteral("startangle"), number(s.startAngle, precision));
    settings.setAttribute(QStringLiteral("stopangle"), number(s.stopAngle, precision));
    settings.setAttribute(QStringLiteral("nbfl"), QString::number(s.focalLawQty));
    settings.setAttribute(QStringLiteral("startpath"), number(s.startPath, precision));
    settings.setAttribute(QStringLiteral("stoppath"), number(s.stopPath, precision));
    settings.setAttribute(QStringLiteral("nbsample"), QString::number(s.sampleQty));
    element.appendChild(settings);
    for (int key : focalLaws()) {
        const Entry* e = mEntries.value(key);
        // Blends are not stored; readXml rebuilds them from the edited curves.
        if (e->interpolated)
            continue;
        QDomElement curve = doc.createElement(QStringLiteral("curve"));
        curve.setAttribute(QStringLiteral("focallaw"), QString::number(key));
        // Only path and value are written. The sample follows from the path on reading, so a point
        // keeps its place in the material when the sampling differs.
        for (const Point& p : e->curve.points()) {
            QDomElement point = doc.createElement(QStringLiteral("point"));
            QDomElement path = doc.createElement(QStringLiteral("path"));
            path.appendChild(doc.createTextNode(number(p.path, precision)));
            QDomElement value = doc.createElement(QStringLiteral("value"));
            value.appendChild(doc.createTextNode(number(p.value, precision)));
            point.appendChild(path);
            point.appendChild(value);
            curve.appendChild(point);
        }
        element.appendChild(curve);
    }
    return element;
}

template <class T> QDomElement CurveList<T>::saveXml(param::ParamDoc& doc) const
{
    return writeXml(doc, 6);
}

template <class T> void CurveList<T>::loadXml(const QDomElement& element)
{
    readXml(element);
    announceChange();
}

template <class T> void CurveList<T>::readXml(const QDomElement& element)
{
    param::Transaction guard(false);
    // A null element leaves the list as it was; the curves are deleted only after this check.
    if (element.isNull()) {
        logger::error(
            QStringLiteral("Error parsing CurveList XML element at line %1").arg(element.lineNumber()));
        return;
    }
    deleteAllCurves();
    // The flag is lowered while the entries come in, so that the call at the end sees a change and
    // fills the gaps once, from the complete set of edited curves.
    const bool interpolation = mSettings->interpolation;
    mSettings->interpolation = false;
    bool settingsUsable = true;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement child = node.toElement();
        const QString tag = child.tagName().toLower();
        if (tag == QLatin1String("curve") && child.hasAttribute(QStringLiteral("focallaw"))) {
            bool ok = false;
            const int focalLaw = child.attribute(QStringLiteral("focallaw")).toInt(&ok, 10);
            if (!ok || focalLaw < 0 || focalLaw > 32767) {
                logger::error(
                    QStringLiteral("Error parsing Curve XML tag at line %1").arg(child.lineNumber()));
                return;
            }
            // Curves after unusable settings are skipped without an error of their own, as their
            // paths could not be converted.
            if (!settingsUsable)
                continue;
            auto* entry = new Entry(false, focalLaw, this);
            // When a focal law occurs twice, the later curve wins and the earlier one is freed.
            // The new entry is in the hash before it is read, so the list owns it even if
            // readCurve fails.
            delete mEntries.value(focalLaw, nullptr);
            mEntries.insert(focalLaw, entry);
            if (!readCurve(child, entry))
                return;
        } else if (tag == QLatin1String("settings")) {
            Settings& s = *mSettings;
            auto readDouble = [&](const char* name, double& field) {
                bool ok = false;
                const QString text = child.attribute(QLatin1String(name));
                field = text.toDouble(&ok);
                if (!ok) {
                    field = 0.0;
                    logger::error(
                        QStringLiteral("Error parsing Curve XML attribute %1 for tag <settings> at line %2")
                            .arg(QLatin1String(name))
                            .arg(child.lineNumber()));
                }
            };
            auto readCount = [&](const char* name, quint32& field) {
                bool ok = false;
                const QString text = child.attribute(QLatin1String(name));
                field = text.toUInt(&ok, 10);
                if (!ok) {
                    field = 0;
                    logger::error(
                        QStringLiteral("Error parsing Curve XML attribute %1 for tag <settings> at line %2")
                            .arg(QLatin1String(name))
                            .arg(child.lineNumber()));
                }
            };
            readDouble("startangle", s.startAngle);
            readDouble("stopangle", s.stopAngle);
            readCount("nbfl", s.focalLawQty);
            readDouble("startpath", s.startPath);
            readDouble("stoppath", s.stopPath);
            readCount("nbsample", s.sampleQty);
            const bool finite = std::isfinite(s.startAngle) && std::isfinite(s.stopAngle);
            settingsUsable = finite && hasUsableSettings();
            if (!settingsUsable) {
                // Nothing converts under these settings: the curves go, and the
                // next reconciliation adopts the scan's geometry.
                logger::error(
                    QStringLiteral("Curve settings at line %1 give no usable range; the curves are dropped")
                        .arg(child.lineNumber()));
                deleteAllCurves();
            }
        } else {
            logger::error(QStringLiteral("Error parsing Curve XML tag at line %1").arg(node.lineNumber()));
            return;
        }
    }
    setInterpolation(interpolation);
}

// Reads all points before it decides, so each bad one is logged. A single bad point rejects the
// whole curve, which then stays empty.
template <class T> bool CurveList<T>::readCurve(const QDomElement& element, Entry* entry)
{
    if (element.isNull() || element.tagName().toLower() != QLatin1String("curve")) {
        logger::error(QStringLiteral("Error parsing curve child node at line %1").arg(element.lineNumber()));
        return false;
    }
    bool ok = true;
    Points points;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement child = node.toElement();
        if (child.tagName().toLower() == QLatin1String("point")) {
            Point p;
            if (readPoint(child, p))
                points.append(p);
            else
                ok = false;
        } else {
            logger::error(QStringLiteral("Error parsing XML curve at line %1").arg(node.lineNumber()));
            ok = false;
        }
    }
    if (ok)
        entry->curve.setPoints(points);
    return ok;
}

// Either coordinate will do, the other being derived from it; a sample element takes precedence
// over a path. The value is required, and paths or values that are infinite or not a number are
// refused.
template <class T> bool CurveList<T>::readPoint(const QDomElement& element, Point& point)
{
    if (element.isNull() || element.tagName().toLower() != QLatin1String("point")) {
        logger::error(
            QStringLiteral("Error parsing curve point child node at line %1").arg(element.lineNumber()));
        return false;
    }
    bool good = false;
    const QDomElement sample = element.firstChildElement(QStringLiteral("sample"));
    const QDomElement path = element.firstChildElement(QStringLiteral("path"));
    if (!sample.isNull()) {
        point.sample = sample.text().toInt(&good, 10);
        point.path = pathOfSample(point.sample);
    } else if (!path.isNull()) {
        point.path = path.text().toDouble(&good);
        good = good && std::isfinite(point.path);
        point.sample = sampleOfPath(point.path);
    }
    const QDomElement value = element.firstChildElement(QStringLiteral("value"));
    bool valueOk = false;
    if (!value.isNull()) {
        point.value = value.text().toDouble(&valueOk);
        valueOk = valueOk && std::isfinite(point.value);
    }
    if (good && valueOk)
        return true;
    logger::error(
        QStringLiteral("Error parsing curve point coordinates at line %1").arg(element.lineNumber()));
    return false;
}

// --- transactions ---

template <class T> void CurveList<T>::writeSnapshot()
{
    param::ParamDoc& snapshot = mSettings->snapshot;
    // A fresh document drops the former root, so rollback finds the new element as the first
    // child.
    snapshot = param::ParamDoc();
    snapshot.appendChild(writeXml(snapshot, 17));
}

template <class T> void CurveList<T>::commit()
{
    // The snapshot must hold the committed state, since it is what the next rollback returns to.
    writeSnapshot();
    param::Param::commit();
}

// Restores the edited curves and the geometry stored with them. The snapshot holds neither the
// interpolation nor the split setting: readXml fills the gaps by the current flag, and reconcile
// keeps both flags in line with their leaves.
template <class T> void CurveList<T>::rollback()
{
    readXml(mSettings->snapshot.firstChildElement());
    param::Param::rollback();
}

// --- summary ---

template <class T> QVariant CurveList<T>::variantValue() const
{
    int count = mEntries.size();
    QString text;
    if (const Entry* first = curveObj(0)) {
        text = QStringLiteral("FL0: ");
        const Points& points = first->curve.points();
        for (int i = 0; i < points.size() && i < 16; ++i)
            text += QStringLiteral("(%1mm, %2), ")
                        .arg(QString::number(points.at(i).path, 'g', 6),
                            QString::number(points.at(i).value, 'g', 6));
        // Takes off the last comma and space. For a curve without points it shortens the prefix
        // instead, and the text reads FL0.
        text.chop(2);
        --count;
    } else {
        text = QStringLiteral("No curve at FL0");
    }
    if (count > 1)
        text += QStringLiteral(" + %1 curves on other FLs").arg(count);
    return text;
}

} // namespace zel::config
