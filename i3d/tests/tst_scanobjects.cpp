// The scan objects of a probe, built standalone from open files: the
// settings snapshot and modes, the focal-law records and their element
// rays, the beam spread of a single-element probe, the windows, focus
// points and focal-law rays, the gates and the annotations.

#include "scenefixture.h"

#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/geometry/probemonocircular.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/prefs.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "i3d/measurementsvtk.h"
#include "i3d/scan/dashpolyline.h"
#include "i3d/scan/focallawsvtk.h"
#include "i3d/scan/focuspointvtk.h"
#include "i3d/scan/gatevtk.h"
#include "i3d/scan/nearfieldwindowvtk.h"
#include "i3d/scan/scanvtk.h"
#include "i3d/scan/scanwindowvtk.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/cursorposleaves.h"
#include "session/cursors/gate.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkUnsignedCharArray.h>

#include <QRandomGenerator>
#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace {

using namespace scenetest;
using zel::i3d::ReboundPoint;
using zel::i3d::ReboundRay;
using zel::i3d::ScanVTK;
using DisplayMode = zel::enums::Model3D::DisplayMode;

bool finite(const QVector3D& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

ReboundRay straightRay(const QVector3D& from, const QVector3D& step, int points)
{
    ReboundRay ray;
    double accumulated = 0;
    for (int i = 0; i < points; ++i) {
        ray.append(ReboundPoint {from + step * float(i), 0, 0});
        ray.updatePath(i, accumulated);
    }
    return ray;
}

class ScanObjects : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        mFile = sceneFile(QStringLiteral("scan.utcfg"));
        allowFullDutyCycle();
        setAngles(35, 50, 1);
    }
    QString fileName() const { return mFile->objectName(); }
    config::Config* cfg() const { return mFile->config(); }
    config::Scan* scan(int i = 0) const { return cfg()->scans()->at(unsigned(i)); }
    config::Probe* probe(int i = 0) const { return cfg()->probes()->at(unsigned(i)); }
    void setAngles(double start, double stop, double step)
    {
        Transaction guard;
        auto* s = static_cast<config::SScan*>(scan());
        s->startAngle()->setValue(datatype::Angle(start));
        s->stopAngleUser()->setValue(datatype::Angle(stop));
        s->angularResolution()->setValue(datatype::Angle(step));
    }
    config::Probe* addProbe(const QString& cls)
    {
        Transaction guard;
        return static_cast<config::Probe*>(cfg()->probes()->addChild(cls));
    }
    // A scan of class `cls` on `tx` (and `rx` when given).
    config::Scan* addScan(const char* cls, config::Probe* tx, config::Probe* rx = nullptr, bool pitchCatch = false)
    {
        Transaction guard;
        auto* s = static_cast<config::Scan*>(cfg()->scans()->addNamedChild(
            QStringLiteral("S%1").arg(cfg()->scans()->children().size()), QLatin1String(cls)));
        s->elements().probeNameTx()->setValue(tx->objectName());
        s->elements().pitchCatch()->setValue(pitchCatch);
        s->elements().probeNameRx()->setValue((rx ? rx : tx)->objectName());
        return s;
    }
    static void setPaths(config::Scan* s, double start, double range)
    {
        Transaction guard;
        s->paths().startPath()->setValue(datatype::TravelLength(start));
        s->paths().rangePath()->setValue(datatype::TravelLength(range));
    }
    static void setHalfSkip(unsigned n)
    {
        Transaction guard;
        auto* prefs = const_cast<config::Prefs*>(dynamic_cast<const config::Prefs*>(param::System::instance()->prefs()));
        prefs->halfSkip.setValue(BaseType<unsigned>(n));
    }
    std::unique_ptr<ScanVTK> scanObject(config::Scan* s = nullptr, config::Probe* p = nullptr, bool tx = false)
    {
        return std::make_unique<ScanVTK>((p ? p : probe())->objectName(), (s ? s : scan())->objectName(), fileName(),
                                         tx);
    }
    // Why a parameter cannot be used, with the deepest children that say so.
    static QString reasonOf(const param::Param* p)
    {
        Transaction guard(true);
        QString reason;
        if (p->isValid(reason))
            return QString();
        QStringList invalid;
        std::function<void(const param::Param*)> walk = [&](const param::Param* q) {
            bool child = false;
            for (const param::Param* c : q->children()) {
                QString r;
                if (!c->isValid(r)) {
                    child = true;
                    walk(c);
                }
            }
            if (!child)
                invalid << q->objectName();
        };
        walk(p);
        return QStringLiteral("invalid: ") + reason + QStringLiteral(" (") + invalid.join(QLatin1Char(',')) + QStringLiteral(")");
    }
    config::File* mFile = nullptr;
};

