#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;
class QTemporaryFile;
class QTextCodec;

namespace zel {

// Reads a settings or INI file that came from elsewhere (the program's own
// settings from an earlier run, product descriptions, device descriptors)
// without letting a damaged stored value take the program down. QSettings
// reads a stored variant ("@Variant(...)", "@DateTime(...)") with Qt's own
// data-stream reader, which reserves whatever element count the bytes claim:
// one damaged list aborts every start. Here every such value is judged by
// readStoredVariant first, and the lines of those that cannot be read are
// left out of what QSettings sees.
class Q_DECL_EXPORT CheckedIniFile
{
public:
    // Checks the file at path (a file or a resource). codec is the one its
    // reader sets with QSettings::setIniCodec (none: Latin-1, as QSettings).
    explicit CheckedIniFile(const QString& path, const char* codec = nullptr);
    ~CheckedIniFile();

    // The file's settings, read only, without the values that cannot be read
    // (when there are such values, a checked copy of the file is read).
    QSettings& settings();

    // The keys whose values were left out, as "group/key" the way the file
    // writes them, in file order; and one warning line for each, naming the
    // file and the key.
    const QStringList& droppedKeys() const { return mDropped; }
    QStringList warnings() const;

    // Writes the file again without the lines of the dropped keys, every
    // other byte as it was: for the program's own settings, which the
    // program would otherwise fail to read at every start. True when there
    // was nothing to drop or the file was written.
    bool repair();

    // The bytes of an INI file without the lines whose stored values cannot
    // be read; their keys are added to dropped.
    static QByteArray checkedBytes(const QByteArray& content, QTextCodec* codec, QStringList* dropped);

private:
    QString mPath;
    QByteArray mCodec;
    QByteArray mChecked;
    QStringList mDropped;
    std::unique_ptr<QTemporaryFile> mCopy;
    std::unique_ptr<QSettings> mSettings;
};

} // namespace zel
