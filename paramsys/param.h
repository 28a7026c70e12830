// The node of the parameter tree.
//
// Every group, list, leaf, computed output, watcher and the System root derive
// from Param. A node has an object name (also its XML element name), owns its
// ordered children, knows its parent, its dependencies and dependents, a change
// stamp, and the flags with which the transaction tracks it. Everything here
// expects the caller to hold the transaction unless the operation takes a guard
// itself (see transaction.h).
#pragma once

#include "dorvutils/exception.h"
#include "paramsys/transformstack.h"

#include <QDomElement>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>

class QDataStream;

namespace zel {
namespace param {

class ParamDoc;
class ParamList;
class Transform;
struct ParamPrivate;

// The next value of the process-wide change counter (first value 1); any thread.
quint64 nextChangeStamp();

class Param : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString objectNameRO READ objectName STORED false)
    Q_PROPERTY(QString helpString READ helpString STORED false)
    Q_PROPERTY(QString helpFile READ helpFile STORED false)
    Q_PROPERTY(bool isValid READ isValid STORED false)
    Q_PROPERTY(bool isUiEnabled READ isUiEnabled STORED false)
    Q_PROPERTY(bool isShown READ isShown STORED false)
    Q_PROPERTY(bool isLocked READ isLocked)
    Q_PROPERTY(QString uiNameShort READ uiNameShort STORED false)
    Q_PROPERTY(QString uiNameLong READ uiNameLong STORED false)
    Q_PROPERTY(QString uiNamePlusContents READ uiNamePlusContents WRITE setUiNamePlusContents STORED false)
    Q_PROPERTY(QStringList dependents READ dependents STORED false)
    Q_PROPERTY(QStringList dependencies READ dependencies STORED false)

public:
    enum WidgetProp {
        WP_NONE = 0,
        WP_UNLOCKED = 1,
        WP_SHORTMENU_VISIBLE = 2,
        WP_PLAYMODE_ENABLED = 4,
        WP_RECMODE_ENABLED = 8,
        WP_PAUSEMODE_ENABLED = 16,
        WP_LIVE_UPDATED = 32,
        WP_ANALYSISMODE_ENABLED = 64,
        WP_STOPMODE_DISABLED = 128,
        WP_ACTION = 256,
        WP_MENU_CATEGORY = 512,
        WP_ALL_LIVEMODES_ENABLED = 28,
        WP_ALWAYS_ENABLED = 95
    };
    Q_ENUM(WidgetProp)
    Q_DECLARE_FLAGS(WidgetProps, WidgetProp)

    enum LockState { NOT_SET = 0, LOCKED = 1, UNLOCKED = 2 };
    Q_ENUM(LockState)

    enum TypeE {
        NONE = 0,
        CONFIG = 1,
        GROUP = 2,
        LIST = 3,
        LEAF = 4,
        INPUT = 5,
        OUTPUT = 6,
        RUNTIME = 7,
        DEP_FWDER = 8,
        _E_COUNT = 9
    };
    Q_ENUM(TypeE)

    // Display texts of TypeE, in value order (registered with the enumeration registry).
    static const QStringList& typeStrings();

    // Thrown when a parameter found has another class than the one asked for.
    class BadCastException : public Exception
    {
    public:
        BadCastException(const QObject* object, const QString& typeName, const QString& prefix,
                         const QString& suffix);
    };
    template <class T>
    class BadCastExceptionT : public BadCastException
    {
    public:
        using BadCastException::BadCastException;
    };

    Param(Param* parent, const QString& name);
    ~Param() override;

    // --- virtual vocabulary (the order is the slot order subclasses rely on) ---
    virtual QString uiNameShort() const;
    virtual QString uiNameLong() const;
    virtual QString uiNameAbbrev() const;
    virtual WidgetProps widgetProperties() const;
    virtual void loadXml(const QDomElement& element);
    virtual QDomElement saveXml(ParamDoc& doc) const;
    virtual bool isValid(QString& reason) const;
    virtual bool isApplicable(const Param* child = nullptr) const;
    virtual bool isShown() const;
    virtual bool isUiEnabled() const;
    virtual QString helpFile() const;
    virtual QString helpString() const;
    virtual int variantType() const;
    virtual QVariant variantValue() const;
    virtual bool setVariantValue(const QVariant& value);
    virtual QString uiNamePlusContents() const;
    virtual TypeE type() const;
    virtual bool isStorable() const;
    virtual QString typeString() const;
    virtual void notifyDependencyAffected(const Param* dependency);
    virtual int checkValue(QString& reason) const;
    virtual bool validateChildren(QString& reason) const;
    virtual void uncacheChild(Param* child);
    virtual void clearChildCache(Param* child);
    virtual void rollback();
    virtual void commit();
    virtual void putOnDeathRow();
    virtual void leaveDeathRow();
    virtual void die();
    virtual QString className() const;
    virtual QString classTag() const;
    virtual TransformStack transform(const Transform* reference) const;
    virtual unsigned xmlVersion() const;

