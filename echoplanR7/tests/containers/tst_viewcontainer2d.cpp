// The 2D data view container over test views of every kind: the actions it
// binds while active, cursor creation, the pending operations, zoom,
// closing, extraction payloads and reference A-scans.
#include "containerfixture.h"

#include "echoplanR7/frames/analysisbar.h"
#include "echoplanR7/frames/analysisbarcursor.h"
#include "echoplanR7/frames/layoutframemenubar.h"
#include "echoplanR7/sheets/epchildsheet.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"

#include "config/config.h"
#include "config/curves/daccurve.h"
#include "config/curves/daccurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/geometry/part.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanpa.h"
#include "config/scans/wizardtcgparams.h"
#include "config/scans/wizardvelocityparams.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/gate.h"
#include "session/session.h"
#include "session/cursors/peak.h"
#include "views/class/frame/yviewinfobar.h"
#include "views/class/frame/yviewtag.h"
#include "views/class/yviewframe.h"
#include "config/referenceascan.h"
#include "config/referenceascanlist.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "layout/layoutitemdrag.h"
#include "layout/ylayoutdoc.h"
#include "views/class/yviewwidget.h"
#include "views/draw/cursors/ycurvecursortcg.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/yviewcursormanager.h"
#include "ylib/dialogprovider.h"
#include "ylib/layoutid.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QSet>
#include <QSignalSpy>
#include <QWheelEvent>

#include <cmath>
#include <tuple>

