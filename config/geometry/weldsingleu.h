#pragma once

#include "config/geometry/weldasymetricalsingleu.h"

// The symmetrical single U: the top right bevel mirrors the top left one.

namespace zel::config {

class WeldSingleU : public WeldAsymetricalSingleU
{
public:
    WeldSingleU(param::Param* parent, const QString& name);
    ~WeldSingleU() override;

    void loadXml(const QDomElement& element) override;
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    enums::Weld::Type::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    void tie();
};

} // namespace zel::config
