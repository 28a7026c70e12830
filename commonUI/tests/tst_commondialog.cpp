// The common probe, wedge and scan dialogs: what add offers and creates,
// delete's refusals and confirmation, and the probe and wedge files.
#include "panelfixture.h"
#include "paneldialogs.h"

#include "commonUI/dialogs/commondialog.h"
#include "config/config.h"
#include "config/configproductid.h"
#include "config/configproductmap.h"
#include "config/filelist.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/paut.h"
#include "config/scans/scanlist.h"
#include "enums/configenums.h"
#include "paramsys/paramdoc.h"
#include "paramsys/paramlistt.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/messagebox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QListView>

// Google Test finds PrintTo by argument-dependent lookup, so it must sit in QString's own
// namespace; the macros open that namespace when Qt was built with one and expand to nothing
// otherwise. With it a failed comparison prints readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace zel;
using param::ParamDoc;
using param::Transaction;
using zel::gui::CommonDialog;

namespace {

// The dialogs object is a member, so its hooks are in place before SetUp and stay until after
// TearDown. Its records pile up over a whole test, and tests with several cases clear the lists
// they are about to count.
class CommonDialogTest : public paneltest::PanelFixture
{
protected:
    // Keeps the list order, so comparing two results also checks where an item was put.
    static QStringList namesOf(const param::ParamList* list)
    {
        Transaction guard(true);
        QStringList names;
        for (const param::Param* p : list->children())
            names.append(p->objectName());
        return names;
    }
    // The parameter as XML text, used to compare two items or one item before and after a call.
    // The root tag is overwritten with a fixed word so that it cannot make a copy differ from its
    // source.
    static QString documentOf(param::Param* p)
    {
        Transaction guard(true);
        ParamDoc doc(p, ParamDoc::normal);
        doc.documentElement().setTagName(QStringLiteral("item"));
        return doc.toString();
    }
    // Runs the choice dialog: records its items, then picks `choice`.
    void answerChoice(const QString& choice)
    {
        // The initial text is read before setTextValue replaces it. The cast expects the choice
        // dialog to be the one that runs while this is installed. An empty choice cancels the
        // dialog.
        mDialogs.run = [this, choice](QDialog& dialog) {
            auto& input = static_cast<QInputDialog&>(dialog);
            mOffered = input.comboBoxItems();
            mListView = input.testOption(QInputDialog::UseListViewForComboBoxItems);
            mInitial = input.textValue();
            input.setTextValue(choice);
            return choice.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
        };
    }
    // Saves under a new name on each call, "p1.utprobe" and then "p2.utprobe", so files of earlier
    // cases stay intact. The answer replaces whatever was queued; if no question comes up it
    // remains in the queue, which the next assignment overwrites.
    QString saveProbe(const QString& fileId, const QString& probe, QMessageBox::StandardButton integrated)
    {
        const QString path = mDir.filePath(QStringLiteral("p%1.utprobe").arg(++mSaved));
        mDialogs.answers = { integrated };
        EXPECT_TRUE(CommonDialog::saveProbeFile(path, fileId, probe));
        return path;
    }

