// Pictures of the measurement boxes as an inspector sees them: a sectorial
// fan with an angular box, and a C-scan-like image with a box and an
// annotation box with its name and peak cross. Each picture must show its
// boxes; with BOXES_SCREENSHOTS set to a folder they are saved there.
#include "views/tests/cursorviewfixture.h"

#include "views/draw/cursors/yangularbox.h"
#include "views/draw/cursors/ysquarebox.h"
#include "views/draw/viewdatapoint.h"
#include "views/draw/yviewcursormanager.h"

#include "config/scans/scan.h"
#include "session/cursors/box.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

namespace cursortest {
namespace {

// FakeView drawing its beams as a fan: law 0 at -15 degrees from the
// vertical, law 60 at +15, samples from 40 to 280 pixels below the apex.
class FanView : public FakeView
{
public:
    using FakeView::FakeView;
    void dataPointToPixel(ViewDataPoint& point) override
    {
        const double angle = (-15.0 + 0.5 * point.beam) * M_PI / 180.0;
        const double r = 40.0 + 240.0 * point.sample / qMax(1, scanData().samplesPerBeam());
        point.x = int(std::lround(200.0 + r * std::sin(angle)));
        point.y = int(std::lround(10.0 + r * std::cos(angle)));
    }
};

void keep(const QImage& image, const char* name)
{
    if (qEnvironmentVariableIsEmpty("BOXES_SCREENSHOTS"))
        return;
    image.save(QDir(qEnvironmentVariable("BOXES_SCREENSHOTS")).filePath(QLatin1String(name)));
}

int differing(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

// The cursors over a picture.
QImage over(FakeView* view, const QImage& background)
{
    QImage image = background;
    QPainter painter(&image);
    session::DatafeedMutexLocker lock(view);
    view->cursorManager().drawCursors(&painter);
    return image;
}

class BoxScreenshotTest : public CursorViewFixture
{
};

TEST_F(BoxScreenshotTest, SectorialAndCScanPictures)
{
    auto* fan = new FanView(mFile->objectName(), scanName(0));
    mViews.emplace_back(fan);
    fan->setRanges(10.0f, 50.0f, 0.0f, 60.0f);
    {
        Transaction guard(true);
        fan->setSamplesPerBeam(int(mFile->config()->scans()->at(0)->sampling().bucketsPerBeam()->value().value()));
    }
    fan->cursorManager().addAngularBox(-1);
    fan->cursorManager().refreshCursors();
    QImage black(FakeView::Width, FakeView::Height, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QImage a = over(fan, black);
    keep(a, "sectorial-angular-box.png");
    // Two radial edges of about 48 pixels and two arcs of about 100 and 125.
    EXPECT_GT(differing(a, black), 300);

    // A C-scan-like image: a dark blue plate with a red indication.
    QImage plate(FakeView::Width, FakeView::Height, QImage::Format_RGB32);
    for (int y = 0; y < plate.height(); ++y) {
        for (int x = 0; x < plate.width(); ++x) {
            const double d = std::hypot(x - 200.0, y - 150.0);
            const int red = d < 30 ? 230 : d < 60 ? 160 : 20;
            plate.setPixel(x, y, qRgb(red, 40, 120));
        }
    }
    FakeView* cscan = makeView(VT::CScan);
    YViewCursorManager& m = cscan->cursorManager();
    auto* plain = dynamic_cast<YSquareBox*>(m.cursorAt(m.indexOfCursor(m.addSquareBox(-1, false))));
    ASSERT_TRUE(plain);
    place(cscan, plain, 14.0, 6.0, 0);
    place(cscan, plain, 22.0, 18.0, 3);
    const QString annotation = m.addSquareBox(-1, true);
    ASSERT_FALSE(annotation.isEmpty());
    m.refreshCursors();
    {
        Transaction guard;
        auto* b = dynamic_cast<session::Box*>(session()->findCursorOrAnnotation(annotation));
        ASSERT_TRUE(b);
        b->maxDepthValue()->calculateFromUTPos(660, 30);
        Transaction::finish();
    }
    const QImage b = over(cscan, plate);
    keep(b, "cscan-boxes.png");
    EXPECT_GT(differing(b, plate), 500);
}

} // namespace
} // namespace cursortest
