/*
 * Keeps the cursors of one 2D view in a fixed-size array with an atomic count, and creates,
 * selects, searches, draws, moves and deletes them. Additions and removals change the array under
 * the view's data lock, because the view thread walks it while searching peaks. Peaks found for a
 * live frame are held by the cursors and written to the parameter tree later by a 250 ms timer,
 * which then asks for a repaint. Mouse and key input goes through a hit test to the current or
 * grabbed cursor. Where both are needed, the data lock comes before the transaction; the reverse
 * order can deadlock with the view thread.
 */
#include "views/draw/yviewcursormanager.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/crosshair.h"
#include "views/draw/cursors/hyperboliccursor.h"
#include "views/draw/cursors/yangularbox.h"
#include "views/draw/cursors/yangularcursor.h"
#include "views/draw/cursors/ycartesiancursor.h"
#include "views/draw/cursors/ycartextractorcursor.h"
#include "views/draw/cursors/yframeextractor.h"
#include "views/draw/cursors/yfreehandcursor.h"
#include "views/draw/cursors/ygatecursor.h"
#include "views/draw/cursors/yiftgatecursor.h"
#include "views/draw/cursors/ycurvecursordac.h"
#include "views/draw/cursors/ycurvecursordgs.h"
#include "views/draw/cursors/ycurvecursortcg.h"
#include "views/draw/cursors/yccursor.h"
#include "views/draw/cursors/ysquarebox.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/ydraw2d.h"

#include "config/file.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/wizardtcgparams.h"
#include "datasource/slice/slicelist.h"
#include "datasource/steps/steptypes.h"
#include "dorvutils/catchall.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/datafeedmutexlocker.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

using zel::param::Transaction;
using CT = zel::enums::CursorType;

namespace {

// The last mouse move any view saw (GUI thread only).
struct LastMouseMove
{
    // In global screen coordinates, so that positions reported by different views can be compared
    // with each other.
    QPoint position;
    // False until the first move arrives, because until then the position is no real one to
    // compare with.
    bool seen = false;
};
LastMouseMove& lastMouseMove()
{
    static LastMouseMove record;
    return record;
}

} // namespace

// The host is also the QObject parent, so it destroys this manager at the latest with itself.
// Publication starts at once and ticks four times a second; with no cursors or nothing due a tick
// returns without opening a transaction.
YViewCursorManager::YViewCursorManager(CursorHost* view, bool cursorAxesFlag,
    const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical)
    : QObject(view)
    , mView(view)
    , mCursorAxesFlag(cursorAxesFlag)
    , mState(std::make_unique<State>(horizontal, vertical, cursorAxesFlag))
{
    mPublication.setParent(this);
    connect(&mPublication, &QTimer::timeout, this, &YViewCursorManager::publishResults);
    mPublication.setSingleShot(false);
    mPublication.setInterval(250);
    mPublication.start();
}

// Runs while the members still exist, which deleteAllCursors needs: it locks through the view and
// resets the current and grabbed cursor in the state.
YViewCursorManager::~YViewCursorManager()
{
    deleteAllCursors();
}

// --- adding ---

QString YViewCursorManager::initCursor(YViewCursor* cursor)
{
    // The manager owns the cursor from this call on: it is either stored in the array or, when the
    // array is full, deleted here. The returned name is empty when nothing was added, so callers
    // must not use their pointer after an empty answer.
    if (!cursor) {
        zel::logger::errorf("thread:\"%s\" - Received a NULL cursor in YViewCursorManager::initCursor()",
            zel::logger::threadName());
        return QString();
    }
    if (mNbCursors.load() >= MaxCursors) {
        zel::logger::errorf("thread:\"%s\" - Can't add cursor: Too many cursors in YViewCursorManager::initCursor()",
            zel::logger::threadName());
        delete cursor;
        return QString();
    }
    // The set-up is done before the cursor joins the array, so the view thread can't search one
    // that is half prepared. It also runs outside the data lock. If a step throws, the remaining
    // steps are skipped, but the cursor still joins.
    zel::logger::logExceptions(QStringLiteral("YViewCursorManager::initCursor"), [cursor] {
        cursor->createDefaultLinks();
        cursor->readyPeakSearch();
        cursor->updateColor();
        cursor->deferMeasurementList();
        cursor->rebuildPosWidgets();
    });
    {
        // The view thread walks the array in calculatePeaks.
        zel::session::DatafeedMutexLocker lock(mView);
        const int n = mNbCursors.load();
        // The slot is filled before the count goes up. Several readers load the count without the
        // data lock, and they must never find an index below it whose slot is still empty.
        mCursors[n] = cursor;
        mNbCursors.store(n + 1);
        noteCursorKinds();
        cursor->setJoinedStamp(zel::param::Param::nextChangeStamp());
    }
    // Placed by its own kind and searched once the caller has set it up,
    // now that the view's thread sees it among the cursors: unless its
    // points' notice, queued as it was set up, came first and did it.
    // A view places its cursors at its resizes: one that joins a view
    // which has its picture already takes its default place here.
    const int updates = cursor->updateCount();
    // The cursor is the context object of the queued call, so Qt drops the call if the cursor is
    // deleted before the event loop gets to it. The update count was read beforehand, to tell
    // later whether another update came first.
    QMetaObject::invokeMethod(
        cursor,
        [this, cursor, updates] {
            const Y2dDrawer* drawer = mView->renderData().drawer();
            if (drawer && drawer->image && drawer->image->width() > 0 && drawer->image->height() > 0)
                cursor->updateGeometry();
            // An unchanged count means nobody has updated the cursor since it was queued, so it is
            // done now. If the count did change, another update is needed only when the points
            // moved again after it; otherwise the same search would run twice.
            if (cursor->updateCount() == updates || cursor->pointsMovedSinceUpdate())
                cursor->updateFromMovedPoints();
        },
        Qt::QueuedConnection);
    // The new cursor was appended last, so its index is the count less one. Cursors that can't be
    // selected leave the present selection as it is.
    if (cursor->isSelectable())
        setCurrentCursor(mNbCursors.load() - 1);
    emit cursorListChanged(cursor);
    emit cursorsChanged();
    return cursor->name();
}

