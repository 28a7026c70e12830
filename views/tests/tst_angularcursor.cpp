// The angular cursor and the TOFD hyperbola on FakeView.
#include "views/tests/cursorkindsfixture.h"

#include "views/draw/cursors/hyperboliccursor.h"
#include "views/draw/cursors/yangularcursor.h"


using namespace cursortest;


class AngularCursorTest : public CursorKindsFixture
{
protected:
    template <class C> static C* cursorNamed(YView* view, const QString& name)
    {
        return dynamic_cast<C*>(view->cursorManager().cursorAt(view->cursorManager().indexOfCursor(name)));
    }
    static QPoint pixelOf(FakeView* view, int sample, int law)
    {
        ViewDataPoint p;
        p.sample = sample;
        p.beam = law;
        p.value = law;
        view->dataPointToPixel(p);
        return QPoint(p.x, p.y);
    }
};

TEST_F(AngularCursorTest, NewCursorOnTheMiddleLawAndPathWithItsArc)
{
    {
        Transaction guard;
        mFile->config()->scans()->at(0)->paths().rangePath()->setValue(datatype::TravelLength(50.0));
    }
    FakeView* view = makeView();
    auto* a = cursorNamed<YAngularCursor>(view, view->cursorManager().addAngularCursor(-1));
    ASSERT_TRUE(a);
    view->cursorManager().refreshCursors();
    int sample = 0;
    {
        Transaction guard(true);
        session::Cursor* s = a->sessionCursor();
        session::CursorPos* p = (*s->points())[0];
        EXPECT_NEAR(p->metalPath()->value().value(), 35.0, 0.05);
        EXPECT_EQ(p->focalLaw()->value().value(), 30);
        EXPECT_EQ(s->axes().horizontal.kind(), int(AK::FocalLaw));
        EXPECT_EQ(s->axes().vertical.kind(), int(AK::MetalPath));
        EXPECT_TRUE(s->lockInScanArea()->value().value());
        sample = p->sample()->value().value();
    }
    // The view's own axes never become the cursor's.
    view->cursorManager().setAxisPair(cursor::AxisPair(cursor::Axis(AK::X), cursor::Axis(AK::Z)));
    {
        Transaction guard(true);
        EXPECT_EQ(a->sessionCursor()->axes().horizontal.kind(), int(AK::FocalLaw));
    }

    struct Case
    {
        int laws;
        int points;
        QList<int> some; // focal laws of the first points
        int last;
    };
    const Case cases[] = {
        {64, 64, {0, 0, 1, 2}, 63},
        {128, 42, {0, 2, 5, 8}, 127},
        {200, 50, {0, 3, 7, 11}, 199},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laws);
        view->setBeamCount(c.laws);
        a->setPosFromData();
        const std::vector<QPoint>& arc = a->arc();
        ASSERT_EQ(int(arc.size()), c.points);
        for (int i = 0; i < c.some.size(); ++i)
            EXPECT_EQ(arc[size_t(i)], pixelOf(view, sample, c.some[i])) << i;
        EXPECT_EQ(arc.back(), pixelOf(view, sample, c.last));
        if (c.laws == 64) {
            // Law 62 is skipped: 61 then 63.
            EXPECT_EQ(arc[62], pixelOf(view, sample, 61));
        }
        if (c.laws == 128) {
            EXPECT_EQ(arc[40], pixelOf(view, sample, 119));
        }
    }

    // A horizontal beam: 4 pixels beyond both ends, above and below.
    const QLine beam = a->pixelLine();
    ASSERT_EQ(beam.y1(), beam.y2());
    const QList<YViewCursor::HotZone> zones = a->hotZones();
    ASSERT_EQ(zones.size(), 1);
    EXPECT_EQ(zones[0].grabMode, YViewCursor::GrabPointUnderPointer);
    EXPECT_EQ(zones[0].polygon, QPolygon({QPoint(beam.x1() - 4, beam.y1() + 4), QPoint(beam.x1() - 4, beam.y1() - 4),
                                    QPoint(beam.x2() + 4, beam.y2() - 4), QPoint(beam.x2() + 4, beam.y2() + 4)}));
    // Drawn: the beam, the arc and the square.
    a->setCurrent(false);
    {
        Transaction guard;
        a->sessionCursor()->color()->setValue(enums::Color::Value(enums::Color::Red));
    }
    const QImage image = view->drawnCursors();
    EXPECT_EQ(rgbAt(image, (beam.x1() + beam.x2()) / 2, beam.y1()), 0xFF3333u);
    const QPoint mid = a->arc()[10];
    EXPECT_NE(rgbAt(image, mid.x(), mid.y()), 0xFFFFFFu);
}

