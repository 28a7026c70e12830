// The measurement leaves the cursors publish into the file's pool.
#include "views/tests/cursorviewfixture.h"

#include "views/draw/cursors/crosshair.h"

#include "config/fileconfigismodified.h"

#include <QSignalSpy>

#include <thread>

using namespace cursortest;

namespace {
// The texts are compared character for character with what the pool displays, so the code points
// and the single space inside kTrueDepth both matter: the corrected depth reads as arrow, space,
// second sign.
const QString kDepth = QString(QChar(0x21D3));
const QString kTrueDepth = QString(QChar(0x21D3)) + QLatin1Char(' ') + QChar(0x22BB);
const QString kPath = QString(QChar(0x21D8));
const QString kSurface = QString(QChar(0x21D2));
} // namespace

class CursorMeasurementTest : public CursorViewFixture
{
};

// Checks the pool at two moments: right after five cursors were initialised, against a table of
// names and texts, and again after distances were added by hand for chosen axes.
TEST_F(CursorMeasurementTest, NamesAndDisplayTextsOfThePool)
{
    // Numbers run per cursor type in order of creation, so this sequence yields C1, C2, G1, G2 and
    // A1. Adding a cursor in front of another of its type would shift the names the tables expect.
    FakeView* view = makeView();
    auto* c1 = add(view, new TestCursor(view, CT::Cartesian));
    auto* c2 = add(view, new TestCursor(view, CT::Cartesian));
    auto* g1 = add(view, new TestCursor(view, CT::Gate, 2, QStringLiteral("Gate")));
    auto* g2 = add(view, new TestCursor(view, CT::Gate, 2, QStringLiteral("Gate")));
    auto* a1 = add(view, new TestCursor(view, CT::Angular));
    ASSERT_TRUE(c1 && c2 && g1 && g2 && a1);

    const struct
    {
        QString name;
        QString display; // empty: the pool has no leaf of that name
    } cases[] = {
        {"C1peakAmp", "C1 ^ %FSH"},
        {"C1peakDepthNonCorr", "C1 ^ " + kDepth},
        {"C1peakDepthCorr", "C1 ^ " + kTrueDepth},
        {"C1peakMP", "C1 ^ " + kPath},
        {"C1peakSurface", "C1 ^ " + kSurface},
        {"C1peakAmpRef", ""},
        {"A1peakAmp", "A1 %FSH"},
        {"A1peakDepthNonCorr", "A1 " + kDepth},
        {"G1peakAmp", "G1 ^ %FSH"},
        {"G1peakAmpRef", "G1 ^ %REF"},
        {"G1peakAmpRefDb", "G1 ^ dB REF"},
        {"G1peakDepthNonCorr", "G1 ^ " + kDepth},
        {"G1-G2peakAmp", "G1-G2 ^ %"},
        {"G1-G2peakDepthCorr", "G1-G2 ^ " + kTrueDepth},
        {"G1-G2flankMP", "G1-G2 / " + kPath},
        {"G1-G2flankSurface", "G1-G2 / " + kSurface},
        {"C1-C2distMP", "C1-C2 Dist " + kPath},
        {"C1-C2distFL", "C1-C2 Dist FL"},
    };
    // Taken before the distances below are added, so the table and the order check see just what
    // initialisation published.
    const QStringList names = poolNames();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name.toStdString());
        // One comparison covers both directions: C1peakAmpRef has no display text and must be
        // missing, while G1peakAmpRef has one and must be there.
        EXPECT_EQ(names.contains(k.name), !k.display.isEmpty());
        if (!k.display.isEmpty()) {
            EXPECT_EQ(poolDisplay(k.name), k.display);
        }
    }
    // The pool keeps its leaves in plain string order, not in order of creation. A1 entries
    // therefore precede C1 entries although A1 was added last, and C1-C2distMP precedes C1peakAmp
    // because '-' sorts before 'p'.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);

    // Every axis of the distance table, and a peak as one end.
    session::CursorPos* p1 = pointOf(c1);
    session::CursorPos* p2 = pointOf(c2);
    const struct
    {
        int axis;
        // One axis can publish several leaves: Z gives a distance for both depths. The display
        // text is compared for the first name of the list.
        QStringList names;
        QString display;
    } axes[] = {
        {AK::X, {"C1-C2distSurface"}, "C1-C2 Dist " + kSurface},
        {AK::Y, {"C1-C2distY"}, "C1-C2 Dist Y"},
        {AK::Z, {"C1-C2distDepthNonCorr", "C1-C2distDepthCorr"}, "C1-C2 Dist " + kDepth},
        {AK::Amplitude, {"C1-C2distAmp"}, "C1-C2 Dist %"},
        {AK::ScanEncoder, {"C1-C2distScan"}, "C1-C2 Dist Scan"},
        {AK::Frame, {"C1-C2distScan"}, "C1-C2 Dist Scan"},
        {AK::IndexEncoder, {"C1-C2distIndex"}, "C1-C2 Dist Index"},
    };
    for (const auto& k : axes) {
        SCOPED_TRACE(k.axis);
        // ScanEncoder and Frame lead to the same leaf, C1-C2distScan. The count of 1 after the
        // Frame call shows that adding a distance already present makes no duplicate.
        c2->addMeasurementDiff(k.axis, p2, p1);
        for (const QString& name : k.names)
            EXPECT_EQ(poolNames().count(name), 1);
        EXPECT_EQ(poolDisplay(k.names.first()), k.display);
    }
    // The lambda ends the reading transaction before addMeasurementDiff is called, so that call
    // doesn't run inside it.
    session::CursorPos* peak = [&] {
        Transaction guard(true);
        return static_cast<session::CursorPos*>(c1->sessionCursor()->peak());
    }();
    // The end that is a peak is marked in both texts, "C1peak" in the name and "C1^" in the
    // display. The arguments come here as C1 then C2, above as C2 then C1, and C1 leads the name
    // both times.
    c1->addMeasurementDiff(AK::Amplitude, peak, p2);
    EXPECT_EQ(poolDisplay(QStringLiteral("C1peak-C2distAmp")), QStringLiteral("C1^-C2 Dist %"));
    const int before = poolNames().size();
    // An axis without a distance leaf adds nothing to the pool and leaves a log line naming the
    // method.
    const std::string log = logOf([&] { c1->addMeasurementDiff(AK::Other, p1, p2); });
    EXPECT_EQ(poolNames().size(), before);
    EXPECT_NE(log.find("addMeasurementDiff"), std::string::npos);
}

