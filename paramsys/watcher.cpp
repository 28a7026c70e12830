/*
 * Keeps a change stamp and a modified flag that together tell whether an input has changed since
 * the last note. A notification from a newer input sets the flag and takes a fresh stamp;
 * acknowledge and disable clear the flag, and trigger raises it without any input. At commit the
 * flag decides whether the base class commits the watcher.
 */
#include "paramsys/watcher.h"

#include "paramsys/transaction.h"

#include "ylib/demangledname.h"

#include <QVariant>

namespace zel {
namespace param {

Watcher::Watcher(Param* parent, const QString& name) : Param(parent, name)
{
}

Watcher::~Watcher() = default;

void Watcher::acknowledge(quint64 stamp)
{
    setChangeStamp(stamp);
    mModified = false;
}

void Watcher::disable()
{
    setChangeStamp(DisabledStamp);
    mModified = false;
}

void Watcher::trigger()
{
    Transaction guard(false);
    // Stamp 0 also replaces DisabledStamp, so triggering wakes a disabled watcher; variantValue
    // then reads "modified at 0".
    setChangeStamp(0);
    mModified = true;
    markAffected(false);
}

bool Watcher::isUpToDate() const
{
    if (mModified)
        return false;
    // A disabled watcher has a clear flag but still does not count as up to date.
    return isApplicable(nullptr);
}

bool Watcher::isApplicable(const Param*) const
{
    return changeStamp() != DisabledStamp;
}

QVariant Watcher::variantValue() const
{
    if (mModified)
        return QStringLiteral("modified at %1").arg(changeStamp());
    if (changeStamp() == DisabledStamp)
        return QStringLiteral("disabled");
    return QStringLiteral("watching since %1").arg(changeStamp());
}

void Watcher::notifyDependencyAffected(const Param* input)
{
    // Only a change newer than the last note counts; this also ends cycles and
    // repeated notifications of one change.
    if (!input || input->lastChangeStamp(false, false) <= lastChangeStamp(false, false))
        return;
    mModified = true;
    // The new stamp must be in place before the base handles the notification, so that a call
    // coming back here for the same change stops at the test above.
    setChangeStamp(nextChangeStamp());
    Param::notifyDependencyAffected(input);
}

void Watcher::commit()
{
    // An acknowledge or disable between the change and the commit has cleared the flag, so the
    // base commit is skipped.
    if (mModified)
        Param::commit();
    else
        clearAffected();
}

void Watcher::putOnDeathRow()
{
    Param::putOnDeathRow();
}

void Watcher::leaveDeathRow()
{
    Param::leaveDeathRow();
}

void Watcher::die()
{
    Param::die();
}

QString Watcher::className() const
{
    return staticClassName();
}

QString Watcher::classTag() const
{
    return staticClassTag();
}

const QString& Watcher::staticClassName()
{
    static const QString name = demangledName<Watcher>();
    return name;
}

const QString& Watcher::staticClassTag()
{
    static const QString tag = Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel
