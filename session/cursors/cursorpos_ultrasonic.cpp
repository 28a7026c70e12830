// The ultrasonic and encoder leaves of a cursor position: focal law, sample,
// amplitude, encoder positions and frames, metal path, angle, the in-area
// flag and the scan-wide sample index.
#include "session/cursors/cursorpos.h"

#include "session/cursors/cursor.h"
#include "session/cursors/cursorfailurelevel.h"

#include "config/config.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderfirstframepos.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionframeqty.h"
#include "config/prefs.h"
#include "config/scans/lscan.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/sscan.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace zel::session {

using datatype::Amplitude;
using datatype::IntegerIndex;
using datatype::Position;
using datatype::TravelLength;

// --- link propagation ---

namespace linkpropagation {

namespace {

// A propagation visits a handful of leaves, and every peak a cursor writes
// opens one: the list is searched in place and keeps its storage between
// propagations; a long chain of links goes on in the set.
struct Visited
{
    // The first 32 distinct leaves of a propagation go into the vector; the 33rd is the first to
    // land in the set.
    static constexpr size_t kFew = 32;
    // Number of Scope objects alive on this thread. The two containers mean something only while
    // it is above zero.
    int depth = 0;
    std::vector<const void*> few;
    std::unordered_set<const void*> many;

    // Leaves are compared by address alone. The set is hashed into only when it holds something,
    // so a propagation of up to 32 leaves costs a linear search and no hashing.
    bool contains(const void* leaf) const
    {
        return std::find(few.begin(), few.end(), leaf) != few.end() || (!many.empty() && many.count(leaf) != 0);
    }
    void clear()
    {
        // Clearing a vector keeps its capacity, so the next propagation can fill it again without
        // allocating.
        few.clear();
        if (!many.empty())
            many.clear();
    }
};

// The library is loaded with the program: its thread-local block is static,
// read without a call into the loader.
thread_local Visited tVisited __attribute__((tls_model("initial-exec")));

} // namespace

// Nested scopes share one list: a scope opened by an inner setter sees the leaves the outer one
// has already visited, which is what stops a ring of links from running forever. A scope must end
// on the thread that opened it, because the count is thread-local.
Scope::Scope()
{
    // Empty at the outermost scope: the last one to end cleared it.
    ++tVisited.depth;
}

Scope::~Scope()
{
    Visited& visited = tVisited;
    // Only the outermost scope forgets the leaves. With two scopes open, the inner destructor
    // brings the depth from 2 to 1 and keeps the list; clearing it there would let the rest of the
    // outer propagation enter the same leaves again.
    if (--visited.depth == 0)
        visited.clear();
}

namespace {
// A count and not a flag, so that holds can nest: after two holds, the end of the inner one leaves
// 1 and the thread is still held.
thread_local int tHolds = 0;
} // namespace

Hold::Hold()
{
    ++tHolds;
}

Hold::~Hold()
{
    --tHolds;
}

// Answers for the calling thread only; a Hold living on another thread does not show here.
bool Hold::isHeld()
{
    return tHolds > 0;
}

// Returns true just once per leaf within a propagation, and the caller may go on only then. With
// no Scope open it returns false and records nothing, so a caller has to open its Scope first;
// without one each leaf would look as if it had been visited.
bool Scope::visit(const void* leaf)
{
    Visited& visited = tVisited;
    if (visited.depth == 0 || visited.contains(leaf))
        return false;
    // The check above has ruled the leaf out of both containers, so it is stored in exactly one of
    // them and the vector never grows past its limit.
    if (visited.few.size() < Visited::kFew)
        visited.few.push_back(leaf);
    else
        visited.many.insert(leaf);
    return true;
}

// Asks without marking. Outside a Scope the answer is false, so a false from visit() with a false
// from here means that no propagation is open.
bool Scope::isVisited(const void* leaf)
{
    const Visited& visited = tVisited;
    return visited.depth > 0 && visited.contains(leaf);
}

// The axis arrives as a plain int and is turned back into the enum only to print its name. In the
// message, cursorID1 is the other point and cursorID2 the one that was asked to link.
void logRefusedLink(const CursorPos* other, const CursorPos* self, int axisKind)
{
    logger::error(QStringLiteral("Trying to link cursors from different scans in an axis that is prohibited  "
                                 "CursorPos linkTo cursorID1[%1]=%2  cursorID2[%3]=%4  %5")
                      .arg(other->cursorLayoutId())
                      .arg(other->index())
                      .arg(self->cursorLayoutId())
                      .arg(self->index())
                      .arg(enums::Axis::Value(enums::Axis::E(axisKind)).toString()));
}

void logPushFailure(const QString& message)
{
    logger::error(QStringLiteral("FATAL UNHANDLED error in CursorPos::LeafLinkableAxis::notifyDependencyAffected: ")
        + message);
}

} // namespace linkpropagation

