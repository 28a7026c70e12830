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

    ZEL_PARAM_CLASS_IDENTITY

private:
    // The bound as it stood at the last commit, restored by a rollback.
    unsigned mCommittedMaximum;
};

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
