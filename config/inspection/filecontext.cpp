#include "config/inspection/filecontext.h"

#include "paramsys/param.h"
#include "paramsys/transaction.h"

namespace zel::config {

FileContext::NotOnFileException::NotOnFileException(const QString& path)
    : Exception(QStringLiteral("config::File::fileOf(%1) is not on a file in the tree").arg(path),
        Exception::SeverityError)
{
}

FileContext* FileContext::fileOf(const QObject* object)
{
    if (!object)
        throw Exception(QStringLiteral("File::fileOf(NULL) invalid argument"), Exception::SeverityFatal);
    param::Transaction guard(true);
    const auto* start = qobject_cast<const param::Param*>(object);
    for (const param::Param* p = start; p; p = p->parentParam()) {
        if (const auto* file = dynamic_cast<const FileContext*>(p))
            return const_cast<FileContext*>(file);
    }
    throw NotOnFileException(start ? start->path() : object->objectName());
}

} // namespace zel::config