namespace {

// The common frame of a setter: refused on a point of a locked cursor,
// bracketed by the cursor's point-move guard.
struct SetterFrame
{
    // A point that is not movable hands the move guard null and -1 in place of its cursor and
    // index, so the cursor is not even looked up for a refused edit.
    explicit SetterFrame(CursorPos* position)
        : guard(false)
        , movable(position->isMovable())
        , move(movable ? position->cursorOrNull() : nullptr, movable ? position->index() : -1)
    {
    }
    // The order of these members matters. They are built from top to bottom, so `movable` is set
    // before the initialiser of `move` reads it, and they are destroyed in reverse, so the point
    // move ends while the transaction is still open.
    param::Transaction guard;
    // The frame refuses nothing by itself: a setter has to test this flag and return false before
    // it stores a value or touches the point.
    const bool movable;
    Cursor::PointMoveGuard move;
};

// The look-up goes through the scan and can throw when there is none, so the callers run it inside
// a try block.
config::EncodersConfig* encodersOf(const CursorPos* position)
{
    return config::Config::configOf(position->scan())->encoders();
}

// A cursor of a view without a scan, or not yet given to a view, misses
// what it looks up: the fallback is its answer, not a fault.
int levelOf(const CursorPos* position, const Exception& e)
{
    return cursorFailureLevel(position->cursorOrNull(), e);
}

// A value of an encoder axis while that axis is encoded, else `fallback`; a
// failure of the kind `Failure` is logged under `what` and gives `fallback`.
template <class Failure>
Position encoderAxisValue(const CursorPos* position, const char* what, bool indexAxis,
    double (*read)(config::EncodersConfig::Encoder*), double fallback)
{
    // The index axis counts as encoded only in the set-up that encodes both axes, while the scan
    // axis accepts any encoded set-up. With the scan axis alone encoded, IndexEncoder::max()
    // therefore gives 0 and its step 1. An exception that is not a `Failure` passes through to the
    // caller: the callers that name ChildNotFoundException swallow a missing child and nothing
    // else, those that name Exception swallow the wider kind.
    try {
        param::Transaction guard(true);
        config::EncodersConfig* e = encodersOf(position);
        const bool encoded = indexAxis ? e->setup()->value().toInt() == enums::Encoder::Setup::ScanAndIndexAxes
                                       : e->setup()->isEncoded();
        if (encoded)
            return Position(read(indexAxis ? e->indexAxis() : e->scanAxis()));
        return Position(fallback);
    } catch (const Failure& f) {
        logger::logOnce(levelOf(position, f),
            QLatin1String(what) + position->path() + f.message(),
            QLatin1String(what) + QStringLiteral(" failed: ") + f.message());
        return Position(fallback);
    }
}

// This reader and the two after it are passed as function pointers, so that the leaf is looked up
// inside the try block of encoderAxisValue() and only once the axis is known to be encoded.
double axisStart(config::EncodersConfig::Encoder* axis)
{
    return axis->start()->value().value();
}

double axisStop(config::EncodersConfig::Encoder* axis)
{
    return axis->stop()->value().value();
}

double axisStep(config::EncodersConfig::Encoder* axis)
{
    return axis->step()->value().value();
}

// With no frames the last frame is 0, not an unsigned wrap-around.
int lastFrame(unsigned frameQty)
{
    // Ten frames give 9; one frame and no frames both give 0.
    return int(std::max(frameQty, 1u) - 1u);
}

int roundedFrame(double position, double first, double step)
{
    // Nearest frame, halves away from zero: position 12.6 with first 10 and step 0.5 gives 5.2 and
    // so frame 5. The quotient is narrowed to float before rounding, which absorbs tiny double
    // errors just below a half: 2.4999999999 becomes 2.5 and gives 3, where the double would give
    // 2.
    return int(std::round(float((position - first) / step)));
}

// The encoder a frame axis counts on while that axis is encoded, else null
// (its position is then a plain frame number): the index axis with both
// axes encoded, the scan axis with either encoded setup.
config::EncodersConfig::Encoder* frameEncoder(const CursorPos* position, bool indexAxis)
{
    config::EncodersConfig* e = encodersOf(position);
    if (indexAxis)
        return e->setup()->value().toInt() == enums::Encoder::Setup::ScanAndIndexAxes ? e->indexAxis() : nullptr;
    return e->setup()->isEncoded() ? e->scanAxis() : nullptr;
}

// The frame of an encoder position on a frame axis, and the encoder position
// of a frame.
int frameOf(const CursorPos* position, bool indexAxis, double at)
{
    // An encoded axis rounds to the nearest frame: first 10, step 0.5 and position 12 give frame
    // 4. Without an encoder the position already is a frame number and its fraction is cut off, so
    // 7.9 gives 7.
    if (config::EncodersConfig::Encoder* axis = frameEncoder(position, indexAxis))
        return roundedFrame(at, axis->firstFramePos()->value().value(), axis->step()->value().value());
    return int(std::trunc(at));
}

// Undoes frameOf() for whole frames, which the frame setters rely on: with first 10 and step 0.5,
// frame 4 gives 4 * 0.5 + 10 = 12, and 12 leads back to frame 4. Without an encoder the frame
// number itself is the position.
double positionOfFrame(const CursorPos* position, bool indexAxis, double frame)
{
    if (config::EncodersConfig::Encoder* axis = frameEncoder(position, indexAxis))
        return frame * axis->step()->value().value() + axis->firstFramePos()->value().value();
    return frame;
}

// Null when there is no System instance yet or its preferences are not a config::Prefs, so a
// caller has to test the result before using it.
const config::Prefs::AScanDisplayRange* displayRange()
{
    auto* prefs = param::System::instance() ? dynamic_cast<config::Prefs*>(param::System::instance()->prefs()) : nullptr;
    return prefs ? &prefs->aScanDisplayRange : nullptr;
}

// Falls back to 100 percent both without preferences and for a setting that is neither of the two
// wider ranges.
double displayRangePercent()
{
    const config::Prefs::AScanDisplayRange* range = displayRange();
    if (!range)
        return 100.0;
    switch (range->value().toInt()) {
    case enums::Prefs::AScanDisplayRange::Range150:
        return 150.0;
    case enums::Prefs::AScanDisplayRange::Range200:
        return 200.0;
    default:
        return 100.0;
    }
}

} // namespace

