// The panel lists: their lengths and order, the paths they hold resolving in
// a real configuration, the category leaves with their stored states, the
// conditional entries and the errors each builder reports.
#include "panelfixture.h"

#include "commonUI/menus/menubuilder.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/weld.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "dorvutils/exception.h"
#include "paramsys/leaf.h"
#include "paramsys/menucategory.h"
#include "paramsys/model.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/session.h"

#include "testsupport/countedsettings.h"

#include <QSettings>

using namespace paneltest;
using namespace zel;
using param::Transaction;
using CT = enums::CursorType;
using VT = enums::View2dType;
using testsupport::CountedSettings;

// GoogleTest finds this overload through argument-dependent lookup, so it has to stay in the
// global namespace, where QString lives. With it a failed comparison prints quoted text instead of
// a dump of the string's elements.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Tests for "action/" anywhere in the entry, not at its start, because actions come both bare
// ("action/encscanposreset/@") and below a file (">files/weld/action/setrefgain/@").
bool isAction(const QString& entry)
{
    return entry.contains(QLatin1String("action/"));
}

// A leading '>' puts an entry below the heading before it and is no part of the path, so it goes
// before a look-up: ">config/part" becomes "config/part". An entry without the mark comes back
// unchanged.
QString pathOf(const QString& entry)
{
    return entry.startsWith(QLatin1Char('>')) ? entry.mid(1) : entry;
}

// The entries (actions aside) that name nothing under `root`.
QStringList unresolved(param::Param* root, const QStringList& list)
{
    // Paths are looked up relative to the model's root, so the caller has to pass the root the
    // list was written for: the file for "config/...", the System root for "files/<id>/..." and
    // "prefs/...".
    param::Model model(root, nullptr, QStringLiteral("paths"));
    model.setPropertyColumns({ QByteArrayLiteral("uiNameLong") });
    QStringList missing;
    for (const QString& entry : list) {
        if (isAction(entry))
            continue;
        // Only the flag matters here; the index returned by the look-up is dropped.
        bool ok = false;
        model.indexFromPath(pathOf(entry), &ok, 0);
        if (!ok)
            missing << entry;
    }
    // The result keeps the list's order and its duplicates, so a comparison with an expected list
    // checks the order as well.
    return missing;
}

// Each test starts with one open file, "weld". The builders return plain lists but also leave
// category leaves in that file's misc() list, which is why many tests look there after a build.
class MenuBuilderTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        mFile = openFile(QStringLiteral("weld"));
    }
    // The object name doubles as the file id: the builders take it, and it is the second part of
    // every "files/<id>/..." path compared below.
    QString id() const { return mFile->objectName(); }
    param::ParamList* misc() const { return mFile->misc(); }
    param::MenuCategory* category(const QString& key) const
    {
        // Null means either that there is no child with this key or that the child is of another
        // type, so one truth check on the result covers both.
        return dynamic_cast<param::MenuCategory*>(misc()->findChild(key, 0));
    }
    // The leaf is dereferenced unchecked, so callers need to know that it exists. The value is
    // read while a Transaction(true) is open, the form these tests use for reading; the plain
    // Transaction goes around writes.
    static bool valueOf(const param::MenuCategory* c)
    {
        Transaction guard(true);
        return c->variantValue().toBool();
    }
    // Not deleted by this class. It is null until SetUp has run.
    config::File* mFile = nullptr;
};

} // namespace

