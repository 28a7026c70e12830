#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

// The one reader of product-description values. Each caller passes its own
// default: an absent key is normal; a text that does not convert is logged
// once and gives the default.

namespace zel::config {

int productValue(const QHash<QString, QVariant>& map, const QString& key, int fallback);
bool productValue(const QHash<QString, QVariant>& map, const QString& key, bool fallback);
QString productValue(const QHash<QString, QVariant>& map, const QString& key, const QString& fallback);
QStringList productValue(const QHash<QString, QVariant>& map, const QString& key, const QStringList& fallback);

} // namespace zel::config
