// Every view kind with rulers, in each of the four orientations, on a
// recorded file or a live feed: a cursor placed at a value is drawn where the
// frame's rulers read that value, and the pointer dragging it or an arrow key
// moves it to the value the rulers show in that direction.
#include "views/tests/support/recordedfixture.h"

#include "views/class/kinds/registerviewkinds.h"
#include "views/class/frame/ruler.h"
#include "views/class/yviewcreators.h"
#include "views/class/yviewframe.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/yviewcursormanager.h"
#include "views/draw/viewdatapoint.h"

#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "ylib/appsetupvalues.h"
#include "ylib/yxmlappsetup.h"

#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <map>

namespace viewtest {
namespace {

// Where a kind is shown: on the recorded sectorial and TOFD raster or the
// linear raster for analysis (a sectorial scan covers no index width, which
// the C-scans show), or on a live file, time based or encoded along the scan
// axis.
enum class Source { Recorded, RecordedLinear, LiveTimeBased, LiveTimeBasedLinear, LiveEncoded, LiveEncodedLinear };

struct KindRow
{
    const char* className;
    Source source;
    int scanIndex;
};

const KindRow kRows[] = {
    {"YAScan", Source::Recorded, 0},
    {"YSLScan", Source::Recorded, 0},
    {"YCScan", Source::RecordedLinear, 0},
    {"YDScan", Source::Recorded, 0},
    {"YTopView", Source::Recorded, 0},
    {"YEndView", Source::Recorded, 0},
    {"YNCSScan", Source::Recorded, 0},
    {"YTOFDView", Source::Recorded, 1},
    {"YMergedCScan", Source::RecordedLinear, 0},
    {"YMergedTopView", Source::Recorded, 0},
    {"YThicknessBScan", Source::Recorded, 0},
    {"YScrollingBScan", Source::LiveTimeBased, 0},
    {"YScrollingCScan", Source::LiveTimeBasedLinear, 0},
    {"YScrollingTop", Source::LiveTimeBased, 0},
    {"YScrollingEnd", Source::LiveTimeBased, 0},
    {"YScrollingTOFDScan", Source::LiveTimeBased, 1},
    {"YThicknessBScanScrolling", Source::LiveTimeBased, 0},
    {"YCScanEnc", Source::LiveEncodedLinear, 0},
    {"YTopViewEnc", Source::LiveEncoded, 0},
    {"YEndViewEnc", Source::LiveEncoded, 0},
    {"YDScanEncScrolling", Source::LiveEncoded, 0},
    {"YTOFDViewEnc", Source::LiveEncoded, 1},
    {"YMergedCScanEnc", Source::LiveEncodedLinear, 0},
    {"YThicknessBScanEnc", Source::LiveEncoded, 0},
};

// Kinds the factory makes that the walk leaves out, with the reason.
const char* const kCurveView = "a calibration view places no cursor (its conversions do nothing): it draws its "
                                "curves, lines and zone into the picture from its ranges";
const std::map<QString, const char*> kLeftOut = {{QStringLiteral("YSensitivityCurveView"), kCurveView},
    {QStringLiteral("YTcgCalibCurveView"), kCurveView}, {QStringLiteral("YWedgeDelayCurveView"), kCurveView}};

// The value a ruler shows at a pixel of the view along it.
double rulerAt(const Ruler* ruler, double pixel, int extent)
{
    const double fraction = pixel / extent;
    return ruler->interpolant().value(ruler->isReversed() ? 1.0 - fraction : fraction);
}

class OrientationWalk : public RecordedFixture
{
protected:
    void SetUp() override
    {
        RecordedFixture::SetUp();
        registerViewKinds();
        static const bool loaded = [] {
            YXmlAppSetup().load(AppSetupValues::instance(), QStringLiteral(":appsetup.xml"));
            return true;
        }();
        (void)loaded;
    }

