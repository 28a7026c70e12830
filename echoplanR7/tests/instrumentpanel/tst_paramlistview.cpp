// The probe, wedge and scan list views: stepping, the buttons, adding and
// deleting through the common dialogs, and the probe and wedge files.
#include "instrumentpanelfixture.h"

#include "commonUI/dialogs/commondialog.h"
#include "config/config.h"
#include "config/file.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/scans/scanlist.h"
#include "commonUI/trees/paramtreeview.h"
#include "echoplanR7/instrumentpanel/probeparamlistview.h"
#include "echoplanR7/instrumentpanel/scanparamlistview.h"
#include "echoplanR7/instrumentpanel/wedgeparamlistview.h"
#include "paramsys/paramlistt.h"
#include "paramsys/transaction.h"

#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QPushButton>

namespace paneltest {
namespace {

using namespace zel;
using param::Transaction;

class ParamListViewTest : public InstrumentPanelFixture
{
protected:
    static QString shortName(param::Param* p)
    {
        Transaction guard(true);
        return p->uiNameShort();
    }
    static param::Param* item(param::Param* list, const QString& name)
    {
        Transaction guard(true);
        return (*list)[name];
    }
};

TEST_F(ParamListViewTest, SteppingWrapsBothWaysAndShowsTheItem)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    param::Param* probes = file->config()->probes();
    ProbeParamListView view(QStringLiteral("f1"), nullptr, QStringLiteral("pw_probe_tab"));
    const QStringList names = namesOf(probes);
    ASSERT_EQ(view.names(), names);
    EXPECT_EQ(view.currentName(), names.first());
    EXPECT_EQ(view.title(), shortName(item(probes, names.first())));
    EXPECT_TRUE(view.paramTreeView()->hasItems());
    // The step buttons have no text: their icons must draw.
    for (QPushButton* button : { view.leftButton(), view.rightButton() })
        EXPECT_FALSE(button->icon().pixmap(22, 22).isNull());
    // The view starts on the first name. One step left wraps to the last, one right wraps back to
    // the first, and another reaches names[1], so the file needs at least two probes.
    view.leftButton()->click();
    EXPECT_EQ(view.currentName(), names.last());
    EXPECT_EQ(view.title(), shortName(item(probes, names.last())));
    view.rightButton()->click();
    EXPECT_EQ(view.currentName(), names.first());
    view.rightButton()->click();
    EXPECT_EQ(view.currentName(), names[1]);
}

TEST_F(ParamListViewTest, TheButtonsFollowTheViewAndTheFile)
{
    struct Case {
        const char* name;
        bool recorded;
        bool loadSaveVisible;
        bool addDeleteVisible;
        bool loadEnabled;
    };
    // Columns: recorded, Load and Save shown, Add and Delete shown, Load enabled. Recording takes
    // Add and Delete from the probe page and disables Load on the probe and wedge pages. The scan
    // page hides Load and Save in both rows, yet their enabled state is still checked.
    const Case cases[] = {
        { "probe", false, true, true, true },
        { "probe", true, true, false, false },
        { "wedge", false, true, false, true },
        { "wedge", true, true, false, false },
        { "scan", false, false, true, true },
        { "scan", true, false, false, true },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.recorded ? " recorded" : ""));
        const QString id = QStringLiteral("f%1").arg(++n);
        ASSERT_NE(newFile(id, QStringLiteral("mirel16128"), enums::PAUT::PA, {}, c.recorded), nullptr);
        std::unique_ptr<ParamListView> view;
        // c.name is a char pointer; the std::string makes this a comparison of text and not of
        // addresses.
        if (c.name == std::string("probe"))
            view.reset(new ProbeParamListView(id, nullptr, QStringLiteral("p")));
        else if (c.name == std::string("wedge"))
            view.reset(new WedgeParamListView(id, nullptr, QStringLiteral("w")));
        else
            view.reset(new ScanParamListView(id, nullptr, QStringLiteral("s")));
        EXPECT_EQ(view->loadButton()->isVisibleTo(view.get()), c.loadSaveVisible);
        EXPECT_EQ(view->saveButton()->isVisibleTo(view.get()), c.loadSaveVisible);
        EXPECT_EQ(view->addButton()->isVisibleTo(view.get()), c.addDeleteVisible);
        EXPECT_EQ(view->deleteButton()->isVisibleTo(view.get()), c.addDeleteVisible);
        EXPECT_EQ(view->loadButton()->isEnabled(), c.loadEnabled);
        EXPECT_TRUE(view->saveButton()->isEnabled());
    }
    // A file that is not open: as analysed, and nothing to step through.
    ProbeParamListView none(QStringLiteral("nofile"), nullptr, QStringLiteral("p"));
    EXPECT_FALSE(none.addButton()->isVisibleTo(&none));
    // With no names to step through or delete, both calls must simply leave the current name
    // empty.
    none.rightButton()->click();
    none.slotDelete();
    EXPECT_TRUE(none.currentName().isEmpty());
}

TEST_F(ParamListViewTest, AddShowsTheNewItemAtOnceAndDeletingTheLastShowsTheFirst)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    ProbeParamListView view(QStringLiteral("f1"), nullptr, QStringLiteral("p"));
    // Stands in for the user in the dialog that Add opens. The cast holds only while that is a
    // QInputDialog.
    mDialogs.run = [](QDialog& dialog) {
        static_cast<QInputDialog&>(dialog).setTextValue(QStringLiteral("New Mono Square Probe"));
        return int(QDialog::Accepted);
    };
    // No event loop is run here between the click and the checks: the new probe, last in the
    // file's list, has to be current at once.
    view.addButton()->click();
    const QStringList names = namesOf(file->config()->probes());
    EXPECT_EQ(view.currentName(), names.last());
    EXPECT_EQ(view.names(), names);

    mDialogs.answers = { QMessageBox::Yes };
    view.deleteButton()->click();
    // Unlike adding, deletion reaches the view through a queued refresh. `names` still holds the
    // old list, so one fewer is expected.
    ASSERT_TRUE(waitFor([&] { return view.names().size() == names.size() - 1; }));
    EXPECT_EQ(view.currentName(), names.first());
    EXPECT_EQ(view.title(), shortName(item(file->config()->probes(), names.first())));

    // An add that gives no name changes nothing.
    mDialogs.run = [](QDialog&) { return int(QDialog::Rejected); };
    view.addButton()->click();
    EXPECT_EQ(view.currentName(), names.first());
}

