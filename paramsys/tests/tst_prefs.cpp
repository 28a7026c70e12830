// The preferences branch: its leaves and texts, saving to and loading from
// the settings store, the legacy file, and damaged documents.
#include "paramsys/prefs.h"

#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "dorvutils/writefailure.h"
#include "ylib/translators.h"

#include <cerrno>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gmock/gmock.h>

#include <initializer_list>
#include <memory>

using namespace zel::param;
using ::testing::HasSubstr;

namespace {

// A copy of what a message box showed, because the box itself is closed before a test looks at the
// result.
struct Box
{
    QString text;
    QString title;
    QString detail;
    QMessageBox::Icon icon;
};

// Runs the event loop for a moment, closing and recording every message box.
QList<Box> shownBoxes()
{
    // Declared before the timer, so the list outlives the callback that refers to it.
    QList<Box> boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // A closed box can remain among the top-level widgets for a while. Skipping hidden
            // ones keeps it from being recorded twice.
            if (!box || !box->isVisible())
                continue;
            // The initialisers follow the order of the fields in Box.
            boxes << Box{box->text(), box->windowTitle(), box->detailedText(), box->icon()};
            // If the box was opened with exec(), this also ends its nested event loop, which would
            // otherwise hold up the test. The timer goes on firing inside such a loop.
            box->done(0);
        }
    });
    closer.start(5);
    // Several rounds are needed because a box may open from a queued event in one round and be
    // found by the timer in a later one. Each round gives event handling at most 10 ms.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
    }
    return boxes;
}

// Works on state that belongs to the whole process: the working directory, an application
// property, the organisation name, the settings store and the three global translators. What
// SetUp() changes, TearDown() has to put back.
class PrefsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Must be read before the directory changes, as TearDown() returns to it.
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // The legacy file lives in the user folder, not the working directory.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("user")));
        userFolder = folder.filePath(QStringLiteral("user"));
        qApp->setProperty("MyFilesPath", userFolder);
        // The program's own store; without an organisation name Qt reports
        // every store as inaccessible.
        organization = QCoreApplication::organizationName();
        QCoreApplication::setOrganizationName(QStringLiteral("dorv"));
        // Clears what an earlier run may have stored, so each test begins like a first start.
        QSettings().remove(Prefs::settingsKey());
        Transaction guard;
        // Created last, when folder, property and store are in place. Construction already loads
        // the English catalogues, and without a parent the object belongs to the fixture.
        prefs = std::make_unique<Prefs>(nullptr, QStringLiteral("prefs"));
    }
    void TearDown() override
    {
        {
            // The inner block ends the transaction as soon as the branch is gone, before the
            // surroundings are taken down.
            Transaction guard;
            prefs.reset();
        }
        // Later tests read Qt's texts in English.
        for (QTranslator* t : std::initializer_list<QTranslator*>{&zel::gui::qtTranslator, &zel::gui::appTranslator,
                                                                  &zel::gui::embeddedTranslator})
            t->load(QString());
        // QSettings() finds its store through the organisation name current at the call. Both keys
        // must therefore go before the old name is restored, or another store would be addressed.
        QSettings().remove(Prefs::settingsKey());
        QSettings().remove(Prefs::backupKey());
        qApp->setProperty("MyFilesPath", QVariant());
        QCoreApplication::setOrganizationName(organization);
        // Leaves the temporary folder before the fixture's destructor removes it.
        QDir::setCurrent(previous);
    }
    // The state right after construction: enumerations at 0 and power saving off. It serves both
    // as the first-start check and as the proof that damaged input left nothing behind.
    void expectInitialValues() const
    {
        Transaction guard(true);
        EXPECT_EQ(prefs->uiPalette().value().toInt(), 0);
        EXPECT_EQ(prefs->language().value().toInt(), 0);
        EXPECT_EQ(prefs->unitSystem().value().toInt(), 0);
        EXPECT_EQ(prefs->dateFormat().value().toInt(), 0);
        EXPECT_FALSE(prefs->powerSaving().value().value());
    }
    // Gives all five leaves a value other than the initial one, so that a leaf missed by saving or
    // loading is noticed.
    void changeAll() const
    {
        Transaction guard;
        prefs->uiPalette().setValue(zel::enums::Prefs::UIPalette::HighContrast);
        prefs->language().setValue(zel::enums::Prefs::Language::Slovak);
        prefs->unitSystem().setValue(zel::enums::Prefs::UnitSystem::Imperial);
        prefs->dateFormat().setValue(zel::enums::Prefs::DateFormat::DDMMYY);
        prefs->powerSaving().setValue(true);
    }
    QString legacyPath() const { return userFolder + QStringLiteral("/prefs.xml"); }
    // An assertion in a helper leaves the helper but not the test, and needs a void return type.
    // The file is closed when it goes out of scope, so the bytes are written by the time the
    // caller loads.
    void writeLegacy(const QByteArray& bytes, const QString& path = QString()) const
    {
        QFile file(path.isEmpty() ? legacyPath() : path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The transaction is finished on return, so callers look at the values and the boxes after the
    // load has been committed or rolled back.
    void load() const
    {
        Transaction guard;
        prefs->loadPrefs();
    }

    QTemporaryDir folder;
    QString previous;
    QString userFolder;
    QString organization;
    std::unique_ptr<Prefs> prefs;
};

} // namespace

