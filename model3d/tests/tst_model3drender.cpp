// The 3D item over the real boxes, on screen (under xvfb-run): its picture
// centred on black, and the report's one-off pictures, which leave no entry
// behind.
#include "../../i3d/tests/scenefixture.h"
#include "../../i3d/tests/scenetestbox.h"

#include "model3d/layoutitemmodel3d.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"

#include <QTest>

namespace {

using namespace scenetest;

// Uses one file and the real boxes, so its tests need a display and skip without one.
class Model3DRender : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        session::registerViewClasses();
        mFile = sceneFile(QStringLiteral("render3d.utcfg"));
        allowFullDutyCycle();
    }
    // Leaves out entries on death row, so a removed picture entry does not count even while it is
    // still a child.
    int viewCount() const
    {
        Transaction guard(true);
        int n = 0;
        for (param::Param* child : static_cast<session::Session*>(mFile->session())->views()->children())
            n += child->isOnDeathRow() ? 0 : 1;
        return n;
    }
    // Writes the picture for viewing only when ECHOPLAN_SCREENSHOTS names a directory. That
    // directory must exist; a failed save does not fail the test.
    static void keep(const QImage& image, const char* name)
    {
        const QString dir = qEnvironmentVariable("ECHOPLAN_SCREENSHOTS");
        if (!dir.isEmpty())
            image.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    config::File* mFile = nullptr;
};

TEST_F(Model3DRender, ThePictureCentresTheSceneOnBlack)
{
    SKIP_WITHOUT_DISPLAY();
    {
        // A white scene, told apart from the black padding.
        Transaction guard;
        param::Prefs::systemPrefs()->uiPalette().setValue(
            enums::Prefs::UIPalette::Value(enums::Prefs::UIPalette::HighContrast));
    }
    QWidget window;
    window.resize(400, 300);
    // Declared after its parent window, so it is destroyed first. In the other order the window
    // would delete an object on the stack.
    LayoutItemModel3D item(&window);
    item.setDisplayMode(4);
    item.connectToConfig(mFile->objectName());
    // Gives the scene the 250 by 250 of the recorded picture test, so the same columns, 25 to 274,
    // are expected.
    item.measurementsBox()->widget()->setFixedSize(250, 250);
    item.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    deliver();
    item.refreshOptions();
    ASSERT_EQ(item.size(), QSize(300, 200));
    const QImage picture = item.getPicture().toImage();
    keep(picture, "model3d-centred");
    ASSERT_EQ(picture.size(), QSize(300, 200));
    // The mask drops the alpha byte, leaving the colour alone to compare.
    EXPECT_EQ(picture.pixel(24, 100) & 0xffffff, 0u);
    EXPECT_EQ(picture.pixel(275, 100) & 0xffffff, 0u);
    EXPECT_EQ(picture.pixel(25, 0) & 0xffffff, 0xffffffu) << "the scene's corner at (25, -25)";
    EXPECT_EQ(picture.pixel(274, 199) & 0xffffff, 0xffffffu);
}

TEST_F(Model3DRender, TheReportPicturesLeaveNoEntry)
{
    SKIP_WITHOUT_DISPLAY();
    QWidget window;
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int before = viewCount();
    // One mode for each box: 2 draws with the measurements box, 6 with the inspection box.
    for (int mode : { 2, 6 }) {
        SCOPED_TRACE(mode);
        const QImage picture = LayoutItemModel3D::snapshot(mFile->objectName(), QString(), mode, &window).toImage();
        keep(picture, mode == 2 ? "model3d-report-plan" : "model3d-report-overall");
        ASSERT_EQ(picture.size(), QSize(400, 400));
        // The scene on white inside a thin black margin.
        EXPECT_EQ(picture.pixel(0, 0) & 0xffffff, 0u);
        for (const QPoint& corner : { QPoint(5, 5), QPoint(394, 5), QPoint(5, 394), QPoint(394, 394) })
            EXPECT_EQ(picture.pixel(corner) & 0xffffff, 0xffffffu) << corner.x() << "," << corner.y();
        // Counted with no deliver() in between, so the snapshot must have removed its entry by the
        // time it returns.
        EXPECT_EQ(viewCount(), before);
    }
}

} // namespace