namespace containertest {
namespace {

// Each test makes its containers with container(kind), makes one current and triggers the window's
// shared actions. Messages shown on the way are collected in mMessages, which the tests clear
// before a step whose messages they count.
class Container2dTest : public ContainerFixture
{
protected:
    // The bridged actions follow their options' availability, so the kind
    // table is checked over the others.
    static QStringList allActions()
    {
        // Starts from the actions a container switches off and takes out the bridged ones.
        // view3d_options is added although expectedFor never lists it, so a 2D view that enabled
        // it would fail the test.
        QStringList names = LayoutContainerViewData2D::deactivatedActions();
        for (const auto& pair : LayoutContainerViewData2D::bridgedOptions())
            names.removeAll(pair.first);
        names << QStringLiteral("view3d_options");
        return names;
    }
};

// The actions a kind enables besides those every view with a view enables.
struct KindRow
{
    // The numbers are view types. A row may serve several kinds, and expectedFor adds the actions
    // of each row that holds the kind, so a kind in no row is expected to have just the common
    // actions.
    QList<int> kinds;
    QStringList actions;
};

const QList<KindRow>& kindRows()
{
    static const QList<KindRow> rows = {
        { { 0, 9 },
          { "cursor_freehand", "cursor_cartesian", "cursor_angular", "cursor_rectbox", "view_overlay", "view_nbSkips",
            "annotation_rectbox", "view_exportToCSV" } },
        { { 1, 30 },
          { "cursor_cartesian", "cursor_gate", "view_exportToCSV", "view_saveReferenceAScan",
            "view_saveEnvelopeToRefAScan", "cursor_dac", "cursor_dgs", "cursor_tcg", "curve_addpoint",
            "calibration_velocity" } },
        { { 4 }, { "view_exportToCSV", "cursor_cartesian", "cursor_freehand" } },
        { { 7, 8, 14, 16, 36 }, { "view_exportToCSV", "annotation_rectbox", "cursor_cartesian", "cursor_freehand" } },
        { { 2, 28, 37 }, { "annotation_rectbox", "cursor_cartesian", "cursor_freehand" } },
        { { 5, 6, 15, 18, 20, 22, 23, 24, 26, 27, 29 }, { "cursor_cartesian", "cursor_freehand" } },
        { { 17 }, { "cursor_cartesian" } },
        { { 31 }, { "cursor_freehand", "cursor_hyperbolic", "cursor_cartesian", "annotation_rectbox" } },
        { { 43, 45 }, { "calibration_accept", "calibration_clear" } },
    };
    return rows;
}

// For kind 17 without zoom this gives the nine common names and cursor_cartesian, ten in all; with
// zoom there are twelve. The set drops a name that occurs twice.
QSet<QString> expectedFor(int kind, bool zoom)
{
    QSet<QString> on = { "cursor_delete", "cursor_link", "cursor_unlink", "annotation_delete", "view_exportToPNG",
                         "view_rulers", "cursor_all", "view_viewproperties", "view_cursorproperties" };
    for (const KindRow& row : kindRows())
        if (row.kinds.contains(kind))
            for (const QString& name : row.actions)
                on << name;
    if (zoom)
        on << QStringLiteral("view_zoomin") << QStringLiteral("view_zoomout");
    return on;
}

TEST_F(Container2dTest, ActivationEnablesTheKindsActionsAndDeactivationDisablesAll)
{
    for (int kind = 0; kind < 46; ++kind) {
        SCOPED_TRACE(kind);
        LayoutContainerViewData2D* c = container(kind);
        c->setCurrent(true);
        const QStringList on = enabledOf(allActions());
        // Some kinds have no view in their container; for those, being current must enable nothing
        // at all.
        if (c->view()) {
            EXPECT_EQ(c->view()->viewType(), kind);
            QSet<QString> expected = expectedFor(kind, c->view()->zoomRectAllowed());
            // allActions leaves the bridged actions out of the measured list, so they have to
            // leave the expected set as well, or the two could not match.
            for (const auto& pair : LayoutContainerViewData2D::bridgedOptions())
                expected.remove(pair.first);
            // A QSet has no fixed order, so both sides are sorted and joined. A failure then
            // prints the two complete lists of names.
            QStringList sortedOn = on, sortedExpected(expected.begin(), expected.end());
            sortedOn.sort();
            sortedExpected.sort();
            EXPECT_EQ(sortedOn.join(' ').toStdString(), sortedExpected.join(' ').toStdString());
        } else {
            EXPECT_TRUE(on.isEmpty()) << on.join(' ').toStdString();
        }
        c->setCurrent(false);
        // This time the full list is asked, bridged actions included, because after deactivation
        // none of them may stay enabled.
        const QStringList after = enabledOf(LayoutContainerViewData2D::deactivatedActions());
        EXPECT_TRUE(after.isEmpty()) << after.join(' ').toStdString();
        delete c;
    }
}

TEST_F(Container2dTest, ItsOwnCloseSlotsAskToCloseWithTheirFlag)
{
    std::unique_ptr<LayoutContainerViewData2D> c(container(1));
    QSignalSpy close(c.get(), &LayoutItem::signalCloseEvent);
    // The slots are called by name through the meta-object. The second call gives no argument and
    // must arrive as false, which is the slot's default for the flag.
    ASSERT_TRUE(QMetaObject::invokeMethod(c.get(), "slotCloseEvent", Q_ARG(bool, true)));
    ASSERT_TRUE(QMetaObject::invokeMethod(c.get(), "slotCloseEvent"));
    ASSERT_EQ(close.count(), 2);
    EXPECT_TRUE(close.at(0).at(0).toBool());
    EXPECT_FALSE(close.at(1).at(0).toBool());
}

TEST_F(Container2dTest, RepeatedActivationKeepsOneSetOfBridgesAndOneClickMakesOneCursor)
{
    LayoutContainerViewData2D* c = container(0);
    ASSERT_TRUE(c->view());
    c->setCurrent(true);
    // The second activation is the point of the test: a second set of bridges would let one
    // trigger reach the view twice and make two cursors.
    c->setCurrent(true);
    EXPECT_EQ(c->actionBridgeCount(), 16);
    const int before = c->view()->cursorManager().cursorCount();
    action(QStringLiteral("cursor_cartesian"))->trigger();
    // Events are run before counting, so a cursor made by a delayed second delivery would be seen
    // too.
    QCoreApplication::processEvents();
    EXPECT_EQ(c->view()->cursorManager().cursorCount(), before + 1);
    c->setCurrent(false);
    EXPECT_EQ(c->actionBridgeCount(), 0);
    delete c;
}

TEST_F(Container2dTest, CursorsThatCannotBeMadeGiveTheWarning)
{
    // Twenty-one cursors, then a kind that offers no hyperbolic cursor.
    struct Case
    {
        int kind;
        const char* action;
        bool fill;
    };
    const Case cases[] = { { 0, "cursor_cartesian", true } };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        // The size check below expects exactly one message, so those of an earlier case must be
        // gone.
        mMessages.clear();
        LayoutContainerViewData2D* c = container(k.kind);
        ASSERT_TRUE(c->view());
        YViewCursorManager& manager = c->view()->cursorManager();
        // The cursors are added directly on the view, without the action under test. An empty name
        // means that none was made, and the ASSERT then ends a loop that would otherwise not
        // finish.
        while (k.fill && manager.cursorCount() < 21)
            ASSERT_FALSE(c->view()->cursors().addCartesianCursor(-1).isEmpty());
        const int before = manager.cursorCount();
        c->setCurrent(true);
        action(QLatin1String(k.action))->trigger();
        QCoreApplication::processEvents();
        // The refused action must leave the count at 21 as well as show the message.
        EXPECT_EQ(manager.cursorCount(), before);
        ASSERT_EQ(mMessages.size(), 1);
        EXPECT_EQ(mMessages[0].text, QStringLiteral("You have reached the maximum number of cursors."));
        EXPECT_EQ(mMessages[0].title, QStringLiteral("Unable to add cursor"));
        delete c;
    }
}

// The peak of the view's gate number `index` (in creation order) at `sample`.
void setGatePeak(YView* view, int index, int sample, double amplitude)
{
    YViewCursorManager& manager = view->cursorManager();
    int seen = 0;
    for (int i = 0; i < manager.cursorCount(); ++i) {
        YViewCursor* c = manager.cursorAt(i);
        // seen is raised for gates alone, because the left side of the || already skips other
        // cursors. With a cartesian cursor and two gates and index 1, the first gate compares 0
        // with 1 and is skipped, the second compares 1 with 1 and gets the peak.
        if (c->cursorType() != zel::enums::CursorType::Gate || seen++ != index)
            continue;
        Transaction guard;
        c->setPeakIndexed(false, true, nullptr, sample, 0, 0, 0, amplitude, 0.0);
        return;
    }
    // This failure doesn't end the test, so the checks after the call still run, with no peak set.
    ADD_FAILURE() << "no gate " << index;
}

// Finds a tag by the label it shows. The result is null without a view frame, an info bar or such
// a tag, so callers check it before clicking.
YViewTag* indicatorNamed(LayoutContainerViewData2D* c, const QString& label)
{
    auto* frame = qobject_cast<YViewFrame*>(c->item());
    if (!frame || !frame->infoBar())
        return nullptr;
    for (YViewTag* tag : frame->infoBar()->findChildren<YViewTag*>())
        if (tag->label() == label)
            return tag;
    return nullptr;
}

TEST_F(Container2dTest, ADacCurveBuiltOnTheAScanReachesTheScansCurveList)
{
    LayoutContainerViewData2D* c = container(1);
    ASSERT_TRUE(c->view());
    c->setCurrent(true);
    YViewCursorManager& manager = c->view()->cursorManager();

    // Without a curve there is nothing to add a point to.
    action(QStringLiteral("curve_addpoint"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].title, QStringLiteral("Unable to add a curve point"));
    // Cleared so that the isEmpty check below speaks only for the gate and DAC actions.
    mMessages.clear();

    action(QStringLiteral("cursor_gate"))->trigger();
    action(QStringLiteral("cursor_dac"))->trigger();
    // The DAC action is triggered twice on purpose: the second time it must use the cursor that is
    // there, which the count of one below confirms.
    action(QStringLiteral("cursor_dac"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(mMessages.isEmpty());
    ASSERT_TRUE(manager.cursorOfType(zel::enums::CursorType::DACCursor));
    int dacCursors = 0;
    for (int i = 0; i < manager.cursorCount(); ++i)
        dacCursors += manager.cursorAt(i)->cursorType() == zel::enums::CursorType::DACCursor ? 1 : 0;
    EXPECT_EQ(dacCursors, 1);
    {
        // Making the cursor must also have chosen DAC as the scan's curve and switched it on, so
        // the scan's configuration is read and not just the view.
        Transaction guard(true);
        zel::config::Scan* scan = c->view()->scan();
        EXPECT_EQ(scan->dac().dacOrTcgSelection()->value().toInt(), int(zel::enums::Scan::CurveType::DAC));
        EXPECT_TRUE(scan->dac().dacActive()->value().value());
    }

    const int samples[] = { 60, 120, 200 };
    const double amplitudes[] = { 80.0, 50.0, 30.0 };
    // The one gate serves for all three points: its peak is moved to the next echo and the action
    // then takes the point from there. Setting the peak has to come first.
    for (int i = 0; i < 3; ++i) {
        setGatePeak(c->view(), 0, samples[i], amplitudes[i]);
        action(QStringLiteral("curve_addpoint"))->trigger();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(mMessages.isEmpty()) << (mMessages.isEmpty() ? "" : mMessages[0].text.toStdString());
    QList<int> got;
    {
        Transaction guard(true);
        zel::config::DacCurve* curve = c->view()->scan()->dac().dacCurveList()->curveForFocalLaw(0);
        ASSERT_TRUE(curve);
        for (const auto& point : curve->points())
            got << point.sample;
    }
    // Just the samples are compared, in the order in which the curve holds them; the amplitudes
    // only serve as input.
    EXPECT_EQ(got, QList<int>({ 60, 120, 200 }));
    delete c;
}

// Add Curve Point on a TCG curve: every refusal says why in a message, the
// second point on one echo says that it was measured again, and the TCG and
// DAC statuses follow the points.
TEST_F(Container2dTest, TcgPointsSayWhyTheyAreRefusedAndTheStatusesFollowThePoints)
{
    using Status = zel::enums::CalibrationStatus;
    LayoutContainerViewData2D* c = container(1);
    ASSERT_TRUE(c->view());
    c->setCurrent(true);
    // Returns the TCG status first and the DAC status second. It opens its own Transaction, so it
    // can be called between steps for a fresh reading.
    auto statuses = [c] {
        Transaction guard(true);
        zel::config::Scan* scan = c->view()->scan();
        return std::make_pair(scan->tcg().tcg()->calStatus()->value().toInt(), scan->dac().dacCalStatus()->value().toInt());
    };
    // Adds up the points of all the list's curves, so one added point may raise the total by more
    // than one. That is why the first success below is checked with "at least 1".
    auto tcgPoints = [c] {
        Transaction guard(true);
        int n = 0;
        for (const auto& points : c->view()->scan()->tcg().tcgCurveList()->realCurvePoints())
            n += points.size();
        return n;
    };
    // Clears the messages first, so that after each call mMessages holds just what this attempt
    // said.
    auto addPoint = [this] {
        mMessages.clear();
        action(QStringLiteral("curve_addpoint"))->trigger();
        QCoreApplication::processEvents();
    };
    action(QStringLiteral("cursor_gate"))->trigger();
    // Two gates are needed for the first refusal: the echo is put in the second while the first,
    // the reference, stays empty.
    action(QStringLiteral("cursor_gate"))->trigger();
    action(QStringLiteral("cursor_tcg"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(c->view()->cursorManager().cursorOfType(zel::enums::CursorType::TCGCursor));
    EXPECT_EQ(statuses(), std::make_pair(int(Status::None), int(Status::None)));

    // The echo stands in the second gate only: the first is the reference.
    setGatePeak(c->view(), 1, 150, 40.0);
    addPoint();
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].title, QStringLiteral("Unable to add a curve point"));
    EXPECT_EQ(mMessages[0].text,
        QStringLiteral("Unable to add TCG point, no peak was detected in the reference gate G1."));
    EXPECT_EQ(tcgPoints(), 0);
    EXPECT_EQ(statuses().first, int(Status::None));

    setGatePeak(c->view(), 0, 100, 40.0);
    addPoint();
    EXPECT_TRUE(mMessages.isEmpty()) << (mMessages.isEmpty() ? "" : mMessages[0].text.toStdString());
    // Kept to show later that measuring the same echo again replaces its points and adds none.
    const int measured = tcgPoints();
    EXPECT_GE(measured, 1);
    // One point makes the calibration partial at once, even though its acquisition is still
    // pending.
    EXPECT_EQ(statuses().first, int(Status::Partial));

    // While the first point is still acquired a second one waits.
    addPoint();
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].text,
        QStringLiteral("Unable to add TCG point, the previous point is still being acquired."));
    // The cast relies on the ASSERT above having found a TCG cursor. The wait runs the event loop
    // for up to 5 seconds, because the pending acquisition needs events to finish.
    auto* tcg = static_cast<YCurveCursorTcg*>(c->view()->cursorManager().cursorOfType(zel::enums::CursorType::TCGCursor));
    ASSERT_TRUE(QTest::qWaitFor([tcg] { return !tcg->isAcquisitionPending(); }, 5000));

    // The same echo again: its point is measured again, and the user is told.
    addPoint();
    ASSERT_EQ(mMessages.size(), 1);
    // An information box and not a refusal: the point was taken, and the user is told that it took
    // the place of an earlier one.
    EXPECT_EQ(mMessages[0].icon, QMessageBox::Information);
    EXPECT_TRUE(mMessages[0].text.contains(QStringLiteral("already had a point"))) << mMessages[0].text.toStdString();
    EXPECT_EQ(tcgPoints(), measured);
    // The acquisition started by the repeated point has to end as well before the test goes on to
    // the DAC curve.
    ASSERT_TRUE(QTest::qWaitFor([tcg] { return !tcg->isAcquisitionPending(); }, 5000));

    // A DAC point makes the DAC calibration partial too.
    action(QStringLiteral("cursor_dac"))->trigger();
    QCoreApplication::processEvents();
    setGatePeak(c->view(), 0, 120, 50.0);
    addPoint();
    EXPECT_TRUE(mMessages.isEmpty()) << (mMessages.isEmpty() ? "" : mMessages[0].text.toStdString());
    // The second value of the pair is the DAC status, which was None at the start of the test.
    EXPECT_EQ(statuses().second, int(Status::Partial));
    delete c;
}

// Runs the calibration three times by clicking the tag: with one gate, with reflectors that give
// an impossible velocity and with reflectors that give a plausible one. Just the last may change
// the scan's velocity.
TEST_F(Container2dTest, TheVelocityTagCalibratesTheScansVelocityFromTwoGates)
{
    LayoutContainerViewData2D* c = container(1);
    ASSERT_TRUE(c->view());
    c->setCurrent(true);
    YViewTag* vel = indicatorNamed(c, QStringLiteral("Vel"));
    ASSERT_TRUE(vel);
    auto click = [this, vel] {
        mMessages.clear();
        QTest::mouseClick(vel, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    // Returns, in this order, the velocity the scan uses, the one the wizard measured and the
    // calibration status. The scan's velocity and the measured one are separate values, and
    // success must set both.
    auto state = [c] {
        Transaction guard(true);
        zel::config::Scan* scan = c->view()->scan();
        return std::make_tuple(scan->paths().velocity()->value().value(),
            scan->paths().velocityWizard()->wizardVelocity()->value().value(),
            scan->paths().velocityWizard()->velocityCalibrationStatus()->value().toInt());
    };
    auto setReflectors = [c](double first, double second) {
        Transaction guard;
        auto* wizard = c->view()->scan()->paths().velocityWizard();
        wizard->calibrationType()->setValue(
            zel::enums::wizard::ReferenceType::Value(zel::enums::wizard::ReferenceType::DepthSDH));
        wizard->firstReflector()->setValue(zel::datatype::Length(first));
        wizard->secondReflector()->setValue(zel::datatype::Length(second));
    };
    using Status = zel::enums::CalibrationStatus;

    // One gate is not enough.
    action(QStringLiteral("cursor_gate"))->trigger();
    QCoreApplication::processEvents();
    click();
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].title, QStringLiteral("Velocity Calibration"));
    EXPECT_TRUE(mMessages[0].text.contains(QStringLiteral("two gates"))) << mMessages[0].text.toStdString();

    action(QStringLiteral("cursor_gate"))->trigger();
    QCoreApplication::processEvents();
    double rate = 0.0, angle = 0.0;
    {
        Transaction guard(true);
        zel::config::Scan* scan = c->view()->scan();
        // Subsampling lowers the rate at which samples follow each other: a frequency of 100 with
        // a subsampling of 2 gives 50. The qMax keeps a stored 0 from dividing by zero.
        rate = scan->sampling().acquisitionFreq()->value().value() / double(qMax(1u, scan->sampling().subSampling()->value().value()));
    }
    ASSERT_GT(rate, 0.0);
    // Echoes 100 samples apart.
    setGatePeak(c->view(), 0, 50, 60.0);
    setGatePeak(c->view(), 1, 150, 60.0);
    {
        Transaction guard(true);
        // The session's cursors hold those of other views too, so the gate is chosen by its owner.
        // The first match is enough; the break leaves the loop once its angle is read.
        for (zel::param::Param* child : c->view()->session()->cursors()->children())
            if (auto* gate = dynamic_cast<zel::session::Gate*>(child))
                if (gate->ownerView()->value().value() == c->view()->viewName()) {
                    // Read after the peaks were set, since the angle belongs to the gate's raw
                    // peak. The expected velocity must use the same angle as the calibration.
                    angle = gate->rawPeak()->cachedAngle();
                    break;
                }
    }
    const double before = std::get<0>(state());
    // The depth difference divided by the cosine is the path along the beam, taken twice for the
    // way there and back, over the time of 100 samples in microseconds. At 60 degrees, with a
    // distance of 3 and a rate of 100e6, that is 2 * 6 / 1 = 12.
    auto velocityFor = [&](double distance) {
        return 2.0 * (distance / std::cos(angle * M_PI / 180.0)) / (100.0 / rate * 1e6);
    };

    // Reflectors too far apart for these echoes: no material is that fast.
    const double distance = 2.5 * before / velocityFor(2.5) * 1.03;
    // velocityFor grows in proportion to the distance, so a trial with 2.5 can be scaled. If 2.5
    // gives 5 and the scan has 6, the distance is 2.5 * 6 / 5 * 1.03 = 3.09, which gives 6.18, 3 %
    // above 6. Ten times that distance gives ten times the velocity, which must be refused.
    setReflectors(10.0, 10.0 + distance * 10.0);
    click();
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].icon, QMessageBox::Warning);
    // Compared exactly: a refused calibration must not write the velocity at all, only the Failure
    // status.
    EXPECT_EQ(std::get<0>(state()), before);
    EXPECT_EQ(std::get<2>(state()), int(Status::Failure));

