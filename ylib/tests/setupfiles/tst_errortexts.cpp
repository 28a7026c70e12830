// Every error and warning text of the setup files, compared as whole strings.
#include "setupfilestest.h"

#include "dorvutils/writefailure.h"
#include "ylib/appsetupvalues.h"
#include "ylib/colorpalette.h"
#include "ylib/yparameterint.h"
#include "ylib/yxmlappsetup.h"
#include "ylib/yxmlcolorpalette.h"

#include <QDomDocument>
#include <QTemporaryDir>

#include <cerrno>

#include <functional>

using namespace setupfiles;

namespace {

// The text that the parser library gives for malformed bytes, as the layer
// quotes it.
QString parseErrorOf(const QByteArray& bytes)
{
    // Parses the same bytes directly, so that the expected text follows the wording of the Qt in
    // use instead of a copy kept here.
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    EXPECT_FALSE(doc.setContent(bytes, &message, &line, &column));
    // The message goes in last: a "%1" inside it would otherwise be taken for a place to fill by
    // the next arg().
    return QStringLiteral("Parse error at line %1, \n column %2:\n%3").arg(line).arg(column).arg(message);
}

// The only log line, or the message thrown, of an action.
QString onlyLine(const std::function<void()>& action)
{
    const QStringList lines = logTexts(action);
    EXPECT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    // With no line logged, value(0) gives a null string where an index would be out of range, so
    // the test fails but runs on.
    return lines.value(0);
}

// Lays out the input files, builds a table of cases and runs them in the loop at the end. Building
// the table runs none of the actions under test; each row holds a closure that does.
TEST(SetupFileTexts, AreExact)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString missing = dir.filePath("missing.xml");
    // The folder "none" is not created, so opening the file for writing fails with ENOENT, the
    // code whose cause is expected below.
    const QString noFolder = dir.filePath("none/out.xml");
    // </a> comes while <b> is still open, which no XML parser accepts.
    const QString broken = writeFile(d, "broken.xml", "<a><b></a>");
    // Well-formed XML, so that the failure comes from the check of "pos" and not from the parser.
    const QString badPos = writeFile(d, "badpos.xml", "<colorpalette name=\"p\"><color pos=\"x\" value=\"red\"/>"
                                                      "</colorpalette>");
    // A write names its cause in the user's words.
    const QString noFolderReason = zel::writeFailureCause(ENOENT);
    // A folder of its own, since the import row expects messages about exactly these two files;
    // the broken files beside it would add more.
    const QString user = dir.filePath("user");
    QDir().mkpath(user);
    writeFile(QDir(user), "copy.xml", "<colorpalette name=\"Rainbow\"/>");
    writeFile(QDir(user), "junk.xml", "<a><b></a>");
    const QString sep = QDir::separator();

    // The inner closure takes the path by value: it runs after this lambda has returned and its
    // parameter is gone.
    auto paletteRead = [](const QString& path) {
        return [path] {
            ColorPalette palette;
            YXmlColorPalette().readFile(path, palette);
        };
    };
    auto setupLoad = [](const QString& path) {
        return [path] {
            AppSetupValues values;
            YXmlAppSetup().load(values, path);
        };
    };
    auto setupParse = [](const QByteArray& bytes) {
        return [bytes] {
            YXmlAppSetup setup;
            setup.loadFromByteArray(bytes);
            setup.parseXml();
        };
    };

