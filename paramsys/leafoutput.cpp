// The identity texts shared by the output and input leaf templates, and the
// refused-write line of computed leaves.
#include "paramsys/leafoutput.h"

#include "ylib/logger.h"

#include <QRegularExpression>

namespace zel {
namespace param {
namespace leafidentity {

QString templateInstanceName(const char* templateName, const QString& argument)
{
    // The value leaf writes an enumeration's list as "&enums::X::strings";
    // these classes store "&(enums::X::strings)".
    static const QRegularExpression address(QStringLiteral("&([A-Za-z_][A-Za-z0-9_:]*)"));
    QString inner = argument;
    inner.replace(address, QStringLiteral("&(\\1)"));
    const QString close = inner.endsWith(QLatin1Char('>')) ? QStringLiteral(" >") : QStringLiteral(">");
    return QStringLiteral("param::") + QLatin1String(templateName) + QLatin1Char('<') + inner + close;
}

QString extendedTag(const QString& baseTag, const QString& name)
{
    return baseTag + QLatin1Char('[') + name + QLatin1Char(']');
}

void logRefusedWrite(const Param* leaf, const QString& className, const QString& valueText)
{
    logger::error(leaf->path() + QLatin1Char('.') + className + QStringLiteral("::setValue(") + valueText
                  + QStringLiteral(") called!"));
}

} // namespace leafidentity
} // namespace param
} // namespace zel
