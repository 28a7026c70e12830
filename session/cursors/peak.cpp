/*
 * Computes the figures shown for a peak and decides when each may be shown. Two chains run side by
 * side: a, b and c feed the rating d, and the reference amplitude feeds its level in dB (refDb)
 * and the equivalent reflector size (ers). The reference amplitude is made with the peak, the
 * other leaves only in makeDeferredChildren(), which also links the chains. An output's
 * recalculate() returns false when it has no figure to give, while checkValue() returns 0 for a
 * refused value and words the reason if the caller passed a non-null string.
 */
#include "session/cursors/peak.h"

#include "session/cursors/cursor.h"
#include "session/cursors/cursorfailurelevel.h"

#include "config/curves/dgscurve.h"
#include "config/curves/dgscurvelist.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/wizardtcgparams.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <cmath>
#include <initializer_list>

namespace zel::session {

namespace {

// The highest diagram row the reflector search takes part in.
constexpr int kLastSearchRow = 37;

// The scan that "a" and "b" watch; without one they are built without the
// dependency and report no value until a scan can be read.
config::Scan* scanForDependencies(const Peak* peak)
{
    // The constructors of A and B call this, so a missing scan must not stop the peak from being
    // built. A failed lookup is an expected state and is logged as information; other failures
    // take their level from cursorFailureLevel().
    try {
        return peak->scan();
    } catch (const Exception& e) {
        // A peak of a view without a scan (or not yet given to a view) has
        // nothing to depend on yet.
        if (e.severity() == Exception::SeverityLookup)
            logger::info(QStringLiteral("Peak: no scan to depend on yet: ") + e.message());
        else
            logger::logAt(cursorFailureLevel(peak->cursorOrNull(), e, logger::LevelError),
                QStringLiteral("Peak: can't read the scan to depend on: ") + e.message());
        return nullptr;
    }
}

} // namespace

Peak::Peak(param::Param* parent, const QString& name)
    : CursorPos(parent, name)
{
    param::Transaction guard(false);
    // Made at once, unlike the other leaves; its place among the children later serves as the
    // anchor in front of which a to d are put.
    mRefAmplitude = new RefAmplitude(this, QStringLiteral("refAmplitude"));
}

void Peak::makeDeferredChildren()
{
    CursorPos::makeDeferredChildren();
    param::Transaction guard(false);
    QList<param::Param*>& kids = childList();
    // Counted after the base has made its children and before a to d exist, so that just those
    // four are moved. refDb and ers are made after the move and so stay behind the reference
    // amplitude.
    const int before = kids.size();
    mA = new A(this, QStringLiteral("a"));
    mB = new B(this, QStringLiteral("b"));
    mC = new C(this, QStringLiteral("c"));
    mD = new D(this, QStringLiteral("d"));
    // In their places of old, before the reference amplitude made with the
    // peak: the parameter pages and the debug documents list them there.
    placeChildrenMadeSince(before, kids.indexOf(mRefAmplitude));
    mRefDb = new RefDb(this, QStringLiteral("refDb"));
    mErs = new ERS(this, QStringLiteral("ers"));
    // The constructors of D, RefDb and ERS add no dependencies; their links to the sibling leaves
    // are made here, once those leaves exist.
    mD->inputWatcher().addDependency(mA);
    mD->inputWatcher().addDependency(mB);
    mD->inputWatcher().addDependency(mC);
    mRefDb->inputWatcher().addDependency(mRefAmplitude);
    mErs->inputWatcher().addDependency(mRefAmplitude);
    // Asked for first by a drawing thread, they live where the peak does.
    if (mA->thread() != thread()) {
        for (param::Param* made : std::initializer_list<param::Param*> { mA, mB, mC, mD, mRefDb, mErs })
            made->moveBranchToThread(thread());
    }
}

Peak::~Peak()
{
    // What was never made stays unmade while the peak goes.
    dropDeferredChildren();
    // Leaves that watch others go first: ers and refDb before the reference amplitude, d before a,
    // b and c.
    delete mErs;
    delete mRefDb;
    delete mRefAmplitude;
    delete mD;
    delete mC;
    delete mB;
    delete mA;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Peak, CursorPos)

#define ZEL_PEAK_NAME(Class, text)                                                                           \
    QString Peak::Class::uiNameShort() const { return QCoreApplication::translate("Parameter::" #Class, text); } \
    Peak::Class::~Class() = default;

// --- A ---

Peak::A::A(Peak* peak, const QString& name)
    : PeakOutput(peak, name)
{
    inputWatcher().addDependency(peak->amplitude());
    if (config::Scan* scan = scanForDependencies(peak))
        inputWatcher().addDependency(scan->gain().refAmplitude());
}

bool Peak::A::recalculate()
{
    try {
        param::Transaction guard(true);
        config::Scan* scan = mPeak->scan();
        const double gain = scan->gain().gain()->value().value();
        const double reference = scan->gain().refAmplitude()->value().value();
        const double amplitude = mPeak->amplitude()->value().value();
        // The current gain plus the distance in dB from the echo to the reference. With a gain of
        // 40 dB, a reference of 80 and an amplitude of 40 this is 40 + 20 * log10(2), about 46 dB.
        // Only the size of the ratio counts, not its sign.
        mValue = datatype::Gain(gain + 20.0 * std::log10(std::fabs(reference / amplitude)));
        return true;
    } catch (const Exception&) {
        return false;
    }
}

int Peak::A::checkValue(QString& reason) const
{
    return checkWithPosition(reason);
}

ZEL_PEAK_NAME(A, "A")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Peak::A, PeakOutput<datatype::Gain>)

// --- B ---

Peak::B::B(Peak* peak, const QString& name)
    : PeakOutput(peak, name)
{
    if (config::Scan* scan = scanForDependencies(peak))
        inputWatcher().addDependency(scan->gain().gainRef());
}

bool Peak::B::recalculate()
{
    try {
        param::Transaction guard(true);
        mValue = datatype::Gain(mPeak->scan()->gain().gainRef()->value().value());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

int Peak::B::checkValue(QString& reason) const
{
    // B is read from the scan's reference gain alone, so it skips the checkWithPosition() that A,
    // C and D go through.
    return LeafOutput::checkValue(reason);
}

ZEL_PEAK_NAME(B, "B")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Peak::B, PeakOutput<datatype::Gain>)

// --- C ---

Peak::C::C(Peak* peak, const QString& name)
    : PeakOutput(peak, name)
{
    inputWatcher().addDependency(peak->metalPath());
}

double Peak::C::attenuationFactor(double metalPath)
{
    // Sound path in inches less one inch, doubled and rounded with halves
    // away from zero.
    const double twice = 2.0 * (metalPath / 25.4 - 1.0);
    // The sign is split off because floor(x + 0.5) alone would turn -1.5 into -1 instead of -2. As
    // examples, 63.5 mm is 2.5 inches and gives 3, 25.4 mm gives 0 and 12.7 mm gives -1.
    const double sign = twice < 0 ? -1.0 : 1.0;
    return sign * std::floor(std::fabs(twice) + 0.5);
}

bool Peak::C::recalculate()
{
    mValue = datatype::Gain(attenuationFactor(mPeak->metalPath()->value().value()));
    return true;
}

int Peak::C::checkValue(QString& reason) const
{
    return checkWithPosition(reason);
}

ZEL_PEAK_NAME(C, "C")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Peak::C, PeakOutput<datatype::Gain>)

// --- D ---

Peak::D::D(Peak* peak, const QString& name)
    : PeakOutput(peak, name)
{
}

bool Peak::D::recalculate()
{
    try {
        param::Transaction guard(true);
        const double a = mPeak->a()->value().value();
        const double b = mPeak->b()->value().value();
        const double c = mPeak->c()->value().value();
        // A term without a value would give a rating from stale inputs.
        if (mPeak->a()->hasNoValue() || mPeak->b()->hasNoValue() || mPeak->c()->hasNoValue())
            return false;
        // With a at 46, b at 40 and c at 3 dB the rating is 3 dB. A short metal path makes c
        // negative and so raises the rating.
        mValue = datatype::Gain(a - b - c);
    } catch (const Exception& e) {
        logger::error(QStringLiteral("Peak::D::recalculate(): %1").arg(e.message()));
    }
    return true;
}

int Peak::D::checkValue(QString& reason) const
{
    return checkWithPosition(reason);
}

ZEL_PEAK_NAME(D, "D")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Peak::D, PeakOutput<datatype::Gain>)

// --- refAmplitude ---

Peak::RefAmplitude::RefAmplitude(Peak* peak, const QString& name)
    : LeafInput(peak, name, datatype::Percent(0.0))
    , mPeak(peak)
{
    // checkValue() reads the peak's amplitude, so a change there can alter the validity of this
    // leaf while its own value stays the same.
    addDependency(peak->amplitude());
}

Peak::RefAmplitude::~RefAmplitude() = default;

QString Peak::RefAmplitude::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::RefAmplitude", "Ref Amplitude");
}

