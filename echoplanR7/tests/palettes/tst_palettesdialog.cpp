/*
 * Drives a PalettesDialog over a temporary user folder and checks the palette files it writes
 * together with the process-wide registry colorPalettes. Each test starts with the palettes of the
 * ":/palettes" resource loaded and a new dialog. Replies put into DialogAnswers stand in for the
 * user when the dialog asks for a name, a file or a decision, so they must be in place before the
 * call that asks. Several tests then clear the registry and load it again from disk, to prove that
 * a result lasts beyond the running dialog.
 */
#include "dialoganswers.h"

#include "echoplanR7/palettes/palettecolor.h"
#include "echoplanR7/palettes/palettesdialog.h"

#include "dorvutils/exception.h"
#include "dorvutils/writefailure.h"
#include "ylib/colorpalette.h"
#include "ylib/yxmlcolorpalette.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>

namespace palettetest {
namespace {

using zel::gui::colorPalettes;

class PalettesDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // Set before the dialog is made, so that the dialog and folder() work with the temporary
        // directory from the start.
        qApp->setProperty("MyFilesPath", mDir.path());
        // The registry is global: a palette left by an earlier test would take a name and shift
        // the copy names expected here.
        colorPalettes.clear();
        YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
        // A fatal failure in SetUp skips the test body but still runs TearDown, where resetting
        // the null mDialog does no harm.
        ASSERT_TRUE(colorPalettes.contains(QStringLiteral("Rainbow")));
        // Read before a test can change the registry, as the reference for the rename and export
        // checks.
        mBuiltInRainbow = colorPalettes.value(QStringLiteral("Rainbow")).fileName;
        mDialog = std::make_unique<PalettesDialog>(nullptr, QStringLiteral("palettesDialog"));
    }
    void TearDown() override
    {
        // The dialog goes first, while the registry and the property it was made with still exist.
        mDialog.reset();
        colorPalettes.clear();
        // An invalid QVariant removes the dynamic property from the application.
        qApp->setProperty("MyFilesPath", QVariant());
    }

    QString folder() const { return PalettesDialog::palettesFolder(); }

    // A palette file outside the palettes folder.
    QString writeOutside(const QString& fileName, const QString& name, const QGradientStops& stops)
    {
        ColorPalette palette;
        palette.name = name;
        palette.stops = stops;
        QDir().mkpath(mDir.filePath(QStringLiteral("elsewhere")));
        const QString path = mDir.filePath(QStringLiteral("elsewhere/") + fileName);
        // The writer is called directly, past the dialog's checks, so that even a one-stop palette
        // gets a file for the import to refuse.
        YXmlColorPalette().writeFile(palette, path);
        return path;
    }

    // Touches the ramp as a user would: a new stop inside the band.
    void editRamp()
    {
        PaletteColor* ramp = mDialog->ramp();
        const QPoint inBand(ramp->sliderRect(0.3).left() + 10, ramp->bandRect().center().y());
        QTest::mousePress(ramp, Qt::LeftButton, Qt::NoModifier, inBand);
        QTest::mouseRelease(ramp, Qt::LeftButton, Qt::NoModifier, inBand);
        // A fatal assertion here leaves this helper but not the calling test, which goes on with
        // the failure recorded.
        ASSERT_TRUE(ramp->isModified());
    }

    // Answers the next message box with the button of that text.
    void answerBoxes(const QString& buttonText)
    {
        // The handler stays in place after one box: the import test installs it once for two
        // refusals. It holds buttonText by value because it outlives this call.
        mAnswers.mExec = [this, buttonText](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (!box)
                return int(QDialog::Rejected);
            // Both texts go into one string, main text first, so that one comparison covers the
            // whole message.
            mBoxes << box->text() + QLatin1Char('|') + box->informativeText();
            for (QAbstractButton* button : box->buttons()) {
                // Button texts are compared with their mnemonic sign, hence "&Save" and "&Cancel"
                // but plain "OK". Without a match nothing is clicked.
                if (button->text() == buttonText) {
                    button->click();
                    break;
                }
            }
            return box->result();
        };
    }

