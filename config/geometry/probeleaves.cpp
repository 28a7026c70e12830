#include "config/geometry/probeleaves.h"

#include "config/config.h"
#include "config/fullaperturepravailable.h"
#include "config/geometry/probeconnector.h"
#include "paramsys/classidentity.h"
#include "config/geometry/probelist.h"
#include "config/geometry/pulsetype.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/unit.h"
#include "ylib/logger.h"

#include <QCoreApplication>

#include <cmath>

namespace zel::config {

using param::Transaction;

namespace {
// Stores the leaf's default as its value, the way constructors set values.
template <class L>
void startAtDefault(L* leaf)
{
    Transaction guard(false);
    leaf->setValue(leaf->defaultValue());
}
} // namespace

// --- frequency and pulse ---

Probe::Frequency::Frequency(Probe* probe, const QString& name)
    : LeafInput(probe, name, 5000000.0, true)
    , mProbe(probe)
{
}
datatype::Frequency Probe::Frequency::defaultValue() const { return 5000000.0; }
datatype::Frequency Probe::Frequency::min() const { return mProbe->isMonoFlag() ? 250000.0 : 500000.0; }
datatype::Frequency Probe::Frequency::max() const { return 20000000.0; }
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::Frequency, param::LeafInput<datatype::Frequency>)

Probe::PulseWidth::PulseWidth(Probe* probe, const QString& name)
    : LeafInput(probe, name, 0.0, true)
    , mProbe(probe)
{
    Transaction guard(false);
    startAtDefault(this);
    forceUiUnit(param::UnitNanosecond);
    addDependency(probe->frequency());
    addDependency(probe->pulseType());
}
bool Probe::PulseWidth::isShown() const
{
    Transaction guard(true);
    return mProbe->pulseType()->value().toInt() == enums::Probe::PulseType::SquareWave && LeafInput::isShown();
}
void Probe::PulseWidth::notifyDependencyAffected(const Param* dependency)
{
    setValue(defaultValue());
    LeafInput::notifyDependencyAffected(dependency);
}
datatype::Lapse Probe::PulseWidth::defaultValue() const
{
    Transaction guard(true);
    if (mProbe->pulseType()->value().toInt() == enums::Probe::PulseType::Spike)
        return min();
    return 1e6 / mProbe->frequency()->value().value() * 0.5;
}
datatype::Lapse Probe::PulseWidth::min() const { return 0.025; }
datatype::Lapse Probe::PulseWidth::max() const
{
    Transaction guard(true);
    const double c = 1e6 / mProbe->frequency()->value().value() * 0.5 * 1.5;
    const double s = 1e-5;
    return std::copysign(s * std::floor((std::fabs(c) + s / 2) / s), c);
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::PulseWidth, param::LeafInput<datatype::Lapse>)

// --- element geometry ---

Probe::ElementSizeDim1::ElementSizeDim1(Probe* probe, const QString& name)
    : LeafInput(probe, name, 0.762, true)
    , mProbe(probe)
{
}
QString Probe::ElementSizeDim1::uiNameShort() const
{
    if (mProbe->classEnum().toInt() == enums::Probe::Class::ProbeMonoCircular)
        return QCoreApplication::translate("Parameter::ElementSizeDim1", "Elmt Diameter");
    return QCoreApplication::translate("Parameter::ElementSizeDim1", "Elmt Size Dim 1");
}
QString Probe::ElementSizeDim1::uiNameLong() const
{
    if (mProbe->classEnum().toInt() == enums::Probe::Class::ProbeMonoCircular)
        return QCoreApplication::translate("Parameter::ElementSizeDim1", "Element Diameter");
    return QCoreApplication::translate("Parameter::ElementSizeDim1", "Element Size Dimension 1");
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementSizeDim1, param::LeafInput<datatype::Length>)

Probe::ElementSizeDim2::ElementSizeDim2(Probe* probe, const QString& name)
    : LeafInput(probe, name, 12.0, true)
{
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementSizeDim2, param::LeafInput<datatype::Length>)

Probe::ElementOffset::ElementOffset(Probe* probe, const QString& name, double phasedArrayDefault)
    : LeafInput(probe, name, 0.0, true)
    , mProbe(probe)
    , mPhasedArrayDefault(phasedArrayDefault)
{
    startAtDefault(this);
}
datatype::Length Probe::ElementOffset::defaultValue() const
{
    return mProbe->isMonoFlag() ? 0.0 : mPhasedArrayDefault;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementOffset, param::LeafInput<datatype::Length>)

Probe::ElementPitch::ElementPitch(Probe* probe, const QString& name, param::LeafT<datatype::Length>* size,
                                  double initial, double defaultPitch)
    : LeafInput(probe, name, initial, true)
    , mSize(size)
    , mDefault(defaultPitch)
{
    Transaction guard(false);
    addDependency(size);
}
datatype::Length Probe::ElementPitch::min() const
{
    Transaction guard(true);
    return isApplicable() ? mSize->value() : datatype::Length(0.0);
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementPitch, param::LeafInput<datatype::Length>)

