// The long report's detail sections: the rows of each section by probe user
// type, wedge type, weld class and scan type, their block layout, the
// warning messages and the annotations table with its bands and pages.
#include "reportfixture.h"
#include "recordingdevice.h"

#include "yreports/reporttree.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/weld.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionmeasurementbar.h"
#include "config/inspection/rulesgroup.h"
#include "config/prefs.h"
#include "config/scans/filtersselections.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "session/cursors/annotationbox.h"
#include "session/cursors/box.h"
#include "session/cursors/cursorlist.h"
#include "session/views/view.h"

#include <QElapsedTimer>
#include <utility>

namespace reporttest {
namespace {

using reports::uiOrNull;

// Tests change the configuration through transactions, ask the maker for the rows of a section and
// compare them by leaf, or let it draw and read the recording device. The maker gathers scans and
// probes when remake() runs, so tests that add scans call it again before asking for rows. mSector
// is the object name of a view on the sectorial scan, to which the annotation tests attach their
// boxes.
class ReportSectionsTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        mSector = addView(QStringLiteral("sector"), VT::E(0), sectorial())->objectName();
        remake();
    }
    void TearDown() override
    {
        // The maker is released before the base fixture takes down what it was built on.
        mMaker.reset();
        ReportFixture::TearDown();
    }
    // A fresh maker that knows the scans and probes of now, painting on the
    // recording device.
    void remake()
    {
        // The old maker goes first, because it still paints on the device that the next line
        // replaces.
        mMaker.reset();
        mDevice = std::make_unique<RecordingDevice>();
        mMaker = std::make_unique<YReportMaker>(fileId(), QString());
        // The lambda looks mDevice up when a page is turned, so it reaches the device of this
        // remake.
        ASSERT_TRUE(mMaker->beginPainting(mDevice.get(), [this] { mDevice->nextPage(); }));
        mMaker->collectScansAndProbes();
    }
    // The cast is unchecked and the index must exist; children() is expected to hold probes here.
    config::Probe* probe(int i = 0) const { return static_cast<config::Probe*>(config()->probes()->children().at(i)); }
    QString probeName(int i = 0) const { return probe(i)->objectName(); }
    static void set(param::Param* node, const char* path, const QVariant& value)
    {
        Transaction guard;
        auto* leaf = static_cast<param::Leaf*>(reports::childAt(node, QLatin1String(path)));
        // A locked leaf would not take the value, so the lock is lifted before writing.
        leaf->setLockState(param::Param::UNLOCKED);
        // A false result is accepted when the leaf already holds the value, so setting a switch to
        // its present state is no failure.
        ASSERT_TRUE(leaf->setVariantValue(value) || leaf->variantValue() == value) << path;
    }

    // The rows must be those of the named leaves of node, in order, less
    // the hidden ones; every name must exist.
    static void expectLeaves(const QList<ReportRow>& rows, param::Param* node, const QStringList& names)
    {
        // Leaves are compared by pointer and in order, so a missing, extra or misplaced row fails.
        // Of each row the first leaf counts; a row of fixed text gives a null pointer, which
        // matches no expected leaf.
        Transaction guard(true);
        std::vector<param::Param*> expected;
        for (const QString& name : names) {
            param::Param* leaf = uiOrNull(node, name);
            EXPECT_TRUE(leaf) << name.toStdString();
            if (leaf && leaf->isShown())
                expected.push_back(leaf);
        }
        std::vector<param::Param*> got;
        for (const ReportRow& row : rows)
            got.push_back(row.leaves.empty() ? nullptr : row.leaves.front());
        EXPECT_EQ(got, expected);
    }
    // The labels as the report prints them, one per row, for rows that are easier to tell by their
    // text than by their leaf.
    static QStringList labels(const QList<ReportRow>& rows)
    {
        Transaction guard(true);
        QStringList out;
        for (const ReportRow& row : rows) {
            QString value;
            QString label;
            YReportMaker::rowText(row, value, label);
            out << label;
        }
        return out;
    }

    QString mSector;
    std::unique_ptr<RecordingDevice> mDevice;
    std::unique_ptr<YReportMaker> mMaker;
};

// These rows open the probe section for each user type below, ahead of the type's own rows.
const QStringList kProbeCommon{"userType", "manufacturer", "model", "serial", "frequency", "pulseType", "pulseWidth"};

