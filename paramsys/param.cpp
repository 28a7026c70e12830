#include "paramsys/param.h"

#include "paramsys/liveaddressset.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "paramsys/orderedparamset.h"
#include "paramsys/paramdictionary.h"
#include "paramsys/paramdoc.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"

#include "enums/enumregistry.h"
#include "ylib/logger.h"

#include <QPointer>
#include <QVarLengthArray>
#include <QVector>
#include "ylib/versionexception.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QHash>
#include <QMetaMethod>
#include <QMetaType>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <utility>

namespace zel {
namespace param {

namespace {

// Child look-up by name: at most 100 names, absent names included, least
// recently used first out.
class LookupCache
{
public:
    static constexpr int maxCost = 100;

    // Read through constFind: a look-up in an empty cache must not detach
    // the shared empty table (an allocation for every parameter asked once).
    bool find(const QString& name, Param*& out)
    {
        const auto it = mIndex.constFind(name);
        if (it == mIndex.constEnd())
            return false;
        mLru.splice(mLru.begin(), mLru, it.value());
        out = it.value()->second;
        return true;
    }
    void insert(const QString& name, Param* p)
    {
        remove(name);
        while (int(mLru.size()) >= maxCost) {
            mIndex.remove(mLru.back().first);
            mLru.pop_back();
        }
        mLru.emplace_front(name, p);
        mIndex.insert(name, mLru.begin());
    }
    // Every child added asks its parent to forget the name: most parents
    // never looked one up, and hashing the name for them was wasted.
    void remove(const QString& name)
    {
        if (mIndex.isEmpty())
            return;
        auto it = mIndex.find(name);
        if (it == mIndex.end())
            return;
        mLru.erase(it.value());
        mIndex.erase(it);
    }
    void clear()
    {
        mLru.clear();
        mIndex.clear();
    }

private:
    using Entry = std::pair<QString, Param*>;
    std::list<Entry> mLru;
    QHash<QString, std::list<Entry>::iterator> mIndex;
};

// The parameters alive in this process, so that an address read from a
// document is only ever used when it designates one of them.
struct LiveRegistry
{
    std::mutex mutex;
    LiveAddressSet live;
};

LiveRegistry& liveRegistry()
{
    static LiveRegistry* registry = new LiveRegistry; // outlives every parameter
    return *registry;
}

std::atomic<quint64> gChangeCounter{0};

// The parameters whose dependents this thread is telling, outermost first;
// one deleted meanwhile leaves a null, so that the walk over its dependents
// ends. Deeper chains than the room fall back on a guarded pointer.
constexpr int kTellingRoom = 64;
__thread Param* tTelling[kTellingRoom] __attribute__((tls_model("initial-exec")));
__thread int tTellingDepth __attribute__((tls_model("initial-exec"))) = 0;

// The number of the last cycle search; searches run only under the
// transaction, which one thread holds at a time.
quint64 gCycleSearch = 0;

// Set while ParamDoc::restore applies a replacement document that this process
// saved from a live branch: the only case in which "dependentsAddr" is honoured.
thread_local int tTrustAddresses = 0;

struct WidgetPropName
{
    const char* name;
    int value;
};
// Declaration order of the enumeration: it decides the stored text.
const WidgetPropName kWidgetPropNames[] = {
    {"WP_NONE", Param::WP_NONE},
    {"WP_UNLOCKED", Param::WP_UNLOCKED},
    {"WP_SHORTMENU_VISIBLE", Param::WP_SHORTMENU_VISIBLE},
    {"WP_PLAYMODE_ENABLED", Param::WP_PLAYMODE_ENABLED},
    {"WP_RECMODE_ENABLED", Param::WP_RECMODE_ENABLED},
    {"WP_PAUSEMODE_ENABLED", Param::WP_PAUSEMODE_ENABLED},
    {"WP_LIVE_UPDATED", Param::WP_LIVE_UPDATED},
    {"WP_ANALYSISMODE_ENABLED", Param::WP_ANALYSISMODE_ENABLED},
    {"WP_STOPMODE_DISABLED", Param::WP_STOPMODE_DISABLED},
    {"WP_ACTION", Param::WP_ACTION},
    {"WP_MENU_CATEGORY", Param::WP_MENU_CATEGORY},
    {"WP_ALL_LIVEMODES_ENABLED", Param::WP_ALL_LIVEMODES_ENABLED},
    {"WP_ALWAYS_ENABLED", Param::WP_ALWAYS_ENABLED},
};

const QString& boolText(bool b)
{
    static const QString t = QStringLiteral("true");
    static const QString f = QStringLiteral("false");
    return b ? t : f;
}

QString hexAddress(const void* p)
{
    return QString::number(reinterpret_cast<quintptr>(p), 16);
}

} // namespace

struct ParamPrivate
{
    QList<Param*> children;
    Param* parent = nullptr;
    QString trIndex;
    QByteArray helpSource;
    QByteArray helpFileSource;
    QByteArray shortNameSource;
    mutable QString defaultUiName;
    mutable bool defaultUiNameKnown = false;
    bool shown = true;
    int widgetProps = 0;
    bool affected = false;
    bool dying = false;
    bool onDeathRow = false;
    OrderedParamSet dependents;
    OrderedParamSet dependencies;
    mutable LookupCache cache;
    quint64 affectedMark = 0;
    quint64 recursiveMark = 0;
    // How many receivers the two commit signals may have: a commit of a
    // frame's cursors touches hundreds of parameters that nobody listens
    // to, and Qt's emission costs even then. Never below the real count
    // (see connectNotify).
    std::atomic<int> affectedReceivers { 0 };
    std::atomic<int> recursiveReceivers { 0 };
    quint64 changeStamp = 0;
    // Kept only inside a branch that asked for it (keepSubtreeStamp): the
    // newest stamp given here or below; `inKeptBranch` says the parent's
    // branch is kept, so that a change here raises it too.
    quint64 subtreeStamp = 0;
    bool keepsSubtreeStamp = false;
    bool inKeptBranch = false;
    Param::LockState lockState = Param::NOT_SET;
    int validationMode = 0;
    quint64 lockTransactionId = 0;
    // Marks of the cycle search (see dependsTransitivelyOn).
    quint64 seenDown = 0;
    quint64 seenUp = 0;
};

quint64 nextChangeStamp()
{
    return gChangeCounter.fetch_add(1, std::memory_order_relaxed) + 1;
}

QDataStream& operator<<(QDataStream& stream, Param::TypeE value)
{
    return stream << qint32(value);
}

QDataStream& operator>>(QDataStream& stream, Param::TypeE& value)
{
    qint32 v = 0;
    stream >> v;
    // A stored number outside the enumeration is a damaged file, not a type.
    if (stream.status() == QDataStream::Ok && (v < Param::NONE || v >= Param::_E_COUNT))
        stream.setStatus(QDataStream::ReadCorruptData);
    value = stream.status() == QDataStream::Ok ? static_cast<Param::TypeE>(v) : Param::NONE;
    return stream;
}

const QStringList& Param::typeStrings()
{
    static const QStringList strings = {
        QStringLiteral("un-typed Param"), QStringLiteral("Config"),  QStringLiteral("Param Group"),
        QStringLiteral("Param List"),     QStringLiteral("Leaf"),    QStringLiteral("Input"),
        QStringLiteral("Output"),         QStringLiteral("Runtime"), QStringLiteral("Dependency Forwarder")};
    return strings;
}

Param::BadCastException::BadCastException(
    const QObject* object, const QString& typeName, const QString& prefix, const QString& suffix)
    : Exception(QStringLiteral("%1%2, can't be casted as a %3%4")
                    .arg(prefix, object ? object->objectName() : QString(), typeName, suffix),
        Exception::SeverityFatal)
{
}

// --- construction and tree ---

Param::Param(Param* parent, const QString& name) : QObject(nullptr), d(new ParamPrivate)
{
    setObjectName(name.isNull() ? QStringLiteral("un-named_object") : name);
    d->changeStamp = nextChangeStamp();
    d->subtreeStamp = d->changeStamp;
    {
        LiveRegistry& reg = liveRegistry();
        std::lock_guard<std::mutex> lock(reg.mutex);
        reg.live.insert(this);
    }
    setParentParam(parent);
}

Param::~Param()
{
    for (int i = 0; i < tTellingDepth; ++i) {
        if (tTelling[i] == this)
            tTelling[i] = nullptr;
    }
    {
        LiveRegistry& reg = liveRegistry();
        std::lock_guard<std::mutex> lock(reg.mutex);
        reg.live.erase(this);
    }
    Param::die();
    while (!d->children.isEmpty())
        delete d->children.last(); // the child's destructor detaches it
    detachFromParent();
}

bool Param::isLiveParam(const void* address)
{
    LiveRegistry& reg = liveRegistry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    return reg.live.contains(address);
}

void Param::setParentParam(Param* newParent)
{
    if (newParent == d->parent)
        return;
    detachFromParent();
    if (!newParent)
        return;
    d->parent = newParent;
    newParent->d->children.append(this);
    newParent->uncacheName(objectName());
    newParent->uncacheChild(this);
    if (newParent->d->keepsSubtreeStamp || newParent->d->inKeptBranch) {
        // Made here (no children yet) or moved in with its branch.
        if (!d->children.isEmpty())
            enterKeptBranch(this);
        d->inKeptBranch = true;
        d->subtreeStamp = newestStampBelow(this);
        raiseSubtreeStamps(newParent->d.get(), d->subtreeStamp);
    }
}

quint64 Param::newestStampBelow(const Param* top)
{
    // A disabled watcher's mark would end every later walk below it.
    quint64 stamp = top->d->changeStamp == Watcher::DisabledStamp ? 0 : top->d->changeStamp;
    for (const Param* child : std::as_const(top->d->children))
        stamp = std::max(stamp, newestStampBelow(child));
    return stamp;
}

void Param::enterKeptBranch(Param* top)
{
    // Walked through a const view: a list shared with a kept copy would be
    // copied by a non-const walk.
    for (Param* child : std::as_const(top->d->children)) {
        child->d->inKeptBranch = true;
        enterKeptBranch(child);
    }
}

void Param::keepSubtreeStamp()
{
    if (d->keepsSubtreeStamp)
        return;
    enterKeptBranch(this);
    d->keepsSubtreeStamp = true;
    d->subtreeStamp = newestStampBelow(this);
}

void Param::detachFromParent()
{
    Param* old = d->parent;
    if (!old)
        return;
    old->uncacheName(objectName());
    old->d->children.removeAll(this);
    d->parent = nullptr;
    d->inKeptBranch = false;
    old->clearChildCache(this);
}

void Param::makeDeferredChildrenNow() const
{
    // Made under the transaction, as any change of the tree: a second thread
    // asking at the same time waits for it and finds them made.
    Transaction guard(true);
    if (!mDeferredChildren.exchange(false, std::memory_order_acq_rel) || d->dying)
        return;
    const_cast<Param*>(this)->makeDeferredChildren();
}

const QList<Param*>& Param::children() const
{
    ensureChildrenMade();
    return d->children;
}

QList<Param*>& Param::childList()
{
    ensureChildrenMade();
    return d->children;
}

QList<Param*>& Param::madeChildList()
{
    return d->children;
}

void Param::placeChildrenMadeSince(int before, int at)
{
    QList<Param*>& kids = d->children;
    if (at >= 0 && at < before && before <= kids.size())
        std::rotate(kids.begin() + at, kids.begin() + before, kids.end());
}

Param* Param::parentParam()
{
    return d->parent;
}

const Param* Param::parentParam() const
{
    return d->parent;
}

void Param::moveChildToEnd(const Param& child)
{
    const int index = d->children.indexOf(const_cast<Param*>(&child));
    if (index < 0 || child.d->parent != this)
        throw Exception(
            QStringLiteral("%1 param \"%2\" is not a direct child of \"this\" (%3)\n")
                .arg(QStringLiteral("void zel::param::Param::moveChildToEnd(const zel::param::Param&)"),
                    child.path(), path()),
            Exception::SeverityFatal);
    d->children.move(index, d->children.size() - 1);
}

void Param::moveBranchToThread(QThread* thread)
{
    moveToThread(thread);
    for (Param* child : d->children)
        child->moveBranchToThread(thread);
}

Param* Param::root()
{
    Transaction guard(false);
    Param* p = this;
    while (p->d->parent)
        p = p->d->parent;
    return p;
}

const Param* Param::root() const
{
    return const_cast<Param*>(this)->root();
}

int Param::depth(int start) const
{
    Transaction guard(false);
    int n = start;
    for (const Param* p = d->parent; p; p = p->d->parent)
        ++n;
    return n;
}

bool Param::isInBranchOf(const Param* branchRoot) const
{
    if (!branchRoot)
        return false;
    for (const Param* p = this; p; p = p->d->parent) {
        if (p == branchRoot)
            return true;
    }
    return false;
}

Param* Param::parentOrThrow()
{
    if (!d->parent)
        throw Exception(
            path() + QStringLiteral(".parent<>() ") + objectName() + QStringLiteral(" has no parent"),
            Exception::SeverityError);
    return d->parent;
}

// --- look-up and paths ---

Param* Param::cachedChild(const QString& name)
{
    ensureChildrenMade();
    return madeChildOrNull(name);
}

Param* Param::madeChildOrNull(const QString& name)
{
    // A miss may be kept: a child joining uncaches its name.
    Param* found = nullptr;
    if (!d->cache.find(name, found)) {
        found = nullptr;
        for (Param* child : std::as_const(d->children)) {
            if (child->objectName() == name) {
                found = child;
                break;
            }
        }
        d->cache.insert(name, found);
    }
    return found;
}

Param* Param::operator[](const QString& name)
{
    Param* found = cachedChild(name);
    // A null name is asked as the empty one, so that the message says where.
    if (!found)
        throw ChildNotFoundException(this, name.isNull() ? QString(QLatin1String("")) : name);
    return found;
}

const Param* Param::operator[](const QString& name) const
{
    return (*const_cast<Param*>(this))[name];
}

Param* Param::findChild(const QString& name, int depth) const
{
    ensureChildrenMade();
    for (Param* child : std::as_const(d->children)) {
        if (child->objectName() == name)
            return child;
    }
    if (depth != 0) {
        const int next = depth < 0 ? -1 : depth - 1;
        for (Param* child : std::as_const(d->children)) {
            if (Param* found = child->findChild(name, next))
                return found;
        }
    }
    return nullptr;
}

Param* Param::nearest(const QString& name, int depth) const
{
    const Param* p = this;
    for (;;) {
        if (!p->d->parent)
            throw Exception(p->path() + QStringLiteral(".parent<>() ") + p->objectName()
                    + QStringLiteral(" has no parent"),
                Exception::SeverityError);
        Param* parent = p->d->parent;
        if (Param* found = parent->findChild(name, depth))
            return found;
        if (parent->objectName() == name)
            return parent;
        p = parent;
    }
}

QString Param::path() const
{
    Transaction guard(false);
    QString result;
    for (const Param* p = this; p->d->parent; p = p->d->parent)
        result.prepend(QLatin1Char('/') + p->objectName());
    return result;
}

QString Param::relativePathTo(const Param* base) const
{
    Transaction guard(false);
    const QString ownPath = path();
    const QStringList own = ownPath.split(QLatin1Char('/'));
    const QStringList other = base ? base->path().split(QLatin1Char('/')) : QStringList{QString()};
    int common = 0;
    while (common < own.size() && common < other.size() && own[common] == other[common])
        ++common;
    const int up = other.size() - common;
    if (up > 4)
        return ownPath;
    QString result;
    for (int i = 0; i < up; ++i)
        result += QStringLiteral("../");
    result += own.mid(common).join(QLatin1Char('/'));
    return result;
}

Param* Param::resolvePath(QStringList& elements)
{
    Transaction guard(true);
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]+\\z"));
    Param* current = this;
    while (!elements.isEmpty()) {
        const QString element = elements.takeFirst();
        if (element == QLatin1String("."))
            continue; // stay here and go on with the rest
        current->ensureChildrenMade();
        if (element.isEmpty())
            return nullptr;
        const QChar first = element.at(0);
        if (first == QLatin1Char('@')) {
            for (Param* child : current->d->children) {
                if (child->objectName().endsWith(QLatin1String("_ui"))) {
                    current = child;
                    break;
                }
            }
            continue;
        }
        if (first == QLatin1Char('~')) {
            const QRegularExpression re(element.mid(1));
            if (!re.isValid())
                return nullptr;
            Param* match = nullptr;
            for (Param* child : current->d->children) {
                if (re.match(child->objectName()).hasMatch()) {
                    match = child;
                    break;
                }
            }
            if (!match)
                return nullptr;
            current = match;
            continue;
        }
        if (first == QLatin1Char('#')) {
            const QString number = element.mid(1);
            bool ok = false;
            const uint index = digits.match(number).hasMatch() ? number.toUInt(&ok, 10) : 0;
            if (!ok || index >= uint(current->d->children.size()))
                return nullptr;
            current = current->d->children.at(int(index));
            continue;
        }
        // The cached look-up of operator[], without building an exception
        // for every missing name.
        current = current->cachedChild(element);
        if (!current)
            return nullptr;
    }
    return current;
}

Param* Param::fromPath(const QString& path)
{
    Transaction guard(false);
    System* root = System::instance();
    if (!root)
        return nullptr;
    QStringList elements = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return root->resolvePath(elements);
}

// --- dependencies ---

bool Param::dependsTransitivelyOn(const Param* other) const
{
    // A path from this one through its dependencies to other is also a path
    // from other through its dependents back to this one. Both walks advance
    // one parameter at a time and the first to run out ends the search: a
    // cursor's few dependents are walked instead of the whole configuration
    // a scan parameter depends on. Visited parameters carry the search's
    // number instead of entering two hash sets: building those sets cost
    // more than the walk for every dependency a cursor makes.
    const quint64 visit = ++gCycleSearch;
    QVarLengthArray<const Param*, 64> down;
    QVarLengthArray<const Param*, 64> up;
    down.append(this);
    up.append(other);
    d->seenDown = visit;
    other->d->seenUp = visit;
    while (!down.isEmpty() && !up.isEmpty()) {
        const Param* p = down.last();
        down.removeLast();
        for (Param* dep : p->d->dependencies) {
            if (dep == other)
                return true;
            if (dep->d->seenDown != visit) {
                dep->d->seenDown = visit;
                down.append(dep);
            }
        }
        const Param* q = up.last();
        up.removeLast();
        for (Param* dep : q->d->dependents) {
            if (dep == this)
                return true;
            if (dep->d->seenUp != visit) {
                dep->d->seenUp = visit;
                up.append(dep);
            }
        }
    }
    return false;
}

void Param::addDependency(Param* dependency)
{
    Transaction guard(true);
    if (!dependency)
        throw Exception(
            path() + QStringLiteral(".addDependency(NULL) invalid argument"), Exception::SeverityFatal);
    if (d->dependencies.contains(dependency))
        return;
    // A cycle would make the change notification recurse without end. It
    // needs a path from the dependency back to this one, so a parameter that
    // nothing depends on yet (the usual case while one is built) cannot close
    // one, and the walk over the dependency's inputs is skipped.
    if (dependency == this || (!d->dependents.isEmpty() && dependency->dependsTransitivelyOn(this)))
        throw Exception(QStringLiteral("%1.addDependency(%2) refused: the dependency would close a cycle")
                            .arg(path(), dependency->path()),
            Exception::SeverityFatal);
    // The two sides are kept in pairs: absent from one, absent from both.
    d->dependencies.append(dependency);
    dependency->d->dependents.append(this);
}

void Param::removeDependency(Param* dependency)
{
    Transaction guard(false);
    if (!dependency)
        return;
    d->dependencies.remove(dependency);
    dependency->d->dependents.remove(this);
}

void Param::removeAllDependencies()
{
    Transaction guard(false);
    while (Param* dep = d->dependencies.first())
        removeDependency(dep);
}

void Param::removeAllDependents()
{
    Transaction guard(false);
    while (Param* dep = d->dependents.first())
        dep->removeDependency(this);
}

void Param::takeOverDependents(Param* other)
{
    Transaction guard(false);
    if (!other || other == this)
        return;
    for (Param* dep : other->d->dependents.toList()) {
        dep->removeDependency(other);
        dep->addDependency(this);
    }
}

QList<Param*> Param::dependencySet() const
{
    return d->dependencies.toList();
}

QList<Param*> Param::dependentSet() const
{
    return d->dependents.toList();
}

QStringList Param::dependencies() const
{
    Transaction guard(true);
    QStringList out;
    for (Param* p : d->dependencies)
        out << p->relativePathTo(this);
    return out;
}

QStringList Param::dependents() const
{
    Transaction guard(true);
    QStringList out;
    for (Param* p : d->dependents)
        out << p->relativePathTo(this);
    return out;
}

// --- change tracking ---

void Param::setChangeStamp(quint64 stamp)
{
    d->changeStamp = stamp;
    if (d->keepsSubtreeStamp || d->inKeptBranch)
        raiseSubtreeStamps(d.get(), stamp);
}

void Param::raiseSubtreeStamps(ParamPrivate* from, quint64 stamp)
{
    // A watcher marks itself disabled with the largest stamp; it is no change.
    if (stamp == Watcher::DisabledStamp)
        return;
    // Up to the top of the kept branch; every parameter holds at least what
    // its children hold, so the first that already does ends the walk.
    for (ParamPrivate* p = from; p->subtreeStamp < stamp; p = p->parent->d.get()) {
        p->subtreeStamp = stamp;
        if (!p->inKeptBranch || !p->parent)
            return;
    }
}

quint64 Param::subtreeChangeStamp() const
{
    return d->keepsSubtreeStamp ? d->subtreeStamp : lastChangeStamp(true, false);
}

quint64 Param::changeStamp() const
{
    return d->changeStamp;
}

quint64 Param::lastChangeStamp(bool recursive, bool storableOnly) const
{
    quint64 stamp = (storableOnly && !isStorable()) ? 0 : d->changeStamp;
    if (recursive) {
        for (const Param* child : std::as_const(d->children))
            stamp = std::max(stamp, child->lastChangeStamp(true, storableOnly));
    }
    return stamp;
}

// A dependent may delete other dependents (or this parameter) while it is
// notified: walk guarded pointers and skip whoever is gone or no longer
// depends on us.
void Param::notifyDependents(Param* self)
{
    // A dependent that dies during the walk leaves the set in its
    // destructor, so membership alone says whether it may still be told;
    // a guarded pointer per dependent cost more than the notification.
    // A single dependent is told without the guard: nothing follows it.
    const OrderedParamSet& all = self->d->dependents;
    if (all.size() <= 1) {
        if (Param* only = all.first())
            only->notifyDependencyAffected(self);
        return;
    }
    QVarLengthArray<Param*, 32> dependents;
    for (Param* dependent : all)
        dependents.append(dependent);
    const quint64 version = all.version();
    const auto tell = [&](const auto& alive) {
        for (Param* dependent : dependents) {
            if (!alive())
                return;
            // Unchanged since the copy: every one copied is still a dependent.
            if (self->d->dependents.version() == version || self->d->dependents.contains(dependent))
                dependent->notifyDependencyAffected(self);
        }
    };
    if (tTellingDepth >= kTellingRoom) {
        const QPointer<Param> guarded(self);
        tell([&] { return !guarded.isNull(); });
        return;
    }
    // A slot of this thread's list instead of a guarded pointer, which cost
    // two atomic operations on the object's shared block for every tell.
    struct Telling
    {
        int at;
        explicit Telling(Param* p)
            : at(tTellingDepth++)
        {
            tTelling[at] = p;
        }
        ~Telling() { --tTellingDepth; }
    } telling(self);
    tell([&] { return tTelling[telling.at] != nullptr; });
}

void Param::markAffected(bool selfOnly)
{
    // A nested guard only counts; without one the change ends at once instead
    // of landing in another thread's transaction.
    Transaction guard(false);
    if (d->onDeathRow)
        return;
    if (!d->affected) {
        Transaction::addAffected(this);
        d->affected = true;
    }
    if (selfOnly)
        return;
    notifyDependents(this);
}

bool Param::isAffected() const
{
    return d->affected;
}

bool Param::isDying() const
{
    return d->dying;
}

bool Param::isOnDeathRow() const
{
    return d->onDeathRow;
}

void Param::clearAffected()
{
    d->affected = false;
}

bool Param::isChangedInTransaction() const
{
    Transaction guard(false);
    return Transaction::isAffected(this);
}

void Param::notifyDependencyAffected(const Param*)
{
    markAffected();
}

void Param::rollback()
{
    d->affected = false;
}

void Param::commit()
{
    const quint64 id = Transaction::currentId();
    // Cleared before the signals: a directly connected receiver that changes
    // this parameter marks it again, and the transaction commits it again.
    d->affected = false;
    if (d->affectedMark != id) {
        d->affectedMark = id;
        if (d->affectedReceivers.load(std::memory_order_relaxed) > 0)
            emit affected();
    }
    for (Param* p = this; p; p = p->d->parent) {
        if (p->d->recursiveMark == id)
            break;
        p->d->recursiveMark = id;
        if (p->d->recursiveReceivers.load(std::memory_order_relaxed) > 0)
            emit p->affectedRecursive();
    }
}

namespace {

std::atomic<int>* receiverCount(ParamPrivate* d, const QMetaMethod& signal)
{
    static const QMetaMethod affectedSignal = QMetaMethod::fromSignal(&Param::affected);
    static const QMetaMethod recursiveSignal = QMetaMethod::fromSignal(&Param::affectedRecursive);
    if (signal == affectedSignal)
        return &d->affectedReceivers;
    if (signal == recursiveSignal)
        return &d->recursiveReceivers;
    return nullptr;
}

} // namespace

// Qt tells every connection here. A disconnection of everything at once
// names no signal, and a receiver's death tells nothing: the counts then
// stay higher than the real number, which only costs an emission.
void Param::connectNotify(const QMetaMethod& signal)
{
    if (std::atomic<int>* count = receiverCount(d.get(), signal))
        count->fetch_add(1, std::memory_order_relaxed);
}

void Param::disconnectNotify(const QMetaMethod& signal)
{
    if (std::atomic<int>* count = receiverCount(d.get(), signal))
        count->fetch_sub(1, std::memory_order_relaxed);
}

void Param::putOnDeathRow()
{
    d->onDeathRow = true;
    if (d->affected)
        Transaction::removeAffected(this);
    for (Param* child : d->children)
        child->putOnDeathRow();
    notifyDependents(this);
}

void Param::leaveDeathRow()
{
    d->onDeathRow = false;
    if (d->affected)
        Transaction::addAffected(this);
    for (Param* child : d->children)
        child->leaveDeathRow();
}

void Param::die()
{
    if (d->dying)
        return;
    d->dying = true;
    for (Param* child : d->children)
        child->die();
    if (d->affected) {
        if (!d->onDeathRow)
            Transaction::removeAffected(this);
        d->affected = false;
    }
    removeAllDependencies();
    removeAllDependents();
}

// --- state flags ---

void Param::setLockState(LockState state)
{
    d->lockState = state;
    d->lockTransactionId = 0;
}

void Param::bindLockToCurrentTransaction()
{
    d->lockTransactionId = Transaction::currentId();
}

Param::LockState Param::lockState() const
{
    return d->lockState;
}

bool Param::isLocked() const
{
    for (const Param* p = this; p; p = p->d->parent) {
        if (p->d->lockState == NOT_SET)
            continue;
        if (p->d->lockState == UNLOCKED)
            return false;
        return p->d->lockTransactionId != Transaction::currentId();
    }
    return false;
}

void Param::setValidationMode(int mode)
{
    d->validationMode = mode;
}

int Param::validationMode() const
{
    return d->validationMode;
}

bool Param::isValidationEnabled() const
{
    for (const Param* p = this; p; p = p->d->parent) {
        if (p->d->validationMode == 1)
            return true;
        if (p->d->validationMode == 2)
            return false;
    }
    return true;
}

void Param::setShown(bool shown)
{
    d->shown = shown;
}

void Param::setWidgetProperties(WidgetProps props)
{
    d->widgetProps = int(props);
}

bool Param::isValid() const
{
    QString reason;
    return isValid(reason);
}

bool Param::isValid(QString& reason) const
{
    Transaction guard(false);
    if (d->onDeathRow)
        return true;
    switch (checkValue(reason)) {
    case 0:
        return false;
    case 2:
        return true;
    default:
        return validateChildren(reason);
    }
}

int Param::checkValue(QString&) const
{
    return 1;
}

bool Param::validateChildren(QString& reason) const
{
    for (const Param* child : std::as_const(d->children)) {
        if (!child->isValid(reason))
            return false;
    }
    return true;
}

bool Param::validateInTransaction(QString& reason) const
{
    return isValid(reason);
}

int Param::rollbackPass() const
{
    switch (type()) {
    case LIST:
        return 0;
    case OUTPUT:
        return 2;
    default:
        return 1;
    }
}

bool Param::isApplicable(const Param*) const
{
    Transaction guard(true);
    return d->parent ? d->parent->isApplicable(this) : true;
}

bool Param::isShown() const
{
    return isApplicable() && d->shown;
}

bool Param::isUiEnabled() const
{
    return isApplicable() && !isLocked();
}

// --- names and help ---

QString Param::uiNameShort() const
{
    if (!d->shortNameSource.isNull())
        return QCoreApplication::translate("zel::param::Param", d->shortNameSource.constData());
    return defaultUiName();
}

QString Param::uiNameLong() const
{
    return uiNameShort();
}

QString Param::uiNameAbbrev() const
{
    return uiNameShort();
}

QString Param::uiNamePlusContents() const
{
    return uiNameShort();
}

void Param::setUiNamePlusContents(const QString& text)
{
    setVariantValue(QVariant(text));
}

QString Param::helpFile() const
{
    if (d->helpFileSource.isNull())
        return QString(QLatin1String(""));
    return QCoreApplication::translate("zel::param::Param", d->helpFileSource.constData());
}

QString Param::helpString() const
{
    if (d->helpSource.isNull())
        return QString(QLatin1String(""));
    return QCoreApplication::translate("zel::param::Param", d->helpSource.constData());
}

Param::WidgetProps Param::widgetProperties() const
{
    return WidgetProps(d->widgetProps);
}

void Param::setTrIndex(const QString& key)
{
    if (key.isEmpty()) {
        d->trIndex = QString();
        d->shortNameSource = QByteArray();
        d->helpSource = QByteArray();
        d->helpFileSource = QByteArray();
        return;
    }
    d->trIndex = key;
    d->shortNameSource = ParamDictionary::name(key);
    d->helpSource = ParamDictionary::helpText(key);
    d->helpFileSource = ParamDictionary::helpFile(key);
}

QString Param::trIndex() const
{
    return d->trIndex;
}

void Param::setUiNameShortKey(const QString& text)
{
    d->shortNameSource = text.toUtf8();
}

QString Param::defaultUiName() const
{
    if (!d->defaultUiNameKnown) {
        QString name = objectName();
        if (name.startsWith(QLatin1Char('_')))
            name.remove(0, 1);
        name.replace(QLatin1Char('_'), QLatin1Char(' '));
        d->defaultUiName = name;
        d->defaultUiNameKnown = true;
    }
    return d->defaultUiName;
}

// --- plain defaults ---

int Param::variantType() const
{
    return 0;
}

QVariant Param::variantValue() const
{
    return QVariant();
}

bool Param::setVariantValue(const QVariant&)
{
    return false;
}

Param::TypeE Param::type() const
{
    return NONE;
}

bool Param::isStorable() const
{
    return false;
}

QString Param::typeString() const
{
    return QString();
}

void Param::uncacheChild(Param*)
{
}

void Param::clearChildCache(Param*)
{
}

void Param::uncacheName(const QString& name)
{
    if (name.isNull() || d->dying)
        d->cache.clear();
    else
        d->cache.remove(name);
}

QString Param::className() const
{
    return staticClassName();
}

QString Param::classTag() const
{
    return staticClassTag();
}

const QString& Param::staticClassName()
{
    static const QString name = QStringLiteral("Param");
    return name;
}

const QString& Param::staticClassTag()
{
    static const QString tag = QStringLiteral("[QObject][Param]");
    return tag;
}

TransformStack Param::transform(const Transform* reference) const
{
    if (d->parent)
        return d->parent->transform(reference);
    Transaction guard(false);
    const System* system = System::instance();
    if (system && system != this)
        return system->transform(reference);
    return TransformStack();
}

unsigned Param::xmlVersion() const
{
    return 1;
}

void Param::childEvent(QChildEvent* event)
{
    QObject::childEvent(event);
}

// --- signals ---

namespace {

// The index of the receiver's slot or signal that a SLOT() or SIGNAL() text
// names, looked up once per class and text: Qt's connect by text parses and
// searches the class on every call, and a view frame makes hundreds of
// connections. -1 for a text that names nothing there that takes no
// arguments (the commit signals carry none), or a METHOD() text.
int namedMethodIndex(const QMetaObject* meta, const char* text)
{
    const int code = text[0] - '0';
    if (code != QSLOT_CODE && code != QSIGNAL_CODE)
        return -1;
    static std::mutex mutex;
    static QHash<QPair<const QMetaObject*, QByteArray>, int> indexes;
    std::lock_guard<std::mutex> lock(mutex);
    // Looked up without a copy of the text; kept with one.
    const auto it
        = indexes.constFind(qMakePair(meta, QByteArray::fromRawData(text + 1, int(qstrlen(text + 1)))));
    if (it != indexes.constEnd())
        return it.value();
    const QByteArray signature(text + 1);
    const QByteArray normal = QMetaObject::normalizedSignature(signature.constData());
    int index = code == QSLOT_CODE ? meta->indexOfSlot(normal) : meta->indexOfSignal(normal);
    if (index >= 0 && meta->method(index).parameterCount() != 0)
        index = -1;
    indexes.insert(qMakePair(meta, signature), index);
    return index;
}

// Queued and unique, as by text; whatever the look-up cannot take (no
// receiver, no such method, one that wants arguments) goes to Qt's connect
// by text, which refuses it with its own warning.
bool connectQueuedOnce(
    Param* sender, int signalIndex, const char* signalText, QObject* receiver, const char* slot)
{
    const auto type = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    if (receiver && slot) {
        const int method = namedMethodIndex(receiver->metaObject(), slot);
        if (method >= 0)
            return bool(QMetaObject::connect(sender, signalIndex, receiver, method, type));
    }
    return bool(QObject::connect(sender, signalText, receiver, slot, type));
}

} // namespace

bool Param::connectAffectedTo(QObject* receiver, const char* slot)
{
    Transaction guard(false);
    static const int signal = QMetaMethod::fromSignal(&Param::affected).methodIndex();
    return connectQueuedOnce(this, signal, SIGNAL(affected()), receiver, slot);
}

bool Param::connectAffectedRecursiveTo(QObject* receiver, const char* slot)
{
    Transaction guard(false);
    static const int signal = QMetaMethod::fromSignal(&Param::affectedRecursive).methodIndex();
    return connectQueuedOnce(this, signal, SIGNAL(affectedRecursive()), receiver, slot);
}

// --- XML form ---

QDomElement Param::saveXml(ParamDoc& doc) const
{
    Transaction guard(false);
    QDomElement element = doc.createElement(objectName());
    if (xmlVersion() != 1)
        setXmlVersionAttribute(element, xmlVersion());

    const ParamDoc::RoleE role = doc.role();
    if (role == ParamDoc::replacement || role == ParamDoc::debug) {
        QStringList addresses;
        for (Param* dependent : d->dependents) {
            if (role == ParamDoc::replacement && doc.root() && dependent->isInBranchOf(doc.root()))
                continue;
            addresses << hexAddress(dependent);
        }
        if (role == ParamDoc::debug)
            addresses.sort();
        element.setAttribute(QStringLiteral("dependentsAddr"), addresses.join(QLatin1Char(',')));
    }
    if (role == ParamDoc::extended) {
        if (!d->trIndex.isNull())
            element.setAttribute(QStringLiteral("trIndex"), d->trIndex);
        if (d->widgetProps != 0)
            element.setAttribute(QStringLiteral("widgetProperties"), widgetPropertiesText(d->widgetProps));
        if (!d->shown)
            element.setAttribute(QStringLiteral("isShown"), QStringLiteral("false"));
        if (d->parent && d->parent->type() == LIST)
            element.setAttribute(QStringLiteral("class"), className());
    }
    if (role == ParamDoc::debug) {
        element.setAttribute(QStringLiteral("addr"), hexAddress(this));
        element.setAttribute(QStringLiteral("class"), className());
        element.setAttribute(QStringLiteral("valid"), boolText(isValid()));
        element.setAttribute(QStringLiteral("isOnDeathRow"), boolText(d->onDeathRow));
        element.setAttribute(QStringLiteral("isDying"), boolText(d->dying));
        QStringList paths;
        for (Param* p : d->dependents)
            paths << p->path();
        paths.sort();
        element.setAttribute(QStringLiteral("dependents"), paths.join(QLatin1Char(',')));
        paths.clear();
        for (Param* p : d->dependencies)
            paths << p->path();
        paths.sort();
        element.setAttribute(QStringLiteral("dependencies"), paths.join(QLatin1Char(',')));
    }

    const bool dropsEmpty = role == ParamDoc::unknown || role == ParamDoc::normal || role == ParamDoc::extended;
    for (const Param* child : children()) {
        QDomElement childElement = child->saveXml(doc);
        if (childElement.isNull())
            continue;
        if (dropsEmpty && !childElement.hasChildNodes() && type() != LIST && child->type() != LIST) {
            const QDomNamedNodeMap attributes = childElement.attributes();
            const bool onlyVersion = attributes.count() == 0 ||
                                     (attributes.count() == 1 && childElement.hasAttribute(QStringLiteral("ver")));
            if (onlyVersion)
                continue;
        }
        element.appendChild(childElement);
    }
    return element;
}

void Param::loadXml(const QDomElement& element)
{
    Transaction guard(false);
    loadXmlAttributes(element);
    const QList<Param*> kids = children(); // a child's load may change the list
    for (Param* child : kids) {
        // An empty name is no element name (and would match any element).
        if (!d->children.contains(child) || child->objectName().isEmpty())
            continue;
        const QDomElement childElement = element.firstChildElement(child->objectName());
        if (childElement.isNull())
            continue;
        VersionException::check(child->path(), xmlVersionOf(childElement), child->xmlVersion(),
                                static_cast<Exception::Severity>(0));
        child->loadXml(childElement);
    }
}

void Param::loadXmlAttributes(const QDomElement& element)
{
    Transaction guard(false);
    // Raw addresses mean something only inside the process that wrote them:
    // they are honoured for replacement documents saved here from a live
    // branch, and only for parameters that are alive now.
    if (tTrustAddresses > 0 && ParamDoc::roleOf(element) == ParamDoc::replacement) {
        const QStringList parts =
            element.attribute(QStringLiteral("dependentsAddr")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& part : parts) {
            bool ok = false;
            const quintptr value = quintptr(part.toULongLong(&ok, 16));
            const void* address = reinterpret_cast<const void*>(value);
            if (!ok || value == 0 || address == this || !isLiveParam(address))
                continue;
            Param* dependent = static_cast<Param*>(const_cast<void*>(address));
            if (dependent->isDying())
                continue;
            try {
                dependent->addDependency(this);
            } catch (const Exception& e) {
                logger::error(path() + QStringLiteral(": dependent not restored: ") + e.message());
            }
        }
        if (!parts.isEmpty()) {
            setChangeStamp(nextChangeStamp());
            markAffected();
        }
    }
    if (ParamDoc::roleOf(element) == ParamDoc::extended) {
        setTrIndex(element.hasAttribute(QStringLiteral("trIndex")) ? element.attribute(QStringLiteral("trIndex"))
                                                                    : QString());
        const QString props = element.attribute(QStringLiteral("widgetProperties"));
        d->widgetProps = props.isEmpty() ? 0 : widgetPropertiesFromText(props);
        d->shown = element.attribute(QStringLiteral("isShown")) != QLatin1String("false");
    }
}

unsigned Param::xmlVersionOf(const QDomElement& element)
{
    const QString text = element.attribute(QStringLiteral("ver"), QStringLiteral("1"));
    bool ok = false;
    const unsigned version = text.toUInt(&ok, 10);
    if (!ok) {
        logger::error(QStringLiteral("could not resolve version attribute of DOM element\n") +
                      getBackTrace(10).join(QLatin1Char('\n')));
        return 1;
    }
    return version;
}

void Param::setXmlVersionAttribute(QDomElement& element, unsigned version)
{
    element.setAttribute(QStringLiteral("ver"), QString::number(version));
}

bool Param::isValidElementName(const QString& name)
{
    static const QRegularExpression rule(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_:][A-Za-z_:0-9\\-\\.]*")));
    return rule.match(name).hasMatch();
}

bool Param::isValidPath(const QString& path)
{
    const QStringList elements = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return std::all_of(elements.begin(), elements.end(), [](const QString& e) { return isValidElementName(e); });
}

QString Param::widgetPropertiesText(int flags)
{
    // The text Qt 4's QMetaEnum::valueToKeys gave, which stored files carry:
    // set flags in declaration order, then a combination equal to the value.
    QStringList keys;
    int rest = flags;
    for (const WidgetPropName& entry : kWidgetPropNames) {
        const int k = entry.value;
        if ((k != 0 && (rest & k) == k) || k == flags) {
            rest &= ~k;
            keys << QLatin1String(entry.name);
        }
    }
    return keys.join(QLatin1Char('|'));
}

int Param::widgetPropertiesFromText(const QString& text)
{
    int flags = 0;
    const QStringList names = text.split(QLatin1Char('|'));
    for (const QString& raw : names) {
        const QString name = raw.trimmed();
        if (name.isEmpty())
            continue;
        const auto it = std::find_if(std::begin(kWidgetPropNames), std::end(kWidgetPropNames),
                                     [&](const WidgetPropName& e) { return name == QLatin1String(e.name); });
        if (it == std::end(kWidgetPropNames)) {
            logger::warn(QStringLiteral("unknown widget property \"%1\" ignored").arg(name));
            continue;
        }
        flags |= it->value;
    }
    return flags;
}

void Param::loadXmlTrusted(const QDomElement& element)
{
    ++tTrustAddresses;
    try {
        loadXml(element);
    } catch (...) {
        --tTrustAddresses;
        throw;
    }
    --tTrustAddresses;
}

namespace {
// Start-up registrations of this unit: the node type's metatype and texts, the
// parameter pointer type used by queued signals, and the registry of Param.
const bool gRegistered = [] {
    qRegisterMetaType<Param::TypeE>("zel::param::Param::TypeE");
    qRegisterMetaTypeStreamOperators<Param::TypeE>("zel::param::Param::TypeE");
    enums::registerStrings(qMetaTypeId<Param::TypeE>(), &Param::typeStrings());
    qRegisterMetaType<Param*>("zel::param::Param*");
    FactoryT<Param>::sFactory = new FactoryT<Param>(Param::staticClassName());
    FactoryT<Param>::sFactory->Register(Param::staticClassName(), &createParam<Param>);
    return true;
}();
} // namespace

} // namespace param
} // namespace zel