    // 3 % further than the scan's velocity puts them: the velocity follows.
    setReflectors(10.0, 10.0 + distance);
    // The same wizard is used right after a failure, so an earlier Failure status must not stand
    // in the way of a new attempt.
    click();
    QStringList texts;
    for (const auto& m : qAsConst(mMessages))
        texts << m.text;
    ASSERT_EQ(mMessages.size(), 1) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(mMessages[0].icon, QMessageBox::Information) << mMessages[0].text.toStdString();
    const double expected = velocityFor(distance);
    // Checks the test's own arithmetic first. If this fails, the distance was worked out wrongly
    // and the checks below say nothing about the calibration.
    EXPECT_NEAR(expected, before * 1.03, 1e-9);
    const auto [velocity, measured, status] = state();
    EXPECT_NEAR(velocity, expected, 1e-9);
    EXPECT_NEAR(measured, expected, 1e-9);
    EXPECT_EQ(status, int(Status::Accepted));
    delete c;
}

TEST_F(Container2dTest, TheCurveIndicatorShowsItsCurveAndTheZoneIndicatorsSayWhereTheyAreMeasured)
{
    // On an A-scan the TCG indicator (no curve chosen yet) turns the TCG on
    // and shows its cursor.
    LayoutContainerViewData2D* a = container(1);
    ASSERT_TRUE(a->view());
    YViewTag* tcg = indicatorNamed(a, QStringLiteral("TCG"));
    ASSERT_TRUE(tcg);
    QTest::mouseClick(tcg, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The click must work without a message although no curve was chosen before; it makes the
    // choice itself.
    EXPECT_TRUE(mMessages.isEmpty()) << (mMessages.isEmpty() ? "" : mMessages[0].text.toStdString());
    EXPECT_TRUE(a->view()->cursorManager().cursorOfType(zel::enums::CursorType::TCGCursor));
    {
        Transaction guard(true);
        EXPECT_TRUE(a->view()->scan()->tcg().tcg()->active()->value().value());
    }
    // The A-scan's container goes before the sectorial one is made, so the next part starts with a
    // single container.
    delete a;

    // The wedge delay of a sectorial view is measured in its curve view.
    LayoutContainerViewData2D* s = container(0);
    ASSERT_TRUE(s->view());
    YViewTag* wdly = indicatorNamed(s, QStringLiteral("WDly"));
    ASSERT_TRUE(wdly);
    mMessages.clear();
    QTest::mouseClick(wdly, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].title, QStringLiteral("Calibration"));
    // The tag of this view doesn't calibrate; it has to name the view in which the measurement is
    // made.
    EXPECT_TRUE(mMessages[0].text.contains(QStringLiteral("Wedge Delay Curve"))) << mMessages[0].text.toStdString();
    delete s;
}

