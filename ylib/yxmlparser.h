#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QtGlobal>

class QFile;
class QXmlStreamReader;

// A DOM document together with the name of the file it was last read from or
// written to: the base of the program's small XML files (application setup,
// colour palettes, layouts and sessions). Every failure throws zel::Exception
// of severity 4 with a fixed, translated text.
class Q_DECL_EXPORT YXmlParser
{
public:
    // Deeper documents are refused with the parse error.
    static constexpr int maxDepth = 256;

    YXmlParser();
    virtual ~YXmlParser();

    QDomDocument& document() { return mDocument; }
    const QDomDocument& document() const { return mDocument; }
    // The name the layout classes use for the same document.
    QDomDocument& doc() { return mDocument; }
    const QDomDocument& doc() const { return mDocument; }

    // Null until a file was read or written; empty after loadFromByteArray.
    const QString& fileName() const { return mFileName; }

    // The document as UTF-8 bytes, one space of indentation per level.
    QByteArray toByteArray() const;

    // Reads and parses the whole file. On failure the document is untouched.
    // Documents nested deeper than maxDepth elements fail as parse errors.
    void load(QFile& file);
    void loadFromByteArray(const QByteArray& bytes);
    // The name the layout classes use for loadFromByteArray.
    void setContent(const QByteArray& bytes) { loadFromByteArray(bytes); }

    // Writes the document as UTF-8, four spaces per level. The file is
    // replaced only once everything is written: a failure keeps the old file.
    void save(QFile& file);

protected:
    // Called for every element start and end while a read scans the input,
    // before the document is built: the reader of a format throws here to
    // refuse what it would refuse anyway, before building a DOM of it takes
    // long. Does nothing by default.
    virtual void scanElement(const QXmlStreamReader& reader, bool start);

private:
    void checkStructure(const QByteArray& bytes);
    QDomDocument parse(const QByteArray& bytes);

    QDomDocument mDocument;
    QString mFileName;
};