TEST_F(PrefsTest, FirstStartKeepsInitialValuesSilently)
{
    // SetUp() left neither a stored entry nor a legacy file. That is a normal start and must not
    // be reported.
    load();
    expectInitialValues();
    EXPECT_TRUE(shownBoxes().isEmpty());
}

TEST_F(PrefsTest, SaveAndLoadReproduceEveryLeaf)
{
    changeAll();
    prefs->savePrefs();
    // QSettings objects on the same store share their data within a process, so this new one sees
    // the save at once.
    const QByteArray stored = QSettings().value(Prefs::settingsKey()).toByteArray();
    ParamDoc doc;
    doc.parse(stored);
    EXPECT_FALSE(doc.documentElement().hasAttribute(QStringLiteral("docrole")));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("prefs"));

    {
        Transaction guard;
        // The old branch is destroyed first, and the new one has no memory of the changes. What it
        // shows after load() can come from the store alone.
        prefs.reset();
        prefs = std::make_unique<Prefs>(nullptr, QStringLiteral("prefs"));
    }
    // Construction by itself does not read the store; that takes loadPrefs().
    expectInitialValues();
    load();
    // Reports the contents of an unexpected box instead of a bare count, so a failure tells what
    // went wrong.
    for (const Box& b : shownBoxes())
        ADD_FAILURE() << b.text.toStdString() << " / " << b.detail.toStdString();
    Transaction guard(true);
    EXPECT_EQ(prefs->uiPalette().value().toInt(), 1);
    EXPECT_EQ(prefs->language().value().toInt(), int(zel::enums::Prefs::Language::Slovak));
    EXPECT_EQ(prefs->unitSystem().value().toInt(), 1);
    EXPECT_EQ(prefs->dateFormat().value().toInt(), 2);
    EXPECT_TRUE(prefs->powerSaving().value().value());
}

TEST_F(PrefsTest, FailedSaveWarnsAndKeepsTheValues)
{
    // A folder in the place of the store's file makes every write fail, also
    // for root, whom a read-only folder would not stop.
    const QString store = QSettings().fileName();
    // The file has to go first, because a folder cannot be created under a path that is taken.
    QFile::remove(store);
    ASSERT_TRUE(QDir().mkpath(store));
    changeAll();
    prefs->savePrefs();
    const QList<Box> boxes = shownBoxes();
    // Comes before the assertion, which may leave the test: a folder left behind would make the
    // saves of later tests fail.
    QDir(store).removeRecursively();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().icon, QMessageBox::Warning);
    // The language just chosen speaks at once, the warning too.
    EXPECT_EQ(boxes.first().title, zel::param::Prefs::tr("Error saving the system preferences file"));
    EXPECT_THAT(boxes.first().text.toStdString(), HasSubstr(store.toStdString()));
    // And why, in the user's words.
    EXPECT_EQ(boxes.first().detail, zel::writeFailureCause(EISDIR));
    {
        Transaction guard(true);
        // A failed save is not a failed change: Imperial (1), set by changeAll(), stays in force.
        EXPECT_EQ(prefs->unitSystem().value().toInt(), 1);
    }

    // Once the store takes it, the same save is silent and kept.
    prefs->savePrefs();
    EXPECT_TRUE(shownBoxes().isEmpty());
    EXPECT_FALSE(QSettings().value(Prefs::settingsKey()).toByteArray().isEmpty());
}

