// A parameter whose children are a variable number of like items.
//
// The open files, the probes, wedges and scans of a configuration, the devices,
// the cursors and views of a session. Items are created by class name through
// the list's item factory, named uniquely within the list, kept in order, and
// added and removed only inside a transaction. A removed item is never deleted
// at once: it waits on death row until the transaction commits, and comes back
// when it rolls back. The item count is checked against a minimum and a maximum
// when the transaction validates.
#pragma once

#include "paramsys/param.h"

#include <QList>

namespace zel {
namespace param {

class Factory;
class ParamDoc;

class ParamList : public Param
{
    Q_OBJECT
public:
    class ItemSelection;
    class LeafQty;
    class LeafIndex;

    // The largest maximum: no practical limit.
    static constexpr unsigned NoLimit = 4294967295u;

    ParamList(Param* parent, const QString& name, unsigned minQty, unsigned maxQty);
    ~ParamList() override;

    // --- adding ---
    // A null className means defaultItemClassName().
    Param* addNamedChild(const QString& name, const QString& className = QString());
    // An item with a generated name: a plain list names items after their own
    // class, a typed list after its item class.
    Param* addChild(const QString& className = QString());
    Param* addUniquelyNamedChild(const QString& nameBase, const QString& className = QString());
    // nameBase with "::" made "_", followed by the process-wide counter of at
    // least three digits, skipping names the list already has.
    QString uniqueChildName(QString nameBase);
    // Adopts a parameter without parent.
    void addChild(Param* item);

    // --- removing and resizing ---
    // Puts the item (the last one for null) on death row and out of the list;
    // an item added in this transaction is deleted at once.
    void removeChild(Param* item);
    void clear();
    bool setQty(unsigned qty, const QString& className = QString());
    Param* replaceChild(Param* item, const QString& className);

    // --- access ---
    using Param::operator[];
    Param* operator[](unsigned index) const;
    Param* operator[](unsigned index) { return static_cast<const ParamList&>(*this)[index]; }
    Param* operator[](int index) const { return (*this)[unsigned(index)]; }
    int count() const { return children().size(); }
    bool hasChild(const QString& name) const;
    QList<Param*> deathRowChildren() const;
    void sortChildrenByName();
    unsigned minQty() const { return mMinQty; }
    unsigned maxQty() const { return mMaxQty; }
    bool isDestroying() const { return mDestroying; }
    // Whether a rollback of the open transaction would delete the item: one
    // added, copied in or made since the list last committed.
    bool isNewItem(const Param* item) const;
    bool isLoading() const { return mLoading; }

    // --- change brackets around direct changes of childList() ---
    void beginChildrenChange();
    void endChildrenChange();

    // --- XML ---
    QDomElement saveXml(ParamDoc& doc) const override;
    void loadXml(const QDomElement& element) override;
    Param* applyElementToChild(const QDomElement& element, Param* item);
    void loadXmlByPosition(const QDomElement& element);
    void loadXmlByIndex(const QDomElement& element) { loadXmlByPosition(element); }
    Param* applyDocumentToChild(const ParamDoc& doc, Param* item);

    // --- Param overrides ---
    QString uiNameShort() const override;
    bool isValid(QString& reason) const override;
    using Param::isValid;
    Param::TypeE type() const override;
    bool isStorable() const override;
    QString typeString() const override;
    void uncacheChild(Param* child) override;
    void clearChildCache(Param* child) override;
    void rollback() override;
    void commit() override;
    QString className() const override;
    QString classTag() const override;
    bool validateInTransaction(QString& reason) const override;

    // --- the hooks of typed lists ---
    virtual QString itemClassName() const;
    virtual Factory* itemFactory() const;
    virtual QString defaultItemClassName() const;
    // The item count within the limits; with `recursive` also every item valid.
    // A null reason asks for the verdict alone.
    virtual bool isListValid(bool recursive, QString& reason) const;

    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    // Typed lists fill their minimum themselves, once their own hooks apply.
    void setMinQty(unsigned minQty) { mMinQty = minQty; }
    // Lists whose bound follows something else (a product) move it.
    void setMaxQty(unsigned maxQty) { mMaxQty = maxQty; }
    void fillToMinimum();

private:
    quint64 mChangeTransactionId = 0;
    bool mDestroying = false;
    QList<Param*> mCommittedItems;
    QList<Param*> mChangeSnapshot;
    unsigned mMaxQty;
    unsigned mMinQty;
    bool mLoading = false;
};

} // namespace param
} // namespace zel
