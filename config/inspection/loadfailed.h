#pragma once

#include "paramsys/leafrtinput.h"

// True from the start of a load until it completes: a file whose load failed
// does not validate.

namespace zel::config {

class LoadFailed : public param::LeafRTInput<BaseType<bool>>
{
public:
    LoadFailed(param::Param* parent, const QString& name);
    ~LoadFailed() override;

    int checkValue(QString& reason) const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