TEST_F(AngularCursorTest, HyperbolaDefaultsApexAndArc)
{
    // The sectorial scan gives the positions, the test pair the TOFD depths.
    interpolation::setTofdScanReader(&testTofd);
    auto* view = new FakeTofdView(mFile->objectName(), scanName(0));
    mViews.emplace_back(view);
    view->setRanges(0.0f, 60.0f, 0.0f, 60.0f);
    // Three hyperbolas at 1/2, 2/3 and 3/4 of both axes.
    std::vector<HyperbolicCursor*> cursors;
    for (int i = 0; i < 3; ++i)
        cursors.push_back(cursorNamed<HyperbolicCursor>(view, view->cursors().addHyperbolicCursor(-1)));
    ASSERT_TRUE(cursors[2]);
    view->cursorManager().refreshCursors();
    interpolation::PiecewiseInterpolant vertical;
    view->axisRangeInterpolant(vertical, 2);
    const double fractions[] = {0.5, 2.0 / 3.0, 0.75};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(value(view, cursors[size_t(i)], true), std::trunc(60.0 * fractions[i]), 1.0);
    }
    // The first at half the TOFD depth range; the sectorial scan behind this
    // view cannot hold the deeper ones.
    EXPECT_NEAR(value(view, cursors[0], false), vertical.value(0.5), 0.05);
    HyperbolicCursor* h = cursors[0];
    EXPECT_EQ(h->hotZones().at(1).grabMode, YViewCursor::GrabLastHorizontally);

    // Apex on column 20: each flank sample lies at the time of the depth
    // sqrt((i delta)^2 + z0^2); 20 segments left, 60 right.
    place(view, h, 3.0, 20.0);
    h->setPosFromData();
    ASSERT_EQ(h->pixelPos().x(), 20);
    const double z0 = [&] {
        Transaction guard(true);
        return (*h->sessionCursor()->points())[0]->zScan()->value().value();
    }();
    const QVector<QLine> arc = h->arcSegments();
    EXPECT_EQ(arc.size(), 80);
    const double delta = 60.0 / FakeView::Width;
    for (int i : {-20, 0, 5, 30, 60}) {
        SCOPED_TRACE(i);
        const double depth = std::sqrt(i * delta * i * delta + z0 * z0);
        EXPECT_EQ(h->samples()[size_t(i + 60)], int(view->tofd().inverse(depth) * FakeView::Height));
    }
    for (const QLine& l : arc) {
        EXPECT_GE(l.x1(), 1);
        EXPECT_LT(l.x1(), FakeView::Width);
    }

    // Mirrored along its time axis the arc still passes through its apex.
    place(view, h, 30.0, 20.0);
    view->mMirrored = true;
    h->setPosFromData();
    h->arcSegments();
    EXPECT_NEAR(h->samples()[60], h->pixelPos().y(), 1);
    h->setCurrent(false);
    {
        Transaction guard;
        h->sessionCursor()->color()->setValue(enums::Color::Value(enums::Color::Red));
    }
    const QImage image = view->drawnCursors();
    EXPECT_EQ(rgbAt(image, h->pixelPos().x() + 1, h->samples()[61]), 0xFF3333u);

    // The apex line moves the apex along the scan only.
    h->mouseMoveTo(YViewCursor::GrabLastHorizontally, 300, 40, 0);
    EXPECT_NEAR(value(view, h, true), 45.0, 0.5);
    h->setPosFromData();
    EXPECT_EQ(h->hotZones().at(1).polygon.boundingRect(), QRect(QPoint(297, 0), QPoint(303, FakeView::Height - 1)));

    // Vertical orientations: the apex line lies across, the arc row by row.
    view->mMirrored = false;
    view->setOrientationValue(2);
    h->setPosFromData();
    EXPECT_EQ(h->hotZones().at(1).grabMode, YViewCursor::GrabFirstVertically);
    for (const QLine& l : h->arcSegments())
        EXPECT_EQ(l.y1(), l.y2());
}
