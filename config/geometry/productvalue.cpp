/*
 * Converts product-description values to the type of the caller's fallback, which also selects the
 * overload. The integer and boolean readers trim the text and report what they cannot convert; the
 * text and list readers return what is stored, even when it is empty.
 */
#include "config/geometry/productvalue.h"

#include "ylib/logger.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace zel::config {

namespace {
// Once per key and text, so that a reader called on every refresh does not
// flood the log.
void reportUnreadable(const QString& key, const QString& text, const char* kind)
{
    static QMutex mutex;
    static QSet<QString> reported;
    const QString id = key + QLatin1Char('=') + text;
    {
        // Test and insertion share one lock, so two threads cannot both find the id new; it is
        // released before logging.
        QMutexLocker lock(&mutex);
        if (reported.contains(id))
            return;
        reported.insert(id);
    }
    logger::error(QStringLiteral("Product description: \"%1\" of %2 is not %3; its default applies.")
                      .arg(text, key, QLatin1String(kind)));
}

QString textOf(const QVariant& value)
{
    // A list of 1 and 2 becomes "1,2", which the integer reader rejects.
    return value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
}
} // namespace

int productValue(const QHash<QString, QVariant>& map, const QString& key, int fallback)
{
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return fallback;
    const QString text = textOf(*it).trimmed();
    bool ok = false;
    // A failed conversion also yields 0, so ok is what tells it from a stored 0.
    const int value = text.toInt(&ok);
    if (ok)
        return value;
    reportUnreadable(key, text, "an integer");
    return fallback;
}

bool productValue(const QHash<QString, QVariant>& map, const QString& key, bool fallback)
{
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return fallback;
    const QString text = textOf(*it).trimmed();
    // Just these two words count, in any case: "1" is reported and gives the fallback.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    reportUnreadable(key, text, "true or false");
    return fallback;
}

QString productValue(const QHash<QString, QVariant>& map, const QString& key, const QString& fallback)
{
    const auto it = map.constFind(key);
    return it == map.constEnd() ? fallback : textOf(*it);
}

QStringList productValue(const QHash<QString, QVariant>& map, const QString& key, const QStringList& fallback)
{
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return fallback;
    // A single text becomes a list of one and is not split at commas.
    return it->type() == QVariant::StringList ? it->toStringList() : QStringList(it->toString());
}

} // namespace zel::config
