#pragma once

#include "config/geometry/probe.h"

#include "paramsys/paramt.h"

#include <bitset>

// The elements of a probe that fire and receive: one bit per element, bit i
// for element i + 1, changed and rolled back as one value. Its bit leaves
// show and edit single elements.

namespace zel::config {

class Probe::ElementActMask : public param::Input<std::bitset<128>>
{
public:
    class Bit;

    ElementActMask(Probe* probe, const QString& name);
    ~ElementActMask() override;

    // A copy of the mask, read under the transaction.
    std::bitset<128> bits() const;

    void loadXml(const QDomElement& element) override;
    QDomElement saveXml(param::ParamDoc& doc) const override;
    int checkValue(QString& reason) const override;
    unsigned xmlVersion() const override { return 2; }
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    friend class Bit;
    // Stores `bits` when it differs: new stamp, affected.
    void store(const std::bitset<128>& bits);

    Probe* mProbe;
};

class Probe::ElementActMask::Bit : public param::LeafOutput<BaseType<bool>>
{
public:
    Bit(ElementActMask* mask, unsigned index);
    unsigned index() const { return mIndex; }
    bool isApplicable(const Param* child = nullptr) const override;
    bool isUiEnabled() const override;
    bool setValue(const BaseType<bool>& value) override;
    // "Ele. 5 Active": the element number, the bit's index plus one.
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
private:
    ElementActMask* mMask;
    unsigned mIndex;
};

} // namespace zel::config