// Only constructs: the result belongs to the caller until initCursor takes it. The TCG, DAC, DGS
// and IFT gate cursors get -1 whatever layout id was passed, and the option matters to the box
// alone. An unknown type gives null, which addOfType reports as not available.
YViewCursor* YViewCursorManager::createCursor(int type, int layoutId, int option)
{
    CursorHost* view = mView;
    const zel::cursor::AxisPair& axes = mState->axisPair;
    switch (type) {
    case CT::Box: return new YSquareBox(layoutId, view, axes, option == 1);
    case CT::AngularBox: return new YAngularBox(layoutId, view);
    case CT::Corrected: return new YCCursor(layoutId, view, axes);
    case CT::TCGCursor: return new YCurveCursorTcg(-1, view, axes);
    case CT::DACCursor: return new YCurveCursorDac(-1, view, axes);
    case CT::DGSCursor: return new YCurveCursorDGS(-1, view, axes);
    case CT::CrossHair: return new Crosshair(view, axes, CT::CrossHair, layoutId);
    case CT::Cartesian: return new YCartesianCursor(layoutId, view, axes, CT::Cartesian);
    case CT::Angular: return new YAngularCursor(layoutId, view);
    case CT::Freehand: return new YFreeHandCursor(layoutId, view, axes, CT::Freehand);
    case CT::Gate: return new YGateCursor(layoutId, view, axes, CT::Gate);
    case CT::Hyperbolic: return new HyperbolicCursor(layoutId, view, axes);
    case CT::FrameExtractor: return new YFrameExtractor(layoutId, view, axes);
    case CT::CartesianExtractor: return new YCartExtractorCursor(layoutId, view, axes);
    case CT::IFTGate: return new YIFTGateCursor(-1, view, axes);
    default: return nullptr;
    }
}

// The common way in for the add functions. A constructor that throws, a type that is not available
// and a full array all end in an empty name, so a caller has one failure value to test and no
// exception to catch.
QString YViewCursorManager::addOfType(int type, int layoutId, int option)
{
    YViewCursor* cursor = nullptr;
    try {
        cursor = createCursor(type, layoutId, option);
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("YViewCursorManager: can't create a cursor of type %1: %2")
                                   .arg(type)
                                   .arg(message));
        });
        return QString();
    }
    if (!cursor) {
        zel::logger::info(QStringLiteral("YViewCursorManager: cursors of type %1 (%2) are not available")
                              .arg(type)
                              .arg(CT::Value(CT::E(type)).toString()));
        return QString();
    }
    return initCursor(cursor);
}

// Refuses a second cursor of the type, and any cursor when the file is not in analysis. A failure
// to read the file counts as a refusal too and is logged.
QString YViewCursorManager::addOnceOnRecordedData(int type, int layoutId)
{
    if (hasCursorOfType(type))
        return QString();
    try {
        // Ends with the try block, before addOfType is called. initCursor takes the data lock, and
        // taking that with this transaction still open would reverse the lock order.
        Transaction guard(true);
        if (!mView->file()->isAnalysis())
            return QString();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YViewCursorManager: ") + e.message());
        return QString();
    }
    return addOfType(type, layoutId);
}

QString YViewCursorManager::addCrosshair(int layoutId)
{
    return addOnceOnRecordedData(CT::CrossHair, layoutId);
}

QString YViewCursorManager::addCartesianCursor(int layoutId) { return addOfType(CT::Cartesian, layoutId); }
QString YViewCursorManager::addCCursor(int layoutId) { return addOfType(CT::Corrected, layoutId); }
QString YViewCursorManager::addAngularCursor(int layoutId) { return addOfType(CT::Angular, layoutId); }
QString YViewCursorManager::addFreeHandCursor(int layoutId) { return addOfType(CT::Freehand, layoutId); }
QString YViewCursorManager::addGateCursor(int layoutId) { return addOfType(CT::Gate, layoutId); }
// Annotations are boxes too: option 1 makes createCursor pass true to the box's constructor, and
// option 0 gives a plain box.
QString YViewCursorManager::addSquareBox(int layoutId, bool annotation)
{
    return addOfType(CT::Box, layoutId, annotation ? 1 : 0);
}
QString YViewCursorManager::addAngularBox(int layoutId) { return addOfType(CT::AngularBox, layoutId); }
QString YViewCursorManager::addHyperbolicCursor(int layoutId) { return addOfType(CT::Hyperbolic, layoutId); }
QString YViewCursorManager::addFrameExtractor(int layoutId) { return addOfType(CT::FrameExtractor, layoutId); }

QString YViewCursorManager::addCartExtractorCursor(int layoutId)
{
    return addOnceOnRecordedData(CT::CartesianExtractor, layoutId);
}

namespace {

// Whether the view's scan has a flag on; the refusal's info line otherwise.
bool scanFlag(CursorHost* view, bool (*flag)(zel::config::Scan*), const char* refusal)
{
    // Stays false if reading the scan throws. The caller then refuses the cursor as if the flag
    // were off, but the log holds the error instead of the refusal text.
    bool on = false;
    try {
        Transaction guard(true);
        on = flag(view->scan());
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YViewCursorManager: ") + e.message());
        return false;
    }
    if (!on)
        zel::logger::info(QLatin1String(refusal));
    return on;
}

} // namespace