// A pair belongs to one of its two cursors, the one initialised later. If both published it, the
// pool would hold the distance twice.
TEST_F(CursorMeasurementTest, PairsComeOnceFromTheCursorInitialisedLast)
{
    FakeView* view = makeView();
    auto* c1 = add(view, new TestCursor(view, CT::Cartesian));
    auto* c2 = add(view, new TestCursor(view, CT::Cartesian));
    ASSERT_TRUE(c1 && c2);
    // C1 has five entries of its own: amplitude, two depths, path and surface. C2 has the same
    // five plus the two pair distances, distMP and distFL, hence 7.
    EXPECT_EQ(c1->measurementCount(), 5);
    EXPECT_EQ(c2->measurementCount(), 7);
    // Rebuilding the earlier cursor while C2 exists must not make it claim the pair: its count
    // stays at 5 and the pair's leaf stays single.
    c1->rebuildMeasurementList();
    EXPECT_EQ(c1->measurementCount(), 5);
    EXPECT_EQ(poolNames().count(QStringLiteral("C1-C2distMP")), 1);

    // The crosshair publishes nothing.
    const int before = poolNames().size();
    ASSERT_FALSE(view->cursorManager().initCursor(new Crosshair(view, view->cursorManager().axisPair(), CT::CrossHair))
                     .isEmpty());
    EXPECT_EQ(poolNames().size(), before);
}

// A gate on a scrolling view keeps its depth, path and surface leaves; just the three amplitude
// ones are left out, even though the same gate publishes them on the default view.
TEST_F(CursorMeasurementTest, ScrollingViewsHaveNoAmplitudeLeaves)
{
    FakeView* view = makeView(VT::ScrollingBScan);
    auto* g = add(view, new TestCursor(view, CT::Gate, 2, QStringLiteral("Gate")));
    ASSERT_TRUE(g);
    const QStringList names = poolNames();
    for (const char* absent : {"G1peakAmp", "G1peakAmpRef", "G1peakAmpRefDb"})
        EXPECT_FALSE(names.contains(QLatin1String(absent))) << absent;
    for (const char* present : {"G1peakDepthNonCorr", "G1peakDepthCorr", "G1peakMP", "G1peakSurface"})
        EXPECT_TRUE(names.contains(QLatin1String(present))) << present;
}

TEST_F(CursorMeasurementTest, TheValuesFollowTheTargets)
{
    FakeView* view = makeView();
    auto* c = add(view, new TestCursor(view, CT::Cartesian));
    ASSERT_TRUE(c);
    {
        // The write is finished and its transaction closed before the reading one opens. The leaf
        // is then read without a rebuild, so the new value has to reach it through the peak
        // itself.
        Transaction guard;
        c->sessionCursor()->peak()->amplitude()->setValue(datatype::Amplitude(42.5));
        Transaction::finish();
    }
    Transaction guard(true);
    auto* leaf = dynamic_cast<param::Leaf*>(mFile->measurementsPool()->findChild(QStringLiteral("C1peakAmp"), 0));
    ASSERT_TRUE(leaf);
    EXPECT_NEAR(leaf->variantValue().toDouble(), 42.5, 1e-9);
}