    static void setOrientation(YView* view, int orientation)
    {
        Transaction guard;
        (*view->viewEntry()->options())[QStringLiteral("orientation")]->setVariantValue(
            QVariant::fromValue(enums::viewoptions::Orientation::E(orientation)));
    }

    // A live file with the scans, part and weld of a recording's recipe,
    // time based or encoded along the scan axis, that plays with no frames
    // made: its views have a drawing and their ranges from the configuration.
    config::File* liveFile(const QString& name, const RecordingRecipe& recipe, bool encoded)
    {
        config::File* file = openFile(name, 16, 512, 100.0);
        if (!file)
            return nullptr;
        Transaction guard;
        recipe.configure(file);
        if (!encoded)
            file->config()->encoders()->setup()->setValue(
                enums::Encoder::Setup::Value(enums::Encoder::Setup::TimeBased));
        return file;
    }

    // The two recordings and the four live files every walk shows its kinds
    // on, the live ones named after `prefix`; false when one is missing.
    bool openSources(const QString& prefix)
    {
        const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdRaster());
        const RecordedData& linearData = recording(RecordingRecipe::linearRaster());
        if (!data.isValid() || !linearData.isValid() || !emulatorLimitedTo(0))
            return false;
        mFiles[Source::Recorded] = data.open();
        mFiles[Source::RecordedLinear] = linearData.open();
        const RecordingRecipe withTofd = RecordingRecipe::sectorialAndTofdOnVWeld();
        const RecordingRecipe linearScan = RecordingRecipe::linearOnVWeld();
        mFiles[Source::LiveTimeBased] = liveFile(prefix + QStringLiteral("_time"), withTofd, false);
        mFiles[Source::LiveTimeBasedLinear] = liveFile(prefix + QStringLiteral("_time_linear"), linearScan, false);
        mFiles[Source::LiveEncoded] = liveFile(prefix + QStringLiteral("_encoded"), withTofd, true);
        mFiles[Source::LiveEncodedLinear] = liveFile(prefix + QStringLiteral("_encoded_linear"), linearScan, true);
        for (const auto& f : mFiles)
            if (!f.second)
                return false;
        return true;
    }

    // A kind shown on its source, playing (one live file at a time: the
    // device serves one) and drawn; null when it could not be.
    YViewFrame* showOn(Source source, const char* className, int scanIndex)
    {
        const bool live = source != Source::Recorded && source != Source::RecordedLinear;
        const bool timeBased = source == Source::LiveTimeBased || source == Source::LiveTimeBasedLinear;
        config::File* file = mFiles.at(source);
        const RecordedViewHost::Context context = !live ? RecordedViewHost::Context::Analysis
            : timeBased                                 ? RecordedViewHost::Context::LiveTimeBased
                                                        : RecordedViewHost::Context::LiveEncoded;
        if (live && file != mPlaying) {
            if (mPlaying && !setUserState(mPlaying, enums::UserState::Stop))
                return nullptr;
            mPlaying = file;
            if (!setUserState(file, enums::UserState::Play))
                return nullptr;
        }
        YViewFrame* frame = mHost.show(file, QLatin1String(className), scanIndex, QSize(520, 360), context);
        if (!frame)
            return nullptr;
        YView* view = frame->view();
        if (live && !waitUntil([&] { return view->userState() != enums::UserState::Stop; }, 10000))
            return nullptr;
        RecordedViewHost::settle(view);
        return frame;
    }