TEST_F(ScanObjects, ASectorialScanHasOneRecordWithTracedRaysPerLaw)
{
    ASSERT_EQ(reasonOf(scan()), QString());
    auto object = scanObject();
    EXPECT_EQ(object->mode(), 0);
    ASSERT_EQ(object->beamCount(), 16);
    ASSERT_EQ(object->recordCount(), 16);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const ScanVTK::FocalLawRecord& r = object->record(i);
        ASSERT_GE(r.firstActive, 0);
        EXPECT_EQ(r.middleElement, (r.lastActive - r.firstActive) / 2 + r.firstActive);
        const ReboundRay& ray = r.elements.at(r.firstActive).ray;
        ASSERT_GE(ray.size(), 2);
        EXPECT_EQ(r.rayEnd, ray.at(ray.size() - 1).point);
        for (const ScanVTK::ElementRecord& e : r.elements) {
            EXPECT_GE(e.delay, 0);
            for (const ReboundPoint& p : e.ray.points())
                ASSERT_TRUE(finite(p.point));
        }
    }
    // Outside the records: zeros, no crash.
    EXPECT_EQ(object->firstActiveElement(99), 0);
    EXPECT_EQ(object->elementDelay(0, 999), 0.0);
    EXPECT_EQ(object->elementDelay(-1, 0), 0.0);
}

TEST_F(ScanObjects, TheCachedFramesMapAsThePerPointForm)
{
    {
        Transaction guard;
        probe()->wedgePos()->rotationZ()->setValue(datatype::Angle(30.0));
        probe()->wedgePos()->indexOffset()->setValue(datatype::Position(12.5));
        probe()->wedgePos()->scanOffset()->setValue(datatype::Position(-7.25));
    }
    auto object = scanObject();
    const ScanVTK::Frames f = object->cachedFrames();
    ASSERT_TRUE(f.fileExists);
    QRandomGenerator random(54);
    for (int i = 0; i < 200; ++i) {
        const QVector3D p(float(random.bounded(200.0) - 100), float(random.bounded(100.0) - 50),
                          float(random.bounded(200.0) - 100));
        ASSERT_EQ(f.toReference(p), object->toReference(p, false)) << i;
        ASSERT_EQ(f.fromReference(p), object->fromReference(p, false)) << i;
    }
    // The element rays are the casts of the converted points.
    const ScanVTK::FocalLawRecord& r = object->record(3);
    const ScanVTK::ElementRecord& e = r.elements.at(r.firstActive);
    EXPECT_EQ(e.ray.at(0).point, object->fromReference(object->toReference(e.entryPoint, false), false));
}