// One row per builder: its length, where its tree is rooted, and the
// entries that name parameters the fixture's file does not hold (they stay
// in the lists and show nothing).
TEST_F(MenuBuilderTest, EveryPanelListHasItsLengthFillsItsIdAndNamesParametersThatExist)
{
    // The weld with the most rows: curved bevels have no angle.
    {
        // The inner block ends the writing transaction before any list is built or resolved, so
        // the builders and the look-ups see the changed weld type.
        Transaction guard;
        mFile->config()->part()->weld()->weldType()->setValue(enums::Weld::Type::CustomUJ);
    }
    // Carries the '>' already. It serves the lists rooted at the System root, while the expected
    // entries of file-rooted lists start at ">config/".
    const QString f = QStringLiteral(">files/") + id();
    // Gives four entries, the first being ">config/part/weld/#0/topLeftBevel/angle/@". The bevels
    // have to stand in the order of the part list, since the comparison below is ordered.
    QStringList bevelAngles;
    for (const char* bevel : { "topLeftBevel", "bottomLeftBevel", "topRightBevel", "bottomRightBevel" })
        bevelAngles << QStringLiteral(">config/part/weld/#0/%1/angle/@").arg(QLatin1String(bevel));
    // "#n" counts from zero, so five probes are #0 to #4 and every path through #5 fails to
    // resolve.
    QStringList sixthProbe;
    for (const char* leaf : { "masterProbeName", "indexOffset", "scanOffset", "rotationZ", "slavePositionMode",
                              "probeCenterSpacing" })
        sixthProbe << QStringLiteral(">config/probes/#5/wedgePos/%1/@").arg(QLatin1String(leaf));
    struct Case
    {
        const char* name;
        // The builder is kept as a callable, not as a finished list, so that it runs inside the
        // loop under its own trace and can be run a second time.
        std::function<QStringList()> build;
        int length;
        // Chooses the root for the look-up: true for lists whose paths begin at the file's own
        // children, false for those that begin at the System root.
        bool rootedAtFile;
        QStringList absent;
    };
    const Case cases[] = {
        { "encoder", [&] { return MenuBuilder::menuEncoder(id()); }, 31, true, {} },
        { "part", [&] { return MenuBuilder::menuPart(id()); }, 48, true, bevelAngles },
        // The fixture's file has five probes.
        { "geometry", [&] { return MenuBuilder::menuGeometry(id()); }, 46, true, sixthProbe },
        // No inspection of this program holds annotation options.
        { "annotation", [&] { return MenuBuilder::menuAnnotation(id()); }, 10, true,
          { QStringLiteral(">config/inspection/annotationOptions/active/@"),
            QStringLiteral(">config/inspection/annotationOptions/tableSize/@") } },
        { "report", [&] { return MenuBuilder::menuReport(id()); }, 24, false, {} },
        // Without a device there are no device features; the product has two
        // GPIO outputs.
        { "inspection", [&] { return MenuBuilder::menuInspection(id()); }, 42, false,
          { f + QStringLiteral("/config/inspection/deviceFeaturesSelections/#0/@"),
            f + QStringLiteral("/config/inspection/deviceFeaturesSelections/#1/@"),
            f + QStringLiteral("/config/inspection/deviceFeaturesSelections/#2/@"),
            f + QStringLiteral("/config/inspection/gpioOutput/#2/item/@"),
            f + QStringLiteral("/config/inspection/gpioOutput/#3/item/@") } },
        // "brightness" comes with the local device's model; "vnc..." never.
        { "preferences", [] { return MenuBuilder::menuPreferences(); }, 22, false,
          { QStringLiteral(">prefs/brightness/@"), QStringLiteral(">prefs/vncEnabled/@"),
            QStringLiteral(">prefs/vncPassword/@") } },
        { "probe", [&] { return MenuBuilder::menuProbe(probeOf(mFile, enums::Probe::UserType::PhasedArray1D)); },
          25, false, {} },
        { "wedge", [&] { return MenuBuilder::menuWedge(probeOf(mFile, enums::Probe::UserType::PhasedArray1D)); },
          25, false, {} },
        { "A-scan view", [&] { return MenuBuilder::menuView(id(), viewName(VT::AScan)); }, 48, false, {} },
        { "Conventional view", [&] { return MenuBuilder::menuView(id(), viewName(VT::Conventional)); }, 48, false,
          {} },
        { "B-scan view", [&] { return MenuBuilder::menuView(id(), viewName(VT::BScan)); }, 40, false, {} },
        { "C-scan view", [&] { return MenuBuilder::menuView(id(), viewName(VT::CScan)); }, 41, false, {} },
        { "3D view", [&] { return MenuBuilder::menuView(id(), view3dName()); }, 26, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList list = c.build();
        EXPECT_EQ(list.size(), c.length);
        // Fatal, because first() on the next check must not be called on an empty list.
        ASSERT_FALSE(list.isEmpty());
        // The first entry has nothing above it to be nested under, so it may not carry the '>'
        // mark.
        EXPECT_FALSE(list.first().startsWith(QLatin1Char('>')));
        // A "%1" left in an entry would mean that the file id or another part was never filled in.
        for (const QString& entry : list)
            EXPECT_FALSE(entry.contains(QLatin1String("%1"))) << entry.toStdString();
        // Both branches are cast to the common base because the conditional operator needs one
        // type for its two results.
        param::Param* root = c.rootedAtFile ? static_cast<param::Param*>(mFile)
                                            : static_cast<param::Param*>(param::System::instance());
        // Equality works in both directions: an entry that stops resolving fails the case, and so
        // does an expected absentee that starts to resolve.
        EXPECT_EQ(unresolved(root, list), c.absent);
        // The second build meets the category leaves the first one left behind and still has to
        // return the same entries.
        EXPECT_EQ(c.build(), list);
    }
}

TEST_F(MenuBuilderTest, TheScanListIsTheSameNinetySevenEntriesForEveryScanType)
{
    using ST = enums::Scan::Type;
    // Holds each type's whole list as one text, with the scan's own path replaced by "SCAN";
    // without that the lists of two scans could never compare equal.
    QStringList shapes;
    // Entries no scan type holds: what is left of the first scan's
    // unresolved entries once every type has been tried.
    QStringList nowhere;
    bool first = true;
    for (ST::E type : { ST::Sectorial, ST::Linear, ST::Conventional, ST::TOFD }) {
        SCOPED_TRACE(int(type));
        config::Scan* scan = scanOf(mFile, type);
        ASSERT_TRUE(scan);
        const QStringList list = MenuBuilder::menuScan(scan);
        ASSERT_EQ(list.size(), 143);
        QString scanPath;
        {
            // The path is read under a reading transaction that closes again before the look-ups
            // below.
            Transaction guard(true);
            scanPath = scan->path();
        }
        // Entries without '>' are top-level rows or headings, those with it are rows below the
        // last heading: entry 3 opens the gain group and entry 4 is its first row.
        EXPECT_EQ(list.at(0), QStringLiteral("files/%1/action/addscan/@").arg(id()));
        EXPECT_EQ(list.at(2), scanPath + QStringLiteral("/userType/@"));
        EXPECT_EQ(list.at(3), QStringLiteral("files/%1/misc/scan_gain/@").arg(id()));
        EXPECT_EQ(list.at(4), QLatin1Char('>') + scanPath + QStringLiteral("/gain/@"));
        EXPECT_EQ(list.at(6), QStringLiteral(">files/%1/action/setrefgain/@").arg(id()));
        EXPECT_EQ(list.at(104), QLatin1Char('>') + scanPath + QStringLiteral("/samplesPerMm/@"));
        // The calibration groups follow the statistics.
        EXPECT_EQ(list.at(105), QStringLiteral("files/%1/misc/scan_sizingcurves/@").arg(id()));
        EXPECT_EQ(list.at(106), QLatin1Char('>') + scanPath + QStringLiteral("/dacOrTcgSelection/@"));
        // The DGS group holds the reflector, the probe and the test block
        // the DGS diagram needs, before its sub-curve options.
        const int dgs = list.indexOf(QStringLiteral("files/%1/misc/scan_dgsoptions/@").arg(id()));
        QStringList dgsRows;
        for (const char* name : { "dgsRefType", "dgsRefSize", "dgsNFL", "dgsPED", "dgsTbVel", "dgsTbAtt", "dgsDVK",
                 "transferLoss", "dgsRegLevel" })
            dgsRows << QLatin1Char('>') + scanPath + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("/@");
        // If the heading were missing, indexOf would give -1 and mid(0, 9) would return the start
        // of the list, which does not match these nine rows, so the check still fails as it
        // should.
        EXPECT_EQ(list.mid(dgs + 1, dgsRows.size()), dgsRows);
        EXPECT_EQ(list.last(), QLatin1Char('>') + scanPath + QStringLiteral("/sensitivityCalStatus/@"));
        // The TOFD groups follow the focusing group.
        EXPECT_EQ(list.indexOf(QStringLiteral("files/%1/misc/scan_tofd/@").arg(id())),
                  list.indexOf(QStringLiteral("files/%1/misc/scan_focusing/@").arg(id())) + 7);
        // Not const, because replace() changes the string in place and returns a reference to it.
        QString shape = list.join(QLatin1Char('\n'));
        shapes << shape.replace(scanPath, QStringLiteral("SCAN"));
        QStringList missing = unresolved(param::System::instance(), list);
        for (QString& entry : missing)
            entry.replace(scanPath, QStringLiteral("SCAN"));
        // The first type seeds the set; from then on it can only shrink.
        if (first)
            nowhere = missing;
        // Keeps the running intersection: an entry that resolves for even one type is dropped. A
        // row missing for the sectorial scan but found for the TOFD scan leaves in the TOFD pass.
        // The loop walks a copy because removeAll changes the list itself.
        for (const QString& entry : QStringList(nowhere))
            if (!missing.contains(entry))
                nowhere.removeAll(entry);
        first = false;
    }
    // Every shape equals the first one, so the entries do not depend on the scan type; what a type
    // lacks stays in the list as an unresolved path.
    EXPECT_EQ(shapes.count(shapes.first()), shapes.size());
    // Only the filter selections beyond the device's filters (none here).
    QStringList filters;
    for (int i = 0; i < 6; ++i)
        filters << QStringLiteral(">SCAN/filtersSelections/#%1/@").arg(i);
    EXPECT_EQ(nowhere, filters);
    Transaction guard(true);
    // Four scans were built, yet there is one set of 17 leaves: categories belong to the file and
    // are found again by key, not made per scan.
    EXPECT_EQ(misc()->children().size(), 17);
}

TEST_F(MenuBuilderTest, TheEncoderListGainsTheScanResetSeventhWithBothAxes)
{
    const QStringList plain = MenuBuilder::menuEncoder(id());
    {
        // The setup is read when the list is built, so the change has to be finished before the
        // second call.
        Transaction guard;
        mFile->config()->encoders()->setup()->setValue(enums::Encoder::Setup::ScanAndIndexAxes);
    }
    const QStringList both = MenuBuilder::menuEncoder(id());
    ASSERT_EQ(both.size(), 32);
    EXPECT_EQ(both.at(6), QStringLiteral("action/encscanposreset/@"));
    // Taking out the entry at index 6 has to give back the first list exactly, which shows that
    // the other 31 entries neither changed nor moved.
    QStringList without = both;
    without.removeAt(6);
    EXPECT_EQ(without, plain);
    // An unknown file id gives an empty list here, while the part and report builders still return
    // their full length for one.
    EXPECT_TRUE(MenuBuilder::menuEncoder(QStringLiteral("nofile")).isEmpty());
}

TEST_F(MenuBuilderTest, TheInspectionListHoldsTheReportListAndMakesFiveCategories)
{
    const QStringList inspection = MenuBuilder::menuInspection(id());
    // The report list sits unbroken at entries 8 to 31, leaving 8 entries before it and 10 after
    // it of the 42 in all.
    EXPECT_EQ(inspection.mid(8, 24), MenuBuilder::menuReport(id()));
    for (const char* key : { "inspection_digitizer", "inspection_menus", "inspection_gpio", "inspection_reportinfo",
                             "inspection_reportsettings" })
        EXPECT_TRUE(category(QLatin1String(key))) << key;
    Transaction guard(true);
    // The report list was built on its own above as well, and still there are just the five keys.
    EXPECT_EQ(misc()->children().size(), 5);
}

TEST_F(MenuBuilderTest, CategoriesAreMadeOnceFromTheStoredStateOrTheirDefault)
{
    // Stored before the category is made, because the state is taken over at that moment. The
    // stored false has to win over the default of true passed on the next line.
    QSettings().setValue(param::MenuCategory::settingsKey(QStringLiteral("scan_gain")), false);
    MenuBuilder::addCategory(id(), QStringLiteral("scan_gain"), QStringLiteral("Gain"), true);
    MenuBuilder::addCategory(id(), QStringLiteral("scan_tx"), QStringLiteral("TX"), true);
    MenuBuilder::addCategory(id(), QStringLiteral("scan_stats"), QStringLiteral("Statistics"), false);
    ASSERT_TRUE(category(QStringLiteral("scan_gain")));
    EXPECT_FALSE(valueOf(category(QStringLiteral("scan_gain"))));
    EXPECT_TRUE(valueOf(category(QStringLiteral("scan_tx"))));
    EXPECT_FALSE(valueOf(category(QStringLiteral("scan_stats"))));
    // A default of true is stored at once, a default of false is not.
    EXPECT_TRUE(QSettings().value(QStringLiteral("menuStates/scan_tx")).toBool());
    // Asks contains() and not value(), since a missing key and a stored false would both read as
    // false.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("menuStates/scan_stats")));

    // Again: no second leaf, the title and state stay.
    {
        Transaction guard;
        category(QStringLiteral("scan_tx"))->setVariantValue(false);
    }
    // The key comes back whether or not a leaf was made, so a caller can put it into a path
    // without asking which it was.
    EXPECT_EQ(MenuBuilder::addCategory(id(), QStringLiteral("scan_tx"), QStringLiteral("Other"), true),
              QStringLiteral("scan_tx"));
    // Neither the default of true nor the new title in the repeated call may touch the leaf, which
    // was set to false just before.
    EXPECT_FALSE(valueOf(category(QStringLiteral("scan_tx"))));
    {
        Transaction guard(true);
        EXPECT_EQ(category(QStringLiteral("scan_tx"))->uiNameShort(), QStringLiteral("TX"));
        EXPECT_EQ(misc()->children().size(), 3);
    }
    // A second file starts from the stored state; the first file's leaf
    // does not follow later changes of the other.
    config::File* second = openFile(QStringLiteral("second"));
    // The default is true again, but the false set through the first file's leaf has reached the
    // settings by now and decides.
    MenuBuilder::addCategory(second->objectName(), QStringLiteral("scan_tx"), QStringLiteral("TX"), true);
    auto* other = dynamic_cast<param::MenuCategory*>(second->misc()->findChild(QStringLiteral("scan_tx"), 0));
    ASSERT_TRUE(other);
    EXPECT_FALSE(valueOf(other));
    {
        Transaction guard;
        other->setVariantValue(true);
    }
    EXPECT_FALSE(valueOf(category(QStringLiteral("scan_tx"))));

    // No such file: nothing made, no error.
    EXPECT_EQ(MenuBuilder::addCategory(QStringLiteral("nofile"), QStringLiteral("k"), QStringLiteral("K"), true),
              QStringLiteral("k"));
    // The default was true, which would have been stored at once had a leaf been made, so the
    // missing key shows that nothing was.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("menuStates/k")));
}

// Each panel build writes the states its new categories write back with
// one write of the settings file; a build that makes no category writes
// nothing. The states stored are the categories' own, and a second file's
// panels start from them.
TEST_F(MenuBuilderTest, EachPanelBuildWritesTheSettingsOnce)
{
    // Has to exist before the first build whose writes are to be counted.
    CountedSettings counted(QStringLiteral("menuStates"));
    struct Case
    {
        const char* name;
        // Takes the file as an argument so that the same cases can run for the first file and
        // later for the second.
        std::function<void(config::File*)> build;
    };
    const auto probeIn = [](config::File* file) { return probeOf(file, enums::Probe::UserType::PhasedArray1D); };
    // The reading transaction ends when the lambda returns, before menuScan is entered with the
    // scan.
    const auto scanIn = [](config::File* file) {
        Transaction guard(true);
        return file->config()->scans()->at(0);
    };
    // The order carries weight: each case has to make at least one category that no case before it
    // has made, or its first build would count no write.
    const Case cases[] = {
        {"inspection", [](config::File* f) { MenuBuilder::menuInspection(f->objectName()); }},
        {"part", [](config::File* f) { MenuBuilder::menuPart(f->objectName()); }},
        {"geometry", [](config::File* f) { MenuBuilder::menuGeometry(f->objectName()); }},
        {"encoder", [](config::File* f) { MenuBuilder::menuEncoder(f->objectName()); }},
        {"probe", [&](config::File* f) { MenuBuilder::menuProbe(probeIn(f)); }},
        {"wedge", [&](config::File* f) { MenuBuilder::menuWedge(probeIn(f)); }},
        {"scan", [&](config::File* f) { MenuBuilder::menuScan(scanIn(f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is a running total, so each case looks at the difference from its own start.
        const int before = CountedSettings::writes();
        c.build(mFile);
        // One write however many leaves are new: the inspection list alone makes five of them.
        EXPECT_EQ(CountedSettings::writes() - before, 1);
        c.build(mFile);
        EXPECT_EQ(CountedSettings::writes() - before, 1) << "its categories exist: nothing to write back";
    }

    // What each category holds is what the store holds (a default of false
    // is not stored), and a second file's panels open the same way.
    QMap<QString, bool> states;
    {
        Transaction guard(true);
        for (param::Param* child : misc()->children()) {
            const auto* c = dynamic_cast<param::MenuCategory*>(child);
            // Everything below misc() has to be a category at this point; a child of another type
            // stops the test before the null pointer is used.
            ASSERT_TRUE(c);
            states.insert(c->objectName(), c->value().value());
            // The fallback of false stands in for a key that was never stored, so an unstored
            // default of false compares equal to its leaf.
            EXPECT_EQ(QSettings().value(param::MenuCategory::settingsKey(c->objectName()), false).toBool(),
                      c->value().value())
                << c->objectName().toStdString();
        }
    }
    // With no states collected, the loop over the second file would pass without checking a thing.
    ASSERT_FALSE(states.isEmpty());
    config::File* second = openFile(QStringLiteral("second"));
    for (const Case& c : cases)
        c.build(second);
    Transaction guard(true);
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        const auto* other = dynamic_cast<param::MenuCategory*>(second->misc()->findChild(it.key(), 0));
        ASSERT_TRUE(other) << it.key().toStdString();
        EXPECT_EQ(other->value().value(), it.value()) << it.key().toStdString();
    }
}

TEST_F(MenuBuilderTest, BuildersOfAFileIdThatNamesNoFile)
{
    // These two need no open file: the full length comes back even for an id that names none.
    EXPECT_EQ(MenuBuilder::menuPart(QStringLiteral("nofile")).size(), 48);
    EXPECT_EQ(MenuBuilder::menuReport(QStringLiteral("nofile")).size(), 24);
    // Compared with itself, so this pins that the builder returns and gives the same result twice,
    // not how long the list is.
    EXPECT_EQ(MenuBuilder::menuGeometry(QStringLiteral("nofile")), MenuBuilder::menuGeometry(QStringLiteral("nofile")));
    std::string log;
    QStringList view;
    log = logOf([&] { view = MenuBuilder::menuView(id(), QStringLiteral("noview")); });
    // With an unknown view the list shrinks to the one action and the builder logs under its own
    // name; it neither throws nor returns an empty list.
    EXPECT_EQ(view, QStringList { QStringLiteral("files/%1/action/enterlayout/@").arg(id()) });
    EXPECT_NE(log.find("MenuBuilder::menuView: "), std::string::npos) << log;
    EXPECT_EQ(MenuBuilder::menuView(id(), QString()).size(), 1);
    EXPECT_THROW(MenuBuilder::menuProbe(nullptr), Exception);
    EXPECT_THROW(MenuBuilder::menuScan(nullptr), Exception);
    {
        Transaction guard;
        // Done last because the checks above still use the file and its id. Once it has left the
        // list of files, menuPreferences throws although it takes no id.
        static_cast<param::ParamList*>(param::System::instance()->files())->removeChild(mFile);
    }
    EXPECT_THROW(MenuBuilder::menuPreferences(), Exception);
}

TEST_F(MenuBuilderTest, TheCursorPanelFollowsTheTypeTheAxesAndTheOwnerViewsScan)
{
    // No '>' here, unlike the prefix of the same name in the first test: the entries compared with
    // it are top-level ones.
    const QString f = QStringLiteral("files/") + id();
    const QString position = f + QStringLiteral("/misc/cursor_position/@");
    const QString remove = f + QStringLiteral("/action/cursordelete/@");
    config::Scan* linear = scanOf(mFile, enums::Scan::Type::Linear);
    // The views come before the cursors, which refer to their owner view by name.
    addView(mFile, QStringLiteral("linearView"), VT::SLScan, linear);
    addView(mFile, QStringLiteral("noScan"), VT::SLScan, nullptr);
    using A = enums::Axis;
    // This cursor and "cartL" have the same type and axes and differ only in the owner view, so
    // the first row, "angle" against "focalLaw", comes from that view's scan.
    addCursor(mFile, QStringLiteral("cartS"), CT::Cartesian, viewName(VT::SLScan), A::FocalLaw, A::MetalPath);
    addCursor(mFile, QStringLiteral("cartL"), CT::Cartesian, QStringLiteral("linearView"), A::FocalLaw, A::MetalPath);
    addCursor(mFile, QStringLiteral("orphan"), CT::Cartesian, QStringLiteral("noScan"));

    // The rows after the "Position" heading by leaf name ("_ui" dropped).
    auto rows = [&](const QStringList& list) {
        // For example, ">a/b/xUser_ui/@" gives "xUser", and a misc heading gives
        // "!cursor_measures". The '!' marks entries without '>', so a row that slips out of its
        // group shows up as a difference.
        QStringList names;
        for (const QString& entry : list.mid(list.indexOf(position) + 1)) {
            // The delete action is recognised by its whole path and given a short name first;
            // otherwise it would appear as "cursordelete".
            QString name = entry == remove ? QStringLiteral("delete") : entry;
            name.remove(QStringLiteral("/@"));
            name = name.section(QLatin1Char('/'), -1);
            if (name.endsWith(QLatin1String("_ui")))
                name.chop(3);
            names << (entry.startsWith(QLatin1Char('>')) ? name : QLatin1Char('!') + name);
        }
        return names;
    };
    struct Case
    {
        QString cursor;
        // The number of entries before the "Position" heading, which equals that heading's index
        // in the list.
        int topRows;
        QStringList rows;
    };
    const Case cases[] = {
        { cursorName(CT::Master), 3, { "!delete" } },
        { cursorName(CT::DACCursor), 2, { "!delete" } },
        { QStringLiteral("cartS"), 3, { "angle", "metalPath", "!delete" } },
        { QStringLiteral("cartL"), 3, { "focalLaw", "metalPath", "!delete" } },
        { QStringLiteral("orphan"), 3, { "!delete" } },
        { cursorName(CT::Box), 3,
          { "amplitude", "xUser", "xUser", "zUser", "zUser", "!cursor_measures", "isAbsoluteTriggered", "!delete" } },
        { annotationBoxName(), 3,
          { "xUser", "xUser", "zUser", "zUser", "!cursor_measures", "isAbsoluteTriggered", "!delete" } },
        { cursorName(CT::Gate), 3,
          { "metalPath", "metalPath", "cursorWidth", "amplitude", "!cursor_measures", "followPeak", "triggeredBy",
            "isAbsoluteTriggered", "!cursor_alarm", "gateAlarm", "!delete" } },
        { cursorName(CT::IFTGate), 3, { "iftGateStart", "iftGateRange", "iftGateThreshold", "!delete" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor.toStdString());
        const QStringList list = MenuBuilder::menuCursor(id(), c.cursor);
        EXPECT_EQ(list.indexOf(position), c.topRows);
        EXPECT_EQ(rows(list), c.rows);
    }
    QStringList unknown;
    const std::string log = logOf([&] { unknown = MenuBuilder::menuCursor(id(), QStringLiteral("nocursor")); });
    EXPECT_TRUE(unknown.isEmpty());
    // Counting line ends pins the error to a single message.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("MenuBuilder::menuCursor: "), std::string::npos) << log;
}

// Every row a page lists reads a name of its own, never the parameter's
// object name, for every probe type and scan type the fixture's file holds.
TEST_F(MenuBuilderTest, EveryRowOfEveryPageReadsANameOfItsOwn)
{
    using PT = enums::Probe::UserType;
    using ST = enums::Scan::Type;
    QList<QStringList> lists = { MenuBuilder::menuEncoder(id()), MenuBuilder::menuPart(id()),
        MenuBuilder::menuGeometry(id()), MenuBuilder::menuReport(id()), MenuBuilder::menuInspection(id()),
        MenuBuilder::menuPreferences(), MenuBuilder::menuView(id(), viewName(VT::AScan)),
        MenuBuilder::menuView(id(), viewName(VT::CScan)), MenuBuilder::menuView(id(), view3dName()) };
    // A type the file has no probe of yields null and is passed over, since the probe and wedge
    // builders throw on null.
    for (PT::E type : { PT::PhasedArray1D, PT::MonoCircular, PT::MonoSquare }) {
        if (config::Probe* probe = probeOf(mFile, type))
            lists << MenuBuilder::menuProbe(probe) << MenuBuilder::menuWedge(probe);
    }
    for (ST::E type : { ST::Sectorial, ST::Linear, ST::Conventional, ST::TOFD }) {
        if (config::Scan* scan = scanOf(mFile, type))
            lists << MenuBuilder::menuScan(scan);
    }
    param::Model model(param::System::instance(), nullptr, QStringLiteral("names"));
    Transaction guard(true);
    QStringList unnamed;
    int rows = 0;
    for (const QStringList& list : qAsConst(lists)) {
        for (const QString& entry : list) {
            // Actions and category headings are left out; what is checked here are the names of
            // parameters.
            if (isAction(entry) || entry.contains(QLatin1String("/misc/")))
                continue;
            bool ok = false;
            const QModelIndex index = model.indexFromPath(pathOf(entry), &ok, 0);
            // The parameter behind the row is the one whose names get compared. Entries that do
            // not resolve and rows that are not shown are skipped and do not count.
            param::Param* row = ok ? model.targetOf(index) : nullptr;
            if (!row || !row->isShown())
                continue;
            ++rows;
            // The row's own parameter: the one its UI companion "@" shows.
            QString path = pathOf(entry);
            // Without this the last path part would be "@" instead of the object name: "x/gain/@"
            // has to give "gain".
            if (path.endsWith(QLatin1String("/@")))
                path.chop(2);
            const QString objectName = path.section(QLatin1Char('/'), -1);
            if (row->uiNameShort() == objectName || row->uiNameLong() == objectName)
                unnamed << entry;
        }
    }
    // The conditions above skip silently, so this floor keeps the test from passing with next to
    // nothing checked.
    EXPECT_GT(rows, 250);
    // The report list is also part of the inspection list, so one bad row could otherwise be
    // reported twice.
    unnamed.removeDuplicates();
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
}
