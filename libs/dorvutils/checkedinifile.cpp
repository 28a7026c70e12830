/*
 * Filters the bytes of an INI file before QSettings decodes them. checkedBytes cuts the content
 * into logical lines, tracks the section, decodes each value into its texts and leaves out lines
 * where a stored variant fails to read. The constructor runs this once and keeps the result and
 * the dropped keys for the other methods. settings() builds its QSettings on first use, from the
 * file itself when nothing was dropped and from a temporary copy otherwise.
 */
#include "dorvutils/checkedinifile.h"

#include "dorvutils/storedvariant.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QVariant>

namespace zel {

namespace {

// The reading below follows QSettings' INI reader step by step (lines,
// quotes, escapes, lists), so that it finds exactly the values that
// QSettings would decode as stored variants.

bool isSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One logical line from dataPos on: its start, length and the position of
// its first '=' outside quotes (-1 when none). Comment lines are skipped; a
// backslash continues a line and quotes may span lines.
bool readIniLine(const QByteArray& data, int& dataPos, int& lineStart, int& lineLen, int& equalsPos)
{
    // The result is false only when the data holds no further line, which ends the caller's loop.
    const int dataLen = data.length();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = dataPos;
    while (lineStart < dataLen && isSpace(data.at(lineStart)))
        ++lineStart;

    int i = lineStart;
    while (i < dataLen) {
        char ch = data.at(i);
        while (!isSpecial(ch)) {
            if (++i == dataLen)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            // Only the first '=' separates key from value: a=b=c has the key a and the value b=c.
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                // Steps back so that the newline stays outside the line; the next call skips it as
                // space.
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            // The character after a backslash is consumed unseen, so an escaped quote does not
            // toggle inQuotes and an escaped newline does not end the line. CR and LF together
            // count as one newline.
            if (i < dataLen) {
                const char next = data.at(i++);
                if (i < dataLen) {
                    const char after = data.at(i);
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == lineStart + 1) {
                while (i < dataLen && (ch = data.at(i)) != '\n' && ch != '\r')
                    ++i;
                while (i < dataLen && isSpace(data.at(i)))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                // After other text a semicolon ends the line but stays unread, so the next call
                // meets it at its start and skips the comment.
                --i;
                goto done;
            }
        }
    }
done:
    dataPos = i;
    lineLen = i - lineStart;
    return lineLen > 0;
}

// Characters before limit stay even when they are spaces, because they came from escapes or
// quotes.
void chopTrailingSpaces(QString& text, int limit)
{
    int n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The texts of one value, from..to: one, or several for a list.
QStringList unescapedValues(const QByteArray& str, int from, int to, QTextCodec* codec)
{
    static const char escapeCodes[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' }, { 'n', '\n' },
        { 'r', '\r' }, { 't', '\t' }, { 'v', '\v' }, { '"', '"' }, { '?', '?' }, { '\'', '\'' },
        { '\\', '\\' } };
    // Commas outside quotes separate entries: the value a, "b, c" ,d gives the three texts a, then
    // b, c with its comma, then d.
    QStringList list;
    QString text;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    int i = from;
    int chopLimit = 0;

    const auto skipSpaces = [&] {
        while (i < to && (str.at(i) == ' ' || str.at(i) == '\t'))
            ++i;
    };
    // An escape of digits in base 8 or 16: as many digits as there are;
    // Qt keeps the low 16 bits of the value.
    const auto numericEscape = [&](unsigned value, int base) {
        // The octal caller passes its first digit as value: \101 starts at 1, then 1 * 8 + 0 = 8
        // and 8 * 8 + 1 = 65, the letter A. A long \x12345 keeps 0x2345.
        while (i < to) {
            const int digit = hexValue(str.at(i));
            if (digit < 0 || digit >= base)
                break;
            value = value * unsigned(base) + unsigned(digit);
            ++i;
        }
        text += QChar(ushort(value & 0xffff));
    };

    // Qt leaves trailing spaces when the value ends inside an escape.
    bool chopAtEnd = true;
    skipSpaces();
    chopLimit = text.length();
    while (i < to) {
        const char c = str.at(i);
        if (c == '\\') {
            ++i;
            if (i >= to) {
                chopAtEnd = false;
                break;
            }
            const char ch = str.at(i++);
            bool coded = false;
            for (const auto& code : escapeCodes) {
                if (ch == code[0]) {
                    text += QLatin1Char(code[1]);
                    coded = true;
                    break;
                }
            }
            if (coded) {
                // Protects the decoded character from chopping: a\x20 followed by two plain spaces
                // ends as a and one space, with chopLimit at 2.
                chopLimit = text.length();
                continue;
            }
            if (ch == 'x') {
                if (i >= to) {
                    chopAtEnd = false;
                    break;
                }
                if (hexValue(str.at(i)) >= 0) {
                    numericEscape(0, 16);
                    chopLimit = text.length();
                    continue;
                }
            } else if (ch >= '0' && ch <= '7') {
                numericEscape(unsigned(ch - '0'), 8);
                chopLimit = text.length();
                continue;
            } else if (ch == '\n' || ch == '\r') {
                if (i < to) {
                    const char after = str.at(i);
                    if ((after == '\n' || after == '\r') && after != ch)
                        ++i;
                }
            }
            // Reached by joined lines and by escapes that decode to nothing, whose backslash and
            // letter are both dropped.
            chopLimit = text.length();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = text.length();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingSpaces(text, chopLimit);
            isList = true;
            list.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipSpaces();
            chopLimit = text.length();
        } else {
            // c is taken without a test, since it can be a comma inside quotes; starting at i + 1
            // also keeps the loop moving.
            int j = i + 1;
            while (j < to && str.at(j) != '\\' && str.at(j) != '"' && str.at(j) != ',')
                ++j;
            if (codec)
                text += codec->toUnicode(str.constData() + i, j - i);
            else
                text += QString::fromLatin1(str.constData() + i, j - i);
            i = j;
        }
    }
    if (chopAtEnd && !quoted)
        chopTrailingSpaces(text, chopLimit);
    if (!isList)
        return { text };
    list.append(text);
    return list;
}

// False when text is a stored variant that cannot be read.
bool isReadable(const QString& text)
{
    if (!text.startsWith(QLatin1Char('@')) || !text.endsWith(QLatin1Char(')')))
        return true;
    // offset is the length of the prefix, 9 or 10 characters. The version fixes how the bytes are
    // laid out, so it has to match the one QSettings uses for that prefix.
    QDataStream::Version version;
    int offset;
    if (text.startsWith(QLatin1String("@Variant("))) {
        version = QDataStream::Qt_4_0;
        offset = 9;
    } else if (text.startsWith(QLatin1String("@DateTime("))) {
        version = QDataStream::Qt_5_6;
        offset = 10;
    } else {
        return true;
    }
    // Each character stands for one byte; the closing parenthesis stays on as a byte behind the
    // data.
    QByteArray bytes = text.mid(offset).toLatin1();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(version);
    QVariant value;
    return readStoredVariant(in, value);
}

QString groupKey(const QByteArray& section, const QByteArray& key)
{
    // Keys of the general section have no group: width under [General] stays width, under [view]
    // it becomes view/width.
    const QString name = QString::fromUtf8(key);
    if (section.isEmpty() || section.compare("general", Qt::CaseInsensitive) == 0)
        return name;
    return QString::fromUtf8(section) + QLatin1Char('/') + name;
}

} // namespace

QByteArray CheckedIniFile::checkedBytes(const QByteArray& content, QTextCodec* codec, QStringList* dropped)
{
    int dataPos = 0;
    // A byte-order mark makes QSettings read the texts as UTF-8.
    if (content.startsWith("\xef\xbb\xbf")) {
        // The mark overrides the caller's codec. Its three bytes are not parsed but still reach
        // the result, because copied begins at 0.
        codec = QTextCodec::codecForName("UTF-8");
        dataPos = 3;
    }
    QByteArray checked;
    int copied = 0;
    QByteArray section;
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    while (readIniLine(content, dataPos, lineStart, lineLen, equalsPos)) {
        // The section serves only to name dropped keys; without a closing bracket on the line, the
        // rest of the line is the name.
        if (content.at(lineStart) == '[') {
            const int close = content.indexOf(']', lineStart);
            section = (close == -1 || close >= lineStart + lineLen)
                ? content.mid(lineStart + 1, lineLen - 1)
                : content.mid(lineStart + 1, close - lineStart - 1);
            section = section.trimmed();
            continue;
        }
        if (equalsPos == -1)
            continue;
        // One unreadable entry drops the whole list, since a line is kept or left out as a unit.
        bool readable = true;
        for (const QString& text : unescapedValues(content, equalsPos + 1, lineStart + lineLen, codec))
            readable = readable && isReadable(text);
        if (readable)
            continue;
        int keyEnd = equalsPos;
        while (keyEnd > lineStart && (content.at(keyEnd - 1) == ' ' || content.at(keyEnd - 1) == '\t'))
            --keyEnd;
        if (dropped)
            dropped->append(groupKey(section, content.mid(lineStart, keyEnd - lineStart)));
        // Copies what lies between the last dropped line and this one. With a=1, b=2 and c=3 on
        // three lines and the second dropped, lineStart is 4 and lineLen 3: bytes 0 to 3 are
        // copied and copied becomes 7, so b's newline remains as an empty line.
        checked += content.mid(copied, lineStart - copied);
        copied = lineStart + lineLen;
    }
    // A dropped line has at least one character, so 0 means that nothing was cut.
    if (copied == 0)
        return content;
    checked += content.mid(copied);
    return checked;
}

CheckedIniFile::CheckedIniFile(const QString& path, const char* codec)
    : mPath(path)
    , mCodec(codec)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    mChecked = checkedBytes(file.readAll(), codec ? QTextCodec::codecForName(codec) : nullptr, &mDropped);
}

// Defined here because unique_ptr needs the full types to delete what the header only declares.
// mSettings is the last member and goes first, before the copy it reads is removed.
CheckedIniFile::~CheckedIniFile() = default;

QSettings& CheckedIniFile::settings()
{
    if (mSettings)
        return *mSettings;
    QString read = mPath;
    if (!mDropped.isEmpty()) {
        // Held as a member because QTemporaryFile deletes its file when destroyed. flush brings
        // the buffered bytes to the file before QSettings opens it by name.
        mCopy = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("echoplan-ini-XXXXXX.ini")));
        if (mCopy->open() && mCopy->write(mChecked) == mChecked.size() && mCopy->flush())
            read = mCopy->fileName();
        else
            read = QString();
        mCopy->close();
    }
    // Without a readable copy nothing is read: the file itself is not safe.
    mSettings = std::make_unique<QSettings>(read, QSettings::IniFormat);
    // Must come before any value is accessed, so that QSettings decodes the texts as they were
    // judged.
    if (!mCodec.isEmpty())
        mSettings->setIniCodec(mCodec.constData());
    return *mSettings;
}

QStringList CheckedIniFile::warnings() const
{
    QStringList lines;
    for (const QString& key : mDropped)
        lines << QStringLiteral("%1: the stored value of \"%2\" cannot be read and is dropped").arg(mPath, key);
    return lines;
}

bool CheckedIniFile::repair()
{
    if (mDropped.isEmpty())
        return true;
    // QSaveFile replaces the target only in commit, so a failed open or write leaves the old file
    // as it was. mDropped is kept, and warnings() still reports the keys afterwards.
    QSaveFile file(mPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(mChecked) != mChecked.size())
        return false;
    return file.commit();
}

} // namespace zel
