/*
 * Keeps the state of a calibration and lets it fall back to None when a watched input changes. The
 * inputs act through the guard, on which the leaf itself depends: setValue moves the guard's stamp
 * forward for Partial and Accepted, and notifyDependencyAffected resets the value when the guard
 * reports.
 */
#include "config/curves/calibrationstatus.h"

#include "paramsys/transaction.h"
#include "paramsys/watcher.h"

#include <QDomElement>

namespace zel::config {

using Status = enums::CalibrationStatus;

CalibrationStatus::CalibrationStatus(param::Param* parent, const QString& name)
    : LeafInput(parent, name, Status::Value(Status::None))
    , mGuard(new param::Watcher(this, QStringLiteral("guard")))
{
    param::Transaction guard(false);
    addDependency(mGuard);
}

CalibrationStatus::~CalibrationStatus() = default;

bool CalibrationStatus::setValue(const Status::Value& v)
{
    param::Transaction guard(false);
    if (v == Status::Partial || v == Status::Accepted)
        mGuard->acknowledge(param::nextChangeStamp());
    return LeafInput::setValue(v);
}

void CalibrationStatus::notifyDependencyAffected(const Param*)
{
    // The guard speaks only for inputs changed since the last acknowledgement.
    setValue(Status::None);
}

void CalibrationStatus::loadXml(const QDomElement& element)
{
    if (xmlVersionOf(element) >= 2) {
        LeafInput::loadXml(element);
        return;
    }
    // Older documents stored the accepted state as "Perfect".
    QDomElement copy = element.cloneNode(true).toElement();
    // The edits go to a deep clone, so the caller's element keeps its own attributes. When the
    // attribute is missing, the current value is compared instead.
    const QString stored = copy.attribute(QStringLiteral("leafValue"), value().toString());
    if (stored == QLatin1String("Perfect"))
        copy.setAttribute(QStringLiteral("leafValue"), Status::Value(Status::Accepted).toString());
    copy.setAttribute(QStringLiteral("ver"), 2);
    LeafInput::loadXml(copy);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CalibrationStatus, LeafInput)

} // namespace zel::config
