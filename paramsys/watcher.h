// A parameter without a value that observes other parameters, its inputs.
//
// It notices when an input changes after the moment it last took note,
// remembers that it is modified and says so once per transaction through
// affected(); its owner acknowledges the change once it is up to date. Every
// computed output owns one ("inputWatcher_" + the output's name); views and
// sessions use standalone ones connected to their slots.
#pragma once

#include "paramsys/param.h"

namespace zel {
namespace param {

class Watcher : public Param
{
    Q_OBJECT
public:
    // The stamp that marks a disabled watcher: no change is newer.
    static constexpr quint64 DisabledStamp = ~quint64(0);

    Watcher(Param* parent, const QString& name);
    ~Watcher() override;

    // Watching since `stamp` (pass a fresh nextChangeStamp() taken after the
    // inputs were read).
    void acknowledge(quint64 stamp);
    // Ignores every input until acknowledged or triggered.
    void disable();
    // Modified now, with stamp 0, so that every later input change counts.
    void trigger();
    bool isUpToDate() const;
    bool isModified() const { return mModified; }

    bool isApplicable(const Param* child = nullptr) const override;
    QVariant variantValue() const override;
    void notifyDependencyAffected(const Param* input) override;
    void commit() override;
    void putOnDeathRow() override;
    void leaveDeathRow() override;
    void die() override;
    QString className() const override;
    QString classTag() const override;

    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    bool mModified = false;
};

} // namespace param
} // namespace zel