TEST_F(ScanObjects, TheTransmitSideOfTwoProbesCarriesTheBeamsIntoItsFrame)
{
    config::Probe* second = addProbe(QStringLiteral("config::Probe1d"));
    {
        Transaction guard;
        second->wedgePos()->indexOffset()->setValue(datatype::Position(30.0));
    }
    config::Scan* linear = addScan("config::LScan", probe(), second, true);
    auto receive = scanObject(linear, second, false);
    auto transmit = scanObject(linear, probe(), true);
    ASSERT_GT(receive->beamCount(), 0);
    ASSERT_EQ(transmit->beamCount(), receive->beamCount());
    QList<ReboundRay> scanRays;
    {
        Transaction guard(true);
        scanRays = linear->focalLaws().bouncePointList()->value();
    }
    for (int i = 0; i < receive->beamCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(receive->beam(i), scanRays.at(i)) << "the receive side draws the scan's rays as they are";
        const ReboundRay carried = transmit->beam(i);
        ASSERT_EQ(carried.size(), scanRays.at(i).size());
        for (int k = 0; k < carried.size(); ++k) {
            const QVector3D expected
                = transmit->fromReference(receive->toReference(scanRays.at(i).at(k).point, false), true);
            EXPECT_NEAR((carried.at(k).point - expected).length(), 0.0, 1e-3);
        }
    }
    // One probe: the transmit side keeps the rays.
    auto single = scanObject(scan(), probe(), true);
    Transaction guard(true);
    EXPECT_EQ(single->beam(0), scan()->focalLaws().bouncePointList()->value().at(0));
}