    paneltest::PanelDialogs mDialogs;
    // What the choice dialog showed when it last ran. If no dialog opens, these keep the values of
    // the run before.
    QStringList mOffered;
    QString mInitial;
    bool mListView = false;
    int mSaved = 0;
};

// Cancels the dialog in each case, so what it offered can be checked without changing the file.
// The new kinds come first, then one copy entry per existing item.
TEST_F(CommonDialogTest, AddOffersTheKindsTheModeAdmitsThenACopyOfEachItem)
{
    struct Case {
        enums::PAUT::E mode;
        bool probes;
        QStringList newEntries;
    };
    const Case cases[] = {
        { enums::PAUT::PA, true, { "New Phased-Array 1D Probe" } },
        { enums::PAUT::UT, true, { "New Mono Circular Probe", "New Mono Square Probe", "New Dual Crystal Probe" } },
        { enums::PAUT::PA, false, { "New Sectorial PE Scan", "New Sectorial P&C Scan", "New Linear PE Scan", "New Linear P&C Scan" } },
        { enums::PAUT::UT, false, { "New Mono PE Scan", "New Mono P&C Scan", "New TOFD Scan" } },
    };
    int n = 0;
    for (const Case& c : cases) {
        // The trace shows the number before it is raised, the file name the one after: case 0
        // works on file "f1".
        SCOPED_TRACE(n);
        config::File* file = newFile(QStringLiteral("f%1").arg(++n), QStringLiteral("panel_pa_ut"), c.mode);
        ASSERT_NE(file, nullptr);
        // Both branches are cast because the conditional needs one common type, and the two list
        // classes differ.
        param::ParamList* list = c.probes ? static_cast<param::ParamList*>(file->config()->probes())
                                          : static_cast<param::ParamList*>(file->config()->scans());
        // Each of these files starts with one probe and one scan, so one copy entry joins the new
        // ones: the UT probe case expects 3 + 1 = 4 entries, the PA scan case 4 + 1 = 5.
        QStringList expected = c.newEntries;
        {
            Transaction guard(true);
            for (const param::Param* item : list->children())
                expected.append(QStringLiteral("Copy ") + item->uiNameLong());
        }
        answerChoice(QString());
        const QString added = c.probes ? CommonDialog::addProbe(nullptr, file->objectName())
                                       : CommonDialog::addScan(nullptr, file->objectName());
        EXPECT_TRUE(added.isEmpty());
        EXPECT_EQ(mOffered, expected);
        EXPECT_EQ(mInitial, expected.first());
        EXPECT_TRUE(mListView);
        // Still the single item the file started with: a cancelled choice adds nothing.
        EXPECT_EQ(namesOf(list).size(), 1);
    }
}

// The returned name must be the new item's name in the list, and the item must stand at the end
// with the others unmoved.
TEST_F(CommonDialogTest, ANewItemOfAKindIsAddedAndNamed)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    config::ProbeList* probes = file->config()->probes();
    const QStringList before = namesOf(probes);
    answerChoice(QStringLiteral("New Mono Square Probe"));
    const QString added = CommonDialog::addProbe(nullptr, file->objectName());
    ASSERT_FALSE(added.isEmpty());
    EXPECT_EQ(namesOf(probes), before + QStringList { added });
    Transaction guard(true);
    EXPECT_EQ(static_cast<config::Probe*>((*probes)[added])->userType()->value().toInt(),
              int(enums::Probe::UserType::MonoSquare));
}

// The entry is picked by the label the dialog builds, "Copy " and the source's long name. The
// names must differ while the documents are equal, which works because documentOf neutralises the
// root tag.
TEST_F(CommonDialogTest, ACopyHasEveryValueOfItsSource)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    config::Probe* source = probeOf(file, enums::Probe::UserType::MonoCircular);
    QString label;
    {
        Transaction guard(true);
        label = QStringLiteral("Copy ") + source->uiNameLong();
    }
    answerChoice(label);
    const QString added = CommonDialog::addProbe(nullptr, file->objectName());
    ASSERT_FALSE(added.isEmpty());
    ASSERT_NE(added, source->objectName());
    param::Param* copy = nullptr;
    {
        Transaction guard(true);
        copy = (*file->config()->probes())[added];
    }
    EXPECT_EQ(documentOf(copy), documentOf(source));
}

TEST_F(CommonDialogTest, AnAdditionTheConfigurationRefusesGivesNoNameAndTheReason)
{
    // The product takes six probes but one phased-array probe only: the
    // quantity check lets the addition through, validation refuses it.
    config::File* file = newFile(QStringLiteral("f1"), QStringLiteral("panel_shared_pa_one_scan"), enums::PAUT::PA);
    ASSERT_NE(file, nullptr);
    // A stopped file skips validation; this one validates as a running one.
    file->setValidationMode(0);
    // Taken after validation has been switched on, so that the comparison below sees the effect of
    // the refused addition alone.
    const QStringList before = namesOf(file->config()->probes());
    answerChoice(QStringLiteral("New Phased-Array 1D Probe"));
    EXPECT_EQ(CommonDialog::addProbe(nullptr, file->objectName()), QString());
    // The refused probe must not stay behind in the list.
    EXPECT_EQ(namesOf(file->config()->probes()), before);
    ASSERT_EQ(mDialogs.boxes.size(), 1);
    EXPECT_EQ(mDialogs.boxes[0].icon, QMessageBox::Warning);
    // In the box's own text, not behind Show Details.
    EXPECT_TRUE(mDialogs.boxes[0].text.contains(QLatin1String("PA probes is over the limit of 1")))
        << mDialogs.boxes[0].text.toStdString();
}