QString Peak::RefAmplitude::uiNameAbbrev() const
{
    return QCoreApplication::translate("Parameter::RefAmplitude", "Reference Amplitude");
}

param::Param::WidgetProps Peak::RefAmplitude::widgetProperties() const
{
    return WidgetProps(WP_ALWAYS_ENABLED);
}

int Peak::RefAmplitude::checkValue(QString& reason) const
{
    param::Transaction guard(true);
    // Saturation is tested first, so its message comes before those of the peak and of a zero
    // reading. The limit itself, 200.0, already counts as saturated.
    if (mPeak->amplitude()->value().value() >= 200.0) {
        if (!reason.isNull())
            reason = QCoreApplication::translate("Parameter::RefAmplitude", "The peak amplitude is saturated.");
        return 0;
    }
    if (mPeak->checkValue(reason) == 0)
        return 0;
    // A found echo reads 0 % only against no reference at all: no figure,
    // as its level in dB has none.
    if (!(std::fabs(value().value()) > 0.0)) {
        if (!reason.isNull())
            reason
                = QCoreApplication::translate("Parameter::RefDb", "No echo to compare with the reference.");
        return 0;
    }
    return LeafInput::checkValue(reason);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Peak::RefAmplitude, param::LeafInput<datatype::Percent>)

