// View captions, cursor cells, the per-view cursor tables and the
// measurements table, read from a session's views and cursors.
#include "reportfixture.h"
#include "../../session/tests/readingwalksetups.h"

#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "session/cursors/axis.h"
#include "session/cursors/box.h"

#include "ylib/numbertext.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace reporttest {
namespace {

using Choice = YReportMaker::CellChoice;

// Checks the texts YReportMaker makes from a session's views and cursors: captions, single cells,
// the table of one view and the measurements table. A test adds views and cursors to the session,
// describes them as entries, and compares the result mostly with the position leaves' own texts,
// so units and precision follow the session. viewCursorTable takes its entry directly, while
// measurementsTable works on what setContents was given before. Tables are lists of columns with
// the title first, which titles() and row() turn into comparable lists. This filler marks a cell
// that a row does not use, whereas "N/A" marks a reading that is not available.
const QString kFiller = QStringLiteral("    ---   ");

class ReportCellsTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        // The base set-up opens the file whose id the maker is built with, so it has to run first.
        ReportFixture::SetUp();
        mMaker = std::make_unique<YReportMaker>(fileId(), QString());
    }
    void TearDown() override
    {
        // The maker is destroyed while the file it was built for is still there; the base
        // tear-down follows.
        mMaker.reset();
        ReportFixture::TearDown();
    }

    // A cursor whose points sit at samples s, s + 10, ... of beam `law`.
    Cursor* placed(const QString& name, CT::E kind, const QString& view, int points, int sample, int law = 3,
                   const cursor::AxisPair& axes = cursor::AxisPair())
    {
        Cursor* c = addCursor(name, kind, view, points, -1, axes);
        setShortName(c, name, QStringLiteral("Cursor ") + name);
        Transaction guard;
        c->wasPositioned()->setValue(false);
        // Points lie ten samples apart on one law: four points from sample 40 sit at 40, 50, 60
        // and 70. A box cursor thus has four distinct corners to tell apart.
        for (int i = 0; i < points; ++i)
            point(c, i)->calculateFromUTPos(sample + 10 * i, law);
        return c;
    }
    QString view(const QString& name, VT::E type, config::Scan* shown = nullptr)
    {
        // Returns the name because entries refer to views by name. A null scan means the sectorial
        // one here, so a test that needs a view without a scan calls addView itself.
        return addView(name, type, shown ? shown : sectorial())->objectName();
    }
    config::Scan* tofdScan()
    {
        {
            // The probe has to exist before the scan's transmitter and receiver refer to it by its
            // name "mono".
            Transaction guard;
            config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
        }
        config::Scan* tofd = addScan(QStringLiteral("T"), "config::TOFD");
        Transaction guard;
        tofd->elements().probeNameTx()->setValue(BaseType<QString>(QStringLiteral("mono")));
        tofd->elements().probeNameRx()->setValue(BaseType<QString>(QStringLiteral("mono")));
        return tofd;
    }
    static QStringList titles(const YReportMaker::ReportTable& table)
    {
        QStringList out;
        // value() gives an empty string for a column without cells, so a malformed table shows up
        // as a failed comparison instead of stopping the test run.
        for (const QStringList& column : table)
            out << column.value(0);
        return out;
    }
    // Collects cell r of the columns from left to right; row 0 holds the titles, so the first
    // cursor is row 1. A column that is too short contributes an empty string.
    static QStringList row(const YReportMaker::ReportTable& table, int r)
    {
        QStringList out;
        for (const QStringList& column : table)
            out << column.value(r);
        return out;
    }

    std::unique_ptr<YReportMaker> mMaker;
};

