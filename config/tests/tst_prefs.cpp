// The program's preferences branch: initial values, the rules of its leaves,
// storing and restoring it, refused stored documents and the logo resolver.
#include "config/prefs.h"

#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "ylib/colorpalette.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>

#include <memory>

#include <sys/stat.h>

using namespace zel;
using config::Prefs;
using param::Transaction;

namespace {

// What one message box showed at the moment it was closed. The strings are copied out, so a record
// stays usable after its widget is gone.
struct Box
{
    QString text;
    QString detail;
};

// Runs the event loop for a moment, closing and recording every message box.
QList<Box> shownBoxes()
{
    QList<Box> boxes;
    // Declared after the list it fills, so it is destroyed first and no late tick can write into a
    // dead list through the captured reference.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        // The widget list also holds hidden windows and windows of other types, hence the cast and
        // the visibility test. The latter also keeps a box that an earlier tick closed, but that
        // still exists, from being recorded twice.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            // Both texts are read before done(), because a box set to delete itself on closing
            // must not be touched afterwards.
            boxes << Box{box->text(), box->detailedText()};
            box->done(0);
        }
    });
    closer.start(5);
    // Ten milliseconds is the most one pass spends on handling events, so twenty passes end after
    // about 200 ms at the latest, unless a handler itself runs long.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
    }
    return boxes;
}

// Gives a test its own Prefs branch and its own corner of the settings store. SetUp switches the
// organization name, empties the stored key and builds the branch; TearDown undoes this in the
// opposite order. Values are written through change(), while load() and rebuild() replay what a
// program start does with stored preferences.
class ConfigPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A QSettings built without arguments picks its store by this process-wide name, so the
        // name is kept here and put back in TearDown.
        organization = QCoreApplication::organizationName();
        QCoreApplication::setOrganizationName(QStringLiteral("dorv-config-prefs"));
        // Clears what a run that ended before its TearDown may have left. Removing a key in
        // QSettings takes the keys below it along.
        QSettings().remove(QStringLiteral("prefs"));
        rebuild();
    }
    void TearDown() override
    {
        {
            // The inner block closes the transaction in which the branch is destroyed before the
            // settings are touched.
            Transaction guard;
            prefs.reset();
        }
        // Must come before the organization name is put back; after it, the same call would remove
        // the key from the store of the former organization.
        QSettings().remove(QStringLiteral("prefs"));
        QCoreApplication::setOrganizationName(organization);
    }
    // Replaces the branch with a new one at its initial values and leaves the settings store
    // alone, so a test can save, rebuild and load.
    void rebuild()
    {
        Transaction guard;
        // The explicit reset destroys the old branch first. With the assignment alone, make_unique
        // would build the new branch while the old one still existed.
        prefs.reset();
        prefs = std::make_unique<Prefs>(nullptr, QStringLiteral("prefs"));
    }
    // Loading runs in a transaction that has ended when this returns. Boxes the load brings up are
    // gathered afterwards by shownBoxes().
    void load()
    {
        Transaction guard;
        prefs->loadPrefs();
    }
    // Sets in one transaction and answers whether it validated.
    template <class F> bool change(F f)
    {
        Transaction guard;
        f();
        // Evaluated while the guard is still open. False means that the change was refused and
        // cancelled, which several tests expect.
        return Transaction::validateAndCommitOrCancel();
    }
    double calib() const
    {
        Transaction guard(true);
        return prefs->encoderCalibDistance().value().value();
    }
    // Returns void because ASSERT_TRUE needs a function without a result. A failure ends this
    // helper but not the test that called it.
    void setUnits(enums::Prefs::UnitSystem::E units)
    {
        ASSERT_TRUE(change([&] { prefs->unitSystem().setValue(units); })) << "unit switch";
    }

    QString organization;
    // The branch is built without a parent, so this pointer is its one owner.
    std::unique_ptr<Prefs> prefs;
};

// Keeps the order of the children, so comparing two such lists checks order and completeness
// together.
QStringList childNames(const param::Param& p)
{
    QStringList names;
    for (const param::Param* child : p.children())
        names << child->objectName();
    return names;
}

