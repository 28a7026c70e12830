#pragma once

#include "paramsys/classidentity.h"

#include "config/config.h"

#include "paramsys/leafinput.h"

// The identifier of the product a configuration targets; it selects the
// product description that "productMap" reads.

namespace zel::config {

class Config::ProductId : public param::LeafInput<BaseType<QString>>
{
public:
    ProductId(param::Param* parent, const QString& name, const QString& productId);
    ~ProductId() override;

    BaseType<QString> defaultValue() const override;
    bool isEnumerable() const override;
    // Every built-in product once, sorted by identifier; an identifier
    // without a description is still accepted (isValidValue).
    ChoiceList choices(bool validOnly) const override;
    bool isValidValue(const BaseType<QString>& value) const override;

    // The built-in products (display name, identifier), built on first use.
    static const ChoiceList& productList();
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