TEST_F(ReportCellsTest, CaptionsNameTheViewAndItsScan)
{
    // This is the second scan of the file, which is why its captions start with "S2" while the
    // sectorial scan is "S1".
    config::Scan* tofd = tofdScan();
    // A number other than 0 goes in front with a colon, so type 2 with number 2 reads "2: S1
    // D-Scan". The scan matters as well as the type: type 0 reads "S-Scan" on the sectorial scan
    // and "L-Scan" on the TOFD scan. Type 38 has no scan text, yet its number still shows, as "1:
    // ".
    const struct Case {
        const char* name;
        VT::E type;
        bool onTofd;
        int number;
        const char* caption;
    } cases[] = {
        {"sector", VT::E(0), false, 0, "S1 S-Scan"},
        // Every type that opens as the D-scan is named as its view, "D-Scan
        // View", is titled: recorded, scrolling and encoded alike.
        {"bscan", VT::E(2), false, 2, "2: S1 D-Scan"},
        {"scrolling", VT::E(18), false, 0, "S1 D-Scan"},
        {"analysisbscan", VT::E(8), false, 0, "S1 D-Scan"},
        {"livedscan", VT::E(22), false, 0, "S1 D-Scan"},
        {"encodedbscan", VT::E(24), false, 0, "S1 D-Scan"},
        {"encodeddscan", VT::E(26), false, 0, "S1 D-Scan"},
        {"cscan", VT::E(7), false, 0, "S1 C-Scan"},
        {"scrollingcscan", VT::E(19), false, 0, "S1 C-Scan"},
        {"tofd", VT::E(31), true, 3, "3: S2 TOFD"},
        {"tofdsector", VT::E(0), true, 0, "S2 L-Scan"},
        {"mergedend", VT::E(38), false, 0, ""},
        {"mergedend1", VT::E(38), false, 1, "1: "},
        {"scrollingtop", VT::E(21), false, 0, "S1 Top View"},
        {"encodedtop", VT::E(28), false, 0, "S1 Top View"},
        // The calibration sheet's curve views, as their views are titled.
        {"sensitivity", VT::E(43), false, 3, "3: S1 Sensitivity Curve"},
        {"tcgcurve", VT::E(44), false, 0, "S1 TCG Calibration Curve"},
        {"wedgedelay", VT::E(45), false, 4, "4: S1 Wedge Delay Curve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = view(QLatin1String(c.name), c.type, c.onTofd ? tofd : nullptr);
        EXPECT_EQ(mMaker->viewCaption(entry(name, c.type, {}, c.number)), QLatin1String(c.caption));
    }
    addView(QStringLiteral("noscan"), VT::E(0), nullptr);
    // Without a scan, or without a view of that name, the caption is null and even the number 2 is
    // left out. The test asks for null because an empty text would also pass for a view that
    // merely has nothing to show.
    EXPECT_TRUE(mMaker->viewCaption(entry(QStringLiteral("noscan"), 0, {}, 2)).isNull());
    EXPECT_TRUE(mMaker->viewCaption(entry(QStringLiteral("missing"), 0, {}, 2)).isNull());
}

TEST_F(ReportCellsTest, CellTextsFollowTheSelectorAndTheQuantity)
{
    const QString sector = view(QStringLiteral("sector"), VT::E(0));
    Cursor* c1 = placed(QStringLiteral("C1"), CT::Cartesian, sector, 1, 40);
    auto* gate = addGate(QStringLiteral("G1"), CT::Gate, sector, 2);
    setShortName(gate, QStringLiteral("G1"), QStringLiteral("Gate A"));
    auto* box = addCursorOf<session::Box>(QStringLiteral("B1"), CT::Box, sector, 4);
    setShortName(box, QStringLiteral("B1"), QStringLiteral("Box 1"));
    // Two points are too few for selector 4, which reads the fourth corner, so the cell must
    // answer "N/A" rather than reach past the last point.
    auto* shortBox = addCursorOf<session::Box>(QStringLiteral("B2"), CT::Box, sector, 2);
    Cursor* freehand = placed(QStringLiteral("F1"), CT::Freehand, sector, 2, 40);
    session::CursorPos* p = point(c1, 0);
    const QString na = QStringLiteral("N/A");
    // A choice is a selector and a quantity. Selector 0 reads the first point, 1 and 4 read the
    // box's points 0 and 3, 5 reads the peak and 6 the flank. So {4, 3} on the four-point box is
    // quantity 3, SD, of point 3. Selectors and quantities that do not exist end in "N/A" like a
    // missing reading does.
    const struct Case {
        const char* name;
        Cursor* cursor;
        Choice choice;
        QString value;
    } cases[] = {
        {"title cell", c1, {0, 0}, na},
        {"BPL", c1, {0, 1}, shown(p->metalPath())},
        {"Depth", c1, {0, 2}, shown(p->zUser())},
        {"SD", c1, {0, 3}, shown(p->xUser())},
        {"Amplitude", c1, {0, 4}, shown(p->amplitude())},
        {"Angle", c1, {0, 5}, shown(p->angle())},
        {"Beam", c1, {0, 6}, shown(p->focalLaw())},
        {"Scan Frame", c1, {0, 7}, shown(p->scanFrame())},
        {"Scan Axis", c1, {0, 9}, shown(p->scanEncoderUser())},
        {"Cross", c1, {0, 11}, na},
        {"unknown quantity", c1, {0, 40}, na},
        {"unknown selector", c1, {9, 1}, na},
        {"point 2 of a one-point cursor", c1, {2, 1}, na},
        {"peak not found", gate, {5, 1}, na},
        {"flank not found", gate, {6, 4}, na},
        {"box top left", box, {1, 2}, shown(point(box, 0)->zUser())},
        {"box bottom right", box, {4, 3}, shown(point(box, 3)->xUser())},
        {"box with two points", shortBox, {4, 3}, na},
        {"freehand length", freehand, {0, 1}, QStringLiteral("L: ") + shown(freehand->abs3dLength())},
        {"delta of one point", c1, {0, 17}, na},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mMaker->cursorValueText(c.choice, c.cursor), c.value);
    }
    // Text and leaf differ on purpose for a freehand cursor: the text of quantity 1 is the drawn
    // length with "L: ", while the leaf for the same choice is still the sound path of its first
    // point.
    EXPECT_EQ(mMaker->cursorValueLeaf({0, 1}, freehand), point(freehand, 0)->metalPath()->uiLeaf());

    // Set after the cases above, which need the peak to be missing. The one flag opens both
    // readings: the peak's sound path and the flank's amplitude.
    setPeak(gate, true);
    EXPECT_EQ(mMaker->cursorValueText({5, 1}, gate), shown(gate->peak()->metalPath()));
    EXPECT_EQ(mMaker->cursorValueText({6, 4}, gate), shown(gate->flank()->amplitude()));
    // No sizing curve or TCG is active on the scan: no reference values.
    EXPECT_EQ(mMaker->cursorValueText({5, 14}, gate), na);
    EXPECT_EQ(mMaker->cursorValueText({5, 16}, gate), na);
    EXPECT_EQ(mMaker->cursorValueText({0, 16}, gate), na);

    // The long form joins the long and the short name, as in "Cursor C1 (C1)". Box corners use the
    // short name in both forms, and a gate's peak and flank are marked "^" and "/" in the short
    // form but spelled out in the long one. Selector 7 names nothing and gives "---".
    const struct Name {
        Cursor* cursor;
        Choice choice;
        bool longForm;
        const char* text;
    } names[] = {
        {c1, {0, 1}, false, "C1"},          {c1, {0, 1}, true, "Cursor C1 (C1)"},
        {box, {1, 0}, true, "B1[Top, Left]"}, {box, {4, 0}, false, "B1[Bot, Right]"},
        {gate, {5, 0}, false, "G1^"},       {gate, {5, 0}, true, "Gate A (Peak)"},
        {gate, {6, 0}, true, "Gate A (Flank)"}, {gate, {6, 0}, false, "G1/"},
        {c1, {7, 0}, true, "---"},
    };
    for (const Name& n : names)
        EXPECT_EQ(YReportMaker::cursorNameText(n.choice, n.cursor, n.longForm), QLatin1String(n.text));
    // The title depends on the selector too: quantity 4 is "Amplitude" for a point but "Peak" for
    // selectors 5 and 6. Quantities 0 and 18 lie just outside the titled range 1 to 17 and give
    // "---", which the last test of the file uses as its end mark.
    const struct Title {
        Choice choice;
        const char* title;
    } labels[] = {{{0, 4}, "Amplitude"}, {{5, 4}, "Peak"}, {{6, 4}, "Peak"}, {{0, 16}, "Ref dB"},
                  {{0, 17}, "Delta"},    {{0, 0}, "---"},  {{0, 18}, "---"}};
    for (const Title& t : labels)
        EXPECT_EQ(YReportMaker::quantityLabel(t.choice), QLatin1String(t.title));

    // Columns of 1, 3 and 2 cells are filled up to the longest, so the first gains two fillers and
    // the last gains one.
    YReportMaker::ReportTable table{{"a"}, {"a", "b", "c"}, {"a", "b"}};
    YReportMaker::padTableColumns(table);
    EXPECT_EQ(table.at(0), QStringList({"a", kFiller, kFiller}));
    EXPECT_EQ(table.at(2), QStringList({"a", "b", kFiller}));
}