QString YViewCursorManager::addOncePerScanFlag(int type, bool (*flag)(zel::config::Scan*), const char* refusal)
{
    // One per view, and only while the scan has it on.
    if (hasCursorOfType(type) || !scanFlag(mView, flag, refusal))
        return QString();
    return addOfType(type, -1);
}

// The lambda captures nothing, which lets it convert to the plain function pointer that scanFlag
// takes. It is called inside scanFlag's transaction, so the chain of parameters is read there and
// not at this point.
QString YViewCursorManager::addTcgCursor()
{
    return addOncePerScanFlag(CT::TCGCursor, [](zel::config::Scan* s) { return s->tcg().tcg()->active()->value().value(); },
        "Adding TCG cursor cancelled, TCG not active.");
}

QString YViewCursorManager::addDacCursor()
{
    return addOncePerScanFlag(CT::DACCursor, [](zel::config::Scan* s) { return s->dac().dacActive()->value().value(); },
        "Adding DAC cursor cancelled, DAC not active.");
}

QString YViewCursorManager::addDgsCursor()
{
    return addOncePerScanFlag(CT::DGSCursor, [](zel::config::Scan* s) { return s->dgs().dgsActive()->value().value(); },
        "Adding DGS cursor cancelled, DGS not active.");
}

QString YViewCursorManager::addIFTGateCursor()
{
    return addOncePerScanFlag(CT::IFTGate, [](zel::config::Scan* s) { return s->ift().iftActive()->value().value(); },
        "Adding YIFTGateCursor cancelled, IFT not active.");
}

// --- queries ---

YViewCursor* YViewCursorManager::cursorAt(int index) const
{
    // Null for an index out of range, including the -1 that indexOfCursor gives for an unknown
    // name. deleteCursorByName relies on this: the null goes on to DeleteCursor, which ignores it.
    return index >= 0 && index < mNbCursors.load() ? mCursors[index] : nullptr;
}

// The list is a snapshot of the pointers and the cursors stay owned by the manager. A later
// deletion does not shorten the list, so don't keep it across one.
QList<YViewCursor*> YViewCursorManager::cursors() const
{
    const int n = mNbCursors.load();
    QList<YViewCursor*> all;
    all.reserve(n);
    for (int i = 0; i < n; ++i)
        all << mCursors[i];
    return all;
}

// Gives the first match in array order, or -1. An index is good only until the next deletion,
// which moves the later cursors down by one; keep the name when a cursor must be found again.
int YViewCursorManager::indexOfCursor(const QString& name) const
{
    const int n = mNbCursors.load();
    for (int i = 0; i < n; ++i) {
        if (mCursors[i]->name() == name)
            return i;
    }
    return -1;
}

QString YViewCursorManager::currentCursorName() const
{
    return mState->current ? mState->current->name() : QString();
}

int YViewCursorManager::currentCursorIndex() const
{
    return mState->current ? indexOfCursor(mState->current->name()) : -1;
}

bool YViewCursorManager::hasCursorOfType(int type) const
{
    return cursorOfType(type) != nullptr;
}

// Searches from the end, so the cursor added last wins when several share the type. Null when
// there is none.
YViewCursor* YViewCursorManager::cursorOfType(int type) const
{
    for (int i = mNbCursors.load() - 1; i >= 0; --i) {
        if (int(mCursors[i]->cursorType()) == type)
            return mCursors[i];
    }
    return nullptr;
}

// Finds the zone under the pixel with the highest grab mode, so the numeric order of the modes is
// their priority. Without a hit the mode is GrabNone and the cursor index -1; test the index,
// since point index 0 is also a valid answer.
void YViewCursorManager::hitTest(const QPoint& pixel, int& mode, int& pointIndex, int& cursorIndex) const
{
    mode = YViewCursor::GrabNone;
    pointIndex = 0;
    cursorIndex = -1;
    Transaction guard(true);
    const int n = mNbCursors.load();
    for (int i = 0; i < n; ++i) {
        YViewCursor* cursor = mCursors[i];
        QMutexLocker lock(cursor->mutex());
        for (const YViewCursor::HotZone& zone : cursor->hotZones()) {
            if (!zone.polygon.containsPoint(pixel, Qt::OddEvenFill))
                continue;
            // On a tie the first zone found stays, unless the later one belongs to the current
            // cursor. With cursors 0 and 1 overlapping in equal modes, cursor 1 wins if it is
            // current, and otherwise cursor 0 keeps the hit. So a selected cursor can still be
            // grabbed where another lies under the same pixel.
            if (zone.grabMode > mode || (zone.grabMode == mode && mode > 0 && cursor == mState->current)) {
                mode = zone.grabMode;
                pointIndex = zone.pointIndex;
                cursorIndex = i;
            }
        }
    }
}

QString YViewCursorManager::cursorNameAt(const QPoint& pixel) const
{
    int mode = 0;
    int pointIndex = 0;
    int index = -1;
    try {
        hitTest(pixel, mode, pointIndex, index);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YViewCursorManager::cursorNameAt: ") + e.message());
    }
    return index >= 0 ? mCursors[index]->name() : QString();
}

// --- the current cursor ---

void YViewCursorManager::setCurrentCursor(int index)
{
    // The index wraps by one place at either end: with three cursors, -1 selects cursor 2 and 3
    // selects cursor 0. Anything further above, such as 5, falls back to the first selectable
    // cursor. Whether the chosen cursor is selectable is not tested here; the select functions do
    // that before they call.
    const int n = mNbCursors.load();
    if (n == 0) {
        emit currentCursorChanged(QString());
        return;
    }
    if (index < 0)
        index = n - 1;
    else if (index == n)
        index = 0;
    // The old current cursor is released first, also when the same cursor is chosen again. Its
    // last point therefore loses the active state at each selection.
    if (YViewCursor* current = mState->current) {
        current->setLastPointActive(false);
        current->setCurrent(false);
    }
    if (index < n) {
        mState->current = mCursors[index];
        mState->current->setCurrent(true);
        emit currentCursorChanged(mState->current->name());
        askForRepaint();
    } else {
        selectFirstSelectable();
    }
}