// The limit is already reached in both cases, so the warning has to come without the choice dialog
// having opened: execs stays 0 and one box is recorded.
TEST_F(CommonDialogTest, TheQuantityGuardRefusesBeforeAnyDialog)
{
    struct Case {
        QString product;
        enums::PAUT::E mode;
        bool probes;
        QString warning;
    };
    const Case cases[] = {
        // One probe allowed, one present.
        { "panel_one_probe", enums::PAUT::PA, true, "Reached maximum probe quantity." },
        // One PA scan allowed in PA mode, one present.
        { "panel_pa_one_scan", enums::PAUT::PA, false, "Reached maximum scan quantity." },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning.toStdString());
        config::File* file = newFile(QStringLiteral("f%1").arg(++n), c.product, c.mode);
        // Both cases share one dialogs object, so without these resets the counts of the first
        // would add to those of the second.
        mDialogs.boxes.clear();
        mDialogs.execs = 0;
        const QString added = c.probes ? CommonDialog::addProbe(nullptr, file->objectName())
                                       : CommonDialog::addScan(nullptr, file->objectName());
        EXPECT_TRUE(added.isEmpty());
        EXPECT_EQ(mDialogs.execs, 0);
        ASSERT_EQ(mDialogs.boxes.size(), 1);
        EXPECT_EQ(mDialogs.boxes[0].text, c.warning);
    }
}

// With no scan left there is nothing to copy, yet the kinds admitted by the file's mode are still
// offered. Emptying the list has to be accepted by the transaction first, hence the assertion.
TEST_F(CommonDialogTest, AnEmptyScanListOffersTheAdmittedKindsWithoutCopies)
{
    config::File* file = newFile(QStringLiteral("f1"), QStringLiteral("panel_pa_ut"), enums::PAUT::PA);
    {
        Transaction guard;
        file->config()->scans()->clear();
        ASSERT_TRUE(Transaction::finish());
    }
    answerChoice(QStringLiteral("New Linear PE Scan"));
    const QString added = CommonDialog::addScan(nullptr, file->objectName());
    // The four new kinds and nothing after them; a leftover copy entry would make the lists
    // differ.
    EXPECT_EQ(mOffered, QStringList({ "New Sectorial PE Scan", "New Sectorial P&C Scan", "New Linear PE Scan",
                                      "New Linear P&C Scan" }));
    ASSERT_FALSE(added.isEmpty());
    EXPECT_EQ(namesOf(file->config()->scans()), QStringList { added });
}

TEST_F(CommonDialogTest, DeleteRefusesTheLastItemAndActsOnlyOnYes)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    config::ProbeList* probes = file->config()->probes();
    // The file has three probes, so removing the last in the list does not meet the refusal to
    // delete the only one.
    const QString victim = namesOf(probes).last();
    struct Case {
        QMessageBox::StandardButton answer;
        bool removed;
    };
    // NoButton: a box that did not run.
    const Case cases[] = { { QMessageBox::No, false }, { QMessageBox::NoButton, false }, { QMessageBox::Yes, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        mDialogs.answers = { c.answer };
        mDialogs.questions.clear();
        EXPECT_EQ(CommonDialog::deleteProbe(nullptr, file->objectName(), victim), c.removed);
        EXPECT_EQ(namesOf(probes).contains(victim), !c.removed);
        ASSERT_EQ(mDialogs.questions.size(), 1);
        EXPECT_TRUE(mDialogs.questions[0].startsWith(QLatin1String("Are you sure you want to delete Probe \"")));
        // No has to be the preselected button. The defaults are not cleared between the cases, so
        // the newest entry is the one to look at.
        EXPECT_EQ(mDialogs.defaults.last(), QMessageBox::No);
    }

    // The other refusal: with a single scan the user is told so in a box and is not asked
    // anything, and the scan stays.
    config::File* single = newFile(QStringLiteral("f2"), QStringLiteral("panel_pa_ut"), enums::PAUT::PA);
    mDialogs.questions.clear();
    mDialogs.boxes.clear();
    EXPECT_FALSE(CommonDialog::deleteScan(nullptr, single->objectName(), namesOf(single->config()->scans()).first()));
    EXPECT_TRUE(mDialogs.questions.isEmpty());
    ASSERT_EQ(mDialogs.boxes.size(), 1);
    EXPECT_EQ(mDialogs.boxes[0].text, QStringLiteral("Cannot delete the only scan left."));
    EXPECT_EQ(namesOf(single->config()->scans()).size(), 1);
}

