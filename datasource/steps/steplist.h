#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

namespace zel {
namespace datasource {

class AbstractStepQObject;

// The owned chain of one view's pipeline: steps in order, the remembered
// sender of its input and receiver of its output. Used with at least one
// step. Deleting the list deletes its steps.
class Q_DECL_EXPORT StepList
{
public:
    StepList();
    StepList(const StepList&) = delete;
    StepList& operator=(const StepList&) = delete;
    virtual ~StepList();

    void append(AbstractStepQObject* step);
    AbstractStepQObject* first() const { return mSteps.first(); }
    AbstractStepQObject* last() const { return mSteps.last(); }
    AbstractStepQObject* at(int i) const { return mSteps.at(i); }
    int size() const { return mSteps.size(); }
    bool isEmpty() const { return mSteps.isEmpty(); }

    bool setInput(QObject* sender, const char* signal);
    bool setOutput(QObject* receiver, const char* slot);
    // Chains the steps, then the remembered input and output.
    void connectSteps();

    // Before every analysis run: resets the transformers together with the
    // cumulator, so that no batch of a previous run leaks into this one.
    void resetForAnalysis();
    // An analysis run: resetForAnalysis, then the reader's run (when the
    // first step is a reader).
    void runAnalysis();

private:
    QList<AbstractStepQObject*> mSteps;
    QPointer<QObject> mInputSender;
    QByteArray mInputSignal;
    QPointer<QObject> mOutputReceiver;
    QByteArray mOutputSlot;
};

} // namespace datasource
} // namespace zel
