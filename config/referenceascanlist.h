#pragma once

#include "config/referenceascan.h"

#include "paramsys/paramlistt.h"

// The reference A-scans of a configuration, its branch
// "referencesAScansList": up to 100, checked when the transaction validates.

namespace zel::config {

class ReferenceAScanList : public param::ParamListT<ReferenceAScan>
{
public:
    ReferenceAScanList(param::Param* parent, const QString& name);
    ~ReferenceAScanList() override;

    // Adds a reference and returns its object name.
    QString addReference(const QString& displayName, const QVector<short>& samples);
    // The same under the first free "Reference N", N from the count + 1.
    QString addNumberedReference(const QVector<short>& samples);

    bool isStorable() const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
