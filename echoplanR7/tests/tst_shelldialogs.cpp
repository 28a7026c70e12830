// The save layout dialog and the help and properties docks.
#include "echoplanR7/shell/helpdisplaydock.h"
#include "echoplanR7/shell/helppagecatalogue.h"
#include "echoplanR7/shell/propertiesdock.h"
#include "echoplanR7/dialogs/savelayoutdialog.h"

#include "commonUI/trees/paramtreeview.h"
#include "panelfixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

// One row of the table below: the two texts handed to the constructor, whether OK should then be
// enabled, and what the two getters should return.
struct NameCase
{
    const char* name;
    const char* description;
    bool ok;
    const char* trimmedName;
    const char* trimmedDescription;
};

TEST(SaveLayoutDialogTest, TrimsBothFieldsAndEnablesOkOnANameOnly)
{
    // Only the ends are trimmed: "  two  words " comes back as "two  words" with its inner double
    // space. A name of blanks alone counts as no name, so OK stays disabled even beside a filled
    // description, while an empty description does not hold OK back.
    const NameCase cases[] = {
        {"", "", false, "", ""},
        {"   ", "text", false, "", "text"},
        {"  two  words ", "   ", true, "two  words", ""},
        {"Layout", " a description ", true, "Layout", "a description"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveLayoutDialog dialog(nullptr, QStringLiteral("Save Layout"), QString::fromLatin1(c.name),
                                QString::fromLatin1(c.description));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Layout"));
        // Found by object name, so renaming the button box in the dialog makes findChild() return
        // null and the chained call crash instead of failing an expectation.
        auto* ok = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
        EXPECT_EQ(ok->isEnabled(), c.ok);
        EXPECT_EQ(dialog.layoutName(), QString::fromLatin1(c.trimmedName));
        EXPECT_EQ(dialog.layoutDescription(), QString::fromLatin1(c.trimmedDescription));
    }
}

TEST(SaveLayoutDialogTest, TypingDecidesOkAndReturnAccepts)
{
    SaveLayoutDialog dialog(nullptr, QStringLiteral("Rename Layout"), QStringLiteral("Weld"), QString());
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("nameLineEdit"));
    auto* ok = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());
    // clear() and setText() emit textChanged but not textEdited, so a dialog that listened to
    // textEdited alone would leave OK in its old state here.
    name->clear();
    EXPECT_FALSE(ok->isEnabled());
    name->setText(QStringLiteral(" Corrosion "));
    EXPECT_TRUE(ok->isEnabled());
    // QDialog turns Return into a click on its default button only if that button is visible, so
    // the dialog is shown before the key press.
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // The getter trims what was typed as well as what the constructor was given: " Corrosion " is
    // read as "Corrosion".
    EXPECT_EQ(dialog.layoutName(), QStringLiteral("Corrosion"));
}

TEST(HelpDisplayDockTest, ShowsHtmlOrAResourcePage)
{
    HelpDisplayDock dock(nullptr, QStringLiteral("HelpDisplayDock"));
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Help"));
    // The browser takes its object name from the dock's own, with "_browser" added.
    EXPECT_EQ(dock.browser()->objectName(), QStringLiteral("HelpDisplayDock_browser"));
    // Compared with the platform's standard key for help, not with a fixed key such as F1.
    EXPECT_EQ(dock.toggleViewAction()->shortcut(), QKeySequence(QKeySequence::HelpContents));

    dock.setHtml(QStringLiteral("<html><body>Gain</body></html>"));
    EXPECT_EQ(dock.browser()->toPlainText(), QStringLiteral("Gain"));
    // Without the help resource neither a page nor the index exists: each
    // path, the empty one of an item without a page included, says so
    // rather than leaving the browser blank.
    for (const char* text : {"help/en/gain.html", "<HTML>x", ""}) {
        // Puts a known page back first, so the notice expected below must come from the second
        // call and cannot be left over from the round before. "<HTML>x" in capitals is in the list
        // because it is treated as a path: a leading "<" alone does not make a text count as
        // markup.
        dock.setHtml(QStringLiteral("<html><body>Gain</body></html>"));
        dock.setHtml(QString::fromLatin1(text));
        EXPECT_EQ(dock.browser()->toPlainText(), QStringLiteral("This item has no help page.")) << text;
        // An empty source shows that the notice was set as text and that the browser is not left
        // pointing at a page that does not exist.
        EXPECT_TRUE(dock.browser()->source().isEmpty()) << text;
    }
}