Probe::NbElementsDim::NbElementsDim(Probe* probe, const QString& name, unsigned initial, bool secondDimension)
    : LeafInput(probe, name, initial)
    , mProbe(probe)
    , mSecond(secondDimension)
{
}
BaseType<unsigned int> Probe::NbElementsDim::defaultValue() const { return mSecond ? 2u : 32u; }
BaseType<unsigned int> Probe::NbElementsDim::min() const
{
    return mSecond && mProbe->classEnum().toInt() == enums::Probe::Class::Probe2d ? 2u : 1u;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::NbElementsDim, param::LeafInput<BaseType<unsigned int>>)

Probe::NbElements::NbElements(Probe* probe, const QString& name)
    : LeafOutput(probe, name)
    , mProbe(probe)
{
    Transaction guard(false);
    addDependency(probe->nbElementsDim1());
    addDependency(probe->nbElementsDim2());
}
bool Probe::NbElements::recalculate()
{
    mValue = mProbe->nbElementsDim1()->value().value() * mProbe->nbElementsDim2()->value().value();
    return true;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::NbElements, param::LeafOutput<BaseType<unsigned int>>)

Probe::FirstElement::FirstElement(Probe* probe, const QString& name)
    : LeafInput(probe, name, 0u, true)
    , mProbe(probe)
{
    Transaction guard(false);
    if (param::Param* list = probe->parentParam())
        addDependency(list);
    addDependency(probe->nbElements());
}
bool Probe::FirstElement::isApplicable(const Param* child) const
{
    if (child)
        return LeafInput::isApplicable(child);
    Transaction guard(true);
    const ProbeList* list = mProbe->probeList();
    if (mProbe->isMono() || !list || list->paProbeQty() < 2)
        return false;
    return LeafInput::isApplicable(child);
}
bool Probe::FirstElement::isShown() const
{
    return !mProbe->isMono() && LeafInput::isShown();
}
void Probe::FirstElement::notifyDependencyAffected(const Param* dependency)
{
    const ProbeList* list = mProbe->probeList();
    if (!mProbe->isMonoFlag() && (!list || list->paProbeQty() <= 1))
        setValue(0u);
    LeafInput::notifyDependencyAffected(dependency);
}
datatype::Index Probe::FirstElement::max() const
{
    // Signed, so that a probe of more elements than the connector holds gets
    // 0 instead of a wrapped count.
    const int elements = int(mProbe->nbElements()->value().value());
    return unsigned(std::max(0, MaxElements - elements));
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::FirstElement, param::LeafInput<datatype::Index>)

Probe::Extent::Extent(Probe* probe, const QString& name, NbElementsDim* count, param::LeafT<datatype::Length>* size,
                      ElementPitch* pitch, ElementOffset* offset)
    : LeafOutput(probe, name, true)
    , mCount(count)
    , mSize(size)
    , mPitch(pitch)
    , mOffset(offset)
{
    Transaction guard(false);
    addDependency(count);
    addDependency(size);
    addDependency(pitch);
    addDependency(offset);
}
bool Probe::Extent::recalculate()
{
    const double n = mCount->value().value();
    const double s = mSize->value().value();
    const double p = mPitch->value().value();
    mValue = n * s + (p - s) * (n - 1) + 2 * mOffset->value().value();
    return true;
}
QString Probe::Extent::className() const
{
    static const QString length = QStringLiteral("config::Probe::Length");
    static const QString width = QStringLiteral("config::Probe::Width");
    return objectName() == QLatin1String("width") ? width : length;
}
QString Probe::Extent::classTag() const
{
    return LeafOutput::staticClassTag() + QLatin1Char('[') + className() + QLatin1Char(']');
}

Probe::ElementLayout::ElementLayout(Probe* probe, const QString& name)
    : LeafInput(probe, name, enums::Probe::ElementLayout::BottomLeftRow)
    , mProbe(probe)
{
}
bool Probe::ElementLayout::isValidValue(const enums::Probe::ElementLayout::Value& v) const
{
    if (mProbe->classEnum().toInt() != enums::Probe::Class::Probe2d && v.toInt() > 1)
        return false;
    return LeafInput::isValidValue(v);
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementLayout, param::LeafInput<enums::Probe::ElementLayout::Value>)

// --- names and user type ---

Probe::Name::Name(Probe* probe, const QString& name)
    : LeafOutput(probe, name)
    , mProbe(probe)
{
    Transaction guard(false);
    addDependency((*probe)[QStringLiteral("index")]);
    addDependency((*probe)[QStringLiteral("type")]);
}
bool Probe::Name::recalculate()
{
    mValue = mProbe->uiNameShort();
    return true;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::Name, param::LeafOutput<BaseType<QString>>)