TEST_F(ReportSectionsTest, ProbeRowsFollowTheUserType)
{
    const struct Case {
        // The number is cast to the user type's enum value, so the cases depend on the order of
        // that enum.
        int type;
        QStringList rows;
    } cases[] = {
        {4, {"connector", "elementSizeDim1"}},
        {3, {"connector", "elementSizeDim1", "elementSizeDim2", "elementOffsetDim1", "elementOffsetDim2"}},
        {2, {"connector", "elementSizeDim1", "elementOffsetDim1", "elementOffsetDim2"}},
        {1,
         {"firstElement", "nbElementsDim1", "elementPitchDim1", "elementSizeDim1", "elementOffsetDim1",
          "nbElementsDim2", "elementPitchDim2", "elementSizeDim2", "elementOffsetDim2", "elementLayout"}},
        {0,
         {"firstElement", "nbElementsDim1", "elementPitchDim1", "elementSizeDim1", "elementOffsetDim1",
          "elementSizeDim2", "elementOffsetDim2", "elementLayout"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        {
            Transaction guard;
            probe()->userType()->setValue(enums::Probe::UserType::Value(enums::Probe::UserType::E(c.type)));
        }
        // Builds the maker again, so that the rows come from a maker that collected the probes
        // after the type was changed.
        remake();
        QString title;
        const QList<ReportRow> rows = mMaker->probeRows(probeName(), title);
        EXPECT_TRUE(title.startsWith(QStringLiteral("Probe ")));
        // The two lists are joined in printing order, so a common row that slips behind a type's
        // own row fails.
        expectLeaves(rows, probe(), kProbeCommon + c.rows);
    }
}

TEST_F(ReportSectionsTest, WedgeRowsFollowTheWedgeTypeAndAMissingWedgeReadsNone)
{
    const struct Case {
        int type;
        QStringList rows;
    } cases[] = {
        {1,
         {"type", "manufacturer", "model", "serial", "contactSurface", "radius", "backHeight", "height", "width",
          "length", "cutAngle", "waveMode", "refractedAngle", "roofAngle", "probeBackDistance", "probeSideDistance",
          "probeInset", "lwVelocity"}},
        {2,
         {"type", "manufacturer", "model", "serial", "contactSurface", "radius", "height", "width", "length",
          "probeBackDistance", "probeSideDistance", "probeInset", "lwVelocity"}},
        {0, {"type"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        {
            Transaction guard;
            // The wedge is fetched again in each pass. The maker stays the same one, so wedgeRows
            // has to read the type at the time of the call.
            static_cast<config::WedgeGroup::LeafType*>((*probe()->wedge())[QStringLiteral("type")])
                ->setValue(enums::Wedge::Type::Value(enums::Wedge::Type::E(c.type)));
        }
        QString title;
        const QList<ReportRow> rows = mMaker->wedgeRows(probeName(), title);
        EXPECT_TRUE(title.startsWith(QStringLiteral("Wedge ")));
        expectLeaves(rows, probe()->wedge(), c.rows);
    }
    {
        Transaction guard;
        // Takes the wedge out of its holder, which leaves the probe with none. The section then
        // has one row of the fixed text "None" where the wedge's leaves stood.
        probe()->wedgeHolder()->removeChild(probe()->wedgeHolder()->children().first());
    }
    QString title;
    const QList<ReportRow> rows = mMaker->wedgeRows(probeName(), title);
    ASSERT_EQ(rows.size(), 1);
    QString value;
    QString label;
    YReportMaker::rowText(rows.first(), value, label);
    EXPECT_EQ(value, QStringLiteral("None"));
    // Laid out as two blocks of one row, the second empty.
    int height = 0;
    int y = 200;
    ASSERT_TRUE(mMaker->drawWedgeSections(790, height, 0, y));
    // One row step: the title line is not part of the height, and the single row makes the block
    // one row high.
    EXPECT_EQ(height, QFontMetrics(QFont(QStringLiteral("Arial"), 7), mDevice.get()).height() + 5);
    EXPECT_TRUE(mDevice->find(QStringLiteral("None")));
}

TEST_F(ReportSectionsTest, PartRowsFollowTheWeldClass)
{
    // Rows of the part itself, which come before the weld's own. "weldtype" is the one name here
    // that lives under the weld and gets its path below.
    const QStringList partRows{"material", "component", "partSerialNumber", "locationRef", "partGeometry",
                               "streamDirection", "radius", "thickness", "longWaveVelocity", "shearWaveVelocity",
                               "calBlockSerial", "weldtype"};
    const QStringList v{"width", "angle", "height"};
    const QStringList u{"width", "radius", "height", "offset", "offsetX"};
    // A weld type's rows are its own leaves followed by each bevel with each dimension. Type 2
    // names 4 + 2 * 3 = 10 rows after the 12 common ones, type 6 names 5 + 4 * 5 = 25.
    const struct Case {
        int type;
        QStringList own;
        QStringList bevels;
        QStringList dimensions;
        // One label picked from the type's bevel rows to check the wording; null for the type
        // without weld rows, which skips the label checks.
        const char* label;
    } cases[] = {
        {0, {}, {}, {}, nullptr},
        {1, {"rootGap", "topWidth", "faceLeft"}, {"topLeftBevel"}, v, "Weld Top Left Width"},
        {2, {"rootGap", "topWidth", "bottomWidth", "faceLeft"}, {"topLeftBevel", "bottomLeftBevel"}, v,
         "Weld Bottom Left Angle"},
        {3, {"rootGap", "topWidth", "bottomWidth", "faceLeft", "faceRight"},
         {"topLeftBevel", "bottomLeftBevel", "topRightBevel", "bottomRightBevel"}, v, "Weld Bottom Right Height"},
        {4, {"rootGap", "topWidth", "faceLeft"}, {"topLeftBevel"}, u, "Weld Top Left Radius"},
        {5, {"rootGap", "topWidth", "bottomWidth", "faceLeft"}, {"topLeftBevel", "bottomLeftBevel"}, u,
         "Weld Bottom Left X Offset"},
        {6, {"rootGap", "topWidth", "bottomWidth", "faceLeft", "faceRight"},
         {"topLeftBevel", "bottomLeftBevel", "topRightBevel", "bottomRightBevel"}, u, "Weld Top Right Height Offset"},
    };
    config::Part* part = config()->part();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        {
            Transaction guard;
            part->weld()->weldType()->setValue(enums::Weld::Type::Value(enums::Weld::Type::E(c.type)));
        }
        const QList<ReportRow> rows = mMaker->partRows();
        param::Param* weld = part->weld();
        QStringList expected;
        // The weld is addressed by its object name, so "weldtype" turns into weld, that name and
        // weldtype, looked up from the part.
        for (const QString& name : partRows)
            expected << (name == QLatin1String("weldtype") ? "weld/" + weld->objectName() + "/weldtype" : name);
        for (const QString& name : c.own)
            expected << "weld/" + weld->objectName() + "/" + name;
        // The bevel is the outer loop: all dimensions of one bevel stand together before the next
        // bevel begins.
        for (const QString& bevel : c.bevels)
            for (const QString& dimension : c.dimensions)
                expected << "weld/" + weld->objectName() + "/" + bevel + "/" + dimension;
        expectLeaves(rows, part, expected);
        const QStringList l = labels(rows);
        // Both labels are asked for in types 1 to 6, which all have a top width.
        if (c.label) {
            EXPECT_TRUE(l.contains(QLatin1String(c.label))) << l.join(", ").toStdString();
            EXPECT_TRUE(l.contains(QStringLiteral("Weld Top Bevel Width")));
        }
    }
}

TEST_F(ReportSectionsTest, ScanRowsFollowTheScanTypeAndItsConditions)
{
    config::Scan* conventional = addScan(QStringLiteral("UT"), "config::Conventional");
    config::Scan* tofd = addScan(QStringLiteral("T"), "config::TOFD");
    // Both scans were added after SetUp built the maker, so it has to be built again to know them.
    remake();
    auto rowsOf = [this](config::Scan* scan) {
        QString title;
        return mMaker->scanSectionRows(scan->objectName(), title);
    };
    // Compares the first leaf of each row. A leaf that shares a row with another and stands second
    // is not found this way.
    auto has = [](const QList<ReportRow>& rows, param::Param* node, const char* name) {
        Transaction guard(true);
        param::Param* leaf = uiOrNull(node, QLatin1String(name));
        for (const ReportRow& row : rows)
            if (!row.leaves.empty() && row.leaves.front() == leaf)
                return true;
        return false;
    };
    // Sectorial: the probe and element rows of the receiver with any limit
    // but one.
    const QList<ReportRow> sector = rowsOf(sectorial());
    EXPECT_TRUE(has(sector, sectorial(), "startAngle"));
    EXPECT_TRUE(has(sector, sectorial(), "beamQty"));
    EXPECT_FALSE(has(sector, sectorial(), "averaging"));
    // One row carries both the gain and its reference, so the label names the two together.
    EXPECT_EQ(labels(sector).at(1), QStringLiteral("Gain, Ref"));

    // Conventional: the receive probe only in pitch-catch; the gate rows only
    // with the interface gate on; the DGS level only with DGS on.
    const struct Case {
        bool pitchCatch;
        bool ift;
        bool dgs;
    } cases[] = {{false, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitchCatch);
        set(conventional, "pitchCatch", c.pitchCatch);
        set(conventional, "iftActive", c.ift);
        set(conventional, "dgsActive", c.dgs);
        const QList<ReportRow> rows = rowsOf(conventional);
        const QStringList l = labels(rows);
        Transaction guard(true);
        // The probes are looked for by label, using the abbreviated name of the leaf. The
        // transmitting probe must be there in both cases, the receiving one in pitch-catch.
        EXPECT_EQ(l.contains(static_cast<param::Leaf*>((*conventional)[QStringLiteral("probeNameRx")])->uiNameAbbrev()),
                  c.pitchCatch);
        EXPECT_TRUE(l.contains(static_cast<param::Leaf*>((*conventional)[QStringLiteral("probeNameTx")])->uiNameAbbrev()));
        EXPECT_EQ(has(rows, conventional, "iftGateStart"), c.ift);
        EXPECT_EQ(has(rows, conventional, "dgsRegLevel"), c.dgs);
        EXPECT_TRUE(has(rows, conventional, "averaging"));
        EXPECT_FALSE(has(rows, conventional, "beamQty"));
    }
    // TOFD: both probes always, no travel mode or rectification.
    const QList<ReportRow> t = rowsOf(tofd);
    EXPECT_TRUE(has(t, tofd, "probeCenterSpacing"));
    EXPECT_FALSE(has(t, tofd, "travelMode"));
    EXPECT_FALSE(has(t, tofd, "signalRectification"));
    // On a recorded file, whether straightening and lateral-wave removal
    // are on stands before their settings.
    {
        Transaction guard;
        // The analysis switch is what makes the configuration count as a recorded file here.
        config()->analysis()->setValue(BaseType<bool>(true));
    }
    const QList<ReportRow> recorded = rowsOf(tofd);
    for (const auto& order : { std::make_pair("activateStraightening", "lateralWaveIFTTolerance"),
             std::make_pair("lwRemovalActive", "lwRemovalThreshold") }) {
        SCOPED_TRACE(order.first);
        // Starts at -1 for a row not found. The check that the first index is at least 0 is needed
        // as well: -1 and 0 would satisfy the check on neighbouring rows although the switch was
        // missing.
        int on = -1;
        int setting = -1;
        {
            Transaction guard(true);
            for (int i = 0; i < recorded.size(); ++i) {
                // Rows of fixed text have no leaf, and front() on an empty vector is undefined.
                if (recorded.at(i).leaves.empty())
                    continue;
                if (recorded.at(i).leaves.front() == uiOrNull(tofd, QLatin1String(order.first)))
                    on = i;
                if (recorded.at(i).leaves.front() == uiOrNull(tofd, QLatin1String(order.second)))
                    setting = i;
            }
        }
        EXPECT_GE(on, 0);
        EXPECT_EQ(setting, on + 1);
    }
    {
        Transaction guard;
        // Analysis goes off again so that the sections below are drawn for a file that is not
        // recorded.
        config()->analysis()->setValue(BaseType<bool>(false));
    }

    // Two scans give two sections, the second 5 below the first.
    int height = 0;
    ASSERT_TRUE(mMaker->drawScanSections(790, height, 0, 100));
    EXPECT_GT(height, 0);
    // The position moves down by more than the returned height, so a caller has to go on from
    // currentY() and not from its own y plus the height.
    EXPECT_GT(mMaker->currentY(), 100 + height);
}

// The first page's scan table: the cells of every kind in order, the kind's
// own leaves only for that kind; the filter rows between are left aside.
TEST_F(ReportSectionsTest, SummaryScanRowsHoldTheCellsOfTheirKind)
{
    config::Scan* linear = addScan(QStringLiteral("L"), "config::LScan");
    config::Scan* conventional = addScan(QStringLiteral("UT"), "config::Conventional");
    config::Scan* tofd = addScan(QStringLiteral("T"), "config::TOFD");
    remake();
    // Expected cells are the head, the kind's own leaves and the tail, in that order; the own
    // leaves stand between the gain and the pulse settings.
    const QStringList head{"smoothing", "subSamplingSelector", "softwareGain", "gain", "gainRef"};
    const QStringList tail{"prf", "acquisitionFreqSelect"};
    const struct Case
    {
        config::Scan* scan;
        QStringList own;
    } cases[] = {
        {sectorial(), {"focalisation", "focalDistance", "startPath", "stopPath", "startAngle", "stopAngleUser"}},
        {linear, {"focalDistance", "doubleResolution", "startPath", "stopPath", "angle", "activatedElements"}},
        {conventional, {"startPath", "stopPath"}},
        {tofd, {"probeCenterSpacing", "startPath", "stopPath"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scan->className().toStdString());
        QString title;
        const QList<ReportRow> rows = mMaker->scanRows(c.scan->objectName(), title);
        Transaction guard(true);
        std::vector<param::Param*> expected;
        for (const QString& name : head + c.own + tail) {
            param::Param* leaf = uiOrNull(c.scan, name);
            EXPECT_TRUE(leaf) << name.toStdString();
            // A leaf that exists but is hidden in the present configuration is left out, as the
            // report leaves it out.
            if (leaf && leaf->isShown())
                expected.push_back(leaf);
        }
        std::vector<param::Param*> got;
        // Takes every leaf of a row and not just the first, because a summary row can hold several
        // cells. Leaves whose parent is the filter selection are skipped.
        for (const ReportRow& row : rows)
            for (param::Param* leaf : row.leaves)
                if (leaf->parentParam() != c.scan->gain().filtersSelections())
                    got.push_back(leaf);
        EXPECT_EQ(got, expected);
    }
}

TEST_F(ReportSectionsTest, InspectionEncoderGeometryAndDgsRows)
{
    // Two conventional scans, one with DGS on and one left as created, so that dgsRows can be seen
    // both filled and empty.
    config::Scan* withDgs = addScan(QStringLiteral("UT1"), "config::Conventional");
    addScan(QStringLiteral("UT2"), "config::Conventional");
    set(withDgs, "dgsActive", true);
    remake();
    param::Param* inspection = (*config())[QStringLiteral("inspection")];
    const QList<ReportRow> inspectionRows = mMaker->inspectionRows();
    // Makes sure that the first two rows exist before they are compared; further rows may follow.
    ASSERT_GE(inspectionRows.size(), 2);
    expectLeaves(inspectionRows.mid(0, 2), inspection, {"probeQty", "scanQty"});

    // The same maker is asked twice with the setup changed in between, so encoderRows must follow
    // the setup as it is at the call.
    setEncoderSetup(enums::Encoder::Setup::TimeBased);
    const QList<ReportRow> timed = mMaker->encoderRows();
    setEncoderSetup(enums::Encoder::Setup::ScanAxisOnly);
    const QList<ReportRow> encoded = mMaker->encoderRows();
    // Reads the first leaf of each row unchecked, so the rows given to it must all have one.
    auto hasLeaf = [inspection](const QList<ReportRow>& rows, const char* name) {
        Transaction guard(true);
        for (const ReportRow& row : rows)
            if (row.leaves.front() == uiOrNull(inspection, QLatin1String(name)))
                return true;
        return false;
    };
    EXPECT_FALSE(hasLeaf(timed, "encodedFileSize"));
    EXPECT_TRUE(hasLeaf(encoded, "encodedFileSize")) << "file size and speed only when encoded";
    expectLeaves(timed.mid(0, 1), config()->encoders(), {"setup"});

    const QList<ReportRow> geometry = mMaker->geometryRows();
    Transaction guard(true);
    param::Param* position = (*probe())[QStringLiteral("wedgePos")];
    // The wedge position of the first probe opens the geometry rows and the encoding area closes
    // them. What stands between is left open, so the last three are taken from the end.
    expectLeaves(geometry.mid(0, 3), position, {"indexOffset", "scanOffset", "rotationZ"});
    expectLeaves(geometry.mid(geometry.size() - 3), config()->encoders(),
                 {"encodingAreaCenterLinePosition", "encodingAreaCenterLineOffset", "encodingAreaRotation"});

    // A conventional scan without DGS and a sectorial scan both give no rows, which keeps the
    // section off the page.
    EXPECT_TRUE(mMaker->dgsRows(QStringLiteral("UT2")).isEmpty());
    EXPECT_TRUE(mMaker->dgsRows(sectorial()->objectName()).isEmpty());
    const QList<ReportRow> dgs = mMaker->dgsRows(QStringLiteral("UT1"));
    ASSERT_FALSE(dgs.isEmpty());
    // The switch itself heads the section, before the settings that depend on it.
    EXPECT_EQ(dgs.first().leaves.front(), uiOrNull(withDgs, QStringLiteral("dgsActive")));
}

TEST_F(ReportSectionsTest, BlocksFollowTheRowCountAndAnEmptySectionTakesNoSpace)
{
    const int step = QFontMetrics(QFont(QStringLiteral("Arial"), 7), mDevice.get()).height() + 5;
    param::Param* inspection = (*config())[QStringLiteral("inspection")];
    // Makes rows of fixed text without leaves, so the layout is tested on the row count alone.
    auto rowsOf = [&](int n) {
        QList<ReportRow> rows;
        for (int i = 0; i < n; ++i) {
            ReportRow row;
            row.label = QStringLiteral("L%1").arg(i);
            row.fixedValue = QStringLiteral("v");
            rows << row;
        }
        return rows;
    };
    const struct Case {
        int rows;
        // Rows in the tallest block, rounded up. Five rows are 3 high, as in two blocks of 3 and
        // 2; six are 2 high, as in three blocks; 31 are 11 high, as in 11, 11 and 9.
        int perBlock;
    } cases[] = {{1, 1}, {5, 3}, {6, 2}, {31, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        int height = 0;
        int y = 100;
        ASSERT_TRUE(mMaker->drawRowsSection(QStringLiteral("T"), rowsOf(c.rows), 790, height, 0, y));
        EXPECT_EQ(height, c.perBlock * step);
    }
    (void)inspection;
    // A section at the foot of a page moves to the next one with its header.
    mDevice->rects.clear();
    int height = 0;
    // Leaves two steps above the footer limit of 1000. Six rows need two steps and the title a
    // third, so the section is one line too tall and must move as a whole.
    int y = 1030 - 30 - 2 * step;
    ASSERT_TRUE(mMaker->drawRowsSection(QStringLiteral("Foot"), rowsOf(6), 790, height, 0, y));
    ASSERT_EQ(mMaker->page(), 2);
    EXPECT_TRUE(mDevice->find(QStringLiteral("Foot")));
    for (const PaintedRect& r : mDevice->rects)
        EXPECT_EQ(r.page, 2);
    mDevice->rects.clear();
    mDevice->texts.clear();
    // A height of 7 and a y of 300 show what the call writes: the height is reset to 0, the
    // position stays as it was.
    height = 7;
    y = 300;
    ASSERT_TRUE(mMaker->drawRowsSection(QStringLiteral("Hidden"), {}, 790, height, 0, y));
    EXPECT_EQ(height, 0);
    EXPECT_EQ(y, 300);
    EXPECT_TRUE(mDevice->rects.empty());
    EXPECT_TRUE(mDevice->texts.empty());
}

// What the user left empty takes no room on the first page: measurement bar
// slots that show nothing give no cells, and a probe without a model gives
// its frequency alone.
TEST_F(ReportSectionsTest, EmptySlotsAndValuesLeaveNoCellsAndNoComma)
{
    auto* bar = static_cast<config::Inspection*>((*config())[QStringLiteral("inspection")])->measurementBarItem();
    {
        Transaction guard;
        for (param::Param* item : bar->children()) {
            auto* slot = static_cast<config::Inspection::MeasurementBarItem*>(item);
            // An empty string means that nothing is selected. The second half accepts a slot that
            // was empty already, for which the setter may report no change.
            ASSERT_TRUE(slot->select()->setVariantValue(QString()) || slot->select()->variantValue() == QString());
        }
    }
    mDevice->rects.clear();
    mDevice->texts.clear();
    ASSERT_TRUE(mMaker->drawMeasurementBar());
    EXPECT_TRUE(mDevice->rects.empty());
    EXPECT_TRUE(mDevice->texts.empty());

    QString chosen;
    {
        Transaction guard;
        // The third slot is filled and those before it stay empty, so the cells have to appear
        // without room kept for the empty slots.
        auto* slot = static_cast<config::Inspection::MeasurementBarItem*>(bar->children().at(2));
        const param::Leaf::ChoiceList choices = slot->select()->choices(true);
        ASSERT_GE(choices.size(), 2);
        ASSERT_TRUE(slot->select()->setVariantValue(choices.first().value));
    }
    {
        Transaction guard(true);
        // The short name is read in a transaction of its own, after the one that made the
        // selection has ended.
        chosen = static_cast<config::Inspection::MeasurementBarItem*>(bar->children().at(2))->textValue()->uiNameShort();
    }
    // An empty name would make the search in the painted texts below say nothing.
    ASSERT_FALSE(chosen.isEmpty());
    mDevice->rects.clear();
    ASSERT_TRUE(mMaker->drawMeasurementBar());
    EXPECT_TRUE(mDevice->find(chosen));
    EXPECT_EQ(mDevice->rects.size(), 2u) << "one name and one value cell";

    set(probe(), "model", QString());
    QString frequency;
    {
        Transaction guard(true);
        // The text of the frequency alone. The summary value has to equal it exactly, so a
        // separator left over from the missing model would fail.
        frequency = static_cast<param::Leaf*>(reports::uiLeafOf((*probe())[QStringLiteral("frequency")]))->contentsString();
    }
    // Without this flag the test would pass if no row started with "Probe 1".
    bool seen = false;
    Transaction guard(true);
    for (const ReportRow& row : mMaker->inspectionSummaryRows()) {
        QString value;
        QString label;
        YReportMaker::rowText(row, value, label);
        if (!label.startsWith(QLatin1String("Probe 1")))
            continue;
        seen = true;
        EXPECT_EQ(value, frequency);
    }
    EXPECT_TRUE(seen);
}

// A rule in warning with fixed texts.
class FailingRule : public config::Rule
{
public:
    FailingRule(param::Param* parent, const QString& name, QStringList general, QStringList scan)
        : Rule(parent, name)
        , mGeneral(std::move(general))
        , mScan(std::move(scan))
    {
    }
    QStringList generalMessages() const override { return mGeneral; }
    // Gives the same texts for whatever scan is asked about.
    QStringList scanMessages(const QString&) const override { return mScan; }

protected:
    // The value is false after each recalculation, and that keeps the rule in warning however
    // often the configuration changes.
    bool recalculate() override
    {
        mValue = false;
        return true;
    }

private:
    QStringList mGeneral;
    QStringList mScan;
};

TEST_F(ReportSectionsTest, WarningTextsAreJoinedAndSplitAtSemicolons)
{
    Transaction guard;
    config::RulesGroup group(mFile, QStringLiteral("testRules"));
    FailingRule rule(mFile, QStringLiteral("testRule"), {"first", "second;third"}, {"scan text"});
    // The group gets the address of a local rule, so the rule has to live as long as the group is
    // asked for texts.
    group.addRule(&rule);
    // Each part ends in a semicolon, the last one too. A message that holds a semicolon counts as
    // two parts, so two messages give three.
    EXPECT_EQ(YReportMaker::warningTexts(&group, true, {}, {}), QStringLiteral("first;second;third;"));
    // With false the texts for the named scan are taken. No scan name gives an empty result, and
    // so does a null group.
    EXPECT_EQ(YReportMaker::warningTexts(&group, false, {}, QStringLiteral("S")), QStringLiteral("scan text;"));
    EXPECT_EQ(YReportMaker::warningTexts(&group, false, {}, {}), QString());
    EXPECT_EQ(YReportMaker::warningTexts(nullptr, true, {}, {}), QString());
}

// --- annotations ---

class AnnotationTableTest : public ReportSectionsTest
{
protected:
    config::Prefs& prefs() const { return *static_cast<config::Prefs*>(param::System::instance()->prefs()); }
    // Sets each annotation preference to the same state, so that a test can start from a known set
    // of columns.
    void setAll(bool on)
    {
        Transaction guard;
        // A std::function, because a lambda cannot call itself by its own name. The walk goes down
        // through the groups and stops at an item, whose children are not visited.
        std::function<void(param::Param*)> walk = [&](param::Param* node) {
            for (param::Param* child : node->children()) {
                if (auto* item = dynamic_cast<config::Prefs::AnnotationPrefsItem*>(child))
                    item->setValue(BaseType<bool>(on));
                else
                    walk(child);
            }
        };
        walk(&prefs().annotationPrefs);
    }
    static void setItem(config::Prefs::AnnotationPrefsItem& item, bool on)
    {
        Transaction guard;
        item.setValue(BaseType<bool>(on));
    }
    // Puts an annotation box on the sector view. The short name equals the object name, so a test
    // finds the same text in the name column that it passed in.
    session::AnnotationBox* addAnnotation(const QString& name, const QString& comment = QString())
    {
        auto* box = addCursorOf<session::AnnotationBox>(name, CT::Box, mSector, 2, session()->annotations());
        setShortName(box, name, name);
        // Without a comment the text is left untouched and no transaction is opened.
        if (!comment.isEmpty()) {
            Transaction guard;
            box->setTextAt(comment, 0);
        }
        return box;
    }
    // The order counts: annotationColumns decides which columns exist, annotationRows adds a cell
    // for each name to them, and the padding works on the filled columns.
    QList<ReportColumn> table(const QStringList& names)
    {
        QList<ReportColumn> columns;
        mMaker->annotationColumns(columns);
        mMaker->annotationRows(columns, names);
        YReportMaker::padColumns(columns);
        return columns;
    }
};

TEST_F(AnnotationTableTest, ColumnsFollowThePreferencesInOrder)
{
    addAnnotation(QStringLiteral("A1"));
    // A plain box without a view, to see how a row is filled when most of its columns do not
    // apply.
    setShortName(addCursorOf<session::Box>(QStringLiteral("plainBox"), CT::Box, QString(), 2, session()->annotations()),
                 QStringLiteral("plainBox"), QStringLiteral("plainBox"));
    // An annotation box whose view is gone.
    setShortName(addCursorOf<session::AnnotationBox>(QStringLiteral("orphan"), CT::Box, QStringLiteral("goneView"), 2,
                                                     session()->annotations()),
                 QStringLiteral("orphan"), QStringLiteral("orphan"));
    addCursor(QStringLiteral("notABox"), CT::Cartesian, mSector, 1, -1, {}, session()->annotations());

    // With all preferences off the name column still remains, since it hangs on no preference.
    setAll(false);
    QList<ReportColumn> columns = table({"notABox"});
    ASSERT_EQ(columns.size(), 1);
    EXPECT_EQ(columns.first().title, QStringLiteral("Name"));
    EXPECT_TRUE(columns.first().cells.isEmpty()) << "an annotation of another type adds no row";

    auto& meas = prefs().annotationPrefs.cursorMeasPrefs;
    setItem(prefs().annotationPrefs.generalPrefs.generalViewPref, true);
    setItem(meas.defectMaxPref, true);
    setItem(meas.defectBondingPref, true);
    setItem(*prefs().annotationPrefs.generalPrefs.comment(0), true);
    // The first name is a path, and the cell shows "A1" alone. The order of the names given is the
    // order of the rows.
    columns = table({"a/b/A1", "plainBox", "orphan"});
    // The name column plus the four preferences switched on above.
    ASSERT_EQ(columns.size(), 5);
    Transaction guard(true);
    EXPECT_EQ(columns.at(1).groupTitle, prefs().annotationPrefs.generalPrefs.uiNameLong());
    EXPECT_EQ(columns.at(2).title, meas.defectMaxPref.uiNameLong());
    EXPECT_EQ(columns.at(2).groupTitle, meas.uiNameLong());
    EXPECT_EQ(columns.at(3).title, meas.defectBondingPref.uiNameLong());
    // The comment stands after the measurement columns but belongs to the general group, so that
    // group title occurs twice, at columns 1 and 4.
    EXPECT_EQ(columns.at(4).groupTitle, prefs().annotationPrefs.generalPrefs.uiNameLong());
    EXPECT_EQ(columns.at(0).cells, (QStringList{"A1", "plainBox", "orphan"}));
    EXPECT_EQ(columns.at(1).cells.at(2), QLatin1String(YReportMaker::kMissingCell)) << "no view to name";
    EXPECT_EQ(columns.at(1).cells.at(0), static_cast<session::View*>(session()->views()->children().first())->title()->value().value());
    // A box that is no annotation box, without owner view, shows the filler.
    for (int c = 1; c < 5; ++c)
        EXPECT_EQ(columns.at(c).cells.at(1), QLatin1String(YReportMaker::kMissingCell));
}

TEST_F(AnnotationTableTest, AWideTableWrapsIntoBandsThatRepeatTheNameColumn)
{
    setAll(true);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        // The middle row has a comment of 400 characters, far too long for one line, so the layout
        // has to limit the column and cut the text.
        addAnnotation(QStringLiteral("A%1").arg(i), i == 1 ? QString(400, QLatin1Char('w')) : QStringLiteral("ok"));
        names << QStringLiteral("A%1").arg(i);
    }
    const QList<ReportColumn> columns = table(names);
    const QList<YReportMaker::TableBand> bands = mMaker->groupedTableBands(columns, 790);
    ASSERT_GE(bands.size(), 2);
    int placed = 0;
    for (const YReportMaker::TableBand& band : bands) {
        ASSERT_GE(band.columns.size(), 2) << "the name column and at least one more";
        EXPECT_EQ(band.columns.first(), 0);
        int sum = 0;
        // Each column takes its width plus a gap of one, and the last gap is taken off again
        // below: widths of 394 and 395 would give 791 - 1 = 790.
        for (int w : band.widths)
            sum += w + 1;
        EXPECT_EQ(sum - 1, 790) << "the band fills the width";
        // The repeated name column is not counted, so the sum over the bands is the number of the
        // other columns, each placed once.
        placed += band.columns.size() - 1;
    }
    EXPECT_EQ(placed, columns.size() - 1) << "every column once";

    QElapsedTimer timer;
    timer.start();
    int height = 0;
    int y = 100;
    ASSERT_TRUE(mMaker->drawGroupedTable(columns, 790, height, 0, y, true, true, true));
    // A generous limit that trips when fitting the long comment or sharing out the widths becomes
    // very slow.
    EXPECT_LT(timer.elapsed(), 5000);
    const int step = QFontMetrics(QFont(QStringLiteral("Arial"), 7), mDevice.get()).height() + 5;
    // A band is five lines high: the group titles, the column titles and three rows. Bands stand 5
    // apart, so two of them take 10 steps plus 5.
    EXPECT_EQ(height, bands.size() * 5 * step + (bands.size() - 1) * 5);
    // The long comment is elided, the name column drawn once per band.
    int nameTitles = 0;
    for (const PaintedText& t : mDevice->texts) {
        // No painted text may keep more than 200 characters, which the comment of 400 can meet
        // just by being elided.
        EXPECT_LE(t.text.size(), 200);
        nameTitles += t.text == QStringLiteral("Name");
    }
    EXPECT_EQ(nameTitles, bands.size());
    EXPECT_TRUE(mDevice->find(QStringLiteral("A1")));
    // A group that goes on in the next band opens a new group cell there.
    QColor group(96, 120, 180);
    int groupCells = 0;
    for (const PaintedRect& r : mDevice->rects)
        groupCells += r.colour == group;
    EXPECT_GT(groupCells, 4 + 1) << "four groups and the name column's cell, and more for the bands";
}

TEST_F(AnnotationTableTest, SixtyAnnotationsRunOnToTheNextPage)
{
    setAll(false);
    // A single measurement column beside the name keeps the table to one band, so a second "Name"
    // on a page could come from nothing but a repeated header.
    setItem(prefs().annotationPrefs.cursorMeasPrefs.defectMaxPref, true);
    QStringList names;
    for (int i = 0; i < 60; ++i) {
        addAnnotation(QStringLiteral("N%1").arg(i));
        names << QStringLiteral("N%1").arg(i);
    }
    // The header comes first, as in a real report, so the table starts below it and not at the top
    // edge.
    mMaker->drawHeader();
    ASSERT_TRUE(mMaker->drawAnnotations(names));
    // Sixty rows do not fit on the first page and end on the second; the loop below relies on
    // there being exactly two.
    ASSERT_EQ(mMaker->page(), 2);
    for (int p = 1; p <= 2; ++p) {
        int titles = 0;
        for (const PaintedText& t : mDevice->textsOn(p))
            titles += t.text == QStringLiteral("Name");
        EXPECT_EQ(titles, 1) << "page " << p;
    }
    // Every row must be found on one of the pages, so none is lost where the table is split.
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(mDevice->find(QStringLiteral("N%1").arg(i))) << i;
    for (const PaintedRect& r : mDevice->rects)
        EXPECT_LE(r.rect.bottom(), 1030 - 30) << "above the footer";
}

} // namespace
} // namespace reporttest
