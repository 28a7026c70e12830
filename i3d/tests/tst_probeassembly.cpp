// The probe assembly, built from open files without rendering: which scans
// it carries and on which side, its number label, the order of its
// rebuilds, its visibility switches, its placement by the wedge position
// and the encoders, its dimension entries, and the probes it cannot read.

#include "scenefixture.h"

#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encodersarearotation.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "i3d/measurementsvtk.h"
#include "i3d/probe/elementsvtk.h"
#include "i3d/probe/probevtk.h"
#include "i3d/probe/wedgevtk.h"
#include "i3d/scan/focallawsvtk.h"
#include "i3d/scan/gatevtk.h"
#include "i3d/scan/scanvtk.h"

#include <QSignalSpy>

#include <vtkActor.h>
#include <vtkMatrix4x4.h>
#include <vtkPoints.h>
#include <vtkVectorText.h>

#include <memory>

namespace {

using namespace scenetest;
using zel::i3d::ProbeVTK;
using DisplayMode = zel::enums::Model3D::DisplayMode;

// Reads the flag of the entry's text follower, which stands for the whole entry in these tests.
bool assemblyEntryShown(zel::i3d::MeasurementsVTK* m, int i)
{
    return m->textFollower(i)->GetVisibility() != 0;
}

// The fixture holds an open file with its probes and scans. The tests change the configuration
// through the helpers, then build ProbeVTK objects or refresh existing ones to see the result.
class ProbeAssembly : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // GoogleTest makes a new fixture object per test, so mFile is filled anew here and edits
        // to probes or scans in one test do not reach the next through it.
        mFile = sceneFile(QStringLiteral("assembly.utcfg"));
        allowFullDutyCycle();
    }
    QString fileName() const { return mFile->objectName(); }
    config::Config* cfg() const { return mFile->config(); }
    config::Probe* probe(int i = 0) const { return cfg()->probes()->at(unsigned(i)); }
    config::Probe* addProbe()
    {
        Transaction guard;
        // The cast is unchecked, so the string has to name a class derived from config::Probe.
        return static_cast<config::Probe*>(cfg()->probes()->addChild(QStringLiteral("config::Probe1d")));
    }
    config::Scan* addScan(const char* cls, config::Probe* tx, config::Probe* rx, bool pitchCatch)
    {
        Transaction guard;
        // The name comes from the current number of scans: an empty list gives S0, a list of one
        // gives S1. Names stay distinct as long as a test does not remove an earlier scan and keep
        // a later one.
        auto* s = static_cast<config::Scan*>(cfg()->scans()->addNamedChild(
            QStringLiteral("S%1").arg(cfg()->scans()->children().size()), QLatin1String(cls)));
        // The scan refers to its probes by object name. For pulse-echo the callers pass the same
        // probe as tx and rx.
        s->elements().probeNameTx()->setValue(tx->objectName());
        s->elements().pitchCatch()->setValue(pitchCatch);
        s->elements().probeNameRx()->setValue(rx->objectName());
        return s;
    }
    // Only the scans added by the test.
    void removeFirstScan()
    {
        Transaction guard;
        // Takes the scan at index 0, so the list must not be empty.
        cfg()->scans()->removeChild(cfg()->scans()->at(0));
    }
    std::unique_ptr<ProbeVTK> object(config::Probe* p, bool standalone = false)
    {
        // The object gets names, not the probe pointer, and looks the probe up itself. That is
        // also why a test can build one for a probe that does not exist.
        return std::make_unique<ProbeVTK>(p->objectName(), fileName(), standalone);
    }
    // The placement's translations and tilts follow from these.
    void setWedgePos(config::Probe* p, double index, double scan, double rotationZ)
    {
        Transaction guard;
        config::WedgePosition* w = p->wedgePos();
        w->indexOffset()->setValue(datatype::Position(index));
        w->scanOffset()->setValue(datatype::Position(scan));
        w->rotationZ()->setValue(datatype::Angle(rotationZ));
    }
    void setRotation(double degrees)
    {
        Transaction guard;
        cfg()->encoders()->encAreaRotation()->setValue(datatype::Angle(degrees));
    }
    static QString labelOf(ProbeVTK* p)
    {
        // Actor 1 is the number label. The text is reached from the actor through its mapper to
        // the algorithm that feeds it, so the vtkVectorText has to be connected directly to the
        // mapper: SafeDownCast yields null for another source, and the result is used unchecked.
        auto* mapper = vtkPolyDataMapper::SafeDownCast(vtkActor::SafeDownCast(p->actor(1))->GetMapper());
        auto* text = vtkVectorText::SafeDownCast(mapper->GetInputAlgorithm());
        return QString::fromLocal8Bit(text->GetText());
    }
    config::File* mFile = nullptr;
};

} // namespace

