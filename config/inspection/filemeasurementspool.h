#pragma once

#include "config/file.h"

#include "paramsys/leaf.h"
#include "paramsys/paramlistt.h"

// The free list of leaves that the sheets' measurement items use; never
// validated and never filled from a document.

namespace zel::config {

class File::MeasurementsPool : public param::ParamListT<param::Leaf>
{
public:
    MeasurementsPool(param::Param* parent, const QString& name);
    ~MeasurementsPool() override;

    void loadXml(const QDomElement& element) override;
    bool isListValid(bool recursive, QString& reason) const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