// Walks from the start index in one direction, wrapping at both ends, to the first selectable
// cursor. The array never holds more than MaxCursors, so that many tries visit each cursor at
// least once, and the loop also ends when none is selectable; the selection is then left
// unchanged.
void YViewCursorManager::selectSelectable(int start, bool forward)
{
    int index = start;
    for (int tries = 0; tries < MaxCursors; ++tries) {
        const int n = mNbCursors.load();
        if (n == 0)
            return;
        if (index >= n)
            index = 0;
        else if (index < 0)
            index = n - 1;
        if (mCursors[index]->isSelectable()) {
            setCurrentCursor(index);
            return;
        }
        index += forward ? 1 : -1;
    }
}

void YViewCursorManager::selectFirstSelectable()
{
    selectSelectable(0, true);
}

void YViewCursorManager::selectNextCursor()
{
    // From the last cursor the start index equals the count, which selectSelectable wraps to 0.
    // With three cursors and number 2 current, the search starts at 3 and so at cursor 0.
    selectSelectable(indexOfCursor(currentCursorName()) + 1, true);
}

void YViewCursorManager::selectPreviousCursor()
{
    // Both ends wrap: from cursor 0 the start is -1, and without a current cursor it is -2.
    // selectSelectable turns either into the last index.
    const int index = mState->current ? indexOfCursor(currentCursorName()) : -1;
    selectSelectable(index - 1, false);
}

// Takes the first selectable cursor of the type in array order, or the first selectable one of
// another type when there is none. DeleteCursor uses it to keep the selection among cursors of the
// same kind.
void YViewCursorManager::selectCursorOfType(int type)
{
    int index = 0;
    for (int tries = 0; tries < MaxCursors; ++tries) {
        const int n = mNbCursors.load();
        if (n == 0)
            break;
        if (index >= n)
            index = 0;
        if (mCursors[index]->isSelectable() && int(mCursors[index]->cursorType()) == type) {
            setCurrentCursor(index);
            return;
        }
        ++index;
    }
    selectFirstSelectable();
}

void YViewCursorManager::askForRepaint()
{
    mView->askForWidgetUpdate();
}

// --- drawing, refresh and data ---

void YViewCursorManager::setAxisPair(const zel::cursor::AxisPair& pair)
{
    // Stored as well as handed out, because createCursor gives this pair to the cursors made
    // later. Existing cursors must get the new axes before they read their position again. Each is
    // guarded separately, so one that throws doesn't keep the others on the old axes.
    mState->axisPair = pair;
    const int n = mNbCursors.load();
    for (int i = 0; i < n; ++i) {
        YViewCursor* cursor = mCursors[i];
        zel::logger::logExceptions(QStringLiteral("YViewCursorManager::setAxisPair"), [this, cursor] {
            cursor->setMoveProperties(mState->axisPair);
            cursor->setPosFromData();
        });
    }
}

void YViewCursorManager::calculatePeaks(const zel::datasource::SliceList& list,
    zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType)
{
    // On an A-scan line every cursor searches a few thousand samples at
    // most, and on the other views that extract one value per point (the
    // sample under the point, or its depth) a single sample: one commit for
    // the frame costs far less than the one per written peak and flank that
    // the cursors make on their own, and the view threads of a sheet take
    // the process-wide transaction half as often. The cursors read what the
    // earlier ones wrote inside the open transaction as they would after
    // those commits. A refused batch is rolled back and the frame searched
    // again with a commit per write, so that only the refused write is lost
    // and reported. Projections and gated views search whole frames and
    // leave the transaction while they do; a box commits inside its own
    // search. On a 2D view the batch needs two cursors at least: one
    // cursor's own commit is the batch already, and a view without cursors
    // must not take the transaction for every slice it draws.
    const bool onePointSearch = extractorType == zel::datasource::BeamExtractorType
        || ((extractorType == zel::datasource::ScanExtractorType
                || extractorType == zel::datasource::DepthThresholdBeamExtractorType)
            && mNbCursors.load() > 1);
    // Taken before the cursors read the tree, which they do under the
    // transaction: a change with an older stamp was made by a holder of the
    // transaction who has let it go by then, so they read it. A view without
    // cursors takes nothing, and a change after this has a newer stamp.
    if (!list.slices.isEmpty() && mNbCursors.load() > 0)
        mSearchedFrom.store(zel::param::Param::nextChangeStamp());
    if (onePointSearch && !zel::param::Transaction::isActive(false) && !holdsBox()) {
        // Becomes false only when the commit reports that it was rolled back, which leads to the
        // second search below. A commit that throws leaves it true, so the frame isn't searched
        // twice.
        bool committed = true;
        {
            zel::param::Transaction frame;
            searchPeaks(list, extractorType, cumulatorType);
            // A commit that throws has written what it could, as the
            // cursors' own commits would have: logged, not searched again.
            zel::logger::logExceptions(QStringLiteral("YViewCursorManager::calculatePeaks"),
                [&] { committed = zel::param::Transaction::commitOrRollBackQuietly(); });
            // Done before the frame's transaction closes. The other path below opens a transaction
            // for the same call, so holdLiveFrame runs inside one either way. After a rollback it
            // must wait, since the cursors are searched again first.
            if (committed)
                holdLiveFrame();
        }
        if (committed)
            return;
    }
    searchPeaks(list, extractorType, cumulatorType);
    // A view whose cursors write at once (a box, a frame not live) takes no
    // transaction more.
    bool live = false;
    for (int i = 0; i < mNbCursors.load() && !live; ++i)
        live = mCursors[i]->hasLiveFrame();
    if (!live)
        return;
    zel::logger::logExceptions(QStringLiteral("YViewCursorManager::calculatePeaks"), [&] {
        Transaction guard;
        holdLiveFrame();
    });
}