TEST_F(ReportCellsTest, APeakInAViewWithoutAScanReadsNotAvailable)
{
    addView(QStringLiteral("noscan"), VT::E(1), nullptr);
    auto* gate = addGate(QStringLiteral("G1"), CT::Gate, QStringLiteral("noscan"), 2);
    // With the peak found, the missing scan is the one reason left for the reference amplitude to
    // be "N/A". The reference comes from the scan's curves, so the lookup has to cope with a null
    // scan.
    setPeak(gate, true);
    EXPECT_EQ(mMaker->cursorValueText({5, 15}, gate), QStringLiteral("N/A"));
    const YReportMaker::ReportTable table =
        mMaker->viewCursorTable(entry(QStringLiteral("noscan"), 1, {QStringLiteral("G1")}));
    ASSERT_FALSE(table.isEmpty());
    EXPECT_EQ(table.first().first(), QString()) << "no caption, no column removed";
    // The same view type on a scan without curves keeps five columns in the next test; here all
    // eight stay, as there is no scan to decide what to drop.
    EXPECT_EQ(table.size(), 8);
}

// Compares the column titles per view type. The title cell carries the caption, so a wrong scan or
// type shows in the first string already.
TEST_F(ReportCellsTest, ViewTablesShowTheLayoutOfTheirViewType)
{
    const struct Case {
        VT::E type;
        QStringList titles; // time-based file, no sizing curve: axes, ERS and references dropped
    } cases[] = {
        {VT::E(0), {"S1 S-Scan", "BPL", "Depth", "SD", "Angle", "Beam", "Peak", "Delta"}},
        {VT::E(1), {"S1 A-Scan", "BPL", "Depth", "SD", "Amplitude"}},
        {VT::E(7), {"S1 C-Scan", "SD", "Scan Frame", "Amplitude"}},
        {VT::E(16), {"S1 End View", "Depth", "Scan Frame", "Amplitude"}},
        {VT::E(2), {"S1 D-Scan", "BPL", "Depth", "SD", "Scan Frame", "Angle", "Amplitude"}},
        {VT::E(31), {"S1 TOFD", "BPL", "Depth", "SD", "Scan Frame", "Peak"}},
    };
    // The view takes the number before the increment and the cursor the one after it, so v0 holds
    // C1 and v4 holds C5. The encoded check at the end relies on that pair.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        const QString name = view(QStringLiteral("v%1").arg(n), c.type);
        const QString c1 = QStringLiteral("C%1").arg(++n);
        placed(c1, CT::Cartesian, name, 1, 40);
        const YReportMaker::ReportTable table = mMaker->viewCursorTable(entry(name, c.type, {c1}));
        EXPECT_EQ(titles(table), c.titles);
        // One title and one cursor row; a second row would mean that a lone Cartesian cursor had
        // produced a delta or a peak row.
        ASSERT_EQ(table.first().size(), 2);
        EXPECT_EQ(table.first().at(1), QStringLiteral("Cursor %1 (%1)").arg(c1));
    }
    EXPECT_TRUE(mMaker->viewCursorTable(entry(view(QStringLiteral("other"), VT::E(3)), 3, {})).isEmpty());

    // The setup changes after the maker has already made tables, so the columns must follow the
    // current setup. For the same view v4, "Scan Frame" gives way to "Scan Axis" and "Index Axis",
    // and seven columns become eight.
    setEncoderSetup(enums::Encoder::Setup::ScanAndIndexAxes);
    const YReportMaker::ReportTable encoded = mMaker->viewCursorTable(entry(QStringLiteral("v4"), 2, {"C5"}));
    EXPECT_EQ(titles(encoded),
              QStringList({"S1 D-Scan", "BPL", "Depth", "SD", "Scan Axis", "Index Axis", "Angle", "Amplitude"}));
}

