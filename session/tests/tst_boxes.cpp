// Measurement boxes: extents, area and centre from the corners, the
// statistics and their not-available state, the annotation-table texts, the
// vocabulary of the measurement leaves, and annotation boxes.
#include "cursorfixture.h"

#include "session/cursors/annotationbox.h"
#include "session/cursors/box.h"
#include "session/views/options/options2d.h"
#include "session/views/viewoptions2ddata.h"

#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/inspectionframeqty.h"
#include "paramsys/paramdoc.h"
#include "paramsys/prefs.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>

namespace sessiontest {
namespace {

using session::AnnotationBox;
using session::Box;

// Fixture for boxes on a C-scan view. addBox creates a box, place and placeCorners move its
// corners, writeStatistics fills its measurements, and texts and dashedRows read them back as the
// rows of the annotation table.
class Boxes : public CursorFixture
{
protected:
    void SetUp() override
    {
        CursorFixture::SetUp();
        mView = addView(QStringLiteral("cscan"), VT::CScan, sectorial());
        // Room on the scan axis: a time-based file's positions are frames.
        Transaction guard;
        config()->inspection()->frameQty()->setValue(100u);
    }
    void TearDown() override
    {
        // The unit system belongs to the system preferences and would outlast the test. Resetting
        // it here also covers a test that stops early at a failed assertion.
        setImperial(false);
        CursorFixture::TearDown();
    }

    template <class T = Box>
    T* addBox(const QString& name, int points = 4)
    {
        // An AnnotationBox goes into the session's annotation list; other box types pass no list.
        // With zero points the box has no corners, which the tests of a new box use.
        T* box = addCursorOf<T>(name, CT::Box, mView->objectName(), points,
            std::is_same_v<T, AnnotationBox> ? session()->annotations() : nullptr);
        Transaction guard;
        box->lockOnEncoder()->setValue(false);
        return box;
    }

    // A corner at a scan position, an index (user x) and a depth (user z).
    static void place(CursorPos* p, double scan, double index, double depth)
    {
        Transaction guard;
        // The index encoder is given back its own current value, so the scan position is the one
        // encoder coordinate that moves.
        p->setEncoderPosition(p->indexEncoder()->value().value(), scan);
        p->xUser()->setValue(datatype::Position(index));
        p->zUser()->setValue(datatype::Position(depth));
    }
    // The opposite corners (10, 5, 20) and (4, 9, 23): extents 6, 4 and 3.
    static void placeCorners(Box* box)
    {
        // Points 0 and 3 are the opposite corners; points 1 and 2 are not placed here. The scan
        // runs down from 10 to 4 while index and depth rise, so a box extent has to come out
        // positive whichever corner is larger.
        place(point(box, 0), 10.0, 5.0, 20.0);
        place(point(box, 3), 4.0, 9.0, 23.0);
    }

    static void setImperial(bool imperial)
    {
        Transaction guard;
        param::Prefs::systemPrefs()->unitSystem().setValue(
            imperial ? enums::Prefs::UnitSystem::Imperial : enums::Prefs::UnitSystem::Metric);
    }