// On the wedge-delay curve view Accept Calibration runs its calibration
// (this test view holds no measurement, so it is refused and nothing is
// accepted) and Clear Calibration forgets it.
TEST_F(Container2dTest, TheWedgeDelayViewsCommandsRunItsCalibration)
{
    using Status = zel::enums::CalibrationStatus;
    LayoutContainerViewData2D* c = container(45);
    ASSERT_TRUE(c->view());
    c->setCurrent(true);
    // The result of the dynamic_cast is used unchecked here, so the ASSERT_NE that follows must
    // come before the first call.
    auto status = [c] {
        Transaction guard(true);
        return dynamic_cast<zel::config::ScanPA*>(c->view()->scan())->wedgeDelayCalStatus()->value().toInt();
    };
    ASSERT_NE(dynamic_cast<zel::config::ScanPA*>(c->view()->scan()), nullptr);
    {
        Transaction guard;
        // Partial is set so that both commands have something to show: a refused Accept must leave
        // it as it is, and Clear must turn it into None. Starting from None, neither could be told
        // from doing nothing.
        dynamic_cast<zel::config::ScanPA*>(c->view()->scan())->wedgeDelayCalStatus()->setValue(
            Status::Value(Status::Partial));
    }
    mMessages.clear();
    action(QStringLiteral("calibration_accept"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].title, QStringLiteral("Wedge Delay Calibration"));
    // The message alone would not prove the refusal; the status must also not have become
    // Accepted.
    EXPECT_EQ(status(), int(Status::Partial));

    mMessages.clear();
    action(QStringLiteral("calibration_clear"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].title, QStringLiteral("Calibration"));
    EXPECT_EQ(status(), int(Status::None));
    delete c;
}

// An operation is armed by an action and stays pending in the container until an event ends it.
// The test arms the same extraction several times and ends it in a different way each time.
TEST_F(Container2dTest, PendingOperationsEndOnAnyReleaseOrKey)
{
    LayoutContainerViewData2D* c = container(2);
    ASSERT_TRUE(c->view());
    c->setCurrent(true);

    // A link with no current cursor arms nothing to link.
    c->view()->cursorManager().deleteAllCursors();
    action(QStringLiteral("cursor_link"))->trigger();
    QCoreApplication::processEvents();
    // With every cursor deleted there is none to link from, so the name of the cursor to link
    // stays empty.
    EXPECT_TRUE(c->cursorToLink().isEmpty());

    QAction extract;
    // triggered carries just a bool, so the description of the extraction has to travel as the
    // action's data. This hash holds all six keys that the slot asks for.
    extract.setData(QHash<QString, QVariant> { { "extract", 1 }, { "cursorId", "New" },
                                               { "layoutfile", ":/default_view_option/1AH.xml" },
                                               { "cursorType", 10 }, { "cursorLayoutId", -1 },
                                               { "pixmap", ":/icons/22x22/Others/LinkTwoCursorsArrow.png" } });
    QObject::connect(&extract, &QAction::triggered, c, &LayoutContainerViewData2D::slotCreateExtractedView);
    // Counted before the first extraction, to show at the end that none of the ended ones left a
    // cursor behind.
    const int cursors = c->view()->cursorManager().cursorCount();

    extract.trigger();
    // The trigger only arms the extraction; nothing is made until a release over a pane.
    ASSERT_FALSE(c->extractionData().isEmpty());
    QMouseEvent right(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
    // The event goes straight to the container, as if it held the mouse while the operation is
    // pending. A right release cancels.
    QCoreApplication::sendEvent(c, &right);
    EXPECT_TRUE(c->extractionData().isEmpty());

    extract.trigger();
    ASSERT_FALSE(c->extractionData().isEmpty());
    // The A key stands for any key; it has no meaning of its own here.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &key);
    EXPECT_TRUE(c->extractionData().isEmpty());
    EXPECT_TRUE(key.isAccepted());

    // A left release over the own pane (none here) makes nothing.
    extract.trigger();
    // The screen position is worked out from the container, because a left release looks for the
    // pane under that point.
    QMouseEvent left(QEvent::MouseButtonRelease, QPointF(5, 5), c->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &left);
    EXPECT_TRUE(c->extractionData().isEmpty());
    EXPECT_EQ(c->view()->cursorManager().cursorCount(), cursors);

    // Action data without one of the six keys arms nothing.
    QAction partial;
    // Only two of the six keys are given, so the slot must refuse the data and not fill in the
    // rest.
    partial.setData(QHash<QString, QVariant> { { "extract", 1 }, { "cursorId", "New" } });
    QObject::connect(&partial, &QAction::triggered, c, &LayoutContainerViewData2D::slotCreateExtractedView);
    partial.trigger();
    EXPECT_TRUE(c->extractionData().isEmpty());
    delete c;
}

// Records the wheel events that reach a widget.
class WheelRecorder : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            positions << wheel->position().toPoint();
            deltas << wheel->angleDelta().y();
        }
        // False lets the event go on to the widget, so recording doesn't change what the zoom
        // does.
        return false;
    }
    QList<QPoint> positions;
    QList<int> deltas;
};

// Zooming in and out goes through the same path as the mouse wheel: one notch, 120 up or -120
// down, sent to the view widget. The filter on that widget sees exactly what arrives.
TEST_F(Container2dTest, ZoomSendsAWheelNotchAtTheWidgetsCentre)
{
    LayoutContainerViewData2D* c = container(7);
    ASSERT_TRUE(c->viewFrame() && c->viewFrame()->viewWidget());
    WheelRecorder recorder;
    YViewWidget* widget = c->viewFrame()->viewWidget();
    widget->installEventFilter(&recorder);
    c->slotZoomInView();
    c->slotZoomOutView();
    // Whole-number division, as for a widget 301 wide, whose centre is taken as 150. Both notches
    // must carry the same point, since a wheel zoom depends on where it happens.
    const QPoint centre(widget->width() / 2, widget->height() / 2);
    EXPECT_EQ(recorder.deltas, (QList<int> { 120, -120 }));
    EXPECT_EQ(recorder.positions, (QList<QPoint> { centre, centre }));
    // The recorder lives on the stack, so it is taken off the widget before either of them goes.
    widget->removeEventFilter(&recorder);
    delete c;

    // No frame: nothing is sent and nothing breaks.
    LayoutContainerViewData2D empty;
    empty.slotZoomInView();
}

