/*
 * Builds the open file, the views and the cursor access that the cursor tests share, and takes
 * them down again. SetUp prepares the scans and makes any data-feed lock taken inside a
 * transaction a test failure, so the helpers here close their transactions before a view takes
 * that lock. Views are made from a scan's window and owned by the fixture; points are then written
 * and read through the view's axis pair, whose values the view maps linearly to pixels. Peak
 * search and cursor drawing both run under the data-feed lock, the search on a thread of its own.
 */
#include "cursorviewfixture.h"

#include "config/scans/sscan.h"

#include <cmath>

namespace cursortest {

FakeView::FakeView(const QString& fileId, const QString& scanName, int type, int horizontal, int vertical)
    : YView(type, fileId, scanName, false, true, cursor::Axis(horizontal), cursor::Axis(vertical), QString(),
        TestNcView::steps())
    , mGc(new QWidget)
{
    // Called from a constructor, this reaches FakeView's own version even when a derived class
    // overrides it. It makes the cast in properties() valid for whatever view type was passed.
    allocateExtendedProperties();
    session::DatafeedMutexLocker lock(this);
    renderRecord().setPictureSize(Width, Height);
    renderRecord().setDrawer(new Y2dDrawer(mGc.get(), Width, Height));
    renderData().drawer()->image->fill(Qt::white);
    // Matches the sectorial scan of SetUp: (70 - 40) / 0.5 + 1 = 61 laws. With 100 samples across
    // 400 pixels, one sample is 4 pixels wide.
    scanRecord().setBeamCount(61);
    scanRecord().setSamplesPerBeam(100);
}

FakeView::~FakeView()
{
    disconnectDataFeed();
}

// Leaves the view without a drawer. Deleting and clearing happen under one lock, so no holder of
// the lock can meet the deleted pointer.
void FakeView::dropDrawer()
{
    session::DatafeedMutexLocker lock(this);
    delete renderData().drawer();
    renderRecord().setDrawer(nullptr);
}

// Uses the step types set on the view, read on the worker under the lock. As the caller waits in
// join, it must not hold that lock itself.
void FakeView::feed(const datasource::SliceList& list)
{
    std::thread worker([this, list] {
        session::DatafeedMutexLocker lock(this);
        cursorManager().calculatePeaks(list, firstStepType(), lastStepType());
    });
    worker.join();
}

// Paints into a fresh image, not the drawer's, so the result shows the cursors alone and repeated
// calls do not add up.
QImage FakeView::drawnCursors(Qt::GlobalColor background)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    session::DatafeedMutexLocker lock(this);
    cursorManager().drawCursors(&painter);
    return image;
}

void FakeView::computeLimits() {}

void FakeView::horizontalRange(float& first, float& second)
{
    first = mH0;
    second = mH1;
}

void FakeView::verticalRange(float& first, float& second)
{
    first = mV0;
    second = mV1;
}

// With the window 10 to 50 that makeView takes from the sectorial scan, 30 gives 20 / 40 * 400 =
// 200; law 15 of 0 to 60 gives 75. Values outside the range land outside the picture. The two ends
// of a range must differ, as their difference is the divisor.
void FakeView::cursorPosToPixel(session::CursorPos* pos, int& x, int& y)
{
    const cursor::AxisPair& axes = cursorManager().axisPair();
    x = int(std::lround((axes.horizontal.value(*pos) - mH0) / (double(mH1) - mH0) * Width));
    y = int(std::lround((axes.vertical.value(*pos) - mV0) / (double(mV1) - mV0) * Height));
    mirrorPoint(x, y);
}

// Sample runs across and beam down; the amplitude plays no part. Multiplying first keeps the
// precision, and the division truncates: beam 30 of 61 gives 9000 / 61 = 147. A count of zero is
// taken as one.
void FakeView::dataPointToPixel(ViewDataPoint& point)
{
    point.x = point.sample * Width / qMax(1, scanData().samplesPerBeam());
    point.y = point.beam * Height / qMax(1, scanData().beamCount());
    mirrorPoint(point.x, point.y);
}

void FakeView::clearBuffers() {}

// Replaces whatever properties the view had, deleting the old ones first, so it can be called
// again.
void FakeView::allocateExtendedProperties()
{
    delete renderData().kindProperties();
    renderRecord().setKindProperties(new AScanViewProperties);
}

TestCursor::TestCursor(YView* view, CT::E type, int points, const QString& className, bool annotation)
    : YViewCursor(-1, view, view->cursorManager().axisPair(), type, points, annotation, className, true)
{
}

void TestCursor::setPosFromData()
{
    // Counts each call, including those that find no point. In that case the pixel position keeps
    // its last value.
    ++mRefreshes;
    Transaction guard(true);
    session::Cursor* c = sessionCursor();
    if (c->points()->count() > 0)
        pixelPosition((*c->points())[0], mPixelPos[0], mPixelPos[1]);
}

void TestCursor::Minimize() {}

