/*
 * Keeps an ordered, changing set of child parameters and lets a transaction undo what was done to
 * it. Two lists carry the state: children() is the current content, mCommittedItems the content at
 * the last commit, and their difference tells commit() and rollback() which items to delete or
 * bring back. Items made by class name come in through addNamedChild(), and single removals go
 * through removeChild(). Loading XML pairs elements with children by tag name, reuses what fits,
 * replaces what does not and removes the rest. While mLoading is set, the nested calls leave the
 * marking as affected to loadXml().
 */
#include "paramsys/paramlist.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "paramsys/itemselectionregistry.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"

#include "ylib/demangledname.h"
#include "ylib/logger.h"
#include "ylib/versionexception.h"

#include <QPointer>
#include <QSet>

#include <algorithm>
#include <vector>

namespace zel {
namespace param {

namespace {
// Shared by every list, never reset; read and advanced only under the
// transaction.
quint64 sNameCounter = 0;
} // namespace

void Param::removeFromList(ParamList* list)
{
    if (list)
        list->removeChild(this);
}

ParamList::ParamList(Param* parent, const QString& name, unsigned minQty, unsigned maxQty)
    : Param(parent, name), mMaxQty(maxQty), mMinQty(minQty)
{
    Transaction guard(false);
    // Virtual calls in a constructor stop at this class, so items made here come from the plain
    // Param factory. A typed list therefore passes a minimum of 0 and fills itself from its own
    // constructor.
    fillToMinimum();
    markAffected();
}

ParamList::~ParamList()
{
    mDestroying = true;
    ItemSelectionRegistry::removeList(this);
    die();
    // Covers items on death row too, which are no longer among the children. Each pointer leaves
    // the list before its item is deleted, so the list holds no dangling entry while that
    // destructor runs.
    while (!mCommittedItems.isEmpty()) {
        Param* item = mCommittedItems.takeLast();
        delete item;
    }
}

void ParamList::fillToMinimum()
{
    while (unsigned(count()) < mMinQty) {
        // Without a factory addChild() returns null and the count stays put; the loop would not
        // end without this break.
        if (!addChild(QString()))
            break;
    }
}

// --- adding ---

Param* ParamList::addNamedChild(const QString& name, const QString& className)
{
    Transaction guard(false);
    // Tests for null, not for empty: an empty but non-null name passes.
    if (name.isNull()) {
        logger::error(QStringLiteral("%1.%2 cannot add a param with no name").arg(path(), QStringLiteral("addNamedChild")));
        return nullptr;
    }
    Factory* factory = itemFactory();
    if (!factory) {
        logger::error(QStringLiteral("%1.%2 cannot add a param named \"%3\" since no factory exists for type ")
                          .arg(path(), QStringLiteral("addNamedChild"), name));
        return nullptr;
    }
    beginChildrenChange();
    const QString cls = className.isNull() ? defaultItemClassName() : className;
    Param* item = nullptr;
    // The bracket is closed on failure as well, so that the snapshot is dropped and a child
    // already attached is still stamped and marked for the rollback.
    try {
        item = factory->newInstance(this, name, cls);
    } catch (...) {
        endChildrenChange();
        throw;
    }
    endChildrenChange();
    // A factory that yields nothing is fatal, whereas a null name or a missing factory returns
    // null above. Callers need to handle both outcomes.
    if (!item)
        throw Exception(path() + QStringLiteral(".addChild(") + name + QStringLiteral(") failed"),
            Exception::SeverityFatal);
    return item;
}

Param* ParamList::addChild(const QString& className)
{
    const QString base =
        (itemClassName() == Param::staticClassName() && !className.isEmpty()) ? className : itemClassName();
    return addUniquelyNamedChild(base, className);
}

Param* ParamList::addUniquelyNamedChild(const QString& nameBase, const QString& className)
{
    // Opened before the name is chosen, because uniqueChildName() opens no transaction itself and
    // the shared counter may be advanced only under one.
    Transaction guard(false);
    return addNamedChild(uniqueChildName(nameBase), className);
}

QString ParamList::uniqueChildName(QString nameBase)
{
    nameBase.replace(QStringLiteral("::"), QStringLiteral("_"));
    for (;;) {
        // With the counter at 7, "ns::Item" gives "ns_Item007"; at 1000 the number simply grows to
        // four digits.
        const QString candidate = nameBase + QStringLiteral("%1").arg(sNameCounter, 3, 10, QLatin1Char('0'));
        // Advanced before the name is tested, so a taken name is passed over and the next round
        // tries a new one.
        ++sNameCounter;
        QStringList elements{candidate};
        if (!resolvePath(elements))
            return candidate;
    }
}

void ParamList::addChild(Param* item)
{
    // All three checks come before the transaction, so a refused item leaves the list untouched.
    if (!item)
        throw Exception(
            path() + QStringLiteral(".addChild(NULL) invalid argument: NULL"), Exception::SeverityFatal);
    if (item->parentParam())
        throw Exception(path() + QStringLiteral(".addChild(") + item->path()
                + QStringLiteral(") child already has a parent, cannot add."),
            Exception::SeverityFatal);
    if (item->isDying())
        throw Exception(path() + QStringLiteral(".addChild(") + item->path()
                + QStringLiteral(") child is dying, cannot add."),
            Exception::SeverityFatal);
    Transaction guard(false);
    beginChildrenChange();
    // From here the item shares the fate of the list's own: a rollback does not find it in
    // mCommittedItems and deletes it.
    item->setParentParam(this);
    endChildrenChange();
}

// --- removing and resizing ---

void ParamList::removeChild(Param* item)
{
    Transaction guard(false);
    if (children().isEmpty())
        throw Exception(
            path() + QStringLiteral(".removeChild called when list is empty"), Exception::SeverityFatal);
    if (!item)
        item = children().last();
    // Checked first: a parameter of another owner must not end on death row.
    if (!children().contains(item))
        throw Exception(path() + QStringLiteral(".removeChild(") + item->objectName()
                + QStringLiteral(") child not found"),
            Exception::SeverityFatal);
    item->putOnDeathRow();
    // The name is read from the item, so this has to happen before the item may be deleted below.
    uncacheName(item->objectName());
    childList().removeAll(item);
    setChangeStamp(nextChangeStamp());
    // A caller's pointer to an item that was never committed dangles after this. A committed item
    // stays alive through mCommittedItems until commit() deletes it or rollback() restores it.
    if (!mCommittedItems.contains(item)) {
        item->die();
        delete item;
    }
    if (!mLoading)
        markAffected();
}

void ParamList::clear()
{
    Transaction guard(false);
    // Removes from the end, and goes below the minimum without complaint; the limits are checked
    // in isListValid().
    while (!children().isEmpty())
        removeChild(nullptr);
}

// Shrinks and grows at the end of the list. The result tells whether at least one item was added
// or removed, not whether qty was reached.
bool ParamList::setQty(unsigned qty, const QString& className)
{
    Transaction guard(false);
    bool changed = false;
    while (unsigned(count()) > qty) {
        removeChild(nullptr);
        changed = true;
    }
    // Growth may pass the maximum, which isListValid() then reports. With a maximum of 4 the test
    // below is 8 < count, so adding stops at 9 items; NoLimit wraps to 4294967294 when doubled.
    while (unsigned(count()) < qty) {
        // Doubled in 32 bits on purpose: the largest maximum sets no limit.
        if (unsigned(2u * mMaxQty) < unsigned(count()))
            break;
        if (!addChild(className)) {
            logger::error(path() + QStringLiteral(".setQty(") + QString::number(qty) +
                          QStringLiteral(") new failure T=") + itemClassName());
            break;
        }
        changed = true;
    }
    return changed;
}

Param* ParamList::replaceChild(Param* item, const QString& className)
{
    Transaction guard(false);
    if (children().isEmpty())
        throw Exception(
            path() + QStringLiteral(".replaceChild called when list is empty"), Exception::SeverityFatal);
    if (!item)
        throw Exception(QStringLiteral("%1.replaceChild(\"NULL\") invalid argument").arg(path()),
            Exception::SeverityFatal);
    if (item->className() == className)
        return item;
    const int position = children().indexOf(item);
    if (position < 0)
        throw Exception(path() + QStringLiteral(".replaceChild(") + item->objectName()
                + QStringLiteral(") child not found"),
            Exception::SeverityFatal);
    // The old item is still in the list here, so two children share one name until removeChild()
    // below. If no new child is made, the old one stays in place.
    Param* fresh = addNamedChild(item->objectName(), className);
    if (!fresh)
        return nullptr;
    QList<Param*>& kids = childList();
    // The new child takes over the old position. With the new one at the end, replacing a in [a,
    // b, c] goes from [a, b, c, a'] to [a', b, c, a], and removal leaves [a', b, c].
    kids.swapItemsAt(position, kids.indexOf(fresh));
    uncacheName(item->objectName());
    // The content is copied before the removal, since removeChild() deletes an item that was never
    // committed.
    ParamDoc(item, ParamDoc::replacement).restore(fresh);
    removeChild(item);
    return fresh;
}

// --- access ---

Param* ParamList::operator[](unsigned index) const
{
    // A negative int index arrives here as a huge unsigned number, -1 as 4294967295, and fails the
    // same test.
    if (index >= unsigned(count()))
        throw ChildNotFoundException(path() + QStringLiteral(".operator[") + QString::number(index) +
                                     QStringLiteral("] out of bounds"));
    return children().at(int(index));
}

bool ParamList::hasChild(const QString& name) const
{
    // The look-up without the exception, through the name cache: callers
    // ask often and miss often, and a session's cursor list is long.
    return const_cast<ParamList*>(this)->cachedChildOrNull(name) != nullptr;
}

bool ParamList::isNewItem(const Param* item) const
{
    return item && item->parentParam() == this && !mCommittedItems.contains(const_cast<Param*>(item));
}

QList<Param*> ParamList::deathRowChildren() const
{
    QList<Param*> list;
    // Death row is not stored as a list of its own: it is whatever was committed and is no longer
    // a child.
    for (Param* item : mCommittedItems) {
        if (item && !children().contains(item))
            list.append(item);
    }
    return list;
}

void ParamList::sortChildrenByName()
{
    // The bracket compares order as well as content, so sorting a sorted list gives no new change
    // stamp, though the list is still marked affected. No transaction is opened here; the caller
    // has to hold one.
    beginChildrenChange();
    QList<Param*>& kids = childList();
    // The names read once: a comparison that asked each child for its name
    // copied two strings every time.
    using Named = std::pair<QString, Param*>;
    std::vector<Named> named;
    named.reserve(size_t(kids.size()));
    for (Param* kid : kids)
        named.emplace_back(kid->objectName(), kid);
    // Plain string order: "Item1000" comes before "Item999".
    const auto byName = [](const Named& a, const Named& b) { return a.first < b.first; };
    // A list kept sorted grows at its end (a cursor adds its measurements
    // to the file's pool): the sorted head is merged with the sorted tail
    // instead of sorting the whole list again for every few children.
    const auto tail = std::is_sorted_until(named.begin(), named.end(), byName);
    // For a c e b d the tail starts at b; it is sorted to b d and merged to a b c d e. Both steps
    // are stable, so equal names keep their order.
    if (tail != named.end()) {
        std::stable_sort(tail, named.end(), byName);
        std::inplace_merge(named.begin(), tail, named.end(), byName);
    }
    for (int i = 0; i < kids.size(); ++i)
        kids[i] = named[size_t(i)].second;
    endChildrenChange();
}

// There is a single snapshot, so brackets cannot be nested: a second begin would overwrite the
// first one's state.
void ParamList::beginChildrenChange()
{
    mChangeTransactionId = Transaction::currentId();
    mChangeSnapshot = children();
}

void ParamList::endChildrenChange()
{
    mChangeTransactionId = 0;
    // The stamp moves only if the children differ from the snapshot, while the mark below is set
    // either way, except during a load.
    if (children() != mChangeSnapshot)
        setChangeStamp(nextChangeStamp());
    mChangeSnapshot.clear();
    if (!mLoading)
        markAffected();
}

// --- XML ---

QDomElement ParamList::saveXml(ParamDoc& doc) const
{
    Transaction guard(true);
    QDomElement element = Param::saveXml(doc);
    // Removed items are written to debug documents only; other roles get the plain element.
    if (element.isNull() || doc.role() != ParamDoc::debug)
        return element;
    QDomElement deathRow = doc.createElement(QStringLiteral("deathRowChildren"));
    for (Param* item : deathRowChildren()) {
        const QDomElement itemElement = item->saveXml(doc);
        if (!itemElement.isNull())
            deathRow.appendChild(itemElement);
    }
    element.appendChild(deathRow);
    return element;
}

// Each element claims the next position in turn. With children [a, b, c] and elements c, a the
// list becomes [c, b, a], then [c, a, b]; b was not kept and is removed, leaving [c, a].
void ParamList::loadXml(const QDomElement& element)
{
    Transaction guard(false);
    // Keeps the nested adds and removals from marking the list, so a load that changes none of its
    // items or their order leaves it unaffected.
    mLoading = true;
    try {
        int position = 0;
        bool changed = false;
        QSet<Param*> kept;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            QStringList elements{child.tagName()};
            Param* existing = resolvePath(elements);
            // The path look-up can find a parameter that is not an item of this list; such a match
            // counts as none.
            if (existing && !children().contains(existing))
                existing = nullptr;
            // A second element of the same name would move an item already placed.
            if (existing && kept.contains(existing))
                continue;
            // Guarded: an item made in this transaction and replaced is
            // deleted at once, and its successor may take its address.
            const QPointer<Param> alive(existing);
            Param* item = applyElementToChild(child, existing);
            // A replaced item is either gone, if it was never committed, or on death row, if it
            // was.
            const bool replaced = existing && (!alive || alive->isOnDeathRow());
            if (!item) {
                changed = changed || replaced;
                continue;
            }
            QList<Param*>& kids = childList();
            const int at = kids.indexOf(item);
            if (at == position) {
                // The position alone does not prove that nothing changed: a new item may already
                // sit in the right place.
                changed = changed || replaced || item != existing;
            } else if (at >= 0) {
                kids.swapItemsAt(position, at);
                changed = true;
            }
            kept.insert(item);
            ++position;
        }
        // A copy, because removeChild() alters the child list during the loop.
        const QList<Param*> current = children();
        for (Param* item : current) {
            if (!kept.contains(item)) {
                removeChild(item);
                changed = true;
            }
        }
        mLoading = false;
        if (changed) {
            setChangeStamp(nextChangeStamp());
            markAffected();
        }
    } catch (...) {
        // Joins the set so that the transaction can roll the partial load back;
        // the caller learns of the failure whatever its kind.
        mLoading = false;
        markAffected(true);
        throw;
    }
    // Reached only when the children loaded without an exception.
    loadXmlAttributes(element);
}

// Loads the element into the given item if class and version fit, otherwise into a new one at the
// same position. The caller's pointer may be dangling afterwards, so it must go on with the
// result.
Param* ParamList::applyElementToChild(const QDomElement& element, Param* item)
{
    Factory* factory = itemFactory();
    if (!factory)
        throw Exception(path() + QStringLiteral(".applyElementToChild but no param factory to help"),
            Exception::SeverityFatal);
    const QString classAttribute = QStringLiteral("class");
    QString cls;
    if (element.hasAttribute(classAttribute))
        cls = element.attribute(classAttribute);
    else
        cls = item ? item->className() : defaultItemClassName();

    int oldPosition = -1;
    if (item) {
        oldPosition = children().indexOf(item);
        bool replace = false;
        // Two class names served by the same creator count as the same class, and the item is
        // kept.
        if (item->className() != cls && factory->creatorOf(item->className()) != factory->creatorOf(cls))
            replace = true;
        else if (item->xmlVersion() != xmlVersionOf(element))
            replace = true;
        if (replace) {
            // Removed before its successor is made, so that the name is free again.
            removeChild(item);
            item = nullptr;
        }
    }
    if (!item) {
        item = addNamedChild(element.tagName(), cls);
        if (!item)
            return nullptr;
        if (oldPosition >= 0) {
            QList<Param*>& kids = childList();
            const int at = kids.indexOf(item);
            // Replacing b in [a, b, c] leaves [a, c]; a successor added at the end gives [a, c,
            // b'], and moving it from 2 to 1 gives [a, b', c].
            if (at >= 0 && at != oldPosition && oldPosition < kids.size())
                kids.move(at, oldPosition);
        }
    }
    VersionException::check(item->path(), xmlVersionOf(element), item->xmlVersion(),
                            static_cast<Exception::Severity>(0));
    item->loadXml(element);
    return item;
}

// Renames the elements after the children at the same positions, so that loadXml(), which matches
// by name, pairs them by order. With children [x, y] and three elements, the third gets a new
// child and its generated name; surplus children are removed by loadXml().
void ParamList::loadXmlByPosition(const QDomElement& element)
{
    Transaction guard(false);
    // A deep copy, so that the renaming does not reach the caller's document.
    QDomElement copy = element.cloneNode(true).toElement();
    int index = 0;
    for (QDomElement child = copy.firstChildElement(); !child.isNull(); child = child.nextSiblingElement(), ++index) {
        if (index < count()) {
            child.setTagName(children().at(index)->objectName());
            continue;
        }
        const QString cls = child.hasAttribute(QStringLiteral("class")) ? child.attribute(QStringLiteral("class"))
                                                                         : itemClassName();
        if (Param* item = addChild(cls))
            child.setTagName(item->objectName());
    }
    // Not virtual: the indexed lists route their own loadXml here.
    ParamList::loadXml(copy);
}

Param* ParamList::applyDocumentToChild(const ParamDoc& doc, Param* item)
{
    QDomElement element = doc.documentElement();
    // If the item has to be replaced, its successor is named after the tag and so keeps the old
    // name.
    if (item)
        element.setTagName(item->objectName());
    return applyElementToChild(element, item);
}

// --- Param overrides ---

QString ParamList::uiNameShort() const
{
    return QStringLiteral("%1 (%2)").arg(objectName(), tr("List of %1s").arg(itemClassName()));
}

bool ParamList::isValid(QString& reason) const
{
    return isListValid(true, reason);
}

bool ParamList::validateInTransaction(QString& reason) const
{
    // Leaves out the recursive check of the items. The call is virtual, so a typed list's check of
    // item classes applies here too.
    return isListValid(false, reason);
}

Param::TypeE ParamList::type() const
{
    return LIST;
}

bool ParamList::isStorable() const
{
    return true;
}

QString ParamList::typeString() const
{
    return itemClassName();
}

void ParamList::uncacheChild(Param* child)
{
    if (child)
        uncacheName(child->objectName());
}

void ParamList::clearChildCache(Param*)
{
    uncacheName(QString());
}

void ParamList::rollback()
{
    // Items still waiting to be made were never part of a change.
    const QList<Param*> current = madeChildList();
    // Deletes what was added since the last commit, walking a copy of the list.
    for (Param* item : current) {
        if (!mCommittedItems.contains(item)) {
            item->die();
            setChangeStamp(nextChangeStamp());
            delete item;
        }
    }
    QList<Param*>& kids = madeChildList();
    // Rebuilt from the committed list, which brings back removed items and also undoes sorting and
    // swapping.
    kids.clear();
    for (Param* item : mCommittedItems) {
        if (item)
            kids.append(item);
    }
    uncacheName(QString());
    setChangeStamp(nextChangeStamp());
    for (Param* item : kids)
        item->leaveDeathRow();
    Param::rollback();
}

void ParamList::commit()
{
    // A copy, because mCommittedItems shrinks inside the loop.
    const QList<Param*> committed = mCommittedItems;
    const QList<Param*>& kids = madeChildList();
    for (Param* item : committed) {
        if (item && !kids.contains(item)) {
            mCommittedItems.removeAll(item);
            item->die();
            delete item;
        }
    }
    // New items and the current order become the state that the next rollback returns to. From
    // committed [a, b] and children [b, c], a is deleted and [b, c] is kept.
    mCommittedItems = kids;
    Param::commit();
}

QString ParamList::className() const
{
    return staticClassName();
}

QString ParamList::classTag() const
{
    return staticClassTag();
}

const QString& ParamList::staticClassName()
{
    static const QString name = demangledName<ParamList>();
    return name;
}

const QString& ParamList::staticClassTag()
{
    // Each level of inheritance appends its own class name in brackets, so the tag reads from the
    // base class to the derived one.
    static const QString tag = Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

// --- hooks ---

QString ParamList::itemClassName() const
{
    return Param::staticClassName();
}

// An override may return null when items cannot be made by name; addNamedChild() and
// applyElementToChild() check for that.
Factory* ParamList::itemFactory() const
{
    return FactoryT<Param>::instance();
}

// Separate from itemClassName() so that a list can create a more specific class than the one it
// names its items after.
QString ParamList::defaultItemClassName() const
{
    return itemClassName();
}

bool ParamList::isListValid(bool recursive, QString& reason) const
{
    Transaction guard(true);
    // A list without limits is not counted: counting makes the items it
    // makes when first read.
    const bool limited = mMinQty > 0 || mMaxQty != NoLimit;
    const unsigned n = limited ? unsigned(count()) : 0;
    if (limited && (n < mMinQty || n > mMaxQty)) {
        // A null string asks for no text; a caller that wants the message has to pass a non-null
        // one, which may be empty.
        if (!reason.isNull())
            reason = uiNameLong() + QStringLiteral(": ") +
                     tr("Item quantity in list (%1) out of range (min:%2 max:%3).").arg(n).arg(mMinQty).arg(mMaxQty);
        return false;
    }
    if (recursive)
        return Param::isValid(reason);
    return true;
}

namespace {
Param* createList(Param* parent, const QString& name)
{
    return new ParamList(parent, name, 0, ParamList::NoLimit);
}

// Runs during static initialisation, so that lists can be created by class name afterwards. Lists
// made this way start empty and without limits.
const bool gRegistered = [] {
    FactoryT<ParamList>::sFactory = new FactoryT<ParamList>(ParamList::staticClassName());
    FactoryT<ParamList>::sFactory->Register(ParamList::staticClassName(), &createList);
    return true;
}();
} // namespace

} // namespace param
} // namespace zel
