// A scan on screen (under xvfb-run): the side view of a 16-law sectorial
// scan on a 25 mm plate with one green gate: focus points at the ray ends,
// the window between the laws, and the gate segment in its colour.
#include "scenefixture.h"
#include "scenetestbox.h"

#include "config/geometry/probelist.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "i3d/scan/focallawsvtk.h"
#include "i3d/scan/gatevtk.h"
#include "i3d/scan/scanvtk.h"

#include <QTest>

#include <vtkCamera.h>

using namespace scenetest;
using namespace zel::i3d;

namespace {

class ScanRender : public SceneFixture
{
protected:
    static void keep(const QImage& image, const char* name)
    {
        const QString dir = qEnvironmentVariable("ECHOPLAN_SHOT_DIR");
        if (!dir.isEmpty())
            image.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
};

bool scanYellowish(QRgb p)
{
    return qRed(p) > qBlue(p) && qGreen(p) > qBlue(p);
}

} // namespace

TEST_F(ScanRender, ASectorialScanFromTheSide)
{
    SKIP_WITHOUT_DISPLAY();
    config::File* file = sceneFile(QStringLiteral("beams"));
    allowFullDutyCycle();
    config::Config* cfg = file->config();
    {
        Transaction guard;
        auto* s = static_cast<config::SScan*>(cfg->scans()->at(0));
        s->startAngle()->setValue(datatype::Angle(35.0));
        s->stopAngleUser()->setValue(datatype::Angle(50.0));
        s->angularResolution()->setValue(datatype::Angle(1.0));
    }
    ScanVTK scan(cfg->probes()->at(0)->objectName(), cfg->scans()->at(0)->objectName(), file->objectName(), false);
    ASSERT_EQ(scan.recordCount(), 16);
    scan.refresh();
    const ReboundRay beam = scan.beam(7).getFromPath(scan.startPath());
    ASSERT_GE(beam.size(), 2);
    GateVTK::GateRecord green;
    green.focalLaw = 7;
    green.start = scan.startPath() + 10;
    green.end = scan.startPath() + 30;
    green.marker = scan.startPath() + 20;
    green.colour[1] = 255;
    scan.gate()->gates() = {green};
    scan.gate()->lightRefresh();

    SceneTestBox box;
    for (const auto& prop : scan.actors())
        box.scene->AddActor(prop);
    vtkCamera* camera = box.scene->GetActiveCamera();
    // Along -z, the part's entry surface horizontal, y up.
    const QVector3D mid = beam.at(beam.size() / 2).point;
    camera->ParallelProjectionOn();
    camera->SetPosition(mid.x(), -12.5, 500);
    camera->SetFocalPoint(mid.x(), -12.5, 0);
    camera->SetViewUp(0, 1, 0);
    camera->SetParallelScale(45);
    box.scene->ResetCameraClippingRange(-1000, 1000, -1000, 1000, -1000, 1000);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage image = box.grabScene();
    keep(image, "scan-side");
    const QRgb background = qRgb(0, 0, 153);

    int yellow = 0;
    for (int i = 0; i < 16; ++i) {
        const QVector3D end = scan.record(i).rayEnd;
        const QPoint at = box.pixelOf(end.x(), end.y(), end.z());
        if (QRect(QPoint(), image.size()).contains(at) && scanYellowish(image.pixel(at)))
            ++yellow;
    }
    EXPECT_EQ(yellow, 16);

    // The window between laws 7 and 8: the centroid of its first quad.
    const ReboundRay a = scan.beam(7).getFromPath(scan.startPath());
    const ReboundRay b = scan.beam(8).getFromPath(scan.startPath());
    ASSERT_GE(std::min(a.size(), b.size()), 2);
    const QVector3D centroid = (a.at(0).point + a.at(1).point + b.at(0).point + b.at(1).point) / 4;
    EXPECT_NE(image.pixel(box.pixelOf(centroid.x(), centroid.y(), centroid.z())) & 0xffffff, background & 0xffffff);
    // Above the surface, away from the wedge: the background.
    const QPoint above = box.pixelOf(mid.x() + 40, 20, mid.z());
    EXPECT_EQ(image.pixel(above) & 0xffffff, background & 0xffffff);

    // The middle of the gate segment is green.
    const QVector3D g = beam.getFromPath(scan.startPath() + 15).at(0).point;
    const QRgb p = image.pixel(box.pixelOf(g.x(), g.y(), g.z()));
    EXPECT_GT(qGreen(p), qRed(p));
    EXPECT_GT(qGreen(p), qBlue(p));
}
