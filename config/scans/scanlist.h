#pragma once

#include "config/scans/scan.h"

#include "paramsys/paramlistt.h"

// The scans of a configuration, its branch "scans". The product of the
// configuration bounds how many there may be, of each kind and together; a
// new configuration holds one sectorial scan, and an item added without a
// class name is one.

namespace zel::config {

class ScanList : public param::ParamListT<Scan>
{
public:
    ScanList(param::Param* parent, const QString& name);
    ~ScanList() override;

    QString defaultItemClassName() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    void rollback() override;
    void commit() override;
    bool isListValid(bool recursive, QString& reason) const override;

    // A value of the product description of the configuration that holds
    // `param`; the fallback when the key is absent or there is none.
    static int productLimit(const param::Param* param, const QString& key, int fallback);
    static bool productFlag(const param::Param* param, const QString& key, bool fallback);

    // What a device that cannot acquire phased-array and single-element
    // data together refuses with.
    static QString simultaneousPAUTRefusal();
    // Whether `self`'s product cannot acquire both kinds together and a
    // sibling of `self` in its list, not on its way out, is of the other
    // kind (`phasedArray` tells a T's kind).
    template <class T, class Kind>
    static bool meetsOtherKind(const T* self, Kind phasedArray);

    ZEL_PARAM_CLASS_IDENTITY

private:
    // The bound as it stood at the last commit, restored by a rollback.
    unsigned mCommittedMaximum;
};

template <class T, class Kind>
bool ScanList::meetsOtherKind(const T* self, Kind phasedArray)
{
    if (productFlag(self, QStringLiteral("limits/simultaneousPAUT"), false))
        return false;
    const bool mine = phasedArray(self);
    const param::Param* list = self->parentParam();
    for (const param::Param* sibling : list ? list->children() : QList<param::Param*>()) {
        const auto* other = dynamic_cast<const T*>(sibling);
        if (other && other != self && !other->isDying() && !other->isOnDeathRow() && phasedArray(other) != mine)
            return true;
    }
    return false;
}

// The choice of one scan of a scan list, filtered by kind.
class Scan::ItemSelection : public param::ParamListT<Scan>::ItemSelection
{
public:
    enum Mode {
        Any,
        PhasedArray,
        Sectorial,
        Linear,
        Mono,
        Conventional,
        TOFD,
        NotTOFD,
        PhasedArrayFull,
        MonoFull,
        NotTOFDFull,
        PhasedArrayFullOnWedgeWithoutIft,
    };
    ItemSelection(param::Param* parent, const QString& name, param::ParamList* list, unsigned mode);
    unsigned mode() const { return mMode; }
    bool isSelectableItem(const Scan* scan) const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
private:
    unsigned mMode;
};

} // namespace zel::config