    // A kind shown on its source with a cartesian cursor added; all null
    // when either could not be made.
    struct Shown
    {
        YViewFrame* frame = nullptr;
        YView* view = nullptr;
        YViewCursor* cursor = nullptr;
        session::CursorPos* point = nullptr; // the cursor's first
    };
    Shown showWithCursor(Source source, const char* className, int scanIndex)
    {
        Shown shown;
        YViewFrame* frame = showOn(source, className, scanIndex);
        if (!frame)
            return shown;
        YViewCursorManager& manager = frame->view()->cursorManager();
        const QString name = manager.addCartesianCursor(-1);
        YViewCursor* cursor = name.isEmpty() ? nullptr : manager.cursorAt(manager.indexOfCursor(name));
        if (!cursor)
            return shown;
        Transaction guard(true);
        shown.frame = frame;
        shown.view = frame->view();
        shown.cursor = cursor;
        shown.point = (*cursor->sessionCursor()->points())[0];
        return shown;
    }

    // The point at 30 % of the view's horizontal range and 65 % of its
    // vertical one: inside the picture, away from its edges and centre.
    static void placeInside(YView* view, session::CursorPos* point)
    {
        Transaction guard;
        float h0 = 0, h1 = 0, v0 = 0, v1 = 0;
        view->horizontalRange(h0, h1);
        view->verticalRange(v0, v1);
        const zel::cursor::AxisPair& axes = view->cursorAxes();
        axes.horizontal.setValue(*point, h0 + 0.3 * (double(h1) - h0));
        axes.vertical.setValue(*point, v0 + 0.65 * (double(v1) - v0));
    }

    void stopPlaying()
    {
        if (mPlaying) {
            EXPECT_TRUE(setUserState(mPlaying, enums::UserState::Stop));
        }
        mPlaying = nullptr;
    }