TEST_F(ReportCellsTest, SectorViewTablesAddDeltaRowsAndBoxRows)
{
    const QString sector = view(QStringLiteral("sector"), VT::E(0));
    Cursor* c1 = placed(QStringLiteral("C1"), CT::Cartesian, sector, 1, 40);
    Cursor* c2 = placed(QStringLiteral("C2"), CT::Cartesian, sector, 1, 90);
    Cursor* x1 = placed(QStringLiteral("X1"), CT::CartesianExtractor, sector, 1, 60);
    placed(QStringLiteral("B1"), CT::Box, sector, 4, 40);
    // Only C1 gets a peak. Its own row can then show a peak amplitude, while the delta of C1 and
    // C2 lacks one side.
    setPeak(c1, true);
    {
        // X1 extracts the view "extracted".
        auto* extracted = addView(QStringLiteral("extracted"), VT::E(1), sectorial());
        Transaction guard;
        ASSERT_TRUE(extracted->masterCursor()->setValue(BaseType<QString>(x1->objectName())));
    }
    {
        Transaction guard(true);
        // Stops here if X1 did not become an extractor, since the later table with X1 in first
        // place would then prove nothing about extractors.
        ASSERT_TRUE(x1->isExtractor()->value().value());
    }
    const YReportMaker::ReportTable table = mMaker->viewCursorTable(entry(sector, 0, {"C1", "C2", "X1", "B1"}));
    const QStringList names = table.first().mid(1);
    // Rows keep the entry's cursor order, the box taking two, and the deltas follow. C1, C2 and X1
    // make three pairs, with the earlier cursor named first; X1 appears only as the second of a
    // pair, and the box takes no part.
    EXPECT_EQ(names, QStringList({"Cursor C1 (C1)", "Cursor C2 (C2)", "Cursor X1 (X1)", "B1[Top, Left]",
                                  "B1[Bot, Right]", "Delta (C1-C2)", "Delta (C1-X1)", "Delta (C2-X1)"}));
    // C1's row: Angle, Beam and Delta are not a Cartesian cursor's cells.
    EXPECT_EQ(row(table, 1),
              QStringList({"Cursor C1 (C1)", shown(point(c1, 0)->metalPath()), shown(point(c1, 0)->zUser()),
                           shown(point(c1, 0)->xUser()), kFiller, kFiller, shown(c1->peak()->amplitude()), kFiller}));
    // The box shows Depth and SD of its points 0 and 3.
    Cursor* box = nullptr;
    {
        Transaction guard(true);
        box = static_cast<Cursor*>((*session()->cursors())[QStringLiteral("B1")]);
    }
    // Row 0 is the titles, rows 1 to 3 the cursors and rows 4 and 5 the two box corners, so row 5
    // is the bottom right one. Its cells 2 and 3 are Depth and SD.
    EXPECT_EQ(row(table, 5).mid(2, 2), QStringList({shown(point(box, 3)->zUser()), shown(point(box, 3)->xUser())}));
    // C1 minus C2, C2 lying deeper along the beam.
    const QString delta = row(table, 6).at(1);
    double a = 0;
    double b = 0;
    {
        Transaction guard(true);
        a = point(c1, 0)->metalPath()->uiLeaf()->variantValue().toDouble();
        b = point(c2, 0)->metalPath()->uiLeaf()->variantValue().toDouble();
    }
    // The minus sign expected below holds only if C1's path is the shorter one, so this is settled
    // first.
    ASSERT_LT(a, b);
    EXPECT_TRUE(delta.startsWith(QLatin1Char('-'))) << delta.toStdString();
    // The number is cut off at the first space, before the unit. The tolerance of 0.005 is half a
    // unit of the second decimal, which allows for the rounding of the printed text.
    EXPECT_NEAR(delta.section(QLatin1Char(' '), 0, 0).toDouble(), a - b, 0.005);
    // Column 6 is "Peak". One missing side is enough to leave the difference without a value, even
    // though C1 has its peak.
    EXPECT_EQ(row(table, 6).at(6), QStringLiteral("N/A")) << "the peak of C2 is not found";

    // An extractor first gives no delta row of its own.
    const YReportMaker::ReportTable extractorFirst = mMaker->viewCursorTable(entry(sector, 0, {"X1", "C1"}));
    EXPECT_EQ(extractorFirst.first().mid(1), QStringList({"Cursor X1 (X1)", "Cursor C1 (C1)"}));
    // A box in a B-scan view adds no row.
    const QString bscan = view(QStringLiteral("bscan"), VT::E(2));
    placed(QStringLiteral("B2"), CT::Box, bscan, 4, 40);
    // A size of 1 is the title cell alone.
    EXPECT_EQ(mMaker->viewCursorTable(entry(bscan, 2, {"B2"})).first().size(), 1);
}