TEST_F(ScanObjects, ModesFollowTheScanTypeAndPitchCatch)
{
    config::Probe* mono = addProbe(config::ProbeMono::staticClassName());
    config::Probe* second = addProbe(config::ProbeMono::staticClassName());
    const struct
    {
        const char* cls;
        bool twoProbes;
        bool pitchCatch;
        int mode;
    } cases[] = {
        {"config::Conventional", false, false, 1},
        {"config::Conventional", true, true, 2},
        {"config::TOFD", true, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        config::Scan* s = addScan(c.cls, mono, c.twoProbes ? second : nullptr, c.pitchCatch);
        EXPECT_EQ(scanObject(s, mono)->mode(), c.mode);
    }
    EXPECT_EQ(scanObject()->mode(), 0);
    {
        Transaction guard;
        scan()->elements().pitchCatch()->setValue(true);
    }
    EXPECT_EQ(scanObject()->mode(), 2) << "sectorial pitch-catch";
}

TEST_F(ScanObjects, AConventionalFocalPointLiesAtTheStopPath)
{
    config::Probe* mono = addProbe(config::ProbeMono::staticClassName());
    config::Scan* conventional = addScan("config::Conventional", mono);
    setPaths(conventional, 0, 50);
    ASSERT_EQ(reasonOf(conventional), QString());
    auto object = scanObject(conventional, mono);
    ASSERT_EQ(object->recordCount(), 1);
    const ScanVTK::FocalLawRecord& r = object->record(0);
    EXPECT_NEAR((r.focalPoint - r.rxExitPoint).length(), 50.0, 1e-3);
    EXPECT_EQ(r.firstActive, 0);
    EXPECT_EQ(r.lastActive, 0);
}

TEST_F(ScanObjects, TheDivergenceFactorFollowsTheShape)
{
    config::Probe* circular = addProbe(config::ProbeMonoCircular::staticClassName());
    config::Probe* rectangular = addProbe(config::ProbeMono::staticClassName());
    const struct
    {
        config::Probe* probe;
        double k[5];
    } cases[] = {{circular, {0, 0.37, 0.51, 0.7, 0.93}}, {rectangular, {0, 0.32, 0.44, 0.6, 0.79}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.probe->objectName().toStdString());
        auto object = scanObject(addScan("config::Conventional", c.probe), c.probe);
        object->apertureCentre(0); // reads the beam-spread inputs
        for (int i = 0; i < 5; ++i) {
            object->setDivergenceCoefficient(i);
            EXPECT_EQ(object->divergenceFactor(), c.k[i]) << i;
        }
    }
}

TEST_F(ScanObjects, HalfSkipsWidenThePlateOfTheWindowEdges)
{
    PartSetup plate;
    plate.thickness = 10;
    setPart(mFile, plate);
    setHalfSkip(3);
    config::Probe* mono = addProbe(config::ProbeMono::staticClassName());
    config::Scan* conventional = addScan("config::Conventional", mono);
    setPaths(conventional, 0, 120);
    auto object = scanObject(conventional, mono);
    object->setDivergenceCoefficient(3);
    ASSERT_EQ(object->windowEdgeCount(), 2);
    float lowest = 0;
    for (int i = 0; i < 2; ++i) {
        const ReboundRay edge = object->windowEdge(i);
        for (int k = 1; k < edge.size(); ++k) {
            const QVector3D p = object->toReference(edge.at(k).point, false);
            EXPECT_GE(p.y(), -30.001f);
            EXPECT_LE(p.y(), 0.001f);
            lowest = std::min(lowest, p.y());
        }
    }
    EXPECT_NEAR(lowest, -30.0f, 1e-3) << "the edges reach the far plane at three half skips";
}

TEST_F(ScanObjects, NoSpreadPointIsEverNotFinite)
{
    config::Probe* mono = addProbe(config::ProbeMono::staticClassName());
    config::Scan* conventional = addScan("config::Conventional", mono);
    QRandomGenerator random(20261217);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        {
            Transaction guard;
            mono->elementSizeDim1()->setValue(datatype::Length(round % 5 == 0 ? 0.01 : 1 + random.bounded(20.0)));
            mono->frequency()->setValue(datatype::Frequency(round % 7 == 0 ? 1e5 : 1e6 * (0.5 + random.bounded(10.0))));
            mono->wedge()->lwVelocity()->setValue(datatype::Velocity(1 + random.bounded(6.0)));
        }
        setPaths(conventional, random.bounded(20.0), 10 + random.bounded(200.0));
        setHalfSkip(unsigned(random.bounded(4)));
        auto object = scanObject(conventional, mono, round % 2 == 0);
        object->setDivergenceCoefficient(int(random.bounded(5)));
        for (const QVector3D& p : object->spreadCorners())
            ASSERT_TRUE(finite(p));
        QList<ReboundRay> rays;
        for (int i = 0; i < object->fanRayCount(); ++i)
            rays << object->fanRay(i);
        for (int i = 0; i < object->windowEdgeCount(); ++i)
            rays << object->windowEdge(i);
        rays << object->nearFieldEdge(0) << object->nearFieldEdge(1) << object->twoProbeLine();
        for (int i = 0; i < object->recordCount(); ++i)
            for (const ScanVTK::ElementRecord& e : object->record(i).elements)
                rays << e.ray;
        for (const ReboundRay& ray : rays)
            for (const ReboundPoint& p : ray.points())
                ASSERT_TRUE(finite(p.point) && std::isfinite(p.path));
        object->refresh();
    }
}

TEST_F(ScanObjects, PartsVisibilityAndTheShownFlag)
{
    auto object = scanObject();
    const struct
    {
        bool window, nearField, focus, laws, shown;
    } cases[] = {{false, true, false, false, true}, {false, false, false, false, false}, {true, false, false, false, true},
                 {false, false, false, true, true}};
    for (const auto& c : cases) {
        object->setPartsVisible(c.window, c.nearField, c.focus, c.laws);
        EXPECT_EQ(object->isShown(), c.shown);
        EXPECT_EQ(object->gate()->isVisible(), c.laws);
        EXPECT_EQ(object->nearFieldWindow()->isVisible(), c.nearField);
    }
    object->setDivergenceCoefficient(0);
    object->setDivergenceCoefficient(2);
    EXPECT_EQ(object->divergenceCoefficient(), 2);
}

