/*
 * Keeps one table of view creators, guarded by a mutex that each access takes. Adding hands back
 * the creator it displaced, and a Registration holds that one until its destructor puts it back.
 * Overlapping registrations of one class therefore have to end in reverse order, or an older
 * creator replaces a newer one.
 */
#include "views/class/yviewcreators.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Table
{
    QMutex lock;
    QHash<QString, YViewCreators::Creator> creators;
};

// Made on first use: view kinds register from static initialisers of other
// libraries, whose order is not known.
Table& table()
{
    static Table sTable;
    return sTable;
}

} // namespace

YViewCreators::Creator YViewCreators::add(const QString& className, Creator creator)
{
    Table& t = table();
    QMutexLocker locker(&t.lock);
    Creator previous = t.creators.value(className);
    if (creator)
        t.creators.insert(className, std::move(creator));
    else
        t.creators.remove(className);
    return previous;
}

void YViewCreators::remove(const QString& className)
{
    Table& t = table();
    QMutexLocker locker(&t.lock);
    t.creators.remove(className);
}

bool YViewCreators::contains(const QString& className)
{
    Table& t = table();
    QMutexLocker locker(&t.lock);
    return t.creators.contains(className);
}

QStringList YViewCreators::classNames()
{
    Table& t = table();
    QMutexLocker locker(&t.lock);
    QStringList names = t.creators.keys();
    names.sort();
    return names;
}

YView* YViewCreators::create(
    const QString& className, const QString& fileId, const QString& scanName, const QString& masterCursor)
{
    Creator creator;
    {
        Table& t = table();
        QMutexLocker locker(&t.lock);
        // Copied under the lock, so the call below stays valid if another thread replaces or
        // removes the entry meanwhile.
        creator = t.creators.value(className);
    }
    // Unlocked: a view's constructor may look the table up itself.
    return creator ? creator(fileId, scanName, masterCursor) : nullptr;
}

YViewCreators::Registration::Registration(const QString& className, Creator creator)
    : mClassName(className)
    , mPrevious(add(className, std::move(creator)))
{
}

YViewCreators::Registration::Registration(Registration&& other) noexcept
    : mClassName(std::move(other.mClassName))
    , mPrevious(std::move(other.mPrevious))
    , mActive(other.mActive)
{
    // The object moved from must not restore too, or the class would lose its creator early.
    other.mActive = false;
}

YViewCreators::Registration::~Registration()
{
    if (mActive)
        add(mClassName, std::move(mPrevious));
}
