/*
 * Models one encoder axis as a grid of frames. The constructor creates the leaves and wires them
 * so that type and resolution lead through tick width and step to distance, frame quantity, stop
 * and physical range. The position methods read that grid through usableStep(), which turns an
 * unusable step into 0, so that callers test one value. Loading brings older documents to the
 * current form before the generic loader sees them.
 */
#include "config/inspection/encoder.h"

#include "config/inspection/encoderid.h"
#include "config/inspection/encodertype.h"
#include "config/inspection/encoderresolution.h"
#include "config/inspection/encoderaxisname.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encodertickwidth.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encodercoverage.h"
#include "config/inspection/encoderinvert.h"
#include "config/inspection/encoderfirstframepos.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encoderstop.h"
#include "config/inspection/encoderresetposition.h"
#include "config/inspection/encoderresetpositionto.h"
#include "config/inspection/encoderincalibration.h"
#include "config/inspection/encoderencodingspeedbfmax.h"
#include "config/inspection/encoderphystolerance.h"
#include "config/inspection/encoderphysrangestart.h"
#include "config/inspection/encoderphysrangestop.h"
#include "config/inspection/inspectioncontext.h"
#include "config/inspection/encoderssetup.h"

#include "ylib/demangledname.h"

#include <QDomDocument>

#include <cmath>
#include <limits>