TEST_F(ScanObjects, WindowsFocusPointsAndTheCurrentLaw)
{
    auto object = scanObject();
    object->refresh();
    // 16 laws: one focus point each, one quad per neighbouring point pair.
    EXPECT_EQ(object->focusPoint()->points()->GetNumberOfPoints(), 16);
    int quads = 0;
    for (int i = 1; i < 16; ++i)
        quads += std::min(object->beam(i).getFromPath(object->startPath()).size(),
                          object->beam(i - 1).getFromPath(object->startPath()).size())
                 - 1;
    EXPECT_EQ(object->scanWindow()->surfacePolygons()->GetNumberOfCells(), quads);
    EXPECT_GT(object->nearFieldWindow()->surfacePolygons()->GetNumberOfCells(), 0);
    EXPECT_GT(object->focalLaws()->lines()->GetNumberOfCells(), 0);
    EXPECT_EQ(object->focalLaws()->currentElement(), object->record(0).middleElement);

    object->focalLaws()->setCurrentLaw(999);
    object->focalLaws()->lightRefresh();
    EXPECT_EQ(object->focalLaws()->lines()->GetNumberOfCells(), 0);
    EXPECT_EQ(object->focalLaws()->currentElement(), -1);

    setAngles(40, 40, 1);
    auto one = scanObject();
    one->refresh();
    ASSERT_EQ(one->beamCount(), 1);
    EXPECT_EQ(one->scanWindow()->surfacePolygons()->GetNumberOfCells(), 0);
}

