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

namespace deferredwatcher {

void adopt(Param* leaf, const Param* companion, Watcher* watcher, quint64 builtStamp)
{
    // The stamp before the parent: a branch that keeps its newest stamp
    // takes the watcher's in, and an old one moves nothing.
    watcher->setChangeStamp(builtStamp);
    if (watcher->thread() != leaf->thread())
        watcher->moveToThread(leaf->thread());
    watcher->setParentParam(leaf);
    QList<Param*>& children = leaf->childList();
    const int companionAt = companion ? children.indexOf(const_cast<Param*>(companion)) : -1;
    children.move(children.indexOf(watcher), companionAt + 1);
    if (leaf->isDying()) {
        watcher->die();
        return;
    }
    // Before the dependency: going on death row tells the watcher's
    // dependents, and the leaf's own mark already stands.
    if (leaf->isOnDeathRow())
        watcher->putOnDeathRow();
    leaf->addDependency(watcher);
}

} // namespace deferredwatcher
} // namespace param
} // namespace zel
