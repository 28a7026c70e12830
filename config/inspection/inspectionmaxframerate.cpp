#include "config/inspection/inspectionmaxframerate.h"

#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/inspectioncontext.h"

#include <QCoreApplication>

namespace zel::config {

Inspection::MaxFrameRate::MaxFrameRate(Inspection* parent, const QString& name)
    : Base(parent, name, datatype::Frequency(20.0), false)
{
    param::Transaction guard(false);
    InspectionContext* config = InspectionContext::configOf(parent);
    addDependency(config->encoders()->setup());
    addDependency(config->productMapLeaf());
    addDependency(config->pautLeaf());
    double limit = 0.0;
    if (limitValue(limit))
        Base::setValue(datatype::Frequency(limit));
}

Inspection::MaxFrameRate::~MaxFrameRate() = default;

QString Inspection::MaxFrameRate::productLimit() const
{
    param::Transaction guard(true);
    const InspectionContext* config = InspectionContext::configOf(this);
    const QHash<QString, QVariant>& table = config->productDescription();
    return table.value(config->limitsPrefix() + objectName()).toString();
}

bool Inspection::MaxFrameRate::limitValue(double& value) const
{
    const QString text = productLimit().trimmed();
    if (text.isEmpty())
        return false;
    bool ok = false;
    value = text.toDouble(&ok);
    return ok;
}

void Inspection::MaxFrameRate::notifyDependencyAffected(const param::Param* dependency)
{
    param::Transaction guard(false);
    if (dependency->parentParam() != parentParam()) {
        double limit = 0.0;
        if (limitValue(limit)) {
            Base::setValue(datatype::Frequency(limit));
            return;
        }
    }
    Base::notifyDependencyAffected(dependency);
}

bool Inspection::MaxFrameRate::isApplicable(const param::Param* child) const
{
    param::Transaction guard(true);
    try {
        const InspectionContext* config = InspectionContext::configOf(this);
        if (config->productDescription().contains(config->limitsPrefix() + objectName()))
            return false;
    } catch (const Exception&) {
        // Outside a configuration no product decides.
    }
    return Base::isApplicable(child);
}

bool Inspection::MaxFrameRate::isUiEnabled() const
{
    param::Transaction guard(true);
    try {
        return !InspectionContext::configOf(this)->encoders()->setup()->isEncoded();
    } catch (const Exception&) {
        return false;
    }
}

bool Inspection::MaxFrameRate::isUT() const
{
    param::Transaction guard(true);
    try {
        return InspectionContext::configOf(this)->pautLeaf()->value().value() == enums::PAUT::UT;
    } catch (const Exception&) {
        return false;
    }
}

param::Param::WidgetProps Inspection::MaxFrameRate::widgetProperties() const
{
    return WidgetProps(WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED);
}

datatype::Frequency Inspection::MaxFrameRate::defaultValue() const
{
    return datatype::Frequency(20.0);
}

datatype::Frequency Inspection::MaxFrameRate::min() const
{
    return datatype::Frequency(1.0);
}

datatype::Frequency Inspection::MaxFrameRate::max() const
{
    return datatype::Frequency(100000.0);
}

datatype::Frequency Inspection::MaxFrameRate::step() const
{
    return datatype::Frequency(1.0);
}

int Inspection::MaxFrameRate::precision() const
{
    return 1;
}

QString Inspection::MaxFrameRate::uiNameShort() const
{
    return isUT() ? QCoreApplication::translate("Parameter::MaxFrameRate", "Target Frame Rate")
                  : QCoreApplication::translate("Parameter::MaxFrameRate", "Max Frame Rate");
}

QString Inspection::MaxFrameRate::uiNameLong() const
{
    return isUT() ? QCoreApplication::translate("Parameter::MaxFrameRate", "Target Frame Rate")
                  : QCoreApplication::translate("Parameter::MaxFrameRate", "Maximum Frame Rate");
}

ZEL_PARAM_TEXT(Inspection::MaxFrameRate, helpFile, "MaxFrameRate", "help/en/inspection_max_frame_rate.html")
ZEL_PARAM_TEXT(Inspection::MaxFrameRate, helpString, "MaxFrameRate",
               "Frame rate limit, in images per second. (Does not apply when encoded)")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::MaxFrameRate, Inspection::MaxFrameRate::Base)

} // namespace zel::config