Probe::UserType::UserType(Probe* probe, const QString& name)
    : LeafOutput(probe, name)
    , mProbe(probe)
{
    Transaction guard(false);
    addDependency(probe->isMonoDualCrystal());
    addDependency(probe->shape());
    try {
        // The configuration builds its unit's answer after its first probe.
        if (param::Param* fullAperture = Config::configOf(probe)->fullAperturePrAvailable())
            addDependency(fullAperture);
    } catch (const Exception&) {
        // A probe outside a configuration has no unit to ask.
    }
}
bool Probe::UserType::recalculate()
{
    using UT = enums::Probe::UserType;
    switch (mProbe->classEnum().toInt()) {
    case enums::Probe::Class::Probe:
        mValue = enums::Probe::UserType::Value(7);
        return true;
    case enums::Probe::Class::Probe1d:
        mValue = UT::PhasedArray1D;
        return true;
    case enums::Probe::Class::Probe2d:
        mValue = UT::PhasedArray2D;
        return true;
    case enums::Probe::Class::ProbeMono:
        mValue = UT::MonoSquare;
        return true;
    case enums::Probe::Class::ProbeMonoCircular:
        mValue = mProbe->isMonoDualCrystal()->value().value() ? UT::DualCrystal : UT::MonoCircular;
        return true;
    default:
        return false;
    }
}
bool Probe::UserType::isValidValue(const enums::Probe::UserType::Value& v) const
{
    const int value = v.toInt();
    if (value < 0 || value > 4)
        return false;
    if (value == enums::Probe::UserType::PhasedArray2D) {
        bool fullAperture = false;
        try {
            if (const auto* leaf = Config::configOf(mProbe)->fullAperturePrAvailable())
                fullAperture = leaf->value().value();
        } catch (const Exception&) {
        }
        if (!fullAperture)
            return false;
    }
    if (value <= enums::Probe::UserType::PhasedArray2D)
        return ProbeList::productLimit(mProbe, QStringLiteral("limits/PA/probeQtyMax"), 4) > 0;
    return ProbeList::productLimit(mProbe, QStringLiteral("limits/UT/probeQtyMax"), 4) > 0;
}
bool Probe::UserType::setValue(const enums::Probe::UserType::Value& v)
{
    using UT = enums::Probe::UserType;
    using PC = enums::Probe::Class;
    struct Row
    {
        PC::E cls;
        bool dual;
        enums::Probe::Shape::E shape;
    };
    static const Row rows[] = {{PC::Probe1d, false, enums::Probe::Shape::Rectangular},
                               {PC::Probe2d, false, enums::Probe::Shape::Rectangular},
                               {PC::ProbeMonoCircular, false, enums::Probe::Shape::Circular},
                               {PC::ProbeMono, false, enums::Probe::Shape::Rectangular},
                               {PC::ProbeMonoCircular, true, enums::Probe::Shape::Circular}};
    if (v.toInt() < UT::PhasedArray1D || v.toInt() > UT::DualCrystal) {
        logger::fatal(QString::fromUtf8(Q_FUNC_INFO) + QStringLiteral("Unknown user probe type: ") + v.toString());
        return false;
    }
    Transaction guard(false);
    const Row& row = rows[v.toInt()];
    // Setting the type may delete this leaf with its probe: everything after
    // it goes through the list and the name only.
    Probe* probe = mProbe;
    param::Param* list = probe->parentParam();
    if (!list)
        throw Exception(probe->path() + QStringLiteral(".parent<>() ") + probe->objectName() +
                            QStringLiteral(" has no parent"),
                        3);
    const QString name = probe->objectName();
    auto* typeLeaf = static_cast<ProbeGroup::LeafType*>((*probe)[QStringLiteral("type")]);
    bool changed = typeLeaf->setValue(enums::Probe::Class::Value(row.cls));
    try {
        auto* fresh = dynamic_cast<Probe*>((*list)[name]);
        if (!fresh)
            throw param::ChildNotFoundException(list, name);
        changed |= fresh->isMonoDualCrystal()->setValue(row.dual);
        fresh = dynamic_cast<Probe*>((*list)[name]);
        if (!fresh)
            throw param::ChildNotFoundException(list, name);
        changed |= fresh->shape()->setValue(row.shape);
    } catch (const param::ChildNotFoundException& e) {
        logger::error(QString::fromUtf8(Q_FUNC_INFO) +
                      QStringLiteral(" yirsh... the probe disappeared on me after setting the probe.type: ") +
                      e.message());
        return false;
    }
    return changed;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::UserType, param::LeafOutput<enums::Probe::UserType::Value>)

// --- selection ---

Probe::ItemSelection::ItemSelection(param::Param* parent, const QString& name, param::ParamList* list, int filter,
                                    bool allowEmpty)
    : param::ParamListT<Probe>::ItemSelection(parent, name, dynamic_cast<param::ParamListT<Probe>*>(list),
                                              allowEmpty, false)
    , mFilter(filter)
{
}
bool Probe::ItemSelection::accepts(const Probe* probe) const
{
    if (!probe)
        return false;
    switch (mFilter) {
    case Any:
        return true;
    case MonoOnly:
        return probe->isMono();
    case PhasedArrayOnly:
        return !probe->isMono();
    default:
        return probe->userType()->value().toInt() == mFilter;
    }
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ItemSelection, param::ParamListT<Probe>::ItemSelection)

} // namespace zel::config
