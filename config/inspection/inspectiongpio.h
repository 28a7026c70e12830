#pragma once

#include "config/inspection/inspection.h"

#include "paramsys/indexedparamlistt.h"
#include "paramsys/leafindex.h"
#include "paramsys/leafinput.h"

// The general-purpose outputs of the instrument: which signal drives each
// output line, fixed by the connector preset or chosen freely.

namespace zel::config {

class Inspection::GPIOConfigPreset : public param::LeafInput<enums::Inspection::IOConfigPreset::Value>
{
public:
    using Base = param::LeafInput<enums::Inspection::IOConfigPreset::Value>;
    GPIOConfigPreset(param::Param* parent, const QString& name);
    ~GPIOConfigPreset() override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Inspection::GPIOOutputItem : public param::Param
{
public:
    class GPIOOutputSignal;

    GPIOOutputItem(param::Param* parent, const QString& name);
    ~GPIOOutputItem() override;

    param::ParamList::LeafIndex* index() const { return mIndex; }
    GPIOOutputSignal* item() const { return mItem; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::ParamList::LeafIndex* mIndex;
    GPIOOutputSignal* mItem;
};

// The signal of one output. Under the preset every output carries its
// preset signal; with "Custom..." the user's choice stays.
class Inspection::GPIOOutputItem::GPIOOutputSignal : public param::LeafInput<enums::UserSignal::Value>
{
public:
    using Base = param::LeafInput<enums::UserSignal::Value>;
    GPIOOutputSignal(param::Param* parent, const QString& name, unsigned output);
    ~GPIOOutputSignal() override;

    unsigned output() const { return mOutput; }
    // The signal the preset gives an output.
    static enums::UserSignal::E presetSignal(unsigned output);

    void notifyDependencyAffected(const param::Param* dependency) override;
    bool isUiEnabled() const override;
    bool isShown() const override;
    WidgetProps widgetProperties() const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

private:
    bool isCustom() const;

    unsigned mOutput;
    param::LeafT<enums::Inspection::IOConfigPreset::Value>* mPreset = nullptr;
};

class Inspection::GPIOOutputList : public param::IndexedParamListT<Inspection::GPIOOutputItem>
{
public:
    using Base = param::IndexedParamListT<Inspection::GPIOOutputItem>;
    GPIOOutputList(param::Param* parent, const QString& name);
    ~GPIOOutputList() override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
