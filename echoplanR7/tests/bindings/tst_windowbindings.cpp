// The window's commands on the focused cursor and view of an open file: the
// cursor-property bindings and the palette editor with its refresh.
#include "panelfixture.h"

#include "echoplanR7/bridgeparamandaction.h"
#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/palettes/palettesdialog.h"
#include "config/file.h"
#include "config/prefs.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "ylib/colorpalette.h"
#include "ylib/dialogprovider.h"
#include "ylib/yxmlcolorpalette.h"

#include <QAction>
#include <QComboBox>
#include <QSignalSpy>

using namespace paneltest;
using zel::param::Transaction;

namespace {

// Drives an EchoplanMainWindow through its slots and checks what its actions, bridges and palette
// dialog then do to the session of an open file. The fixture installs Answers as the dialog
// provider, so a palettes dialog is noted by its combo text and rejected at once instead of
// waiting for a user. One test feeds file and cursor names to slotCursorChanged and reads back the
// actions and the lock; the other compares the names Answers collected and counts the signals of
// two views' palette parameters.
class Answers : public zel::gui::DialogProvider
{
public:
    // A dialog of another class is rejected too but leaves no entry, so mShown holds palette
    // dialogs alone, in the order they opened.
    int exec(QDialog& dialog) override
    {
        if (auto* palettes = qobject_cast<PalettesDialog*>(&dialog))
            mShown << palettes->paletteCombo()->currentText();
        return QDialog::Rejected;
    }
    QStringList mShown;
};

class WindowBindingsTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // The palette test takes its names from the first and last key of colorPalettes, so the
        // palettes must be loaded before its body runs.
        YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
        zel::gui::DialogProvider::setInstance(&mAnswers);
        mFile = openFile(QStringLiteral("bound"));
        mWindow = std::make_unique<EchoplanMainWindow>(nullptr, QStringLiteral("w"), QString());
        mWindow->setFileId(QStringLiteral("bound"));
    }
    // The window lets go of its file before it is destroyed, and is gone before the base fixture
    // cleans up. The provider is reset because mAnswers dies with the fixture and must not stay
    // installed.
    void TearDown() override
    {
        mWindow->setFileId(QString());
        mWindow.reset();
        zel::gui::DialogProvider::setInstance(nullptr);
        PanelFixture::TearDown();
    }
    QAction* action(const char* name) const { return mWindow->actions()->action(QString::fromLatin1(name)); }

    Answers mAnswers;
    zel::config::File* mFile = nullptr;
    std::unique_ptr<EchoplanMainWindow> mWindow;
};

