#pragma once

#include "config/scans/scan.h"

#include <QPointer>
#include <QSet>

// The leaves of a scan that set how it is acquired: the clock, the pulse
// repetition, the frame time, sub-sampling and the sample counts, the data
// size, and how successive A-scans of a beam are combined.

namespace zel::config {

// The digitising clock: its default follows the device's clocks and the
// transmit probe's frequency; a change of either only revalidates it.
class Scan::AcquisitionFreqSelect : public param::LeafInput<enums::ClockFrequency::Value>
{
public:
    AcquisitionFreqSelect(Scan* scan, const QString& name);
    ~AcquisitionFreqSelect() override;
    // The clocks the inspection's device offers for the scan's kind; all
    // five without a device.
    QSet<enums::ClockFrequency::E> supportedFrequencies() const;
    enums::ClockFrequency::Value defaultValue() const override;
    bool isValidValue(const enums::ClockFrequency::Value& v) const override;
    // Not editable once it holds the device's only clock.
    bool isUiEnabled() const override;
    // Replacement documents carry the choice over without a value.
    QDomElement saveXml(param::ParamDoc& doc) const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
private:
    QPointer<param::ParamList::ItemSelection> mDeviceSelection;
    QPointer<param::ParamList::ItemSelection> mProbeSelection;
};

// The digitising frequency of the chosen clock, in Hz.
class Scan::AcquisitionFreq : public param::LeafOutput<datatype::Frequency>
{
public:
    AcquisitionFreq(Scan* scan, const QString& name);
    int precision() const override { return 1; }
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class Scan::PRF : public param::LeafInput<datatype::Frequency>
{
public:
    // Depends on the product map, whose limit is its maximum.
    PRF(Scan* scan, const QString& name, const datatype::Frequency& initial);
    WidgetProps widgetProperties() const override
    {
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
    }
    datatype::Frequency defaultValue() const override { return 1000.0; }
    datatype::Frequency min() const override { return 1.0; }
    // The product's limit for the scan's kind, 5000 Hz without one.
    datatype::Frequency max() const override;
    datatype::Frequency step() const override { return 50.0; }
    int precision() const override { return 0; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The period one shot really needs: the PRF's, unless the echo from the stop
// path takes longer.
class Scan::ActualPrfPeriod : public param::LeafOutput<datatype::Lapse>
{
public:
    ActualPrfPeriod(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// The time one acquisition of all beams takes.
class Scan::Duration : public param::LeafOutput<datatype::Lapse>
{
public:
    Duration(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// Where sampling starts: 0 while the interface trigger starts it. No scan
// builds it.
class Scan::SamplingStartDelay : public param::LeafOutput<datatype::Lapse>
{
public:
    SamplingStartDelay(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class Scan::SubSamplingSelector : public param::LeafInput<enums::Scan::SubSampling::Value>
{
public:
    using LeafInput::LeafInput;
    // The ratio in effect: 2^s for a fixed ratio, the automatic choice for
    // "Auto", 0 for any other value.
    unsigned effectiveFactor() const;
    // "Auto: 1:<factor>".
    QString autoText() const;
    QString contentsString() const override;
    ChoiceList choices(bool validOnly) const override;
    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override { return 2; }
    void notifyDependencyAffected(const Param* dependency) override;
    using LeafInput::setValue;
    bool setValue(const enums::Scan::SubSampling::Value& v) override;
    // A reset leaves the ratio to the scan, as a new scan does.
    enums::Scan::SubSampling::Value defaultValue() const override
    {
        return enums::Scan::SubSampling::Value(enums::Scan::SubSampling::Auto);
    }
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The ratio in effect, never shown: the selector shows it.
class Scan::SubSampling : public param::LeafOutput<BaseType<unsigned int>>
{
public:
    SubSampling(Scan* scan, const QString& name);
    bool isShown() const override { return false; }
    QString uiNameAbbrev() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
protected:
    bool recalculate() override;
};

// Samples of one A-scan: the theoretical count, or the count after
// sub-sampling.
class Scan::BucketsPerBeam : public param::LeafOutput<BaseType<unsigned int>>
{
public:
    BucketsPerBeam(Scan* scan, const QString& name, bool useSubSampling);
    BaseType<unsigned int> max() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
protected:
    bool recalculate() override;

private:
    bool mUseSubSampling;
};

class Scan::SamplesPerBeam : public param::LeafOutput<BaseType<unsigned int>>
{
public:
    SamplesPerBeam(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class Scan::SamplesPerMm : public param::LeafOutput<datatype::SamplePerLength>
{
public:
    SamplesPerMm(Scan* scan, const QString& name);
    int precision() const override { return 1; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
protected:
    bool recalculate() override;
};

// The scan's share of one acquisition frame: a frame header, a header per
// beam and the samples.
class Scan::DataSize : public param::LeafOutput<datatype::DataSize>
{
public:
    DataSize(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class Scan::SignalReprocessing : public param::LeafInput<enums::Scan::SignalReprocessing::Value>
{
public:
    using LeafInput::LeafInput;
    bool setValue(const enums::Scan::SignalReprocessing::Value& v) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
};

// Kept a power of two while the A-scans are averaged.
class Scan::SignalReprocessingQty : public param::LeafInput<BaseType<unsigned int>>
{
public:
    using LeafInput::LeafInput;
    void notifyDependencyAffected(const Param* dependency) override;
    bool setValue(const BaseType<unsigned int>& v) override;
    // The power of two nearest to q on a log scale, at most 32; 1 for 0 and 1.
    static unsigned roundedQuantity(unsigned q);
    BaseType<unsigned int> defaultValue() const override { return 1u; }
    BaseType<unsigned int> min() const override { return 1u; }
    // 32 while averaging, 256 while keeping the maximum.
    BaseType<unsigned int> max() const override;
    // Averaging offers its powers of two; keeping the maximum one entry.
    bool isEnumerable() const override;
    ChoiceList choices(bool validOnly) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// The averaging as the user sees it; writing it sets the two leaves above.
class Scan::Averaging : public param::LeafOutput<enums::Scan::Averaging::EClass>
{
public:
    Averaging(Scan* scan, const QString& name);
    bool setValue(const enums::Scan::Averaging::EClass& v) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    // Computed, yet edited: its setter writes the two leaves above.
    bool isUiEnabled() const override { return true; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
protected:
    bool recalculate() override;
};

} // namespace zel::config