    // The 28 texts in the order of the annotation table's columns; row 4,
    // the area, has no text operation of its own.
    static QStringList texts(const Box* box)
    {
        // Row numbers are 1-based and list positions 0-based, so row 21 is at(20). Rows 1 to 4 are
        // the extents and the area, 5 to 8 the centre, 9 to 18 the statistics, and 19 to 28 the
        // zone.
        Transaction guard(true);
        return { box->cursorPosDeltaScanText(), box->cursorPosDeltaIndexText(), box->cursorPosDeltaDepthText(),
            box->area()->uiLeaf()->contentsString(), box->cursorPosCenterScanText(),
            box->cursorPosCenterIndexText(), box->cursorPosCenterDepthText(),
            box->cursorPosCenterTrueDepthText(), box->defectMaxText(), box->defectMaxRefDbText(),
            box->defectMinText(), box->defectMeanText(), box->defectDepthText(), box->defectTrueDepthText(),
            box->defectMaxDText(), box->defectMinDText(), box->defectStandardDevText(), box->defectBondingText(),
            box->defectZoneScan1Text(), box->defectZoneScan2Text(), box->defectZoneDeltaScanText(),
            box->defectZoneIndex1Text(), box->defectZoneIndex2Text(), box->defectZoneDeltaIndexText(),
            box->defectZoneDepth1Text(), box->defectZoneDepth2Text(), box->defectZoneDeltaDepthText(),
            box->defectZoneAreaText() };
    }
    // The 1-based rows that read "--".
    static QList<int> dashedRows(const Box* box)
    {
        // The text has to be exactly "--" to count; dashes followed by a unit would not be listed.
        QList<int> rows;
        const QStringList all = texts(box);
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i) == QLatin1String("--"))
                rows << i + 1;
        }
        return rows;
    }
    // Every statistic written once, as the view side does after a reset.
    static void writeStatistics(Box* box)
    {
        Transaction guard;
        // The reset marks the measurements as not available, and each setter after it makes its
        // own leaf available again.
        box->resetStatistics();
        box->maxValue()->setValue(datatype::Amplitude(80.0));
        box->maxRefDbValue()->setValue(datatype::Gain(-2.0));
        box->minValue()->setValue(datatype::Amplitude(5.0));
        box->meanValue()->setValue(datatype::Amplitude(40.0));
        box->standardDeviation()->setValue(datatype::Amplitude(3.0));
        box->bondingRatio()->setValue(datatype::Percent(50.0));
        box->dbDropArea()->setValue(datatype::Area(12.0));
        // The last argument chooses the axis: false is the box's first, true its second. On a new
        // box these are scan and index, so scan gets 1 to 2 and index gets 3 to 4.
        box->setDbDropLimits(1.0, 2.0, false);
        box->setDbDropLimits(3.0, 4.0, true);
        // A scan and index box gets no depth limits from setDbDropLimits, so they are written
        // directly. That way a test can switch the axes to depth and still find values there.
        box->dbDropDepth1()->setValue(datatype::Length(5.0));
        box->dbDropDepth2()->setValue(datatype::Length(6.0));
        // All three peaks are placed on sample 20 of law 4.
        for (session::Peak* peak : {box->maxDepthValue(), box->maxPeak(), box->minPeak()})
            peak->calculateFromUTPos(20, 4);
    }

    session::View2dData* mView = nullptr;
};

TEST_F(Boxes, ANewBoxReadsZeroAndOnlyItsExtremesAreNotAvailable)
{
    // With no points there are no corners to measure, so the extents and the area are 0 and the
    // centre is not computed.
    Box* box = addBox(QStringLiteral("box"), 0);
    Transaction guard(true);
    EXPECT_EQ(box->className(), QStringLiteral("session::Box"));
    EXPECT_EQ(box->classTag(), Cursor::staticClassTag() + QStringLiteral("[session::Box]"));
    EXPECT_EQ(box->polymorphicType(), 2);
    // The axis codes start as 0 for scan and 1 for index.
    EXPECT_EQ(box->firstAxis(), 0);
    EXPECT_EQ(box->secondAxis(), 1);
    EXPECT_TRUE(box->zoneTexts().isEmpty());
    EXPECT_EQ(box->deltaScan()->value().value(), 0.0);
    EXPECT_EQ(box->deltaIndex()->value().value(), 0.0);
    EXPECT_EQ(box->deltaDepth()->value().value(), 0.0);
    EXPECT_EQ(box->area()->value().value(), 0.0);
    EXPECT_FALSE(box->centerPos()->isComputed());
    // The maximum, its reference dB value and the minimum start as not available. The mean and the
    // other statistics checked below start as available and read as ordinary values, here 0.
    EXPECT_TRUE(box->maxValue()->isNotAvailable());
    EXPECT_TRUE(box->maxRefDbValue()->isNotAvailable());
    EXPECT_TRUE(box->minValue()->isNotAvailable());
    EXPECT_FALSE(box->meanValue()->isNotAvailable());
    EXPECT_EQ(box->meanValue()->value().value(), 0.0);
    EXPECT_FALSE(box->standardDeviation()->isNotAvailable());
    EXPECT_FALSE(box->bondingRatio()->isNotAvailable());
    EXPECT_FALSE(box->dbDropArea()->isNotAvailable());
    // The drop limits count as available on a new box as well; it takes resetStatistics to mark
    // them otherwise.
    for (const auto* leaf : {box->dbDropScan1(), box->dbDropScan2()})
        EXPECT_FALSE(leaf->isNotAvailable());
    for (const auto* leaf : {box->dbDropIndex1(), box->dbDropIndex2()})
        EXPECT_FALSE(leaf->isNotAvailable());
    for (const auto* leaf : {box->dbDropDepth1(), box->dbDropDepth2()})
        EXPECT_FALSE(leaf->isNotAvailable());
}

