#include "config/inspection/inspectiongpio.h"

#include "paramsys/childnotfoundexception.h"

#include <QCoreApplication>

namespace zel::config {

namespace {
constexpr param::Param::WidgetProps kOutputFlags(param::Param::WP_SHORTMENU_VISIBLE | param::Param::WP_PLAYMODE_ENABLED
                                                 | param::Param::WP_RECMODE_ENABLED | param::Param::WP_PAUSEMODE_ENABLED
                                                 | param::Param::WP_ANALYSISMODE_ENABLED);
} // namespace

// --- preset ---

Inspection::GPIOConfigPreset::GPIOConfigPreset(param::Param* parent, const QString& name)
    : Base(parent, name, enums::Inspection::IOConfigPreset::Trundler2)
{
}
Inspection::GPIOConfigPreset::~GPIOConfigPreset() = default;
param::Param::WidgetProps Inspection::GPIOConfigPreset::widgetProperties() const
{
    return kOutputFlags;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::GPIOConfigPreset, Inspection::GPIOConfigPreset::Base)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::GPIOConfigPreset, Inspection::GPIOConfigPreset::Base, "GPIOConfigPreset",
                            "I/O Connector", "I/O Connector", "help/en/inspection_io_connector.html",
                            "Select I/O connector behaviour.")

// --- item ---

Inspection::GPIOOutputItem::GPIOOutputItem(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    param::Transaction guard(false);
    mIndex = new param::ParamList::LeafIndex(this, QStringLiteral("index"));
    const unsigned position = mIndex->value().value();
    mItem = new GPIOOutputSignal(this, QStringLiteral("item"),
                                 position == param::ParamList::LeafIndex::NoIndex ? 0u : position);
}

// The children go last to first: "item" (with its companion), then "index".
Inspection::GPIOOutputItem::~GPIOOutputItem() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::GPIOOutputItem, param::Param)

// --- signal ---

Inspection::GPIOOutputItem::GPIOOutputSignal::GPIOOutputSignal(param::Param* parent, const QString& name,
                                                               unsigned output)
    : Base(parent, name, presetSignal(output))
    , mOutput(output)
{
    param::Transaction guard(false);
    // item -> list -> inspection: the preset is a child of the inspection.
    const param::Param* list = parent ? parent->parentParam() : nullptr;
    param::Param* inspection = list ? const_cast<param::Param*>(list->parentParam()) : nullptr;
    if (inspection) {
        try {
            mPreset = dynamic_cast<param::LeafT<enums::Inspection::IOConfigPreset::Value>*>(
                (*inspection)[QStringLiteral("gpioConfigPreset")]);
        } catch (const param::ChildNotFoundException&) {
            mPreset = nullptr;
        }
    }
    if (mPreset)
        addDependency(mPreset);
}

Inspection::GPIOOutputItem::GPIOOutputSignal::~GPIOOutputSignal() = default;

enums::UserSignal::E Inspection::GPIOOutputItem::GPIOOutputSignal::presetSignal(unsigned output)
{
    switch (output) {
    case 0:
        return enums::UserSignal::GateAlarm1;
    case 1:
        return enums::UserSignal::GateAlarm2;
    case 3:
        return enums::UserSignal::None;
    default:
        return enums::UserSignal::RecordState;
    }
}

bool Inspection::GPIOOutputItem::GPIOOutputSignal::isCustom() const
{
    return mPreset && mPreset->value().value() == enums::Inspection::IOConfigPreset::Custom;
}

void Inspection::GPIOOutputItem::GPIOOutputSignal::notifyDependencyAffected(const param::Param* dependency)
{
    param::Transaction guard(false);
    if (!(isValidValue(value()) && isCustom()))
        setValue(presetSignal(mOutput));
    Base::notifyDependencyAffected(dependency);
}

bool Inspection::GPIOOutputItem::GPIOOutputSignal::isUiEnabled() const
{
    param::Transaction guard(true);
    return isCustom();
}

bool Inspection::GPIOOutputItem::GPIOOutputSignal::isShown() const
{
    param::Transaction guard(true);
    if (mOutput <= 2)
        return true;
    return mPreset && mPreset->value().value() != enums::Inspection::IOConfigPreset::Trundler2;
}

param::Param::WidgetProps Inspection::GPIOOutputItem::GPIOOutputSignal::widgetProperties() const
{
    return kOutputFlags;
}

QString Inspection::GPIOOutputItem::GPIOOutputSignal::uiNameShort() const
{
    return (isCustom() ? QCoreApplication::translate("Parameter::GPIOOutputSignal", "Output %1")
                       : QCoreApplication::translate("Parameter::GPIOOutputSignal", "LED %1"))
        .arg(mOutput + 1);
}

QString Inspection::GPIOOutputItem::GPIOOutputSignal::uiNameLong() const
{
    return uiNameShort();
}

QString Inspection::GPIOOutputItem::GPIOOutputSignal::helpFile() const
{
    return isCustom() ? QCoreApplication::translate("Parameter::GPIOOutputSignal", "help/en/inspection_output_1_2_3_4.html")
                      : QCoreApplication::translate("Parameter::GPIOOutputSignal", "help/en/inspection_led_1_2_3.html");
}

QString Inspection::GPIOOutputItem::GPIOOutputSignal::helpString() const
{
    return (isCustom() ? QCoreApplication::translate("Parameter::GPIOOutputSignal",
                                                     "Signal or status used to trigger GPIO port output %1.")
                       : QCoreApplication::translate("Parameter::GPIOOutputSignal",
                                                     "Signal or status used to trigger LED %1."))
        .arg(mOutput + 1);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::GPIOOutputItem::GPIOOutputSignal,
                                Inspection::GPIOOutputItem::GPIOOutputSignal::Base)

// --- list ---

Inspection::GPIOOutputList::GPIOOutputList(param::Param* parent, const QString& name)
    : Base(parent, name)
{
    param::Transaction guard(false);
    addNamedChild(QStringLiteral("GPIOOutputItem1"));
    addNamedChild(QStringLiteral("GPIOOutputItem2"));
}

Inspection::GPIOOutputList::~GPIOOutputList() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::GPIOOutputList, Inspection::GPIOOutputList::Base)

} // namespace zel::config
