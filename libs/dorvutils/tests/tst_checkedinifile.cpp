// Settings and INI files with stored values that Qt's reader cannot take:
// the values are found whatever the INI syntax around them, dropped, and the
// rest of the file reads as before.
#include "dorvutils/checkedinifile.h"
#include "dorvutils/storedvariant.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>

using zel::CheckedIniFile;

namespace {

// The macro must be a string literal, since the compiler joins it with the slash inside
// QStringLiteral.
QString dataPath(const QString& name)
{
    return QStringLiteral(ECHOPLAN_TEST_DATA "/") + name;
}

// A file that cannot be opened gives the same empty array as an empty file, so the tests compare
// the result with content that is known not to be empty.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly empties an existing file first. The result is false on a failed open or a short write.
// The file is closed on return, so a store opened next on the same path finds the bytes there.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Bytes as the INI text of a stored value: every byte a hex escape, so that
// no escape runs into the next byte.
QByteArray escaped(const QByteArray& bytes)
{
    QByteArray text;
    // The cast to uchar keeps a byte such as 0xff from being formatted as a negative number where
    // char is signed. It becomes "\xff", and a zero byte becomes "\x0".
    for (char c : bytes)
        text += "\\x" + QByteArray::number(uchar(c), 16);
    return text;
}

// The bytes of a container variant whose element count is huge, in the
// stream format settings use for "@Variant(" (Qt 4.0: no null flag) or
// "@DateTime(" (Qt 5.6).
QByteArray hugeCount(quint32 type, QDataStream::Version version = QDataStream::Qt_4_0)
{
    // Only the type, the flag where the version has one, and the count are written, with no
    // element after them. A list at Qt 4.0 is thus 8 bytes: the type 9, then the count 0x7fffffff.
    // From Qt 4.2 on it is 9 bytes. A reader that reserves room by the count alone would ask for
    // over two thousand million elements.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    out << type;
    if (version >= QDataStream::Qt_4_2)
        out << qint8(0);
    out << quint32(0x7fffffff);
    return bytes;
}

// The cases below cut this text by position: mid(1) leaves out the at sign and mid(9) the whole
// "@Variant(", so the opening must stay nine characters long.
const QByteArray hugeList = "@Variant(" + escaped(hugeCount(QMetaType::QVariantList)) + ")";

// Goes through a stored settings file rather than bytes made here, and checks that exactly one key
// is dropped, that the warning names both file and key, and that text, list and grouped values
// around it still read.
TEST(CheckedIniFile, TheDamagedLineOfTheSettingsFileIsDropped)
{
    const QString path = dataPath(QStringLiteral("settings-huge-list.conf"));
    CheckedIniFile file(path);
    EXPECT_EQ(file.droppedKeys(), QStringList{QStringLiteral("key")});
    EXPECT_EQ(file.warnings(),
              QStringList{path + QStringLiteral(": the stored value of \"key\" cannot be read and is dropped")});
    QSettings& settings = file.settings();
    // Dropping the line must leave text that QSettings parses without a format error.
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_FALSE(settings.contains(QStringLiteral("key")));
    EXPECT_EQ(settings.value(QStringLiteral("lastdirectory")).toString(), QStringLiteral("/home/inspector/scans"));
    EXPECT_EQ(settings.value(QStringLiteral("recentFileList")).toStringList(),
              QStringList({QStringLiteral("/a.utdata"), QStringLiteral("/b.utdata")}));
    EXPECT_EQ(settings.value(QStringLiteral("ylogger/runTimeLevel")).toInt(), 3);
}

// Each case is checked twice: on bare bytes through checkedBytes, which also reports the dropped
// keys, and then from a file through the constructor, where the neighbours of the damaged value
// must still be readable.
TEST(CheckedIniFile, DamagedValuesAreFoundWhateverTheSyntaxAroundThem)
{
    // The "@DateTime(" form is written with the Qt 5.6 stream version, so its bytes carry the null
    // flag that the "@Variant(" form lacks.
    const QByteArray dateTimeList = "@DateTime(" + escaped(hugeCount(QMetaType::QVariantList, QDataStream::Qt_5_6)) + ")";
    // An outer list with an honest count of 1 whose only element is the huge list. The outer count
    // passes any limit, so the damage is found only by a check that goes down into the elements.
    QByteArray nested;
    {
        QDataStream out(&nested, QIODevice::WriteOnly);
        out << quint32(QMetaType::QVariantList) << quint32(1);
    }
    nested += hugeCount(QMetaType::QVariantList);
    // The key is the name as QSettings reports it, with the group in front, so the grouped case
    // expects "scans/key" although its line says only "key".
    struct Case
    {
        const char* what;
        QByteArray text;
        const char* key;
    };
    // In the list case the damaged value is one entry of three, yet the whole key goes, not just
    // that entry. The continued line splits the word "Variant" over two lines, so both halves have
    // to be joined before the value can be recognised and both have to go.
    const Case cases[] = {
        {"list", "key=" + hugeList, "key"},
        {"string list", "key=@Variant(" + escaped(hugeCount(QMetaType::QStringList)) + ")", "key"},
        {"map", "key=@Variant(" + escaped(hugeCount(QMetaType::QVariantMap)) + ")", "key"},
        {"hash", "key=@Variant(" + escaped(hugeCount(QMetaType::QVariantHash)) + ")", "key"},
        {"nested list", "key=@Variant(" + escaped(nested) + ")", "key"},
        {"date-time form", "key=" + dateTimeList, "key"},
        {"quoted", "key=\"" + hugeList + "\"", "key"},
        {"spaces", "key  =   " + hugeList + "   ", "key"},
        {"in a list", "key=a, " + hugeList + ", b", "key"},
        {"escaped at sign", "key=\\x40" + hugeList.mid(1), "key"},
        {"continued line", "key=@Vari\\\nant(" + hugeList.mid(9), "key"},
        {"in a group", "[scans]\nkey=" + hugeList, "scans/key"},
        {"after a comment", "; a note\nkey=" + hugeList, "key"},
        {"windows line ends", "key=" + hugeList + "\r", "key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second [General] header brings the parser back to the top level after the case that
        // opens a group of its own. Without it "after" would be read as "scans/after" there.
        const QByteArray content = "[General]\nbefore=1\n" + c.text + "\n[General]\nafter=2\n";
        QStringList dropped;
        const QByteArray checked = CheckedIniFile::checkedBytes(content, nullptr, &dropped);
        EXPECT_EQ(dropped, QStringList{QString::fromLatin1(c.key)});
        // The search is for "Vari" and not for the whole word because the continued line breaks
        // the word at that point. A first half left behind would show up here.
        EXPECT_FALSE(checked.contains("Vari"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.ini"));
        ASSERT_TRUE(writeFile(path, content));
        CheckedIniFile file(path);
        QSettings& settings = file.settings();
        EXPECT_EQ(settings.value(QStringLiteral("before")).toInt(), 1);
        EXPECT_EQ(settings.value(QStringLiteral("after")).toInt(), 2);
        // The key must be absent, not present with an empty value, so that callers fall back to
        // their defaults.
        EXPECT_FALSE(settings.contains(QString::fromLatin1(c.key)));
    }
    // With a byte-order mark, and with the codec of the product descriptions.
    const QByteArray marked = "\xef\xbb\xbf[General]\nkey=" + hugeList + "\nafter=2\n";
    QStringList dropped;
    EXPECT_FALSE(CheckedIniFile::checkedBytes(marked, nullptr, &dropped).contains("Vari"));
    // mid(3) cuts off the three bytes of the mark, so the same text is checked once with the mark
    // and no codec, and once without it and with UTF-8.
    EXPECT_FALSE(CheckedIniFile::checkedBytes(marked.mid(3), QTextCodec::codecForName("UTF-8"), &dropped)
                     .contains("Vari"));
    // Both calls were given the same list, so each must append to it and not clear it: one key
    // from each makes two.
    EXPECT_EQ(dropped.size(), 2);
}

// Guards the other side of the check: a value that is sound must not be refused or rewritten,
// however odd its text or however large its count.
TEST(CheckedIniFile, WhatQSettingsWritesIsKeptByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("good.ini"));
    QVariantList many;
    // Ten thousand elements give a count that is large but backed by its data, so a fixed small
    // limit on counts would fail here.
    for (int i = 0; i < 10000; ++i)
        many << i;
    QVariantMap map{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QVariantList{QStringLiteral("x"), 2.5}}};
    // Chosen for what could mislead a scan of the INI text: a leading at sign, quotes, separators,
    // a closing bracket inside raw bytes, and the words "@Variant(" as plain text within a stored
    // list. The byte array needs its explicit length of 4 because it starts with a zero byte.
    const QVariantList values = {
        QStringLiteral("plain"),
        QStringLiteral("@at, \"quotes\", back\\slash;\nnew line\ttab  "),
        QString::fromUtf8("\xc2\xb5s \xc2\xb0 \xce\xa9"),
        QStringList{QStringLiteral("/a.utdata"), QStringLiteral("b, c")},
        QStringList{},
        QByteArray("\0\x01\xff)", 4),
        QVariant::fromValue<quint64>(18446744073709551615ull),
        QDateTime(QDate(2026, 12, 19), QTime(13, 38, 9), Qt::UTC),
        QPoint(-3, 7),
        QRect(1, 2, 3, 4),
        many,
        map,
        QVariantList{QVariantList{}, QVariant(), QStringLiteral("@Variant(")},
    };
    {
        // The block ends the life of this store, and its destructor writes the file, before the
        // bytes are read back.
        QSettings settings(path, QSettings::IniFormat);
        for (int i = 0; i < values.size(); ++i) {
            // The group keys overwrite one another: with 13 values, group0 ends with value 12,
            // group1 with value 10 and group2 with value 11. The "v" keys keep every value.
            settings.setValue(QStringLiteral("group%1/value").arg(i % 3), values[i]);
            settings.setValue(QStringLiteral("v%1").arg(i), values[i]);
        }
    }
    const QByteArray written = bytesOf(path);
    // Without a stored variant in the file the comparison below would pass without testing
    // anything.
    ASSERT_TRUE(written.contains("@Variant(")) << written.left(200).constData();
    QStringList dropped;
    EXPECT_EQ(CheckedIniFile::checkedBytes(written, nullptr, &dropped), written);
    EXPECT_TRUE(dropped.isEmpty()) << dropped.join(QLatin1Char(' ')).toStdString();

    CheckedIniFile file(path);
    EXPECT_TRUE(file.droppedKeys().isEmpty());
    // With nothing dropped, repair reports success and leaves the file as it was.
    EXPECT_TRUE(file.repair());
    EXPECT_EQ(bytesOf(path), written);
    for (int i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        const QString key = QStringLiteral("v%1").arg(i);
        // The comparison is with what QSettings itself reads, not with the values put in, because
        // INI text does not keep every type: a number comes back as text.
        EXPECT_EQ(file.settings().value(key), QSettings(path, QSettings::IniFormat).value(key));
    }
}

// The check alone changes only what is read; the damaged line leaves the file on disk when repair
// is called.
TEST(CheckedIniFile, RepairWritesTheFileWithoutTheDamagedLinesOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("own.conf"));
    const QByteArray before = "[General]\nlastdirectory=/scans\n";
    const QByteArray after = "\n[ylogger]\nrunTimeLevel=3\n";
    ASSERT_TRUE(writeFile(path, before + "key=" + hugeList + after));
    CheckedIniFile file(path);
    ASSERT_EQ(file.droppedKeys().size(), 1);
    EXPECT_TRUE(file.repair());
    // Only the text of the line goes and its line end stays. That is why "after" begins with a
    // newline, and the repaired file has an empty line before [ylogger].
    EXPECT_EQ(bytesOf(path), before + after);
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("lastdirectory")).toString(), QStringLiteral("/scans"));
    EXPECT_EQ(settings.value(QStringLiteral("ylogger/runTimeLevel")).toInt(), 3);

    // A file that is not there, or not readable, gives an empty store.
    CheckedIniFile missing(dir.filePath(QStringLiteral("missing.ini")));
    EXPECT_TRUE(missing.droppedKeys().isEmpty());
    EXPECT_TRUE(missing.settings().allKeys().isEmpty());
}

