// Lengths in the unit the preference chooses, wherever they are shown: the
// scan's and the encoders' parameter pages, the ruler of a view of the scan,
// the annotation table and the report.
#include "containerfixture.h"

#include "echoplanR7/annotations/annotationmodel.h"

#include "commonUI/menus/menubuilder.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstart.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "paramsys/model.h"
#include "paramsys/paramdoc.h"
#include "paramsys/prefs.h"
#include "paramsys/unit.h"
#include "session/cursors/annotationbox.h"
#include "session/cursors/box.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "views/class/frame/ruler.h"
#include "yreports/reportrow.h"
#include "yreports/yreportmaker.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>

namespace containertest {
namespace {

using zel::param::Transaction;

// The unit system lives in Prefs::systemPrefs() and not in the test's own file, so what a test
// sets there is put back by TearDown. The helpers write inside a Transaction with the default
// argument; the blocks that only read pass true.
class UnitsTable : public ContainerFixture
{
protected:
    void TearDown() override
    {
        // GoogleTest runs TearDown after a fatal ASSERT too, so a test that stops halfway through
        // its Imperial pass still leaves Metric behind. The reset comes before the base class
        // takes its own part down.
        setUnitSystem(zel::enums::Prefs::UnitSystem::Metric);
        ContainerFixture::TearDown();
    }
    // The guard ends with the function, so the new unit system is in place before the caller opens
    // its own Transaction to read texts.
    static void setUnitSystem(zel::enums::Prefs::UnitSystem::E system)
    {
        Transaction guard;
        zel::param::Prefs::systemPrefs()->unitSystem().setValue(system);
    }
    void setSetup(zel::enums::Encoder::Setup::E setup)
    {
        Transaction guard;
        mFile->config()->encoders()->setup()->setValue(zel::enums::Encoder::Setup::Value(setup));
    }
    // An annotation box of four points owned by the view.
    session::AnnotationBox* addBox(const QString& owner)
    {
        session::Session* session = sessionOf(mFile);
        Transaction guard;
        session->annotations()->beginChildrenChange();
        // The box gets the annotation list as its parent and the view's name as its owner. It is
        // created between beginChildrenChange and endChildrenChange because it joins the list's
        // children; its four points follow in the same Transaction. No test deletes the returned
        // pointer.
        auto* box = new session::AnnotationBox(session->annotations(), QStringLiteral("box1"), -1,
            zel::enums::CursorType::Box, cursor::AxisPair(), owner);
        session->annotations()->endChildrenChange();
        for (int i = 0; i < 4; ++i)
            box->points()->addChild();
        return box;
    }
    // Runs the event loop until the condition holds (at most 5 s).
    static bool waitUntil(const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        // The condition is tested before the clock, so one that already holds returns at once
        // without running events, and one that comes true during the last pass still counts.
        while (!condition()) {
            if (timer.elapsed() > 5000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    // The text of the column headed `header` in the first row of the table.
    static QString cellOf(QAbstractItemModel& model, const QString& header)
    {
        // Rows are fetched when a view asks for them.
        for (int i = 0; i < 10 && model.canFetchMore(QModelIndex()); ++i)
            model.fetchMore(QModelIndex());
        // The column is found by its heading, so the tests don't depend on the order of the
        // columns. Row 0 is the box that addBox made.
        for (int c = 0; c < model.columnCount(); ++c) {
            if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == header)
                return model.index(0, c).data(Qt::DisplayRole).toString();
        }
        // A missing heading comes back as text, for example "no column Area", which the caller's
        // failed check then prints.
        return QStringLiteral("no column ") + header;
    }
};

TEST_F(UnitsTable, EachUnitSystemShowsOneLengthUnitOnThePageTheRulerTheAnnotationsAndTheReport)
{
    config::Scan* scan = nullptr;
    double stopPath = 0.0;
    {
        Transaction guard(true);
        scan = static_cast<config::Scan*>((*mFile->config()->scans())[scanOf(mFile)]);
        // The stored stop path is read once, before the unit system changes, and is the reference
        // for both passes.
        stopPath = scan->paths().stopPath()->value().value();
    }
    // A zero would hide a missing conversion, since 0 divided by 25.4 is still 0.
    ASSERT_GT(stopPath, 0.0);
    session::Session* session = sessionOf(mFile);
    LayoutContainerViewData2D* c = container(zel::enums::View2dType::AScan);
    auto* frame = qobject_cast<YViewFrame*>(c->item());
    ASSERT_TRUE(frame && frame->view());
    frame->SetShowHideRulersGrid(0x0F);
    addBox(frame->view()->viewName());
    // The model is built once, ahead of the loop, so the same instance has to follow each change
    // of the unit system. A model made anew in each pass would not show that.
    AnnotationModel annotations(session->annotations(), nullptr, QStringLiteral("annotations"));

    // Stored lengths are divided by millimetresPerUnit: 50.8 mm is expected as 50.8 / 1.0 = 50.8
    // in the metric pass and as 50.8 / 25.4 = 2 inches in the imperial one.
    const struct
    {
        zel::enums::Prefs::UnitSystem::E system;
        zel::param::Unit length;
        zel::param::Unit area;
        double millimetresPerUnit;
    } systems[] = {
        {zel::enums::Prefs::UnitSystem::Metric, zel::param::UnitMillimetre, zel::param::UnitSquareMillimetre, 1.0},
        {zel::enums::Prefs::UnitSystem::Imperial, zel::param::UnitInch, zel::param::UnitSquareInch, 25.4},
    };
    for (const auto& u : systems) {
        const QString length = zel::param::unitToString(u.length, true);
        SCOPED_TRACE(length.toStdString());
        setUnitSystem(u.system);

        // The scan's page shows the stop path through its companion (a half
        // path: the stored length).
        QString page;
        QString expected;
        // Declared outside the guarded block because the report check further down looks for this
        // same leaf by its address.
        zel::param::Leaf* shown = nullptr;
        {
            Transaction guard(true);
            shown = scan->paths().stopPath()->uiLeaf();
            page = shown->contentsString();
            // The number of decimals comes from the companion itself, so the check follows its
            // precision in either unit. With a precision of 2, a stored 50.8 gives "50.80" or
            // "2.00", directly followed by the unit text.
            expected = QString::number(stopPath / u.millimetresPerUnit, 'f', shown->precision()) + length;
        }
        EXPECT_EQ(page, expected);

        // The ruler along the sound path: the same unit, to the end of the
        // last sample where the digitiser takes it (just past the stop).
        double samplesEnd = 0.0;
        {
            Transaction guard(true);
            // pathOf gets the number of samples, not the index of the last one, which gives the
            // end of the last sample and not its beginning.
            samplesEnd = zel::config::SampleAxis::of(scan).pathOf(scan->sampling().bucketsPerBeam()->value().value());
        }
        frame->AdjustRulers();
        Ruler* ruler = frame->bottomRuler();
        // The rulers are adjusted again before each look at the unit, so the wait does not depend
        // on a single call having been enough. If the unit doesn't arrive in time, the message
        // prints the one the ruler still has.
        ASSERT_TRUE(waitUntil([&] {
            frame->AdjustRulers();
            return ruler->unit() == u.length;
        })) << zel::param::unitToString(ruler->unit(), false).toStdString();
        // The larger end is taken because the ruler may run in either direction. The tolerance is
        // a thousandth of the expected value, so it is equally tight in both units: 0.1 for 100
        // mm, about 0.0039 for the same length in inches.
        EXPECT_NEAR(std::max(ruler->startValue(), ruler->endValue()), samplesEnd / u.millimetresPerUnit,
            1e-3 * samplesEnd / u.millimetresPerUnit);

        // The annotation table's area column.
        const QString area = cellOf(annotations, QStringLiteral("Area"));
        // Just the unit at the end of the cell is checked, since addBox sets no positions from
        // which an area could be predicted.
        EXPECT_TRUE(area.endsWith(zel::param::unitToString(u.area, true))) << area.toStdString();

        // The report's scan section prints the page's text.
        YReportMaker maker(mFile->objectName(), QString());
        QString title;
        const QList<ReportRow> rows = maker.scanSectionRows(scan->objectName(), title);
        // The starting text makes a missing row fail the comparison with a readable message.
        QString printed = QStringLiteral("no row");
        for (const ReportRow& row : rows) {
            // The row is recognised by its first leaf being the very object the page showed, so a
            // row that merely prints the same text doesn't count. The label is filled by rowText
            // but not used.
            if (!row.leaves.empty() && row.leaves.front() == shown) {
                QString label;
                YReportMaker::rowText(row, printed, label);
            }
        }
        EXPECT_EQ(printed, page);
    }
}

// The columns that read cursor positions.
TEST_F(UnitsTable, TheAnnotationTablesPositionColumnsFollowTheUnitSystem)
{
    LayoutContainerViewData2D* c = container(zel::enums::View2dType::AScan);
    auto* frame = qobject_cast<YViewFrame*>(c->item());
    ASSERT_TRUE(frame && frame->view());
    addBox(frame->view()->viewName());
    AnnotationModel annotations(sessionOf(mFile)->annotations(), nullptr, QStringLiteral("annotations"));
    // Both passes read one model, so the second pass shows that the position column follows a
    // change made after the model was built.
    for (const auto system : {zel::enums::Prefs::UnitSystem::Metric, zel::enums::Prefs::UnitSystem::Imperial}) {
        setUnitSystem(system);
        const QString length = zel::param::unitToString(
            system == zel::enums::Prefs::UnitSystem::Metric ? zel::param::UnitMillimetre : zel::param::UnitInch, true);
        SCOPED_TRACE(length.toStdString());
        const QString cell = cellOf(annotations, QStringLiteral("Center Index"));
        EXPECT_TRUE(cell.endsWith(length)) << cell.toStdString();
    }
}

// A time-based set-up counts frames along the scan: the scan column reads
// frames with either unit system, never a length, while the index column
// beside it keeps the unit system's length; once encoded both read it.
TEST_F(UnitsTable, TheAnnotationTablesScanColumnReadsFramesWhenTimeBasedAndTheLengthUnitOnceEncoded)
{
    using System = zel::enums::Prefs::UnitSystem;
    using Setup = zel::enums::Encoder::Setup;
    LayoutContainerViewData2D* c = container(zel::enums::View2dType::AScan);
    auto* frame = qobject_cast<YViewFrame*>(c->item());
    ASSERT_TRUE(frame && frame->view());
    addBox(frame->view()->viewName());
    AnnotationModel annotations(sessionOf(mFile)->annotations(), nullptr, QStringLiteral("annotations"));
    // From one case to the next just one of the two settings changes: the unit system, then the
    // set-up, then the unit system again. A wrong unit can thus be put down to a single change.
    const struct
    {
        Setup::E setup;
        System::E system;
        zel::param::Unit scan;
        zel::param::Unit index;
    } cases[] = {
        {Setup::TimeBased, System::Metric, zel::param::UnitFrame, zel::param::UnitMillimetre},
        {Setup::TimeBased, System::Imperial, zel::param::UnitFrame, zel::param::UnitInch},
        {Setup::ScanAxisOnly, System::Imperial, zel::param::UnitInch, zel::param::UnitInch},
        {Setup::ScanAxisOnly, System::Metric, zel::param::UnitMillimetre, zel::param::UnitMillimetre},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "setup " << k.setup << ", system " << k.system);
        setSetup(k.setup);
        setUnitSystem(k.system);
        const QString scan = cellOf(annotations, QStringLiteral("Center Scan"));
        const QString index = cellOf(annotations, QStringLiteral("Center Index"));
        EXPECT_TRUE(scan.endsWith(zel::param::unitToString(k.scan, true))) << scan.toStdString();
        EXPECT_TRUE(index.endsWith(zel::param::unitToString(k.index, true))) << index.toStdString();
    }
    // The set-up belongs to the file's configuration, which TearDown above does not touch, so the
    // test puts it back itself.
    setSetup(Setup::TimeBased);
}

// The encoder page and the encoding area of the geometry page show the
// encoders' positions and lengths through their companions, in the unit
// system's length unit (the resolution per that unit); the configuration
// keeps millimetres.
TEST_F(UnitsTable, TheEncoderPagesPositionsFollowTheUnitSystemAndTheConfigurationKeepsMillimetres)
{
    using System = zel::enums::Prefs::UnitSystem;
    setSetup(zel::enums::Encoder::Setup::ScanAndIndexAxes);
    zel::config::EncodersConfig* encoders = mFile->config()->encoders();
    double start = 0.0;
    // Writes the encoders' configuration to text, so that two moments can be compared as a whole
    // and not value by value.
    const auto configDocument = [this] {
        Transaction guard(true);
        zel::param::ParamDoc doc;
        doc.appendChild(mFile->config()->encoders()->saveXml(doc));
        return doc.toString();
    };
    {
        Transaction guard;
        // 25.4 is exactly one inch, so the start must read 25.4 in the metric pass and 1 in the
        // imperial one.
        encoders->scanAxis()->start()->setValue(zel::datatype::Position(25.4));
        start = encoders->scanAxis()->start()->value().value();
    }
    ASSERT_DOUBLE_EQ(start, 25.4);
    // Taken after the start was written, so a later difference can come only from what happens in
    // the passes below. The companions, whose names end in "_ui", must not be saved with the
    // configuration.
    const QString stored = configDocument();
    EXPECT_FALSE(stored.contains(QStringLiteral("_ui"))) << stored.toStdString();

    const QStringList lengths = {QStringLiteral("start"), QStringLiteral("resetPositionTo"),
        QStringLiteral("distance"), QStringLiteral("stop"), QStringLiteral("step"),
        QStringLiteral("encodingAreaCenterLinePosition"), QStringLiteral("encodingAreaCenterLineOffset")};
    const QString id = mFile->objectName();
    const QStringList entries = MenuBuilder::menuEncoder(id) + MenuBuilder::menuGeometry(id);
    const struct
    {
        System::E system;
        zel::param::Unit length;
        zel::param::Unit resolution;
        double millimetresPerUnit;
    } systems[] = {
        {System::Metric, zel::param::UnitMillimetre, zel::param::UnitTicksPerMillimetre, 1.0},
        {System::Imperial, zel::param::UnitInch, zel::param::UnitTicksPerInch, 25.4},
    };
    for (const auto& u : systems) {
        SCOPED_TRACE(zel::param::unitToString(u.length, false).toStdString());
        setUnitSystem(u.system);
        // The page model is made inside the pass, after the unit system was set, unlike the
        // annotation models of the other tests.
        zel::param::Model page(mFile, nullptr, QStringLiteral("page"));
        Transaction guard(true);
        int checked = 0;
        for (QString path : entries) {
            // Entries that don't begin with '>' or don't lead into the encoders' configuration are
            // passed over; the geometry menu is read for its encoding area alone.
            if (!path.startsWith(QLatin1Char('>')) || !path.contains(QLatin1String("config/encoders/")))
                continue;
            path = path.mid(1);
            // The name is the last but one part of the path: "config/encoders/a/start/b" gives
            // "start".
            const QString name = path.section(QLatin1Char('/'), -2, -2);
            const bool length = lengths.contains(name);
            if (!length && name != QLatin1String("resolution"))
                continue;
            SCOPED_TRACE(path.toStdString());
            bool ok = false;
            const QModelIndex index = page.indexFromPath(path, &ok, 0);
            ASSERT_TRUE(ok);
            const auto* shown = dynamic_cast<const zel::param::Leaf*>(page.targetOf(index));
            ASSERT_TRUE(shown);
            // The path names the stored parameter, yet the page has to resolve it to the
            // companion, for example "start_ui" for "start".
            EXPECT_EQ(shown->objectName(), name + QStringLiteral("_ui"));
            EXPECT_EQ(shown->unit(), length ? u.length : u.resolution);
            EXPECT_TRUE(shown->contentsString().endsWith(zel::param::unitToString(shown->unit(), true)))
                << shown->contentsString().toStdString();
            ++checked;
        }
        // Five lengths and the resolution per axis, and the area's two.
        EXPECT_EQ(checked, 14);
        const zel::param::Leaf* startShown = encoders->scanAxis()->start()->uiLeaf();
        EXPECT_NEAR(startShown->variantValue().toDouble(), start / u.millimetresPerUnit, 1e-9);
    }
    // Compared while the imperial system is still set, so showing inches must have left the stored
    // text unchanged.
    EXPECT_EQ(configDocument(), stored);
    setSetup(zel::enums::Encoder::Setup::TimeBased);
}

} // namespace
} // namespace containertest
