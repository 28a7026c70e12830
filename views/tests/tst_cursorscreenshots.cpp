// Pictures of the cursor kinds as an inspector sees them: an A-scan with a
// gate, the interface gate, a free-hand segment, a cartesian cross-hair and
// a frame line; a sectorial view with an angular cursor; a TOFD view with
// two hyperbolas. Each picture must show its cursors; with
// CURSORKINDS_SCREENSHOTS set to a folder they are saved there.
#include "views/tests/cursorkindsfixture.h"

#include "views/draw/cursors/hyperboliccursor.h"
#include "views/draw/cursors/yangularcursor.h"
#include "views/draw/cursors/ycartesiancursor.h"
#include "views/draw/cursors/yfreehandcursor.h"
#include "views/draw/cursors/ygatecursor.h"
#include "views/draw/cursors/yiftgatecursor.h"

#include "config/scans/scaniftleaves.h"
#include "ylib/interpolation.h"

#include <QDir>

using namespace cursortest;

namespace {
// Counts the pixels that differ from black, so it measures what was drawn only because shot()
// fills the image with black first.
int coloured(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += rgbAt(image, x, y) != 0x000000 ? 1 : 0;
    }
    return n;
}

// With the variable unset or empty nothing is written, and the test's pixel counts are checked all
// the same.
void keep(const QImage& image, const char* name)
{
    if (qEnvironmentVariableIsEmpty("CURSORKINDS_SCREENSHOTS"))
        return;
    image.save(QDir(qEnvironmentVariable("CURSORKINDS_SCREENSHOTS")).filePath(QLatin1String(name)));
}

// The view's cursors on black, the background of the views.
template <class V> QImage shot(V* view)
{
    QImage image(V::Width, V::Height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // The view's datafeed mutex is held while its cursors draw, so that the feed cannot change
    // their data halfway through a picture.
    session::DatafeedMutexLocker lock(view);
    view->cursorManager().drawCursors(&painter);
    return image;
}
} // namespace

class CursorScreenshotTest : public CursorKindsFixture
{
};

TEST_F(CursorScreenshotTest, AScanSectorialAndTofdPictures)
{
    ASSERT_TRUE(setConfigState(0, true));
    {
        // The interface gate runs from 1.0 to 3.0 with its level at 40 %. It is set up before the
        // A-scan is made.
        Transaction guard;
        config::Scan* s = mFile->config()->scans()->at(0);
        s->ift().iftActive()->setValue(BaseType<bool>(true));
        s->ift().iftGateStart()->setValue(datatype::Lapse(1.0));
        s->ift().iftGateRange()->setValue(datatype::Lapse(2.0));
        s->ift().iftGateThreshold()->setValue(datatype::Amplitude(40.0));
    }
    FakeAScan* ascan = makeAScan(0.0, 100.0);
    ascan->setRectification(0);
    YViewCursorManager& m = ascan->cursorManager();
    // The gate cursor is added first because cursorAt(0) below must return it; the cast is null
    // for another kind and then stops the test.
    m.addGateCursor(-1);
    m.addIFTGateCursor();
    m.refreshCursors();
    auto* gate = dynamic_cast<YGateCursor*>(m.cursorAt(0));
    ASSERT_TRUE(gate);
    {
        Transaction guard;
        static_cast<session::Gate*>(gate->sessionCursor())->isAbsoluteTriggered()->setValue(BaseType<bool>(true));
    }
    // The 70 % echo stands at a third of the line. After the feed the cursors are refreshed once
    // more, so the picture shows them with this frame.
    datasource::SliceList list = sliceWith(ascan->buckets(), ascan->buckets() / 3, percent(70.0));
    ascan->feed(list);
    m.refreshCursors();
    const QImage a = shot(ascan);
    keep(a, "ascan-gates.png");
    // The counts are lower bounds, not a comparison with a stored picture: a cursor that fails to
    // draw lowers the count.
    EXPECT_GT(coloured(a), 400);

    FakeView* plain = makeView();
    plain->cursorManager().addFreeHandCursor(-1);
    plain->cursorManager().addCartesianCursor(-1);
    plain->cursorManager().refreshCursors();
    FakeView* framed = makeView(VT::NonCorrectedSScan, AK::ScanEncoder, AK::FocalLaw);
    framed->setRanges(-20.0f, 80.0f, 0.0f, 60.0f);
    framed->cursorManager().addFrameExtractor(-1);
    framed->cursorManager().refreshCursors();
    QImage b = shot(plain);
    {
        // The frame line belongs to another view, so it is painted over the first picture instead
        // of through shot(), which would start from black again. The lock is therefore that of the
        // framed view, and the count below covers all three cursors.
        QPainter painter(&b);
        session::DatafeedMutexLocker lock(framed);
        framed->cursorManager().drawCursors(&painter);
    }
    keep(b, "freehand-cartesian-frame.png");
    EXPECT_GT(coloured(b), 1000);

    FakeView* sectorial = makeView();
    // Gives the sectorial view the same beam length as the A-scan above.
    sectorial->setSamplesPerBeam(ascan->buckets());
    sectorial->cursorManager().addAngularCursor(-1);
    sectorial->cursorManager().refreshCursors();
    const QImage c = shot(sectorial);
    keep(c, "sectorial-angular.png");
    EXPECT_GT(coloured(c), 700);

    interpolation::setTofdScanReader(&testTofd);
    // Built directly instead of through makeView(), because cursors() of this view type is what
    // adds the hyperbolas.
    auto* tofd = new FakeTofdView(mFile->objectName(), scanName(0));
    mViews.emplace_back(tofd);
    tofd->setRanges(0.0f, 60.0f, 0.0f, 60.0f);
    tofd->cursors().addHyperbolicCursor(-1);
    tofd->cursors().addHyperbolicCursor(-1);
    tofd->cursorManager().refreshCursors();
    const QImage d = shot(tofd);
    keep(d, "tofd-hyperbolas.png");
    EXPECT_GT(coloured(d), 1000);
}