// The stream versions of settings: no null flag before Qt 4.2, Qt 5's type
// numbers from Qt 5.0 on.
TEST(StoredVariant, ReadsTheStreamsOfSettingsFiles)
{
    // Both the good and the huge value are read at each version, so that a bound on counts that
    // suits one layout cannot break another.
    for (QDataStream::Version version : {QDataStream::Qt_4_0, QDataStream::Qt_4_6, QDataStream::Qt_5_6}) {
        SCOPED_TRACE(int(version));
        // Mixes plain, nested and wide types, so that one misread length would shift all that
        // follows and spoil the comparison.
        const QVariantList value{1, QStringLiteral("two"), QVariantMap{{QStringLiteral("k"), 3.5}},
                                 QVariant::fromValue<quint64>(7), QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC)};
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(version);
            out << QVariant(value);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        // The reader must use the writer's version: at a later one it would take the first byte of
        // the data for a null flag.
        in.setVersion(version);
        QVariant read;
        ASSERT_TRUE(zel::readStoredVariant(in, read));
        EXPECT_EQ(read, QVariant(value));
        // The reader has to stop exactly behind the value. A byte too many or too few would
        // misplace whatever is stored next.
        EXPECT_TRUE(buffer.atEnd());

        QByteArray huge = hugeCount(QMetaType::QVariantList, version);
        QBuffer hugeBuffer(&huge);
        hugeBuffer.open(QIODevice::ReadOnly);
        QDataStream hugeIn(&hugeBuffer);
        hugeIn.setVersion(version);
        EXPECT_FALSE(zel::readStoredVariant(hugeIn, read));
        // The failure is left on the stream as well as returned, so code that only looks at the
        // status also sees it.
        EXPECT_EQ(hugeIn.status(), QDataStream::ReadCorruptData);
    }
    // A list of many empty variants fits at Qt 4.0 (four bytes each).
    QByteArray empties;
    {
        QDataStream out(&empties, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_0);
        QVariantList list;
        // A check that reckoned with too large a size for each element would take this honest
        // count of 100 for a damaged one.
        for (int i = 0; i < 100; ++i)
            list << QVariant();
        out << QVariant(list);
    }
    QBuffer buffer(&empties);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_4_0);
    QVariant read;
    EXPECT_TRUE(zel::readStoredVariant(in, read));
    EXPECT_EQ(read.toList().size(), 100);
}

// A type number that no type has, as a damaged header of a crash journal
// gave: Qt keeps 30 bits of it and would read the bytes as the type its low
// bits name, past the checks of that type's counts.
TEST(StoredVariant, ATypeNumberNoTypeHasIsRefused)
{
    struct Case
    {
        QDataStream::Version version;
        quint32 stored;
    };
    // QRect is type 19. In the second case the stored number is 0x40000074; taking off 97 gives
    // 0x40000013, and its low 30 bits are 19 again. Both cases would therefore pass for a
    // rectangle if the high bit were ignored.
    const Case cases[] = {
        {QDataStream::Qt_5_6, 0x40000000u | quint32(QMetaType::QRect)},
        // Qt 4's numbers from 128 on are Qt 5's plus 97.
        {QDataStream::Qt_4_6, 0x40000000u + 97u + quint32(QMetaType::QRect)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(c.version);
            // The flag and the rectangle are sound, so nothing but the type number can cause the
            // refusal.
            out << c.stored << qint8(0) << QRect(1, 2, 3, 4);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(c.version);
        QVariant read;
        EXPECT_FALSE(zel::readStoredVariant(in, read));
        EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
        EXPECT_FALSE(read.isValid());
    }
}

} // namespace
