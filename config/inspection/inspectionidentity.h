#pragma once

#include "config/inspection/inspection.h"

#include "paramsys/leafinput.h"
#include "paramsys/leafqty.h"

// The job and operator texts a report prints, the set-up lock, the short
// menu, and the probe and scan counts of an inspection.

namespace zel::config {

#define ZEL_INSPECTION_TEXT_LEAF(Name)                                                                       \
    class Inspection::Name : public param::LeafInput<BaseType<QString>>                                     \
    {                                                                                                        \
    public:                                                                                                  \
        Name(param::Param* parent, const QString& name);                                                     \
        ~Name() override;                                                                                    \
        WidgetProps widgetProperties() const override;                                                       \
        ZEL_INSPECTION_TEXT_LEAF_EXTRA                                                                       \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
        ZEL_PARAM_VOCABULARY                                                                                 \
    };

#define ZEL_INSPECTION_TEXT_LEAF_EXTRA
ZEL_INSPECTION_TEXT_LEAF(JobCustomerName)
ZEL_INSPECTION_TEXT_LEAF(Site)
ZEL_INSPECTION_TEXT_LEAF(OperatorName)
ZEL_INSPECTION_TEXT_LEAF(ProcedureRef)
ZEL_INSPECTION_TEXT_LEAF(CouplantName)
#undef ZEL_INSPECTION_TEXT_LEAF_EXTRA
// The qualification offers the usual certifications; any text stays
// acceptable.
#define ZEL_INSPECTION_TEXT_LEAF_EXTRA ChoiceList choices(bool validOnly) const override;
ZEL_INSPECTION_TEXT_LEAF(OperatorQualification)
#undef ZEL_INSPECTION_TEXT_LEAF_EXTRA
#undef ZEL_INSPECTION_TEXT_LEAF

#define ZEL_INSPECTION_FLAG_LEAF(Name)                                                                       \
    class Inspection::Name : public param::LeafInput<BaseType<bool>>                                        \
    {                                                                                                        \
    public:                                                                                                  \
        Name(param::Param* parent, const QString& name);                                                     \
        ~Name() override;                                                                                    \
        WidgetProps widgetProperties() const override;                                                       \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
        ZEL_PARAM_VOCABULARY                                                                                 \
    };

ZEL_INSPECTION_FLAG_LEAF(LockSetup)
ZEL_INSPECTION_FLAG_LEAF(ShortMenu)
#undef ZEL_INSPECTION_FLAG_LEAF

class Inspection::ProbeQty : public param::ParamList::LeafQty
{
public:
    ProbeQty(param::Param* parent, const QString& name, param::ParamList* probes);
    ~ProbeQty() override;

    WidgetProps widgetProperties() const override;
    BaseType<unsigned int> defaultValue() const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Inspection::ScanQty : public param::ParamList::LeafQty
{
public:
    ScanQty(param::Param* parent, const QString& name, param::ParamList* scans);
    ~ScanQty() override;

    WidgetProps widgetProperties() const override;
    BaseType<unsigned int> min() const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

} // namespace zel::config