// A session's sheet may show views of a file that another window holds: the
// focused cursor binds in the file its view names, not the window's.
TEST_F(WindowBindingsTest, AGateBindsThreePropertiesACursorTwoAndNoCursorNone)
{
    openFile(QStringLiteral("beside"));
    struct Case
    {
        QString file;
        QString cursor;
        int bridges;
        bool triggeredBy;
    };
    // The order matters: the empty name follows a row that left 2 bridges, so it must clear them,
    // and the first row of the other file has to climb from 0 back to 3.
    const Case cases[] = {
        {QStringLiteral("bound"), cursorName(zel::enums::CursorType::Gate), 3, true},
        {QStringLiteral("bound"), cursorName(zel::enums::CursorType::Cartesian), 2, false},
        {QStringLiteral("bound"), QString(), 0, false},
        {QStringLiteral("bound"), QStringLiteral("nosuchcursor"), 0, false},
        {QStringLiteral("beside"), cursorName(zel::enums::CursorType::Gate), 3, true},
        {QStringLiteral("beside"), cursorName(zel::enums::CursorType::Cartesian), 2, false},
    };
    // Reads the lock by file and cursor name; a name that finds no cursor reads as false. The
    // guard ends with the call, so it is not held when the action is triggered.
    const auto locked = [](const QString& file, const QString& cursor) {
        Transaction guard(true);
        auto* session = static_cast<zel::session::Session*>(
            static_cast<zel::config::File*>(zel::param::System::instance()->files()->findChild(file, 0))->session());
        auto* found = dynamic_cast<zel::session::Cursor*>(session->findCursorOrAnnotation(cursor));
        return found && found->locked()->value().value();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.file + QLatin1Char(' ') + c.cursor).toStdString());
        mWindow->slotCursorChanged(c.file, c.cursor);
        EXPECT_EQ(mWindow->cursorPropertyBridges().size(), c.bridges);
        EXPECT_EQ(action("cursorprop_lock")->isEnabled(), c.bridges > 0);
        EXPECT_EQ(action("cursorprop_triggeredby")->isEnabled(), c.triggeredBy);
        if (c.bridges == 0)
            continue;
        // Lock reaches the cursor of the named file, and that one alone.
        const QString other = c.file == QLatin1String("bound") ? QStringLiteral("beside") : QStringLiteral("bound");
        // The state is read first and compared with later, so the test does not depend on whether
        // a cursor starts locked.
        const bool before = locked(c.file, c.cursor);
        const bool otherBefore = locked(other, c.cursor);
        action("cursorprop_lock")->trigger();
        EXPECT_NE(locked(c.file, c.cursor), before);
        EXPECT_EQ(locked(other, c.cursor), otherBefore);
        // A second trigger must undo the first, which shows a toggle and leaves the cursor as
        // later rows expect to find it.
        action("cursorprop_lock")->trigger();
        EXPECT_EQ(locked(c.file, c.cursor), before);
    }
}

TEST_F(WindowBindingsTest, PaletteEditorOpensOnTheFocusedViewsPaletteAndRefreshesItsViews)
{
    const QString sscan = viewName(zel::enums::View2dType::SLScan);
    const QString ascan = viewName(zel::enums::View2dType::AScan);
    zel::session::View2dData* first = nullptr;
    zel::session::View2dData* second = nullptr;
    QString preference;
    // Taken from the two ends of the map, so at least two palettes must be loaded: with one, both
    // views would share it and the zero count at the end could not hold.
    const QString boneName = zel::gui::colorPalettes.firstKey();
    const QString rainbowName = zel::gui::colorPalettes.lastKey();
    {
        Transaction guard;
        auto* session = sessionOf(mFile);
        first = dynamic_cast<zel::session::View2dData*>(session->views()->findChild(sscan, 0));
        second = dynamic_cast<zel::session::View2dData*>(session->views()->findChild(ascan, 0));
        ASSERT_TRUE(first && second);
        first->options()->palette()->setValue(zel::BaseType<QString>(boneName));
        second->options()->palette()->setValue(zel::BaseType<QString>(rainbowName));
        preference = dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs())
                         ->defaultPalette.value()
                         .value();
    }
    // No view has been focused yet, so the first dialog is expected to show the preferred palette;
    // the second, after slotViewChanged, that of the S-scan.
    mWindow->slotShowPalettesDialog();
    mWindow->slotViewChanged(QStringLiteral("bound"), sscan);
    mWindow->slotShowPalettesDialog();
    // Fatal on purpose, as the next lines index entries 0 and 1.
    ASSERT_EQ(mAnswers.mShown.size(), 2);
    EXPECT_EQ(mAnswers.mShown[0], preference);
    EXPECT_EQ(mAnswers.mShown[1], boneName);

    // The spies start after the palettes were set above, so those changes are not counted.
    QSignalSpy bone(first->options()->palette(), &zel::param::Param::affected);
    QSignalSpy rainbow(second->options()->palette(), &zel::param::Param::affected);
    mWindow->slotPalettesChanged(boneName);
    // A refresh may signal more than once, hence a lower bound here, while the view on the other
    // palette must stay silent.
    EXPECT_GE(bone.count(), 1);
    EXPECT_EQ(rainbow.count(), 0);
}

} // namespace