    // QColor::name() gives "#rrggbb", so the lists compare the number, order and RGB of the stops,
    // but neither positions nor alpha.
    static QStringList stopColors(const QString& path)
    {
        ColorPalette palette;
        YXmlColorPalette().readFile(path, palette);
        QStringList colors;
        for (const QGradientStop& stop : qAsConst(palette.stops))
            colors << stop.second.name();
        return colors;
    }

    QTemporaryDir mDir;
    DialogAnswers mAnswers;
    QString mBuiltInRainbow;
    QStringList mBoxes;
    // Declared last and therefore destroyed first, should it still exist when the fixture ends.
    std::unique_ptr<PalettesDialog> mDialog;
};

TEST_F(PalettesDialogTest, FileBaseNamesKeepOnlyWhatAFileNameCanHold)
{
    const struct
    {
        const char* name;
        const char* base;
    } cases[] = {
        { "My palette: #1", "Mypalette1" },
        { "Rainbow (Copy)", "Rainbow(Copy)" },
        { "???", "palette" },
        { ".x", "x" },
        { "..", "palette" },
        { "a±b½", "ab" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PalettesDialog::fileBaseName(QString::fromUtf8(c.name)), QString::fromUtf8(c.base));
    }
}

TEST_F(PalettesDialogTest, SaveAsWritesTheFullRampUnderAFreeNameAndAFreeFile)
{
    mDialog->selectPalette(QStringLiteral("Rainbow"));
    EXPECT_TRUE(mDialog->isReadOnly());
    EXPECT_TRUE(mDialog->scaleCombo()->isEnabled());
    EXPECT_EQ(mDialog->scaleCombo()->currentIndex(), 0);
    // The plain scale shows the right half of the mirrored ramp.
    EXPECT_EQ(mDialog->ramp()->stopCount(), 8);
    // Made after the selection above, so that it counts the signals of the save alone.
    QSignalSpy changed(mDialog.get(), &PalettesDialog::palettesChanged);

    // The null text leaves the proposed name standing, as the checks below show.
    mAnswers.mTexts << QString();
    mDialog->slotSaveAsBtn();
    EXPECT_EQ(mAnswers.mProposals.value(0), QStringLiteral("Rainbow (Copy)"));
    const QString first = folder() + QStringLiteral("/Rainbow(Copy).xml");
    ASSERT_TRUE(QFile::exists(first));
    // The editor showed 8 stops, one half of the ramp. The file must hold the stops of both
    // halves, as the built-in file does.
    EXPECT_EQ(stopColors(first), stopColors(mBuiltInRainbow));
    EXPECT_EQ(mDialog->paletteCombo()->currentText(), QStringLiteral("Rainbow (Copy)"));
    EXPECT_FALSE(mDialog->isReadOnly());
    EXPECT_TRUE(mDialog->saveButton()->isEnabled());
    EXPECT_TRUE(mDialog->renameButton()->isEnabled());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toString(), QStringLiteral("Rainbow (Copy)"));

    // The same name again: the next copy name, and the next free file.
    mDialog->selectPalette(QStringLiteral("Rainbow"));
    mAnswers.mTexts << QStringLiteral("Rainbow (Copy)");
    mDialog->slotSaveAsBtn();
    // Name and file are numbered apart: the palette becomes "Rainbow (Copy 2)", while the file
    // keeps the base of the typed name, "Rainbow(Copy)", and adds 2 to it.
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/Rainbow(Copy)2.xml")));
    EXPECT_TRUE(colorPalettes.contains(QStringLiteral("Rainbow (Copy 2)")));
    EXPECT_EQ(colorPalettes.value(QStringLiteral("Rainbow (Copy 2)")).fileName,
              folder() + QStringLiteral("/Rainbow(Copy)2.xml"));
    // The built-in palette is untouched.
    EXPECT_TRUE(colorPalettes.value(QStringLiteral("Rainbow")).builtIn);

    // A restart reads every saved palette back.
    colorPalettes.clear();
    YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
    YXmlColorPalette::loadPalettes(folder(), false);
    EXPECT_TRUE(colorPalettes.contains(QStringLiteral("Rainbow (Copy)")));
    EXPECT_TRUE(colorPalettes.contains(QStringLiteral("Rainbow (Copy 2)")));
}