TEST_F(Boxes, TheCornersGiveTheExtentsAndTheAxesChooseTheArea)
{
    Box* box = addBox(QStringLiteral("box"));
    placeCorners(box);
    {
        Transaction guard(true);
        EXPECT_NEAR(box->deltaScan()->value().value(), 6.0, 1e-9);
        EXPECT_NEAR(box->deltaIndex()->value().value(), 4.0, 1e-9);
        EXPECT_NEAR(box->deltaDepth()->value().value(), 3.0, 1e-9);
        // The default axes are scan and index, so the area is 6 times 4.
        EXPECT_NEAR(box->area()->value().value(), 24.0, 1e-9);
    }
    struct Case { int first, second; double area; };
    // With extents 6, 4 and 3, scan with index gives 24 and scan with depth gives 18, in either
    // order. The other pairs give index times depth, 12; this includes {0, 0}, where the scan
    // extent is not squared to 36.
    const Case cases[] = { {0, 1, 24.0}, {1, 0, 24.0}, {2, 0, 18.0}, {1, 2, 12.0}, {1, 1, 12.0}, {0, 0, 12.0} };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "," << c.second);
        Transaction guard;
        // The area is read while the transaction is still open, so it has to follow the axis codes
        // at once and not first at the commit.
        box->setAxisCodes(c.first, c.second);
        EXPECT_NEAR(box->area()->value().value(), c.area, 1e-9);
    }
}

TEST_F(Boxes, MovingACornerMovesTheExtentsTheAreaAndTheCentre)
{
    Box* box = addBox(QStringLiteral("box"));
    placeCorners(box);
    {
        Transaction guard(true);
        EXPECT_TRUE(box->centerPos()->isComputed());
        // The centre is the mean of the two corners: (10 + 4) / 2 = 7 in scan, (5 + 9) / 2 = 7 in
        // index and (20 + 23) / 2 = 21.5 in depth.
        EXPECT_NEAR(box->centerPos()->scanEncoder()->value().value(), 7.0, 1e-9);
        EXPECT_NEAR(box->centerPos()->xUser()->value().value(), 7.0, 1e-6);
        EXPECT_NEAR(box->centerPos()->zUser()->value().value(), 21.5, 1e-6);
    }
    // Corner 3 moves from (4, 9) to (2, 11) and keeps its depth. The extents become 10 - 2 = 8 and
    // 11 - 5 = 6, the area 48, and the centre (6, 8).
    place(point(box, 3), 2.0, 11.0, 23.0);
    Transaction guard(true);
    EXPECT_NEAR(box->deltaScan()->value().value(), 8.0, 1e-9);
    EXPECT_NEAR(box->deltaIndex()->value().value(), 6.0, 1e-9);
    EXPECT_NEAR(box->area()->value().value(), 48.0, 1e-9);
    EXPECT_NEAR(box->centerPos()->scanEncoder()->value().value(), 6.0, 1e-9);
    EXPECT_NEAR(box->centerPos()->xUser()->value().value(), 8.0, 1e-6);
}

TEST_F(Boxes, ASetterMakesItsLeafAvailableEvenWhenNothingChanges)
{
    Box* box = addBox(QStringLiteral("box"));
    {
        Transaction guard;
        // A new box's mean is already available, so the reset is needed to see the setter switch
        // it back.
        box->resetStatistics();
    }
    Transaction guard;
    // The stamp is taken before the call, to show that turning available is not recorded as a
    // change of value.
    const quint64 stamp = box->meanValue()->changeStamp();
    // The mean already holds 0, so the setter reports no change, yet the leaf becomes available. A
    // measured 0 can thus be told from a value that was not measured.
    EXPECT_FALSE(box->meanValue()->setValue(datatype::Amplitude(0.0)));
    EXPECT_FALSE(box->meanValue()->isNotAvailable());
    EXPECT_EQ(box->meanValue()->changeStamp(), stamp);
    EXPECT_FALSE(box->meanValue()->isAffected());
    // Here the value differs, so the setter reports a change as well as making the leaf available.
    EXPECT_TRUE(box->maxValue()->setValue(datatype::Amplitude(55.0)));
    EXPECT_FALSE(box->maxValue()->isNotAvailable());
    // A locked leaf keeps its value and still becomes available.
    box->minValue()->setLockState(param::Param::LOCKED);
    EXPECT_FALSE(box->minValue()->setValue(datatype::Amplitude(9.0)));
    EXPECT_FALSE(box->minValue()->isNotAvailable());
    // The refused 9.0 left the old value, so a leaf that is available may still hold a value from
    // before the lock.
    EXPECT_EQ(box->minValue()->value().value(), 0.0);
}