// --- refDb ---

Peak::RefDb::RefDb(Peak* peak, const QString& name)
    : PeakOutput(peak, name)
{
}

bool Peak::RefDb::recalculate()
{
    // No echo against the reference (none found, or none reached the
    // curve) has no level in dB: no value, not minus infinity.
    const double amplitude = std::fabs(mPeak->refAmplitude()->value().value());
    // Written as a negated comparison so that NaN is caught along with zero. The 0 dB stored here
    // is not a reading, as the false result says.
    if (!(amplitude > 0.0) || !std::isfinite(amplitude)) {
        mValue = datatype::Gain(0.0);
        return false;
    }
    // The amplitude is a percentage of the reference: 100 gives 0 dB, 50 about -6 dB and 200 about
    // +6 dB.
    mValue = datatype::Gain(20.0 * std::log10(amplitude * 0.01));
    return true;
}

int Peak::RefDb::checkValue(QString& reason) const
{
    if (mPeak->refAmplitude()->checkValue(reason) == 0)
        return 0;
    {
        param::Transaction guard(true);
        if (!(std::fabs(mPeak->refAmplitude()->value().value()) > 0.0)) {
            if (!reason.isNull())
                reason = QCoreApplication::translate("Parameter::RefDb", "No echo to compare with the reference.");
            return 0;
        }
    }
    return checkWithPosition(reason);
}

bool Peak::RefDb::isUiEnabled() const
{
    // Enabled for a peak inside the scan area whose scan has DGS, DAC or TCG active; one of them
    // is enough. If the scan cannot be read, the exception leaves the leaf disabled.
    try {
        param::Transaction guard(true);
        if (!mPeak->isInScanArea()->value().value())
            return false;
        config::Scan* scan = mPeak->scan();
        return scan->dgs().dgsActive()->value().value() || scan->dac().dacActive()->value().value()
            || scan->tcg().tcg()->active()->value().value();
    } catch (const Exception&) {
        return false;
    }
}

ZEL_PEAK_NAME(RefDb, "Reference dB")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Peak::RefDb, PeakOutput<datatype::Gain>)

// --- ERS ---

Peak::ERS::ERS(Peak* peak, const QString& name)
    : PeakOutput(peak, name)
{
}