// A new palette's filtered colour is on neither its ramp nor another
// special colour: a filtered sample never looks like a full echo.
TEST_F(PalettesDialogTest, ANewPalettesFilteredColourIsNotOnItsRamp)
{
    for (const int scale : { 0, 1 }) {
        SCOPED_TRACE(scale);
        mDialog->scaleCombo()->setCurrentIndex(scale);
        mDialog->paletteCombo()->setCurrentIndex(0);
        mAnswers.mTexts << QStringLiteral("New %1").arg(scale);
        mDialog->slotSaveAsBtn();
        const QString path = colorPalettes.value(QStringLiteral("New %1").arg(scale)).fileName;
        // value() gives a default palette for an unknown name, so an empty path also means that
        // the palette was not registered.
        ASSERT_FALSE(path.isEmpty());
        ColorPalette saved;
        YXmlColorPalette().readFile(path, saved);
        // With no stops read back, the loop below would pass without comparing anything.
        ASSERT_GE(saved.stops.size(), 3);
        for (const QGradientStop& stop : qAsConst(saved.stops))
            EXPECT_NE(saved.filteredColor, stop.second) << "at " << stop.first;
        EXPECT_NE(saved.filteredColor, saved.noDataColor);
        EXPECT_NE(saved.filteredColor, saved.noIftColor);
    }
}

TEST_F(PalettesDialogTest, RenameOntoATakenNameRenamesToACopyName)
{
    mDialog->selectPalette(QStringLiteral("Rainbow"));
    mAnswers.mTexts << QStringLiteral("Mine");
    mDialog->slotSaveAsBtn();
    ASSERT_EQ(mDialog->paletteCombo()->currentText(), QStringLiteral("Mine"));
    const QString file = folder() + QStringLiteral("/Mine.xml");

    mAnswers.mTexts << QStringLiteral("Rainbow");
    mDialog->slotRenameBtn();
    // "Rainbow" belongs to the built-in palette, so the name moves on to "Rainbow (Copy)". The
    // file stays Mine.xml: a rename changes the name stored in it, not its path.
    EXPECT_EQ(mDialog->statusBar()->currentMessage(), QStringLiteral("Palette 'Rainbow (Copy)' saved as '%1'.").arg(file));
    EXPECT_FALSE(colorPalettes.contains(QStringLiteral("Mine")));
    ASSERT_TRUE(colorPalettes.contains(QStringLiteral("Rainbow (Copy)")));
    EXPECT_EQ(colorPalettes.value(QStringLiteral("Rainbow (Copy)")).fileName, file);
    EXPECT_TRUE(colorPalettes.value(QStringLiteral("Rainbow")).builtIn);
    EXPECT_EQ(colorPalettes.value(QStringLiteral("Rainbow")).fileName, mBuiltInRainbow);

    // The next start keeps the user's file.
    colorPalettes.clear();
    YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
    YXmlColorPalette::loadPalettes(folder(), false);
    // The name comes from the content of Mine.xml. Had it been stored as "Rainbow", it would meet
    // the built-in palette under the same registry key.
    EXPECT_TRUE(colorPalettes.contains(QStringLiteral("Rainbow (Copy)")));
}