// The delta is the difference of the two values, rounded once as the
// measurement bar shows it: of two texts already rounded it could be one
// unit of the last digit off (2.4451 and 30.0049 made -27.55, not -27.56).
TEST_F(ReportCellsTest, TheDeltaRowRoundsTheDifferenceOnce)
{
    const QString sector = view(QStringLiteral("sector"), VT::E(0));
    Cursor* c1 = placed(QStringLiteral("C1"), CT::Cartesian, sector, 1, 40);
    Cursor* c2 = placed(QStringLiteral("C2"), CT::Cartesian, sector, 1, 41);
    // Returns the two candidate texts: first the difference of the values already rounded, then
    // the rounded difference of the full values. The points are captured by reference, so a call
    // after moving C2 reads its new place; a, b and the precision are handed back for the final
    // comparison.
    const auto texts = [&](double& a, double& b, int& precision) {
        Transaction guard(true);
        a = point(c1, 0)->metalPath()->uiLeaf()->variantValue().toDouble();
        b = point(c2, 0)->metalPath()->uiLeaf()->variantValue().toDouble();
        precision = point(c1, 0)->metalPath()->precision();
        const double roundedTwice = point(c1, 0)->metalPath()->valueString().toDouble()
            - point(c2, 0)->metalPath()->valueString().toDouble();
        return qMakePair(QString::number(roundedTwice, 'f', precision), QString::number(a - b, 'f', precision));
    };
    // A place of C2 where rounding twice and once differ.
    double a = 0.0;
    double b = 0.0;
    int precision = 0;
    int sample = 41;
    // Moves C2 one sample at a time along the same law until the two ways of rounding disagree. At
    // most places they could agree, and a fixed sample would depend on the scan's settings.
    for (; sample < 400; ++sample) {
        {
            Transaction guard;
            point(c2, 0)->calculateFromUTPos(sample, 3);
        }
        const auto both = texts(a, b, precision);
        if (both.first != both.second)
            break;
    }
    // Running out of samples means no telling place was found, and the comparison below could not
    // separate the two roundings.
    ASSERT_LT(sample, 400);
    const YReportMaker::ReportTable table = mMaker->viewCursorTable(entry(sector, 0, {"C1", "C2"}));
    ASSERT_EQ(table.first().mid(1).last(), QStringLiteral("Delta (C1-C2)"));
    // Rows are the titles, C1, C2 and then the delta, so the delta is row 3; cell 1 is the sound
    // path, the quantity searched with above.
    const QString delta = row(table, 3).at(1);
    // The sample is printed on failure so that the place can be set up again.
    EXPECT_EQ(delta.section(QLatin1Char(' '), 0, 0), QString::number(a - b, 'f', precision)) << sample;
}

TEST_F(ReportCellsTest, AScanGatesGiveTheirPointAndTheirPeak)
{
    const QString ascan = view(QStringLiteral("ascan"), VT::E(1));
    auto* gate = addGate(QStringLiteral("G1"), CT::Gate, ascan, 2);
    setShortName(gate, QStringLiteral("G1"), QStringLiteral("Gate A"));
    const YReportMaker::ReportTable table = mMaker->viewCursorTable(entry(ascan, 1, {"G1"}));
    // One gate makes two rows, one for its point and one for its peak, and the peak row appears
    // although no peak was found.
    EXPECT_EQ(table.first().mid(1), QStringList({"Gate A (G1)", "Gate A (Peak)"}));
    EXPECT_EQ(row(table, 1), QStringList({"Gate A (G1)", kFiller, kFiller, kFiller, shown(point(gate, 0)->amplitude())}));
    // The point row has fillers where a gate has no cell to show, but the peak row reads "N/A":
    // those cells belong to it and merely have no reading yet.
    EXPECT_EQ(row(table, 2), QStringList({"Gate A (Peak)", "N/A", "N/A", "N/A", "N/A"}));
}

