// The application setup document and its record.
#include "setupfilestest.h"

#include "ylib/appsetupvalues.h"
#include "ylib/yxmlappsetup.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstring>

using namespace setupfiles;

namespace {

// Every field of the record in document order (the four bit fields first).
std::vector<int> fieldsOf(const AppSetupValues& v)
{
    // The position in this list matters: the tests below index into it (0 is the target pixel
    // size, 2 the cursor line width, 15 the ruler grid) and compare it with values listed in key
    // order. The int casts turn the bit fields into plain values.
    return { int(v.cursorSetup.targetPixelSize), int(v.cursorSetup.targetStyle), int(v.cursorSetup.lineWidth),
             int(v.cursorSetup.autoShowCurPos), v.envelopeLineWidth, v.envelopeColor, v.ascanLineWidth,
             v.ascanColor, v.ascanColorHighContrast, v.rulerAAxisBackground, v.rulerXAxisBackground,
             v.rulerYAxisBackground, v.rulerZAxisBackground, v.rulerMPAxisBackground, v.rulerFLAxisBackground,
             v.rulerGrid };
}

// One zero for each value fieldsOf returns, so a new field must lengthen both together or every
// comparison of the two fails on size.
const std::vector<int> zeros(16, 0);

QByteArray setupDocument(const QByteArray& groups)
{
    // The groups go in verbatim, so the caller supplies complete AppSetup elements; an empty
    // argument gives a valid document without a group.
    return "<!DOCTYPE AppSetup>\n<Application>\n" + groups + "</Application>\n";
}

QByteArray parameter(const char* key, int value)
{
    // The key is inserted without a change of letter case, which lets a test write it in lower
    // case. The value is written in decimal, so 0x123456 appears as 1193046.
    return QByteArray("<parameter name=\"") + key + "\"><int>" + QByteArray::number(value) + "</int></parameter>\n";
}

class AppSetup : public ::testing::Test
{
protected:
    // The file name is fixed, so all documents of one test share a path, and each must be loaded
    // before the next is written.
    QString file(const QByteArray& bytes) { return writeFile(QDir(mDir.path()), "setup.xml", bytes); }