// The 33 children of the branch in order. It serves twice: as the child order of a fresh branch
// and, less aScanDisplayRange, as the element order of the stored document. A new preference must
// be entered here at its place.
const QStringList kBranchOrder = {
    "uiPalette", "language", "unitSystem", "dateFormat", "powerSaving", "encoderCalibDistance", "defaultPalette",
    "defaultDepthPalette", "lastCalibration", "keepMeasBar", "browserFilter", "browserOrder", "autoHideMenus",
    "nameGeneration", "reportType", "cursorsInfo", "annotationsInfo", "inspectionInfo", "probeInfo", "wedgeInfo",
    "scanInfo", "encoderInfo", "dacInfo", "dgsInfo", "view3DInfo", "logo", "warningInfo", "csvMode", "halfSkip",
    "nbBounceMax", "analysisReplayFrameRate", "aScanDisplayRange", "annotationPrefs"};

} // namespace

TEST_F(ConfigPrefsTest, FreshBranchHoldsTheInitialValues)
{
    Transaction guard(true);
    EXPECT_EQ(childNames(*prefs), kBranchOrder);
    // Value, default and minimum are separate numbers here: the branch starts at 300 although the
    // default is 0, so the starting value cannot be read from defaultValue().
    EXPECT_DOUBLE_EQ(prefs->encoderCalibDistance().value().value(), 300.0);
    EXPECT_DOUBLE_EQ(prefs->encoderCalibDistance().defaultValue().value(), 0.0) << "below its minimum, as pinned";
    EXPECT_DOUBLE_EQ(prefs->encoderCalibDistance().min().value(), 150.0);
    EXPECT_EQ(prefs->defaultPalette.value().value(), QStringLiteral("Rainbow"));
    EXPECT_EQ(prefs->defaultDepthPalette.value().value(), QStringLiteral("Grayscale"));
    EXPECT_TRUE(prefs->lastCalibration.value().value().isNull());
    EXPECT_FALSE(prefs->keepMeasBar.value().value());
    EXPECT_EQ(prefs->browserFilter.value().toInt(), 0);
    EXPECT_EQ(prefs->browserOrder.value().toInt(), 1);
    EXPECT_EQ(prefs->nameGeneration.value().toInt(), 1);
    EXPECT_TRUE(prefs->view3DInfo.value().value());
    EXPECT_TRUE(prefs->logo.value().value().isEmpty());
    EXPECT_EQ(prefs->halfSkip.value().value(), 1u);
    EXPECT_EQ(prefs->nbBounceMax.value().value(), 30u);
    EXPECT_DOUBLE_EQ(prefs->analysisReplayFrameRate.value().value(), 8.0);
    EXPECT_EQ(prefs->aScanDisplayRange.value().toInt(), 0);

    const auto& groups = prefs->annotationPrefs;
    EXPECT_EQ(childNames(groups),
              (QStringList{"generalPrefs", "cursorPosPrefs", "cursorMeasPrefs", "defectZonePrefs"}));
    const QStringList longNames = {groups.generalPrefs.uiNameLong(), groups.cursorPosPrefs.uiNameLong(),
                                   groups.cursorMeasPrefs.uiNameLong(), groups.defectZonePrefs.uiNameLong()};
    EXPECT_EQ(longNames,
              (QStringList{"General", "Cursor Position", "Cursor Measurements", "Defect Measurements"}));
    QStringList items;
    int allTrue = 0;
    for (const param::Param* group : groups.children())
        for (const param::Param* item : group->children()) {
            items << item->objectName();
            // The cast is unchecked and relies on the groups holding AnnotationPrefsItem children
            // and nothing else. A bool adds 0 or 1, so a sum equal to the number of items means
            // that each of them starts switched on.
            allTrue += static_cast<const Prefs::AnnotationPrefsItem*>(item)->value().value();
        }
    EXPECT_EQ(items.size(), 34);
    EXPECT_EQ(allTrue, 34);
    // Seven names reach one past the six of the general group, so the order is also checked across
    // the border to the next group.
    EXPECT_EQ(items.mid(0, 7), (QStringList{"generalViewPref", "generalTypePref", "generalCommentPref1",
                                             "generalCommentPref2", "generalCommentPref3", "generalCommentPref4",
                                             "cursorPosDeltaScanPref"}));
    EXPECT_EQ(items.last(), QStringLiteral("defectZoneAreaPref"));
    EXPECT_EQ(groups.generalPrefs.commentCount(), 4);
    // The index counts from 0 while the names count from 1: comment(3) is generalCommentPref4. An
    // index outside 0 to 3, such as -1 or 4, yields the first comment, not a null pointer.
    EXPECT_EQ(groups.generalPrefs.comment(-1)->objectName(), QStringLiteral("generalCommentPref1"));
    EXPECT_EQ(groups.generalPrefs.comment(4)->objectName(), QStringLiteral("generalCommentPref1"));
    EXPECT_EQ(groups.generalPrefs.comment(3)->objectName(), QStringLiteral("generalCommentPref4"));
    EXPECT_EQ(groups.cursorMeasPrefs.defectMaxPref.uiNameShort(), QStringLiteral("Max"));
    EXPECT_EQ(groups.cursorMeasPrefs.defectMaxPref.helpString(),
              QStringLiteral("Maximum amplitude in annotation area"));
}