// Moves what the search has just found from each cursor's live frame to its held results, where
// publishResults picks it up. A cursor with no live parts is passed over and keeps what it held.
// The frame counter goes up once per frame, however many cursors took part, and only after all of
// them have been handled.
void YViewCursorManager::holdLiveFrame()
{
    const int n = mNbCursors.load();
    bool live = false;
    for (int i = 0; i < n; ++i) {
        YViewCursor* cursor = mCursors[i];
        const int parts = cursor->takeLiveFrame();
        if (parts == 0)
            continue;
        live = true;
        cursor->holdNewestFrame(parts);
    }
    if (live)
        ++mNewestFrame;
}

void YViewCursorManager::publishResults()
{
    // A tick from an event loop run inside a transaction (a dialog, a wait)
    // would take the data lock after the transaction, the reverse of the
    // view thread's order, and deadlock with it: the next tick publishes.
    if (Transaction::isActive(false))
        return;
    bool published = false;
    zel::logger::logExceptions(QStringLiteral("YViewCursorManager::publishResults"), [&] {
        // The data lock before the transaction, as the view thread takes
        // them: no frame is held between the first cursor's publication and
        // the last's, so that one commit carries one state of the period.
        zel::session::DatafeedMutexLocker lock(mView);
        const int n = mNbCursors.load();
        // Idle ticks take no transaction: a sheet's views tick four times a
        // second each.
        bool due = false;
        for (int i = 0; i < n && !due; ++i)
            due = mCursors[i]->publicationDue();
        if (!due)
            return;
        Transaction guard;
        for (int i = 0; i < n; ++i) {
            YViewCursor* cursor = mCursors[i];
            // The call stands before the "or" on purpose: with the operands swapped, the first
            // cursor that published would short-circuit the rest and they would not be published
            // in this tick. The guard for each cursor lets the others publish when one throws.
            zel::logger::logExceptions(QStringLiteral("YViewCursorManager::publishResults"),
                [&] { published = cursor->publishHeld() || published; });
        }
    });
    // Asked for after the lambda has ended, when both the transaction and the data lock have been
    // released.
    if (published)
        mView->askForWidgetUpdate();
}

// Recomputes both facts from the whole array instead of adjusting them, so it suits additions and
// removals alike. It must run under the data lock after each change to the array and before a
// removed cursor is deleted, or the curve reference would point to a destroyed object.
void YViewCursorManager::noteCursorKinds()
{
    mHoldsBox = false;
    mCurveReference = nullptr;
    const int n = mNbCursors.load();
    for (int i = 0; i < n; ++i) {
        YViewCursor* cursor = mCursors[i];
        if (dynamic_cast<const YBox*>(cursor))
            mHoldsBox = true;
        const int kind = int(cursor->cursorType());
        // Only DGS and DAC cursors can be the amplitude reference, so other kinds are skipped
        // before the cast. If there are several, the last one in the array is kept.
        if (kind != zel::enums::CursorType::DGSCursor && kind != zel::enums::CursorType::DACCursor)
            continue;
        if (auto* curve = dynamic_cast<CurveAmplitudeReference*>(cursor))
            mCurveReference = curve;
    }
}

// Searches in array order, which matters because a later cursor may read what an earlier one
// wrote. An exception ends only the search of the cursor that threw it.
void YViewCursorManager::searchPeaks(const zel::datasource::SliceList& list,
    zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType)
{
    const int n = mNbCursors.load();
    for (int i = 0; i < n; ++i) {
        YViewCursor* cursor = mCursors[i];
        zel::logger::logExceptions(QStringLiteral("YViewCursorManager::searchPeaks"),
            [&] { cursor->calculatePeaks(list, extractorType, cumulatorType); });
    }
}

void YViewCursorManager::forgetWrittenPeaks()
{
    const int n = mNbCursors.load();
    for (int i = 0; i < n; ++i)
        mCursors[i]->forgetWrittenPeaks();
}

void YViewCursorManager::writeRawResults()
{
    const int n = mNbCursors.load();
    for (int i = 0; i < n; ++i)
        mCursors[i]->writeRawResults();
}

// The current cursor is left out of the loop and drawn last, so it lies on top of those it
// overlaps. Cursors that are not visible are skipped, and one that fails to draw doesn't stop the
// others.
void YViewCursorManager::drawCursors(QPainter* painter)
{
    if (!painter)
        return;
    const int n = mNbCursors.load();
    YViewCursor* current = mState->current;
    for (int i = 0; i < n; ++i) {
        YViewCursor* cursor = mCursors[i];
        if (cursor != current && cursor->isVisible())
            zel::logger::logExceptions(
                QStringLiteral("YViewCursorManager::drawCursors"), [&] { cursor->draw(painter); });
    }
    if (current && current->isVisible())
        zel::logger::logExceptions(
            QStringLiteral("YViewCursorManager::drawCursors"), [&] { current->draw(painter); });
}

void YViewCursorManager::refreshCursors()
{
    // A refresh also ends a key movement in progress: the next key step starts again from the
    // slowest pace.
    mState->keyMoving.store(false);
    mStepFactor.store(1.0);
    const int n = mNbCursors.load();
    for (int i = 0; i < n; ++i) {
        YViewCursor* cursor = mCursors[i];
        zel::logger::logExceptions(QStringLiteral("YViewCursorManager::refreshCursors"), [cursor] {
            // The geometry comes first, so that the position read from the data is placed with the
            // view's present size and scale.
            cursor->updateGeometry();
            cursor->setPosFromData();
        });
    }
}