// Defines checkValue() for a leaf so that the point is asked first. A zero from the point ends the
// check with the point's own reason in `reason`; the check of the leaf's base class runs only when
// the point has passed. The class has to declare checkValue() itself, since this expands to an
// out-of-class definition.
#define ZEL_CURSORPOS_VALID_CHECK(Class, Base)                                                               \
    int CursorPos::Class::checkValue(QString& reason) const                                                  \
    {                                                                                                        \
        if (mPosition->checkValue(reason) == 0)                                                              \
            return 0;                                                                                        \
        return Base::checkValue(reason);                                                                     \
    }

// --- focal law ---

CursorPos::FocalLaw::FocalLaw(CursorPos* position, const QString& name)
    : LeafLinkableAxis(position, name)
{
}

CursorPos::FocalLaw::~FocalLaw() = default;

ZEL_CURSORPOS_VALID_CHECK(FocalLaw, LeafLinkableAxis<IntegerIndex>)

QString CursorPos::FocalLaw::uiNameShort() const
{
    return mPosition->pointName(QCoreApplication::translate("Parameter::CursorPos", "Focal Law"),
        QCoreApplication::translate("Parameter::CursorPos", "Start Focal Law"),
        QCoreApplication::translate("Parameter::CursorPos", "Stop Focal Law"), NameRule::Side, true);
}

// Laws are numbered from 0, so 16 beams give 15. If the scan or its beam quantity can't be read,
// the limit is 1, and setValue() then clamps to laws 0 and 1.
IntegerIndex CursorPos::FocalLaw::max() const
{
    try {
        param::Transaction guard(true);
        return IntegerIndex(int(mPosition->scan()->elements().beamQty()->value().value()) - 1);
    } catch (const Exception&) {
        return IntegerIndex(1);
    }
}

IntegerIndex CursorPos::FocalLaw::min() const
{
    return IntegerIndex(0);
}

// The law lives in the point's mState and this leaf only copies it. A setter therefore has to move
// the point, not just the leaf, or the next recalculation brings back the old number.
bool CursorPos::FocalLaw::recalculate()
{
    mValue = IntegerIndex(mPosition->mState.focalLaw);
    return true;
}

bool CursorPos::FocalLaw::setValue(const IntegerIndex& requested)
{
    // Out-of-range requests are pulled in, not refused: with 16 laws, 20 becomes 15 and -3 becomes
    // 0. This happens before the store, so leaf and point get the same law.
    const int f = std::min(std::max(requested.value(), min().value()), max().value());
    SetterFrame frame(mPosition);
    if (!frame.movable || !storeValue(IntegerIndex(f)))
        return false;
    CursorPos* p = mPosition;
    bool result = true;
    // Without a depth reference the point keeps its sample number on the new law, so its depth
    // follows from the new beam. With one, the depth is kept and the place on the beam is worked
    // out below.
    if (!p->myCursor()->isDepthReferenced()) {
        p->calculateFromUTPos(p->mState.sample, f);
    } else {
        // The point keeps its depth on the new law.
        try {
            config::Scan* s = p->scan();
            const QVector<config::Scan::InterExitPoint>& points = s->focalLaws().interExitPointList()->value();
            // Both checks must come before the list is indexed. What they throw is caught at the
            // end of this block, where it is logged and makes the setter return false.
            if (points.isEmpty())
                throw Exception(QCoreApplication::translate("CursorPos", "No exit points found"),
                    Exception::SeverityMinor);
            if (f >= points.size())
                throw Exception(QCoreApplication::translate("CursorPos", "Not enough exit points"),
                    Exception::SeverityMinor);
            const config::Scan::InterExitPoint& r = points[f];
            // TOFD is left out even when the point is locked in the scan area; there, and for an
            // unlocked point, depth and fraction stay unclamped and the point may lie beyond the
            // ends of the beam.
            const bool confined = s->scanType()->value().toInt() != enums::Scan::Type::TOFD && p->isLockedInScanArea();
            double z = p->mState.z;
            if (confined)
                z = std::max(std::min(z, r.stopPathPoint.z()), r.startPathPoint.z());
            // The fraction of the beam at which the depth is reached. With a start at x 0, z 0, a
            // stop at x 30, z 50 and a depth of 25, t is 0.5 and x becomes 15. A beam whose ends
            // have the same depth would divide by zero, so t is 0 and x is that of the start
            // point.
            const double span = r.stopPathPoint.z() - r.startPathPoint.z();
            double t = span != 0.0 ? (z - r.startPathPoint.z()) / span : 0.0;
            if (confined) {
                if (t > 1.0)
                    t = 1.0;
                // Written as a negated comparison so that a NaN, which compares false with
                // everything, also ends as 0.
                if (!(t > 0.0))
                    t = 0.0;
            }
            const double x = r.startPathPoint.x() + t * (r.stopPathPoint.x() - r.startPathPoint.x());
            // At the fan's apex every law has the point: it goes onto f,
            // not back onto the law it leaves (a follower not yet placed
            // stands there, at the start of its beam).
            p->calculateFromPhysPos(x, p->mState.y, z, f);
        } catch (const Exception& e) {
            p->logFailure("FocalLaw::setValue", e);
            result = false;
        }
    }
    // Reached after a failure too: the leaf has already stored f although the point may still be
    // on its old law, so it must be taken from mState again.
    markStale();
    return result;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::FocalLaw, CursorPos::LeafLinkableAxis<IntegerIndex>)