TEST_F(ScanObjects, TheNearFieldIsCutAtItsLength)
{
    const ReboundRay beam = straightRay(QVector3D(0, -1, 0), QVector3D(0, -1, 0), 11); // paths 0..10 from y -1
    const QVector3D centre(0, 0, 0);
    const struct
    {
        double length;
        int points;
        float endY;
    } cases[] = {{4.5, 6, -4.5f}, {11.0, 12, -11.0f}, {12.0, 12, -11.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const ReboundRay ray = zel::i3d::NearFieldWindowVTK::nearFieldPath(centre, beam, c.length);
        ASSERT_EQ(ray.size(), c.points);
        EXPECT_NEAR(ray.at(ray.size() - 1).point.y(), c.endY, 1e-5);
        EXPECT_NEAR(ray.at(ray.size() - 1).path, std::min(c.length, 11.0), 1e-5);
    }
}

TEST_F(ScanObjects, GatesAreDrawnAlongTheirBeams)
{
    auto object = scanObject();
    zel::i3d::GateVTK* gate = object->gate();
    EXPECT_TRUE(gate->gates().isEmpty()) << "a new session has no gate";
    const ReboundRay beam = object->beam(7).getFromPath(object->startPath());
    ASSERT_GE(beam.size(), 2);
    const double last = beam.at(beam.size() - 1).path;
    zel::i3d::GateVTK::GateRecord green;
    green.focalLaw = 7;
    green.start = object->startPath() + 5;
    green.end = last + 1; // past the end: drawn to the end
    green.marker = object->startPath() + 8;
    green.colour[1] = 255;
    zel::i3d::GateVTK::GateRecord lost = green;
    lost.focalLaw = 999;
    zel::i3d::GateVTK::GateRecord early = green;
    early.end = early.start - 3; // below the gate's own first path
    early.marker = 0.5 * object->startPath(); // below the beam's first path
    gate->gates() = {green, lost, early};
    const QString log = logOf([&] { gate->lightRefresh(); });
    EXPECT_TRUE(log.isEmpty() || !log.contains(QStringLiteral("ERROR"))) << qPrintable(log);

    // The segment of the green gate reaches the beam's end, in its colour.
    vtkCellArray* lines = gate->gateLines();
    ASSERT_GT(lines->GetNumberOfCells(), 0);
    vtkNew<vtkIdList> ids;
    lines->InitTraversal();
    vtkIdType lastId = -1;
    while (lines->GetNextCell(ids))
        lastId = ids->GetId(1);
    double end[3];
    gate->points()->GetPoint(lastId, end);
    const QVector3D beamEnd = beam.at(beam.size() - 1).point;
    EXPECT_NEAR(end[0], beamEnd.x(), 1e-4);
    EXPECT_NEAR(end[1], beamEnd.y(), 1e-4);
    double colour[3];
    gate->gateColours()->GetTuple(0, colour);
    EXPECT_EQ(colour[1], 255.0);
    EXPECT_EQ(gate->gateColours()->GetNumberOfTuples(), lines->GetNumberOfCells());
    // One diamond: the early gate's marker lies before the beam.
    EXPECT_EQ(gate->markerPolygons()->GetNumberOfCells(), 1);
    // The beam path is dashed twice (green and early), with gaps.
    const QVector<QVector3D> dashes = zel::i3d::dashPolyline(
        [&] {
            QVector<QVector3D> positions;
            for (const ReboundPoint& p : beam.points())
                positions << p.point;
            return positions;
        }(),
        2, 2);
    EXPECT_EQ(gate->pathLines()->GetNumberOfCells(), 2 * dashes.size() / 2);
}

TEST_F(ScanObjects, GatesOfTheSessionBelongToTheirScan)
{
    session::registerViewClasses();
    auto* session = static_cast<session::Session*>(mFile->session());
    config::Scan* other = addScan("config::SScan", probe());
    const auto view = [&](const QString& name, const config::Scan* shown) {
        Transaction guard;
        auto* v = static_cast<session::View2dData*>(
            session->views()->addNamedChild(name, QStringLiteral("session::View2dData")));
        v->scanRefId()->setValue(BaseType<QString>(shown->objectName()));
    };
    view(QStringLiteral("own"), scan());
    view(QStringLiteral("other"), other);
    const auto gate = [&](const QString& name, const QString& owner, int colour, int points) {
        Transaction guard;
        session::CursorList* list = session->cursors();
        list->beginChildrenChange();
        auto* g = new session::Gate(list, name, -1, enums::CursorType::Gate, cursor::AxisPair(), owner);
        list->endChildrenChange();
        for (int i = 0; i < points; ++i)
            g->points()->addChild();
        g->color()->setValue(enums::Color::Value(enums::Color::E(colour)));
    };
    gate(QStringLiteral("mine"), QStringLiteral("own"), enums::Color::Foreground, 2);
    gate(QStringLiteral("theirs"), QStringLiteral("other"), enums::Color::Red, 2);
    gate(QStringLiteral("short"), QStringLiteral("own"), enums::Color::Red, 1);
    gate(QStringLiteral("back"), QStringLiteral("own"), enums::Color::Background, 2);

    auto object = scanObject();
    const QList<zel::i3d::GateVTK::GateRecord>& gates = object->gate()->gates();
    ASSERT_EQ(gates.size(), 2) << "another scan's gate and a one-point gate are left out";
    const QRgb fore = enums::Color::rgb(enums::Color::Foreground);
    const QRgb back = enums::Color::rgb(enums::Color::Background);
    EXPECT_NE(fore & 0xffffff, back & 0xffffff);
    EXPECT_EQ(gates.at(0).colour[0], qRed(fore));
    EXPECT_EQ(gates.at(0).colour[2], qBlue(fore));
    EXPECT_EQ(gates.at(1).colour[0], qRed(back));
    EXPECT_TRUE(object->gate()->refresh());
}

TEST_F(ScanObjects, OnlyAMovedGateDrawsTheSceneAgain)
{
    session::registerViewClasses();
    auto* session = static_cast<session::Session*>(mFile->session());
    config::Scan* other = addScan("config::SScan", probe());
    const auto view = [&](const QString& name, const config::Scan* shown) {
        Transaction guard;
        auto* v = static_cast<session::View2dData*>(
            session->views()->addNamedChild(name, QStringLiteral("session::View2dData")));
        v->scanRefId()->setValue(BaseType<QString>(shown->objectName()));
    };
    view(QStringLiteral("own"), scan());
    view(QStringLiteral("other"), other);
    const auto gate = [&](const QString& name, const QString& owner) {
        Transaction guard;
        session::CursorList* list = session->cursors();
        list->beginChildrenChange();
        auto* g = new session::Gate(list, name, -1, enums::CursorType::Gate, cursor::AxisPair(), owner);
        list->endChildrenChange();
        for (int i = 0; i < 2; ++i)
            g->points()->addChild();
        return g;
    };
    const auto point = [](session::Cursor* g, int i) {
        return static_cast<session::CursorPos*>(g->points()->children().at(i));
    };
    session::Gate* mine = gate(QStringLiteral("mine"), QStringLiteral("own"));
    auto object = scanObject();
    zel::i3d::GateVTK* drawn = object->gate();
    ASSERT_EQ(drawn->gates().size(), 1);
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    QSignalSpy renders(drawn, &zel::i3d::ObjectVTK::transformationApplied);

    // Publications of the session's cursors that leave the drawn gates as
    // they are: another scan's gate added and moved, a frame's worth of
    // cursor moves.
    session::Gate* theirs = gate(QStringLiteral("theirs"), QStringLiteral("other"));
    settle();
    for (int frame = 0; frame < 5; ++frame) {
        Transaction guard;
        point(theirs, 0)->calculateFromUTPos(10 + frame, 3);
    }
    settle();
    EXPECT_EQ(renders.count(), 0);
    EXPECT_FALSE(drawn->isRefreshRequested());

    // The scan's own gate moved to another beam: one new picture, with the
    // gate where it went.
    {
        Transaction guard;
        point(mine, 0)->calculateFromUTPos(10, 5);
        point(mine, 1)->calculateFromUTPos(25, 5);
    }
    settle();
    EXPECT_EQ(renders.count(), 1);
    EXPECT_TRUE(drawn->isRefreshRequested());
    EXPECT_TRUE(drawn->prePaint());
    ASSERT_EQ(drawn->gates().size(), 1);
    EXPECT_EQ(drawn->gates().at(0).focalLaw, 5);
}

TEST_F(ScanObjects, DashesLeaveGapsAndRunOverCorners)
{
    const QVector<QVector3D> straight = zel::i3d::dashPolyline({QVector3D(0, 0, 0), QVector3D(10, 0, 0)}, 2, 2);
    ASSERT_EQ(straight.size(), 6);
    const float starts[] = {0, 4, 8};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(straight.at(2 * i).x(), starts[i]);
        EXPECT_FLOAT_EQ(straight.at(2 * i + 1).x(), starts[i] + 2);
    }
    // A corner at 3: the second dash starts at 4, one along the second leg.
    const QVector<QVector3D> bent
        = zel::i3d::dashPolyline({QVector3D(0, 0, 0), QVector3D(3, 0, 0), QVector3D(3, -5, 0)}, 2, 2);
    ASSERT_GE(bent.size(), 4);
    EXPECT_EQ(bent.at(2), QVector3D(3, -1, 0));
    EXPECT_EQ(zel::i3d::dashPolyline({QVector3D(1, 1, 1)}, 2, 2).size(), 0);
}