TEST_F(ProbeAssembly, CarriesEachScanThatUsesItOnItsOwnSide)
{
    config::Probe* p1 = probe();
    config::Probe* p2 = addProbe();
    // The rows below compare exact scan counts, so the list has to start without the scan the file
    // came with.
    removeFirstScan();
    // A pitch-catch scan with one probe on both sides gives that probe two entries, the receiving
    // one at index 0 and the transmitting one at index 1. Pulse-echo gives a single entry, marked
    // as receiving. With different probes, each gets one entry for its own side.
    const struct
    {
        const char* what;
        bool pitchCatch;
        config::Probe* tx;
        config::Probe* rx;
        // Per probe: the sides of its entries (true = transmitting).
        QList<bool> p1Sides;
        QList<bool> p2Sides;
    } cases[] = {
        {"Linear P&C on P1 twice", true, p1, p1, {false, true}, {}},
        {"Linear PE on P1", false, p1, p1, {false}, {}},
        {"Rx P2, Tx P1", true, p1, p2, {true}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        config::Scan* s = addScan("config::LScan", c.tx, c.rx, c.pitchCatch);
        // Both probes are checked in each row. An empty list of sides means that the probe must
        // carry no scan at all, as P2 does in the first two rows.
        for (const auto& [p, sides] : {std::pair {p1, c.p1Sides}, std::pair {p2, c.p2Sides}}) {
            auto o = object(p);
            // A wrong count ends the test here, before the loop asks for entries by index.
            ASSERT_EQ(o->scanCount(), sides.size()) << p->objectName().toStdString();
            for (int i = 0; i < sides.size(); ++i) {
                EXPECT_EQ(o->isScanTransmitter(i), sides.at(i));
                // The scan object is built for the side its entry shows.
                EXPECT_EQ(o->scan(i)->isTransmitter(), sides.at(i));
                EXPECT_TRUE(o->isScanShown(i));
            }
            QList<int> all;
            for (int i = 0; i < sides.size(); ++i)
                all.append(i);
            // One scan name can stand for several entries: for the first row P1 has to return {0,
            // 1}, and for a probe without the scan the list is empty.
            EXPECT_EQ(o->scanIndexes(s->objectName()), all);
        }
        Transaction guard;
        // The probe objects of this row went out of scope in the inner loop, so none of them still
        // shows the scan when it is removed. The next row starts from an empty list again.
        cfg()->scans()->removeChild(s);
    }
    // For a normal object of P1 this scan would give two entries, so the zero below comes from the
    // standalone flag and not from a lack of scans.
    addScan("config::LScan", p1, p1, true);
    EXPECT_EQ(object(p1, true)->scanCount(), 0) << "a standalone object has no scans";
}

TEST_F(ProbeAssembly, NumbersItselfAndRebuildsBeforeItsParts)
{
    config::Probe* second = addProbe();
    // The label counts from one, so the probe at index 0 shows 1. The temporary object lives until
    // the end of the statement, and labelOf returns its own string.
    EXPECT_EQ(labelOf(object(probe()).get()), QStringLiteral("1"));
    EXPECT_EQ(labelOf(object(second).get()), QStringLiteral("2"));

    auto o = object(probe());
    ASSERT_TRUE(o->isRefreshRequested()) << "the constructor asks for the first rebuild";
    ASSERT_NE(o->wedge(), nullptr);
    // Now two rebuilds are pending, the assembly's own from its constructor and this one of the
    // wedge.
    o->wedge()->slotRefresh();
    // The result tells whether the assembly itself was rebuilt. The first paint returns true and
    // leaves the wedge pending; the second returns false although it serves the wedge.
    EXPECT_TRUE(o->prePaint());
    EXPECT_FALSE(o->isRefreshRequested());
    EXPECT_TRUE(o->wedge()->isRefreshRequested()) << "the wedge waits for the next paint";
    EXPECT_FALSE(o->prePaint());
    EXPECT_FALSE(o->wedge()->isRefreshRequested());

    // Showing a scan at the law it already has rebuilds nothing.
    ASSERT_GT(o->scanCount(), 0);
    // The spies are connected after the rebuild, so they count just what showScan causes.
    QSignalSpy laws(o->scanFocalLaws(0), &zel::i3d::ObjectVTK::transformationApplied);
    QSignalSpy gates(o->scanGate(0), &zel::i3d::ObjectVTK::transformationApplied);
    o->showScan(0, o->scanFocalLaws(0)->currentLaw());
    EXPECT_EQ(laws.count(), 0);
    EXPECT_EQ(gates.count(), 0);
}

TEST_F(ProbeAssembly, ReachesThePartsOfEachScanByIndex)
{
    auto o = object(probe());
    ASSERT_GT(o->scanCount(), 0);
    EXPECT_EQ(o->firstShownScanIndex(), 0);
    for (int i = 0; i < o->scanCount(); ++i) {
        EXPECT_EQ(o->scanFocusPoint(i), o->scan(i)->focusPoint());
        EXPECT_EQ(o->scanNearFieldWindow(i), o->scan(i)->nearFieldWindow());
        // Without this check, two null pointers would also pass the comparison above.
        EXPECT_NE(o->scanFocusPoint(i), nullptr);
    }
    // The nearest indexes outside the range on both ends. They must give null instead of reaching
    // into the list.
    for (int i : {-1, o->scanCount()}) {
        EXPECT_EQ(o->scanFocusPoint(i), nullptr);
        EXPECT_EQ(o->scanNearFieldWindow(i), nullptr);
    }
    EXPECT_EQ(object(probe(), true)->firstShownScanIndex(), -1) << "a standalone object has no scans";
}

TEST_F(ProbeAssembly, ShowsItsComponentsBySwitch)
{
    auto o = object(probe());
    o->refresh();
    ASSERT_GT(o->scanCount(), 0);
    // Counts the props' own visibility flags, without regard to whether anything has been drawn.
    const auto visible = [](const QList<vtkSmartPointer<vtkProp3D>>& props) {
        int n = 0;
        for (const auto& prop : props)
            n += prop->GetVisibility() ? 1 : 0;
        return n;
    };
    o->setComponentsVisible(false, false, false, false, false, false, false);
    EXPECT_FALSE(o->componentsShown());
    EXPECT_EQ(visible(o->actors()), 0);

    // The last switch alone brings back the scan's gate, while the wedge, the elements and the
    // marker (actor 0) stay hidden. One switch that is on is enough for componentsShown.
    o->setComponentsVisible(false, false, false, false, false, false, true);
    EXPECT_TRUE(o->componentsShown());
    EXPECT_FALSE(o->wedge()->isVisible());
    EXPECT_EQ(visible(o->elements()->actors()), 0);
    EXPECT_EQ(o->actor(0)->GetVisibility(), 0);
    EXPECT_TRUE(o->scanGate(0)->isVisible());
}

TEST_F(ProbeAssembly, PlacesItselfByTheWedgePositionAndTheEncoders)
{
    auto o = object(probe());
    // The second rotation component of the wedge placement; the third is
    // the tilt about y (none on a plate), negated past 180.
    const struct
    {
        double rotationZ;
        float second;
    } rotations[] = {{0, 90}, {-100, 190}};
    // In both rows the second component is 90 - rotationZ: 90 - 0 = 90, and 90 - (-100) = 190,
    // which lies past 180. The tilt is compared without its sign, since negating it there may
    // leave a negative zero.
    for (const auto& c : rotations) {
        SCOPED_TRACE(c.rotationZ);
        setWedgePos(probe(), 0, 0, c.rotationZ);
        o->refresh();
        EXPECT_FLOAT_EQ(o->rotation().y(), c.second);
        EXPECT_FLOAT_EQ(std::abs(o->rotation().z()), 0.0f);
    }

    // The path turns by the current yaw only: the previous one is undone.
    setWedgePos(probe(), 0, 0, 0);
    setRotation(30);
    o->refresh();
    // Turning from 30 to 45 must end at -45. If the first turn were not undone, the path would
    // stand at -75.
    setRotation(45);
    o->refresh();
    EXPECT_DOUBLE_EQ(o->lastYaw(), -45);
    for (int i : {2, 3}) {
        double orientation[3];
        o->actor(i)->GetOrientation(orientation);
        EXPECT_NEAR(orientation[1], -45, 1e-9) << "actor " << i;
    }
}

TEST_F(ProbeAssembly, ChoosesItsDimensionsByDisplayMode)
{
    setRotation(0);
    auto o = object(probe());
    zel::i3d::MeasurementsVTK* m = o->measurements();
    // Beam View: the marker's x from the reference point.
    setWedgePos(probe(), 20, 5, 90);
    o->setDisplayMode(DisplayMode::BeamView);
    o->refresh();
    const double* c = o->actor(0)->GetCenter();
    // Keeps the marker clearly off the reference point, so that the entry has a distance to show.
    ASSERT_GT(std::abs(c[0]), 0.1);
    EXPECT_TRUE(assemblyEntryShown(m, 0));
    // The entry shows the distance without its sign, with two decimals.
    EXPECT_EQ(m->text(0), QString::number(std::abs(c[0]), 'f', 2));

    // Geometry View with the marker (nearly) on the reference line.
    double centre[3];
    {
        o->setDisplayMode(DisplayMode::WedgeView);
        setWedgePos(probe(), 0, 0, 90);
        o->refresh();
        // GetCenter returns a pointer to storage inside the actor that later calls overwrite, so
        // the values are copied before the probe is moved again.
        std::copy_n(o->actor(0)->GetCenter(), 3, centre);
    }
    // Moves the marker to x = 0.01 by taking away its centre at index offset zero. With a centre
    // of 12, the offset would be -11.99. The ASSERT_NEAR below confirms the result before the
    // entries are checked.
    setWedgePos(probe(), 0.01 - centre[0], 0, 90);
    o->setDisplayMode(DisplayMode::GeometryView);
    o->refresh();
    c = o->actor(0)->GetCenter();
    ASSERT_NEAR(c[0], 0.01, 1e-3);
    EXPECT_FALSE(assemblyEntryShown(m, 0));
    EXPECT_FALSE(assemblyEntryShown(m, 1));

    // Probe View on a flat wedge of a phased-array probe: no distance.
    {
        Transaction guard;
        probe()->wedge()->wedgeType()->setValue(enums::Wedge::Type::Flat);
    }
    auto flat = object(probe());
    flat->setDisplayMode(DisplayMode::ProbeView);
    QSignalSpy applied(flat->measurements(), &zel::i3d::ObjectVTK::transformationApplied);
    flat->refresh();
    EXPECT_FALSE(assemblyEntryShown(flat->measurements(), 0));
}

TEST_F(ProbeAssembly, TakesTheLightPathOnAUnitChange)
{
    auto o = object(probe());
    o->setDisplayMode(DisplayMode::BeamView);
    setWedgePos(probe(), 20, 0, 90);
    o->refresh();
    // A unit change may only rewrite the texts. The position is kept here to show that the
    // placement stays as it was.
    const QVector3D before = o->position();
    setImperial(true);
    deliver();
    EXPECT_TRUE(o->measurements()->text(0).contains(QLatin1Char('.')));
    // Counts the digits after the decimal point: "1.234" leaves "234", so three. Millimetres are
    // shown with two.
    EXPECT_EQ(o->measurements()->text(0).section(QLatin1Char('.'), 1).size(), 3) << "inches, at once";
    EXPECT_EQ(o->position(), before);
    // The checks above are EXPECTs, which do not end the test, so the units are put back even when
    // one of them fails.
    setImperial(false);
}

TEST_F(ProbeAssembly, LogsTheProbesItCannotRead)
{
    // A probe that vanished before its object was made.
    const QString vanished = logOf([&] {
        // The object must remain usable without its probe: no wedge, no scans, a question mark as
        // label and the marker at the origin.
        ProbeVTK o(QStringLiteral("gone"), fileName(), false);
        EXPECT_EQ(o.wedge(), nullptr);
        EXPECT_EQ(o.scanCount(), 0);
        EXPECT_EQ(labelOf(&o), QStringLiteral("?"));
        const double* c = o.actor(0)->GetCenter();
        EXPECT_EQ(QVector3D(float(c[0]), float(c[1]), float(c[2])), QVector3D()) << "the marker at the origin";
    });
    const int wedgeLine = vanished.indexOf(QStringLiteral("ProbeVTK::createWedge failed... "));
    const int constructorLine = vanished.indexOf(QStringLiteral("ProbeVTK::ProbeVTK failed... "));
    EXPECT_GE(wedgeLine, 0) << vanished.toStdString();
    // indexOf gives -1 for a missing message. As wedgeLine is at least 0, being greater than it
    // proves both that the constructor's message exists and that it comes second.
    EXPECT_GT(constructorLine, wedgeLine) << vanished.toStdString();

    // A probe without a wedge: one line, a null wedge, and no rebuild loop.
    {
        Transaction guard;
        probe()->wedgeHolder()->removeChild(probe()->wedgeHolder()->at(0));
    }
    std::unique_ptr<ProbeVTK> o;
    int corrupted = 0;
    const QString noWedge = logOf([&] {
        ASSERT_NO_THROW(o = object(probe()));
        // Connected after construction, so it counts the signals of the rebuilds below.
        QObject::connect(o.get(), &zel::i3d::ObjectVTK::objectCorrupted, [&] { ++corrupted; });
        for (auto mode : {DisplayMode::BeamView, DisplayMode::ProbeView}) {
            o->setDisplayMode(mode);
            EXPECT_NO_THROW(o->refresh()) << mode;
        }
        EXPECT_NO_THROW(o->lightRefresh());
        // The switches are also set while the wedge is null, once for all parts and once for the
        // wedge alone.
        o->setComponentsVisible(true, true, true, true, true, true, true);
        o->setWedgeVisible(false);
    });
    EXPECT_EQ(o->wedge(), nullptr);
    EXPECT_EQ(corrupted, 0);
    EXPECT_EQ(noWedge.count(QStringLiteral("ProbeVTK::createWedge failed... ")), 1) << noWedge.toStdString();
    // Together with the line above: the one line that names ProbeVTK is the createWedge message.
    // The two refreshes and the light one must add no further line.
    EXPECT_EQ(noWedge.count(QStringLiteral("ProbeVTK")), 1) << noWedge.toStdString();
}
