#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QtGlobal>

class QFile;

// A DOM document together with the name of the file it was last read from or
// written to: the base of the program's small XML files (application setup,
// colour palettes, layouts and sessions). Every failure throws zel::Exception
// of severity 4 with a fixed, translated text.
class Q_DECL_EXPORT YXmlParser
{
public:
    YXmlParser();
    ~YXmlParser();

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
    void load(QFile& file);
    void loadFromByteArray(const QByteArray& bytes);
    // The name the layout classes use for loadFromByteArray.
    void setContent(const QByteArray& bytes) { loadFromByteArray(bytes); }

    // Writes the document as UTF-8, four spaces per level. The file is
    // replaced only once everything is written: a failure keeps the old file.
    void save(QFile& file);

private:
    QDomDocument mDocument;
    QString mFileName;
};
