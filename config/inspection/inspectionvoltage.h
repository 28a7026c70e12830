#pragma once

#include "config/inspection/inspection.h"

#include "paramsys/leafinput.h"

#include <QPointer>

// The pulser voltages of an inspection, kept to multiples of the selected
// unit's voltage step and within the limits its front end allows for the
// probes' pulse width and the chosen features. A changed voltage asks the
// file to set its acquisition device up again.

namespace zel::config {

class Inspection::Voltage : public param::LeafInput<datatype::ElectricPotential>
{
public:
    using Base = param::LeafInput<datatype::ElectricPotential>;

    // `circuit` is the front end ("pa" or "ut") whose limits apply; the
    // voltage does not apply in the technique `excluded`.
    Voltage(Inspection* inspection, const QString& name, const QString& circuit, MaxPulseWidth* pulseWidth,
            enums::PAUT::E excluded, const datatype::ElectricPotential& value);
    ~Voltage() override;

    using Base::setValue;
    bool setValue(const datatype::ElectricPotential& value) override;
    datatype::ElectricPotential min() const override;
    datatype::ElectricPotential max() const override;
    datatype::ElectricPotential step() const override;
    int precision() const override;
    bool isApplicable(const param::Param* child = nullptr) const override;
    int checkValue(QString& reason) const override;
    WidgetProps widgetProperties() const override;

    // The value `v` stores: a whole number of steps, halves away from zero.
    static double roundToStep(double v, double step);
    // Decimals that show a step: none for a whole step, else one per factor
    // of 10 that makes it whole, at most 10.
    static int precisionOfStep(double step);

    ZEL_PARAM_CLASS_IDENTITY

protected:
    // The selected unit's front end; throws ChildNotFoundException.
    const device::UT::SubCircuit* circuit() const;

private:
    QString mCircuit;
    enums::PAUT::E mExcluded;
    QPointer<Device> mDevice;
    MaxPulseWidth* mPulseWidth;
    InspectionDevFeatSel* mFeatures;
};

class Inspection::VoltagePA : public Inspection::Voltage
{
public:
    VoltagePA(Inspection* inspection, const QString& name);
    ~VoltagePA() override;

    datatype::ElectricPotential defaultValue() const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Inspection::VoltageMono : public Inspection::Voltage
{
public:
    VoltageMono(Inspection* inspection, const QString& name);
    ~VoltageMono() override;

    // The selected unit's minimum, else 0 V: never an unbounded value that
    // would reach files and devices.
    datatype::ElectricPotential defaultValue() const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

private:
    static double initialMinimum(Inspection* inspection);
};

} // namespace zel::config