bool Peak::ERS::recalculate()
{
    try {
        param::Transaction guard(true);
        config::Scan* scan = mPeak->scan();
        const config::DGSCurve* curve =
            scan->dgs().dgsCurveList()->curveForFocalLaw(mPeak->focalLaw()->value().value());
        if (!curve)
            return false;
        const double m = mPeak->metalPath()->value().value();
        // The echo against the reference in dB, by the same formula as refDb. A zero amplitude
        // gives minus infinity and a negative one NaN; neither matches a row in the searches
        // below, so no size is found.
        const double g = 20.0 * std::log10(mPeak->refAmplitude()->value().value() * 0.01);
        const double ped = scan->dgs().dgsPED()->value().value();
        const double level = scan->dgs().dgsRegLevel()->value().value();
        const double r = curve->sizeRow(level);
        if (r < 0)
            return false;
        const double s = curve->diagramValue(m, level, false);
        if (!std::isfinite(s))
            return false;
        // Each diagram row is one fortieth of the PED; the size lies between
        // the row k that the echo still exceeds and the next one.
        int k = 0;
        int next = 0;
        bool found = false;
        if (g >= 0) {
            // An echo at or above the reference is sought towards higher rows. Say r = 10.5, s =
            // 50, g = 1, and rows 10 and 11 read 52 and 48: row 11 gives 50 - 48 = 2, which is
            // more than 1, so next = 11 and k = 10.
            for (int b = int(std::floor(r)) + 1; b <= kLastSearchRow && !found; ++b) {
                if (s - curve->diagramRowValue(m, b) > g) {
                    found = true;
                    next = b;
                    k = b - 1;
                }
            }
        } else {
            // A weaker echo is sought towards row 1. With the same numbers but g = -3 and row 9
            // reading 56, -3 exceeds 50 - 56 = -6, so next = 9 and k = 10.
            for (int a = int(std::floor(r)) - 1; a >= 1 && !found; --a) {
                if (g > s - curve->diagramRowValue(m, a)) {
                    found = true;
                    next = a;
                    k = a + 1;
                }
            }
        }
        if (!found) {
            // Zero is the mark by which checkValue() reports that no size was found. The other
            // exits that return false leave the former value in place.
            mValue = datatype::Length(0.0);
            return false;
        }
        const double fk = curve->diagramRowValue(m, k);
        const double fn = curve->diagramRowValue(m, next);
        // Two rows of one gain leave the fraction undefined.
        if (!std::isfinite(fk) || !std::isfinite(fn) || fk == fn)
            return false;
        // The share of the way from row k to the next one. For g = 1 above it is (1 - (50 - 52)) /
        // (52 - 48) = 0.75, so the row is 10.75 and a PED of 20 mm gives 20 * 10.75 / 40 = 5.375
        // mm. For g = -3 it is 0.25, taken off k: row 9.75.
        const double fraction = (g - (s - fk)) / (fk - fn);
        mValue = datatype::Length(ped * (g >= 0 ? k + fraction : k - fraction) / 40.0);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

int Peak::ERS::checkValue(QString& reason) const
{
    try {
        param::Transaction guard(true);
        // Asked before the other conditions, so a size that was not found is reported ahead of a
        // refused peak or an inactive DGS.
        if (value().value() == 0.0) {
            if (!reason.isNull())
                reason = QCoreApplication::translate("Parameter::ERS", "No equivalent reflector size was found.");
            return 0;
        }
        if (mPeak->refAmplitude()->checkValue(reason) == 0 || mPeak->checkValue(reason) == 0)
            return 0;
        if (!mPeak->scan()->dgs().dgsActive()->value().value()) {
            if (!reason.isNull())
                reason = QCoreApplication::translate("Parameter::ERS", "DGS is not active.");
            return 0;
        }
        return LeafOutput::checkValue(reason);
    } catch (const Exception& e) {
        // A scan that cannot be read refuses the value instead of passing the exception on, and
        // the exception's own message becomes the reason.
        if (!reason.isNull())
            reason = e.message();
        return 0;
    }
}

ZEL_PEAK_NAME(ERS, "ERS")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Peak::ERS, PeakOutput<datatype::Length>)

} // namespace zel::session
