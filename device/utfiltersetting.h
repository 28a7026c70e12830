#pragma once

#include "paramsys/classidentity.h"
#include "device/ut.h"

// One setting of a filter stage: its cut and centre frequencies.

namespace zel::device {

class UT::FilterSetting : public param::Param
{
public:
    FilterSetting(param::Param* parent, const QString& name);
    ~FilterSetting() override;

    // Completes a missing centre frequency from the two cut frequencies.
    void loadXml(const QDomElement& element) override;
    // A setting named after its band ("5.0 MHz", "Mid (2.1-9.1 MHz)") shows
    // the name in the interface language, its unit symbol included, on the
    // Scan page, behind "Auto:" and in the report alike.
    QString uiNameShort() const override;
    unsigned xmlVersion() const override { return 3; }

    param::LeafT<BaseType<bool>>* prioritize() const { return mPrioritize; }
    param::LeafT<datatype::Frequency>* lowCutFreq() const { return mLowCutFreq; }
    param::LeafT<datatype::Frequency>* centerFreq() const { return mCenterFreq; }
    param::LeafT<datatype::Frequency>* highCutFreq() const { return mHighCutFreq; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::LeafT<BaseType<bool>>* mPrioritize;
    param::LeafT<datatype::Frequency>* mLowCutFreq;
    param::LeafT<datatype::Frequency>* mCenterFreq;
    param::LeafT<datatype::Frequency>* mHighCutFreq;
};

} // namespace zel::device