    std::map<Source, config::File*> mFiles;
    config::File* mPlaying = nullptr;
};

// The walk: for each kind and orientation, the cartesian cursor at a known
// place, dragged along each axis by the pointer and stepped by the arrows.
TEST_F(OrientationWalk, RulersCursorsPointerAndArrowsAgreeInEveryOrientation)
{
    ASSERT_TRUE(openSources(QStringLiteral("walk")));

    for (const KindRow& row : kRows) {
        SCOPED_TRACE(row.className);
        const Shown shown = showWithCursor(row.source, row.className, row.scanIndex);
        ASSERT_NE(shown.point, nullptr);
        YViewFrame* frame = shown.frame;
        YView* view = shown.view;
        YViewCursor* cursor = shown.cursor;
        session::CursorPos* point = shown.point;
        YViewCursorManager& manager = view->cursorManager();
        const bool timeBased = row.source == Source::LiveTimeBased || row.source == Source::LiveTimeBasedLinear;
        // The cursor's value on an axis as that axis' rulers read it.
        const auto onRuler = [&](bool horizontal, double value) {
            const zel::cursor::Axis axis = horizontal ? view->horizontalAxis() : view->verticalAxis();
            float start = float(value);
            float stop = float(value);
            bool flipped = false;
            frame->AdjustStartStop(axis.kind(), start, stop, flipped);
            const Ruler* ruler = horizontal ? frame->bottomRuler() : frame->leftRuler();
            if (ruler->unit() == zel::param::Unit(7))
                return start / 1000.0;
            if (ruler->unit() == zel::param::Unit(12))
                return start / 12.0;
            return double(start);
        };
        const auto valueOf = [&](bool horizontal) {
            Transaction guard(true);
            const zel::cursor::AxisPair& axes = view->cursorAxes();
            return onRuler(horizontal, (horizontal ? axes.horizontal : axes.vertical).value(*point));
        };
        for (int orientation = 0; orientation < 4; ++orientation) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation);
            setOrientation(view, orientation);
            ASSERT_TRUE(waitUntil([&] { return view->orientation() == orientation; }, 3000));
            RecordedViewHost::settle(view);
            frame->AdjustRulers();
            const int width = view->renderData().width();
            const int height = view->renderData().height();
            ASSERT_GT(width, 1);
            ASSERT_GT(height, 1);
            const Ruler* across = frame->bottomRuler();
            const Ruler* down = frame->leftRuler();
            // The tolerance: two pixels and a half of either ruler, and half
            // a step of the axis where the cursor moves in steps (a frame, a
            // beam: it is drawn on the step's centre, and the pointer picks
            // the step it is on).
            const auto tolerance = [&](bool horizontal) {
                constexpr double steps = 0.5;
                const Ruler* ruler = horizontal ? across : down;
                const int extent = horizontal ? width : height;
                const double pixel = std::fabs(rulerAt(ruler, extent, extent) - rulerAt(ruler, 0, extent)) / extent;
                Transaction guard(true);
                const zel::cursor::Axis& axis = horizontal ? view->cursorAxes().horizontal : view->cursorAxes().vertical;
                const double value = axis.value(*point);
                const int kind = axis.kind();
                const double along = kind == enums::Axis::ScanEncoder ? view->scanData().scanAxis().step
                    : kind == enums::Axis::FocalLaw || kind == enums::Axis::Frame ? 1.0
                                                                                   : axis.step(*point);
                const double step = std::fabs(onRuler(horizontal, value + along) - onRuler(horizontal, value));
                return 2.5 * pixel + steps * step;
            };

            // Placed at 30 % of the horizontal range and 65 % of the
            // vertical one, it lies where the rulers read its values.
            placeInside(view, point);
            cursor->setPosFromData();
            const QPoint at = cursor->pixelPos();
            // A live strip's frames scroll past: no cursor stays on one.
            const auto checked = [&](bool horizontal) {
                return !timeBased
                    || (horizontal ? view->horizontalAxis() : view->verticalAxis()).kind() != enums::Axis::Frame;
            };
            if (checked(true)) {
                EXPECT_NEAR(rulerAt(across, at.x(), width), valueOf(true), tolerance(true)) << "drawn at x " << at.x();
            }
            if (checked(false)) {
                EXPECT_NEAR(rulerAt(down, at.y(), height), valueOf(false), tolerance(false)) << "drawn at y " << at.y();
            }

            // Dragged by its vertical line a tenth of the view to the right,
            // and by its horizontal line a tenth down: it reads what the
            // rulers show there.
            const auto drag = [&](const QPoint& from, const QPoint& to) {
                return RecordedViewHost::drag(frame->view(), from, to);
            };
            const int offY = at.y() < height / 2 ? at.y() + height / 4 : at.y() - height / 4;
            const int offX = at.x() < width / 2 ? at.x() + width / 4 : at.x() - width / 4;
            // A tenth of the view towards its middle.
            const auto towardsMiddle = [](int from, int extent) {
                return from < extent / 2 ? from + extent / 10 : from - extent / 10;
            };
            if (checked(true)) {
                const int toX = towardsMiddle(at.x(), width);
                EXPECT_TRUE(drag(QPoint(at.x(), offY), QPoint(toX, offY))) << "the vertical line at " << at.x();
                EXPECT_NEAR(valueOf(true), rulerAt(across, toX, width), tolerance(true)) << "dragged to x " << toX;
                cursor->setPosFromData();
            }
            if (checked(false)) {
                const int fromY = cursor->pixelPos().y();
                const int toY = towardsMiddle(fromY, height);
                EXPECT_TRUE(drag(QPoint(offX, fromY), QPoint(offX, toY))) << "the horizontal line at " << fromY;
                EXPECT_NEAR(valueOf(false), rulerAt(down, toY, height), tolerance(false))
                    << "dragged to y " << toY;
            }

            // The arrows move it towards what the rulers read to the right
            // and further down.
            manager.setCurrentCursor(manager.indexOfCursor(cursor->name()));
            const struct
            {
                Qt::Key key;
                bool horizontal;
            } keys[] = {{Qt::Key_Right, true}, {Qt::Key_Down, false}};
            for (const auto& k : keys) {
                if (!checked(k.horizontal))
                    continue;
                const Ruler* ruler = k.horizontal ? across : down;
                const int extent = k.horizontal ? width : height;
                const double rising = rulerAt(ruler, extent, extent) - rulerAt(ruler, 0, extent);
                const double before = valueOf(k.horizontal);
                QTest::keyClick(frame->viewWidget(), k.key);
                const double moved = valueOf(k.horizontal) - before;
                EXPECT_GT(moved * rising, 0.0) << (k.horizontal ? "right arrow" : "down arrow") << " moved by " << moved
                                               << ", the ruler rising by " << rising;
            }
        }
        mHost.close(frame);
    }
    stopPlaying();
}