TEST_F(PalettesDialogTest, ImportKeepsAFileOfTheSameNameAndRefusesOneStopRamps)
{
    const QGradientStops two = { { 0.0, QColor(Qt::black) }, { 1.0, QColor(Qt::white) } };
    QDir().mkpath(folder());
    ColorPalette kept;
    kept.name = QStringLiteral("Kept");
    kept.stops = two;
    // Written straight to disk and not registered, so the import can learn of this file from the
    // folder alone.
    YXmlColorPalette().writeFile(kept, folder() + QStringLiteral("/mine.xml"));

    mAnswers.mOpenFile = writeOutside(QStringLiteral("mine.xml"), QStringLiteral("Imported"), two);
    mDialog->slotImportPaletteBtn();
    const QString copy = folder() + QStringLiteral("/mine2.xml");
    ASSERT_TRUE(colorPalettes.contains(QStringLiteral("Imported")));
    EXPECT_EQ(colorPalettes.value(QStringLiteral("Imported")).fileName, copy);
    EXPECT_EQ(mDialog->paletteCombo()->currentText(), QStringLiteral("Imported"));
    ColorPalette reread;
    YXmlColorPalette().readFile(folder() + QStringLiteral("/mine.xml"), reread);
    EXPECT_EQ(reread.name, QStringLiteral("Kept"));
    EXPECT_EQ(mDialog->statusBar()->currentMessage(), QStringLiteral("Palette file 'Imported' loaded."));

    // One stop, or stops that all share one place, cannot make a ramp.
    const QGradientStops refused[] = { { { 0.5, QColor(Qt::red) } },
                                       { { 0.5, QColor(Qt::red) }, { 0.5, QColor(Qt::blue) } } };
    answerBoxes(QStringLiteral("OK"));
    int n = 0;
    for (const QGradientStops& stops : refused) {
        SCOPED_TRACE(n);
        // The trace above shows n before this increment; the files are bad0.xml and bad1.xml.
        const QString name = QStringLiteral("bad%1.xml").arg(n++);
        mAnswers.mOpenFile = writeOutside(name, QStringLiteral("Bad"), stops);
        const int registered = colorPalettes.size();
        mBoxes.clear();
        mDialog->slotImportPaletteBtn();
        ASSERT_EQ(mBoxes.size(), 1);
        // The second ramp has two elements, both at 0.5, and gets the same message: a count of
        // stops is not enough. The path named is the one in the palettes folder, not the source.
        EXPECT_EQ(mBoxes.first(), QStringLiteral("Palette file '%1' could not be imported.|Empty palette: Palette must "
                                                 "have at least 2 color elements.")
                                      .arg(folder() + QLatin1Char('/') + name));
        // A refused import leaves neither a file in the folder nor an entry in the registry.
        EXPECT_FALSE(QFile::exists(folder() + QLatin1Char('/') + name));
        EXPECT_EQ(colorPalettes.size(), registered);
    }
}

