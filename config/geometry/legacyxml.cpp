/*
 * Gives the upgrade code for older documents lenient reads and plain writes. A failed lookup
 * yields 0 instead of an error, so a caller cannot tell a missing number from a stored 0.
 */
#include "config/geometry/legacyxml.h"

#include <QLocale>
#include <QStringList>

namespace zel::config::legacyxml {

QString numberText(double value)
{
    return QLocale::c().toString(value, 'g', 15);
}

double leafNumber(const QDomElement& element, const QString& path)
{
    QDomElement at = element;
    // For "topLeftBevel/width" the walk enters the first topLeftBevel child, then the first width
    // child inside it.
    for (const QString& name : path.split(QLatin1Char('/'))) {
        at = at.firstChildElement(name);
        if (at.isNull())
            return 0.0;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(at.attribute(QStringLiteral("leafValue")).trimmed(), &ok);
    return ok ? value : 0.0;
}

QDomElement appendLeaf(QDomElement& parent, const QString& name, const QString& leafValue)
{
    QDomElement child = parent.ownerDocument().createElement(name);
    child.setAttribute(QStringLiteral("leafValue"), leafValue);
    parent.appendChild(child);
    return child;
}

} // namespace zel::config::legacyxml