// A data point (a sample and a line: a frame, a beam, or an amplitude on the
// A-scan) of the kinds that convert one, and what of it is compared with the
// cursor point at the same place.
enum class Line { Frame, FocalLaw, Amplitude };
enum class Compared { Both, ScanAxisOnly };

struct DataPointRow
{
    const char* className;
    Source source;
    int scanIndex;
    Line line;
    Compared compared;
};

// The top and end views and the stripe strips place a data point along the
// scan axis only, or take its sample as an index stripe whose centre is
// drawn; the merged C-scans' sample is an index cell of the merged picture:
// only the scan axis holds the same position as a cursor there.
const DataPointRow kDataPointRows[] = {
    {"YAScan", Source::Recorded, 0, Line::Amplitude, Compared::Both},
    {"YDScan", Source::Recorded, 0, Line::Frame, Compared::Both},
    {"YTopView", Source::Recorded, 0, Line::Frame, Compared::ScanAxisOnly},
    {"YEndView", Source::Recorded, 0, Line::Frame, Compared::ScanAxisOnly},
    {"YNCSScan", Source::Recorded, 0, Line::FocalLaw, Compared::Both},
    {"YTOFDView", Source::Recorded, 1, Line::Frame, Compared::Both},
    {"YMergedCScan", Source::RecordedLinear, 0, Line::Frame, Compared::ScanAxisOnly},
    {"YMergedTopView", Source::Recorded, 0, Line::Frame, Compared::ScanAxisOnly},
    {"YThicknessBScan", Source::Recorded, 0, Line::Frame, Compared::Both},
    {"YScrollingBScan", Source::LiveTimeBased, 0, Line::Frame, Compared::Both},
    {"YScrollingCScan", Source::LiveTimeBasedLinear, 0, Line::Frame, Compared::ScanAxisOnly},
    {"YScrollingTop", Source::LiveTimeBased, 0, Line::Frame, Compared::ScanAxisOnly},
    {"YScrollingEnd", Source::LiveTimeBased, 0, Line::Frame, Compared::ScanAxisOnly},
    {"YScrollingTOFDScan", Source::LiveTimeBased, 1, Line::Frame, Compared::Both},
    {"YThicknessBScanScrolling", Source::LiveTimeBased, 0, Line::Frame, Compared::Both},
    {"YTopViewEnc", Source::LiveEncoded, 0, Line::Frame, Compared::ScanAxisOnly},
    {"YEndViewEnc", Source::LiveEncoded, 0, Line::Frame, Compared::ScanAxisOnly},
    {"YDScanEncScrolling", Source::LiveEncoded, 0, Line::Frame, Compared::Both},
    {"YTOFDViewEnc", Source::LiveEncoded, 1, Line::Frame, Compared::Both},
    {"YMergedCScanEnc", Source::LiveEncodedLinear, 0, Line::Frame, Compared::ScanAxisOnly},
    {"YThicknessBScanEnc", Source::LiveEncoded, 0, Line::Frame, Compared::Both},
};

// Kinds whose data point is not converted, with the reason.
const char* const kCallerPixel = "its marker's record already holds the pixel: the view only mirrors it";
const std::map<QString, const char*> kNoDataPoint = {{QStringLiteral("YCScan"), kCallerPixel},
    {QStringLiteral("YCScanEnc"), kCallerPixel},
    {QStringLiteral("YSLScan"), "its data point is a node of its beam grid in the scene, not a pixel of a picture"}};

