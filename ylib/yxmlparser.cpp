#include "ylib/yxmlparser.h"

#include "dorvutils/exception.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>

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

void YXmlParser::scanElement(const QXmlStreamReader&, bool) {}

// Files come from other people, and every consumer of a DOM tree (and the
// tree's own destructor) recurses along its nesting: a document nested deeper
// than any of ours is refused before the DOM is built, and so is what a
// format's reader refuses while scanning. The scan stops at the first fault
// of its own; the DOM parser then reports that fault in its words.
void YXmlParser::checkStructure(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > maxDepth)
                throwParseError(int(reader.lineNumber()), int(reader.columnNumber()),
                                QCoreApplication::translate("QApplication", "elements nested deeper than %1 levels")
                                    .arg(maxDepth));
            scanElement(reader, true);
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            scanElement(reader, false);
        }
    }
}

// Parsed into a separate document, so that a broken input leaves the current
// one as it was.
QDomDocument YXmlParser::parse(const QByteArray& bytes)
{
    checkStructure(bytes);
    QDomDocument parsed;
    QString message;
    int line = 0;
    int column = 0;
    if (!parsed.setContent(bytes, &message, &line, &column))
        throwParseError(line, column, message);
    return parsed;
}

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
    const QByteArray bytes = file.readAll();
    file.close();
    mDocument = parse(bytes);
    mFileName = file.fileName();
}

void YXmlParser::loadFromByteArray(const QByteArray& bytes)
{
    mDocument = parse(bytes);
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
        // Taken before cancelWriting(), which puts its own text in its place.
        const QString cause = out.errorString();
        out.cancelWriting();
        throwWriteError(name, cause);
    }
    if (!out.commit())
        throwWriteError(name, out.errorString());
    mFileName = name;
}