TEST_F(PrefsTest, LegacyFileWinsOnceAndIsRemoved)
{
    changeAll();
    // The store now has date format DDMMYY (2), the first of three different values for the same
    // leaf.
    prefs->savePrefs(); // the store says High Contrast
    {
        Transaction guard;
        prefs->uiPalette().setValue(zel::enums::Prefs::UIPalette::Normal);
        prefs->dateFormat().setValue(zel::enums::Prefs::DateFormat::MMDDYY);
        // The legacy file is made from the live branch, here with Normal and MMDDYY (1). The leaf
        // then moves on to YYMMDD (0), so the 1 found after loading can come from the file alone,
        // not from the store or from memory.
        writeLegacy(ParamDoc(prefs.get(), ParamDoc::normal).toByteArray(1));
        prefs->dateFormat().setValue(zel::enums::Prefs::DateFormat::YYMMDD);
    }
    load();
    // Once imported the file is removed; if it stayed, it would override the store again at the
    // next start.
    EXPECT_FALSE(QFile::exists(legacyPath()));
    {
        Transaction guard(true);
        EXPECT_EQ(prefs->uiPalette().value().toInt(), 0) << "the legacy file, not the store";
        EXPECT_EQ(prefs->dateFormat().value().toInt(), 1);
    }
    // The import changed the values in memory. This save brings them into the store, where the
    // date format is kept as text and not as its number.
    prefs->savePrefs();
    ParamDoc stored;
    stored.parse(QSettings().value(Prefs::settingsKey()).toByteArray());
    EXPECT_EQ(stored.documentElement().firstChildElement(QStringLiteral("dateFormat")).attribute(QStringLiteral("leafValue")),
              QStringLiteral("MM-DD-YY"));
    for (const Box& b : shownBoxes())
        ADD_FAILURE() << b.text.toStdString() << " / " << b.detail.toStdString();
}

TEST_F(PrefsTest, LegacyFileOutsideTheUserFolderIsIgnored)
{
    QByteArray bytes;
    {
        Transaction guard;
        prefs->dateFormat().setValue(zel::enums::Prefs::DateFormat::MMDDYY);
        // Taken while the leaf is at MMDDYY (1). The next line resets it to the initial value, so
        // an import of these bytes would show in expectInitialValues().
        bytes = ParamDoc(prefs.get(), ParamDoc::normal).toByteArray(1);
        prefs->dateFormat().setValue(zel::enums::Prefs::DateFormat::YYMMDD);
    }
    const QString stray = folder.filePath(QStringLiteral("prefs.xml"));
    writeLegacy(bytes, stray);
    load();
    // A file that is not imported must not be deleted either.
    EXPECT_TRUE(QFile::exists(stray));
    expectInitialValues();

    // Without a user folder there is no import at all.
    qApp->setProperty("MyFilesPath", QVariant());
    // legacyPath() uses the fixture's own copy of the folder, so the file lands in the right place
    // although the property is gone. That it stays there shows that the property decides.
    writeLegacy(bytes);
    load();
    EXPECT_TRUE(QFile::exists(legacyPath()));
    expectInitialValues();
    EXPECT_TRUE(shownBoxes().isEmpty());
}

