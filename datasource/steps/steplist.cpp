/*
 * Owns one chain of steps and wires it: each output goes to the next step, with a remembered
 * sender before the first and a remembered receiver after the last. Appending a step connects
 * nothing, so connectSteps has to follow. A run resets the transformers and cumulators before it
 * starts the reader.
 */
#include "datasource/steps/steplist.h"

#include "datasource/cumulators/cumulator.h"
#include "datasource/readers/reader.h"
#include "datasource/steps/abstractstepqobject.h"
#include "datasource/transformers/transformer.h"

namespace zel {
namespace datasource {

StepList::StepList() = default;

StepList::~StepList()
{
    while (!mSteps.isEmpty())
        delete mSteps.takeFirst();
}

void StepList::append(AbstractStepQObject* step)
{
    if (step)
        mSteps.append(step);
}

bool StepList::setInput(QObject* sender, const char* signal)
{
    if (mInputSender)
        QObject::disconnect(mInputSender.data(), mInputSignal.constData(), nullptr, nullptr);
    if (!mSteps.isEmpty() && mSteps.first()->connectInput(sender, signal)) {
        mInputSender = sender;
        mInputSignal = signal;
        return true;
    }
    // A refused connection or an empty chain also forgets the earlier sender, so connectSteps does
    // not bring it back.
    mInputSender.clear();
    mInputSignal.clear();
    return false;
}

bool StepList::setOutput(QObject* receiver, const char* slot)
{
    if (mOutputReceiver && !mSteps.isEmpty())
        QObject::disconnect(mSteps.last(), nullptr, nullptr, nullptr);
    if (!mSteps.isEmpty() && mSteps.last()->connectOutput(receiver, slot)) {
        mOutputReceiver = receiver;
        mOutputSlot = slot;
        return true;
    }
    mOutputReceiver.clear();
    mOutputSlot.clear();
    return false;
}

void StepList::connectSteps()
{
    if (mInputSender)
        QObject::disconnect(mInputSender.data(), mInputSignal.constData(), nullptr, nullptr);
    // Qt delivers once per connection, so a second call without this would hand each batch over
    // twice.
    for (AbstractStepQObject* step : qAsConst(mSteps))
        QObject::disconnect(step, nullptr, nullptr, nullptr);
    for (int i = 0; i + 1 < mSteps.size(); ++i)
        mSteps.at(i)->connectOutput(mSteps.at(i + 1));
    if (mInputSender && !mSteps.isEmpty())
        mSteps.first()->connectInput(mInputSender.data(), mInputSignal.constData());
    if (mOutputReceiver && !mSteps.isEmpty())
        mSteps.last()->connectOutput(mOutputReceiver.data(), mOutputSlot.constData());
}

void StepList::resetForAnalysis()
{
    for (AbstractStepQObject* step : qAsConst(mSteps)) {
        if (auto* transformer = qobject_cast<Transformer*>(step))
            transformer->reset();
        else if (auto* cumulator = qobject_cast<Cumulator*>(step))
            cumulator->reset();
    }
}

void StepList::runAnalysis()
{
    resetForAnalysis();
    // QList::first() needs a non-empty list, hence the test before the cast. A chain that begins
    // with another kind of step is only reset.
    if (auto* reader = mSteps.isEmpty() ? nullptr : qobject_cast<Reader*>(mSteps.first()))
        reader->run();
}

} // namespace datasource
} // namespace zel
