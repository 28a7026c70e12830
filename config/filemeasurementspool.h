#pragma once

#include "config/file.h"

#include "paramsys/leaf.h"
#include "paramsys/paramlistt.h"

#include <QPointer>

#include <functional>
#include <vector>

// The free list of leaves that the sheets' measurement items use; never
// validated and never filled from a document.

namespace zel::config {

class File::MeasurementsPool : public param::ParamListT<param::Leaf>
{
public:
    // The entries a thickness cursor keeps under its short name: the
    // minimum, maximum, average and current thickness and the material loss.
    enum class CursorEntry { Min, Max, Avg, Cur, MaterialLoss };

    MeasurementsPool(param::Param* parent, const QString& name);
    ~MeasurementsPool() override;

    // "<cursor>Min", "<cursor>Max", "<cursor>Avg", "<cursor>Cur", "<cursor>ML".
    static QString entryName(const QString& cursorName, CursorEntry entry);
    // That entry of the cursor, or null when the pool has none.
    param::Param* entry(const QString& cursorName, CursorEntry entry) const;

    // A cursor's entries wait until somebody reads the pool (its children,
    // a look-up by name or path, a document): most sheets never show them,
    // and each entry is a leaf told of every frame. The pool is marked
    // changed now, so that its watchers come and read it. `make` runs once,
    // in the order of deferral, inside the transaction of the first read;
    // a second deferral for one owner replaces the first, and a waiting
    // maker whose owner is gone is dropped. Called under the transaction.
    void deferEntries(const QObject* owner, std::function<void()> make);
    // False when nothing of `owner`'s was waiting.
    bool cancelDeferredEntries(const QObject* owner);
    // Whether `owner`'s entries are still to be made: a maker leaves out
    // what a later one will make.
    bool entriesDeferred(const QObject* owner) const;

    void loadXml(const QDomElement& element) override;
    bool isListValid(bool recursive, QString& reason) const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    void makeDeferredChildren() override;

private:
    struct Deferred
    {
        QPointer<const QObject> owner;
        std::function<void()> make;
    };
    std::vector<Deferred> mDeferred;
};

} // namespace zel::config