TEST_F(Boxes, TheDbDropLimitsGoToTheAxisTheyAreGivenFor)
{
    Box* box = addBox(QStringLiteral("box"));
    Transaction guard;
    // Depth is made the second axis, so the limits passed with true must reach the depth leaves
    // and not the index leaves.
    box->setAxisCodes(Box::ScanAxis, Box::DepthAxis);
    // The reset marks all limits as not available, so a leaf that is available afterwards must
    // have been written by setDbDropLimits.
    box->resetStatistics();
    box->setDbDropLimits(3.0, 7.0, true);
    EXPECT_EQ(box->dbDropDepth1()->value().value(), 3.0);
    EXPECT_EQ(box->dbDropDepth2()->value().value(), 7.0);
    EXPECT_FALSE(box->dbDropDepth1()->isNotAvailable());
    // The scan leaves belong to the first axis, which was not given any limits, and so stay not
    // available.
    for (const auto* leaf : {box->dbDropScan1(), box->dbDropScan2()})
        EXPECT_TRUE(leaf->isNotAvailable());
    for (const auto* leaf : {box->dbDropIndex1(), box->dbDropIndex2()})
        EXPECT_TRUE(leaf->isNotAvailable());
    // An axis code the box cannot span writes nothing.
    box->setAxisCodes(Box::ScanAxis, 5);
    // The second axis now has code 5, which matches no leaf pair. Depth keeps its 3 from the call
    // before, and scan and index stay not available.
    box->setDbDropLimits(1.0, 2.0, true);
    EXPECT_EQ(box->dbDropDepth1()->value().value(), 3.0);
    EXPECT_TRUE(box->dbDropIndex1()->isNotAvailable());
    EXPECT_TRUE(box->dbDropScan1()->isNotAvailable());
}

TEST_F(Boxes, TheTextsShowDashesForAxesTheBoxDoesNotSpan)
{
    Box* box = addBox(QStringLiteral("box"));
    placeCorners(box);
    writeStatistics(box);
    // The box spans scan and index, so the dashes stand in the depth rows: the extent (3), the
    // centre's depth and true depth (7, 8) and the zone's depth (25 to 27). All statistics were
    // written, so no dash comes from a missing measurement. Rows 13 and 14, the depth of the
    // deepest echo, are still shown.
    EXPECT_EQ(dashedRows(box), (QList<int> {3, 7, 8, 25, 26, 27}));
    const QStringList shown = texts(box);
    // A time-based file: the scan extent counts frames, as the centre does.
    EXPECT_EQ(shown.at(0), QStringLiteral("6.00 frm"));
    EXPECT_EQ(shown.at(1), QStringLiteral("4.00 mm"));
    EXPECT_EQ(shown.at(3), QStringLiteral("24.00 mm²"));
    EXPECT_EQ(shown.at(8), QStringLiteral("80.0%"));
    // Row 21 is the zone's scan extent, 2 - 1 = 1. This text has no blank before its unit, unlike
    // the box's own extents above.
    EXPECT_EQ(shown.at(20), QStringLiteral("1.00mm"));
    {
        Transaction guard;
        // The box now spans index and depth, so the dashes move to the scan rows: the extent, the
        // centre and the zone's three scan cells. The depth rows show the values that
        // writeStatistics wrote directly.
        box->setAxisCodes(Box::IndexAxis, Box::DepthAxis);
    }
    EXPECT_EQ(dashedRows(box), (QList<int> {1, 5, 19, 20, 21}));
    // The area follows the axes too: index 4 times depth 3.
    EXPECT_EQ(texts(box).at(3), QStringLiteral("12.00 mm²"));
}

