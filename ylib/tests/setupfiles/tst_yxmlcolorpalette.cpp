// Colour palette files, the folder import and the built-in palettes.
#include "setupfilestest.h"

#include "ylib/colorpalette.h"
#include "ylib/yxmlcolorpalette.h"

#include <QDomDocument>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace setupfiles;
using ::testing::ElementsAre;

namespace {

// These texts are compared character for character with what the reader throws, so a change of
// wording there has to be made here as well.
const char* const rangeText = "In the View Color Palette XML, the \"pos\" attribute of <color> tags be a value between "
                              "-100 and 100 %FSH.";
const char* const numberText = "In the View Color Palette XML, the \"pos\" attribute of <color> tags is mandatory and "
                               "must be numerical.";
const char* const colorValueText = "In the View Color Palette XML, the \"value\" attribute of <color> tags be a valid "
                                   "color name or must follow the #RRGGBB standard.";
const char* const specialValueText = "In the View Color Palette XML, the \"value\" attribute of <specialcolor> tags "
                                     "be a valid color name or must follow the #RRGGBB standard.";
const char* const specialIdText = "In the View Color Palette XML, the \"id\" attribute of <specialcolor> tags is "
                                  "mandatory and must be nodata, noift or filtered.";
// This text covers a wrong root tag and also a document whose first node is not an element, such
// as a leading comment.
const char* const topLevelText = "The View Color Palette XML must have the <ColorPalette> tag at top-level.";
const char* const nameText = "The View Color Palette XML must have a \"name\" attribute.";
const char* const colorAttributesText = "Each <color> tag must have a \"pos\" and a \"value\" in the View Color "
                                        "Palette XML.";
const char* const specialAttributesText = "Each <specialcolor> tag must have a \"id\" and a \"value\" in the View "
                                          "Color Palette XML.";

// The palette element of a document text; a null element when the first
// node is none.
QDomElement elementOf(QDomDocument& doc, const QString& xml)
{
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns an element.
    EXPECT_TRUE(doc.setContent(xml)) << xml.toStdString();
    // Taking the first child, not the document element, is deliberate for the cases below: with a
    // comment before the root, toElement gives a null element and the reader refuses the document.
    return doc.firstChild().toElement();
}

// The message fromElement throws for the document; null when it reads.
QString readMessage(const QString& xml, ColorPalette& palette)
{
    QDomDocument doc;
    const QDomElement element = elementOf(doc, xml);
    // The document is parsed before this call, so the text can only come from the palette reader
    // and not from the XML parser.
    return thrownMessage([&] { YXmlColorPalette::fromElement(element, palette); });
}

QString withColor(const QString& attributes)
{
    // The attributes are inserted as written, which lets a case leave out "pos" or "value"
    // entirely. The palette always has a name, so a failure comes from the colour element.
    return QStringLiteral("<colorpalette name=\"p\"><color %1/></colorpalette>").arg(attributes);
}

class PaletteRegistry : public ::testing::Test
{
protected:
    // The registry is global and loading adds to it, so it is emptied before a test, whose counts
    // would otherwise include earlier palettes, and again afterwards for the tests that follow.
    void SetUp() override { zel::gui::colorPalettes.clear(); }
    void TearDown() override { zel::gui::colorPalettes.clear(); }
    QTemporaryDir mDir;
};

TEST(ColorPaletteXml, RootTagsAndNames)
{
    struct Case
    {
        const char* xml;
        const char* message; // null: accepted
    };
    // The root tag is accepted in any letter case. An empty name is allowed, but a missing name
    // attribute is an error.
    const Case cases[] = {
        { "<COLORPALETTE name=\"a\"/>", nullptr },
        { "<ColorPalette name=\"\"/>", nullptr },
        { "<palette name=\"a\"/>", topLevelText },
        { "<!-- first --><colorpalette name=\"a\"/>", topLevelText },
        { "<colorpalette version=\"1\"/>", nameText },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        ColorPalette palette;
        // The palette starts with a name, a stop and a colour of its own, so that the checks can
        // tell a real reset from values that were never touched.
        palette.name = QStringLiteral("old");
        palette.stops.append({ 0.5, Qt::blue });
        palette.noDataColor = Qt::blue;
        // thrownMessage returns a null string when nothing was thrown, which is what an accepted
        // case expects here.
        EXPECT_EQ(readMessage(QString::fromUtf8(c.xml), palette), c.message ? QString::fromUtf8(c.message) : QString());
        // Reset before any check: an accepted empty palette has no stops and
        // the default special colours.
        EXPECT_TRUE(palette.stops.isEmpty());
        EXPECT_EQ(palette.noDataColor, QColor(Qt::red));
        // The name is null exactly when the read failed. The accepted case with name="" yields a
        // string that is empty but not null, so isNull and not isEmpty has to be tested.
        EXPECT_EQ(palette.name.isNull(), c.message != nullptr);
    }
}

TEST(ColorPaletteXml, PositionsAndColours)
{
    struct Case
    {
        const char* attributes;
        const char* message; // null: accepted
        // The expected position is on the stored scale from 0 to 1, not on the -100 to 100 scale
        // of the file.
        double position;
        QColor color;
    };
    // A file position p is stored as (p + 100) / 200, so -100 gives 0, 0 gives 0.5 and "1e1",
    // which is 10, gives 110 / 200 = 0.55. Both ends of the range are allowed, while 100.0001 is
    // refused. A comma is not a decimal point, so "1,5" counts as no number. Colour names match
    // despite capitals, blanks or a hyphen, and "#abc" doubles each digit to #aabbcc.
    const Case cases[] = {
        { "pos=\"-100\" value=\"red\"", nullptr, 0.0, QColor(255, 0, 0) },
        { "pos=\"100\" value=\"#8888FF\"", nullptr, 1.0, QColor(0x88, 0x88, 0xff) },
        { "pos=\"1e1\" value=\"#8888ff\"", nullptr, 0.55, QColor(0x88, 0x88, 0xff) },
        { "pos=\"-69.9999\" value=\"Light-Gray\"", nullptr, (-69.9999 + 100) / 200, QColor(211, 211, 211) },
        { "pos=\"0\" value=\"light gray\"", nullptr, 0.5, QColor(211, 211, 211) },
        { "pos=\"0\" value=\"#abc\"", nullptr, 0.5, QColor(0xaa, 0xbb, 0xcc) },
        { "pos=\"100.0001\" value=\"red\"", rangeText, 0, {} },
        { "pos=\"-150\" value=\"red\"", rangeText, 0, {} },
        { "pos=\"abc\" value=\"red\"", numberText, 0, {} },
        { "pos=\"1,5\" value=\"red\"", numberText, 0, {} },
        { "pos=\"0\" value=\"\"", colorValueText, 0, {} },
        { "pos=\"0\" value=\"notacolour\"", colorValueText, 0, {} },
        { "pos=\"0\"", colorAttributesText, 0, {} },
        { "value=\"red\"", colorAttributesText, 0, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        ColorPalette palette;
        const QString message = readMessage(withColor(QString::fromUtf8(c.attributes)), palette);
        if (c.message) {
            EXPECT_EQ(message, QString::fromUtf8(c.message));
            // The document does carry a name, so a null name here shows that a failed read hands
            // over neither name nor stops.
            EXPECT_TRUE(palette.name.isNull());
            EXPECT_TRUE(palette.stops.isEmpty());
        } else {
            EXPECT_TRUE(message.isNull()) << message.toStdString();
            // ASSERT ends the test at once, because at(0) below must not be reached with an empty
            // list.
            ASSERT_EQ(palette.stops.size(), 1);
            // The stored value is the result of a division, so it is compared with a tolerance of
            // a few units in the last place.
            EXPECT_DOUBLE_EQ(palette.stops.at(0).first, c.position);
            EXPECT_EQ(palette.stops.at(0).second, c.color);
        }
    }
}

TEST(ColorPaletteXml, SpecialColours)
{
    struct Case
    {
        const char* elements;
        const char* message; // null: accepted
        // The colours expected after the read, for refused documents too, since special colours
        // found before the error are kept.
        QColor noData, noIft, filtered;
    };
    // A repeated id takes the last value, so "filtered" ends as #888888 and not white. Ids are
    // compared with their letter case: "NoData" is refused, yet the blue read just before it for
    // "nodata" stays in the palette. A bad value leaves the default in place.
    const Case cases[] = {
        { "", nullptr, Qt::red, Qt::yellow, Qt::black },
        { "<specialcolor id=\"noift\" value=\"#000080\"/><specialcolor id=\"filtered\" value=\"white\"/>"
          "<specialcolor id=\"filtered\" value=\"#888888\"/>",
          nullptr, Qt::red, QColor(0, 0, 0x80), QColor(0x88, 0x88, 0x88) },
        { "<specialcolor id=\"nodata\" value=\"blue\"/><specialcolor id=\"NoData\" value=\"white\"/>", specialIdText,
          Qt::blue, Qt::yellow, Qt::black },
        { "<specialcolor id=\"nodata\" value=\"nocolour\"/>", specialValueText, Qt::red, Qt::yellow, Qt::black },
        { "<specialcolor value=\"blue\"/>", specialAttributesText, Qt::red, Qt::yellow, Qt::black },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elements);
        ColorPalette palette;
        // The valid colour stands first, so a later failure has a stop to discard. The unknown
        // element at the end must be ignored without an error.
        const QString xml = QStringLiteral("<colorpalette name=\"p\"><color pos=\"0\" value=\"red\"/>%1"
                                           "<other/></colorpalette>")
                                .arg(QString::fromUtf8(c.elements));
        EXPECT_EQ(readMessage(xml, palette), c.message ? QString::fromUtf8(c.message) : QString());
        EXPECT_EQ(palette.noDataColor, c.noData);
        EXPECT_EQ(palette.noIftColor, c.noIft);
        EXPECT_EQ(palette.filteredColor, c.filtered);
        // Unlike the special colours, stops are all or nothing: the one stop read before an error
        // is not delivered.
        EXPECT_EQ(palette.stops.size(), c.message ? 0 : 1);
    }
}

TEST(ColorPaletteXml, WriteAndReadBackGiveTheSamePalette)
{
    QTemporaryDir dir;
    ColorPalette palette;
    palette.name = QStringLiteral("Mine \u00e9");
    // The second position is the one a file value of -69.9999 gives, 30.0001 / 200 = 0.1500005,
    // which tests the rounding on the way back to text. The third colour has an alpha of 100, to
    // show below that it gets lost.
    palette.stops = { { 0.0, QColor(1, 2, 3) }, { (-69.9999 + 100) / 200, QColor(Qt::white) },
                      { 0.5, QColor(0x12, 0x34, 0x56, 100) }, { 1.0, QColor(Qt::black) } };
    palette.noDataColor = QColor(0xaa, 0, 0);
    palette.noIftColor = QColor(0, 0, 0x80);
    palette.filteredColor = QColor(0x88, 0x88, 0x88);
    const QString path = dir.filePath("mine.xml");
    YXmlColorPalette writer;
    writer.save(palette, path);
    // Saving also leaves the written document in the writer, where its type can be inspected
    // without reading the file.
    EXPECT_EQ(writer.document().doctype().name(), QStringLiteral("ColorPalette"));
    const QByteArray bytes = readFile(path);
    EXPECT_TRUE(bytes.startsWith("<!DOCTYPE ColorPalette>\n<ColorPalette ")) << bytes.toStdString();
    // The accented letter must be stored as the two UTF-8 bytes C3 A9.
    EXPECT_TRUE(bytes.contains("name=\"Mine \xc3\xa9\"")) << bytes.toStdString();
    // Attribute order follows Qt's hash, so the elements are compared by content.
    QDomDocument written;
    // The file is parsed with Qt directly and not with the class under test, so a mistake made
    // alike in writing and reading cannot cancel out.
    ASSERT_TRUE(written.setContent(bytes));
    QStringList children;
    // A special colour has no "pos", so the default argument supplies its "id" instead, and both
    // kinds of element end up in the same "tag key value" form.
    for (QDomElement e = written.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName() + QLatin1Char(' ') + e.attribute("pos", e.attribute("id")) + QLatin1Char(' ') +
                        e.attribute("value");
    // Positions are converted back with p * 200 - 100, so 0.1500005 becomes -69.9999 again with no
    // digits of rounding noise. The stops come first, in list order, followed by nodata, noift and
    // filtered.
    EXPECT_EQ(children, QStringList({ "color -100 #010203", "color -69.9999 #ffffff", "color 0 #123456",
                                      "color 100 #000000", "specialcolor nodata #aa0000",
                                      "specialcolor noift #000080", "specialcolor filtered #888888" }));

    ColorPalette read;
    YXmlColorPalette reader;
    reader.load(read, path);
    EXPECT_EQ(read.name, palette.name);
    EXPECT_EQ(read.noDataColor, palette.noDataColor);
    EXPECT_EQ(read.noIftColor, palette.noIftColor);
    EXPECT_EQ(read.filteredColor, palette.filteredColor);
    // The loop below uses one index for both lists, so a different length has to end the test
    // here.
    ASSERT_EQ(read.stops.size(), palette.stops.size());
    for (int i = 0; i < read.stops.size(); ++i) {
        // The position has passed through decimal text, so it need not be the same double. The
        // tolerance still tells -70 from -69.9999, whose stored values differ by 5e-7.
        EXPECT_NEAR(read.stops.at(i).first, palette.stops.at(i).first, 1e-7);
        // The alpha channel is not stored.
        EXPECT_EQ(read.stops.at(i).second.rgb(), palette.stops.at(i).second.rgb());
        // A colour in the #rrggbb form has no alpha part, so it is read as opaque, the third stop
        // included.
        EXPECT_EQ(read.stops.at(i).second.alpha(), 255);
    }

    // Saving does not create folders, so a path inside one that does not exist must throw.
    const QString unwritable = dir.filePath("missing/mine.xml");
    EXPECT_TRUE(thrownMessage([&] { writer.save(palette, unwritable); })
                    .startsWith(QStringLiteral("YXmlColorPalette error: Error writing to file %1:\n").arg(unwritable)));
}

TEST(ColorPaletteXml, DamagedFilesGiveTheirTexts)
{
    struct Case
    {
        const char* file;
        const char* message; // a prefix for the parser's own texts
    };
    // The first three files fail in the XML parser and the last one cannot be opened, so their
    // texts carry the class name in front. The other four get as far as the palette reader, whose
    // texts come without that prefix.
    const Case cases[] = {
        { "palette-truncated.xml", "YXmlColorPalette error: Parse error at line " },
        { "palette-binary.xml", "YXmlColorPalette error: Parse error at line " },
        { "palette-empty.xml", "YXmlColorPalette error: Parse error at line " },
        { "palette-declaration.xml", topLevelText },
        { "palette-no-name.xml", nameText },
        { "palette-wrong-color-attributes.xml", colorAttributesText },
        { "palette-wrong-special-attributes.xml", specialAttributesText },
        { "palette-missing.xml", "YXmlColorPalette error: Cannot open file " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ColorPalette palette;
        YXmlColorPalette reader;
        // The folder macro has to be a string literal, as it is joined to the slash at compile
        // time.
        const QString message = thrownMessage(
            [&] { reader.readFile(QStringLiteral(ECHOPLAN_TEST_DATA "/") + QLatin1String(c.file), palette); });
        // Only the beginning is compared, because line, column and path follow in the texts of the
        // first three cases and the last.
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
    }
}

TEST_F(PaletteRegistry, UserPalettesNeverReplaceOthers)
{
    zel::gui::colorPalettes.clear();
    // The built-in palettes have to be loaded first: the first palette to take a name keeps it,
    // and the test relies on "Rainbow" being taken before the user folder is read.
    YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
    const QDir user(mDir.path());
    // Builds the smallest useful palette, with one stop in the middle. The colour tells later
    // which of two files with the same palette name was kept.
    auto palette = [](const char* name, const char* color) {
        return QByteArray("<colorpalette name=\"") + name + "\"><color pos=\"0\" value=\"" + color +
               "\"/></colorpalette>";
    };
    // The file names decide the outcome, not the order of writing: A.xml is read before b.xml
    // although it is written after it, so the green "Twin" wins and the blue one is reported.
    writeFile(user, "rainbow.xml", palette("Rainbow", "blue"));
    writeFile(user, "b.xml", palette("Twin", "blue"));
    writeFile(user, "A.xml", palette("Twin", "green"));
    // The attribute value is missing, so this file fails in the parser; the files after it must
    // still be imported.
    writeFile(user, "broken.xml", "<colorpalette name=");
    writeFile(user, "c.xml", palette("Last", "red"));
    // The content is a valid palette, so only the file's extension can keep it out.
    writeFile(user, "notes.txt", palette("Text", "red"));
    const QString sep = QDir::separator();
    const QStringList log = logTexts([&] { YXmlColorPalette::loadPalettes(mDir.path(), false); });
    // The entries are read by index below, so any other number of messages has to end the test
    // here.
    ASSERT_EQ(log.size(), 3) << log.join('\n').toStdString();
    // Messages follow the order of the file names: b.xml, broken.xml, rainbow.xml. A name already
    // taken is reported with the path of the rejected file.
    EXPECT_EQ(log.at(0), QStringLiteral("An existing palette has the same name of \"%1\": Twin")
                             .arg(mDir.path() + sep + "b.xml"));
    // The parser's text is appended to the path, and only its beginning is fixed here.
    EXPECT_TRUE(log.at(1).startsWith(QStringLiteral("Unreadable palette \"%1\": YXmlColorPalette error: Parse error")
                                         .arg(mDir.path() + sep + "broken.xml")));
    EXPECT_EQ(log.at(2), QStringLiteral("An existing palette has the same name of \"%1\": Rainbow")
                             .arg(mDir.path() + sep + "rainbow.xml"));

    const auto& registry = zel::gui::colorPalettes;
    // The 20 built-in palettes plus "Twin" and "Last" make 22; the rejected files and notes.txt
    // add nothing.
    EXPECT_EQ(registry.size(), 22);
    // The user's rainbow.xml must not have replaced the built-in entry, so flag and file name are
    // both checked.
    EXPECT_TRUE(registry.value("Rainbow").builtIn);
    EXPECT_EQ(registry.value("Rainbow").fileName, QStringLiteral(":/palettes/rainbow.xml"));
    // The colour name "green" stands for #008000, not for the full green that "lime" names.
    EXPECT_EQ(registry.value("Twin").stops.at(0).second, QColor(0, 0x80, 0));
    EXPECT_EQ(registry.value("Twin").fileName, mDir.path() + sep + "A.xml");
    EXPECT_FALSE(registry.value("Twin").builtIn);
    EXPECT_TRUE(registry.contains("Last"));
    EXPECT_FALSE(registry.contains("Text"));
}

TEST_F(PaletteRegistry, BuiltInPalettesMatchTheirTable)
{
    struct Row
    {
        const char* name;
        const char* noData;
        const char* noIft;
        const char* filtered;
        // Stops are written as "position colour" pairs with "; " between them, in the order of the
        // file and on its scale from -100 to 100. The test splits on exactly these separators, so
        // a colour name with a blank would break a pair.
        const char* stops;
    };
    // Each palette is listed with its inverted partner. In "Rainbow Inverted", for example, the
    // colour at -90 moves to -10 and the one at -60 to -40, so centre and ends change places. The
    // partners are files of their own, which is why their stops and special colours are spelled
    // out and not calculated.
    const Row table[] = {
        { "Rainbow", "red", "yellow", "#888888",
          "-100 #AA0000; -90 red; -60 yellow; -45 lime; -25 #8888FF; -15 #CCCCFF; -3 white; 0 white; 3 white; "
          "15 #CCCCFF; 25 #8888FF; 45 lime; 60 yellow; 90 red; 100 #AA0000" },
        { "Rainbow Inverted", "red", "yellow", "#888888",
          "-100 white; -97 white; -85 #CCCCFF; -75 #8888FF; -55 lime; -40 yellow; -10 red; 0 #AA0000; 10 red; "
          "40 yellow; 55 lime; 75 #8888FF; 85 #CCCCFF; 97 white; 100 white" },
        { "Grayscale", "red", "yellow", "black", "-100 white; -50 #DDDDDD; 0 #101010; 50 #DDDDDD; 100 white" },
        { "Grayscale Inverted", "red", "yellow", "white",
          "-100 #101010; -50 #DDDDDD; 0 white; 50 #DDDDDD; 100 #101010" },
        { "TOFD", "red", "yellow", "#888888", "-100 #000000; 100 white" },
        { "TOFD Inverted", "red", "yellow", "#888888", "-100 white; 100 #000000" },
        { "Thermal", "red", "yellow", "black",
          "-100 #ffffff; -66.6 #ffff00; -33.3 #ff0000; 0 #000000; 33.3 #ff0000; 66.6 #ffff00; 100 #ffffff" },
        { "Thermal Inverted", "red", "yellow", "#ffffff",
          "-100 #000000; -66.6 #ff0000; -33.3 #ffff00; 0 #ffffff; 33.3 #ffff00; 66.6 #ff0000; 100 #000000" },
        { "3-level Threshold", "red", "#000080", "#888888",
          "-100 #480000; -70 #A80000; -69.9999 #FC7C00; -30 #FCE400; -29.9999 #006000; 0 #00FF00; 29.9999 #006000; "
          "30 #FCE400; 69.9999 #FC7C00; 70 #A80000; 100 #480000" },
        { "3-level Threshold Inverted", "red", "#000080", "#888888",
          "-100 #00FF00; -70 #006000; -69.9999 #FCE400; -30 #FC7C00; -29.9999 #A80000; 0 #480000; 29.9999 #A80000; "
          "30 #FC7C00; 69.9999 #FCE400; 70 #006000; 100 #00FF00" },
        { "Aeronautic", "red", "yellow", "black",
          "-100 #ffffff; -80 #ffff00; -50 #ff7f00; -20 #7f007f; 0 #000000; 20 #7f007f; 50 #ff7f00; 80 #ffff00; "
          "100 #ffffff" },
        { "Aeronautic Inverted", "red", "yellow", "#ffffff",
          "-100 #000000; -80 #7f007f; -50 #ff7f00; -20 #ffff00; 0 #ffffff; 20 #ffff00; 50 #ff7f00; 80 #7f007f; "
          "100 #000000" },
        { "Spectrum", "red", "yellow", "black",
          "-100 #800000; -83.3 red; -66.6 #ff8000; -50 yellow; -33.3 #00ffff; -16.6 blue; 0 #000080; 16.6 blue; "
          "33.3 #00ffff; 50 yellow; 66.6 #ff8000; 83.3 red; 100 #800000" },
        { "Spectrum Inverted", "red", "yellow", "black",
          "-100 #000080; -83.3 blue; -66.6 #00ffff; -50 yellow; -33.3 #ff8000; -16.6 red; 0 #800000; 16.6 red; "
          "33.3 #ff8000; 50 yellow; 66.6 #00ffff; 83.3 blue; 100 #000080" },
        { "Fire Ice", "red", "yellow", "#888888",
          "-100 #BFFFFF; -83.3 #00FFFF; -66.6 #0000FF; -50 #000000; -33.3 #FF0000; -16.6 #FFFF00; 0 #FFFFBF; "
          "16.6 #FFFF00; 33.3 #FF0000; 50 #000000; 66.6 #0000FF; 83.3 #00FFFF; 100 #BFFFFF" },
        { "Fire Ice Inverted", "red", "yellow", "#888888",
          "-100 #FFFFBF; -83.3 #FFFF00; -66.6 #FF0000; -50 #000000; -33.3 #0000FF; -16.6 #00FFFF; 0 #BFFFFF; "
          "16.6 #00FFFF; 33.3 #0000FF; 50 #000000; 66.6 #FF0000; 83.3 #FFFF00; 100 #FFFFBF" },
        { "Cubic Law", "red", "yellow", "black",
          "-100 #780085; -93 #830DB5; -87 #7E40E0; -80 #6E62FD; -73 #5E84F2; -67 #4C9ED9; -60 #38B6B8; -53 #43C893; "
          "-47 #4FD66C; -40 #5CE349; -33 #85EB50; -27 #ADEC56; -20 #CCEC5A; -13 #DEDA5C; -7 #F3BE5E; 0 #F9965B; "
          "7 #F3BE5E; 13 #DEDA5C; 20 #CCEC5A; 27 #ADEC56; 33 #85EB50; 40 #5CE349; 47 #4FD66C; 53 #43C893; "
          "60 #38B6B8; 67 #4C9ED9; 73 #5E84F2; 80 #6E62FD; 87 #7E40E0; 93 #830DB5; 100 #780085" },
        { "Cubic Law Inverted", "red", "yellow", "black",
          "-100 #F9965B; -93 #F3BE5E; -87 #DEDA5C; -80 #CCEC5A; -73 #ADEC56; -67 #85EB50; -60 #5CE349; -53 #4FD66C; "
          "-47 #43C893; -40 #38B6B8; -33 #4C9ED9; -27 #5E84F2; -20 #6E62FD; -13 #7E40E0; -7 #830DB5; 0 #780085; "
          "7 #830DB5; 13 #7E40E0; 20 #6E62FD; 27 #5E84F2; 33 #4C9ED9; 40 #38B6B8; 47 #43C893; 53 #4FD66C; "
          "60 #5CE349; 67 #85EB50; 73 #ADEC56; 80 #CCEC5A; 87 #DEDA5C; 93 #F3BE5E; 100 #F9965B" },
        { "ABF Amplitude", "red", "yellow", "black",
          "-100 #ffffff; -98 #700000; -90 #823300; -85 #ba4c00; -80 #ea4900; -75 #ff8200; -70 #eace00; -65 #ffff00; "
          "-60 #00b500; -55 #00ff00; -50 #00ffff; -45 #00bfff; -40 #0077ff; -35 #0000c1; -30 #000094; -25 #000000; "
          "0 #000000; 25 #000000; 30 #000094; 35 #0000c1; 40 #0077ff; 45 #00bfff; 50 #00ffff; 55 #00ff00; "
          "60 #00b500; 65 #ffff00; 70 #eace00; 75 #ff8200; 80 #ea4900; 85 #ba4c00; 90 #823300; 98 #700000; "
          "100 #ffffff" },
        { "ABF Amplitude Inverted", "red", "yellow", "#ffffff",
          "-100 #000000; -75 #000000; -70 #000094; -65 #0000c1; -60 #0077ff; -55 #00bfff; -50 #00ffff; -45 #00ff00; "
          "-40 #00b500; -35 #ffff00; -30 #eace00; -25 #ff8200; -20 #ea4900; -15 #ba4c00; -10 #823300; -2 #700000; "
          "0 #ffffff; 2 #700000; 10 #823300; 15 #ba4c00; 20 #ea4900; 25 #ff8200; 30 #eace00; 35 #ffff00; "
          "40 #00b500; 45 #00ff00; 50 #00ffff; 55 #00bfff; 60 #0077ff; 65 #0000c1; 70 #000094; 75 #000000; "
          "100 #000000" },
    };
    // SetUp has emptied the registry, so everything found in it below comes from this one call. An
    // empty log means that no file was unreadable and no name occurred twice.
    const QStringList log = logTexts([] { YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true); });
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
    const auto& registry = zel::gui::colorPalettes;
    // Together with the lookup of every row, the equal count shows that no palette is loaded that
    // the table lacks. The cast avoids comparing a signed with an unsigned number.
    EXPECT_EQ(registry.size(), int(std::size(table)));
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        // Without this stop a missing name would go on to the lookup below and bury the cause
        // under a series of wrong values.
        ASSERT_TRUE(registry.contains(row.name));
        const ColorPalette& p = registry[row.name];
        EXPECT_EQ(p.name, QString::fromUtf8(row.name));
        EXPECT_TRUE(p.builtIn);
        EXPECT_TRUE(p.fileName.startsWith(":/palettes/"));
        // Both sides are compared as colours, not as text, so "red" in the table also matches
        // #ff0000 in a file.
        EXPECT_EQ(p.noDataColor, QColor(row.noData));
        EXPECT_EQ(p.noIftColor, QColor(row.noIft));
        EXPECT_EQ(p.filteredColor, QColor(row.filtered));
        const QStringList stops = QString::fromUtf8(row.stops).split(QStringLiteral("; "));
        // Equal lengths are required before the loop, since it uses the same index in both lists.
        ASSERT_EQ(p.stops.size(), stops.size());
        for (int i = 0; i < stops.size(); ++i) {
            // Part 0 is the position and part 1 the colour.
            const QStringList parts = stops.at(i).split(QLatin1Char(' '));
            // The same conversion as in the reader: -66.6 becomes 33.4 / 200 = 0.167. The index is
            // added to the output because the trace names only the palette, not the stop.
            EXPECT_DOUBLE_EQ(p.stops.at(i).first, (parts.at(0).toDouble() + 100.0) / 200.0) << i;
            EXPECT_EQ(p.stops.at(i).second, QColor(parts.at(1))) << i;
        }
    }
}

} // namespace
