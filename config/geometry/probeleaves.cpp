/*
 * Implements the leaves of a probe: pulse, element geometry, identification, user type and the
 * selection of a probe from a list. Inputs take their limits and defaults from sibling leaves or
 * from the probe's class, and outputs such as NbElements, Extent and UserType are recalculated
 * when a leaf they depend on changes. Many constructors read or register siblings through the
 * probe's accessors, so the probe has to create its leaves in dependency order. UserType also
 * works the other way: setting it picks the class, which may replace the probe and this leaf with
 * it.
 */
#include "config/geometry/probeleaves.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/probeconnector.h"
#include "paramsys/classidentity.h"
#include "config/geometry/probelist.h"
#include "config/geometry/pulsetype.h"
#include "config/geometry/techniquemix.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaft.h"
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
    // Goes through setValue instead of the constructor argument, because the default may depend on
    // other leaves or on members that are not yet set while the base is constructed.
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
// Values are in hertz: a single-element probe goes down to 250 kHz, a phased array to 500 kHz, and
// both share the upper limit of 20 MHz.
datatype::Frequency Probe::Frequency::min() const { return mProbe->isMonoFlag() ? 250000.0 : 500000.0; }
datatype::Frequency Probe::Frequency::max() const { return 20000000.0; }
ZEL_PARAM_VOCABULARY_DEFINE(Probe::Frequency, param::LeafInput<datatype::Frequency>, "Frequency", "Frequency", "",
                            "help/en/probe_frequency.html",
                            "Defines the center frequency of the probe connected to the device.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::Frequency, param::LeafInput<datatype::Frequency>)

Probe::PulseWidth::PulseWidth(Probe* probe, const QString& name)
    : LeafInput(probe, name, 0.0, true)
    , mProbe(probe)
{
    Transaction guard(false);
    setWidgetProperties(WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED);
    // The default is worked out from the frequency and the pulse type, so both leaves must exist
    // before this one. It replaces the 0.0 given to the base, which lies below min().
    startAtDefault(this);
    forceUiUnit(param::UnitNanosecond);
    addDependency(probe->frequency());
    addDependency(probe->pulseType());
}
bool Probe::PulseWidth::isShown() const
{
    // The width can be adjusted for a square wave only; with another pulse type the leaf stays
    // hidden but keeps a value.
    Transaction guard(true);
    return mProbe->pulseType()->value().toInt() == enums::Probe::PulseType::SquareWave && LeafInput::isShown();
}
void Probe::PulseWidth::notifyDependencyAffected(const Param* dependency)
{
    // A change of frequency or pulse type discards a width the user has set and goes back to the
    // default. This happens before the base passes the notification on, so what follows sees the
    // new width.
    setValue(defaultValue());
    LeafInput::notifyDependencyAffected(dependency);
}
datatype::Lapse Probe::PulseWidth::defaultValue() const
{
    Transaction guard(true);
    // A spike takes the shortest width. Otherwise the default is half a cycle in microseconds: 5
    // MHz has a cycle of 0.2, so the width is 0.1, or 100 ns. At the highest frequency, 20 MHz,
    // the half cycle is 0.025, which is just min().
    if (mProbe->pulseType()->value().toInt() == enums::Probe::PulseType::Spike)
        return min();
    return 1e6 / mProbe->frequency()->value().value() * 0.5;
}
datatype::Lapse Probe::PulseWidth::min() const { return 0.025; }
datatype::Lapse Probe::PulseWidth::max() const
{
    Transaction guard(true);
    // The limit is one and a half times the half cycle, rounded to the nearest step of 0.00001
    // microseconds so that it is a tidy number. At 7 MHz, 0.107142857 becomes 10714 steps, or
    // 0.10714.
    const double c = 1e6 / mProbe->frequency()->value().value() * 0.5 * 1.5;
    const double s = 1e-5;
    return std::copysign(s * std::floor((std::fabs(c) + s / 2) / s), c);
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::PulseWidth, param::LeafInput<datatype::Lapse>, "PulseWidth", "Pulse Width", "",
                            "help/en/probe_pulse_width.html",
                            "Adjusts the width of the square wave pulser for all channels. Adjust to match the half "
                            "cycle wavelength for the probe being used.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::PulseWidth, param::LeafInput<datatype::Lapse>)

// --- element geometry ---

Probe::ElementSizeDim1::ElementSizeDim1(Probe* probe, const QString& name)
    : LeafInput(probe, name, 0.762, true)
    , mProbe(probe)
{
}
// A round element has one size, its diameter.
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
ZEL_PARAM_TEXT(Probe::ElementSizeDim1, helpFile, "ElementSizeDim1", "help/en/probe_elmt_size_dim1_dim2.html")
ZEL_PARAM_TEXT(Probe::ElementSizeDim1, helpString, "ElementSizeDim1",
               "References the size of the elements along the dimension 1.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementSizeDim1, param::LeafInput<datatype::Length>)

Probe::ElementSizeDim2::ElementSizeDim2(Probe* probe, const QString& name)
    : LeafInput(probe, name, 12.0, true)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::ElementSizeDim2, param::LeafInput<datatype::Length>, "ElementSizeDim2",
                            "Elmt Size Dim 2", "Element Size Dimension 2", "help/en/probe_elmt_size_dim1_dim2.html",
                            "References the size of the elements along the dimension 2.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementSizeDim2, param::LeafInput<datatype::Length>)

Probe::ElementOffset::ElementOffset(Probe* probe, const QString& name, double phasedArrayDefault)
    : LeafInput(probe, name, 0.0, true)
    , mProbe(probe)
    , mPhasedArrayDefault(phasedArrayDefault)
{
    // Must stay in the body: defaultValue() reads mProbe and mPhasedArrayDefault, which are set by
    // then. The call resolves to ElementOffset's own version here, even when a derived offset is
    // being built.
    startAtDefault(this);
}
datatype::Length Probe::ElementOffset::defaultValue() const
{
    // A single element starts without an offset; a phased array starts at 3.2 along dimension 1
    // and 8.6 along dimension 2, as the derived constructors pass them. The flag is used because
    // the virtual isMono() answers false while the Probe base is still being constructed.
    return mProbe->isMonoFlag() ? 0.0 : mPhasedArrayDefault;
}

Probe::ElementOffsetDim1::ElementOffsetDim1(Probe* probe, const QString& name)
    : ElementOffset(probe, name, 3.2)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::ElementOffsetDim1, param::LeafInput<datatype::Length>, "ElementOffsetDim1",
                            "Elmt Offset Dim 1", "Element Offset Dimension 1", "help/en/probe_elmtoffsetdim1_dim2.html",
                            "Distance between element 1 and the side of the probe, along dimension 1.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementOffsetDim1, param::LeafInput<datatype::Length>)

Probe::ElementOffsetDim2::ElementOffsetDim2(Probe* probe, const QString& name)
    : ElementOffset(probe, name, 8.6)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::ElementOffsetDim2, param::LeafInput<datatype::Length>, "ElementOffsetDim2",
                            "Elmt Offset Dim 2", "Element Offset Dimension 2", "help/en/probe_elmtoffsetdim1_dim2.html",
                            "Distance between element 1 and the side of the probe, along dimension 2.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementOffsetDim2, param::LeafInput<datatype::Length>)

Probe::ElementPitch::ElementPitch(Probe* probe, const QString& name, param::LeafT<datatype::Length>* size,
                                  double initial, double defaultPitch)
    : LeafInput(probe, name, initial, true)
    , mSize(size)
    , mDefault(defaultPitch)
{
    Transaction guard(false);
    // The element size is the lower limit of the pitch, so a change of size has to reach this leaf
    // too.
    addDependency(size);
}
datatype::Length Probe::ElementPitch::min() const
{
    Transaction guard(true);
    // Centers closer together than the element size would make neighbors overlap. Where the pitch
    // does not apply the limit drops to 0, which admits the 0.0 that Probe1d sets across its
    // single row.
    return isApplicable() ? mSize->value() : datatype::Length(0.0);
}

Probe::ElementPitchDim1::ElementPitchDim1(Probe* probe, const QString& name, param::LeafT<datatype::Length>* size)
    : ElementPitch(probe, name, size, 0.8, 0.8)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::ElementPitchDim1, param::LeafInput<datatype::Length>, "ElementPitchDim1",
                            "Elmt Pitch Dim 1", "Element Pitch Dimension 1", "help/en/probe_elmt_pitch_dim1_dim2.html",
                            "Center-to-center distance between elements along dimension 1 (a.k.a. kerf).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementPitchDim1, param::LeafInput<datatype::Length>)

Probe::ElementPitchDim2::ElementPitchDim2(Probe* probe, const QString& name, param::LeafT<datatype::Length>* size)
    : ElementPitch(probe, name, size, size->value().value(), 1.0)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::ElementPitchDim2, param::LeafInput<datatype::Length>, "ElementPitchDim2",
                            "Elmt Pitch Dim 2", "Element Pitch Dimension 2", "help/en/probe_elmt_pitch_dim1_dim2.html",
                            "Center-to-center distance between elements along dimension 2 (a.k.a. kerf).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementPitchDim2, param::LeafInput<datatype::Length>)

Probe::NbElementsDim::NbElementsDim(Probe* probe, const QString& name, unsigned initial, bool secondDimension)
    : LeafInput(probe, name, initial)
    , mProbe(probe)
    , mSecond(secondDimension)
{
}
BaseType<unsigned int> Probe::NbElementsDim::defaultValue() const { return mSecond ? 2u : 32u; }
BaseType<unsigned int> Probe::NbElementsDim::min() const
{
    // Only a matrix probe needs two elements in the second dimension. While the Probe base is
    // being constructed classEnum() answers Probe, so the limit is 1 then; in the Probe2d
    // constructor body it is already 2.
    return mSecond && mProbe->classEnum().toInt() == enums::Probe::Class::Probe2d ? 2u : 1u;
}

Probe::NbElementsDim1::NbElementsDim1(Probe* probe, const QString& name)
    : NbElementsDim(probe, name, 32, false)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::NbElementsDim1, param::LeafInput<BaseType<unsigned int>>, "NbElementsDim1",
                            "Nb Elmt Dim 1", "Number of Elements Dimension 1", "help/en/probe_nb_elmt_dim1_dim2.html",
                            "The number of elements in the first dimension of the probe.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::NbElementsDim1, param::LeafInput<BaseType<unsigned int>>)

Probe::NbElementsDim2::NbElementsDim2(Probe* probe, const QString& name)
    : NbElementsDim(probe, name, 2, true)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::NbElementsDim2, param::LeafInput<BaseType<unsigned int>>, "NbElementsDim2",
                            "Nb Elmt Dim 2", "Number of Elements Dimension 2", "help/en/probe_nb_elmt_dim1_dim2.html",
                            "The number of elements in the second dimension of the probe.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::NbElementsDim2, param::LeafInput<BaseType<unsigned int>>)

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
    // Both counts take part even for one row, where Probe1d has set the second to 1: 32 by 1 gives
    // 32, and a matrix of 16 by 4 gives 64.
    mValue = mProbe->nbElementsDim1()->value().value() * mProbe->nbElementsDim2()->value().value();
    return true;
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::NbElements, param::LeafOutput<BaseType<unsigned int>>, "NbElements", "Nb Elmts",
                            "Number of Elements", "help/en/probe_nb_elmt_dim1_dim2.html",
                            "The number of elements in the probe.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::NbElements, param::LeafOutput<BaseType<unsigned int>>)

Probe::FirstElement::FirstElement(Probe* probe, const QString& name)
    : LeafInput(probe, name, 0u, true)
    , mProbe(probe)
{
    Transaction guard(false);
    // The pin depends on how many phased-array probes the list has, so the list itself is a
    // dependency. A probe made on its own has no parent and registers the element count alone.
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
    // The first pin is a choice only when at least two phased-array probes share the connector. A
    // single-element probe, a probe outside a list and a lone phased array have nothing to choose.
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
    // Once a phased array is alone, or has no list, its elements start at the first pin again, so
    // an offset left from sharing does not survive the removal of the other probe. The stored flag
    // is used since it is right even during construction, when isMono() is not.
    if (!mProbe->isMonoFlag() && (!list || list->paProbeQty() <= 1))
        setValue(0u);
    LeafInput::notifyDependencyAffected(dependency);
}
datatype::Index Probe::FirstElement::max() const
{
    // Signed, so that a probe of more elements than the connector holds gets
    // 0 instead of a wrapped count.
    const int elements = int(mProbe->nbElements()->value().value());
    // The index starts at 0, and the last element must still fit on the connector: 32 elements
    // allow 0 to 96, where 96 puts them on the last 32 pins. With 128 elements only 0 is left.
    return unsigned(std::max(0, MaxElements - elements));
}
bool Probe::FirstElement::setVariantValue(const QVariant& value)
{
    // A value that refusesUnfit turns down never reaches the base, and the caller gets false.
    return !refusesUnfit(value) && LeafInput::setVariantValue(value);
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::FirstElement, param::LeafInput<datatype::Index>, "FirstElement",
                            "First Elmt Pin #", "First Element Pin #", "help/en/probe_first_element_pin_nb.html",
                            "The pin on which the probe's first element is connected to on the probe connector.")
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
    // recalculate() reads all four leaves, so each is registered; leaving one out would keep an
    // old extent after it changes.
    addDependency(count);
    addDependency(size);
    addDependency(pitch);
    addDependency(offset);
}
bool Probe::Extent::recalculate()
{
    // The count is taken as a double so that n - 1 is computed without unsigned wrap.
    const double n = mCount->value().value();
    const double s = mSize->value().value();
    const double p = mPitch->value().value();
    // Elements, the gaps between them and the offset on both sides. With 32 elements of 0.762, a
    // pitch of 0.8 and an offset of 3.2 this is 24.384 + 0.038 * 31 + 6.4 = 31.962. For one
    // element the gap term is zero whatever the pitch, so the 0.0 pitch of a one-row probe does no
    // harm.
    mValue = n * s + (p - s) * (n - 1) + 2 * mOffset->value().value();
    return true;
}

// The width is measured along dimension 2 and the length along dimension 1. The four leaves passed
// here are kept as pointers, so they must exist before the extent is made.
Probe::Width::Width(Probe* probe, const QString& name)
    : Extent(probe, name, probe->nbElementsDim2(), probe->elementSizeDim2(), probe->elementPitchDim2(),
             probe->elementOffsetDim2())
{
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::Width, param::LeafOutput<datatype::Length>)

Probe::Length::Length(Probe* probe, const QString& name)
    : Extent(probe, name, probe->nbElementsDim1(), probe->elementSizeDim1(), probe->elementPitchDim1(),
             probe->elementOffsetDim1())
{
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::Length, param::LeafOutput<datatype::Length>)

Probe::ElementLayout::ElementLayout(Probe* probe, const QString& name)
    : LeafInput(probe, name, enums::Probe::ElementLayout::BottomLeftRow)
    , mProbe(probe)
{
}
bool Probe::ElementLayout::isValidValue(const enums::Probe::ElementLayout::Value& v) const
{
    // Layouts above 1 are kept for matrix probes; other classes choose between the first two. The
    // class is asked at each call, not stored.
    if (mProbe->classEnum().toInt() != enums::Probe::Class::Probe2d && v.toInt() > 1)
        return false;
    return LeafInput::isValidValue(v);
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::ElementLayout, param::LeafInput<enums::Probe::ElementLayout::Value>,
                            "ElementLayout", "Element Layout", "", "help/en/probe_element_layout.html",
                            "The element position inside the probe.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementLayout, param::LeafInput<enums::Probe::ElementLayout::Value>)

// --- identification, names and user type ---

Probe::Manufacturer::Manufacturer(Probe* probe, const QString& name)
    : LeafInput(probe, name, QStringLiteral("Orvane"))
{
    setWidgetProperties(WP_SHORTMENU_VISIBLE);
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::Manufacturer, param::LeafInput<BaseType<QString>>, "Manufacturer", "Manufacturer",
                            "", "help/en/probe_identifiers.html", "Probe manufacturing company. Printed in the report.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::Manufacturer, param::LeafInput<BaseType<QString>>)

Probe::Model::Model(Probe* probe, const QString& name)
    : LeafInput(probe, name)
{
    setWidgetProperties(WP_SHORTMENU_VISIBLE);
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::Model, param::LeafInput<BaseType<QString>>, "Model", "Model #", "",
                            "help/en/probe_identifiers.html",
                            "Model number or brand of the probe. Printed in the report.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::Model, param::LeafInput<BaseType<QString>>)

Probe::Serial::Serial(Probe* probe, const QString& name)
    : LeafInput(probe, name)
{
    setWidgetProperties(WP_SHORTMENU_VISIBLE);
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::Serial, param::LeafInput<BaseType<QString>>, "Serial", "Serial #", "",
                            "help/en/probe_identifiers.html", "Serial number of the probe. Printed in the report.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::Serial, param::LeafInput<BaseType<QString>>)

Probe::LastCalibration::LastCalibration(Probe* probe, const QString& name)
    : LeafInput(probe, name)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::LastCalibration, param::LeafInput<BaseType<QString>>, "LastCalibration",
                            "Last Calib.", "Last Calibration", "", "")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::LastCalibration, param::LeafInput<BaseType<QString>>)

Probe::Name::Name(Probe* probe, const QString& name)
    : LeafOutput(probe, name)
    , mProbe(probe)
{
    Transaction guard(false);
    // Both leaves are fetched by their child names, so the probe must have created "index" and
    // "type" before its name. They are what makes the displayed name follow a move in the list or
    // a change of class.
    addDependency((*probe)[QStringLiteral("index")]);
    addDependency((*probe)[QStringLiteral("type")]);
}
bool Probe::Name::recalculate()
{
    mValue = mProbe->uiNameShort();
    return true;
}
ZEL_PARAM_VOCABULARY_DEFINE(Probe::Name, param::LeafOutput<BaseType<QString>>, "Name", "Name", "", "", "")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::Name, param::LeafOutput<BaseType<QString>>)

Probe::UserType::UserType(Probe* probe, const QString& name)
    : LeafOutput(probe, name)
    , mProbe(probe)
{
    Transaction guard(false);
    // The dual-crystal flag decides between two user types of the same class, so the class alone
    // is not enough to keep this value current.
    addDependency(probe->isMonoDualCrystal());
    addDependency(probe->shape());
    try {
        // The configuration builds its unit's answer after its first probe.
        const ConfigContext* context = ConfigContext::of(probe);
        // isValidValue allows a matrix probe only with full aperture, so this leaf has to hear
        // when that setting changes.
        if (param::Param* fullAperture = context ? context->fullAperturePrLeaf() : nullptr)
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
        // The plain class has no user type; 7 lies outside the 0 to 4 that isValidValue accepts.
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
        // The round class stands for two user types, told apart by the dual-crystal flag. This is
        // the reverse of the table in setValue, and the two have to agree.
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
    // A matrix probe needs full aperture on top of the product limit checked below; the other
    // types skip this step.
    if (value == enums::Probe::UserType::PhasedArray2D) {
        bool fullAperture = false;
        try {
            const ConfigContext* context = ConfigContext::of(mProbe);
            if (const auto* leaf = context ? context->fullAperturePrLeaf() : nullptr)
                fullAperture = leaf->value().value();
        } catch (const Exception&) {
            // Without the setting, full aperture counts as unavailable.
        }
        if (!fullAperture)
            return false;
    }
    // The two phased-array types come first in the enumeration and share one limit; the
    // conventional types share the other. A limit of 0 makes the whole kind unavailable.
    if (value <= enums::Probe::UserType::PhasedArray2D)
        return ProbeList::productLimit(mProbe, QStringLiteral("limits/PA/probeQtyMax"), 4) > 0;
    return ProbeList::productLimit(mProbe, QStringLiteral("limits/UT/probeQtyMax"), 4) > 0;
}
int Probe::UserType::checkValue(QString& reason) const
{
    // The list refuses Play with both techniques on such a device; each
    // probe whose kind meets the other one in the list says so where its
    // kind is chosen.
    Transaction read(true);
    if (TechniqueMix::meetsOtherKind(mProbe, [](const Probe* probe) { return !probe->isMono(); })) {
        // The refusal replaces the caller's text instead of being appended, and is written only
        // when the string passed in is not null.
        if (!reason.isNull())
            reason = TechniqueMix::refusal();
        return 0;
    }
    return LeafOutput::checkValue(reason);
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
    // Indexed by the user type's number, so the rows must keep the order of the enumeration.
    // DualCrystal, for instance, takes the last row: the round class with the dual flag set and a
    // circular shape.
    static const Row rows[] = {{PC::Probe1d, false, enums::Probe::Shape::Rectangular},
                               {PC::Probe2d, false, enums::Probe::Shape::Rectangular},
                               {PC::ProbeMonoCircular, false, enums::Probe::Shape::Circular},
                               {PC::ProbeMono, false, enums::Probe::Shape::Rectangular},
                               {PC::ProbeMonoCircular, true, enums::Probe::Shape::Circular}};
    // Guards the table index below: a number outside the enumeration, such as the 7 of a plain
    // probe, is logged and changes nothing.
    if (v.toInt() < UT::PhasedArray1D || v.toInt() > UT::DualCrystal) {
        logger::fatal(QString::fromUtf8(Q_FUNC_INFO) + QStringLiteral("Unknown user probe type: ") + v.toString());
        return false;
    }
    Transaction guard(false);
    const Row& row = rows[v.toInt()];
    // Setting the type may delete this leaf with its probe: everything after
    // it goes through the list and the name only.
    Probe* probe = mProbe;
    // The list is needed to find the probe again after its class has changed, so a probe without a
    // parent is refused before anything is set.
    param::Param* list = probe->parentParam();
    if (!list)
        throw Exception(probe->path() + QStringLiteral(".parent<>() ") + probe->objectName()
                + QStringLiteral(" has no parent"),
            Exception::SeverityError);
    // A copy, since the probe that owns the name may be gone after the next setter.
    const QString name = probe->objectName();
    auto* typeLeaf = static_cast<ProbeGroup::LeafType*>((*probe)[QStringLiteral("type")]);
    bool changed = typeLeaf->setValue(enums::Probe::Class::Value(row.cls));
    try {
        // Under the same name there may now be a new object of another class. The old pointers,
        // and this leaf's members, must not be used from here on.
        auto* fresh = dynamic_cast<Probe*>((*list)[name]);
        if (!fresh)
            throw param::ChildNotFoundException(list, name);
        changed |= fresh->isMonoDualCrystal()->setValue(row.dual);
        // The pointer is not carried across a setter; the probe is looked up by name once more
        // before its shape is set.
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
    // True when at least one of the class, the dual flag and the shape reported a change. Going
    // from MonoCircular to DualCrystal keeps the class and the shape, and it is the flag that
    // counts.
    return changed;
}
// Shares its context with the other "type" leaves the inspector chooses from.
ZEL_PARAM_VOCABULARY_DEFINE(Probe::UserType, param::LeafOutput<enums::Probe::UserType::Value>, "Type", "Probe Type",
                            "Probe Type", "help/en/probe_probe_type.html", "Defines the kind of probe used.")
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
    // The filter is either one of the three named kinds or the number of a single user type,
    // handled by the default case. The named constants are tested first, so they must not share a
    // number with a user type.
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
ZEL_PARAM_VOCABULARY_DEFINE(Probe::ItemSelection, param::ParamListT<Probe>::ItemSelection, "ItemSelection", "Probe",
                            "", "", "Select a probe.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ItemSelection, param::ParamListT<Probe>::ItemSelection)

} // namespace zel::config
