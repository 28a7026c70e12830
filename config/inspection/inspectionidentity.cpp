#include "config/inspection/inspectionidentity.h"

#include "config/geometry/productvalue.h"
#include "config/inspection/inspectioncontext.h"

#include "enums/configenums.h"
#include "paramsys/validchoices.h"

#include <QCoreApplication>

namespace zel::config {

using TextInput = param::LeafInput<BaseType<QString>>;
using FlagInput = param::LeafInput<BaseType<bool>>;

namespace {
// Texts the report prints: editable in every mode.
constexpr param::Param::WidgetProps kTextFlags(param::Param::WP_SHORTMENU_VISIBLE | param::Param::WP_PLAYMODE_ENABLED
                                               | param::Param::WP_RECMODE_ENABLED | param::Param::WP_PAUSEMODE_ENABLED
                                               | param::Param::WP_ANALYSISMODE_ENABLED);
} // namespace

#define ZEL_INSPECTION_LEAF_DEFINE(Name, Base, initial, flags, shortName, longName, page, description)       \
    Inspection::Name::Name(param::Param* parent, const QString& name)                                        \
        : Base(parent, name, initial)                                                                        \
    {                                                                                                        \
    }                                                                                                        \
    Inspection::Name::~Name() = default;                                                                     \
    param::Param::WidgetProps Inspection::Name::widgetProperties() const { return WidgetProps(flags); }      \
    ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::Name, Base)                                                  \
    ZEL_PARAM_VOCABULARY_DEFINE(Inspection::Name, Base, #Name, shortName, longName, page, description)

ZEL_INSPECTION_LEAF_DEFINE(JobCustomerName, TextInput, QString(), kTextFlags, "Job/Customer", "Job/Customer",
                           "help/en/inspection_identifiers.html",
                           "Describes the type of job, or the customer name. Printed in the report.")
ZEL_INSPECTION_LEAF_DEFINE(Site, TextInput, QString(), kTextFlags, "Site", "Site",
                           "help/en/inspection_identifiers.html",
                           "Describes the site/location of the job. Printed in the report.")
ZEL_INSPECTION_LEAF_DEFINE(OperatorName, TextInput, QString(), kTextFlags, "Operator", "Operator",
                           "help/en/inspection_identifiers.html",
                           "Name of the operator/inspector. Printed in the report.")
ZEL_INSPECTION_LEAF_DEFINE(OperatorQualification, TextInput, QString(), kTextFlags, "Qualification",
                           "Qualification", "help/en/inspection_identifiers.html",
                           "Qualification(s) of the operator/inspector. Printed in the report.")
ZEL_INSPECTION_LEAF_DEFINE(ProcedureRef, TextInput, QString(), kTextFlags, "Procedure Ref", "Procedure Reference",
                           "help/en/inspection_identifiers.html",
                           "Custom Procedure Reference identifier. Printed in the report.")
ZEL_INSPECTION_LEAF_DEFINE(CouplantName, TextInput, QString(), kTextFlags, "Couplant", "Couplant",
                           "help/en/inspection_identifiers.html",
                           "Couplant brand and type used for this inspection. Printed in the report.")
ZEL_INSPECTION_LEAF_DEFINE(LockSetup, FlagInput, false,
                           param::Param::WP_UNLOCKED | param::Param::WP_SHORTMENU_VISIBLE
                               | param::Param::WP_PLAYMODE_ENABLED | param::Param::WP_RECMODE_ENABLED
                               | param::Param::WP_PAUSEMODE_ENABLED,
                           "Lock Setup", "Lock Setup", "help/en/inspection_lock_setup.html",
                           "If set, locks the entire inspection configuration, except for measurement tools.")
ZEL_INSPECTION_LEAF_DEFINE(ShortMenu, FlagInput, false, kTextFlags, "Short Menu", "Short Menu",
                           "help/en/inspection_short_menu.html",
                           "If set, shows most frequently used menu parameters.")
#undef ZEL_INSPECTION_LEAF_DEFINE

param::Leaf::ChoiceList Inspection::OperatorQualification::choices(bool validOnly) const
{
    static const ChoiceList list = [] {
        ChoiceList built;
        for (const QString& text : enums::Inspection::OperatorQualification::strings)
            built.append(Choice(text, QVariant(text)));
        return built;
    }();
    return param::validChoices(this, list, validOnly);
}

Inspection::ProbeQty::ProbeQty(param::Param* parent, const QString& name, param::ParamList* probes)
    : param::ParamList::LeafQty(parent, name, probes)
{
}

Inspection::ProbeQty::~ProbeQty() = default;

param::Param::WidgetProps Inspection::ProbeQty::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

BaseType<unsigned int> Inspection::ProbeQty::defaultValue() const
{
    return 1u;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::ProbeQty, param::ParamList::LeafQty)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::ProbeQty, param::ParamList::LeafQty, "ProbeQty", "Probe Qty", "Probe Qty",
                            "help/en/inspection_probe_qty.html",
                            "Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a "
                            "pitch-&-catch or tandem setup, choose 2.")

Inspection::ScanQty::ScanQty(param::Param* parent, const QString& name, param::ParamList* scans)
    : param::ParamList::LeafQty(parent, name, scans)
{
}

Inspection::ScanQty::~ScanQty() = default;

param::Param::WidgetProps Inspection::ScanQty::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

BaseType<unsigned int> Inspection::ScanQty::min() const
{
    return 1u;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::ScanQty, param::ParamList::LeafQty)
ZEL_PARAM_TEXT(Inspection::ScanQty, uiNameShort, "ScanQty", "Scan Qty")
ZEL_PARAM_TEXT(Inspection::ScanQty, uiNameLong, "ScanQty", "Scan Qty")
ZEL_PARAM_TEXT(Inspection::ScanQty, helpFile, "ScanQty", "help/en/inspection_scanqty.html")

QString Inspection::ScanQty::helpString() const
{
    int most = 4;
    try {
        param::Transaction guard(true);
        most = productValue(InspectionContext::configOf(this)->productDescription(),
            QStringLiteral("limits/scanQtyTotalMax"), 4);
    } catch (const Exception&) {
        // Outside a configuration the usual maximum is shown.
    }
    return QCoreApplication::translate("Inspection::ScanQty",
                                       "Choose the number of simultaneous scans desired. The maximum number of "
                                       "scans is %1.")
        .arg(most);
}

} // namespace zel::config