void CursorViewFixture::SetUp()
{
    SessionFixture::SetUp();
    logger::init();
    session::registerViewClasses();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // This setup is one shared instance, so the values the tests count on are written again before
    // each test.
    AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
    setup.targetPixelSize = 5;
    setup.lineWidth = 1;
    setup.autoShowCurPos = 1;
    // Reports the violation without stopping the test. The handler in force before is kept so that
    // TearDown can put it back.
    mPrevious = session::DatafeedMutexLocker::setViolationHandler(
        [] { ADD_FAILURE() << "data-feed lock taken inside a transaction"; });
    mFile = openFile(QStringLiteral("weld"), 31, 256);
    {
        Transaction guard;
        // 40 to 70 degrees by half a degree: 61 laws.
        auto* sectorial = static_cast<config::SScan*>(mFile->config()->scans()->at(0));
        sectorial->angularResolution()->setValue(datatype::Angle(0.5));
        sectorial->startAngle()->setValue(datatype::Angle(40.0));
        sectorial->stopAngleUser()->setValue(datatype::Angle(70.0));
        // Start 10 and range 40 become the horizontal range 10 to 50 of the views makeView creates
        // on this scan.
        sectorial->paths().startPath()->setValue(datatype::TravelLength(10.0));
        sectorial->paths().rangePath()->setValue(datatype::TravelLength(40.0));
        config::ScanList* scans = mFile->config()->scans();
        scans->addNamedChild(QStringLiteral("conventional"), QStringLiteral("config::Conventional"));
        scans->addNamedChild(QStringLiteral("tofd"), QStringLiteral("config::TOFD"));
        Transaction::finish();
    }
}

void CursorViewFixture::TearDown()
{
    // Views are destroyed while the handler is still installed, so a wrong lock order in their
    // destruction also fails the test.
    mViews.clear();
    session::DatafeedMutexLocker::setViolationHandler(mPrevious);
    SessionFixture::TearDown();
}

QString CursorViewFixture::scanName(int i) const
{
    Transaction guard(true);
    return mFile->config()->scans()->children().at(i)->objectName();
}

FakeView* CursorViewFixture::makeView(int type, int horizontal, int vertical, int scan)
{
    // The transaction inside scanName has ended before the constructor takes the data-feed lock.
    // Opening the guard below any earlier would break the lock order.
    mViews.push_back(std::make_unique<FakeView>(mFile->objectName(), scanName(scan), type, horizontal, vertical));
    FakeView* view = mViews.back().get();
    Transaction guard(true);
    config::Scan* s = mFile->config()->scans()->at(unsigned(scan));
    const double start = s->paths().startPath()->value().value();
    // The vertical range is 0 to 60 whatever the axis, which fits the 61 laws; a test on another
    // vertical axis sets its own ranges.
    view->setRanges(float(start), float(start + s->paths().rangePath()->value().value()), 0.0f, 60.0f);
    return view;
}

session::Cursor* CursorViewFixture::sessionCursorOf(YViewCursor* c)
{
    Transaction guard(true);
    return c->sessionCursor();
}

// The index is not checked, so the cursor must have point i. The pointer outlives the transaction
// opened here.
session::CursorPos* CursorViewFixture::pointOf(YViewCursor* c, int i)
{
    Transaction guard(true);
    return (*c->sessionCursor()->points())[i];
}

void CursorViewFixture::place(FakeView* view, YViewCursor* c, double h, double v, int i)
{
    Transaction guard;
    session::CursorPos* p = (*c->sessionCursor()->points())[i];
    const cursor::AxisPair& axes = view->cursorManager().axisPair();
    axes.horizontal.setValue(*p, h);
    axes.vertical.setValue(*p, v);
    c->sessionCursor()->wasPositioned()->setValue(BaseType<bool>(true));
    QString reason;
    // Asks for the reason first, so that a refused position appears in the test output instead of
    // passing unnoticed.
    if (!Transaction::Validate(reason))
        ADD_FAILURE() << "refused: " << reason.toStdString();
    Transaction::finish();
}

// Reads back through the same axis pair that place writes with, so both speak in the view's units.
double CursorViewFixture::value(FakeView* view, YViewCursor* c, bool horizontal, int i)
{
    Transaction guard(true);
    session::CursorPos* p = (*c->sessionCursor()->points())[i];
    const cursor::AxisPair& axes = view->cursorManager().axisPair();
    return horizontal ? axes.horizontal.value(*p) : axes.vertical.value(*p);
}

QStringList CursorViewFixture::poolNames() const
{
    Transaction guard(true);
    QStringList names;
    for (const param::Param* child : mFile->measurementsPool()->children()) {
        // A child marked this way can still be in the list, so it is skipped to give the names
        // that count as present.
        if (!child->isOnDeathRow())
            names << child->objectName();
    }
    return names;
}

QString CursorViewFixture::poolDisplay(const QString& name) const
{
    Transaction guard(true);
    auto* leaf = dynamic_cast<param::Leaf*>(mFile->measurementsPool()->findChild(name, 0));
    // A missing leaf gives an empty string rather than a failure.
    return leaf ? leaf->uiNameShort() : QString();
}

bool CursorViewFixture::setConfigState(int userState, bool analysis)
{
    Transaction guard;
    mFile->config()->userState()->setValue(enums::UserState::Value(enums::UserState::E(userState)));
    mFile->config()->analysis()->setValue(BaseType<bool>(analysis));
    // Hands the outcome of the commit to the caller, so a test can check it.
    return Transaction::finish();
}

datasource::SliceList CursorViewFixture::sliceWith(int count, int index, qint16 value)
{
    datasource::Slice slice(quint32(count), 0, 0);
    // An index outside the slice, such as -1, is the way to ask for a frame without any echo. The
    // test comes before the cast, which would turn -1 into a huge position.
    if (index >= 0 && index < count)
        slice.setSample(quint32(index), value);
    datasource::SliceList list;
    list.slices.append(slice);
    return list;
}

} // namespace cursortest
