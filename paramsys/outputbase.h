// The base of the computed parameters that are not leaves: matrices, hashes,
// point lists and other values computed from other parameters, their inputs.
//
// An output learns of input changes through the watcher it owns, becomes
// dirty, and recalculates lazily, when it is read or validated, on the thread
// that holds the transaction. A recalculation that fails is no exception: the
// output stays dirty and fails validation, so the transaction rolls back.
#pragma once

#include "paramsys/param.h"
#include "paramsys/watcher.h"

namespace zel {
namespace param {

class OutputBase : public Param
{
    Q_OBJECT
public:
    OutputBase(Param* parent, const QString& name);
    ~OutputBase() override;

    void addInput(Param* input);
    void removeInput(Param* input);
    // Every input of the watcher is valid.
    bool areInputsValid() const;
    // Recalculates when dirty and every input is valid; success acknowledges
    // the inputs and clears dirty.
    void recalculateIfDirty() const;
    bool isDirty() const { return mDirty; }

    bool isApplicable(const Param* child = nullptr) const override;
    Param::TypeE type() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    int checkValue(QString& reason) const override;
    QString className() const override;
    QString classTag() const override;

    // Computes the value from the inputs; true on success.
    virtual bool recalculate() const = 0;

    static const QString& staticClassName();
    static const QString& staticClassTag();

    Watcher& inputWatcher() { return mInputWatcher; }
    const Watcher& inputWatcher() const { return mInputWatcher; }

protected:
    void setDirty(bool dirty) { mDirty = dirty; }
    // Why the last recalculation failed; reported by validation while dirty.
    void setFailureText(const QString& text) const { mFailureText = text; }

private:
    mutable QString mFailureText;
    mutable bool mDirty = true;
    // Acknowledged by the const recalculation path.
    mutable Watcher mInputWatcher;
};

} // namespace param
} // namespace zel