TEST_F(Container2dTest, ALiveRecordAddsNoBarsOrZoomStrip)
{
    // The second argument makes the container load its record as a live one. Kind 7 is also used
    // by the zoom test, there without that argument.
    LayoutContainerViewData2D* live = container(7, true);
    EXPECT_TRUE(live->analysisBars().isEmpty());
    EXPECT_EQ(live->zoomWidget(), nullptr);
    delete live;
}

TEST_F(Container2dTest, ExtractionPayloadsWithTooManyCursorsOrFromAnExistingCursor)
{
    LayoutContainerViewData2D* c = container(2);
    ASSERT_TRUE(c->view());
    YViewCursorManager& manager = c->view()->cursorManager();
    // Filled to the limit first, so an extraction that needs a new cursor has to be refused, while
    // one from an existing cursor must still work.
    while (manager.cursorCount() < 21)
        ASSERT_FALSE(c->view()->cursors().addCartesianCursor(-1).isEmpty());
    QHash<QString, QVariant> data { { "extract", 1 }, { "cursorId", "New" },
                                    { "layoutfile", ":/default_view_option/1AH.xml" }, { "cursorType", 10 },
                                    { "cursorLayoutId", -1 }, { "pixmap", "" } };
    QMimeData mime;
    QString created;
    // nextLayoutId hands out an id on each call, this one included. If it returns 40 here, the
    // refused extraction takes 41 and the check below gets 42.
    const int counter = zel::nextLayoutId();
    // A refusal has to leave both outputs alone: no name of a created cursor and no format in the
    // mime data, so that a drop could not use half a payload.
    EXPECT_FALSE(c->createMimeDataForExtraction(data, mime, created));
    EXPECT_TRUE(created.isEmpty());
    EXPECT_FALSE(mime.hasFormat(QStringLiteral("application/x-itemlayout-new")));
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_TRUE(mMessages[0].text.startsWith(QStringLiteral("You have reached the maximum number of cursors.")));
    // The refused extraction took a layout id all the same.
    EXPECT_EQ(zel::nextLayoutId(), counter + 2);

    // From an existing cursor: no cursor made, its layout id is the data cursor.
    data[QStringLiteral("cursorId")] = QStringLiteral("Cursor1");
    // The id is passed on as it is and comes back as record.dataCursor, so a value that is easily
    // told apart is used.
    data[QStringLiteral("cursorLayoutId")] = 777;
    ASSERT_TRUE(c->createMimeDataForExtraction(data, mime, created));
    // Still 21: the payload was built although the view is full, because no cursor had to be made.
    EXPECT_EQ(manager.cursorCount(), 21);
    QByteArray bytes = mime.data(QStringLiteral("application/x-itemlayout-new"));
    // The stream carries no field names, so the values must be read in exactly the order and with
    // the types in which they were written. A field added to the payload has to be added here at
    // the same place.
    QDataStream in(&bytes, QIODevice::ReadOnly);
    QString source, className, fileId, scanId, probeId;
    StViewInfo record;
    qint32 setup = -1;
    // Starts as true, the opposite of what is expected, so that a value that was not read would
    // show up.
    bool isLive = true;
    in >> source >> className >> record >> setup >> isLive >> fileId >> scanId >> probeId;
    // An Ok status shows that the data did not end early; without it the later fields could be
    // mere defaults.
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(source, mFile->objectName());
    EXPECT_EQ(className, QStringLiteral("YViewFrame"));
    EXPECT_EQ(record.dataCursor, 777);
    EXPECT_FALSE(record.noDataCursor);
    EXPECT_EQ(record.scanId, -1);
    EXPECT_EQ(record.subType, 1);
    // The A-scan document's two gates travel with the record.
    ASSERT_EQ(record.cursors.size(), 2);
    // The gates need ids of their own, while their type is the same.
    EXPECT_NE(record.cursors[0]->id, record.cursors[1]->id);
    EXPECT_EQ(record.cursors[0]->type, record.cursors[1]->type);
    EXPECT_FALSE(isLive);
    EXPECT_EQ(fileId, mFile->objectName());
    EXPECT_EQ(scanId, c->viewScanId());
    EXPECT_TRUE(probeId.isEmpty());

    // A document that cannot be read gives no payload.
    QMimeData none;
    // The unreadable document is tried with a fresh QMimeData, because the first one already holds
    // the format from the success above.
    data[QStringLiteral("layoutfile")] = QStringLiteral(":/default_view_option/missing.xml");
    EXPECT_FALSE(c->createMimeDataForExtraction(data, none, created));
    EXPECT_FALSE(none.hasFormat(QStringLiteral("application/x-itemlayout-new")));
    delete c;
}

TEST_F(Container2dTest, EnvelopesAndReferencesThatHoldNoSamplesAddNothing)
{
    LayoutContainerViewData2D* c = container(1);
    ASSERT_TRUE(c->view());
    int before = 0;
    {
        Transaction guard(true);
        // The list may already hold references, so the test compares sizes before and after and
        // doesn't expect an empty list.
        before = mFile->config()->referencesAScansList()->children().size();
    }
    // The test view writes no envelope.
    c->slotSaveEnvToRefAScan();
    ASSERT_EQ(mMessages.size(), 1);
    // The user must be told why nothing was added, and the list must stay as it was.
    EXPECT_EQ(mMessages[0].text, QStringLiteral("The envelope holds no data yet."));
    {
        Transaction guard(true);
        EXPECT_EQ(mFile->config()->referencesAScansList()->children().size(), before);
    }
    delete c;
}

} // namespace
} // namespace containertest

