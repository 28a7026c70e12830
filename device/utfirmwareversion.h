#pragma once

#include "paramsys/classidentity.h"
#include "device/ut.h"

// The firmware version text of a unit's acquisition board.

namespace zel::device {

class UT::FirmwareVersion : public param::LeafT<BaseType<QString>>
{
public:
    FirmwareVersion(param::Param* parent, const QString& name);
    ~FirmwareVersion() override;

    QString uiNameShort() const override;
    QString helpString() const override;
    QString helpFile() const override;
    bool isShown() const override { return true; }

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::device