// --- sample ---

CursorPos::Sample::Sample(CursorPos* position, const QString& name)
    : LeafLinkableAxis(position, name)
{
}

CursorPos::Sample::~Sample() = default;

ZEL_CURSORPOS_VALID_CHECK(Sample, LeafLinkableAxis<IntegerIndex>)

QString CursorPos::Sample::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::Sample", "Sample #");
}

bool CursorPos::Sample::recalculate()
{
    mValue = IntegerIndex(mPosition->mState.sample);
    return true;
}

bool CursorPos::Sample::setValue(const IntegerIndex& v)
{
    // Turned away before the frame is built, so that no transaction and no point move is started
    // for it.
    if (v.value() == -1)
        return false;
    SetterFrame frame(mPosition);
    if (!frame.movable || !storeValue(v))
        return false;
    // Only the sample changes; the law is passed on as the point has it, because the calculation
    // needs both.
    mPosition->calculateFromUTPos(v.value(), mPosition->mState.focalLaw);
    markStale();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::Sample, CursorPos::LeafLinkableAxis<IntegerIndex>)

// --- amplitude ---

CursorPos::Amplitude::Amplitude(CursorPos* position, const QString& name)
    : LeafLinkableAxis(position, name)
{
    // The limits of this leaf come from the display range, so a change of that preference has to
    // reach it. The cast is needed because displayRange() returns a pointer to const; the
    // preference is not written here.
    param::Transaction guard(false);
    if (const config::Prefs::AScanDisplayRange* range = displayRange())
        addDependency(const_cast<config::Prefs::AScanDisplayRange*>(range));
}

CursorPos::Amplitude::~Amplitude() = default;

ZEL_CURSORPOS_VALID_CHECK(Amplitude, LeafLinkableAxis<datatype::Amplitude>)

QString CursorPos::Amplitude::uiNameShort() const
{
    return mPosition->pointName(QCoreApplication::translate("Parameter::CursorPos", "Level"), QString(), QString(),
        NameRule::AB, false);
}

datatype::Amplitude CursorPos::Amplitude::max() const
{
    // A position with a negative index gets fixed limits of -200 to 200, whatever the display
    // range or the rectification.
    if (mPosition->index() < 0)
        return datatype::Amplitude(200.0);
    return datatype::Amplitude(displayRangePercent());
}

datatype::Amplitude CursorPos::Amplitude::min() const
{
    if (mPosition->index() < 0)
        return datatype::Amplitude(-200.0);
    try {
        param::Transaction guard(true);
        // A rectified signal has no negative half, so the lower limit is 0. Otherwise the range is
        // symmetric: a display range of 150 percent gives -150 to 150.
        if (mPosition->scan()->gain().signalRectification()->value().toInt() != enums::Scan::SignalRectification::None)
            return datatype::Amplitude(0.0);
    } catch (const Exception&) {
        // No scan: the range of an unrectified signal.
    }
    return datatype::Amplitude(-displayRangePercent());
}

bool CursorPos::Amplitude::recalculate()
{
    mValue = datatype::Amplitude(mPosition->mState.amplitude);
    return true;
}

bool CursorPos::Amplitude::setValue(const datatype::Amplitude& requested)
{
    // With a rectified signal and a range of 100 percent, a request of -20 is stored as 0 and one
    // of 130 as 100.
    const double a = std::min(std::max(requested.value(), min().value()), max().value());
    SetterFrame frame(mPosition);
    if (!frame.movable || !storeValue(datatype::Amplitude(a)))
        return false;
    // The amplitude has no part in where the point lies on the beam, so nothing is recalculated:
    // the state is written directly. The leaf already holds the same number, and the notification
    // is raised by hand with the point as its source.
    mPosition->mState.amplitude = a;
    notifyDependencyAffected(mPosition);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::Amplitude, CursorPos::LeafLinkableAxis<datatype::Amplitude>)

// --- encoder positions ---

CursorPos::IndexEncoder::IndexEncoder(CursorPos* position, const QString& name)
    : CursorPosOutput(position, name)
{
}

CursorPos::IndexEncoder::~IndexEncoder() = default;

QString CursorPos::IndexEncoder::uiNameShort() const
{
    return mPosition->pointName(QCoreApplication::translate("Parameter::CursorPos", "Enc. Index Axis"), QString(),
        QString(), NameRule::AB, false);
}

bool CursorPos::IndexEncoder::recalculate()
{
    mValue = Position(mPosition->mState.indexEncoder);
    return true;
}

