/*
 * Keeps a queue of makers, each tied to an owner, and runs them when the pool's children are
 * needed. deferEntries() adds a maker and announces the change, cancelDeferredEntries() withdraws
 * it, and makeDeferredChildren() empties the queue from the front.
 */
#include "config/filemeasurementspool.h"

#include "paramsys/transaction.h"
#include "ylib/demangledname.h"
#include "ylib/logexceptions.h"

#include <QThread>

#include <algorithm>

namespace zel::config {

File::MeasurementsPool::MeasurementsPool(param::Param* parent, const QString& name)
    : param::ParamListT<param::Leaf>(parent, name)
{
    setValidationMode(2);
}

File::MeasurementsPool::~MeasurementsPool()
{
    dropDeferredChildren();
}

void File::MeasurementsPool::deferEntries(const QObject* owner, std::function<void()> make)
{
    if (!owner || !make)
        return;
    // A replaced maker loses its place: deferring for A, B and then A again runs B first and A
    // last.
    cancelDeferredEntries(owner);
    mDeferred.push_back(Deferred { owner, std::move(make) });
    deferChildren();
    markAffected();
}

bool File::MeasurementsPool::cancelDeferredEntries(const QObject* owner)
{
    // Asked before the erase, which also sweeps out makers whose owners are gone; those must not
    // affect the answer.
    const bool found = entriesDeferred(owner);
    mDeferred.erase(
        std::remove_if(mDeferred.begin(), mDeferred.end(),
            [owner](const Deferred& waiting) { return !waiting.owner || waiting.owner.data() == owner; }),
        mDeferred.end());
    if (mDeferred.empty())
        dropDeferredChildren();
    return found;
}

bool File::MeasurementsPool::entriesDeferred(const QObject* owner) const
{
    // The null test is needed because the pointer of a destroyed owner reads as null and would
    // match a null argument.
    return owner && std::any_of(mDeferred.begin(), mDeferred.end(), [owner](const Deferred& waiting) {
        return waiting.owner.data() == owner;
    });
}

void File::MeasurementsPool::makeDeferredChildren()
{
    param::Transaction guard(false);
    // One at a time and in order: a maker sees the entries of those before
    // it, and the ones after it as still waiting.
    while (!mDeferred.empty()) {
        // Taken out of the queue before it runs, because a maker may defer or cancel entries and
        // so change the vector. Its own owner then no longer counts as waiting.
        Deferred next = std::move(mDeferred.front());
        mDeferred.erase(mDeferred.begin());
        if (!next.owner)
            continue;
        logger::logExceptions(QStringLiteral("the measurements of ") + next.owner->objectName(), next.make);
    }
    // Asked for first by a drawing thread, the entries live where the pool
    // does, so that their queued signals and their deletion run there.
    if (QThread::currentThread() != thread()) {
        for (param::Param* entry : madeChildList()) {
            // Qt lets an object be pushed to another thread only from the one it lives in, so the
            // thread that made the entries has to move them.
            if (entry->thread() != thread())
                entry->moveBranchToThread(thread());
        }
    }
}

QString File::MeasurementsPool::entryName(const QString& cursorName, CursorEntry entry)
{
    static const char* const stems[] = {"Min", "Max", "Avg", "Cur", "ML"};
    // The stems stand in the order of CursorEntry, and a new value needs its stem at the same
    // position. MaterialLoss is 4, so cursor "C1" gives "C1ML".
    return cursorName + QLatin1String(stems[int(entry)]);
}

param::Param* File::MeasurementsPool::entry(const QString& cursorName, CursorEntry entry) const
{
    return findChild(entryName(cursorName, entry), 0);
}

void File::MeasurementsPool::loadXml(const QDomElement&)
{
    // The sheets fill the pool; documents never do.
}

bool File::MeasurementsPool::isListValid(bool, QString&) const
{
    return true;
}

QString File::MeasurementsPool::className() const
{
    return staticClassName();
}

QString File::MeasurementsPool::classTag() const
{
    return staticClassTag();
}

const QString& File::MeasurementsPool::staticClassName()
{
    static const QString name = demangledName<File::MeasurementsPool>();
    return name;
}

const QString& File::MeasurementsPool::staticClassTag()
{
    static const QString tag = param::ParamListT<param::Leaf>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