TEST_F(ReportCellsTest, MeasurementsTableCellsFollowTheViewType)
{
    const cursor::AxisPair xz {cursor::Axis(enums::Axis::X), cursor::Axis(enums::Axis::Z)};
    struct Case {
        VT::E type;
        // Gives the four value cells expected for a point. It is a function because the point
        // exists only once the case's cursor has been placed. A filler stands for a slot that the
        // view type leaves unused, so the position of a value matters as much as its text.
        std::function<QStringList(session::CursorPos*)> cells;
    };
    const std::vector<Case> cases{
        {VT::E(0), [](session::CursorPos* p) {
             return QStringList{labelled(p->metalPath()), labelled(p->zUser()), labelled(p->xUser()), shown(p->angle())};
         }},
        {VT::E(1), [](session::CursorPos* p) {
             return QStringList{labelled(p->metalPath()), labelled(p->zUser()), shown(p->angle()),
                                labelled(p->amplitude())};
         }},
        {VT::E(2), [](session::CursorPos* p) {
             return QStringList{kFiller, labelled(p->zUser()), labelled(p->xUser()), kFiller};
         }},
        {VT::E(8), [](session::CursorPos* p) {
             return QStringList{labelled(p->yUser()), labelled(p->zUser()), kFiller, kFiller};
         }},
        {VT::E(7), [](session::CursorPos* p) {
             return QStringList{kFiller, kFiller, labelled(p->xUser()), labelled(p->scanEncoderUser())};
         }},
        {VT::E(16), [](session::CursorPos* p) {
             return QStringList{kFiller, labelled(p->zUser()), kFiller, labelled(p->scanEncoderUser())};
         }},
        {VT::E(31), [](session::CursorPos* p) {
             return QStringList{labelled(p->metalPath()), labelled(p->zUser()), labelled(p->xUser()), kFiller};
         }},
        // The curve views: the beam the point is on, and the amplitude or
        // the path the curve shows there.
        {VT::E(43), [](session::CursorPos* p) {
             return QStringList{labelled(p->angle()), labelled(p->amplitude()), kFiller, kFiller};
         }},
        {VT::E(45), [](session::CursorPos* p) {
             return QStringList{labelled(p->angle()), labelled(p->metalPath()), kFiller, kFiller};
         }},
    };
    QList<ReportViewEntry> views;
    std::vector<QStringList> expected;
    int n = 0;
    for (const Case& c : cases) {
        // View and cursor share their number here, as the increment comes after both: v0 holds C0.
        // That also makes views[i] the entry of v<i>, which the additions below depend on.
        const QString name = view(QStringLiteral("v%1").arg(n), c.type);
        const QString cursor = QStringLiteral("C%1").arg(n++);
        Cursor* placedCursor = placed(cursor, CT::Cartesian, name, 1, 40);
        views << entry(name, c.type, {cursor});
        expected.push_back(c.cells(point(placedCursor, 0)));
    }
    // A-scan gates and sizing cursors read their peak.
    auto* gate = addGate(QStringLiteral("G1"), CT::Gate, QStringLiteral("v1"), 2);
    auto* dac = addGate(QStringLiteral("D1"), CT::DACCursor, QStringLiteral("v1"), 0);
    setShortName(gate, QStringLiteral("G1"), QStringLiteral("Gate A"));
    setShortName(dac, QStringLiteral("D1"), QStringLiteral("DAC"));
    // The gate's peak is left unset, so the table holds both outcomes: G1 reads "N/A" in its four
    // cells and D1 shows its peak.
    setPeak(dac, true);
    views[1].cursorNames << QStringLiteral("G1") << QStringLiteral("D1");
    // A Freehand cursor in a B-scan view, whatever the view type.
    Cursor* freehand = placed(QStringLiteral("F1"), CT::Freehand, QStringLiteral("v2"), 2, 40, 3, xz);
    views[2].cursorNames << QStringLiteral("F1");
    // The entries have to be complete at this point, with G1, D1 and F1 added, because the table
    // is made from the contents given here.
    mMaker->setContents(views, nullptr, YReportMaker::CursorTables);

    const YReportMaker::ReportTable table = mMaker->measurementsTable();
    EXPECT_EQ(titles(table), QStringList({"Scan / Cursor", "Value1", "Value2", "Value3", "Value4"}));
    EXPECT_EQ(table.first().mid(1),
              QStringList({"S1 S-Scan/C0", "S1 A-Scan/C1", "S1 A-Scan/G1", "S1 A-Scan/D1", "S1 D-Scan/C2",
                           "S1 D-Scan/F1", "S1 D-Scan/C3", "S1 C-Scan/C4", "S1 End View/C5", "S1 TOFD/C6",
                           "S1 Sensitivity Curve/C7", "S1 Wedge Delay Curve/C8"}));
    // Maps a case to its table row. The second view has two further rows, 3 and 4, and the third
    // has one more, row 6. So the third case is in row 5, the fourth in row 7, and the rest follow
    // one by one.
    const int rowOf[] = {1, 2, 5, 7, 8, 9, 10, 11, 12};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(int(cases[i].type));
        EXPECT_EQ(row(table, rowOf[i]).mid(1), expected[i]);
    }
    // Row 3 is the gate G1, whose peak was never found.
    EXPECT_EQ(row(table, 3).mid(1), QStringList({"N/A", "N/A", "N/A", "N/A"}));
    session::Peak* peak = dac->peak();
    // A peak of 0 % has no level against the reference: "--", as the
    // measurements page shows it.
    EXPECT_EQ(row(table, 4).mid(1),
        QStringList({ labelled(peak->metalPath()), kFiller, QStringLiteral("Reference dB --"),
            QStringLiteral("Peak ") + shown(peak->amplitude()) }));
    const QStringList freehandRow = row(table, 6).mid(1);
    // A freehand row starts with its length instead of a sound path; depth and SD come from its
    // first point.
    EXPECT_EQ(freehandRow.at(0), QStringLiteral("L: ") + shown(freehand->abs3dLength()));
    EXPECT_EQ(freehandRow.at(1), labelled(point(freehand, 0)->zUser()));
    EXPECT_EQ(freehandRow.at(2), labelled(point(freehand, 0)->xUser()));
    EXPECT_TRUE(freehandRow.at(3).startsWith(QStringLiteral("DLT("))) << freehandRow.at(3).toStdString();
}