// This leaf is not a LeafLinkableAxis, so the steps for which the linkable leaves call
// storeValue() are spelled out here: the lock, the comparison, the new stamp and the marking of
// dependents.
bool CursorPos::IndexEncoder::setValue(const Position& v)
{
    SetterFrame frame(mPosition);
    if (!frame.movable)
        return false;
    // Read before mValue is overwritten, because the comparison needs the value from before this
    // call. An unchanged position returns false and leaves the point alone.
    const Position current = value();
    if (isLocked() || param::LeafValue<Position>::same(current, v))
        return false;
    mValue = v;
    setChangeStamp(nextChangeStamp());
    markAffected();
    // The point takes both encoder positions at once, so the scan half is handed back unchanged
    // from the state.
    mPosition->setEncoderPosition(v.value(), mPosition->mState.scanEncoder);
    markStale();
    return true;
}

Position CursorPos::IndexEncoder::max() const
{
    return encoderAxisValue<Exception>(mPosition, "IndexEncoder::max", true, &axisStop, 0.0);
}

Position CursorPos::IndexEncoder::min() const
{
    return encoderAxisValue<Exception>(mPosition, "IndexEncoder::min", true, &axisStart, 0.0);
}

Position CursorPos::IndexEncoder::step() const
{
    return encoderAxisValue<param::ChildNotFoundException>(mPosition, "IndexEncoder::step", true, &axisStep, 1.0);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::IndexEncoder, param::LeafOutput<Position>)

CursorPos::ScanEncoder::ScanEncoder(CursorPos* position, const QString& name)
    : LeafLinkableAxis(position, name, true)
{
}

CursorPos::ScanEncoder::~ScanEncoder() = default;

ZEL_CURSORPOS_VALID_CHECK(ScanEncoder, LeafLinkableAxis<Position>)

QString CursorPos::ScanEncoder::uiNameShort() const
{
    return mPosition->pointName(QCoreApplication::translate("Parameter::CursorPos", "Enc. Scan Axis"), QString(),
        QString(), NameRule::AB, false);
}

bool CursorPos::ScanEncoder::recalculate()
{
    mValue = Position(mPosition->mState.scanEncoder);
    return true;
}

bool CursorPos::ScanEncoder::setValue(const Position& v)
{
    SetterFrame frame(mPosition);
    if (!frame.movable || !storeValue(v))
        return false;
    // Counterpart of the index setter: here the index half is the one passed back unchanged.
    mPosition->setEncoderPosition(mPosition->mState.indexEncoder, v.value());
    markStale();
    return true;
}

// A time-based set-up counts frames along the scan: the position is a frame
// number, no length.
param::Unit CursorPos::ScanEncoder::unit() const
{
    try {
        param::Transaction guard(true);
        if (!encodersOf(mPosition)->setup()->isEncoded())
            return param::UnitFrame;
    } catch (const Exception&) {
        // A point without a cursor or a scan yet: a length, as its limits
        // fall back to; those log the missing look-up.
    }
    return LeafLinkableAxis::unit();
}

// Does not go through encoderAxisValue() because its answer for a set-up that is not encoded is no
// constant but the last frame of the inspection: 200 frames give 199, in line with unit(), which
// then reports frames.
Position CursorPos::ScanEncoder::max() const
{
    try {
        param::Transaction guard(true);
        config::EncodersConfig* e = encodersOf(mPosition);
        if (e->setup()->isEncoded())
            return Position(e->scanAxis()->stop()->value().value());
        const unsigned frames = config::Config::configOf(mPosition->scan())->inspection()->frameQty()->value().value();
        return Position(double(lastFrame(frames)));
    } catch (const param::ChildNotFoundException& e) {
        logger::logOnce(levelOf(mPosition, e), QStringLiteral("ScanEncoder::max failed: ") + mPosition->path() + e.message(),
            QStringLiteral("ScanEncoder::max failed: ") + e.message());
        return Position(0.0);
    }
}

Position CursorPos::ScanEncoder::min() const
{
    return encoderAxisValue<param::ChildNotFoundException>(mPosition, "ScanEncoder::min", false, &axisStart, 0.0);
}

Position CursorPos::ScanEncoder::step() const
{
    return encoderAxisValue<param::ChildNotFoundException>(mPosition, "ScanEncoder::step", false, &axisStep, 1.0);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::ScanEncoder, CursorPos::LeafLinkableAxis<Position>)

// --- frames ---

CursorPos::IndexFrame::IndexFrame(CursorPos* position, const QString& name)
    : LeafLinkableAxis(position, name)
{
}

CursorPos::IndexFrame::~IndexFrame() = default;

ZEL_CURSORPOS_VALID_CHECK(IndexFrame, LeafLinkableAxis<IntegerIndex>)

QString CursorPos::IndexFrame::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::IndexFrame", "Index Frame");
}

void CursorPos::IndexFrame::notifyDependencyAffected(const param::Param* dependency)
{
    LeafLinkableAxis::notifyDependencyAffected(dependency);
}

// The frame is not held in mState but derived from the encoder position. On a failure mValue keeps
// its former number, since the assignment comes only after the conversion has succeeded.
bool CursorPos::IndexFrame::recalculate()
{
    try {
        param::Transaction guard(true);
        mValue = IntegerIndex(frameOf(mPosition, true, mPosition->mState.indexEncoder));
        return true;
    } catch (const Exception& e) {
        logger::error(QStringLiteral("Can't recalculate IndexFrame value: ") + e.message());
        return false;
    }
}