TEST_F(CursorMeasurementTest, DestructionTakesTheLeavesAlong)
{
    FakeView* view = makeView();
    // This cursor is owned by the test instead of going through add(), so its list has to be built
    // by hand and reset() decides when it dies.
    auto c = std::make_unique<TestCursor>(view, CT::Cartesian);
    c->rebuildMeasurementList();
    EXPECT_TRUE(poolNames().contains(QStringLiteral("C1peakAmp")));
    c.reset();
    EXPECT_FALSE(poolNames().contains(QStringLiteral("C1peakAmp")));
    // filter() matches substrings, so this also catches a leaf that merely mentions C1, such as a
    // pair.
    EXPECT_TRUE(poolNames().filter(QStringLiteral("C1")).isEmpty());
}

// Follows one deferred list from registration to its first read: registering announces a change,
// commits make no entries, and reading children() makes them with the values current by then.
TEST_F(CursorMeasurementTest, TheEntriesWaitUntilThePoolIsReadAndAreThenTheSameFromAnyThread)
{
    config::File::MeasurementsPool* pool = mFile->measurementsPool();
    QSignalSpy told(pool, &param::Param::affected);
    FakeView* view = makeView();
    auto* c1 = add(view, new TestCursor(view, CT::Cartesian));
    auto* g1 = add(view, new TestCursor(view, CT::Gate, 2, QStringLiteral("Gate")));
    auto* g2 = add(view, new TestCursor(view, CT::Gate, 2, QStringLiteral("Gate")));
    ASSERT_TRUE(c1 && g1 && g2);
    // A cursor gone before anybody read the pool leaves nothing there.
    auto gone = std::make_unique<TestCursor>(view, CT::Cartesian);
    // Called by hand because this cursor bypasses add(). It would have been named C2, which is why
    // the name list is searched for C2 at the end.
    gone->deferMeasurementList();
    const int toldBefore = told.count();
    EXPECT_GE(toldBefore, 1);
    {
        // A frame's result, a commit: nothing is made yet.
        Transaction guard;
        // Written while C1peakAmp doesn't exist yet. The leaf made later must still show 42.5, so
        // it has to take up the peak's present value.
        c1->sessionCursor()->peak()->amplitude()->setValue(datatype::Amplitude(42.5));
        Transaction::finish();
    }
    // Remembered before the first read, to show afterwards that making the entries doesn't by
    // itself change the file's modified state.
    const bool configWasModified = [&] {
        Transaction guard(true);
        return mFile->configIsModified()->value().value();
    }();
    {
        Transaction guard(true);
        // These queries must leave the entries unmade. Reading children() before this point would
        // create them and fail the expectations.
        EXPECT_TRUE(pool->hasDeferredChildren());
        EXPECT_TRUE(pool->entriesDeferred(c1->sessionCursor()));
        EXPECT_EQ(pool->madeChildOrNull(QStringLiteral("C1peakAmp")), nullptr);
    }
    gone.reset();

    // Read first by another thread: the entries live where the pool does.
    QStringList names;
    // The join below comes before names is used again, so the list filled by reference needs no
    // lock.
    std::thread reader([&] {
        Transaction guard(true);
        for (const param::Param* child : pool->children())
            names << child->objectName();
    });
    reader.join();
    EXPECT_EQ(names, poolNames());
    {
        Transaction guard(true);
        EXPECT_FALSE(pool->hasDeferredChildren());
        // A QObject belongs by default to the thread that creates it. Left with the reader, which
        // has already ended, the entries would get no more queued events.
        for (const param::Param* child : pool->children())
            EXPECT_EQ(child->thread(), pool->thread()) << child->objectName().toStdString();
        auto* amplitude = dynamic_cast<param::Leaf*>(pool->madeChildOrNull(QStringLiteral("C1peakAmp")));
        ASSERT_TRUE(amplitude);
        EXPECT_NEAR(amplitude->variantValue().toDouble(), 42.5, 1e-9);
        EXPECT_EQ(mFile->configIsModified()->value().value(), configWasModified);
    }
    EXPECT_GT(told.count(), toldBefore);
    EXPECT_TRUE(names.filter(QStringLiteral("C2")).isEmpty()) << names.join(' ').toStdString();
    // As if made at once: the pairs come once, from the gate initialised last.
    EXPECT_EQ(names.count(QStringLiteral("G1-G2peakAmp")), 1);
    // The G1-G2 entries count for g2 alone and make up the difference of nine, the same split as
    // when lists are built at once.
    EXPECT_EQ(g2->measurementCount(), g1->measurementCount() + 9);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);
}