namespace zel::config {

// The encoder needs an EncodersConfig above it, with its set-up already built, since both are
// dereferenced here. All leaves are created before most of the wiring, because addDependency() is
// given pointers to their siblings.
EncodersConfig::Encoder::Encoder(param::Param* parent, const QString& name, int axis)
    : param::Param(parent, name)
    , mAxis(axis)
{
    param::Transaction guard(false);
    mId = new Id(this, QStringLiteral("id"));
    mType = new Type(this, QStringLiteral("type"));
    mResolution = new Resolution(this, QStringLiteral("resolution"));
    mAxisName = new AxisName(this, QStringLiteral("axisName"));
    mStart = new Start(this, QStringLiteral("start"));
    mTickWidth = new TickWidth(this, QStringLiteral("tickWidth"));
    mResolution->addDependency(mType);
    mTickWidth->addDependency(mType);
    mTickWidth->addDependency(mResolution);
    mStep = new Step(this, QStringLiteral("step"));
    mDistance = new Distance(this, QStringLiteral("distance"));
    mCoverage = new Coverage(this, QStringLiteral("coverage"));
    mInvert = new Invert(this, QStringLiteral("invert"));
    mFirstFramePos = new FirstFramePos(this, QStringLiteral("firstFramePos"));
    mFrameQty = new FrameQty(this, QStringLiteral("frameQty"));
    mStop = new Stop(this, QStringLiteral("stop"));
    mResetPosition = new ResetPosition(this, QStringLiteral("resetPosition"));
    mResetPositionTo = new ResetPositionTo(this, QStringLiteral("resetPositionTo"));
    mInCalibration = new InCalibration(this, QStringLiteral("inCalibration"));
    mEncodingSpeedBFMax = new EncodingSpeedBFMax(this, QStringLiteral("encodingSpeedBFMax"));
    mPhysTolerance = new PhysTolerance(this, QStringLiteral("physTolerance"));
    mPhysRangeStart = new PhysRangeStart(this, QStringLiteral("physRangeStart"));
    mPhysRangeStop = new PhysRangeStop(this, QStringLiteral("physRangeStop"));

    EncodersConfig* group = encoders();
    // The type on the index axis depends on that of the scan axis, so the scan axis has to be
    // built first; if it is not there yet, this dependency is not made.
    if (isIndexAxis() && group->scanAxis())
        mType->addDependency(group->scanAxis()->encoderType());
    mInvert->addDependency(mType);
    mStep->addDependency(mTickWidth);
    mDistance->addDependency(mStep);
    // The casts give the braced list a single element type; pointers to different leaf classes
    // would not deduce one.
    for (param::Param* input : {static_cast<param::Param*>(mStart), static_cast<param::Param*>(mStep),
                                static_cast<param::Param*>(mCoverage)})
        mFirstFramePos->addDependency(input);
    for (param::Param* input : {static_cast<param::Param*>(mStep), static_cast<param::Param*>(mDistance),
                                static_cast<param::Param*>(mCoverage)})
        mFrameQty->addDependency(input);
    for (param::Param* input : {static_cast<param::Param*>(mStart), static_cast<param::Param*>(mCoverage),
                                static_cast<param::Param*>(mFrameQty)})
        mStop->addDependency(input);
    // The user state is found through the group's parent; under any other kind of parent the reset
    // position goes without this dependency.
    if (const auto* config = dynamic_cast<const InspectionContext*>(group->parentParam()))
        mResetPosition->addDependency(config->userStateLeaf());
    for (param::Param* input : {static_cast<param::Param*>(mResetPosition), static_cast<param::Param*>(mStart),
                                static_cast<param::Param*>(mType)})
        mResetPositionTo->addDependency(input);
    mEncodingSpeedBFMax->addDependency(mResolution);
    for (param::Param* input : {static_cast<param::Param*>(mCoverage), static_cast<param::Param*>(mTickWidth),
                                static_cast<param::Param*>(mStep)})
        mPhysTolerance->addDependency(input);
    for (param::Param* range : {static_cast<param::Param*>(mPhysRangeStart), static_cast<param::Param*>(mPhysRangeStop)}) {
        range->addDependency(mPhysTolerance);
        range->addDependency(mStart);
        range->addDependency(mStop);
    }

    // Whoever observes the axis hears of every change of its grid, and every
    // leaf follows the set-up that decides whether the axis is used.
    for (param::Param* child : children())
        child->addDependency(group->setup());
    // Step and distance are not observed directly: they count through the stop, which depends on
    // the frame quantity.
    for (param::Param* input : {static_cast<param::Param*>(group->setup()), static_cast<param::Param*>(mStart),
                                static_cast<param::Param*>(mStop), static_cast<param::Param*>(mCoverage)})
        addDependency(input);
}

EncodersConfig::Encoder::~Encoder()
{
    // Exactly the reverse of creation, so that a leaf goes before the sibling leaves it depends
    // on: the physical range before its tolerance, the stop before the frame quantity, the
    // resolution before the type.
    delete mPhysRangeStop;
    delete mPhysRangeStart;
    delete mPhysTolerance;
    delete mEncodingSpeedBFMax;
    delete mInCalibration;
    delete mResetPositionTo;
    delete mResetPosition;
    delete mStop;
    delete mFrameQty;
    delete mFirstFramePos;
    delete mInvert;
    delete mCoverage;
    delete mDistance;
    delete mStep;
    delete mTickWidth;
    delete mStart;
    delete mAxisName;
    delete mResolution;
    delete mType;
    delete mId;
}

EncodersConfig* EncodersConfig::Encoder::encoders() const
{
    return const_cast<EncodersConfig*>(parent<EncodersConfig>());
}

bool EncodersConfig::Encoder::isInUse() const
{
    param::Transaction guard(true);
    // The numeric value of the set-up serves as the number of axes used: with 1, axis 0 is in use
    // and axis 1 is not.
    return mAxis < int(encoders()->setup()->value().value());
}

bool EncodersConfig::Encoder::isInPhysRange(double pos) const
{
    param::Transaction guard(true);
    // The range is half open: for 0 to 100, position 0 is inside and 100 is outside. A NaN
    // position is outside too.
    return mPhysRangeStart->value().value() <= pos && pos < mPhysRangeStop->value().value();
}

double EncodersConfig::Encoder::usableStep() const
{
    param::Transaction guard(true);
    const double s = mStep->value().value();
    // 0 stands for "no usable step" and covers NaN, infinity, zero and negative values; callers
    // must check for it before dividing.
    return (std::isfinite(s) && s > 0.0) ? s : 0.0;
}

// The index is not limited to the frames that exist: a position before the first cell gives a
// negative index, one past the end an index beyond the last frame. Without a usable step it is 0.
int EncodersConfig::Encoder::frameIndexAt(double pos) const
{
    param::Transaction guard(true);
    const double s = usableStep();
    if (s == 0.0)
        return 0;
    // Each cell is centred on its frame, hence the half step. With the first frame at 10 and a
    // step of 0.5, position 10.8 gives floor((10.8 - 9.75) / 0.5) = floor(2.1) = 2.
    const double cell = std::floor((pos - (mFirstFramePos->value().value() - s / 2.0)) / s);
    // Only NaN differs from itself. It has to be caught before the conversion to int, which is
    // undefined for NaN.
    if (!(cell == cell))
        return 0;
    // Converting a double outside the range of int is undefined, so both ends are clamped first;
    // this takes care of infinities as well.
    if (cell <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (cell >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(cell);
}

double EncodersConfig::Encoder::roundToGrid(double pos) const
{
    param::Transaction guard(true);
    // Continuing the example of frameIndexAt(), 10.8 becomes 10 + 0.5 * 2 = 11. With no usable
    // step every position ends up at the first frame.
    return mFirstFramePos->value().value() + usableStep() * frameIndexAt(pos);
}

quint64 EncodersConfig::Encoder::countOf(double quotient)
{
    // 2^62: far above any grid that fits 32 bits, and a product of two such
    // counts still saturates instead of wrapping.
    constexpr double cap = 4611686018427387904.0;
    // Infinity gives 0 here and not the cap, which is for large finite quotients.
    if (!std::isfinite(quotient) || quotient <= 0.0)
        return 0;
    if (quotient >= cap)
        return quint64(1) << 62;
    // Whole steps count, so 3.9 gives 3.
    return quint64(std::trunc(quotient));
}

// An axis that is not applicable, or has no usable step, counts as one frame, which leaves a
// product over the axes unchanged.
quint64 EncodersConfig::Encoder::frameCount() const
{
    param::Transaction guard(true);
    if (!isApplicable(mFrameQty))
        return 1;
    const double s = usableStep();
    if (s == 0.0)
        return 1;
    // A distance of 10 at a step of 0.5 is 20 frames. With Spots the frames sit on the grid
    // points, both ends included, which makes 21. A distance shorter than one step gives 0, or 1
    // with Spots.
    quint64 n = countOf(mDistance->value().value() / s);
    if (mCoverage->value().value() == enums::Encoder::Coverage::Spots)
        ++n;
    return n;
}

// The version steps add up: a version 1 element gets both the reset position and the coverage, a
// version 2 element just the coverage. A version above 3 is copied and loaded without additions.
void EncodersConfig::Encoder::loadXml(const QDomElement& element)
{
    const unsigned version = xmlVersionOf(element);
    if (version == 3) {
        param::Param::loadXml(element);
        return;
    }
    // Older documents lack the reset position (taken as the start) and the
    // coverage (frames at grid points). The caller's document stays as it is.
    QDomElement copy = element.cloneNode(true).toElement();
    // The whole start element is cloned and renamed, so its attributes carry over. If there is no
    // start, no reset position is added.
    if (version <= 1) {
        const QDomElement start = copy.firstChildElement(QStringLiteral("start"));
        if (!start.isNull()) {
            QDomElement reset = start.cloneNode(true).toElement();
            reset.setTagName(QStringLiteral("resetPositionTo"));
            copy.appendChild(reset);
        }
    }
    if (version <= 2) {
        QDomElement coverage = copy.ownerDocument().createElement(QStringLiteral("coverage"));
        coverage.setAttribute(QStringLiteral("leafValue"),
                              enums::Encoder::Coverage::strings.value(enums::Encoder::Coverage::Spots));
        copy.appendChild(coverage);
    }
    param::Param::loadXml(copy);
}

// A null child asks about the axis as a whole. The set-up and the group are checked first, so no
// leaf is applicable on an unused axis; after that the coverage is refused on the index axis, and
// the reset position value on an index axis of manual type.
bool EncodersConfig::Encoder::isApplicable(const param::Param* child) const
{
    param::Transaction guard(true);
    const EncodersConfig* group = encoders();
    if (!(mAxis < int(group->setup()->value().value()) && group->isApplicable(this)))
        return false;
    if (child && child == mCoverage)
        return !isIndexAxis();
    if (child && child == mResetPositionTo)
        return !(isIndexAxis() && mType->value().value() == enums::Encoder::Type::Manual);
    return true;
}

unsigned EncodersConfig::Encoder::xmlVersion() const
{
    // loadXml() compares with the same literal 3, so the two must change together.
    return 3;
}

QString EncodersConfig::Encoder::axisText(const param::Param* leaf, const char* context, const char* text)
{
    // A null leaf, or one whose parent is not an encoder, falls back to the scan axis name.
    const auto* encoder = dynamic_cast<const Encoder*>(leaf ? leaf->parentParam() : nullptr);
    const enums::Encoder::AxisId::Value axis(encoder && encoder->isIndexAxis() ? enums::Encoder::AxisId::Index
                                                                               : enums::Encoder::AxisId::Scan);
    const QString translated = QCoreApplication::translate(context, text);
    // The placeholder is looked for in the translated text, since QString::arg() warns when there
    // is none to replace.
    return translated.contains(QLatin1String("%1")) ? translated.arg(axis.toString()) : translated;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder, param::Param)
} // namespace zel::config