bool CursorPos::IndexFrame::setValue(const IntegerIndex& v)
{
    SetterFrame frame(mPosition);
    if (!frame.movable || !storeValue(v))
        return false;
    bool result = true;
    try {
        // The point knows encoder positions, not frames, so the frame is converted first. A later
        // recalculate() converts back and arrives at the same frame.
        const double position = positionOfFrame(mPosition, true, v.value());
        mPosition->setEncoderPosition(position, mPosition->mState.scanEncoder);
    } catch (const Exception& e) {
        logger::error(QStringLiteral("IndexFrame::setValue failed: ") + e.message());
        result = false;
    }
    // Done on both paths: after a failed conversion the leaf holds a frame to which the point has
    // not moved.
    markStale();
    return result;
}

// Reads the index axis's own frame quantity whatever the encoder set-up is, unlike
// ScanFrame::max(), which changes its source with the set-up.
IntegerIndex CursorPos::IndexFrame::max() const
{
    try {
        param::Transaction guard(true);
        return IntegerIndex(lastFrame(encodersOf(mPosition)->indexAxis()->frameQty()->value().value()));
    } catch (const param::ChildNotFoundException& e) {
        logger::logOnce(levelOf(mPosition, e), QStringLiteral("CursorPos::IndexFrame::max failed: ") + mPosition->path() + e.message(),
            QStringLiteral("CursorPos::IndexFrame::max failed: ") + e.message());
        return IntegerIndex(0);
    }
}

IntegerIndex CursorPos::IndexFrame::min() const
{
    return IntegerIndex(0);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::IndexFrame, CursorPos::LeafLinkableAxis<IntegerIndex>)

CursorPos::ScanFrame::ScanFrame(CursorPos* position, const QString& name)
    : LeafLinkableAxis(position, name)
{
}

CursorPos::ScanFrame::~ScanFrame() = default;

ZEL_CURSORPOS_VALID_CHECK(ScanFrame, LeafLinkableAxis<IntegerIndex>)

QString CursorPos::ScanFrame::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::ScanFrame", "Scan Frame");
}

bool CursorPos::ScanFrame::recalculate()
{
    try {
        param::Transaction guard(true);
        mValue = IntegerIndex(frameOf(mPosition, false, mPosition->mState.scanEncoder));
        return true;
    } catch (const Exception& e) {
        logger::error(QStringLiteral("Can't recalculate ScanFrame value: ") + e.message());
        return false;
    }
}

bool CursorPos::ScanFrame::setValue(const IntegerIndex& v)
{
    SetterFrame frame(mPosition);
    if (!frame.movable || !storeValue(v))
        return false;
    bool result = true;
    try {
        // Same conversion as for the index frame, but on the scan axis, which counts on its
        // encoder in either encoded set-up.
        const double position = positionOfFrame(mPosition, false, v.value());
        mPosition->setEncoderPosition(mPosition->mState.indexEncoder, position);
    } catch (const Exception& e) {
        logger::error(QStringLiteral("ScanFrame::setValue failed: ") + e.message());
        result = false;
    }
    markStale();
    return result;
}

// An encoded set-up takes the frame quantity of the scan axis, a time-based one that of the
// inspection. Either way a quantity of 0 gives a limit of 0, the same as min().
IntegerIndex CursorPos::ScanFrame::max() const
{
    try {
        param::Transaction guard(true);
        config::EncodersConfig* e = encodersOf(mPosition);
        if (e->setup()->isEncoded())
            return IntegerIndex(lastFrame(e->scanAxis()->frameQty()->value().value()));
        return IntegerIndex(
            lastFrame(config::Config::configOf(mPosition->scan())->inspection()->frameQty()->value().value()));
    } catch (const param::ChildNotFoundException& e) {
        logger::logOnce(levelOf(mPosition, e), QStringLiteral("ScanFrame::max failed: ") + mPosition->path() + e.message(),
            QStringLiteral("ScanFrame::max failed: ") + e.message());
        return IntegerIndex(0);
    }
}

IntegerIndex CursorPos::ScanFrame::min() const
{
    return IntegerIndex(0);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::ScanFrame, CursorPos::LeafLinkableAxis<IntegerIndex>)

// --- metal path ---

CursorPos::MetalPath::MetalPath(CursorPos* position, const QString& name)
    : LeafLinkableAxis(position, name, true)
{
    // isUiEnabled() depends on the follow-peak setting, so a change of it has to reach this leaf.
    // The dependency is added only if the point already has its cursor when the leaf is built.
    param::Transaction guard(false);
    if (Cursor* cursor = position->cursorOrNull())
        addDependency(cursor->followPeak());
}

CursorPos::MetalPath::~MetalPath() = default;

ZEL_CURSORPOS_VALID_CHECK(MetalPath, LeafLinkableAxis<TravelLength>)

QString CursorPos::MetalPath::uiNameShort() const
{
    // The two ends of a gate have names of their own; other indexes and other kinds of cursor fall
    // through to the general sound path names.
    const int i = mPosition->index();
    const int k = mPosition->cursorType();
    if (i >= 0 && (k == enums::CursorType::Gate || k == enums::CursorType::IFTGate)) {
        if (i == 0)
            return QCoreApplication::translate("Parameter::CursorPos", "Gate Start");
        if (i == 1)
            return QCoreApplication::translate("Parameter::CursorPos", "Gate Stop");
    }
    return mPosition->pointName(QCoreApplication::translate("Parameter::CursorPos", "Sound Path"),
        QCoreApplication::translate("Parameter::CursorPos", "Start Path"),
        QCoreApplication::translate("Parameter::CursorPos", "Stop Path"), NameRule::Depth, false);
}

