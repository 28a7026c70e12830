/*
 * Puts a watcher between a computed value and its inputs: the inputs are dependencies of the
 * watcher, and the constructor makes the output depend on the watcher. A changed input therefore
 * reaches the output through the watcher and only marks it dirty. The work waits until
 * checkValue() or a reader calls recalculateIfDirty().
 */
#include "paramsys/outputbase.h"

#include "paramsys/transaction.h"

#include "ylib/demangledname.h"

namespace zel {
namespace param {

OutputBase::OutputBase(Param* parent, const QString& name)
    : Param(parent, name), mInputWatcher(this, QStringLiteral("inputWatcher_") + name)
{
    Transaction guard(false);
    addDependency(&mInputWatcher);
    markAffected(false);
}

OutputBase::~OutputBase() = default;

void OutputBase::addInput(Param* input)
{
    mInputWatcher.addDependency(input);
}

void OutputBase::removeInput(Param* input)
{
    mInputWatcher.removeDependency(input);
}

bool OutputBase::areInputsValid() const
{
    Transaction guard(true);
    // Checking an input that is itself a dirty output recalculates it, so a chain of outputs is
    // brought up to date from its far end.
    for (const Param* input : mInputWatcher.dependencySet()) {
        if (!input->isValid())
            return false;
    }
    return true;
}

void OutputBase::recalculateIfDirty() const
{
    Transaction guard(true);
    if (!mDirty || !areInputsValid())
        return;
    if (recalculate()) {
        mInputWatcher.acknowledge(nextChangeStamp());
        mDirty = false;
    }
}

// Makes isShown() and isUiEnabled() false here, and also for children that keep Param's version,
// which asks the parent.
bool OutputBase::isApplicable(const Param*) const
{
    return false;
}

Param::TypeE OutputBase::type() const
{
    return OUTPUT;
}

void OutputBase::notifyDependencyAffected(const Param* dependency)
{
    // As a computed leaf: told on every time, dirty already or not, so that
    // each change reaches every dependent below.
    mDirty = true;
    // Dirty is already set when the dependents are told, so one that reads the value at once
    // triggers a recalculation.
    setChangeStamp(nextChangeStamp());
    Param::notifyDependencyAffected(dependency);
}

int OutputBase::checkValue(QString& reason) const
{
    recalculateIfDirty();
    if (!mDirty)
        return 1;
    if (reason.isNull())
        return 0;
    if (!mFailureText.isNull()) {
        reason += mFailureText;
    } else {
        // An input may be reached twice (itself and through a list holding
        // it): each cause is said once.
        for (const Param* input : mInputWatcher.dependencySet()) {
            // Empty but not null, because an output given a null reason returns 0 without adding
            // any text.
            QString cause(QLatin1String(""));
            if (!input->isValid(cause) && !cause.isEmpty() && !reason.contains(cause))
                reason += cause;
        }
    }
    if (reason.isEmpty())
        reason += tr("%1 tried to recalculate but failed, most likely one of the inputs is invalid").arg(uiNameLong());
    return 0;
}

QString OutputBase::className() const
{
    return staticClassName();
}

QString OutputBase::classTag() const
{
    return staticClassTag();
}

const QString& OutputBase::staticClassName()
{
    static const QString name = demangledName<OutputBase>();
    return name;
}

const QString& OutputBase::staticClassTag()
{
    static const QString tag = Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel
