#pragma once

#include "config/geometry/probe.h"

// The leaves that describe a probe's elements, its excitation and its names.
// Each reads its probe for the limits that follow other leaves.

namespace zel::config {

class Probe::Frequency : public param::LeafInput<datatype::Frequency>
{
public:
    Frequency(Probe* probe, const QString& name);
    datatype::Frequency defaultValue() const override;
    datatype::Frequency min() const override;
    datatype::Frequency max() const override;
    // Quarter megahertz, the steps probes are made in.
    datatype::Frequency step() const override { return 250000.0; }
    // Whole tens of kilohertz: 5 MHz reads "5.00 MHz".
    int precision() const override { return -4; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Probe* mProbe;
};

// Reset to its default by every change of frequency or pulse type.
class Probe::PulseWidth : public param::LeafInput<datatype::Lapse>
{
public:
    PulseWidth(Probe* probe, const QString& name);
    bool isShown() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    datatype::Lapse defaultValue() const override;
    datatype::Lapse min() const override;
    datatype::Lapse max() const override;
    datatype::Lapse step() const override { return 0.0025; }
    int precision() const override { return 2; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Probe* mProbe;
};

class Probe::ElementSizeDim1 : public param::LeafInput<datatype::Length>
{
public:
    ElementSizeDim1(Probe* probe, const QString& name);
    datatype::Length defaultValue() const override { return 0.762; }
    datatype::Length min() const override { return 0.01; }
    datatype::Length max() const override { return 50.0; }
    datatype::Length step() const override { return 0.01; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Probe* mProbe;
};

class Probe::ElementSizeDim2 : public param::LeafInput<datatype::Length>
{
public:
    ElementSizeDim2(Probe* probe, const QString& name);
    datatype::Length defaultValue() const override { return 12.0; }
    datatype::Length min() const override { return 0.01; }
    datatype::Length max() const override { return 50.0; }
    datatype::Length step() const override { return 0.01; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// The element offset of one dimension: none on a single-element probe. The
// two dimensions' classes below differ only in their default and texts.
class Probe::ElementOffset : public param::LeafInput<datatype::Length>
{
public:
    datatype::Length defaultValue() const override;
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 200.0; }
    datatype::Length step() const override { return 0.01; }
protected:
    ElementOffset(Probe* probe, const QString& name, double phasedArrayDefault);
private:
    Probe* mProbe;
    double mPhasedArrayDefault;
};

class Probe::ElementOffsetDim1 : public Probe::ElementOffset
{
public:
    ElementOffsetDim1(Probe* probe, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Probe::ElementOffsetDim2 : public Probe::ElementOffset
{
public:
    ElementOffsetDim2(Probe* probe, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// The pitch of one dimension, never below the element size while it applies.
class Probe::ElementPitch : public param::LeafInput<datatype::Length>
{
public:
    datatype::Length defaultValue() const override { return mDefault; }
    datatype::Length min() const override;
    datatype::Length max() const override { return 50.0; }
    datatype::Length step() const override { return 0.01; }
protected:
    ElementPitch(Probe* probe, const QString& name, param::LeafT<datatype::Length>* size, double initial,
                 double defaultPitch);
private:
    param::LeafT<datatype::Length>* mSize;
    double mDefault;
};

class Probe::ElementPitchDim1 : public Probe::ElementPitch
{
public:
    ElementPitchDim1(Probe* probe, const QString& name, param::LeafT<datatype::Length>* size);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Probe::ElementPitchDim2 : public Probe::ElementPitch
{
public:
    // Starts equal to the element size, so that a new linear probe has no gap.
    ElementPitchDim2(Probe* probe, const QString& name, param::LeafT<datatype::Length>* size);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Probe::NbElementsDim : public param::LeafInput<BaseType<unsigned int>>
{
public:
    BaseType<unsigned int> defaultValue() const override;
    BaseType<unsigned int> min() const override;
    BaseType<unsigned int> max() const override { return 128u; }
protected:
    NbElementsDim(Probe* probe, const QString& name, unsigned initial, bool secondDimension);
private:
    Probe* mProbe;
    bool mSecond;
};

class Probe::NbElementsDim1 : public Probe::NbElementsDim
{
public:
    NbElementsDim1(Probe* probe, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Probe::NbElementsDim2 : public Probe::NbElementsDim
{
public:
    NbElementsDim2(Probe* probe, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Probe::NbElements : public param::LeafOutput<BaseType<unsigned int>>
{
public:
    NbElements(Probe* probe, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    Probe* mProbe;
};

// The first of the phased-array connector's elements that the probe uses;
// it matters only when two phased-array probes share the connector.
class Probe::FirstElement : public param::LeafInput<datatype::Index>
{
public:
    FirstElement(Probe* probe, const QString& name);
    bool isApplicable(const Param* child = nullptr) const override;
    bool isShown() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    datatype::Index max() const override;
    // A pin beyond the connector is refused with its reason; a stored file
    // keeps what it holds.
    bool setVariantValue(const QVariant& value) override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Probe* mProbe;
};

// The aperture of one dimension with the offset on both sides: the probe's
// length along dimension 1, its width along dimension 2.
class Probe::Extent : public param::LeafOutput<datatype::Length>
{
protected:
    Extent(Probe* probe, const QString& name, NbElementsDim* count, param::LeafT<datatype::Length>* size,
           ElementPitch* pitch, ElementOffset* offset);
    bool recalculate() override;
private:
    NbElementsDim* mCount;
    param::LeafT<datatype::Length>* mSize;
    ElementPitch* mPitch;
    ElementOffset* mOffset;
};

class Probe::Width : public Probe::Extent
{
public:
    Width(Probe* probe, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
};

class Probe::Length : public Probe::Extent
{
public:
    Length(Probe* probe, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
};

class Probe::ElementLayout : public param::LeafInput<enums::Probe::ElementLayout::Value>
{
public:
    ElementLayout(Probe* probe, const QString& name);
    bool isValidValue(const enums::Probe::ElementLayout::Value& value) const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    Probe* mProbe;
};

// The probe's identification, printed in the report.
class Probe::Manufacturer : public param::LeafInput<BaseType<QString>>
{
public:
    Manufacturer(Probe* probe, const QString& name);
    BaseType<QString> defaultValue() const override { return QStringLiteral("Orvane"); }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Probe::Model : public param::LeafInput<BaseType<QString>>
{
public:
    Model(Probe* probe, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Probe::Serial : public param::LeafInput<BaseType<QString>>
{
public:
    Serial(Probe* probe, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// Kept from probe files; the inspector does not edit it here.
class Probe::LastCalibration : public param::LeafInput<BaseType<QString>>
{
public:
    LastCalibration(Probe* probe, const QString& name);
    bool isUiEnabled() const override { return false; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Probe::Name : public param::LeafOutput<BaseType<QString>>
{
public:
    Name(Probe* probe, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    Probe* mProbe;
};

// The kind of probe as the inspector names it; setting it replaces the probe
// by one of the matching class.
class Probe::UserType : public param::LeafOutput<enums::Probe::UserType::Value>
{
public:
    UserType(Probe* probe, const QString& name);
    bool isUiEnabled() const override { return true; }
    bool isValidValue(const enums::Probe::UserType::Value& value) const override;
    // On a device that acquires one technique at a time, a kind that meets
    // the other one in the probe list.
    int checkValue(QString& reason) const override;
    bool setValue(const enums::Probe::UserType::Value& value) override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    Probe* mProbe;
};

// A probe selection of the configuration's list, narrowed to one kind:
// 0 to 4 a user type, 6 every probe, 7 single-element, 8 phased-array probes.
class Probe::ItemSelection : public param::ParamListT<Probe>::ItemSelection
{
public:
    enum Filter { Any = 6, MonoOnly = 7, PhasedArrayOnly = 8 };
    ItemSelection(param::Param* parent, const QString& name, param::ParamList* list, int filter, bool allowEmpty);
    int filter() const { return mFilter; }
    bool accepts(const Probe* probe) const;
    bool isSelectableItem(const Probe* probe) const override { return accepts(probe); }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    int mFilter;
};

} // namespace zel::config