TEST_F(ScanObjects, TheAnnotationsShowPathAndDepth)
{
    auto object = scanObject();
    object->setDisplayMode(DisplayMode::PartView);
    object->refresh();
    zel::i3d::MeasurementsVTK* m = object->measurements();
    const int law = object->focalLaws()->currentLaw();
    const int element = object->focalLaws()->currentElement();
    ASSERT_GE(element, 0);
    const ReboundRay& ray = object->record(law).elements.at(element).ray;
    const double path = ray.at(ray.size() - 1).path;
    const QString text = m->text(1);
    EXPECT_TRUE(text.startsWith(QStringLiteral(" PL:") + QString::number(path, 'f', 1) + QStringLiteral(" D:")))
        << qPrintable(text);
    EXPECT_TRUE(text.endsWith(QStringLiteral("%")));
    setImperial(true);
    object->refresh();
    EXPECT_TRUE(m->text(1).startsWith(QStringLiteral(" PL:") + QString::number(path / 25.4, 'f', 3)))
        << qPrintable(m->text(1));
    setImperial(false);

    object->setDisplayMode(DisplayMode::WedgeView);
    object->refresh();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m->textFollower(i)->GetVisibility(), 0) << i;
}

TEST_F(ScanObjects, AMissingScanThrowsFromTheConstructorAndLeavesNothing)
{
    EXPECT_THROW(ScanVTK(probe()->objectName(), QStringLiteral("nowhere"), fileName(), false),
                 zel::param::ChildNotFoundException);
    EXPECT_THROW(ScanVTK(QStringLiteral("nowhere"), scan()->objectName(), fileName(), false),
                 zel::param::ChildNotFoundException);
    // A file that goes away: lookups fail inside, logged, nothing drawn.
    auto object = scanObject();
    {
        Transaction guard;
        files()->removeChild(mFile);
    }
    mFile = nullptr;
    const QString log = logOf([&] {
        EXPECT_EQ(object->recordCount(), 0);
        EXPECT_EQ(object->beamCount(), 0);
    });
    EXPECT_TRUE(log.contains(QStringLiteral("ScanVTK::recalculateVB failed... "))) << qPrintable(log);
    EXPECT_FALSE(object->gate()->refresh());
}

} // namespace