// Saves the same probe twice, once per answer, and reads the XML back. The wedge's position and
// the connector are left out of the file in both cases; the wedge element depends on the answer.
TEST_F(CommonDialogTest, AProbeFileHoldsTheWedgeOnlyWhenIntegrated)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    const QString probe = probeOf(file, enums::Probe::UserType::MonoCircular)->objectName();
    struct Case {
        QMessageBox::StandardButton answer;
        bool withWedge;
    };
    const Case cases[] = { { QMessageBox::No, false }, { QMessageBox::Yes, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        mDialogs.questions.clear();
        const QString path = saveProbe(file->objectName(), probe, c.answer);
        ASSERT_EQ(mDialogs.questions.size(), 1);
        // The mono circular probe is the second one in this file, which gives the 2 in both texts.
        EXPECT_EQ(mDialogs.questions[0], QStringLiteral("Is wedge 2 integrated?"));
        EXPECT_EQ(mDialogs.questionTitles[0], QStringLiteral("Save probe 2"));
        ParamDoc doc;
        doc.load(path);
        const QDomElement root = doc.documentElement();
        EXPECT_TRUE(root.firstChildElement(QStringLiteral("wedgePos")).isNull());
        EXPECT_TRUE(root.firstChildElement(QStringLiteral("connector")).isNull());
        EXPECT_EQ(!root.firstChildElement(QStringLiteral("wedge")).isNull(), c.withWedge);
    }
    // A probe without a wedge ("None") is saved without asking.
    mDialogs.questions.clear();
    // The Yes handed over here must go unused: without a wedge there is no question, and no wedge
    // element in the file either.
    const QString bare = probeOf(file, enums::Probe::UserType::PhasedArray1D)->objectName();
    const QString path = saveProbe(file->objectName(), bare, QMessageBox::Yes);
    EXPECT_TRUE(mDialogs.questions.isEmpty());
    ParamDoc doc;
    doc.load(path);
    EXPECT_TRUE(doc.documentElement().firstChildElement(QStringLiteral("wedge")).isNull());
}

// Loads a probe file that also holds a wedge, once for each answer. The probe's own values are
// taken over in all three cases; the answer decides about the wedge alone.
TEST_F(CommonDialogTest, AProbeFileStartingWithADeclarationKeepsTheConnectorAndAsksForTheWedge)
{
    struct Case {
        QMessageBox::StandardButton answer;
        bool wedgeLoaded;
    };
    // NoButton: a box that did not run.
    const Case cases[] = { { QMessageBox::No, false }, { QMessageBox::NoButton, false }, { QMessageBox::Yes, true } };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        // A new file for each case, since loading changes the probe.
        config::File* file = newWedgedFile(QStringLiteral("f%1").arg(++n));
        config::Probe* probe = probeOf(file, enums::Probe::UserType::MonoCircular);
        // Computed in a lambda called on the spot, so that its transaction has ended before the
        // load begins.
        const QString before = [&] {
            Transaction guard(true);
            return ParamDoc(probe->connector(), ParamDoc::normal).toString();
        }();
        mDialogs.answers = { c.answer };
        mDialogs.questions.clear();
        mDialogs.questionTitles.clear();
        EXPECT_TRUE(CommonDialog::loadProbeFile(QStringLiteral(PANEL_DATA "/probe-with-xml-declaration.utprobe"),
                                                file->objectName(), probe->objectName()));
        ASSERT_EQ(mDialogs.questions.size(), 1);
        EXPECT_EQ(mDialogs.questionTitles[0], QStringLiteral("File also contains a wedge..."));
        EXPECT_EQ(mDialogs.questions[0],
                  QStringLiteral("Also load wedge \"T1-FIXTURE\"?\n(this will overwrite the current wedge 2)"));
        Transaction guard(true);
        // Looked up again, because the load may have replaced the object the earlier pointer
        // refers to.
        probe = probeOf(file, enums::Probe::UserType::MonoCircular);
        ASSERT_NE(probe, nullptr);
        // The connector belongs to the configuration, not to the probe file, so loading must leave
        // it as it was.
        EXPECT_EQ(ParamDoc(probe->connector(), ParamDoc::normal).toString(), before);
        EXPECT_EQ(probe->model()->value().value(), QStringLiteral("FIXTURE-PROBE"));
        // Compares the outcome with the expectation in one step: the file's wedge model must be
        // there after Yes and must not be there after No or NoButton.
        EXPECT_EQ(probe->wedge()->model()->value().value() == QLatin1String("T1-FIXTURE"), c.wedgeLoaded);
    }
}