// The scan extent is told in the unit of the centre's scan position beside
// it: frames in a time-based file, millimetres once the scan is encoded.
TEST_F(Boxes, TheScanExtentCountsInTheUnitOfTheCentresScanPosition)
{
    Box* box = addBox(QStringLiteral("box"));
    placeCorners(box);
    // Strips the leading number and blanks, so "6.00 frm" becomes "frm". The text is taken by
    // value because remove() changes it in place.
    const auto unitText = [](QString text) {
        return text.remove(QRegularExpression(QStringLiteral("^[-+0-9.,\\s]+")));
    };
    struct Case { const char* name; enums::Encoder::Setup::E setup; param::Unit unit; };
    const Case cases[] = {
        { "time-based", enums::Encoder::Setup::TimeBased, param::UnitFrame },
        { "encoded", enums::Encoder::Setup::ScanAxisOnly, param::UnitMillimetre },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Transaction guard;
            // The same box is kept while the encoder set-up changes under it, so its unit must
            // follow the configuration and not stay as it was at creation. The guard ends before
            // the texts are read.
            config()->encoders()->setup()->setValue(enums::Encoder::Setup::Value(c.setup));
        }
        Transaction guard(true);
        EXPECT_EQ(box->deltaScan()->unit(), c.unit);
        EXPECT_EQ(box->centerPos()->scanEncoder()->unit(), c.unit);
        const QString extent = box->cursorPosDeltaScanText();
        const QString centre = box->cursorPosCenterScanText();
        EXPECT_EQ(unitText(extent), unitText(centre)) << extent.toStdString() << " | " << centre.toStdString();
        // The search for "mm" can tell the two units apart, because "frm" holds a single m.
        EXPECT_EQ(extent.contains(QStringLiteral("mm")), c.unit == param::UnitMillimetre) << extent.toStdString();
        // The index extent stays a length.
        EXPECT_EQ(box->deltaIndex()->unit(), param::UnitMillimetre);
    }
}

TEST_F(Boxes, AfterAResetEveryMeasurementReadsDashesAndTheCornerTextsStay)
{
    Box* box = addBox(QStringLiteral("box"));
    placeCorners(box);
    writeStatistics(box);
    // Taken while every statistic is filled in, as the reference for the rows that must survive
    // the reset.
    const QStringList before = texts(box);
    {
        Transaction guard;
        box->resetStatistics();
    }
    const QStringList after = texts(box);
    // Rows 1 to 8 come from the corners, which a reset of the statistics does not touch.
    EXPECT_EQ(after.mid(0, 8), before.mid(0, 8));
    QList<int> expected;
    for (int row = 9; row <= 28; ++row)
        expected << row;
    QList<int> dashed = dashedRows(box);
    // Rows 3, 7 and 8 read dashes before the reset too, since the box does not span depth. They
    // are removed so that the comparison covers rows 9 to 28 alone.
    dashed.erase(std::remove_if(dashed.begin(), dashed.end(), [](int row) { return row <= 8; }), dashed.end());
    EXPECT_EQ(dashed, expected);
}

TEST_F(Boxes, AZoneExtentIsSignedWithoutABlankAndTheReferenceDbStaysInDb)
{
    // Two points are too few for an area, which the check of "0.00 mm²" below relies on.
    Box* box = addBox(QStringLiteral("box"), 2);
    {
        Transaction guard;
        // The first limit is the larger one on purpose. The zone's extent is the second minus the
        // first, 3 - 7 = -4, and keeps its sign, whereas a box extent is positive.
        box->dbDropScan1()->setValue(datatype::Length(7.0));
        box->dbDropScan2()->setValue(datatype::Length(3.0));
        // The leaf shows one decimal, so -3.24 reads "-3.2 dB".
        box->maxRefDbValue()->setValue(datatype::Gain(-3.24));
    }
    {
        Transaction guard(true);
        EXPECT_EQ(box->defectZoneScan1Text(), QStringLiteral("7.00 mm"));
        EXPECT_EQ(box->defectZoneScan2Text(), QStringLiteral("3.00 mm"));
        EXPECT_EQ(box->defectZoneDeltaScanText(), QStringLiteral("-4.00mm"));
        EXPECT_EQ(box->defectMaxRefDbText(), QStringLiteral("-3.2 dB"));
        // Fewer than four points: the area shows 0 with its unit.
        EXPECT_EQ(box->area()->uiLeaf()->contentsString(), QStringLiteral("0.00 mm²"));
    }
    // Lengths are now told in inches, while a gain has no metric or imperial form and must read as
    // before. TearDown switches back to metric.
    setImperial(true);
    Transaction guard(true);
    EXPECT_EQ(box->defectMaxRefDbText(), QStringLiteral("-3.2 dB"));
    EXPECT_NE(box->defectZoneScan1Text(), QStringLiteral("7.00 mm"));
    EXPECT_TRUE(box->defectZoneDeltaScanText().endsWith(QStringLiteral("in")))
        << box->defectZoneDeltaScanText().toStdString();
    // A box without an area shows a number in this unit system too, and not the dashes of a
    // missing measurement.
    EXPECT_FALSE(box->area()->uiLeaf()->contentsString().startsWith(QStringLiteral("--")));
}

