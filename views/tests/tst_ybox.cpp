// The measurement box on FakeView: what it writes into its session box and
// which limits, on the view kinds that choose them.
#include "views/tests/cursorviewfixture.h"

#include "views/draw/cursors/ybox.h"
#include "views/draw/yviewcursormanager.h"

#include "config/scans/scan.h"
#include "session/cursors/box.h"
#include "session/session.h"

#include <gtest/gtest.h>

namespace cursortest {
namespace {

class TestBox : public YBox
{
public:
    TestBox(YView* view, bool annotation)
        : YBox(-1, view, view->cursorManager().axisPair(), CT::Box, annotation)
    {
    }
    void setPosFromData() override {}
    void Minimize() override {}
};

class BoxTest : public CursorViewFixture
{
protected:
    session::Box* boxOf(YBox* box)
    {
        return dynamic_cast<session::Box*>(session()->findCursorOrAnnotation(box->name()));
    }
    void setDepthMode(FakeView* view, bool on) { view->mData.mDepthMode = on; }
    void setReference(double amplitude)
    {
        Transaction guard;
        (*mFile->config()->scans()->at(0))[QStringLiteral("refAmplitude")]->setVariantValue(amplitude);
        Transaction::finish();
    }
};

BoxStats statsWithMax(double raw)
{
    BoxStats s;
    s.sampleCount = 3;
    s.max = raw;
    s.min = 100;
    s.mean = 40;
    s.standardDeviation = 2;
    s.bondingRatio = 25;
    return s;
}

TEST_F(BoxTest, AnnotationAndPlainBoxesLimitTheirOwnAxes)
{
    struct Case { int viewType; bool annotation; const char* first[2]; const char* second[2]; };
    const Case cases[] = {
        {VT::SLScan, true, {"dbDropIndex1", "dbDropIndex2"}, {"dbDropDepth1", "dbDropDepth2"}},
        {VT::CScan, false, {"dbDropScan1", "dbDropScan2"}, {"dbDropIndex1", "dbDropIndex2"}},
        {VT::BScan, true, {"dbDropScan1", "dbDropScan2"}, {"dbDropDepth1", "dbDropDepth2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewType);
        FakeView* view = makeView(c.viewType);
        auto* box = add(view, new TestBox(view, c.annotation));
        ASSERT_TRUE(box);
        DefectStats d {12.0, 1.0, 2.0, 3.0, 4.0};
        box->updateSessionBox({}, 1, statsWithMax(16376), d, false, 256);
        Transaction guard(true);
        session::Box* b = boxOf(box);
        ASSERT_TRUE(b);
        EXPECT_DOUBLE_EQ((*b)[QLatin1String(c.first[0])]->variantValue().toDouble(), 1.0);
        EXPECT_DOUBLE_EQ((*b)[QLatin1String(c.first[1])]->variantValue().toDouble(), 2.0);
        EXPECT_DOUBLE_EQ((*b)[QLatin1String(c.second[0])]->variantValue().toDouble(), 3.0);
        EXPECT_DOUBLE_EQ((*b)[QLatin1String(c.second[1])]->variantValue().toDouble(), 4.0);
        EXPECT_DOUBLE_EQ(b->dbDropArea()->value().value(), 12.0);
        EXPECT_NEAR(b->maxValue()->value().value(), 100.0, 1e-9);
    }
}

TEST_F(BoxTest, WhatTheSessionBoxReceives)
{
    FakeView* view = makeView(VT::CScan);
    auto* box = add(view, new TestBox(view, false));
    ASSERT_TRUE(box);
    {
        // Equal limits write none; no reference amplitude gives no dB figure.
        setReference(100.0);
        box->updateSessionBox({}, 1, statsWithMax(50), {5.0, 1.0, 1.0, 3.0, 4.0}, false, 256);
        Transaction guard(true);
        session::Box* b = boxOf(box);
        EXPECT_TRUE(b->dbDropScan1()->isNotAvailable());
        EXPECT_TRUE(b->dbDropIndex1()->isNotAvailable());
        EXPECT_TRUE(b->maxRefDbValue()->isNotAvailable());
        EXPECT_FALSE(b->maxValue()->isNotAvailable());
    }
    {
        // The quotient 163.76 counts as 163.
        box->updateSessionBox({}, 1, statsWithMax(16376), {}, false, 256);
        Transaction guard(true);
        EXPECT_NEAR(boxOf(box)->maxRefDbValue()->value().value(), -0.0404, 1e-4);
    }
    {
        // Depth mode: the zone, not the amplitudes.
        setDepthMode(view, true);
        box->updateSessionBox({}, 1, statsWithMax(16376), {7.0, 1.0, 2.0, 3.0, 4.0}, false, 256);
        Transaction guard(true);
        session::Box* b = boxOf(box);
        EXPECT_TRUE(b->maxValue()->isNotAvailable());
        EXPECT_TRUE(b->meanValue()->isNotAvailable());
        EXPECT_DOUBLE_EQ(b->dbDropArea()->value().value(), 7.0);
        EXPECT_FALSE(b->dbDropScan1()->isNotAvailable());
    }
    {
        // No sample: only the clearing.
        box->updateSessionBox({}, 1, BoxStats(), {7.0, 1.0, 2.0, 3.0, 4.0}, false, 256);
        Transaction guard(true);
        EXPECT_TRUE(boxOf(box)->dbDropArea()->isNotAvailable());
    }
}

TEST_F(BoxTest, SlicesReachOnlyAPositionedBoxAndAWholeMergedList)
{
    FakeView* view = makeView(VT::MergedCScan, AK::ScanEncoder, AK::X);
    auto* box = add(view, new TestBox(view, false));
    ASSERT_TRUE(box);
    auto untouched = [&] {
        Transaction guard(true);
        session::Box* b = boxOf(box);
        return b->maxValue()->isNotAvailable() && !b->dbDropArea()->isNotAvailable();
    };
    datasource::SliceList whole = sliceWith(10, 3, percent(80));
    whole.receivedQty = whole.expectedQty = 1;
    view->feed(whole);
    EXPECT_TRUE(untouched()) << "never placed";
    {
        Transaction guard;
        boxOf(box)->wasPositioned()->setValue(BaseType<bool>(true));
        Transaction::finish();
    }
    view->feed(datasource::SliceList());
    datasource::SliceList partial = whole;
    partial.expectedQty = 2;
    view->feed(partial);
    EXPECT_TRUE(untouched()) << "empty or incomplete";
    view->feed(whole);
    EXPECT_FALSE(untouched());
}

} // namespace
} // namespace cursortest