    struct Row
    {
        // Names the case in the output when its comparison fails.
        const char* what;
        std::function<QString()> text;
        QString expected;
    };
    // The closures refer to the locals above by reference, so the rows must be run before this
    // test's scope ends.
    const std::vector<Row> rows = {
        { "open", [&] { return thrownMessage([&] { QFile f(missing); YXmlParser().load(f); }); },
          QStringLiteral("Cannot open file %1:\nNo such file or directory").arg(missing) },
        { "parse", [&] { return thrownMessage([&] { QFile f(broken); YXmlParser().load(f); }); },
          parseErrorOf("<a><b></a>") },
        { "write",
          [&] {
              return thrownMessage([&] {
                  QFile f(noFolder);
                  YXmlParser().save(f);
              });
          },
          QStringLiteral("Error writing to file %1:\n%2").arg(noFolder, noFolderReason) },
        { "top-level tag", [&] { return onlyLine(setupParse("<Setup/>")); },
          boxLog("Wrong top-level tag in the XML file : Application") },
        { "same group",
          [&] { return onlyLine(setupParse("<Application><AppSetup name=\"g\"/><AppSetup name=\"g\"/></Application>")); },
          QStringLiteral("An element named \"g\" already exists. Skipping...") },
        { "nameless parameter",
          [&] { return onlyLine(setupParse("<Application>\n<AppSetup name=\"1\">\n<parameter/></AppSetup></Application>")); },
          QStringLiteral("Element on line 3 is missing the \"name\" attribute.") },
        { "unknown parameter",
          [&] {
              // This case logs two lines, a plain one and a box, so onlyLine would fail; they are
              // joined with "|" to compare both and their order.
              return logTexts(setupParse("<Application><AppSetup name=\"1\"><parameter name=\"Foo\"/></AppSetup>"
                                         "</Application>"))
                  .join(QLatin1Char('|'));
          },
          QStringLiteral("Foo is an unknown parameter. toplevel = Application|") +
              boxLog("Foo is an unknown parameter. toplevel = Application") },
        { "missing value",
          [&] {
              return onlyLine(setupParse("<Application><AppSetup name=\"1\">\n\n<parameter name=\"APPSETUP_RULER_GRID\">"
                                         "<float>1</float></parameter></AppSetup></Application>"));
          },
          QStringLiteral("Error this parameter is missing the \"value\" child node. Line : 3") },
        { "bad value",
          [&] {
              return onlyLine(setupParse("<Application><AppSetup name=\"1\"><parameter name=\"APPSETUP_RULER_GRID\">\n"
                                         "<int>12x</int></parameter></AppSetup></Application>"));
          },
          QStringLiteral("Error parsing the value. Line : 2") },
        { "setup file", [&] { return thrownMessage(setupLoad(broken)); },
          QStringLiteral("YXmlAppSetup error: ") + parseErrorOf("<a><b></a>") },
        { "setup parse",
          [&] {
              QString text;
              // The message leaves through `text`, while the lines logged on the way are captured
              // and dropped.
              logTexts([&] { text = thrownMessage(setupLoad(writeFile(d, "s1.xml", "<Other/>"))); });
              return text;
          },
          QStringLiteral("YXmlAppSetup error in parseXml()") },
        { "setup empty", [&] { return thrownMessage(setupLoad(writeFile(d, "s2.xml", "<Application/>"))); },
          QStringLiteral("YXmlAppSetup: No app setup definition found") },
        { "palette file", [&] { return thrownMessage(paletteRead(missing)); },
          QStringLiteral("YXmlColorPalette error: Cannot open file %1:\nNo such file or directory").arg(missing) },
        { "palette write",
          [&] { return thrownMessage([&] { YXmlColorPalette().writeFile(ColorPalette(), noFolder); }); },
          QStringLiteral("YXmlColorPalette error: Error writing to file %1:\n%2").arg(noFolder, noFolderReason) },
        { "palette content", [&] { return thrownMessage(paletteRead(badPos)); },
          QStringLiteral("In the View Color Palette XML, the \"pos\" attribute of <color> tags is mandatory and must be "
                         "numerical.") },
        { "folder import",
          [&] {
              // The palettes are global: cleared first so that "Rainbow" is the only name to clash
              // with, and again afterwards so that nothing stays for other tests.
              zel::gui::colorPalettes.clear();
              zel::gui::colorPalettes.insert(QStringLiteral("Rainbow"), ColorPalette());
              // Expects the clash of copy.xml before the parse error of junk.xml, so the order in
              // which the folder is read matters too.
              const QString text = logTexts([&] { YXmlColorPalette::loadPalettes(user, false); }).join('|');
              zel::gui::colorPalettes.clear();
              return text;
          },
          QStringLiteral("An existing palette has the same name of \"%1\": Rainbow|Unreadable palette \"%2\": "
                         "YXmlColorPalette error: %3")
              .arg(user + sep + "copy.xml", user + sep + "junk.xml", parseErrorOf("<a><b></a>")) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // An action that throws or logs nothing gives a null string, which equals none of the
        // expected texts. A failed row does not stop the later ones.
        EXPECT_EQ(row.text(), row.expected);
    }
}

} // namespace
