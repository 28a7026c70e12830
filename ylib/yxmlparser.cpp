#include "ylib/yxmlparser.h"

#include "dorvutils/exception.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

namespace {

constexpr int severity = 4;

[[noreturn]] void throwParseError(int line, int column, const QString& message)
{
    throw zel::Exception(QCoreApplication::translate("QApplication", "Parse error at line %1, \n column %2:\n%3")
                             .arg(QString::number(line), QString::number(column), message),
                         severity);
}

[[noreturn]] void throwWriteError(const QString& fileName, const QString& reason)
{
    throw zel::Exception(
        QCoreApplication::translate("QApplication", "Error writing to file %1:\n%2").arg(fileName, reason), severity);
}

} // namespace

YXmlParser::YXmlParser() = default;

YXmlParser::~YXmlParser() = default;

QByteArray YXmlParser::toByteArray() const
{
    return mDocument.toByteArray(1);
}

void YXmlParser::load(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw zel::Exception(QCoreApplication::translate("QApplication", "Cannot open file %1:\n%2")
                                 .arg(file.fileName(), file.errorString()),
                             severity);
    // Parsed into a separate document, so that a broken file leaves the
    // current one as it was.
    QDomDocument parsed;
    QString message;
    int line = 0;
    int column = 0;
    const bool ok = parsed.setContent(&file, &message, &line, &column);
    file.close();
    if (!ok)
        throwParseError(line, column, message);
    mDocument = parsed;
    mFileName = file.fileName();
}

void YXmlParser::loadFromByteArray(const QByteArray& bytes)
{
    QDomDocument parsed;
    QString message;
    int line = 0;
    int column = 0;
    if (!parsed.setContent(bytes, &message, &line, &column))
        throwParseError(line, column, message);
    mDocument = parsed;
    mFileName = QLatin1String("");
}

void YXmlParser::save(QFile& file)
{
    const QString name = file.fileName();
    QSaveFile out(name);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        throwWriteError(name, out.errorString());
    QTextStream stream(&out);
    stream.setCodec(QTextCodec::codecForName("UTF-8"));
    // A declaration in the document may name another encoding; the stream then
    // follows it, so the bytes always match what the file says.
    mDocument.save(stream, 4);
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        out.cancelWriting();
        throwWriteError(name, out.errorString());
    }
    if (!out.commit())
        throwWriteError(name, out.errorString());
    mFileName = name;
}