TEST_F(ParamListViewTest, AReplacedWedgeRetitlesTheWedgePage)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    // Names are kept instead of pointers, since objects may be replaced below. The wedge of the
    // square probe is saved to a file and later loaded onto the circular one, so that the title
    // has to change.
    const QString flatProbe = probeOf(file, enums::Probe::UserType::MonoSquare)->objectName();
    const QString angularProbe = probeOf(file, enums::Probe::UserType::MonoCircular)->objectName();
    const QString path = mDir.filePath(QStringLiteral("flat.utwedge"));
    ASSERT_TRUE(gui::CommonDialog::saveWedgeFile(path, QStringLiteral("f1"), flatProbe));
    WedgeParamListView view(QStringLiteral("f1"), nullptr, QStringLiteral("w"));
    // The wedge page steps through probe names. Stepping wraps, so this ends only if angularProbe
    // is in the list.
    while (view.currentName() != angularProbe)
        view.rightButton()->click();
    const QString before = view.title();
    EXPECT_TRUE(view.paramTreeView()->hasItems());
    mDialogs.openName = path;
    view.loadButton()->click();
    EXPECT_EQ(mDialogs.folders.last(), mDir.filePath(QStringLiteral("myfiles/db/wedge/")));
    EXPECT_EQ(mDialogs.filters.last(), QStringLiteral("*.utwedge;;*"));
    ASSERT_TRUE(waitFor([&] { return view.title() != before; }));
    // The new wedge's rows follow its own refresh.
    EXPECT_TRUE(waitFor([&] { return view.paramTreeView()->hasItems(); }));
    // Opened after both waits, and the probe is looked up afresh, so the title is compared with
    // the wedge now in the file.
    Transaction guard(true);
    auto* probe = static_cast<config::Probe*>((*file->config()->probes())[angularProbe]);
    EXPECT_EQ(view.title(), probe->wedge()->uiNameShort());
}

TEST_F(ParamListViewTest, AProbeWithoutAWedgeGivesTheWedgePageNoTitle)
{
    config::File* file = newFile(QStringLiteral("f1"), QStringLiteral("mirel16128"), enums::PAUT::PA);
    {
        Transaction guard;
        // Clearing the holder removes the wedge but keeps the probe, so the wedge page still lists
        // one name, with no title to show for it.
        static_cast<config::Probe*>(file->config()->probes()->children().first())->wedgeHolder()->clear();
    }
    const std::string log = logOf([&] {
        // The view lives and dies inside the lambda, so the log covers its construction and
        // destruction too.
        WedgeParamListView view(QStringLiteral("f1"), nullptr, QStringLiteral("w"));
        EXPECT_EQ(view.names().size(), 1);
        EXPECT_TRUE(view.title().isEmpty());
    });
    EXPECT_EQ(log.find("Failed in"), std::string::npos) << log;
}

TEST_F(ParamListViewTest, SavingAppendsTheExtensionAndAsksBeforeReplacing)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    Q_UNUSED(file);
    ProbeParamListView view(QStringLiteral("f1"), nullptr, QStringLiteral("p"));
    const QString folder = mDir.filePath(QStringLiteral("myfiles/db/probe/"));
    struct Case {
        QString typed;
        QString written;
        QList<QMessageBox::StandardButton> answers;
        int questions;
        bool saved;
    };
    // Each row is the typed name, the file expected, the answers, the number of questions and
    // whether something is written. "p" gets ".utprobe"; "q.UTPROBE" keeps its own ending, since
    // case does not matter. Rows build on each other: the first creates the p.utprobe that the
    // last two ask about.
    const Case cases[] = {
        { folder + "p", folder + "p.utprobe", {}, 0, true },
        { folder + "q.UTPROBE", folder + "q.UTPROBE", {}, 0, true },
        // "p" again: the dialog asked about "p", not about "p.utprobe".
        { folder + "p", folder + "p.utprobe", { QMessageBox::No }, 1, false },
        { folder + "p", folder + "p.utprobe", { QMessageBox::Yes }, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        mDialogs.saveName = c.typed;
        // Cleared per case, so the count below belongs to this save alone. Filters and captions
        // are kept, which is why their first entries can be read after the loop.
        mDialogs.questions.clear();
        // The probe's wedge is "None": no integration question.
        mDialogs.answers = c.answers;
        // An existing file is emptied first, so that a save shows.
        if (QFile::exists(c.written)) {
            // f closes at the end of this block, before the save writes to the same path.
            QFile f(c.written);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        view.saveButton()->click();
        EXPECT_EQ(mDialogs.questions.size(), c.questions);
        // The size is 0 for a file that was emptied as well as for one that does not exist. After
        // "No" p.utprobe stays at 0, after "Yes" it has content again.
        EXPECT_EQ(QFileInfo(c.written).size() > 0, c.saved);
    }
    EXPECT_EQ(mDialogs.filters.first(), QStringLiteral("*.utprobe"));
    EXPECT_EQ(mDialogs.captions.first(), QStringLiteral("Save file"));
}

} // namespace
} // namespace paneltest
