/*
 * Defines two scan parameter classes that create their leaves as children of themselves, and
 * enters the TOFD kind in a factory for Scan by name. The class names and tags are built on first
 * use and shared from then on. The factory entry is made while static objects are initialised,
 * before any scan can be created through it.
 */
#include "config/scan.h"

#include "paramsys/factory.h"
#include "ylib/demangledname.h"

namespace zel::config {

using param::LeafT;

Scan::Scan(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mVelocity(new LeafT<datatype::Velocity>(this, QStringLiteral("velocity")))
{
}

Scan::~Scan() = default;

QString Scan::className() const
{
    return staticClassName();
}

QString Scan::classTag() const
{
    return staticClassTag();
}

const QString& Scan::staticClassName()
{
    static const QString name = demangledName<Scan>();
    return name;
}

const QString& Scan::staticClassTag()
{
    // Each level appends its own name in brackets to its base's tag, so a TOFD's tag reads as the
    // Param tag, then [Scan's name], then [TOFD's name].
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

TOFD::TOFD(param::Param* parent, const QString& name)
    : Scan(parent, name)
    , mStartTime(new LeafT<datatype::Lapse>(this, QStringLiteral("startTime")))
    , mRangeTime(new LeafT<datatype::Lapse>(this, QStringLiteral("rangeTime")))
    , mLateralWavePosition(new LeafT<datatype::Lapse>(this, QStringLiteral("lateralWavePosition")))
    , mTheoreticalTimeLateralWave(new LeafT<datatype::Lapse>(this, QStringLiteral("theoreticalTimeLateralWave")))
    , mProbeCenterSpacing(new LeafT<datatype::Length>(this, QStringLiteral("probeCenterSpacing")))
{
}

TOFD::~TOFD() = default;

QString TOFD::className() const
{
    return staticClassName();
}

QString TOFD::classTag() const
{
    return staticClassTag();
}

const QString& TOFD::staticClassName()
{
    static const QString name = demangledName<TOFD>();
    return name;
}

const QString& TOFD::staticClassTag()
{
    static const QString tag = Scan::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

namespace {
// The constant exists so that its initialiser runs at load time. The factory must be assigned
// before Register is called on it; the names come from function-local statics, so they are ready
// even this early.
const bool gRegistered = [] {
    using param::FactoryT;
    FactoryT<Scan>::sFactory = new FactoryT<Scan>(Scan::staticClassName());
    FactoryT<Scan>::sFactory->Register(TOFD::staticClassName(), &param::createParam<TOFD>);
    return true;
}();
} // namespace

} // namespace zel::config