TEST_F(Boxes, TheMeasurementLeavesHaveTheirNamesTextsAndTags)
{
    Box* box = addBox(QStringLiteral("box"), 0);
    struct Case { const char* name; const char* shortName; const char* help; };
    // The order matters: entry i is compared with the i-th measurement child of the box. A null
    // short name marks a peak, which is checked by its class alone.
    const Case cases[] = {
        {"boxDeltaScan", "Box Width", "The width of the box."},
        {"boxDeltaIndex", "Box Height", "The height of the box."},
        {"boxDeltaDepth", "Box Height", "The height of the box."},
        {"boxArea", "Box Area", "The area of the box."},
        {"boxCenterPos", "Box Center Pos", "The center point of the box"},
        {"boxMaxValue", "Max Value", "The max value point in the box"},
        {"BoxMaxRefDbValue", "Max reference dB value", "The max value point in reference dB in the box"},
        {"boxMinValue", "Min Value", "The min value point in the box"},
        {"boxMeanValue", "Mean Value", "The mean value in the box"},
        {"maxDepthValue", nullptr, nullptr},
        {"maxPeak", nullptr, nullptr},
        {"minPeak", nullptr, nullptr},
        {"boxStandardDeviation", "Standard Deviation", "The standard deviation in the box"},
        {"boxBondingRatio", "Bonding Ratio", "The bonding ratio in the box"},
        {"dbDropArea", "6db Drop Area", "The 6db Drop Area in the box"},
        {"dbDropScan1", "6db Drop Scan", "The 6db Drop scan axis position in the box"},
        {"dbDropScan2", "6db Drop Scan", "The 6db Drop scan axis position in the box"},
        {"dbDropIndex1", "6db Drop Index", "The 6db Drop index axis position in the box"},
        {"dbDropIndex2", "6db Drop Index", "The 6db Drop index axis position in the box"},
        {"dbDropDepth1", "6db Drop Depth", "The 6db Drop depth axis position in the box"},
        {"dbDropDepth2", "6db Drop Depth", "The 6db Drop depth axis position in the box"},
    };
    Transaction guard(true);
    const QList<param::Param*>& children = box->children();
    // The children that come from the cursor stand first, so the measurements are found by
    // counting back from the end. A child added after them would shift every comparison below. The
    // sizes are cast to int so that a shortage shows as a negative number and does not wrap
    // around.
    const int cursorChildren = int(children.size()) - int(std::size(cases));
    // Stops the test before a negative offset is used as an index.
    ASSERT_GE(cursorChildren, 0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const param::Param* child = children.at(cursorChildren + int(i));
        EXPECT_EQ(child->objectName(), QLatin1String(c.name));
        if (!c.shortName) {
            EXPECT_EQ(child->className(), QStringLiteral("session::Peak"));
            continue;
        }
        // The short and the long name are the same text for these leaves.
        EXPECT_EQ(child->uiNameShort(), QLatin1String(c.shortName));
        EXPECT_EQ(child->uiNameLong(), QLatin1String(c.shortName));
        EXPECT_EQ(child->helpString(), QLatin1String(c.help));
        EXPECT_TRUE(child->className().startsWith(QStringLiteral("session::Box::")));
    }
    // A class tag is the tag of the base class followed by the leaf's own class name in brackets;
    // the centre below does the same on top of the cursor position's tag.
    EXPECT_EQ(box->maxValue()->classTag(), param::LeafT<datatype::Amplitude>::staticClassTag()
            + QStringLiteral("[session::Box::MaxValue]"));
    EXPECT_EQ(box->centerPos()->classTag(), CursorPos::staticClassTag() + QStringLiteral("[session::Box::CenterPos]"));
    EXPECT_EQ(box->dbDropArea()->className(), QStringLiteral("session::Box::DbDropArea"));
    // The extents and the area are computed from the corners, so they must not be enabled for
    // input in the user interface.
    for (const param::Leaf* computed : std::initializer_list<const param::Leaf*> {
             box->deltaScan(), box->deltaIndex(), box->deltaDepth(), box->area() }) {
        EXPECT_FALSE(computed->isUiEnabled());
        EXPECT_EQ(int(computed->widgetProperties()), 127);
    }
    // The one decimal used when the reference dB value is written as text.
    EXPECT_EQ(box->maxRefDbValue()->precision(), 1);
}