TEST_F(ScanObjects, TheWedgeTypeSaysWhetherItIsAngular)
{
    config::Probe* mono = addProbe(config::ProbeMono::staticClassName());
    config::Scan* conventional = addScan("config::Conventional", mono);
    const struct
    {
        enums::Wedge::Type::E type;
        bool noAngular;
        bool wedge;
    } cases[] = {{enums::Wedge::Type::None, true, false},
                 {enums::Wedge::Type::Flat, true, true},
                 {enums::Wedge::Type::Angular, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        {
            Transaction guard;
            mono->wedge()->wedgeType()->setValue(c.type);
        }
        auto object = scanObject(conventional, mono);
        EXPECT_EQ(object->hasNoAngularWedge(), c.noAngular);
        EXPECT_EQ(object->hasWedge(), c.wedge);
    }
}

TEST_F(ScanObjects, TheLevelOneAndTwoSlotsMarkTheFanStale)
{
    // A thicker part changes where the fan rebounds; the object is not told
    // (its parameters reach it by queued connections only, never run here),
    // so the fan stays as cast until a slot marks it stale.
    PartSetup plate;
    plate.thickness = 10;
    setPart(mFile, plate);
    setHalfSkip(3);
    config::Probe* mono = addProbe(config::ProbeMono::staticClassName());
    config::Scan* conventional = addScan("config::Conventional", mono);
    setPaths(conventional, 0, 120);
    const auto fan = [](ScanVTK& object) {
        QVector<QVector3D> points;
        for (int i = 0; i < object.fanRayCount(); ++i) {
            // The ray is a value: its points must outlive the loop over them.
            const auto ray = object.fanRay(i);
            for (const ReboundPoint& p : ray.points())
                points << p.point;
        }
        return points;
    };
    for (const char* slot : {"slotRecalculateDivergenceBeamLvl1", "slotRecalculateDivergenceBeamLvl2"}) {
        SCOPED_TRACE(slot);
        plate.thickness = 10;
        setPart(mFile, plate);
        auto object = scanObject(conventional, mono);
        object->setDivergenceCoefficient(3);
        const QVector<QVector3D> thin = fan(*object);
        ASSERT_FALSE(thin.isEmpty());
        plate.thickness = 30;
        setPart(mFile, plate);
        EXPECT_EQ(fan(*object), thin);
        ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), slot));
        EXPECT_NE(fan(*object), thin);
    }
}