// Stores changed values, reads the document's structure straight from the settings, then loads it
// into a new branch.
TEST_F(ConfigPrefsTest, SavedBranchRestoresEveryStoredValue)
{
    // The values differ from the initial ones, such as 450 against 300 or 7 against 1. A value
    // lost on the way would therefore show up as its initial value after loading.
    ASSERT_TRUE(change([&] {
        prefs->encoderCalibDistance().setValue(datatype::Length(450.0));
        prefs->defaultPalette.setValue(BaseType<QString>(QStringLiteral("Bone")));
        prefs->keepMeasBar.setValue(true);
        prefs->halfSkip.setValue(BaseType<unsigned>(7u));
        prefs->logo.setValue(BaseType<QString>(QStringLiteral("logo.png")));
        prefs->aScanDisplayRange.setValue(enums::Prefs::AScanDisplayRange::Range200);
        prefs->annotationPrefs.cursorMeasPrefs.defectMaxPref.setValue(false);
        // One comment in the middle is switched off; its neighbour comment(1) is checked at the
        // end to show that the two are not mixed up.
        prefs->annotationPrefs.generalPrefs.comment(2)->setValue(false);
    }));
    prefs->savePrefs();
    param::ParamDoc stored;
    stored.parse(QSettings().value(Prefs::settingsKey()).toByteArray());
    EXPECT_FALSE(stored.documentElement().hasAttribute(QStringLiteral("docrole")));
    QStringList elements;
    // Walks by elements, so whitespace text between them does not count.
    for (QDomElement e = stored.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        elements << e.tagName();
    QStringList expected = kBranchOrder;
    // The display range is a child of the branch but is left out of the stored document, which
    // leaves 32 elements.
    expected.removeAll(QStringLiteral("aScanDisplayRange"));
    EXPECT_EQ(elements, expected);

    // Without a new branch the checks below would pass on the values still held in memory, whether
    // or not the load worked.
    rebuild();
    load();
    // No message box means that the stored document was accepted.
    EXPECT_TRUE(shownBoxes().isEmpty());
    Transaction guard(true);
    EXPECT_DOUBLE_EQ(prefs->encoderCalibDistance().value().value(), 450.0);
    EXPECT_EQ(prefs->defaultPalette.value().value(), QStringLiteral("Bone"));
    EXPECT_TRUE(prefs->keepMeasBar.value().value());
    EXPECT_EQ(prefs->halfSkip.value().value(), 7u);
    EXPECT_EQ(prefs->logo.value().value(), QStringLiteral("logo.png"));
    EXPECT_EQ(prefs->aScanDisplayRange.value().toInt(), 0) << "never stored";
    EXPECT_FALSE(prefs->annotationPrefs.cursorMeasPrefs.defectMaxPref.value().value());
    EXPECT_FALSE(prefs->annotationPrefs.generalPrefs.comment(2)->value().value());
    EXPECT_TRUE(prefs->annotationPrefs.generalPrefs.comment(1)->value().value());
}

// Switching to Imperial rounds the distance to whole inches and switching to Metric rounds it to
// tens of millimetres.
TEST_F(ConfigPrefsTest, CalibrationDistanceRoundsOnUnitSwitches)
{
    struct Case
    {
        enums::Prefs::UnitSystem::E to;
        double before;
        double after;
    };
    // Distances are in millimetres. 300 / 25.4 is 11.81, so 12 inches or 304.8; 304.8 is 30.48
    // tens, so 300. Halves go away from zero: 12.5 inches become 13, 305 becomes 310 and -155
    // becomes -160.
    const Case cases[] = {
        {enums::Prefs::UnitSystem::Imperial, 300.0, 304.8},
        {enums::Prefs::UnitSystem::Imperial, 155.0, 152.4},
        {enums::Prefs::UnitSystem::Imperial, 12.4 * 25.4, 12 * 25.4},
        {enums::Prefs::UnitSystem::Imperial, 12.5 * 25.4, 13 * 25.4},
        {enums::Prefs::UnitSystem::Metric, 304.8, 300.0},
        {enums::Prefs::UnitSystem::Metric, 305.0, 310.0},
        {enums::Prefs::UnitSystem::Metric, 0.0, 0.0},
        {enums::Prefs::UnitSystem::Metric, -155.0, -160.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Starts from the opposite system so that setting c.to below is a real switch. This first
        // switch may round the distance too, which is why c.before is set only after it.
        setUnits(c.to == enums::Prefs::UnitSystem::Imperial ? enums::Prefs::UnitSystem::Metric
                                                             : enums::Prefs::UnitSystem::Imperial);
        Transaction guard;
        prefs->encoderCalibDistance().setValue(datatype::Length(c.before));
        prefs->unitSystem().setValue(c.to);
        // Read while the transaction is open, because 0 and -160 lie below the 150 that a fresh
        // branch reports as its minimum. The answer of the validation that follows is not part of
        // the test.
        EXPECT_NEAR(prefs->encoderCalibDistance().value().value(), c.after, 1e-9);
        Transaction::validateAndCommitOrCancel();
    }

    // Built while Imperial: twelve inches.
    setUnits(enums::Prefs::UnitSystem::Imperial);
    Transaction guard;
    // A local object with a parent: it goes out of scope before the fixture destroys the branch,
    // so it is deleted once.
    Prefs::EncoderCalibDistance imperial(prefs.get(), QStringLiteral("imperialCalib"));
    EXPECT_NEAR(imperial.value().value(), 304.8, 1e-9);
}

TEST_F(ConfigPrefsTest, LeafRules)
{
    // Another filter moves "File Type" away; "File Type" with a filter fails.
    ASSERT_TRUE(change([&] { prefs->browserOrder.setValue(enums::Prefs::BrowserOrder::FileType); }));
    ASSERT_TRUE(change([&] { prefs->browserFilter.setValue(enums::Prefs::BrowserFilter::Utdata); }));
    {
        Transaction guard(true);
        EXPECT_EQ(prefs->browserOrder.value().toInt(), int(enums::Prefs::BrowserOrder::DateModified));
    }
    // The filter is still Utdata from the step above, so this asks for the forbidden pair, and the
    // change is cancelled.
    EXPECT_FALSE(change([&] { prefs->browserOrder.setValue(enums::Prefs::BrowserOrder::FileType); }));

    struct Count
    {
        param::LeafInput<BaseType<unsigned>>* leaf;
        unsigned value;
        bool valid;
    };
    // Values on both sides of the limits: halfSkip takes 1 to 50 and nbBounceMax ends at 100. A
    // refused value is cancelled, so it does not carry over into the next case.
    const Count counts[] = {{&prefs->halfSkip, 1, true},     {&prefs->halfSkip, 50, true},
                            {&prefs->halfSkip, 0, false},    {&prefs->halfSkip, 51, false},
                            {&prefs->nbBounceMax, 100, true}, {&prefs->nbBounceMax, 101, false}};
    for (const Count& c : counts) {
        SCOPED_TRACE(c.leaf->objectName().toStdString() + " " + std::to_string(c.value));
        EXPECT_EQ(change([&] { c.leaf->setValue(BaseType<unsigned>(c.value)); }), c.valid);
    }

    const std::pair<enums::Prefs::AScanDisplayRange::E, double> ranges[] = {
        {enums::Prefs::AScanDisplayRange::Range100, 100.0},
        {enums::Prefs::AScanDisplayRange::Range150, 150.0},
        {enums::Prefs::AScanDisplayRange::Range200, 200.0}};
    for (const auto& [range, fsh] : ranges) {
        // A structured binding cannot be captured before C++20 (clang refuses).
        const auto value = range;
        ASSERT_TRUE(change([&] { prefs->aScanDisplayRange.setValue(value); }));
        Transaction guard(true);
        EXPECT_DOUBLE_EQ(prefs->aScanDisplayRange.percentFsh(), fsh);
    }

    // The palettes are global to the program. This is a copy, put back at the end so that later
    // tests do not see the two added names; the checks in between are EXPECTs, which do not leave
    // the function early.
    const auto saved = gui::colorPalettes;
    gui::colorPalettes.insert(QStringLiteral("Zeta"), ::ColorPalette());
    gui::colorPalettes.insert(QStringLiteral("Alpha"), ::ColorPalette());
    // Zeta went in before Alpha, so finding Alpha first below shows an order by name and not by
    // insertion.
    const QStringList names = gui::colorPalettes.keys();
    for (const param::Leaf* leaf : {static_cast<const param::Leaf*>(&prefs->defaultPalette),
                                    static_cast<const param::Leaf*>(&prefs->defaultDepthPalette)}) {
        EXPECT_TRUE(leaf->isEnumerable());
        QStringList offered;
        for (const auto& choice : leaf->choices(true))
            offered << choice.value.toString();
        EXPECT_EQ(offered, names);
        EXPECT_EQ(offered.first(), QStringLiteral("Alpha"));
    }
    gui::colorPalettes = saved;
}

TEST_F(ConfigPrefsTest, RefusedStoredDocumentIsKeptAside)
{
    // A stored document whose half-skip count is out of range.
    ASSERT_TRUE(change([&] { prefs->keepMeasBar.setValue(true); }));
    QByteArray bytes;
    {
        // The bad count is written into the document, since the leaf itself refuses 0, as
        // LeafRules shows. The rest of the document stays valid, so the refusal comes from this
        // one value.
        Transaction guard(true);
        param::ParamDoc doc(prefs.get(), param::ParamDoc::normal);
        doc.documentElement().firstChildElement(QStringLiteral("halfSkip")).setAttribute(QStringLiteral("leafValue"),
                                                                                          QStringLiteral("0"));
        bytes = doc.toByteArray(1);
    }
    rebuild();
    QSettings().setValue(Prefs::settingsKey(), bytes);
    load();
    const QList<Box> boxes = shownBoxes();
    // An ASSERT, because first() on an empty list is undefined.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, QStringLiteral("The preferences have been corrupted.\nDefault values were restored."));
    EXPECT_FALSE(boxes.first().detail.isEmpty()) << "the validation reason";
    // The refused document is kept byte for byte under a key of its own.
    EXPECT_EQ(QSettings().value(Prefs::backupKey()).toByteArray(), bytes);
    Transaction guard(true);
    // The document said true here and this part of it was valid. False shows that a refused
    // document is dropped whole, not applied up to its bad value.
    EXPECT_FALSE(prefs->keepMeasBar.value().value());
    EXPECT_EQ(prefs->halfSkip.value().value(), 1u);
}

TEST_F(ConfigPrefsTest, DamagedStoredDocumentsNeverCrash)
{
    prefs->savePrefs();
    const QByteArray good = QSettings().value(Prefs::settingsKey()).toByteArray();
    ASSERT_FALSE(good.isEmpty());
    // Truncations at many lengths and single-byte mutations across the text.
    for (int cut = 0; cut < good.size(); cut += 97) {
        // The first cut is 0, an empty array, and the loop stops short of the full length, so the
        // intact document is never stored here.
        QSettings().setValue(Prefs::settingsKey(), good.left(cut));
        load();
    }
    for (int at = 0; at < good.size(); at += 89) {
        QByteArray bad = good;
        // The mask is not zero, so the byte does change. Each pass starts from a new copy, which
        // leaves exactly one byte different.
        bad[at] = char(bad[at] ^ 0x5a);
        QSettings().setValue(Prefs::settingsKey(), bad);
        load();
    }
    // The result is not needed; the call closes the boxes the many loads may have opened, so that
    // the next test does not count them.
    shownBoxes();
    Transaction guard(true);
    // One branch took all these loads without a rebuild in between, so a value let in by any of
    // them could still be here.
    EXPECT_EQ(prefs->nbBounceMax.value().value(), 30u);
}

TEST(ReportLogoFileTest, OnlyABareFileNameFormsAPath)
{
    const QString folder = QStringLiteral("/data/logofile");
    const std::pair<const char*, const char*> cases[] = {
        {"logo.png", "/data/logofile/logo.png"}, {"", ""},  {".", ""}, {"..", ""},
        {"../x", ""}, {"a/b", ""}, {"a\\b", ""}, {"/etc/passwd", ""},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Prefs::ReportLogoFile::filePathIn(folder, QString::fromUtf8(name)), QString::fromUtf8(path));
    }
    // A folder that already ends in a slash must not lead to a double one.
    EXPECT_EQ(Prefs::ReportLogoFile::filePathIn(folder + QLatin1Char('/'), QStringLiteral("logo.png")),
              QStringLiteral("/data/logofile/logo.png"));
}

TEST(ReportLogoFileTest, OnlyARegularFileInsideTheFolderIsALogo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder inside the temporary directory, so that a file next to it lies outside the logo
    // folder but is still cleaned up with the rest.
    const QString folder = dir.filePath(QStringLiteral("logofile"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto make = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("png") == 3;
    };
    ASSERT_TRUE(make(folder + QStringLiteral("/logo.png")));
    ASSERT_TRUE(make(dir.filePath(QStringLiteral("secret.png"))));
    // The temporary directory may itself be reached through a link, so the expected path is the
    // resolved one.
    const QString in = QFileInfo(folder + QStringLiteral("/logo.png")).canonicalFilePath();
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("secret.png")), folder + QStringLiteral("/out.png")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/passwd"), folder + QStringLiteral("/passwd.png")));
    ASSERT_TRUE(QFile::link(in, folder + QStringLiteral("/alias.png")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/gone.png"), folder + QStringLiteral("/dangling.png")));
    // Opening a pipe for reading can block until a writer comes, so a name like this has to be
    // turned down by its file type, not by trying to read it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.png")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/dir.png")));

    // An alias inside the folder resolves to its target. A name that does not exist yet still gets
    // a path, while a link to a missing file gets none.
    const std::pair<const char*, QString> cases[] = {
        {"logo.png", in},   {"alias.png", in}, {"new.png", QDir(folder).filePath(QStringLiteral("new.png"))},
        {"out.png", {}},    {"passwd.png", {}}, {"dangling.png", {}},
        {"pipe.png", {}},   {"dir.png", {}},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Prefs::ReportLogoFile::filePathIn(folder, QString::fromUtf8(name)), path);
    }
    // The folder reached through a link of its own is the same folder.
    const QString linkedFolder = dir.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(folder, linkedFolder));
    // The result is the path in the real folder, not one through the link, and a link that leads
    // outside is refused by this way in too.
    EXPECT_EQ(Prefs::ReportLogoFile::filePathIn(linkedFolder, QStringLiteral("logo.png")), in);
    EXPECT_EQ(Prefs::ReportLogoFile::filePathIn(linkedFolder, QStringLiteral("out.png")), QString());
}