TEST_F(Boxes, TheDocumentOfABoxListsItsChildrenInOrder)
{
    Box* box = addBox(QStringLiteral("box"), 0);
    // Saves the box and returns the tag names of its direct child elements in document order. The
    // class attribute is handed out just when a caller asks for it.
    const auto listed = [box](QString* className = nullptr) {
        Transaction guard(true);
        param::ParamDoc doc(nullptr, param::ParamDoc::debug);
        const QDomElement element = box->saveXml(doc);
        EXPECT_EQ(element.tagName(), QStringLiteral("box"));
        if (className)
            *className = element.attribute(QStringLiteral("class"));
        QStringList names;
        for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            names << e.tagName();
        return names;
    };
    QString className;
    // Listed before rawPeak() and peak() are called, because those calls create the peaks and so
    // change the list.
    const QStringList unmade = listed(&className);
    EXPECT_EQ(className, QStringLiteral("session::Box"));
    const QStringList measurements {QStringLiteral("boxDeltaScan"), QStringLiteral("boxDeltaIndex"),
        QStringLiteral("boxDeltaDepth"), QStringLiteral("boxArea"), QStringLiteral("boxCenterPos"),
        QStringLiteral("boxMaxValue"), QStringLiteral("BoxMaxRefDbValue"), QStringLiteral("boxMinValue"),
        QStringLiteral("boxMeanValue"), QStringLiteral("maxDepthValue"), QStringLiteral("maxPeak"),
        QStringLiteral("minPeak"), QStringLiteral("boxStandardDeviation"), QStringLiteral("boxBondingRatio"),
        QStringLiteral("dbDropArea"), QStringLiteral("dbDropScan1"), QStringLiteral("dbDropScan2"),
        QStringLiteral("dbDropIndex1"), QStringLiteral("dbDropIndex2"), QStringLiteral("dbDropDepth1"),
        QStringLiteral("dbDropDepth2")};
    // The peaks are listed once made, each after its found flag.
    ASSERT_EQ(unmade.size(), 24 + measurements.size()) << unmade.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(unmade.first(), QStringLiteral("cursorType"));
    // The first 24 elements are those of the cursor, from cursorType on, and the measurements fill
    // the rest in their fixed order.
    EXPECT_EQ(unmade.mid(24), measurements);
    {
        Transaction guard;
        // The returned peaks are not used; the calls are made for their effect of creating them,
        // hence the writing transaction.
        box->rawPeak();
        box->peak();
    }
    QStringList expected = unmade;
    // Each peak is expected right behind its flag. The second position is looked up after the
    // first insertion has shifted the list, and indexOf compares whole names, so "peakFound" does
    // not match "rawPeakFound".
    expected.insert(expected.indexOf(QStringLiteral("rawPeakFound")) + 1, QStringLiteral("rawPeak"));
    expected.insert(expected.indexOf(QStringLiteral("peakFound")) + 1, QStringLiteral("peak"));
    EXPECT_EQ(listed(), expected);
    // Both new elements stand before the measurements, which therefore start at 24 + 2 = 26.
    EXPECT_EQ(expected.mid(26), measurements);
}

// --- annotation boxes ---

TEST_F(Boxes, AnAnnotationBoxHasFourTextsAndFallsBackToTheFirst)
{
    AnnotationBox* box = addBox<AnnotationBox>(QStringLiteral("note"));
    {
        Transaction guard(true);
        // An annotation box reports the class name and the polymorphic type of a plain box, so
        // neither of them tells the two apart.
        EXPECT_EQ(box->className(), QStringLiteral("session::Box"));
        EXPECT_EQ(box->polymorphicType(), 2);
        ASSERT_EQ(box->annotationTextCount(), 4);
        const QStringList names {QStringLiteral("annotationText"), QStringLiteral("annotationText2"),
            QStringLiteral("annotationText3"), QStringLiteral("annotationText4")};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(box->annotationText(i)->objectName(), names.at(i));
            EXPECT_EQ(box->annotationText(i)->parentParam(), box);
            EXPECT_TRUE(box->textAt(i).isEmpty());
        }
    }
    {
        Transaction guard;
        // Valid indexes run from 0 to 3. The write to index 4 has no text to go to and is dropped,
        // and it must not land in the first text either.
        box->setTextAt(QStringLiteral("first"), 0);
        box->setTextAt(QStringLiteral("fifth"), 4);
    }
    Transaction guard(true);
    // An index outside the range, too large or negative, reads the first text. The expected
    // "first" also shows that "fifth" was not stored.
    for (int index : {4, 7, -1}) {
        EXPECT_EQ(box->textAt(index), QStringLiteral("first")) << index;
        EXPECT_EQ(box->commentText(index), QStringLiteral("first")) << index;
    }
    // The fallback depends on the index and not on the content: texts 1 to 3 are empty and are
    // returned empty.
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(box->commentText(i).isEmpty()) << i;
}