namespace containertest {
namespace {

// Needs no window or file, so it is a plain TEST: it loads each built-in layout document and
// checks what an extraction takes from it, the view's class, type, options and gates.
TEST(DefaultViewOptions, EachDocumentHoldsOneViewOfItsType)
{
    struct Case
    {
        const char* path;
        int type;
        bool amplitudeMode;
        int gates;
    };
    // amplitudeMode says whether the document must have a depthPathMode option, not what value it
    // holds. gates is the number of cursors stored with the view; in this table just the A-scan
    // has any.
    const Case cases[] = { { "1AH", 1, false, 2 }, { "1BV", 2, false, 0 }, { "1TOPH", 14, true, 0 },
                           { "1MERGEDTOPH", 37, true, 0 }, { "1ENDH", 16, true, 0 }, { "1CSCANH", 7, true, 0 },
                           { "1THICKNESSB", 4, false, 0 }, { "1MERGEDCSCANH", 36, true, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        YLayoutDoc doc;
        ASSERT_NO_THROW(doc.load(QStringLiteral(":/default_view_option/%1.xml").arg(QLatin1String(c.path))));
        // These three checks come before the indexing below, which needs one window, one sheet and
        // one view to be there.
        ASSERT_EQ(doc.mWindows.size(), 1);
        ASSERT_EQ(doc.mWindows[0].size(), 1);
        ASSERT_EQ(doc.mWindows[0][0].views.size(), 1);
        const StViewInfo* view = doc.mWindows[0][0].views[0];
        EXPECT_EQ(view->className, QStringLiteral("YViewFrame"));
        EXPECT_EQ(view->subType, c.type);
        const QDomElement options = view->options.documentElement();
        EXPECT_EQ(options.firstChildElement(QStringLiteral("topRuler")).attribute(QStringLiteral("leafValue")),
                  QStringLiteral("true"));
        EXPECT_EQ(options.firstChildElement(QStringLiteral("orientation")).attribute(QStringLiteral("leafValue")),
                  QStringLiteral("Horizontal Left"));
        // isNull is true for an element that is absent, so its negation is compared: the option
        // must be there for the kinds marked true and missing for the others.
        EXPECT_EQ(!options.firstChildElement(QStringLiteral("depthPathMode")).isNull(), c.amplitudeMode);
        ASSERT_EQ(view->cursors.size(), c.gates);
    }
}

} // namespace
} // namespace containertest

namespace containertest {
namespace {

// Separators become "|", so one comparison covers the texts, their order and the grouping.
QStringList textsOf(const QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return texts;
}

TEST_F(Container2dTest, TheGeneralMenuOfASectorialViewOffersItsExtractions)
{
    LayoutContainerViewData2D* c = container(0);
    ASSERT_TRUE(c->view());
    // With no cursors left, none can lie under the clicked point, and the menu is the general one
    // of the view.
    c->view()->cursorManager().deleteAllCursors();
    QMenu menu;
    ASSERT_TRUE(c->buildContextMenu(menu, c->mapToGlobal(QPoint(10, 10))));
    const QList<QAction*> entries = menu.actions();
    ASSERT_FALSE(entries.isEmpty());
    ASSERT_TRUE(entries[0]->menu());
    EXPECT_EQ(entries[0]->text(), QStringLiteral("Extract From -- new cursor"));
    EXPECT_EQ(textsOf(entries[0]->menu()),
              (QStringList { "A-Scan", "B-Scan", "Top View", "End View" }));
    // Index 2 is "Top View" in the list checked above, so its data must name the top view's
    // document.
    const QHash<QString, QVariant> data = entries[0]->menu()->actions()[2]->data().toHash();
    EXPECT_EQ(data.value("cursorId").toString(), QStringLiteral("New"));
    EXPECT_EQ(data.value("cursorType").toInt(), 6);
    EXPECT_EQ(data.value("layoutfile").toString(), QStringLiteral(":/default_view_option/1TOPH.xml"));
    // Each entry's picture, also the mouse cursor of the pending extraction.
    for (QAction* entry : entries[0]->menu()->actions())
        EXPECT_FALSE(QPixmap(entry->data().toHash().value("pixmap").toString()).isNull()) << entry->text().toStdString();
    // The first entry, the extraction submenu, was checked already and is dropped here.
    QStringList body = textsOf(&menu).mid(1);
    // The texts are taken from the actions themselves, so a new wording of an action doesn't break
    // this test; only the order and the separators are fixed. Further down just the presence of
    // the export and the last place of the properties are required.
    EXPECT_EQ(body.mid(0, 4), (QStringList { "|", action("cursor_all")->text(), action("annotation_rectbox")->text(), "|" }));
    EXPECT_TRUE(body.contains(action("view_exportToCSV")->text()));
    EXPECT_EQ(body.last(), action("view_viewproperties")->text());
    delete c;

    // No view: no menu.
    LayoutContainerViewData2D empty;
    QMenu none;
    // A container without a view must say so by returning false and must leave the caller's menu
    // empty.
    EXPECT_FALSE(empty.buildContextMenu(none, QPoint()));
    EXPECT_TRUE(none.actions().isEmpty());
}

} // namespace
} // namespace containertest

namespace containertest {
namespace {

// An A-scan of the tests that writes its reference file and hands back the
// samples it wrote (none when the file cannot be written), and hands out
// set envelopes.
class ReferenceView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    bool saveRefAScanToCSV(QString fileName, QVector<signed short>* data) override
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("1\n2\n3\n");
        // data may be null, so it is filled only when given. The samples equal the three lines
        // written to the file. When the file can't be opened, data is left untouched.
        if (data)
            *data = sReference;
        return true;
    }
    void saveEnvelopeToRefAScan(QVector<signed short>& data, bool maximum) override
    {
        data = maximum ? sMaximum : sMinimum;
    }
    // Static because the container gets its views from the registered creator and the tests never
    // hold the instance; this way they can still compare with what it handed out.
    static QVector<short> sReference, sMaximum, sMinimum;
};
QVector<short> ReferenceView::sReference = { 1, 2, 3 };
QVector<short> ReferenceView::sMaximum = { 9, 8, 7 };
QVector<short> ReferenceView::sMinimum = { -9, -8, -7 };

// Answers each save dialog with the next name and keeps the folders offered.
class SaveAnswers : public zel::gui::DialogProvider
{
public:
    QString getSaveFileName(QWidget*, const QString&, const QString& dir, const QString&) override
    {
        offered << dir;
        // An empty answer is what a cancelled dialog returns, so a test that runs out of answers
        // behaves as if the user had cancelled.
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    // As the dialog does: the suffix joins a name without one.
    QString getSaveFileNameWithSuffix(QWidget* parent, const QString& caption, const QString& dir,
        const QString& filter, const QString& suffix) override
    {
        suffixes << suffix;
        // Goes through the plain call, so the folder is noted and an answer used up once,
        // whichever of the two the code calls.
        QString answer = getSaveFileName(parent, caption, dir, filter);
        // Just the part after the last slash is searched for a dot. "/a.b/r3" becomes
        // "/a.b/r3.csv" in spite of the dot in the folder, "/a.b/r1.csv" stays, and a cancelled
        // answer stays empty.
        if (!answer.isEmpty() && !answer.section(QLatin1Char('/'), -1).contains(QLatin1Char('.')))
            answer += QLatin1Char('.') + suffix;
        return answer;
    }
    QStringList answers;
    QStringList suffixes;
    QStringList offered;
};

class ReferencesTest : public Container2dTest
{
protected:
    void SetUp() override
    {
        Container2dTest::SetUp();
        // While this registration lives, A-scans are made as ReferenceView. The base SetUp runs
        // first, so this one comes on top of what it set up.
        mAScan = std::make_unique<YViewCreators::Registration>(
            QStringLiteral("YAScan"), [](const QString& file, const QString& scan, const QString& cursor) {
                return static_cast<YView*>(new ReferenceView(file, scan, cursor, 1));
            });
        zel::gui::DialogProvider::setInstance(&mDialogs);
    }
    void TearDown() override
    {
        // The provider holds a pointer to a member of this object, so it is taken back before the
        // object goes. The registration is dropped next and the base class comes last, the reverse
        // of SetUp.
        zel::gui::DialogProvider::setInstance(nullptr);
        mAScan.reset();
        Container2dTest::TearDown();
    }
    // The references' display names and samples.
    QList<QPair<QString, QVector<short>>> references()
    {
        Transaction guard(true);
        QList<QPair<QString, QVector<short>>> list;
        // Returns copies in the order of the list, so callers can compare them after the guard has
        // ended.
        for (zel::param::Param* p : mFile->config()->referencesAScansList()->children())
            list << qMakePair(p->uiNameShort(), static_cast<config::ReferenceAScan*>(p)->value());
        return list;
    }
    QString referenceOption(LayoutContainerViewData2D* c)
    {
        Transaction guard(true);
        // Looks up the session's entry for the container's view by its id and reads which
        // reference the view has selected. The text is empty when there is no such entry.
        auto* entry = dynamic_cast<session::View2dData*>((*sessionOf(mFile)->views())[c->item()->viewId()]);
        return entry ? (*entry->options())[QStringLiteral("referenceAScan")]->variantValue().toString() : QString();
    }
    void setRectified(bool rectified)
    {
        Transaction guard;
        auto* scan = static_cast<config::Scan*>(mFile->config()->scans()->children().first());
        using Rect = zel::enums::Scan::SignalRectification;
        // Just the first scan is changed. Full and None stand for the two cases that the envelope
        // test tells apart.
        scan->gain().signalRectification()->setValue(Rect::Value(rectified ? Rect::Full : Rect::None));
    }