// A gate's peak, an angular cursor or a marker placed by its data point lands
// on the pixel of the cursor point at the same sample and line, in every
// orientation: both conversions return the unmirrored pixel and the view
// mirrors it once.
TEST_F(OrientationWalk, DataPointsLandWhereTheirCursorPointsDoInEveryOrientation)
{
    ASSERT_TRUE(openSources(QStringLiteral("points")));

    for (const DataPointRow& row : kDataPointRows) {
        SCOPED_TRACE(row.className);
        const Shown shown = showWithCursor(row.source, row.className, row.scanIndex);
        ASSERT_NE(shown.point, nullptr);
        YView* view = shown.view;
        session::CursorPos* point = shown.point;
        for (int orientation = 0; orientation < 4; ++orientation) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation);
            setOrientation(view, orientation);
            ASSERT_TRUE(waitUntil([&] { return view->orientation() == orientation; }, 3000));
            RecordedViewHost::settle(view);
            // The cursor inside the picture, away from its edges; the data
            // point at the sample and the line it stands on.
            ViewDataPoint dataPoint;
            placeInside(view, point);
            {
                // On its sample's start, where the data point's sample lies.
                Transaction guard;
                point->calculateFromUTPos(
                    point->sample()->variantValue().toInt(), point->focalLaw()->variantValue().toInt());
            }
            {
                Transaction guard(true);
                dataPoint.sample = point->sample()->variantValue().toInt();
                dataPoint.beam = point->focalLaw()->variantValue().toInt();
                dataPoint.frame = point->scanFrame()->variantValue().toInt();
                dataPoint.value = row.line == Line::Frame ? dataPoint.frame
                    : row.line == Line::FocalLaw          ? dataPoint.beam
                                                          : int(std::floor(point->amplitude()->variantValue().toDouble()
                                                                    * 32752 * 0.005 + 0.5));
            }
            int x = -1, y = -1;
            view->cursorPosToPixel(point, x, y);
            const ViewDataPoint asked = dataPoint;
            view->dataPointToPixel(dataPoint);
            const auto where = [&] {
                return testing::Message() << "data point (" << asked.sample << ", " << asked.value << ") at "
                                          << dataPoint.x << "," << dataPoint.y << ", its cursor at " << x << ","
                                          << y << " on " << view->renderData().width() << "x"
                                          << view->renderData().height();
            };
            ASSERT_TRUE(x >= 0 && y >= 0) << where();
            if (row.compared == Compared::Both) {
                EXPECT_EQ(dataPoint.x, x) << where();
                EXPECT_EQ(dataPoint.y, y) << where();
            } else {
                const bool across = orientation <= 1;
                EXPECT_EQ(across ? dataPoint.x : dataPoint.y, across ? x : y) << where();
            }
        }
        mHost.close(shown.frame);
    }
    stopPlaying();
}

// Every kind with a data point conversion is compared with its cursor.
TEST_F(OrientationWalk, EveryKindWithDataPointsIsCompared)
{
    QStringList compared;
    for (const DataPointRow& row : kDataPointRows)
        compared << QLatin1String(row.className);
    for (const QString& name : YViewCreators::classNames())
        EXPECT_TRUE(compared.contains(name) || kNoDataPoint.count(name) || kLeftOut.count(name))
            << name.toStdString() << " is not compared";
}

// Every kind the factory makes has a row in the walk or a reason to have none.
TEST_F(OrientationWalk, EveryKindWithRulersIsWalked)
{
    QStringList walked;
    for (const KindRow& row : kRows)
        walked << QLatin1String(row.className);
    for (const QString& name : YViewCreators::classNames())
        EXPECT_TRUE(walked.contains(name) || kLeftOut.count(name)) << name.toStdString() << " is not walked";
}

} // namespace
} // namespace viewtest