TEST_F(PalettesDialogTest, TheSavePromptStoresAReadOnlyPaletteAsANewOneOrKeepsTheEdits)
{
    mDialog->selectPalette(QStringLiteral("Rainbow"));
    editRamp();
    EXPECT_TRUE(mDialog->windowTitle().endsWith(QStringLiteral(" *")));

    // The built-in palette is saved as a new one, never into its resource.
    answerBoxes(QStringLiteral("&Save"));
    // Leaving the edited palette asks twice: first whether to save, then for the new name. Both
    // replies must be ready before the selection changes.
    mAnswers.mTexts << QString();
    mDialog->selectPalette(QStringLiteral("TOFD"));
    ASSERT_EQ(mBoxes.size(), 1);
    EXPECT_EQ(mBoxes.first(), QStringLiteral("The palette has been modified.|Do you want to save your changes?"));
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/Rainbow(Copy).xml")));
    EXPECT_FALSE(mDialog->ramp()->isModified());
    // TOFD has two stops: the symmetric scale, fixed.
    EXPECT_EQ(mDialog->scaleCombo()->currentIndex(), 1);
    EXPECT_FALSE(mDialog->scaleCombo()->isEnabled());

    // A store that fails answers false: the editor keeps the edits.
    mDialog->selectPalette(QStringLiteral("Rainbow"));
    QDir(folder()).removeRecursively();
    QDir().mkpath(QFileInfo(folder()).path());
    // A plain file takes the place of the palettes folder, so that creating anything below it
    // fails with ENOTDIR. Unlike removed permissions, this also stops a test run as root.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    editRamp();
    // Counted after the edit, so the later comparison shows that the added stop survived the
    // failed save.
    const int stops = mDialog->ramp()->stopCount();
    mAnswers.mTexts << QStringLiteral("Elsewhere");
    mDialog->selectPalette(QStringLiteral("Fire Ice"));
    EXPECT_FALSE(colorPalettes.contains(QStringLiteral("Elsewhere")));
    EXPECT_TRUE(mDialog->ramp()->isModified());
    EXPECT_EQ(mDialog->ramp()->stopCount(), stops);
    const QString status = mDialog->statusBar()->currentMessage();
    EXPECT_TRUE(status.startsWith(QStringLiteral("Can't save palette, error: "))) << status.toStdString();
    // The cause on the one line the status shows.
    EXPECT_FALSE(status.contains(QLatin1Char('\n'))) << status.toStdString();
    EXPECT_TRUE(status.endsWith(zel::writeFailureCause(ENOTDIR))) << status.toStdString();

    // Cancel keeps the dialog open.
    answerBoxes(QStringLiteral("&Cancel"));
    mDialog->show();
    // The edits of the failed save are still in the ramp, which is why closing asks at all.
    EXPECT_FALSE(mDialog->close());
}

TEST_F(PalettesDialogTest, ExportAsksWithTheSuffixSoTheReplaceQuestionNamesTheRealFile)
{
    mDialog->selectPalette(QStringLiteral("Rainbow"));
    const QString target = mDir.filePath(QStringLiteral("out.xml"));
    // An empty file under the final name makes the dialog ask about replacing it, and lets the
    // comparison at the end prove that it was overwritten.
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    QString question;
    mAnswers.mExec = [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files)
            return int(QDialog::Rejected);
        files->setDirectory(mDir.path());
        // Chosen without a suffix: the dialog itself must turn "out" into "out.xml" before it
        // looks for an existing file.
        files->selectFile(QStringLiteral("out"));
        // The dialog's own question whether to replace the file.
        QTimer::singleShot(0, [&question] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(QMessageBox::Yes)->click();
            }
        });
        // accept() is protected in QFileDialog, so it is called by name. In the same thread the
        // call is direct and returns after the question is answered.
        QMetaObject::invokeMethod(files, "accept");
        return files->result();
    };
    mDialog->slotExportPaletteBtn();
    EXPECT_TRUE(question.contains(QStringLiteral("out.xml"))) << question.toStdString();
    ASSERT_EQ(stopColors(target), stopColors(mBuiltInRainbow));
    EXPECT_FALSE(QFile::exists(mDir.filePath(QStringLiteral("out"))));
    // Nothing else changed.
    EXPECT_TRUE(mDialog->isReadOnly());
    // An export writes a copy; the editor stays on the built-in palette and does not move to the
    // exported file.
    EXPECT_EQ(mDialog->currentFilePath(), mBuiltInRainbow);
}

// The editor on "Rainbow" in the plain scale. ECHOPLAN_PALETTE_SCREENSHOT
// names a PNG file to write it to.
TEST_F(PalettesDialogTest, Screenshot)
{
    mDialog->selectPalette(QStringLiteral("Rainbow"));
    mDialog->resize(800, 260);
    mDialog->show();
    const QImage picture = mDialog->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    // An unset variable reads as empty, so an ordinary run checks the picture but writes no file.
    const QByteArray path = qgetenv("ECHOPLAN_PALETTE_SCREENSHOT");
    if (!path.isEmpty()) {
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(path)));
    }
}

} // namespace
} // namespace palettetest