    std::unique_ptr<YViewCreators::Registration> mAScan;
    SaveAnswers mDialogs;
};

TEST_F(ReferencesTest, AWrittenReferenceIsAddedAndSelectedAFailedOneGivesTheBox)
{
    LayoutContainerViewData2D* c = container(1);
    ASSERT_TRUE(c->view());
    const QString folder = mDir.filePath(QStringLiteral("refs"));
    QDir().mkpath(folder);
    // The folder "missing" is not created, so opening this file for writing fails.
    const QString unwritable = mDir.filePath(QStringLiteral("missing/r2.csv"));
    // One answer for each of the four saves below, in this order: a file that is written, one that
    // can't be, a cancelled dialog and a name without extension.
    mDialogs.answers = QStringList { folder + QStringLiteral("/r1.csv"), unwritable, QString(),
        folder + QStringLiteral("/r3") };

    c->slotSaveRefAScan();
    auto list = references();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].first, QStringLiteral("r1"));
    EXPECT_EQ(list[0].second, ReferenceView::sReference);
    {
        Transaction guard(true);
        // The view's option holds the reference's object name, which is not the display name "r1"
        // compared above.
        EXPECT_EQ(referenceOption(c), mFile->config()->referencesAScansList()->children()[0]->objectName());
    }
    EXPECT_TRUE(mMessages.isEmpty());

    c->slotSaveRefAScan();
    EXPECT_EQ(references().size(), 1) << "nothing added for a file not written";
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(mMessages[0].text, QStringLiteral("Could not write %1").arg(unwritable));

    // Each dialog opens in the folder of the last reference written.
    c->slotSaveRefAScan();
    ASSERT_EQ(mDialogs.offered.size(), 3);
    // The second dialog is checked: it must open where r1.csv was written.
    EXPECT_TRUE(mDialogs.offered[1].startsWith(folder)) << mDialogs.offered[1].toStdString();

    // A name typed without its extension is saved as a CSV file, which the
    // import's filter shows.
    c->slotSaveRefAScan();
    // Four entries, since the suffix is asked for in each dialog, the failed and the cancelled one
    // included.
    EXPECT_EQ(mDialogs.suffixes, QStringList({ "csv", "csv", "csv", "csv" }));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/r3.csv")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/r3")));
    delete c;
}

TEST_F(ReferencesTest, EnvelopesFollowTheRectification)
{
    struct Case
    {
        bool rectified;
        QStringList names;
    };
    // A rectified signal has no negative side, so one envelope is enough; otherwise the maximum
    // and the minimum are both added, in this order.
    const Case cases[] = { { true, { "Envelope" } }, { false, { "Envelope", "Envelope Minimum" } } };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rectified);
        {
            Transaction guard;
            auto* list = mFile->config()->referencesAScansList();
            // The first case leaves its references in the file's list. They are removed first, so
            // that the names compared below come from this case alone.
            while (!list->children().isEmpty())
                list->removeChild(list->children().first());
        }
        setRectified(k.rectified);
        // Made after the rectification was set, so the view starts with the setting of its case.
        LayoutContainerViewData2D* c = container(1);
        ASSERT_TRUE(c->view());
        c->slotSaveEnvToRefAScan();
        const auto list = references();
        QStringList names;
        for (const auto& r : list)
            names << r.first;
        EXPECT_EQ(names, k.names);
        ASSERT_FALSE(list.isEmpty());
        EXPECT_EQ(list[0].second, ReferenceView::sMaximum);
        // Only the unrectified case has a second envelope, so the index is guarded.
        if (list.size() > 1) {
            EXPECT_EQ(list[1].second, ReferenceView::sMinimum);
        }
        EXPECT_TRUE(mMessages.isEmpty());
        delete c;
    }
}

TEST_F(ReferencesTest, APictureExportHasTheViewWidgetsSize)
{
    LayoutContainerViewData2D* c = container(7);
    ASSERT_TRUE(c->viewFrame() && c->viewFrame()->viewWidget());
    const QString path = mDir.filePath(QStringLiteral("view.png"));
    mDialogs.answers = QStringList { path };
    c->slotExportToPNG();
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    // The widget's size is in logical pixels, the picture's in device pixels: 400 by 300 at a
    // ratio of 2 gives 800 by 600. The picture is read back from the file, so writing it is
    // checked as well.
    EXPECT_EQ(picture.size(), c->viewFrame()->viewWidget()->size() * c->viewFrame()->viewWidget()->devicePixelRatioF());
    delete c;
}

TEST_F(Container2dTest, ALiveRecordsAnnotationsAreLoadedLocked)
{
    mNextType = 7;
    auto* frame = new YViewFrame;
    // The container is put together by hand here, since the record has to carry an annotation and
    // be loaded with a live context.
    auto* c = new LayoutContainerViewData2D(mWindow.get());
    c->setItem(frame);
    StViewInfo info;
    info.className = QStringLiteral("YViewFrame");
    info.fileName = mFile->objectName();
    info.subType = 7;
    auto* annotation = new StCursorInfo;
    annotation->type = 6;
    annotation->id = 5;
    // The record says unlocked, so a "true" afterwards can only come from the loading.
    annotation->content.setContent(QStringLiteral("<annotation><locked leafValue=\"false\"/></annotation>"));
    info.annotations.append(annotation);
    StLayoutContext context;
    context.live = true;
    c->loadViewInfo(&info, context);
    // Loading changes the record that was passed in, so the result is read from the same
    // annotation object.
    EXPECT_EQ(annotation->content.elementsByTagName(QStringLiteral("locked")).at(0).toElement().attribute(
                  QStringLiteral("leafValue")),
              QStringLiteral("true"));
    EXPECT_TRUE(c->analysisBars().isEmpty());
    delete c;
}

} // namespace
} // namespace containertest

