// The tree and the view the cursor tests draw on: one open file whose
// configuration holds a sectorial scan of 61 laws, a conventional and a TOFD
// scan, and FakeView, a 2D view with linear mappings, a 400 x 300 image
// drawer and a scripted slice feed on its own thread. The data-feed lock's
// order violation fails the running test; log lines are read from the
// captured error stream.
#pragma once

#include "session/tests/sessionfixture.h"

#include "views/class/yview.h"
#include "views/draw/ascanviewproperties.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/ydraw2d.h"
#include "views/tests/testncview.h"
#include "views/tests/yviewtestaccess.h"

#include "config/configanalysis.h"
#include "config/filemeasurementspool.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanlist.h"
#include "paramsys/leaf.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/datafeedmutexlocker.h"
#include "session/views/registerviewclasses.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logger.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <thread>

namespace cursortest {

using namespace zel;
using param::Transaction;
using sessiontest::waitUntil;
using CT = enums::CursorType;
using VT = enums::View2dType;
using AK = enums::Axis;

// A 2D view for cursor tests: the value of a position on either axis maps
// linearly onto the 400 x 300 drawing, mirrored as the orientation says.
class FakeView : public YView
{
public:
    static constexpr int Width = 400;
    static constexpr int Height = 300;

    FakeView(const QString& fileId, const QString& scanName, int type = VT::NonCorrectedSScan,
        int horizontal = AK::MetalPath, int vertical = AK::FocalLaw);
    ~FakeView() override;

    void setRanges(float h0, float h1, float v0, float v1)
    {
        mH0 = h0;
        mH1 = h1;
        mV0 = v0;
        mV1 = v1;
    }
    void setOrientationValue(int orientation) { renderRecord().setOrientation(orientation); }
    // The frame's shape, the first frame shown and the part's thickness, as
    // the tree would give them.
    void setBeamCount(int beams) { scanRecord().setBeamCount(beams); }
    void setSamplesPerBeam(int samples) { scanRecord().setSamplesPerBeam(samples); }
    void setFirstFrame(int first)
    {
        const ViewScanData& s = scanData();
        scanRecord().setFrames(first, s.totalFrameCount(), s.frameCount(), s.lineCount());
    }
    void setPartThickness(double thickness) { scanRecord().setPartThickness(thickness); }
    // Every beam at one angle (degrees), as a linear or single-element scan.
    void setBeamAngle(float degrees) { scanRecord().setAngles(degrees, degrees); }
    // The size the labels see; the drawer keeps its own.
    void setLabelSize(int width, int height)
    {
        renderRecord().setPictureSize(width, height);
    }
    void setSampleOffset(int offset) { properties()->sampleOffset = offset; }
    void setColumnFraction(double d) { mColumnValue = d; }
    void setStepTypes(datasource::ExtractorType extractor, datasource::CumulatorType cumulator)
    {
        YViewTestAccess::setStepTypes(*this, extractor, cumulator);
    }
    void dropDrawer();
    AScanViewProperties* properties() const { return static_cast<AScanViewProperties*>(renderData().kindProperties()); }

    // What the view thread does after a render: the manager's peak search on
    // the feed's own thread, under the data lock.
    void feed(const datasource::SliceList& list);

    // The cursors drawn into a white image of the drawing's size.
    QImage drawnCursors(Qt::GlobalColor background = Qt::white);

    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
    double valueAt(int) const override { return mColumnValue; }
    void allocateExtendedProperties() override;

private:
    std::unique_ptr<QWidget> mGc;
    float mH0 = 0.0f;
    float mH1 = 100.0f;
    float mV0 = 0.0f;
    float mV1 = 60.0f;
    double mColumnValue = 0.0;
};

// A cursor of any kind and point count, placed at the pixel of its point 0.
class TestCursor : public YViewCursor
{
public:
    TestCursor(YView* view, CT::E type = CT::Cartesian, int points = 1, const QString& className = QStringLiteral("Cursor"),
        bool annotation = false);
    void setPosFromData() override;
    void Minimize() override;
    void setPixel(int x, int y)
    {
        mPixelPos[0] = x;
        mPixelPos[1] = y;
    }
    void setLine(int x1, int y1, int x2, int y2)
    {
        mPixelLine[0] = x1;
        mPixelLine[1] = y1;
        mPixelLine[2] = x2;
        mPixelLine[3] = y2;
    }
    int mRefreshes = 0;
};

class CursorViewFixture : public sessiontest::SessionFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString scanName(int i = 0) const;

    FakeView* makeView(int type = VT::NonCorrectedSScan, int horizontal = AK::MetalPath, int vertical = AK::FocalLaw,
        int scan = 0);

    template <class C> C* add(FakeView* view, C* cursor)
    {
        return view->cursorManager().initCursor(cursor).isEmpty() ? nullptr : cursor;
    }

    session::Session* session() const { return sessionOf(mFile); }
    static session::Cursor* sessionCursorOf(YViewCursor* c);
    static session::CursorPos* pointOf(YViewCursor* c, int i = 0);
    // Places a point through the view's axes and marks the cursor positioned.
    static void place(FakeView* view, YViewCursor* c, double h, double v, int i = 0);
    static double value(FakeView* view, YViewCursor* c, bool horizontal, int i = 0);
    // The pool's names in order.
    QStringList poolNames() const;
    QString poolDisplay(const QString& name) const;
    bool setConfigState(int userState, bool analysis);

    // A slice of `count` zero samples with `value` at `index` (when inside).
    static datasource::SliceList sliceWith(int count, int index, qint16 value);
    static qint16 percent(double p) { return qint16(qRound(p * 32752 * 0.005)); }

    // What the logger writes while f runs: warnings and errors go to stderr,
    // lower levels to stdout.
    template <class F> static std::string logOf(F f)
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        f();
        const std::string errors = testing::internal::GetCapturedStderr();
        return testing::internal::GetCapturedStdout() + errors;
    }

    config::File* mFile = nullptr;
    std::vector<std::unique_ptr<FakeView>> mViews;
    session::DatafeedMutexLocker::ViolationHandler mPrevious;
};

} // namespace cursortest