TEST(HelpPageCatalogueTest, PagesEscapeTheirTextsAndStayInsideHelp)
{
    // The title and the description hold characters that HTML reserves, and a line break. The
    // limit's second member, the list of products, is empty, so its text is expected without any
    // product behind it.
    HelpPageCatalogue::Topic topic{QStringLiteral("Gain <dB>"), QStringLiteral("Gain"), QStringLiteral("a & b\nc"),
                                   QStringLiteral("dB"), {{QStringLiteral("Limits: 0 to 80 dB"), {}}}};
    // Made before the limits are changed below, so the later checks on html still look at this
    // first page.
    const QString html = HelpPageCatalogue::pageHtml({topic});
    EXPECT_TRUE(html.contains(QLatin1String("<i>Gain</i>")));
    EXPECT_TRUE(html.contains(QLatin1String("Unit: dB")));
    EXPECT_TRUE(html.contains(QLatin1String("Limits: 0 to 80 dB")));
    // Limits that differ between products name them.
    topic.limits = {{QStringLiteral("Limits: 1 to 4"), {QStringLiteral("Mirel 16:64")}},
                    {QStringLiteral("Limits: 1 to 6"), {QStringLiteral("Mirel 16:128")}}};
    // The products stand in brackets behind their own limit, so a reader can tell the two ranges
    // apart.
    EXPECT_TRUE(HelpPageCatalogue::pageHtml({topic}).contains(QLatin1String("Limits: 1 to 6 (Mirel 16:128)")));
    EXPECT_TRUE(html.contains(QLatin1String("<h2>Gain &lt;dB&gt;</h2>")));
    EXPECT_TRUE(html.contains(QLatin1String("a &amp; b<br/>c")));
    for (const char* page : {"help/en/gain.html", "help/en/sub/x.html"})
        EXPECT_TRUE(HelpPageCatalogue::isHelpPath(QString::fromLatin1(page))) << page;
    // Refused in turn: an empty path, one outside help, one that climbs out with "..", an absolute
    // one, and one that ends at a folder and names no page.
    for (const char* page : {"", "gain.html", "help/../x.html", "/help/en/x.html", "help/en/"})
        EXPECT_FALSE(HelpPageCatalogue::isHelpPath(QString::fromLatin1(page))) << page;
}

// Over an open file of the panel fixture, so that both tabs can be filled
// before an empty id empties one of them.
class PropertiesDockTest : public paneltest::PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        mFile = openFile(QStringLiteral("dock"));
    }
    // The file's object name is the id that the dock's slots take. mFile is used without a check,
    // so SetUp() must have run.
    QString id() const { return mFile->objectName(); }
    // Both tabs showing a panel: the C-scan view's and the box cursor's.
    void fill(PropertiesDock& dock) const
    {
        dock.slotViewChanged(id(), viewName(zel::enums::View2dType::CScan));
        dock.slotCursorChanged(id(), cursorName(zel::enums::CursorType::Box));
    }
    zel::config::File* mFile = nullptr;
};

TEST_F(PropertiesDockTest, EmptyIdsEmptyOnlyTheirTab)
{
    // The dock is driven through its two slots alone. Both trees start empty, which shows that the
    // items seen later come from fill().
    PropertiesDock dock(nullptr, QStringLiteral("PropertiesDock"));
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Properties"));
    EXPECT_EQ(dock.tabs()->tabText(0), QStringLiteral("View Properties"));
    EXPECT_EQ(dock.tabs()->tabText(1), QStringLiteral("Cursor Properties"));
    EXPECT_EQ(dock.viewTree()->objectName(), QStringLiteral("TabViewProperties"));
    EXPECT_EQ(dock.cursorTree()->objectName(), QStringLiteral("TabCursorProperties"));
    EXPECT_EQ(dock.toggleViewAction()->shortcut(), QKeySequence(QStringLiteral("F4")));
    EXPECT_FALSE(dock.viewTree()->hasItems());
    EXPECT_FALSE(dock.cursorTree()->hasItems());

    // Each signal that names nothing empties its own tab and leaves the other.
    struct Case { const char* what; bool viewSignal; QString file, item; bool viewShown, cursorShown; };
    // A case sends one signal, for the view or for the cursor, and states which tabs still show
    // items afterwards. An empty id, a file that is not open and an unknown cursor empty the tab
    // concerned. The annotation is the exception: it is an item the session holds, so the cursor
    // tab keeps showing items.
    const Case cases[] = {
        {"no view id", true, id(), QString(), false, true},
        {"no file id for the view", true, QString(), QStringLiteral("view"), false, true},
        {"no cursor id", false, id(), QString(), true, false},
        {"no file id for the cursor", false, QString(), QStringLiteral("cursor"), true, false},
        {"a file that is not open", false, QStringLiteral("config_File999"), QStringLiteral("cursor"), true, false},
        {"a cursor the session does not hold", false, id(), QStringLiteral("nocursor"), true, false},
        {"an annotation", false, id(), annotationBoxName(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before may have emptied a tab, so both are filled again. The two assertions
        // stop the test if that fails, since an expected empty tab would otherwise prove nothing.
        fill(dock);
        ASSERT_TRUE(dock.viewTree()->hasItems());
        ASSERT_TRUE(dock.cursorTree()->hasItems());
        if (c.viewSignal)
            dock.slotViewChanged(c.file, c.item);
        else
            dock.slotCursorChanged(c.file, c.item);
        EXPECT_EQ(dock.viewTree()->hasItems(), c.viewShown);
        EXPECT_EQ(dock.cursorTree()->hasItems(), c.cursorShown);
    }

    // The dock passes on the request for help that comes from its cursor tree, once and with the
    // path unchanged. The count is asserted before first() is called, which needs a non-empty
    // list.
    QSignalSpy help(&dock, &PropertiesDock::signalHelpWanted);
    emit dock.cursorTree()->signalHelpWanted(QStringLiteral("help/en/gain.html"));
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.first().first().toString(), QStringLiteral("help/en/gain.html"));
}

} // namespace
