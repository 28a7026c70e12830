/*
 * Builds the text of a failed child look-up on demand, from either a ready message or the path and
 * name saved at construction.
 */
#include "paramsys/childnotfoundexception.h"

#include "paramsys/param.h"

namespace zel {
namespace param {

ChildNotFoundException::ChildNotFoundException(const QString& message)
    : Exception(message, Exception::SeverityMinor)
    , mStoredMessage(message)
{
}

ChildNotFoundException::ChildNotFoundException(const QString& message, Severity severity)
    : Exception(message, severity), mStoredMessage(message)
{
}

ChildNotFoundException::ChildNotFoundException(const Param* param, const QString& name)
    : Exception(QString(), Exception::SeverityMinor)
    , mParam(param)
    , mName(name)
    , mPath(param ? param->path() : QString())
{
}

QString ChildNotFoundException::message() const
{
    // Tests for null, not empty, so an empty message that was given explicitly is returned as it
    // is. The parameter pointer below is only tested, never followed.
    if (!mStoredMessage.isNull())
        return mStoredMessage;
    if (mParam && !mName.isNull())
        return QStringLiteral("%1.operator[\"%2\"] item not found").arg(mPath, mName);
    return QStringLiteral("ChildNotFoundException");
}

} // namespace param
} // namespace zel