    // What the ending transaction asks of an affected parameter. Lists answer
    // their own item count without descending into their items (they override
    // this); every other parameter answers isValid(reason).
    virtual bool validateInTransaction(QString& reason) const;
    // The rollback pass of the ending transaction: 0 lists, 1 plain parameters,
    // 2 computed ones (outputs, output leaves), rolled back last.
    virtual int rollbackPass() const;

    // --- tree ---
    // Children made when first asked for (deferChildren): children(),
    // childList(), the look-ups by name and path and the documents make them
    // first, so that they see the same tree either way.
    bool hasDeferredChildren() const { return mDeferredChildren.load(std::memory_order_acquire); }
    void ensureChildrenMade() const
    {
        if (Q_UNLIKELY(hasDeferredChildren()))
            makeDeferredChildrenNow();
    }
    void setParentParam(Param* newParent);
    // Asks `list` to remove this parameter (it goes on death row until commit).
    void removeFromList(ParamList* list);
    void detachFromParent();
    const QList<Param*>& children() const;
    QList<Param*>& childList();
    Param* parentParam();
    const Param* parentParam() const;
    void moveChildToEnd(const Param& child);
    // Parameters hold their children in their own list, not as QObject
    // children: a branch made on another thread moves one parameter at a time.
    void moveBranchToThread(QThread* thread);
    Param* root();
    const Param* root() const;
    int depth(int start = 0) const;
    bool isInBranchOf(const Param* branchRoot) const;

    // The parent as a T; throws (severity 3) when there is none.
    template <class T>
    T* parent()
    {
        return static_cast<T*>(parentOrThrow());
    }
    template <class T>
    const T* parent() const
    {
        return static_cast<const T*>(const_cast<Param*>(this)->parentOrThrow());
    }

    // --- look-up and paths ---
    Param* operator[](const QString& name);
    const Param* operator[](const QString& name) const;
    Param* findChild(const QString& name, int depth) const;
    // The direct child of that name through the name cache of operator[], or
    // null: for callers that look the same names up often and miss often.
    Param* cachedChildOrNull(const QString& name) { return cachedChild(name); }
    // The same among the children made so far: deferred children have no
    // watchers yet, and their making tells this parameter's dependents.
    Param* madeChildOrNull(const QString& name);
    Param* nearest(const QString& name, int depth = 0) const;
    template <class T>
    T* nearest(const QString& name) const
    {
        Param* found = nearest(name, 0);
        T* typed = dynamic_cast<T*>(found);
        if (!typed && found)
            throw BadCastExceptionT<T>(found, T::staticClassName(),
                                       QStringLiteral("%1.nearest<%2>(\"%3\") found \"%4\", but ")
                                           .arg(path(), T::staticClassName(), name, found->path()),
                                       QString());
        return typed;
    }
    QString path() const;
    QString relativePathTo(const Param* base) const;
    Param* resolvePath(QStringList& elements);
    static Param* fromPath(const QString& path);

    // --- dependencies ---
    // This parameter depends on `dependency`. An edge that would close a cycle
    // is refused with a severity-5 exception.
    void addDependency(Param* dependency);
    void removeDependency(Param* dependency);
    void removeAllDependencies();
    void removeAllDependents();
    void takeOverDependents(Param* other);
    QList<Param*> dependencySet() const;
    QList<Param*> dependentSet() const;
    QStringList dependencies() const;
    QStringList dependents() const;