// The stop of a gate, index 1, is not editable here even inside the scan area. Other points need
// to be in the area with both follow-peak settings off, because a followed peak would set the path
// itself. Without a cursor the area alone decides.
bool CursorPos::MetalPath::isUiEnabled() const
{
    param::Transaction guard(true);
    const bool inArea = mPosition->isInScanArea()->value().value();
    Cursor* cursor = mPosition->cursorOrNull();
    if (!cursor)
        return inArea;
    const int k = cursor->kind();
    if ((k == enums::CursorType::Gate || k == enums::CursorType::IFTGate) && mPosition->index() == 1)
        return false;
    return inArea && !cursor->followPeak()->value().value() && !cursor->adaptFollowPeak()->value().value();
}

// Not the end of the beam: longer paths are accepted as input, and setValue() brings them back by
// limiting the sample.
TravelLength CursorPos::MetalPath::max() const
{
    return TravelLength(1e9);
}

TravelLength CursorPos::MetalPath::min() const
{
    return TravelLength(0.0);
}

bool CursorPos::MetalPath::recalculate()
{
    mValue = TravelLength(mPosition->mState.metalPath);
    return true;
}

bool CursorPos::MetalPath::setValue(const TravelLength& v)
{
    SetterFrame frame(mPosition);
    if (!frame.movable || !storeValue(v))
        return false;
    config::Scan* s = nullptr;
    try {
        s = mPosition->scan();
    } catch (const Exception&) {
        markStale();
        return true;
    }
    try {
        const double m = v.value();
        const double start = s->paths().startPath()->value().value();
        const int n = int(s->sampling().bucketsPerBeam()->value().value());
        int sample = 0;
        // A path at or before the start of the range maps to sample 0 without asking the axis.
        if (!(m <= start || BaseType<double>(m) == BaseType<double>(start))) {
            // The nearest sample where the digitiser put it, kept inside
            // the beam, and a gate's inside the range as well: its stop
            // never reads past the range end, typed, set or loaded.
            const config::SampleAxis axis = config::SampleAxis::of(s);
            // Rounds to the nearest sample: 41.4 gives 41 and 41.5 gives 42. The result stays a
            // double until it has been compared with n, because a very long path can give a number
            // that no int holds; such a number, and a NaN, end as n. Negative results end as 0.
            const double q = std::floor(axis.sampleAt(m) + 0.5);
            sample = q < double(n) ? std::max(int(q), 0) : n;
            Cursor* cursor = mPosition->cursorOrNull();
            if (cursor && Cursor::isGateKind(cursor->kind()))
                sample = axis.lastSampleWithin(sample, s->paths().stopPath()->value().value());
        }
        // The typed length serves only to pick a whole sample; the point is then placed by that
        // sample on the law it already has.
        mPosition->calculateFromUTPos(sample, mPosition->mState.focalLaw);
    } catch (const Exception&) {
        // The conversion logs its own failures.
    }
    markStale();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::MetalPath, CursorPos::LeafLinkableAxis<TravelLength>)

// --- angle ---

CursorPos::Angle::Angle(CursorPos* position, const QString& name)
    : CursorPosOutput(position, name)
{
}

CursorPos::Angle::~Angle() = default;

QString CursorPos::Angle::uiNameShort() const
{
    return mPosition->pointName(QCoreApplication::translate("Parameter::CursorPos", "Angle"),
        QCoreApplication::translate("Parameter::CursorPos", "Start Angle"),
        QCoreApplication::translate("Parameter::CursorPos", "Stop Angle"), NameRule::Side, true);
}

bool CursorPos::Angle::recalculate()
{
    mValue = datatype::Angle(mPosition->mState.angle);
    return true;
}

// On a sectorial scan an angle is a choice of focal law: the setter clamps the angle, finds the
// nearest law and moves the point through the focal law leaf, while this leaf goes on showing the
// angle that was asked for.
bool CursorPos::Angle::setValue(const datatype::Angle& requested)
{
    SetterFrame frame(mPosition);
    if (!frame.movable)
        return false;
    try {
        auto* sectorial = dynamic_cast<config::SScan*>(mPosition->scan());
        if (!sectorial)
            throw Exception(
                QCoreApplication::translate("CursorPos",
                    "Not a sectorial scan, impossible to set a different angle than what the scan requires."),
                Exception::SeverityLookup);
        const double a = requested.value();
        const double start = sectorial->startAngle()->value().value();
        const double stop = sectorial->stopAngleAdj()->value().value();
        double v = a;
        if (a <= start || BaseType<double>(a) == BaseType<double>(start))
            v = start;
        else if (a >= stop || BaseType<double>(a) == BaseType<double>(stop))
            v = stop;
        // Nearest law by angular steps from the start angle: with start 40, resolution 0.5 and a
        // request of 52.3, the quotient is 24.6 and the law 25. Clamping v first keeps the index
        // from going negative.
        const int k = int(std::floor((v - start) / sectorial->angularResolution()->value().value() + 0.5));
        bool stored = false;
        if (!isLocked() && !(BaseType<double>(v) == BaseType<double>(value().value()))) {
            mValue = datatype::Angle(v);
            setChangeStamp(nextChangeStamp());
            markAffected();
            stored = true;
        }
        // Nothing is left to do only if both the angle and the law are unchanged. An equal angle
        // whose law differs from the point's still goes on and moves the point.
        if (!stored && k == mPosition->mState.focalLaw)
            return false;
        // Opens a setter frame of its own inside this one. It has to run before the lines below,
        // since moving the point gives mState the angle of the new law and can make this leaf
        // stale.
        mPosition->focalLaw()->setValue(IntegerIndex(k));
        // The leaf keeps the requested angle until the point next changes.
        mValue = datatype::Angle(v);
        // Without this the next read could run recalculate() and replace the requested angle by
        // that of the law.
        setDirty(false);
        // Set only when the request falls between laws: 52.3 on a law at 52.5 counts as typed,
        // 52.5 itself does not. mState.angle must already belong to the new law here.
        mPosition->mState.angleTyped = !(BaseType<double>(v) == BaseType<double>(mPosition->mState.angle));
        return true;
    } catch (const Exception&) {
        logger::error(QStringLiteral("TODO, recalculate cursor CursorPos's angle for non-SScan view"));
        if (!param::LeafT<datatype::Angle>::setValue(datatype::Angle(0.0)))
            return false;
        mPosition->focalLaw()->setValue(IntegerIndex(0));
        return true;
    }
}