TEST_F(PrefsTest, DamagedDocumentsRestoreDefaults)
{
    struct Case
    {
        const char* name;
        // Chooses where the bytes go: the legacy file if true, the store otherwise.
        bool legacy;
        QByteArray bytes;
    };
    // A document that applies the palette, then meets an element written by a
    // newer version of its class.
    QByteArray partial;
    {
        Transaction guard;
        // The palette is changed just for the document and set back below. Since uiPalette comes
        // before unitSystem, loading reaches the good value first and then the version 99. A load
        // that was not undone would leave the palette at High Contrast.
        prefs->uiPalette().setValue(zel::enums::Prefs::UIPalette::HighContrast);
        ParamDoc doc(prefs.get(), ParamDoc::normal);
        doc.documentElement()
            .firstChildElement(QStringLiteral("unitSystem"))
            .setAttribute(QStringLiteral("ver"), QStringLiteral("99"));
        partial = doc.toByteArray(1);
        prefs->uiPalette().setValue(zel::enums::Prefs::UIPalette::Normal);
    }
    const Case cases[] = {
        {"store, not XML", false, QByteArray("<prefs><uiPalette")},
        {"store, partly applied", false, partial},
        {"legacy, not XML", true, QByteArray("garbage")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the legacy case the store holds the partly valid document. The backup compared below
        // thus tells which source was refused: it must be "garbage" and not the store's content.
        QSettings().setValue(Prefs::settingsKey(), c.legacy ? partial : c.bytes);
        if (c.legacy)
            writeLegacy(c.bytes);
        load();
        expectInitialValues();
        const QList<Box> boxes = shownBoxes();
        // One box per load, also in the legacy case, where the store holds a damaged document too.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes.first().icon, QMessageBox::Critical);
        EXPECT_EQ(boxes.first().title, QStringLiteral("Error loading the system preferences file"));
        EXPECT_EQ(boxes.first().text, QStringLiteral("The preferences have been corrupted.\nDefault values were restored."));
        EXPECT_FALSE(boxes.first().detail.isEmpty());
        EXPECT_EQ(QSettings().value(Prefs::backupKey()).toByteArray(), c.bytes) << "the refused bytes are kept";
        if (c.legacy) {
            EXPECT_TRUE(QFile::exists(legacyPath())) << "a file that does not parse stays";
            // Without this, the next load would find the file again, and so would a case added
            // after this one.
            QFile::remove(legacyPath());
        }
    }
}

TEST_F(PrefsTest, StoredBrightnessWithoutBacklightIsIgnored)
{
    QByteArray bytes;
    {
        Transaction guard;
        prefs->unitSystem().setValue(zel::enums::Prefs::UnitSystem::Imperial);
        ParamDoc doc(prefs.get(), ParamDoc::normal);
        // An element for which this branch has no leaf. It is added by hand, since the branch
        // would not write it.
        QDomElement brightness = doc.createElement(QStringLiteral("brightness"));
        brightness.setAttribute(QStringLiteral("leafValue"), QStringLiteral("50"));
        doc.documentElement().appendChild(brightness);
        bytes = doc.toByteArray(1);
        prefs->unitSystem().setValue(zel::enums::Prefs::UnitSystem::Metric);
    }
    QSettings().setValue(Prefs::settingsKey(), bytes);
    load();
    for (const Box& b : shownBoxes())
        ADD_FAILURE() << b.text.toStdString() << " / " << b.detail.toStdString();
    Transaction guard(true);
    // The unknown element must not spoil the rest: Imperial (1) is still applied.
    EXPECT_EQ(prefs->unitSystem().value().toInt(), 1);
    // The element did not create a child either; the branch keeps its five leaves.
    EXPECT_EQ(prefs->children().size(), 5);
}

TEST_F(PrefsTest, LeavesAndTheirTexts)
{
    // One row per leaf. The name column serves for the short and the long name, which are the same
    // here.
    struct Case
    {
        const Leaf* leaf;
        const char* name;
        const char* className;
        const char* help;
        const char* page;
        int props;
    };
    Transaction guard;
    const Case cases[] = {
        {&prefs->uiPalette(), "Background Color", "param::Prefs::UIPalette", "Colors used in the user interface.",
         "help/en/pref_ui_color.html", 87},
        {&prefs->language(), "Language", "param::Prefs::Language", "Language used by the user interface.",
         "help/en/pref_language.html", 87},
        {&prefs->unitSystem(), "Unit System", "param::Prefs::UnitSystem", "Measurement system used by the device.",
         "help/en/pref_unit_system.html", 87},
        {&prefs->dateFormat(), "Date Format", "param::Prefs::DateFormat",
         "Date format used in the Unit Status Indicator and in the reports.", "help/en/pref_date_format.html", 85},
        {&prefs->powerSaving(), "Power Saving", "param::Prefs::PowerSaving", "Power saving options.",
         "help/en/pref_power_saving.html", 85},
    };
    // The order counts as well as the names: DamagedDocumentsRestoreDefaults relies on uiPalette
    // coming before unitSystem.
    QStringList childNames;
    for (const Param* child : prefs->children())
        childNames << child->objectName();
    EXPECT_EQ(childNames, (QStringList{"uiPalette", "language", "unitSystem", "dateFormat", "powerSaving"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(c.leaf->uiNameShort(), QString::fromUtf8(c.name));
        EXPECT_EQ(c.leaf->uiNameLong(), QString::fromUtf8(c.name));
        EXPECT_EQ(c.leaf->helpString(), QString::fromUtf8(c.help));
        EXPECT_EQ(c.leaf->helpFile(), QString::fromUtf8(c.page));
        EXPECT_EQ(int(c.leaf->widgetProperties()), c.props);
        EXPECT_EQ(c.leaf->className(), QString::fromUtf8(c.className));
        // The leading bracket in "][param::Prefs::Language]" closes the entry of the base class,
        // so the leaf's own name has to be a separate last entry.
        EXPECT_TRUE(c.leaf->classTag().endsWith(QStringLiteral("][%1]").arg(QString::fromUtf8(c.className))));
    }
    EXPECT_EQ(prefs->type(), Param::GROUP);
    EXPECT_EQ(prefs->classTag(), QStringLiteral("[QObject][Param][param::Prefs]"));
    // Disabled concerns the user interface alone: changeAll() can still set this leaf.
    EXPECT_FALSE(prefs->powerSaving().isUiEnabled());
    EXPECT_FALSE(prefs->powerSaving().defaultValue().value());
    EXPECT_FALSE(prefs->uiPalette().setValue(zel::enums::Prefs::UIPalette::Normal)) << "its current value";
    EXPECT_FALSE(prefs->uiPalette().isAffected());
    EXPECT_EQ(prefs->uiPalette().backgroundColor(), 0xffffffffu);
    EXPECT_EQ(prefs->uiPalette().foregroundColor(), 0xff000000u);
}

namespace {
// A probe for the Qt catalogue in use. The lookup goes through the translators installed in the
// application and gives back the source text "Cancel" when none of them knows it.
QString qtCancel()
{
    return QCoreApplication::translate("QWizard", "Cancel");
}
// Order: Qt, embedded, application. Comparisons have to list the paths in the same order.
QStringList loadedFiles()
{
    return {zel::gui::qtTranslator.filePath(), zel::gui::embeddedTranslator.filePath(),
            zel::gui::appTranslator.filePath()};
}
} // namespace

TEST_F(PrefsTest, EveryCatalogueLoads)
{
    // The position in the array is the numeric value of the language, so "sk" at index 7 belongs
    // to 7. A new language needs its code at the matching place.
    const char* const codes[] = {"en_US", "zh_CN", "fr", "de", "hu", "it", "pt", "sk", "es", "ru"};
    for (int language = 0; language < 10; ++language)
        EXPECT_EQ(Prefs::Language::localeCode(language), QString::fromLatin1(codes[language]));
    // One past the last language gives an empty code and not a neighbouring one.
    EXPECT_TRUE(Prefs::Language::localeCode(10).isEmpty());
    for (const char* code : codes)
        for (const char* kind : {"qt_", "embedded_", "echoplan_"}) {
            // Ten codes and three kinds make thirty files, such as ":/translations/qt_en_US.qm".
            // The leading colon marks a path inside the program's resources.
            const QString file = QStringLiteral(":/translations/%1%2.qm").arg(QLatin1String(kind), QLatin1String(code));
            SCOPED_TRACE(file.toStdString());
            // A local translator, so that the global ones keep their catalogues.
            QTranslator t;
            EXPECT_TRUE(t.load(file));
        }
    // Qt's catalogues stand alone, unlike the meta-catalogues they come from.
    QTranslator french;
    // Without the suffix: QTranslator tries ".qm" by itself.
    ASSERT_TRUE(french.load(QStringLiteral(":/translations/qt_fr")));
    // Asks this translator directly. It is not installed, so the text cannot come from another
    // catalogue.
    EXPECT_EQ(french.translate("QWizard", "Cancel"), QStringLiteral("Annuler"));
}

TEST_F(PrefsTest, LanguageLoadsItsThreeCatalogues)
{
    EXPECT_EQ(loadedFiles(), (QStringList{":/translations/qt_en_US.qm", ":/translations/embedded_en_US.qm",
                                          ":/translations/echoplan_en_US.qm"}))
        << "the branch speaks English from its construction";
    {
        Transaction guard;
        EXPECT_TRUE(prefs->language().setValue(zel::enums::Prefs::Language::Chinese));
    }
    EXPECT_EQ(loadedFiles(), (QStringList{":/translations/qt_zh_CN.qm", ":/translations/embedded_zh_CN.qm",
                                          ":/translations/echoplan_zh_CN.qm"}));
    EXPECT_NE(qtCancel(), QStringLiteral("Cancel"));
    // This code is read from the loaded catalogue itself, not derived from the file name.
    EXPECT_EQ(zel::gui::qtTranslator.language(), QStringLiteral("zh_CN"));

    // The same value reloads.
    zel::gui::appTranslator.load(QString());
    {
        Transaction guard;
        // The result is false because the value does not change, yet the translator emptied above
        // is filled again. An early exit for equal values must therefore not skip the loading.
        EXPECT_FALSE(prefs->language().setValue(zel::enums::Prefs::Language::Chinese));
    }
    EXPECT_EQ(zel::gui::appTranslator.filePath(), QStringLiteral(":/translations/echoplan_zh_CN.qm"));
    EXPECT_TRUE(shownBoxes().isEmpty());
}

TEST_F(PrefsTest, MissingCatalogueEmptiesEveryTranslator)
{
    {
        Transaction guard;
        // Puts French texts in place first, so that the test can see whether any of them survive.
        prefs->language().setValue(zel::enums::Prefs::Language::French);
    }
    ASSERT_EQ(qtCancel(), QStringLiteral("Annuler"));
    {
        Transaction guard;
        // 42 lies outside the known languages and needs the cast. Its locale code is empty, which
        // is why the file names in the message below have nothing between the underscore and
        // ".qm".
        prefs->language().setValue(zel::enums::Prefs::Language::Value(static_cast<zel::enums::Prefs::Language::E>(42)));
        for (const QTranslator* t : std::initializer_list<const QTranslator*>{
                 &zel::gui::qtTranslator, &zel::gui::embeddedTranslator, &zel::gui::appTranslator}) {
            // Checked while the change is still pending. A rollback loads the previous language
            // again, as the next test shows, and would hide the emptied state.
            EXPECT_TRUE(t->isEmpty());
            EXPECT_TRUE(t->filePath().isEmpty()) << "no catalogue of the previous language stays";
        }
        // With no catalogue loaded, the lookup falls back to the source text.
        EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
        Transaction::validateAndCommitOrCancel();
    }
    const QList<Box> boxes = shownBoxes();
    // Three files are missing but one box names them together.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.first().title, QStringLiteral("Translation not found"));
    EXPECT_EQ(boxes.first().text, QStringLiteral("Unable to find translation files translations/embedded_.qm, "
                                                 "translations/echoplan_.qm and translations/qt_.qm.\r\n"
                                                 "Please contact Orvane Vantrel support."));
}

TEST_F(PrefsTest, RolledBackLanguageReloadsThePreviousTexts)
{
    {
        // Committed on its own, so the later rollback has Slovak and not the initial English to
        // return to.
        Transaction guard;
        prefs->language().setValue(zel::enums::Prefs::Language::Slovak);
    }
    ASSERT_EQ(qtCancel(), QStringLiteral("Zrušiť"));
    {
        Transaction guard;
        prefs->language().setValue(zel::enums::Prefs::Language::French);
        // The new texts apply at once, before the transaction is decided. That is why a rollback
        // has work to do beyond restoring the number.
        EXPECT_EQ(qtCancel(), QStringLiteral("Annuler"));
        // Refused with it: the whole change rolls back.
        prefs->dateFormat().setValue(zel::enums::Prefs::DateFormat::Value(static_cast<zel::enums::Prefs::DateFormat::E>(9)));
        // The date format 9 is no valid value, so the call returns false and takes the language
        // back too, although French alone would have been accepted.
        EXPECT_FALSE(Transaction::validateAndCommitOrCancel());
    }
    Transaction guard(true);
    EXPECT_EQ(prefs->language().value().toInt(), int(zel::enums::Prefs::Language::Slovak));
    // Value and texts are checked separately: restoring the leaf without reloading would leave
    // "Annuler" here. The embedded catalogue is checked as well, so that the reload is not proved
    // for Qt's texts alone.
    EXPECT_EQ(qtCancel(), QStringLiteral("Zrušiť"));
    EXPECT_EQ(zel::gui::embeddedTranslator.filePath(), QStringLiteral(":/translations/embedded_sk.qm"));
}