    // --- change tracking ---
    static quint64 nextChangeStamp() { return zel::param::nextChangeStamp(); }
    void setChangeStamp(quint64 stamp);
    quint64 changeStamp() const;
    quint64 lastChangeStamp(bool recursive, bool storableOnly) const;
    // The newest stamp given to this parameter or to one below it while it
    // was below it. A branch asked for often keeps it (keepSubtreeStamp):
    // then it is read without walking the branch, never goes down (a value
    // equal to one taken earlier means nothing below changed since), and a
    // disabled watcher's stamp does not count; changes elsewhere in the tree
    // pay nothing for it. Otherwise it is lastChangeStamp(true, false).
    quint64 subtreeChangeStamp() const;
    void keepSubtreeStamp();
    void markAffected(bool selfOnly = false);
    bool isAffected() const;
    bool isDying() const;
    bool isOnDeathRow() const;
    void clearAffected();
    bool isChangedInTransaction() const;

    // --- state flags ---
    void setLockState(LockState state);
    void bindLockToCurrentTransaction();
    LockState lockState() const;
    bool isLocked() const;
    void setValidationMode(int mode);
    int validationMode() const;
    bool isValidationEnabled() const;
    void setShown(bool shown);
    void setWidgetProperties(WidgetProps props);
    bool isValid() const;

    // --- names and help ---
    void setTrIndex(const QString& key);
    QString trIndex() const;
    void setUiNameShortKey(const QString& text);
    QString defaultUiName() const;

    // --- class identity ---
    static const QString& staticClassName();
    static const QString& staticClassTag();

    // --- signals at commit ---
    bool connectAffectedTo(QObject* receiver, const char* slot);
    bool connectAffectedRecursiveTo(QObject* receiver, const char* slot);

    // --- XML form ---
    void loadXmlAttributes(const QDomElement& element);
    static unsigned xmlVersionOf(const QDomElement& element);
    static void setXmlVersionAttribute(QDomElement& element, unsigned version);
    static bool isValidElementName(const QString& name);
    static bool isValidPath(const QString& path);
    // Stored text of widget properties, and its reader (unknown names are
    // logged and ignored).
    static QString widgetPropertiesText(int flags);
    static int widgetPropertiesFromText(const QString& text);

    // Whether `address` is a parameter alive in this process right now.
    static bool isLiveParam(const void* address);

    void setUiNamePlusContents(const QString& text);

signals:
    void affected();
    void affectedRecursive();

protected:
    // From now on the children that makeDeferredChildren() makes wait until
    // somebody asks for the children. Nothing may listen to, store or depend
    // on them before they exist; a dying parameter makes none.
    void deferChildren() { mDeferredChildren.store(true, std::memory_order_release); }
    // For destructors: what was never made stays unmade.
    void dropDeferredChildren() { mDeferredChildren.store(false, std::memory_order_release); }
    // Called once, inside the transaction, the deferral already lifted.
    virtual void makeDeferredChildren() { }
    // The children made so far, the deferred ones left waiting: for the
    // bookkeeping of a commit or a rollback, which must not make them.
    QList<Param*>& madeChildList();
    // For makeDeferredChildren: moves the children made since there were
    // `before` of them to stand at `at`, where they were always built (the
    // documents and the parameter pages list children in this order). An
    // `at` outside the older children leaves them at the end.
    void placeChildrenMadeSince(int before, int at);
    void childEvent(QChildEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;
    // Forgets the cached look-up of `name` (all of them for a null name).
    void uncacheName(const QString& name);

private:
    static void notifyDependents(Param* self);
    static void raiseSubtreeStamps(ParamPrivate* from, quint64 stamp);
    static void enterKeptBranch(Param* top);
    static quint64 newestStampBelow(const Param* top);
    friend class ParamDoc;
    // loadXml of a replacement document that this process saved from a live
    // branch: the only load that honours "dependentsAddr".
    void loadXmlTrusted(const QDomElement& element);
    Param* parentOrThrow();
    Param* cachedChild(const QString& name);
    bool dependsTransitivelyOn(const Param* other) const;

    void makeDeferredChildrenNow() const;
    std::unique_ptr<ParamPrivate> d;
    mutable std::atomic<bool> mDeferredChildren { false };
};

QDataStream& operator<<(QDataStream& stream, Param::TypeE value);
QDataStream& operator>>(QDataStream& stream, Param::TypeE& value);

} // namespace param
} // namespace zel

Q_DECLARE_OPERATORS_FOR_FLAGS(zel::param::Param::WidgetProps)
