#include "ylib/yxmlparser.h"

#include "dorvutils/exception.h"
#include "ylib/partialcopy.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

constexpr zel::Exception::Severity severity = zel::Exception::SeverityMissing;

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

// The whole document is written into a partial copy beside the file and
// renamed over it: a failure at any point keeps the old file, a killed save
// leaves a copy that the start removes, and a name up to the folder's limit
// still has room for its copy's name.
void YXmlParser::save(QFile& file)
{
    const QString name = file.fileName();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly | QIODevice::Text);
        QTextStream stream(&buffer);
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        // A declaration in the document may name another encoding; the stream
        // then follows it, so the bytes always match what the file says.
        mDocument.save(stream, 4);
        stream.flush();
    }
    // A link is followed, as an editor would: the file it names is replaced.
    const QString cause = zel::partialcopy::replaceWithBytes(QFileInfo(name), bytes);
    if (!cause.isEmpty())
        throwWriteError(name, cause);
    mFileName = name;
}