TEST_F(CommonDialogTest, AWedgeFileWhoseValuesFailValidationIsNotLoaded)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    // A stopped file skips validation; this one validates as a running one.
    file->setValidationMode(0);
    const QString probe = probeOf(file, enums::Probe::UserType::MonoCircular)->objectName();
    const QString path = mDir.filePath(QStringLiteral("w.utwedge"));
    // Starts from a wedge file the dialog wrote itself, so that the value changed below is the one
    // thing wrong with it.
    ASSERT_TRUE(CommonDialog::saveWedgeFile(path, file->objectName(), probe));
    QFile wedge(path);
    ASSERT_TRUE(wedge.open(QIODevice::ReadOnly));
    QByteArray bytes = wedge.readAll();
    wedge.close();
    // The text searched for is 23 characters long, so the value begins at at + 23 and runs to the
    // next quote. With a four-character value the quote is at at + 27, and end - at - 23 = 4
    // characters are replaced by "-5".
    const int at = bytes.indexOf("<lwVelocity leafValue=\"");
    // indexOf gives -1 when the text is not found; going on would then overwrite an unrelated part
    // of the file.
    ASSERT_GE(at, 0);
    const int end = bytes.indexOf('"', at + 23);
    bytes.replace(at + 23, end - at - 23, "-5");
    // Truncated on opening, because the new text can be shorter than the old and must not leave a
    // tail of it behind.
    ASSERT_TRUE(wedge.open(QIODevice::WriteOnly | QIODevice::Truncate));
    wedge.write(bytes);
    wedge.close();
    // Covers the whole configuration, not just the wedge, so a change that was only partly undone
    // shows up as well.
    const QString before = documentOf(file->config());
    EXPECT_FALSE(CommonDialog::loadWedgeFile(path, file->objectName(), probe));
    EXPECT_EQ(documentOf(file->config()), before);
    ASSERT_EQ(mDialogs.boxes.size(), 1);
    EXPECT_EQ(mDialogs.boxes[0].title, QStringLiteral("Error loading wedge data"));
    EXPECT_FALSE(mDialogs.boxes[0].detail.isEmpty());
}

// Saves the flat wedge of one probe and loads it into the probe with the angular wedge, so the
// wedge object has to change its class and not just its values.
TEST_F(CommonDialogTest, AWedgeFileOfAnotherClassReplacesTheWedge)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    const QString flatProbe = probeOf(file, enums::Probe::UserType::MonoSquare)->objectName();
    const QString angularProbe = probeOf(file, enums::Probe::UserType::MonoCircular)->objectName();
    const QString path = mDir.filePath(QStringLiteral("flat.utwedge"));
    ASSERT_TRUE(CommonDialog::saveWedgeFile(path, file->objectName(), flatProbe));
    ASSERT_TRUE(CommonDialog::loadWedgeFile(path, file->objectName(), angularProbe));
    EXPECT_TRUE(mDialogs.boxes.isEmpty());
    Transaction guard(true);
    // Fetched by name after the load, so that no pointer from before it is used.
    auto* probe = static_cast<config::Probe*>((*file->config()->probes())[angularProbe]);
    // The new wedge takes the place of the old one; a count of 2 would mean it had been added
    // beside it.
    EXPECT_EQ(probe->wedgeHolder()->count(), 1);
    EXPECT_EQ(probe->wedge()->wedgeType()->value().toInt(), int(enums::Wedge::Type::Flat));
}

