#pragma once

#include "config/config.h"

#include "paramsys/output.h"

#include <QHash>
#include <QVariant>

// The settings of the product description of "productId", read from the
// built-in resource ":/products/<id>.xml"; empty for an unknown product.

namespace zel::config {

class Config::ProductMap : public param::Output<QHash<QString, QVariant>>
{
public:
    ProductMap(Config* config, const QString& name);
    ~ProductMap() override;

    bool recalculate() const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
private:
    Config* mConfig;
};

} // namespace zel::config