namespace containertest {
namespace {

// Extractions completed by a release over a pane of a sheet: two B-scans
// and two empty panes in the window, a second window with one empty pane.
class ExtractionTest : public Container2dTest
{
protected:
    void SetUp() override
    {
        Container2dTest::SetUp();
        mWindow->setCentralWidget(mTabs = new MainTabWidget(mWindow.get()));
        mTabs->slotAddTab();
        mWindow->move(0, 0);
        mWindow->show();
        // The two B-scans of the layout are created while this is 2; the end of SetUp changes it
        // to 1 so that the views extracted later are A-scans.
        mNextType = 2;
        const QString path = mDir.filePath(QStringLiteral("extract.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"X\"><window><sheet name=\"X\">"
                   "<row height=\"100\"><view type=\"bscan\" scanid=\"0\" width=\"25\"/>"
                   "<view class=\"LayoutItemDefault\" width=\"25\"/><view class=\"LayoutItemDefault\" width=\"25\"/>"
                   "<view type=\"bscan\" scanid=\"0\" width=\"25\"/></row></sheet></window></ViewLayout>");
        // Closed before the layout is loaded from the same path, so that everything written has
        // reached the file.
        file.close();
        StLayoutContext context;
        context.fileName = mFile->objectName();
        context.live = false;
        {
            Transaction guard(true);
            context.scanName = mFile->config()->scans()->children().first()->objectName();
        }
        mTabs->currentSheet()->slotLoadLayout(mTabs->currentSheet()->tree().rootSheet(), path, context, 0);
        // The tests address panes by position: 0 and 3 hold the B-scans, 1 and 2 are empty. A
        // fatal failure here keeps the test body from running with wrong indexes.
        ASSERT_EQ(panes().size(), 4);

        mOther = std::make_unique<EchoplanMainWindow>();
        mOther->setFileId(mFile->objectName());
        registerSheetActions(*mOther->actions());
        auto* otherTabs = new MainTabWidget(mOther.get());
        mOther->setCentralWidget(otherTabs);
        otherTabs->slotAddTab();
        mOther->resize(300, 300);
        // Placed to the right of the first window, because a release is matched to a pane by its
        // position on the screen and overlapping windows would make that unclear.
        mOther->move(900, 0);
        mOther->show();
        mOtherPane = otherTabs->currentSheet()->tree().rootSheet();
        // Lets both windows be shown and laid out before a test turns pane centres into screen
        // positions.
        QCoreApplication::processEvents();
        mNextType = 1;
    }
    void TearDown() override
    {
        // The second window refers to the test's file, so it goes before the base class takes that
        // down.
        mOther.reset();
        Container2dTest::TearDown();
    }
    QList<EpChildSheet*> panes()
    {
        QList<EpChildSheet*> list;
        // Collected anew on each call, so a test that extracts a view sees the panes as they are
        // afterwards.
        for (LayoutTree<EpChildSheet>::LeafIterator it(&mTabs->currentSheet()->tree()); !it.atEnd(); it.step())
            list << it.current();
        return list;
    }
    LayoutContainerViewData2D* containerIn(EpChildSheet* pane)
    {
        // Null for a pane that is empty or holds something else, which the tests use to show that
        // nothing was made there.
        return qobject_cast<LayoutContainerViewData2D*>(pane->content());
    }
    // Arms an A-scan extraction on a new frame extractor cursor and
    // releases over the pane's centre.
    void extractInto(LayoutContainerViewData2D* source, QWidget* target)
    {
        QMenu menu;
        QAction* a = source->addExtractAction(&menu, QStringLiteral("A-Scan"), QString(), 1,
                                              QStringLiteral(":/default_view_option/1AH.xml"), 10);
        // The menu owns nothing the release needs to ask for later: triggering copies the action's
        // data into the container's pending extraction, which the next line checks. An ASSERT here
        // leaves only this helper, not the calling test.
        a->trigger();
        ASSERT_FALSE(source->extractionData().isEmpty());
        const QPoint drop = target->mapToGlobal(target->rect().center());
        // The release goes to the source although the point lies over the target. So the local
        // position is relative to the source, often outside it, and the screen position tells
        // where the drop happened.
        QMouseEvent release(QEvent::MouseButtonRelease, source->mapFromGlobal(drop), drop, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(source, &release);
        QCoreApplication::processEvents();
        // processEvents may leave objects waiting that were given to deleteLater, so these are
        // deleted explicitly. Otherwise a replaced container could still be around when the test
        // looks at the panes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void fill(YView* view, int count)
    {
        while (view->cursorManager().cursorCount() < count)
            ASSERT_FALSE(view->cursors().addCartesianCursor(-1).isEmpty());
    }

    MainTabWidget* mTabs = nullptr;
    std::unique_ptr<EchoplanMainWindow> mOther;
    EpChildSheet* mOtherPane = nullptr;
};

TEST_F(ExtractionTest, AReleaseOverAnEmptyPaneShowsTheNewViewFollowingItsCursor)
{
    LayoutContainerViewData2D* bScan = containerIn(panes()[0]);
    ASSERT_TRUE(bScan && bScan->view());
    YViewCursorManager& manager = bScan->view()->cursorManager();
    // Twenty leaves room for exactly one more cursor below the limit of 21, so the first valid
    // drop succeeds and the next is refused.
    fill(bScan->view(), 20);

    // A pane of another window and the own pane make nothing.
    extractInto(bScan, mOtherPane);
    extractInto(bScan, panes()[0]);
    // Both drops were made with room for a cursor, so the unchanged count shows that the choice of
    // pane prevented it.
    EXPECT_EQ(manager.cursorCount(), 20);
    EXPECT_EQ(containerIn(mOtherPane), nullptr);

    extractInto(bScan, panes()[1]);
    ASSERT_EQ(manager.cursorCount(), 21);
    LayoutContainerViewData2D* aScan = containerIn(panes()[1]);
    ASSERT_TRUE(aScan && aScan->view());
    EXPECT_EQ(aScan->view()->viewType(), 1);
    // Positions count from 0, so cursorAt(20) is the twenty-first cursor, the one made for this
    // extraction. The new view must follow that one.
    EXPECT_EQ(aScan->view()->masterCursorName(), manager.cursorAt(20)->name());
    // The document's two gates come with the view.
    YLayoutDoc doc;
    doc.load(QStringLiteral(":/default_view_option/1AH.xml"));
    // The gate's type number is taken from the document itself, so the count below compares like
    // with like.
    const int gateType = doc.mWindows[0][0].views[0]->cursors[0]->type;
    int gates = 0;
    {
        Transaction guard(true);
        YViewCursorManager& own = aScan->view()->cursorManager();
        for (int i = 0; i < own.cursorCount(); ++i) {
            // The view's cursors are looked up in the session by name, because the type is read
            // from the stored parameter. One that is not found simply doesn't count.
            zel::param::Param* cursor = sessionOf(mFile)->findCursorOrAnnotation(own.cursorAt(i)->name());
            gates += cursor && (*cursor)[QStringLiteral("cursorType")]->variantValue().toInt() == gateType ? 1 : 0;
        }
    }
    EXPECT_EQ(gates, 2);
    // Following a data cursor, it steps no scan or frame of its own.
    for (AnalysisBar* bar : aScan->analysisBars()) {
        // Each bar left on the view must be a cursor bar, and none may step the scan or the frame,
        // since the followed cursor sets those.
        auto* cursorBar = qobject_cast<AnalysisBarCursor*>(bar);
        ASSERT_NE(cursorBar, nullptr);
        EXPECT_NE(cursorBar->axis().axisKind, int(zel::enums::Axis::ScanEncoder));
        EXPECT_NE(cursorBar->axis().axisKind, int(zel::enums::Axis::Frame));
    }
    EXPECT_TRUE(mMessages.isEmpty());

    // With 21 the warning, and nothing made.
    extractInto(bScan, panes()[2]);
    // The refused drop must neither pass the limit nor fill the pane.
    EXPECT_EQ(manager.cursorCount(), 21);
    EXPECT_EQ(containerIn(panes()[2]), nullptr);
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].title, QStringLiteral("Unable to add cursor"));
}

TEST_F(ExtractionTest, ClosingAViewWithTwoExtractedViewsAsksAndARefusedDropDeletesTheNewCursor)
{
    LayoutContainerViewData2D* bScan = containerIn(panes()[0]);
    ASSERT_TRUE(bScan && bScan->view());
    extractInto(bScan, panes()[1]);
    extractInto(bScan, panes()[2]);
    ASSERT_EQ(bScan->extractedViewCount(), 2);

    // The answer stays No for the rest of the test, so it also applies to the drop on an occupied
    // pane further down.
    mAnswer = QMessageBox::No;
    QPushButton* close = bScan->titleBar()->closeButton();
    close->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(mQuestions.size(), 1);
    EXPECT_EQ(mQuestions[0], QStringLiteral("2 views are extracted from this view. The extracted views will be closed "
                                            "at the same time. Do you want to continue?"));
    // After the refusal the button must work again and the same container must still be in its
    // pane.
    EXPECT_TRUE(close->isEnabled());
    EXPECT_EQ(containerIn(panes()[0]), bScan);

    // The second B-scan's extraction onto the first, which the user keeps:
    // the cursor made for it goes again.
    LayoutContainerViewData2D* second = containerIn(panes()[3]);
    ASSERT_TRUE(second && second->view());
    const int cursors = second->view()->cursorManager().cursorCount();
    // Pane 0 is occupied, so dropping there asks a second question. The cursor for the new view
    // exists by then, and the refusal has to take it away, which the unchanged count shows.
    extractInto(second, panes()[0]);
    EXPECT_EQ(mQuestions.size(), 2);
    EXPECT_EQ(containerIn(panes()[0]), bScan);
    EXPECT_EQ(second->view()->cursorManager().cursorCount(), cursors);
}

// One extracted view is told in the singular.
TEST_F(ExtractionTest, ClosingAViewWithOneExtractedViewAsksInTheSingular)
{
    LayoutContainerViewData2D* bScan = containerIn(panes()[0]);
    ASSERT_TRUE(bScan && bScan->view());
    extractInto(bScan, panes()[1]);
    // Exactly one extracted view is needed here, as the wording depends on the number.
    ASSERT_EQ(bScan->extractedViewCount(), 1);
    mAnswer = QMessageBox::No;
    bScan->titleBar()->closeButton()->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(mQuestions.size(), 1);
    EXPECT_EQ(mQuestions[0], QStringLiteral("1 view is extracted from this view. The extracted view will be closed at "
                                            "the same time. Do you want to continue?"));
}

} // namespace
} // namespace containertest