TEST_F(Boxes, AChangeInsideAnAnnotationBoxOrOfItsViewModeMarksIt)
{
    AnnotationBox* box = addBox<AnnotationBox>(QStringLiteral("note"));
    placeCorners(box);
    {
        // Peaks that are not measured yet are invalid.
        Transaction guard;
        box->resetStatistics();
    }
    using DA = enums::viewoptions::DepthAmplitude;
    struct Case { const char* what; std::function<void()> change; };
    // The cases run in this order on one box and build on each other. The amplitude mode, for one,
    // is a real change because the case before it set the depth mode.
    const Case cases[] = {
        {"a text", [&] { box->setTextAt(QStringLiteral("crack"), 1); }},
        {"a corner", [&] { point(box, 3)->setEncoderPosition(0.0, 2.0); }},
        {"depth mode", [&] { mView->options()->depthPathMode()->setValue(DA::Value(DA::DepthMode)); }},
        {"amplitude mode", [&] { mView->options()->depthPathMode()->setValue(DA::Value(DA::AmplitudeMode)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a transaction of its own, which ends with the loop's round and commits the
        // change.
        Transaction guard;
        // The mark of the case before must be gone once its transaction has ended, or the check
        // after the change would prove nothing.
        ASSERT_FALSE(box->isAffected());
        c.change();
        EXPECT_TRUE(box->isAffected());
    }
    // The changes were committed, not undone by the box's own check.
    Transaction guard(true);
    EXPECT_EQ(box->textAt(1), QStringLiteral("crack"));
    // The corner case moved point 3 to scan 2, so the extent is 10 - 2 = 8.
    EXPECT_NEAR(box->deltaScan()->value().value(), 8.0, 1e-9);
}

TEST_F(Boxes, AnAnnotationBoxOfAViewThatIsGoneIsStillComplete)
{
    AnnotationBox* box = nullptr;
    // Creating the box is expected to write to the log, so it runs inside logOf, which returns the
    // text for the check below.
    const std::string log = logOf([&] {
        box = addCursorOf<AnnotationBox>(
            QStringLiteral("orphan"), CT::Box, QStringLiteral("removedView"), 4, session()->annotations());
    });
    // The message names the view that was not found, so the log tells which view the box belongs
    // to.
    EXPECT_NE(log.find("removedView"), std::string::npos) << log;
    Transaction guard(true);
    // The missing view does not cut the creation short: the box has its four texts and stands in
    // the session's annotation list.
    EXPECT_EQ(box->annotationTextCount(), 4);
    EXPECT_EQ(session()->annotations()->count(), 1u);
}

// Closing a file puts its lists on death row one by one; the boxes, cursors
// and annotations already going are not asked their encoder ranges through
// an owner view whose list is gone.
TEST_F(Boxes, ClosingTheFileLogsNoLookupThroughItsGoneViewList)
{
    // Names of their own: each failed lookup is logged once per process.
    addBox(QStringLiteral("closingBox"));
    // A box, an annotation box and a cursor are all on the same view, so each kind is present when
    // the file goes.
    addBox<AnnotationBox>(QStringLiteral("closingNote"));
    addCursor(QStringLiteral("closingCursor"), CT::Cartesian, mView->objectName(), 1);
    const std::string log = logOf([&] {
        Transaction guard;
        static_cast<param::ParamList*>(files())->removeChild(mFile);
        // The commit runs inside the lambda, so whatever the removal logs on the way is part of
        // the captured text.
        Transaction::validateAndCommitOrCancel();
    });
    // The file was removed above, so the fixture's pointer is cleared before the base class tears
    // down.
    mFile = nullptr;
    EXPECT_EQ(files()->children().size(), 0);
    EXPECT_EQ(log.find("doesn't exist anymore"), std::string::npos) << log;
}

} // namespace
} // namespace sessiontest
