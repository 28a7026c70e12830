#pragma once

#include "config/config.h"

#include "paramsys/output.h"

#include <QHash>
#include <QSet>
#include <QVariant>

// The settings of the product description of "productId", read from the
// built-in INI text ":/products/<id>.xml". An unsupported product gives an
// empty map that is invalid, so that acquisition is refused while edits go on.

namespace zel::config {

class Config::ProductMap : public param::Output<QHash<QString, QVariant>>
{
public:
    ProductMap(Config* config, const QString& name);
    ~ProductMap() override;

    bool recalculate() const override;
    int checkValue(QString& reason) const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

    // The resource of a product; empty for an identifier that cannot name
    // one (only letters, digits and '_' form a path).
    static QString resourcePath(const QString& productId);

private:
    Config* mConfig;
    // The reason the map is invalid; empty for a supported product.
    mutable QString mUnsupported;
    // Identifiers already reported, so each is posted and logged once.
    mutable QSet<QString> mReported;
};

} // namespace zel::config