// A linear scan has one angle, returned by both max() and min(), which leaves no room to change
// it. The sectorial branch casts statically and so relies on the scan type matching the class of
// the scan.
datatype::Angle CursorPos::Angle::max() const
{
    try {
        param::Transaction guard(true);
        config::Scan* s = mPosition->scan();
        switch (s->scanType()->value().toInt()) {
        case enums::Scan::Type::Sectorial:
            return static_cast<config::SScan*>(s)->stopAngleAdj()->value();
        case enums::Scan::Type::Linear: {
            auto* linear = dynamic_cast<config::LScan*>(s);
            return linear ? linear->angle()->value() : datatype::Angle(0.0);
        }
        case enums::Scan::Type::Conventional:
        case enums::Scan::Type::TOFD:
            return datatype::Angle(90.0);
        default:
            return datatype::Angle(180.0);
        }
    } catch (const Exception&) {
        return datatype::Angle(180.0);
    }
}

datatype::Angle CursorPos::Angle::min() const
{
    try {
        param::Transaction guard(true);
        config::Scan* s = mPosition->scan();
        switch (s->scanType()->value().toInt()) {
        case enums::Scan::Type::Sectorial:
            // The limit lies slightly below the start angle; a request that falls in between is
            // raised to the start angle by setValue().
            return datatype::Angle(static_cast<config::SScan*>(s)->startAngle()->value().value() - 0.0001);
        case enums::Scan::Type::Linear: {
            auto* linear = dynamic_cast<config::LScan*>(s);
            return linear ? linear->angle()->value() : datatype::Angle(0.0);
        }
        case enums::Scan::Type::Conventional:
        case enums::Scan::Type::TOFD:
            return datatype::Angle(0.0);
        default:
            return datatype::Angle(-180.0);
        }
    } catch (const Exception&) {
        return datatype::Angle(-180.0);
    }
}

// A sectorial scan steps by its angular resolution, so that one step leads from one law to the
// next.
datatype::Angle CursorPos::Angle::step() const
{
    try {
        param::Transaction guard(true);
        if (auto* sectorial = dynamic_cast<config::SScan*>(mPosition->scan()))
            return sectorial->angularResolution()->value();
    } catch (const Exception&) {
        // Whole degrees without a sectorial scan.
    }
    return datatype::Angle(1.0);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::Angle, param::LeafOutput<datatype::Angle>)

// --- the in-area flag and the scan-wide sample index ---

CursorPos::IsInScanArea::IsInScanArea(CursorPos* position, const QString& name)
    : CursorPosOutput(position, name)
{
}

CursorPos::IsInScanArea::~IsInScanArea() = default;

bool CursorPos::IsInScanArea::recalculate()
{
    mValue = mPosition->mState.inScanArea;
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::IsInScanArea, param::LeafOutput<BaseType<bool>>)

int CursorPos::absoluteSampleIndex() const
{
    // Numbers the samples of all laws in one row, law after law: law 3 with 500 samples per beam
    // and sample 20 gives 3 * 500 + 20 = 1520. The parts are read through the leaves, not from
    // mState. A point outside the scan area and a failed look-up both give -1, so a caller must
    // test for it before using the result as an index.
    try {
        param::Transaction guard(true);
        if (!isInScanArea()->value().value())
            return -1;
        const int buckets = int(scan()->sampling().bucketsPerBeam()->value().value());
        return focalLaw()->value().value() * buckets + sample()->value().value();
    } catch (const Exception&) {
        return -1;
    }
}

CursorPos::ScanSampleIndex::ScanSampleIndex(CursorPos* position, const QString& name)
    : CursorPosOutput(position, name)
{
}

CursorPos::ScanSampleIndex::~ScanSampleIndex() = default;

// Reports success even when the index is -1: that is a regular value of this leaf and means that
// the point has no sample in the scan.
bool CursorPos::ScanSampleIndex::recalculate()
{
    mValue = IntegerIndex(mPosition->absoluteSampleIndex());
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::ScanSampleIndex, param::LeafOutput<IntegerIndex>)

} // namespace zel::session