    // GoogleTest builds a new fixture for each test, so no test sees another's files; the folder
    // is removed with the fixture.
    QTemporaryDir mDir;
};

TEST_F(AppSetup, BuiltInDocumentGivesTheTable)
{
    struct Row
    {
        const char* key;
        int value;
    };
    // The row number is the key number, because the loop below passes the same index to keyName
    // and to this table. A new key needs its row at the matching place, and its field at the same
    // place in fieldsOf.
    const Row table[] = {
        { "APPSETUP_CURSORSSETUP_TARGETPIXELSIZE", 5 },   { "APPSETUP_CURSORSSETUP_TARGETSTYLE", 1 },
        { "APPSETUP_CURSORSSETUP_LINEWIDTH", 1 },         { "APPSETUP_CURSORSSETUP_AUTOSHOWCURPOS", 1 },
        { "APPSETUP_ENVELOPEMODESETUP_LINEWIDTH", 2 },    { "APPSETUP_ENVELOPEMODESETUP_ENVELOPE", 0xFF0000 },
        { "APPSETUP_ASCAN_LINEWIDTH", 1 },                { "APPSETUP_ASCAN_ASCAN", 0x00FF00 },
        { "APPSETUP_ASCAN_ASCANHC", 0 },                  { "APPSETUP_RULER_AAXISBACKGROUND", 0x525DD3 },
        { "APPSETUP_RULER_XAXISBACKGROUND", 0xC452D3 },   { "APPSETUP_RULER_YAXISBACKGROUND", 0xDD6B1A },
        { "APPSETUP_RULER_ZAXISBACKGROUND", 0x1A2ADD },   { "APPSETUP_RULER_MPAXISBACKGROUND", 0x4FB520 },
        { "APPSETUP_RULER_FLAXISBACKGROUND", 0xE2D431 },  { "APPSETUP_RULER_GRID", 0x938888 },
    };
    std::vector<int> expected;
    for (int i = 0; i < YXmlAppSetup::KeyCount; ++i) {
        EXPECT_STREQ(YXmlAppSetup::keyName(i), table[i].key);
        expected.push_back(table[i].value);
    }
    YXmlAppSetup setup;
    AppSetupValues values;
    // The leading colon makes this a Qt resource path, so the document comes from the program
    // itself and no file on disk is involved.
    QStringList log = logTexts([&] { setup.load(values, QStringLiteral(":appsetup.xml")); });
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
    EXPECT_EQ(fieldsOf(values), expected);
    // The packed word: 5 | 1 << 5 | 1 << 7 | 1 << 12.
    quint32 word = 0;
    // The copy below takes exactly four bytes, so a bit field that spilled into a second word has
    // to stop the build here.
    static_assert(sizeof(AppSetupValues::CursorSetup) == sizeof(word), "one 32-bit word");
    std::memcpy(&word, &values.cursorSetup, sizeof word);
    // The shifts fix where each field begins: pixel size at bit 0, style at bit 5, line width at
    // bit 7 and the position flag at bit 12. With the table's values the word is 5 + 32 + 128 +
    // 4096 = 4261.
    EXPECT_EQ(word, 5u | 1u << 5 | 1u << 7 | 1u << 12);
    EXPECT_EQ(setup.document().doctype().name(), QStringLiteral("AppSetup"));
    EXPECT_EQ(setup.document().documentElement().tagName(), QStringLiteral("Application"));
}

TEST_F(AppSetup, BitFieldsKeepLowBitsAndMissingKeysStayZero)
{
    YXmlAppSetup setup;
    AppSetupValues values;
    const QStringList log = logTexts([&] {
        setup.load(values, file(setupDocument("<AppSetup name=\"1\">\n" +
                                              parameter("appsetup_cursorssetup_targetpixelsize", 40) +
                                              parameter("APPSETUP_CURSORSSETUP_AUTOSHOWCURPOS", 2) +
                                              parameter("APPSETUP_CURSORSSETUP_LINEWIDTH", 33) +
                                              parameter("APPSETUP_RULER_GRID", 0x123456) +
                                              "</AppSetup>\n<AppSetup name=\"1\">\n" +
                                              parameter("APPSETUP_RULER_GRID", 7) + "</AppSetup>\n")));
    });
    // A second group with a name already read is reported and passed over; it does not make the
    // load throw.
    EXPECT_THAT(log, ::testing::ElementsAre("An element named \"1\" already exists. Skipping..."));
    std::vector<int> expected = zeros;
    // 40 is 101000 in binary and the field keeps its five low bits, 01000, which gives 8. The key
    // was written in lower case, so this also shows that letter case does not matter.
    expected[0] = 8;
    // 33 is 100001 in binary, and its five low bits leave 1. The flag at index 3 was given 2,
    // whose lowest bit is 0, so it stays at zero.
    expected[2] = 1;
    // The value comes from the first group; the 7 in the skipped one must not show up here.
    expected[15] = 0x123456;
    EXPECT_EQ(fieldsOf(values), expected);
}

TEST_F(AppSetup, FailedLoadsLeaveTheRecordUnchanged)
{
    struct Case
    {
        const char* name;
        QByteArray bytes; // empty: no file
        // A null text marks the missing file, whose full message contains the path and is built in
        // the loop. The other texts are compared as prefixes, since the parser adds its own
        // details.
        QString message;
    };
    // Replacing the word Application changes the opening and the closing tag together, so "wrong
    // root" is still well-formed and fails on the tag name, not in the parser.
    const Case cases[] = {
        { "missing file", {}, QString() },
        { "malformed", "<Application><AppSetup>", QStringLiteral("YXmlAppSetup error: Parse error at line ") },
        { "wrong root", setupDocument("").replace("Application", "Setup"),
          QStringLiteral("YXmlAppSetup error in parseXml()") },
        { "group without name", setupDocument("<AppSetup>" + parameter("APPSETUP_RULER_GRID", 1) + "</AppSetup>"),
          QStringLiteral("YXmlAppSetup error in parseXml()") },
        { "no group", setupDocument(""), QStringLiteral("YXmlAppSetup: No app setup definition found") },
        { "no group 1", setupDocument("<AppSetup name=\"2\">" + parameter("APPSETUP_RULER_GRID", 1) + "</AppSetup>"),
          QStringLiteral("YXmlAppSetup: No app setup definition found") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file none.xml is never written, so opening it must fail.
        const QString path = c.bytes.isEmpty() ? mDir.filePath("none.xml") : file(c.bytes);
        YXmlAppSetup setup;
        AppSetupValues values;
        QString message;
        // The outer call keeps log output away from the test's own, and its result is dropped; the
        // inner one catches the exception and hands over its text.
        logTexts([&] { message = thrownMessage([&] { setup.load(values, path); }); });
        if (c.message.isNull())
            EXPECT_EQ(message, QStringLiteral("YXmlAppSetup error: Cannot open file %1:\nNo such file or directory")
                                   .arg(path));
        else
            EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        // A load that throws must not have stored part of the record, not even for "group without
        // name", which holds a readable grid value.
        EXPECT_EQ(fieldsOf(values), zeros);
    }
}

TEST_F(AppSetup, SaveAndLoadGiveTheSameRecord)
{
    AppSetupValues values;
    // 31 and 3 fill their fields completely, and 17 (10001 in binary) sets the highest and lowest
    // bit of the line width, so a field saved too narrow would come back changed.
    values.cursorSetup.targetPixelSize = 31;
    values.cursorSetup.targetStyle = 3;
    values.cursorSetup.lineWidth = 17;
    values.cursorSetup.autoShowCurPos = 1;
    values.envelopeColor = 0xABCDEF;
    // A negative number checks that the sign survives the way through the text.
    values.rulerGrid = -5;
    const QString path = mDir.filePath("saved.xml");
    YXmlAppSetup writer;
    writer.save(values, path);
    EXPECT_EQ(writer.fileName(), path);
    YXmlAppSetup reader;
    AppSetupValues read;
    reader.load(read, path);
    EXPECT_EQ(fieldsOf(read), fieldsOf(values));

    // The folder "missing" does not exist, so the file cannot be created and save has to throw
    // with the path in its message.
    const QString unwritable = mDir.filePath("missing/saved.xml");
    EXPECT_TRUE(thrownMessage([&] { writer.save(values, unwritable); })
                    .startsWith(QStringLiteral("YXmlAppSetup error: Error writing to file %1:\n").arg(unwritable)));
}

} // namespace