// --- mouse ---

bool YViewCursorManager::mousePress(QWidget*, QMouseEvent* event)
{
    // Returns true only when a drag has begun. A press that merely selects a cursor, or hits none,
    // gives false, though it may have changed the current cursor.
    if (!event)
        return false;
    int mode = 0;
    int pointIndex = 0;
    int index = -1;
    try {
        hitTest(event->pos(), mode, pointIndex, index);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YViewCursorManager::mousePress: ") + e.message());
        return false;
    }
    // Mode and point index are kept for the whole drag: mouseMove passes them to the grabbed
    // cursor on each move and doesn't test the zones again, so the pointer may leave the zone
    // without losing it.
    mState->grabMode = mode;
    mState->grabPointIndex = pointIndex;
    mState->grabbed = nullptr;
    if (index >= 0) {
        YViewCursor* hit = mCursors[index];
        setCurrentCursor(index);
        // Any button selects the cursor it hits, but only the left one drags, and only on a zone
        // whose mode ranks above GrabSelectOnly.
        if (mode > YViewCursor::GrabSelectOnly && event->button() == Qt::LeftButton) {
            mState->grabbed = hit;
            zel::logger::logExceptions(QStringLiteral("YViewCursorManager::mousePress"),
                [&] { hit->startMouseMove(event->pos().x(), event->pos().y(), pointIndex); });
        }
    }
    // Must follow the grab above, because updateCrosshair hides the crosshair while a cursor is
    // grabbed. A press counts as a move, so a click on a free place brings the crosshair there.
    updateCrosshair(event, true, mode);
    return mState->grabbed != nullptr;
}

