#pragma once

#include "config/inspection/inspection.h"

namespace zel::config {

// The frame count of an encoded data file; it applies only while the
// encoder set-up places frames on the grid.
class Inspection::FrameQty : public param::LeafT<BaseType<unsigned int>>
{
public:
    FrameQty(param::Param* parent, const QString& name);
    ~FrameQty() override;

    bool isApplicable(const param::Param* child = nullptr) const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
