#pragma once

#include "device/ut.h"

#include "paramsys/paramlistt.h"

// The acquisition units of a device, the device's branch "ut".

namespace zel::device {

class UtList : public param::ParamListT<UT>
{
public:
    UtList(param::Param* parent, const QString& name);
    ~UtList() override;

    // The unit a new configuration selects: the first hardware unit, else the
    // first unit; throws ChildNotFoundException when there is none.
    UT* preferredUt() const;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::device