TEST_F(ReportCellsTest, ACursorPairOfOneFamilyAddsTheDistanceRow)
{
    const QString sector = view(QStringLiteral("sector"), VT::E(0));
    Cursor* c1 = placed(QStringLiteral("C1"), CT::Cartesian, sector, 1, 40);
    Cursor* h1 = placed(QStringLiteral("H1"), CT::Hyperbolic, sector, 1, 90);
    placed(QStringLiteral("A1"), CT::Angular, sector, 1, 60);
    placed(QStringLiteral("C2"), CT::Cartesian, sector, 1, 70);
    // Cartesian and Hyperbolic cursors pair up, a Cartesian and an Angular one do not. Three
    // cursors give no pair either, even when two of them would match, so the view must hold
    // exactly the two.
    const struct Case {
        QStringList cursors;
        bool pair;
    } cases[] = {
        {{"C1", "H1"}, true},
        {{"C1", "A1"}, false},
        {{"C1", "H1", "C2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursors.join(QLatin1Char(',')).toStdString());
        const ReportViewEntry e = entry(sector, 0, c.cursors);
        EXPECT_EQ(mMaker->hasCursorPair(e), c.pair);
        mMaker->setContents({e}, nullptr, YReportMaker::CursorTables);
        const YReportMaker::ReportTable table = mMaker->measurementsTable();
        EXPECT_EQ(table.first().contains(QStringLiteral("S1 S-Scan/(C1-H1)")), c.pair);
    }
    // The loop left the three-cursor contents in the maker, so the pair is handed over again
    // before its distance is read.
    mMaker->setContents({entry(sector, 0, {"C1", "H1"})}, nullptr, YReportMaker::CursorTables);
    const YReportMaker::ReportTable table = mMaker->measurementsTable();
    // Row 3 follows the titles, C1 and H1.
    const QStringList distance = row(table, 3).mid(1);
    Transaction guard(true);
    param::Leaf* f = point(c1, 0)->metalPath()->uiLeaf();
    param::Leaf* s = point(h1, 0)->metalPath()->uiLeaf();
    // The distance is unsigned, unlike the delta rows of the view tables: paths of 20 and 45 give
    // 25 whichever cursor comes first.
    const double dmp = std::fabs(f->property("value").toDouble() - s->property("value").toDouble());
    // The number is formatted with the precision and unit of the first cursor's leaf, between its
    // abbreviation and the unit symbol.
    EXPECT_EQ(distance.at(0), f->uiNameAbbrev() + QLatin1Char(' ') + QString::number(dmp, 'f', f->precision()) +
                                  QLatin1Char(' ') + param::unitToString(f->unit(), false));
    EXPECT_TRUE(distance.at(3).startsWith(QStringLiteral("Cross "))) << distance.at(3).toStdString();
}

TEST_F(ReportCellsTest, ACursorOffTheFanReadsNoValueOnTheBeam)
{
    const QString sector = view(QStringLiteral("sector"), VT::E(0));
    Cursor* off = placed(QStringLiteral("C1"), CT::Cartesian, sector, 1, 40);
    Cursor* on = placed(QStringLiteral("H1"), CT::Hyperbolic, sector, 1, 90);
    session::CursorPos* p = point(off, 0);
    {
        Transaction guard;
        p->calculateFromPhysPos(-500.0, 0.0, 5.0);
        // The expectations below hold only for a point outside the scan area, so the test stops if
        // the chosen place lies inside it.
        ASSERT_FALSE(p->isInScanArea()->value().value());
    }
    // Unlike "N/A", this text stands for a quantity the cursor does have but for which its place
    // gives no value.
    const QString none = QStringLiteral("--");
    const struct Case {
        const char* name;
        Choice choice;
        QString value;
    } cases[] = {
        {"BPL", {0, 1}, none},
        {"Amplitude", {0, 4}, none},
        {"Angle", {0, 5}, none},
        {"Beam", {0, 6}, none},
        // Where the cursor is still reads.
        {"Depth", {0, 2}, shown(p->zUser())},
        {"SD", {0, 3}, shown(p->xUser())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mMaker->cursorValueText(c.choice, off), c.value);
    }
    // The cursor on a beam beside it keeps its readings.
    EXPECT_EQ(mMaker->cursorValueText({0, 1}, on), shown(point(on, 0)->metalPath()));

    mMaker->setContents({entry(sector, 0, {"C1", "H1"})}, nullptr, YReportMaker::CursorTables);
    const YReportMaker::ReportTable table = mMaker->measurementsTable();
    // Sound path keeps its abbreviation in front of the dashes, while the angle cell has none and
    // is bare. Depth and SD still read, because they depend on the place and not on a beam.
    EXPECT_EQ(row(table, 1).mid(1),
        QStringList({QStringLiteral("BPL --"), labelled(p->zUser()), labelled(p->xUser()), none}));
    // Nor has the difference of sound paths; the distance has.
    const QStringList distance = row(table, 3).mid(1);
    // One path without a value is enough to make the difference unavailable, although H1 has its
    // own.
    EXPECT_EQ(distance.at(0), QStringLiteral("BPL --"));
    EXPECT_TRUE(distance.at(3).startsWith(QStringLiteral("Cross "))) << distance.at(3).toStdString();
}


// The report's cells that carry a position, walked on the reading walk's
// set-ups: a cursor on the echo's sample of the echo's law reads its sound
// path and its depth down that law, each written to the leaf's last digit.
const struct ReportWalkRow
{
    // The quantity number of a cell choice; the walk reads it with selector 0, the cursor's first
    // point.
    int quantity;
    const char* reading;
    // Computes the reading expected from the prepared echo, so one row serves every set-up of the
    // walk.
    double (*expected)(const readingwalk::Echo&);
} kReportWalkRows[] = {
    {1, "the sound path of the echo's sample", [](const readingwalk::Echo& e) { return e.path(); }},
    {2, "the depth down the echo's law", [](const readingwalk::Echo& e) { return e.depth(); }},
};

// The quantities whose cells carry no sample's place or level, or are
// walked elsewhere, and where.
const struct
{
    // A quantity listed here must not also have a walk row; the last test fails on a number found
    // in both tables.
    int quantity;
    const char* where;
} kReportWalkedElsewhere[] = {
    {3, "SD: the place along the surface from the user frame's origin; not walked against the axis yet"},
    {4, "Amplitude: the point's level as the view read it; not walked against the axis yet"},
    {5, "Angle: the law's angle, no sample"},
    {6, "Beam: a law's number, no sample"},
    {7, "Scan Frame: a frame number, no sample"},
    {8, "Index Frame: a frame number, no sample"},
    {9, "Scan Axis: an encoder position, no sample"},
    {10, "Index Axis: an encoder position, no sample"},
    {11, "Cross (SD/Depth): the distance of two cursors' points, each walked by its own cell"},
    {12, "Cross (SD/ScanDist): as above"},
    {13, "Cross (Depth/ScanDist): as above"},
    {14, "ERS: the DGS reading, walked in tst_sizingcursors"},
    {15, "Ref Ampl: the gate's %REF, walked by the views' reading walk (referencelevel)"},
    {16, "Ref dB: the gate's dB REF, walked by the views' reading walk (referencelevel)"},
    {17, "Delta: the difference of two points' cells, each walked by its own cell"},
};

TEST_F(ReportCellsTest, EveryPositionCellWritesTheEchoOnTheDigitisersAxis)
{
    const QString sector = view(QStringLiteral("sector"), VT::E(0));
    int n = 0;
    for (const readingwalk::WalkSetup& s : readingwalk::kSetups) {
        SCOPED_TRACE(s.name);
        // Preparing comes before placing, because it yields the sample and law the cursor is put
        // on. The cursor is read before the next set-up is prepared on the same scan.
        const readingwalk::Echo e = readingwalk::prepare(sectorial(), s);
        Cursor* c = placed(QStringLiteral("W%1").arg(++n), CT::Cartesian, sector, 1, e.sample, e.law);
        for (const ReportWalkRow& row : kReportWalkRows) {
            SCOPED_TRACE(row.reading);
            param::Leaf* leaf = mMaker->cursorValueLeaf({0, row.quantity}, c);
            // The leaf is dereferenced below, so a missing one ends the test here.
            ASSERT_TRUE(leaf);
            int precision = 0;
            {
                Transaction guard(true);
                precision = leaf->precision();
                // The cursor's leaves hold single precision.
                EXPECT_FLOAT_EQ(float(leaf->variantValue().toDouble()), float(row.expected(e)));
            }
            // The text is built from the expected value, not from the leaf, so the check covers
            // number, decimals and unit without leaning on the cell's own formatting.
            EXPECT_EQ(mMaker->cursorValueText({0, row.quantity}, c),
                datatype::fixedText(row.expected(e), precision) + QStringLiteral(" mm"));
        }
    }
}

// Every quantity a report cell shows has a row here, or says where it is
// walked: a new quantity is walked, or tells where.
TEST(ReportWalkKinds, EveryCellQuantityHasARowOrSaysWhereItIsWalked)
{
    // The title of quantity 0 is the one used for numbers without a quantity, so it serves as the
    // loop's end mark. Counting upwards until it returns picks up a new quantity without a change
    // here, provided the numbers have no gap.
    const QString none = YReportMaker::quantityLabel({0, 0});
    int quantities = 0;
    for (int q = 1; YReportMaker::quantityLabel({0, q}) != none; ++q) {
        SCOPED_TRACE(YReportMaker::quantityLabel({0, q}).toStdString());
        quantities = q;
        const bool walked = std::any_of(std::begin(kReportWalkRows), std::end(kReportWalkRows),
            [q](const ReportWalkRow& r) { return r.quantity == q; });
        // The element type of this table has no name, so the lambda takes its argument as auto.
        const bool named = std::any_of(std::begin(kReportWalkedElsewhere), std::end(kReportWalkedElsewhere),
            [q](const auto& w) { return w.quantity == q; });
        // Exactly one of the two must hold. Quantity 1 has a walk row and passes, 3 is listed as
        // walked elsewhere and passes; being in both tables fails as surely as being in neither,
        // and the message tells which it was.
        EXPECT_NE(walked, named) << (named ? "has a row and is named as walked elsewhere" : "has no row");
    }
    // If the titles ended early, the loop would pass over the remaining quantities in silence;
    // this demands that it got at least as far as 17.
    EXPECT_GE(quantities, 17);
}

} // namespace
} // namespace reporttest