// The best grab mode under the pointer, used for its shape and for the crosshair. Unlike hitTest
// it passes over cursors that are locked or have no session cursor, so the pointer doesn't offer
// to move them. It takes the transaction before a cursor's mutex, as hitTest does; keep that
// order. A failed read gives GrabNone.
int YViewCursorManager::hoverGrabMode(QMouseEvent* event) const
{
    if (!event)
        return YViewCursor::GrabNone;
    int best = YViewCursor::GrabNone;
    try {
        Transaction guard(true);
        zel::session::Session* session = mView->session();
        const int n = mNbCursors.load();
        for (int i = 0; i < n; ++i) {
            YViewCursor* cursor = mCursors[i];
            auto* sessionCursor = dynamic_cast<zel::session::Cursor*>(session->findCursorOrAnnotation(cursor->name()));
            if (!sessionCursor || sessionCursor->locked()->value().value())
                continue;
            QMutexLocker lock(cursor->mutex());
            for (const YViewCursor::HotZone& zone : cursor->hotZones()) {
                if (zone.grabMode > best && zone.polygon.containsPoint(event->pos(), Qt::OddEvenFill))
                    best = zone.grabMode;
            }
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YViewCursorManager::hoverGrabMode: ") + e.message());
        return YViewCursor::GrabNone;
    }
    return best;
}

void YViewCursorManager::setPointerShape(QWidget* widget, const int& grabMode) const
{
    if (!widget)
        return;
    // Mirroring one axis turns one diagonal into the other, and mirroring both turns it back, so
    // only whether the two flags are equal matters. For GrabFirstBothAxes, no mirroring or both
    // give the falling diagonal, and mirroring only left to right gives the rising one.
    const bool sameMirroring = mView->isMirroredHorizontally() == mView->isMirroredVertically();
    switch (grabMode) {
    case YViewCursor::GrabNone:
    case YViewCursor::GrabSelectOnly: widget->unsetCursor(); break;
    case YViewCursor::GrabWhole:
    case YViewCursor::GrabPointUnderPointer: widget->setCursor(Qt::SizeAllCursor); break;
    case YViewCursor::GrabLastVertically:
    case YViewCursor::GrabFirstVertically: widget->setCursor(Qt::SizeVerCursor); break;
    case YViewCursor::GrabFirstHorizontally:
    case YViewCursor::GrabLastHorizontally: widget->setCursor(Qt::SizeHorCursor); break;
    case YViewCursor::GrabFirstHorizontallyLastVertically:
    case YViewCursor::GrabFirstVerticallyLastHorizontally: widget->setCursor(sameMirroring ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor); break;
    case YViewCursor::GrabFirstBothAxes:
    case YViewCursor::GrabLastBothAxes: widget->setCursor(sameMirroring ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor); break;
    // A mode without a shape of its own leaves the widget's pointer as it was.
    default: break;
    }
}

void YViewCursorManager::updateCrosshair(QMouseEvent* event, bool moved, const int& grabMode)
{
    YViewCursor* crosshair = cursorOfType(CT::CrossHair);
    if (!crosshair || !event)
        return;
    // The crosshair follows the pointer over free places and over whole-cursor zones, and
    // disappears during a drag and over zones that move a single point or edge. An event without
    // movement hides it too.
    const bool visible = moved && !mState->grabbed && (grabMode == YViewCursor::GrabNone || grabMode == YViewCursor::GrabWhole);
    crosshair->setVisible(visible);
    if (visible) {
        zel::logger::logExceptions(QStringLiteral("YViewCursorManager::updateCrosshair"),
            [&] { crosshair->mouseMoveTo(YViewCursor::GrabWhole, event->pos().x(), event->pos().y(), 0); });
    }
}

void YViewCursorManager::hideCrosshair()
{
    if (YViewCursor* crosshair = cursorOfType(CT::CrossHair))
        crosshair->setVisible(false);
}

// Compares with the last position seen by any view and then replaces it, so it must be called just
// once per event: a second call for the same event would answer false. The first event of the
// program also gives false, having nothing to compare with.
bool YViewCursorManager::mouseMovedSinceLast(QMouseEvent* event)
{
    LastMouseMove& last = lastMouseMove();
    const QPoint position = event ? event->globalPos() : QPoint();
    const bool moved = last.seen && position != last.position;
    last.position = position;
    last.seen = true;
    return moved;
}

void YViewCursorManager::mouseMove(QWidget* widget, QMouseEvent* event)
{
    if (!event)
        return;
    // Called before the drag is handled, so the shared record stays up to date during a drag as
    // well, and the first move after it is compared with a recent position.
    const bool moved = mouseMovedSinceLast(event);
    if (YViewCursor* grabbed = mState->grabbed) {
        const int mode = mState->grabMode;
        const int index = mState->grabPointIndex;
        zel::logger::logExceptions(QStringLiteral("YViewCursorManager::mouseMove"),
            [&] { grabbed->mouseMoveTo(mode, event->pos().x(), event->pos().y(), index); });
        return;
    }
    const int mode = hoverGrabMode(event);
    setPointerShape(widget, mode);
    updateCrosshair(event, moved, mode);
}

void YViewCursorManager::mouseRelease(QWidget* widget, QMouseEvent* event)
{
    // Cleared before updateCrosshair runs, which would otherwise still see a drag and keep the
    // crosshair hidden. A null event is tolerated: the hover mode is then GrabNone and the
    // crosshair is left alone.
    mState->grabbed = nullptr;
    const int mode = hoverGrabMode(event);
    setPointerShape(widget, mode);
    updateCrosshair(event, true, mode);
}

void YViewCursorManager::mouseLeave(QWidget*)
{
    hideCrosshair();
}

void YViewCursorManager::mouseDoubleClick(QWidget*, QMouseEvent* event)
{
    YViewCursor* current = mState->current;
    if (!event || !current || event->button() != Qt::LeftButton)
        return;
    const int type = current->cursorType();
    // A double click has no effect on these kinds. For others the current cursor is maximized at
    // the click position, which need not lie on that cursor.
    if (type == CT::Freehand || type == CT::Gate || type == CT::IFTGate)
        return;
    zel::logger::logExceptions(QStringLiteral("YViewCursorManager::mouseDoubleClick"),
        [&] { current->Maximize(event->pos().x(), event->pos().y()); });
}

// --- keyboard ---

void YViewCursorManager::keyStep(int steps, int axis)
{
    YViewCursor* current = mState->current;
    if (!current)
        return;
    // Marks the movement as made by keys until endKeyStep, cancel or a refresh clears it.
    mState->keyMoving.store(true);
    double factor = mStepFactor.load();
    // Each call speeds the movement up by 8 percent until the factor reaches 12 or more. Starting
    // from 1.0 with one step per call, the first nine calls move by 1, and the tenth moves by 2
    // (factor 2.16). The 33rd brings the factor to about 12.7, where it stays, so later calls move
    // by 12.
    if (factor < 12.0) {
        factor *= 1.08;
        mStepFactor.store(factor);
    }
    // Rounds towards zero, so both directions run at the same pace: 12.7 gives 12 one way and -12
    // the other.
    const int step = int(std::trunc(factor * steps));
    zel::logger::logExceptions(
        QStringLiteral("YViewCursorManager::keyStep"), [&] { current->moveByStep(step, axis); });
}

void YViewCursorManager::endKeyStep()
{
    mState->grabbed = nullptr;
    mState->keyMoving.store(false);
    mStepFactor.store(1.0);
}

void YViewCursorManager::stepCurrentCursor(bool forward)
{
    if (YViewCursor* current = mState->current)
        zel::logger::logExceptions(
            QStringLiteral("YViewCursorManager::stepCurrentCursor"), [&] { current->stepForward(forward); });
}

void YViewCursorManager::toggleLastPointActive()
{
    // Applies to the current cursor only; setCurrentCursor switches the state off again when the
    // selection changes.
    if (YViewCursor* current = mState->current)
        current->setLastPointActive(!current->isLastPointActive());
}

void YViewCursorManager::cancel()
{
    endKeyStep();
}

void YViewCursorManager::zoom(bool) {}

// --- deletion ---

void YViewCursorManager::DeleteCursor(YViewCursor* cursor)
{
    // Deletes only if the session allows it: a cursor that is locked, that a view is extracted
    // from, or that is a Cartesian extractor stays. Those returns leave the array and the
    // selection as they were. Once it is deleted, the caller's pointer is invalid, and no return
    // value tells which happened.
    if (!cursor)
        return;
    CursorHost* view = mView;
    bool removed = false;
    {
        // The data lock before the transaction: the view thread takes them
        // in this order around calculatePeaks.
        zel::session::DatafeedMutexLocker lock(view);
        try {
            Transaction guard(true);
            auto* sessionCursor
                = dynamic_cast<zel::session::Cursor*>(view->session()->findCursorOrAnnotation(cursor->name()));
            if (!sessionCursor)
                throw zel::param::ChildNotFoundException(cursor->name());
            if (sessionCursor->locked()->value().value())
                return;
            if (sessionCursor->isExtractor()->value().value()) {
                zel::gui::MessageBox::postMessage(QMessageBox::Critical,
                    QCoreApplication::translate(
                        "YViewCursorManager", "This cursor can't be deleted since a view is extracted from its position."),
                    QCoreApplication::translate("YViewCursorManager", "Error deleting cursor."));
                return;
            }
            if (sessionCursor->cursorType()->variantValue().toInt() == CT::CartesianExtractor) {
                zel::logger::info(QStringLiteral("Can't delete CARTESIANEXTRACTOR cursors.  Cancelling..."));
                return;
            }
        } catch (const zel::param::ChildNotFoundException& e) {
            // No return here: a view cursor without its session cursor is still taken out and
            // deleted below, since there is no lock or extraction left to respect.
            zel::logger::warn(QStringLiteral("YViewCursorManager::DeleteCursor failed : ") + e.message());
            zel::logger::warn(QStringLiteral(" THIS IS NOT SUPPOSED TO HAPPEN! "));
            zel::logger::warn(QStringLiteral("Please report this failure to the developers."));
        }
        const int n = mNbCursors.load();
        for (int i = 0; i < n; ++i) {
            if (mCursors[i] != cursor)
                continue;
            // Closes the gap so that the array stays dense and in its order. Removing index 1 of
            // four moves 2 to 1 and 3 to 2, empties slot 3 and sets the count to 3.
            for (int j = i; j < n - 1; ++j)
                mCursors[j] = mCursors[j + 1];
            mCursors[n - 1] = nullptr;
            mNbCursors.store(n - 1);
            noteCursorKinds();
            removed = true;
            break;
        }
    }
    // A cursor that isn't in the array is not this manager's to delete.
    if (!removed)
        return;
    // Both pointers must be cleared before the selection below, because setCurrentCursor still
    // calls the old current cursor, and before the delete, after which they would dangle.
    if (mState->grabbed == cursor)
        mState->grabbed = nullptr;
    if (mState->current == cursor)
        mState->current = nullptr;
    if (mNbCursors.load() == 0) {
        if (cursor->isSelectable())
            emit currentCursorChanged(QString());
    } else {
        // Selects another cursor of the same type if there is one, whether or not the deleted one
        // was current. The type is read from the cursor, so this has to come before the delete.
        selectCursorOfType(cursor->cursorType());
    }
    // Outside the lock: the destructor takes the transaction and removes
    // the session cursor.
    delete cursor;
    // Null tells the listeners that the list shrank; the pointer to the deleted cursor must not be
    // handed out.
    emit cursorListChanged(nullptr);
    emit cursorsChanged();
}

void YViewCursorManager::deleteCursorByName(const QString& name)
{
    DeleteCursor(cursorAt(indexOfCursor(name)));
}

void YViewCursorManager::deleteCursorsOfType(int type)
{
    // Runs backwards because a deletion moves only the later cursors down, so the indexes still to
    // come stay right. A cursor that DeleteCursor refuses stays in place and the loop goes on past
    // it.
    for (int i = mNbCursors.load() - 1; i >= 0; --i) {
        YViewCursor* cursor = cursorAt(i);
        if (cursor && int(cursor->cursorType()) == type)
            DeleteCursor(cursor);
    }
}

void YViewCursorManager::deleteCurrentCursor()
{
    YViewCursor* current = mState->current;
    if (!current)
        return;
    // What deletion means depends on the type, taken from the session cursor: most cursors go as a
    // whole, TCG and DAC cursors lose one point, and DGS and IFT gate cursors are kept.
    int type = -1;
    bool calibration = false;
    try {
        // Ended before any deletion, which takes the data lock first.
        Transaction guard(true);
        type = current->sessionCursor()->cursorType()->variantValue().toInt();
        CursorHost* view = mView;
        zel::session::Session* session = view->session();
        // A view that the session doesn't list leaves the calibration flag false, so a gate can
        // then be deleted. In a calibration view gates are kept.
        if (session->views()->hasChild(view->viewName())) {
            auto* entry = dynamic_cast<zel::session::View2dData*>((*session->views())[view->viewName()]);
            calibration = entry && entry->options()->viewInCalibration()->variantValue().toBool();
        }
    } catch (const zel::param::ChildNotFoundException&) {
        return;
    }
    switch (type) {
    case CT::Gate:
        if (calibration)
            zel::logger::info(QStringLiteral("Deleting gate cursors not allowed"));
        else
            DeleteCursor(current);
        break;
    case CT::TCGCursor:
        // Only the curve's current point goes and the cursor itself remains, so the list of
        // cursors doesn't change and no signal is sent from here.
        if (auto* tcg = dynamic_cast<YCurveCursorTcg*>(current))
            zel::logger::logExceptions(QStringLiteral("YViewCursorManager::deleteCurrentCursor"),
                [tcg] { tcg->deleteCurrentPoint(); });
        break;
    case CT::DACCursor:
        if (auto* dac = dynamic_cast<YCurveCursorDac*>(current))
            zel::logger::logExceptions(QStringLiteral("YViewCursorManager::deleteCurrentCursor"),
                [dac] { dac->deleteSelectedPoint(); });
        break;
    case CT::DGSCursor:
    case CT::IFTGate: zel::logger::info(QStringLiteral("Deleting DGS or IFT cursors not allowed")); break;
    default: DeleteCursor(current); break;
    }
}

void YViewCursorManager::deleteAllCursors()
{
    // Takes out all the cursors without the lock and extraction tests of DeleteCursor and without
    // emitting signals, which suits its use in the destructor.
    if (mNbCursors.load() == 0)
        return;
    QList<YViewCursor*> gone;
    {
        zel::session::DatafeedMutexLocker lock(mView);
        // From the end, lowering the count with each cursor, so the slots below the count are
        // filled at each turn of the loop. The pointers are gathered in a list because the
        // deletion has to wait until the data lock is released.
        for (int i = mNbCursors.load() - 1; i >= 0; --i) {
            gone.append(mCursors[i]);
            mCursors[i] = nullptr;
            mNbCursors.store(i);
        }
        noteCursorKinds();
        mState->current = nullptr;
        mState->grabbed = nullptr;
    }
    // Outside the lock: a cursor's destructor takes the transaction.
    qDeleteAll(gone);
}