TEST_F(CommonDialogTest, AFileThatIsNoWedgeFailsAndChangesNothing)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    const QString probe = probeOf(file, enums::Probe::UserType::MonoCircular)->objectName();
    // Answering No keeps the wedge out of the probe file, so the result is well-formed XML with no
    // wedge in it.
    const QString probeFile = saveProbe(file->objectName(), probe, QMessageBox::No);
    const QString before = documentOf(file->config());
    mDialogs.boxes.clear();
    EXPECT_FALSE(CommonDialog::loadWedgeFile(probeFile, file->objectName(), probe));
    EXPECT_EQ(documentOf(file->config()), before);
    ASSERT_EQ(mDialogs.boxes.size(), 1);
    EXPECT_EQ(mDialogs.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(mDialogs.boxes[0].text,
              QStringLiteral("The file may be corrupted or does not contain information on a wedge."));
    EXPECT_EQ(mDialogs.boxes[0].title, QStringLiteral("Error loading wedge data"));
    EXPECT_FALSE(mDialogs.boxes[0].detail.isEmpty());
}

// Runs several kinds of failure through the same checks: the call gives false, one box appears
// with the title of that operation, and the configuration is unchanged at the end.
TEST_F(CommonDialogTest, FilesThatFailAreReportedAsFailures)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    const QString probe = probeOf(file, enums::Probe::UserType::MonoCircular)->objectName();
    const QString damaged = mDir.filePath(QStringLiteral("damaged.utprobe"));
    {
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Breaks off inside an attribute value, so the text cannot be parsed as XML.
        out.write("<probe class=\"config::Probe");
    }
    // The folder is never created, so the file cannot be opened for writing.
    const QString unwritable = mDir.filePath(QStringLiteral("missing/folder/x.utwedge"));
    struct Case {
        const char* name;
        // The calls are stored and run in the loop below, after the boxes have been cleared. They
        // capture by reference, which holds because the locals they use outlive the table.
        std::function<bool()> call;
        QString title;
    };
    const QString id = file->objectName();
    const Case cases[] = {
        { "damaged probe file", [&] { return CommonDialog::loadProbeFile(damaged, id, probe); }, "Error loading probe data" },
        { "missing wedge file", [&] { return CommonDialog::loadWedgeFile(damaged + "x", id, probe); }, "Error loading wedge data" },
        { "unwritable wedge file", [&] { return CommonDialog::saveWedgeFile(unwritable, id, probe); }, "Error saving wedge data" },
        { "probe of no file", [&] { return CommonDialog::loadProbeFile(damaged, "nofile", probe); }, "Error loading probe data" },
    };
    const QString before = documentOf(file->config());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mDialogs.boxes.clear();
        EXPECT_FALSE(c.call());
        ASSERT_EQ(mDialogs.boxes.size(), 1);
        EXPECT_EQ(mDialogs.boxes[0].title, c.title);
    }
    EXPECT_EQ(documentOf(file->config()), before);
    // Adding to a file that is not open shows up in the log: the name comes back empty, and the
    // captured text must contain the signature of the function that failed.
    const std::string log = logOf([&] { EXPECT_TRUE(CommonDialog::addProbe(nullptr, "nofile").isEmpty()); });
    EXPECT_NE(log.find("QString zel::gui::CommonDialog::addProbe(QWidget*, QString) : "), std::string::npos) << log;
}

// Qt's default text format guesses rich text from tags, so a name such as "<b>T1-</b>" would lose
// its brackets and turn bold. As plain text it is shown as written.
TEST_F(CommonDialogTest, MessageBoxesShowTheirTextsAsPlainText)
{
    zel::gui::MessageBox box(QMessageBox::Warning, QString(), QStringLiteral("<b>T1-</b>"));
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
}

} // namespace
