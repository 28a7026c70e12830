/*
 * Ties a view to its entry in the parameter system: the constructor adds the entry and a master
 * cursor to the session, then builds the view thread, and a failure on the way takes back what was
 * added. initialize() connects the watch's flag leaves to the updateParamSys… slots and calls
 * those slots once for the starting values. From then on a changed leaf leads to a slot, which
 * puts its flag back to false, reads the configuration and marks or applies what has to follow.
 * State shared with rendering is guarded by the data-feed lock, and code that needs both takes
 * that lock before it opens a Transaction. disconnectDataFeed() ends the thread and waits for the
 * last render before the destructor frees the rest.
 */
#include "views/class/yview.h"

#include "views/class/viewthread.h"
#include "views/class/framelookups.h"
#include "views/class/yviewvalues.h"
#include "views/draw/colorstages.h"
#include "views/draw/gridflags.h"
#include "views/draw/viewkindproperties.h"
#include "views/draw/ydraw2d.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderresetpositionto.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/inspection.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "datasource/steps/stepcreator.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "paramsys/breaker.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/encoderpos.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>

using zel::param::Param;
using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;
using namespace yviewvalues;
using EncoderSetup = zel::enums::Encoder::Setup;

namespace {
// Class name handed to addNamedChild(); the constructor casts the new child to View2dData, so a
// name that creates another type ends in the fatal exception there.
const char* const kViewClass = "session::View2dData";
} // namespace

// Runs in three parts: a transaction that fills the session entry, init() without a transaction,
// and a second transaction that builds the view thread. The destructor does not run for a
// constructor that throws, so each catch block undoes the session changes itself before it throws
// a fatal exception.
YView::YView(int type, const QString& fileId, const QString& scanRefId, bool encoded, bool cursorAxesFlag,
    const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical, const QString& masterCursorName,
    const QList<zel::datasource::StepCreator*>& steps)
    : mViewType(type)
    , mSizing(*this, mFeed, mScan, mData)
    , mCursors(*this, cursorAxesFlag, horizontal, vertical)
    , mScanRefId(scanRefId)
    , mFileId(fileId)
    , mEncoded(encoded)
    , mViewGeometry(horizontal, vertical, cursorAxesFlag)
{
    // Checked before anything is created, so this throw has nothing to undo; steps.first() and
    // steps.last() further down also need a list that is not empty.
    if (steps.isEmpty())
        throw zel::Exception(QStringLiteral("Can't add view in ParamSys: %1").arg(QStringLiteral("no steps")),
            zel::Exception::SeverityFatal);
    {
        Transaction guard;
        mWatch.create();
    }
    // The view name is still empty because the entry does not exist yet; the identity is set again
    // as soon as the entry has its name.
    mScan.setIdentity(fileId, scanRefId, QString());

    // Declared outside both try blocks so that either handler can pass it to removeFromSession().
    // It stays empty until the master cursor exists, and an empty name means there is no cursor to
    // remove.
    QString cursorName;
    try {
        // Stack unwinding closes this transaction before the handler below runs, so
        // removeFromSession() opens one of its own.
        Transaction guard;
        zel::config::File* f = file();
        auto* sess = static_cast<zel::session::Session*>(f->session());
        auto* views = sess->views();
        // Takes the lowest free number: with "view1" and "view3" present, n stops at 2 and the
        // entry becomes "view2". The search and the insertion share one transaction.
        int n = 1;
        while (views->hasChild(QStringLiteral("view%1").arg(n)))
            ++n;
        auto* entry = dynamic_cast<zel::session::View2dData*>(
            views->addNamedChild(QStringLiteral("view%1").arg(n), QLatin1String(kViewClass)));
        if (!entry)
            throw zel::Exception(
                QStringLiteral("the view entry is not a 2D view"), zel::Exception::SeverityFatal);
        mViewName = entry->objectName();
        mScan.setIdentity(fileId, scanRefId, mViewName);
        // An entry that comes already locked keeps the type it has; any other gets this view's
        // type. Both end up locked.
        if (!entry->viewType2d()->isLocked())
            entry->viewType2d()->setValue(zel::enums::View2dType::Value(zel::enums::View2dType::E(type)));
        entry->viewType2d()->setLockState(Param::LOCKED);
        entry->setView(this, this);
        entry->scanRefId()->setValue(zel::BaseType<QString>(scanRefId));
        zel::config::Scan* s = scan();
        entry->setScan(s);
        // The view starts where the encoders are reset to, before its
        // master cursor reads the position.
        zel::config::EncodersConfig* encoders = config()->encoders();
        entry->encoderPos()->setActual(encoders->scanAxis()->resetPositionTo()->value().value(),
            encoders->indexAxis()->resetPositionTo()->value().value());
        // The view starts with the palette it draws, named as its mode's
        // preference; a preference that cannot be read leaves it unnamed
        // (drawn as Rainbow) and the view still opens.
        try {
            framelookups::namePreferredPalette(entry->options());
        } catch (const zel::Exception& e) {
            zel::logger::warn(QStringLiteral("YView: can't name the preferred palette: ") + e.message());
        }
        const int setup = intOf(config()->encoders()->setup());
        // The encoded mode asked for holds only if the encoder setup has a scan axis, alone or
        // with an index axis. With encoded true and any other setup, mEncoded is false.
        mEncoded
            = encoded && (setup == EncoderSetup::ScanAxisOnly || setup == EncoderSetup::ScanAndIndexAxes);
        connect(mRenderer.refreshTimer(), &QTimer::timeout, this, &YView::executeViewThread);
        cursorName = mCursors.createMasterCursor(masterCursorName);
        if (cursorName.isEmpty())
            throw zel::Exception(QStringLiteral("NO MASTER CURSOR"), zel::Exception::SeverityFatal);
        entry->masterCursor()->setValue(zel::BaseType<QString>(cursorName));
        entry->masterCursor()->connectAffectedTo(this, SLOT(masterCursorChanged()));
    } catch (const zel::Exception& e) {
        // Needed before the rethrow, or the session would keep an entry whose view was never
        // finished. removeFromSession() logs its own failures instead of throwing, so the watch is
        // destroyed and the original message still reaches the caller.
        removeFromSession(cursorName);
        mWatch.destroy();
        throw zel::Exception(
            QStringLiteral("Can't add view in ParamSys: %1").arg(e.message()), zel::Exception::SeverityFatal);
    }

    // Stands between the two transactions because it takes the data-feed lock, which must come
    // before a transaction and not inside one. It also replaces mScan as a whole, so the analysis
    // flag can only be set after it.
    init();

    try {
        Transaction guard;
        mScan.setAnalysis(config()->analysis()->value().value());
        mViewThread = new ViewThread(steps, this);
        mViewThread->setObjectName(mViewName);
        // The renderer learns the kind of the pipeline's two ends from the first and last step. A
        // step that is not of the expected creator type casts to null and falls back to the plain
        // scan extractor or the time-based cumulator.
        const auto* first = dynamic_cast<const zel::datasource::ExtractorStepCreator*>(steps.first());
        const auto* last = dynamic_cast<const zel::datasource::CumulatorStepCreator*>(steps.last());
        mRenderer.setStepTypes(first ? first->type() : zel::datasource::ScanExtractorType,
            last ? last->type() : zel::datasource::TimeBasedCumulatorType);
        // Only a view outside analysis links to the live frames, and not before its thread has
        // started. disconnectDataFeed() tests the same flag before it unlinks.
        if (!mScan.isAnalysis())
            connect(mViewThread, &QThread::started, mViewThread, &ViewThread::connectNewFrameLive, Qt::QueuedConnection);
    } catch (const zel::Exception& e) {
        // By now the entry and perhaps a cursor are in the session, so this handler repeats the
        // clean-up of the first one and drops the thread object as well.
        delete mViewThread;
        mViewThread = nullptr;
        removeFromSession(cursorName);
        mWatch.destroy();
        throw zel::Exception(QStringLiteral("Can't connect view to session data: %1").arg(e.message()),
            zel::Exception::SeverityFatal);
    }
}

namespace {

// The teardown's log line: the exception's own message for ours, a fixed
// text for any other, each followed by what was being deleted.
template <class F> void logTeardownFailure(F&& action, const char* what) noexcept
{
    try {
        action();
    } catch (const zel::Exception& e) {
        zel::logger::error(e.message() + QLatin1String(what));
    } catch (...) {
        zel::logger::error(QStringLiteral("UNKNOWN EXCEPTION") + QLatin1String(what));
    }
}

} // namespace

// Undoes the constructor's session changes from any stage: a name not yet set or a child not
// present is passed over. The cursor goes only if this view owns it, since a master cursor given
// by name may serve other views. Nothing is thrown to the caller.
void YView::removeFromSession(const QString& cursorName)
{
    logTeardownFailure(
        [&] {
            Transaction guard;
            zel::session::Session* sess = session();
            if (mCursors.ownsMasterCursor() && !cursorName.isEmpty() && sess->cursors()->hasChild(cursorName))
                sess->cursors()->removeChild((*sess->cursors())[cursorName]);
            if (!mViewName.isEmpty() && sess->views()->hasChild(mViewName))
                sess->views()->removeChild((*sess->views())[mViewName]);
        },
        " (while deleting View in paramsys)");
}

// The order matters: first the feed and the thread stop, then the buffers go, then the watch and
// the cursors, then the session children, and last the thread object and the kind properties.
// Freeing buffers earlier could pull them from under a running render.
YView::~YView()
{
    disconnectDataFeed();
    // No lock: the thread has ended and no other thread reaches the buffers
    // (a drawer exists here only when a resize came after the disconnection).
    delete mData.drawer();
    mData.setDrawer(nullptr);
    delete mData.grid();
    mData.setGrid(nullptr);
    QString cursorName;
    try {
        Transaction guard;
        // Read now because the name is stored in the view's entry, which is removed further down;
        // the cursor's removal needs it before that.
        cursorName = masterCursorName();
    } catch (const zel::Exception&) {
        // An entry that is gone leaves no master cursor of its own to remove.
    }
    mWatch.destroy();
    cursorManager().deleteAllCursors();
    // No exception leaves a destructor.
    logTeardownFailure(
        [&] {
            // The cursor and the view entry are removed in two separate guarded steps, so a
            // failure with the cursor is logged and the entry is still taken out.
            if (mCursors.ownsMasterCursor() && !cursorName.isEmpty()) {
                Transaction guard;
                zel::session::Session* sess = session();
                if (sess->cursors()->hasChild(cursorName))
                    sess->cursors()->removeChild((*sess->cursors())[cursorName]);
            }
        },
        " (while deleting master cursor)");
    logTeardownFailure(
        [this] {
            Transaction guard;
            zel::session::Session* sess = session();
            if (sess->views()->hasChild(mViewName))
                sess->views()->removeChild((*sess->views())[mViewName]);
        },
        " (while deleting View in paramsys)");
    delete mViewThread;
    mViewThread = nullptr;
    delete mData.kindProperties();
    mData.setKindProperties(nullptr);
}

// Ends the flow of frames in a fixed order: refresh timer, live link, thread, last render, drawer.
// It may be called ahead of destruction; the destructor then calls it again without effect.
void YView::disconnectDataFeed()
{
    // The atomic exchange lets exactly one caller through, even if two threads arrive together;
    // later calls return at once.
    if (mDisconnected.exchange(true))
        return;
    mRenderer.refreshTimer()->stop();
    mDestroying.store(true);
    if (!mScan.isAnalysis() && mViewThread) {
        // A thread that never linked to the live stream (its loop had not
        // started yet, or the session refused it) has nothing to unlink: only
        // a link that will not go is a fault. Also run by the destructor:
        // nothing may leave here.
        const bool linked = mViewThread->receivesLiveFrames();
        zel::catchAll(
            [this, linked] {
                Transaction guard;
                if (!session()->disconnectFrameReceiver(mViewThread, SLOT(executePipelineLive(zel::session::Frame)))
                    && linked)
                    zel::logger::error(QStringLiteral("Can't disconnect view from session stream"));
            },
            [](const QString& message) {
                zel::logger::error(QStringLiteral("Can't disconnect view from session stream: %1").arg(message));
            });
    }
    // The thread may wait for the transaction this thread holds: let it go
    // until the thread has ended and its last render has left, or both wait
    // for ever.
    const bool holding = Transaction::isActive(false);
    // Remembered so that resume() at the end is called only if suspend() was: the caller gets its
    // transaction back in the state it had.
    if (holding) {
        zel::logger::error(QStringLiteral("YView::disconnectDataFeed() called inside a transaction\n")
            + zel::getBackTrace(10).join(QLatin1Char('\n')));
        Transaction::suspend();
    }
    if (mViewThread)
        mViewThread->stop();
    // With a null signal, receiver and slot this drops the connections that start from this
    // object's signals. Connections that lead into its slots are not affected by it.
    disconnect(this, nullptr, nullptr, nullptr);
    // The thread has ended, so no render runs any more; the lock also waits
    // for a last user on another thread before the buffers may go.
    QElapsedTimer timer;
    // One clock covers both waiting loops, so the 30 seconds are a shared budget. If the first
    // loop uses them up and a render is still marked, the second loop warns, yields once and gives
    // up too. After that the teardown goes on rather than hang.
    timer.start();
    // Waits without the data-feed lock, so a render that still needs the lock can take it and
    // finish. The second loop repeats the check with the lock held.
    while (mRendering.load()) {
        zel::logger::warn(QStringLiteral("YView::disconnectDataFeed(): yielding thread... (A)"));
        QThread::yieldCurrentThread();
        if (timer.elapsed() > 30000) {
            zel::logger::warn(QStringLiteral("disconnectDataFeed") + QStringLiteral(" stuck first loop. %1")
                .arg(zel::getBackTrace(10).join(QLatin1Char('\n'))));
            break;
        }
    }
    {
        DatafeedMutexLocker lock(this);
        while (mRendering.load()) {
            zel::logger::warn(QStringLiteral("YView::disconnectDataFeed(): yielding thread... (B)"));
            QThread::yieldCurrentThread();
            if (timer.elapsed() > 30000) {
                zel::logger::warn(QStringLiteral("disconnectDataFeed") + QStringLiteral(" stuck second loop. %1")
                    .arg(zel::getBackTrace(10).join(QLatin1Char('\n'))));
                break;
            }
        }
        // Freed under the lock: a user that outlived the waits above still
        // holds it.
        delete mData.drawer();
        mData.setDrawer(nullptr);
    }
    if (holding)
        Transaction::resume();
}

// Puts the view data back to its starting values under the data-feed lock. It reads nothing from
// the parameter system; real values come with the update slots that initialize() calls.
void YView::init()
{
    DatafeedMutexLocker lock(this);
    mScan = ViewScanData();
    // The assignment above wiped the identity too, so it is restored from the members that keep
    // it.
    mScan.setIdentity(mFileId, mScanRefId, mViewName);
    mData.setPictureSize(0, 0);
    mData.setBeamRange(0, 1);
    mData.setSampleRange(0, 1);
    mData.setAmplitudeRange(0, 16376);
    mData.clearPaletteName();
    // Allocated at the first call only; a later call resets the same object in place, so a pointer
    // to it stays valid. The destructor deletes it.
    if (!mData.grid())
        mData.setGrid(new GridFlags);
    *mData.grid() = GridFlags();
    mData.resetDisplayModes();
}

// Looks the file up by its id at every call and keeps no pointer. config(), scan() and session()
// all build on it, so each of them walks the parameter tree anew; callers here do so inside a
// Transaction.
zel::config::File* YView::file() const
{
    auto* files = static_cast<zel::config::FileList*>(zel::param::System::instance()->files());
    return static_cast<zel::config::File*>((*files)[mFileId]);
}

zel::config::Config* YView::config() const
{
    return file()->config();
}

zel::config::Scan* YView::scan() const
{
    return static_cast<zel::config::Scan*>((*config()->scans())[mScanRefId]);
}

zel::session::Session* YView::session() const
{
    return static_cast<zel::session::Session*>(file()->session());
}

// Does not return null: an entry of the wrong type raises a fatal exception, so callers use the
// result unchecked. updateParamSysCritical() does its own lookup because it has to go on without
// an entry.
zel::session::View2dData* YView::viewEntry() const
{
    auto* entry = dynamic_cast<zel::session::View2dData*>((*session()->views())[mViewName]);
    if (!entry)
        throw zel::Exception(
            QStringLiteral("YView::subscribeToParamSys: NO VIEW?!?"), zel::Exception::SeverityFatal);
    return entry;
}

// May return null, unlike viewEntry(), so callers have to test the result. The transaction here
// can nest in one the caller already holds, as in masterCursorChanged().
zel::session::Cursor* YView::masterCursor() const
{
    Transaction guard;
    return viewEntry()->masterCursor()->cursorOrNull();
}

QString YView::masterCursorName() const
{
    Transaction guard;
    return viewEntry()->masterCursor()->variantValue().toString();
}

QString YView::title() const
{
    Transaction guard(true);
    return viewEntry()->title()->value().value();
}

// Subscribes before it reads, so a change that falls between the two still reaches a slot. The
// slots are then called directly, because connecting alone would leave the view without its
// starting values.
void YView::initialize()
{
    subscribeToParamSys();
    updateParamSysBasic();
    updateParamSysMeasure();
    updateParamSysCritical();
    updateParamSysRuntime();
    updateParamSysState();
    updatePalette();
    using zel::enums::View2dType;
    static const int skipping[] = {View2dType::ThicknessBScanEnc, View2dType::ScrollingThicknessBScan, View2dType::CScan,
        View2dType::ScrollingBScan, View2dType::ScrollingEnd, View2dType::ScrollingTop, View2dType::ScrollingDScan,
        View2dType::EncodedBScan, View2dType::EncodedDScan, View2dType::EncodedTop, View2dType::EncodedEnd,
        View2dType::MergedTopEncoded, View2dType::MergedEndEncoded};
    // View types in this list set the feed's flag to true; for all others it is set to false.
    mFeed.setSkipsSingleSlices(std::find(std::begin(skipping), std::end(skipping), mViewType) != std::end(skipping));
    mFrameRateTimer.start();
    mPaintCount = 0;
}

void YView::setWidget(QWidget* widget)
{
    mWidget = widget;
    // A call still posted to the last widget may never come.
    mUpdateAsked->store(false);
    // A null widget only clears the pointer and the pending mark; no display is connected until a
    // real widget arrives.
    if (mViewThread && widget)
        mViewThread->connectDisplay(widget);
}

// Works in two layers: the watch's own flag leaves are connected to the slots first, then the
// leaves of the configuration, options and cursor are handed to the watch as sources. A view
// without a master cursor or a receiving probe is refused with a fatal exception.
void YView::subscribeToParamSys()
{
    Transaction guard;
    mWatch.forgetAll();
    mWatch.masterCursor()->connectAffectedTo(this, SLOT(updateViewThreadSettings()));
    mWatch.basic()->connectAffectedTo(this, SLOT(updateParamSysBasic()));
    mWatch.critical()->connectAffectedTo(this, SLOT(updateParamSysCritical()));
    mWatch.measure()->connectAffectedTo(this, SLOT(updateParamSysMeasure()));
    mWatch.runtime()->connectAffectedTo(this, SLOT(updateParamSysRuntime()));
    mWatch.clear()->connectAffectedTo(this, SLOT(slotClear()));
    mWatch.zoneParams()->connectAffectedTo(this, SLOT(refreshCalibrationZone()));
    mWatch.palette()->connectAffectedTo(this, SLOT(updatePalette()));

    YViewWatch::Sources sources;
    sources.config = config();
    sources.scan = scan();
    zel::session::View2dData* entry = viewEntry();
    sources.options = entry->options();
    zel::session::Cursor* master = entry->masterCursor()->cursorOrNull();
    sources.master = master;
    try {
        sources.probe = dynamic_cast<zel::config::Probe*>(sources.scan->elements().probeNameRx()->item());
    } catch (const zel::Exception&) {
        // No receiving probe: the check below refuses the view.
    }
    // Covers a probe reference that threw and one that names something other than a Probe, since
    // the failed cast gives null. It must precede the use of both pointers below.
    if (!master || !sources.probe)
        throw zel::Exception(
            QStringLiteral("YView::subscribeToParamSys: NO MASTER CURSOR, or NO RX PROBE?!?"),
            zel::Exception::SeverityFatal);
    sources.config->userState()->connectAffectedTo(this, SLOT(updateParamSysState()));
    // The axes come from the virtual positionAxes(), so each view class decides which kinds are
    // watched.
    for (const ViewPositionAxis& a : positionAxes())
        sources.positionAxisKinds << a.axisKind;
    sources.calibrationZones = isSectorialOrLinearView(mViewType);
    mWatch.watchCommonLeaves(sources);

    const int hk = horizontalAxis().kind();
    const int vk = verticalAxis().kind();
    using zel::enums::Axis;
    // A frame axis counts as a scan-encoder axis here. With Frame across and a depth axis down,
    // scanEnc is true and indexEnc false, so each master cursor point has only its scan-encoder
    // leaf connected. A point without such a leaf is skipped.
    const bool scanEnc = hk == Axis::ScanEncoder || hk == Axis::Frame || vk == Axis::ScanEncoder || vk == Axis::Frame;
    const bool indexEnc = hk == Axis::IndexEncoder || vk == Axis::IndexEncoder;
    for (Param* point : master->points()->children()) {
        auto* pos = static_cast<zel::session::CursorPos*>(point);
        if (scanEnc)
            if (zel::param::Leaf* leaf = zel::cursor::Axis(Axis::ScanEncoder).leafOf(*pos))
                leaf->connectAffectedTo(this, SLOT(refreshEncPos()));
        if (indexEnc)
            if (zel::param::Leaf* leaf = zel::cursor::Axis(Axis::IndexEncoder).leafOf(*pos))
                leaf->connectAffectedTo(this, SLOT(refreshEncPos()));
    }
}

// Reads the state in a short transaction and acts after it has closed, because a pause leads to
// code that takes the data-feed lock.
void YView::updateParamSysState()
{
    zel::logger::logExceptions(QStringLiteral("YView::updateParamSysState"), [this] {
        int state = 0;
        {
            Transaction guard;
            state = config()->userState()->value().toInt();
        }
        // Acts on transitions only: a second Play in a row neither notifies nor repaints.
        if (state == mUserState.load())
            return;
        // Stored before the switch, so an unknown value is logged once and not again until the
        // state changes.
        mUserState.store(state);
        switch (state) {
        case zel::enums::UserState::Stop:
        case zel::enums::UserState::Record:
            break;
        case zel::enums::UserState::Play:
            notify(8);
            // The paint applies a size deferred while stopped.
            askForWidgetUpdate();
            break;
        case zel::enums::UserState::Pause:
            // After the transaction: the push takes the data-feed lock first.
            if (!mInitialising.load())
                updateViewThreadSettings();
            break;
        default:
            zel::logger::errorf("Unknown mode");
        }
    });
}

void YView::updateParamSysBasic()
{
    zel::logger::logExceptions(QStringLiteral("YView::updateParamSysBasic"), [this] {
        DatafeedMutexLocker lock(this);
        Transaction guard;
        mWatch.basic()->setValue(false);
        mScan.setPartThickness(numberOf(config()->part()->thickness()));
    });
}

// Holds the data-feed lock throughout, but the transaction only while reading. Exceptions are
// logged and end the update early, so the option setters and refreshData() do not run after a
// failed sizing.
void YView::updateParamSysCritical()
{
    DatafeedMutexLocker lock(this);
    zel::logger::logExceptions(QStringLiteral("YView::updateParamSysCritical"), [this] {
        if (mSizing.kind() == YViewSizing::Kind::None)
            throw zel::Exception(QStringLiteral("NO DATA SIZE HANDLER"), zel::Exception::SeverityFatal);
        bool due = false;
        bool entryFound = false;
        int orientation = 0, scrolling = 0, encodedScrolling = 0, depthPathMode = 0, depthPath = 0;
        bool overlay = false;
        {
            Transaction guard;
            mWatch.critical()->setValue(false);
            const YViewWatch::ShapeChanges changed = YViewWatch::readScanShape(*config(), *scan(), mScan, mData);
            // A changed shape calls for a new size only if this view's sizing depends on it. If
            // just the beams changed and the sizing follows samples alone, due stays false.
            due = (changed.samples && mSizing.followsSamples()) || (changed.beams && mSizing.followsBeams());
            notify(0);
            // There may be no drawer yet, for instance before the first resize, or none any more
            // after disconnectDataFeed().
            if (mData.drawer())
                y2dSetBackgroundColor(mData.drawer(), emptyAreaColor());
            mResizePending.store(true);
            zel::session::View2dData* entry = dynamic_cast<zel::session::View2dData*>((*session()->views())[mViewName]);
            if (entry) {
                entryFound = true;
                // The options are copied to locals here so that the sizing and the setters below
                // can run with the transaction closed.
                zel::session::ViewOptions2dData* o = entry->options();
                overlay = valueOf(o->partOverlay()).toBool();
                orientation = intOf(o->orientation());
                scrolling = intOf(o->scrollingMode());
                encodedScrolling = intOf(o->encodedScrollingMode());
                depthPathMode = intOf(o->depthPathMode());
                depthPath = intOf(o->depthPath());
            }
        }
        // Sizes the first data-size change of a fresh view too: the sizing
        // sets the slice's byte count.
        if (due || mFeed.sliceBytes() == 0)
            mSizing.apply();
        // Without an entry the locals hold only their defaults, and applying them would overwrite
        // the view's current settings.
        if (entryFound) {
            setOrientation(orientation, false);
            if (mData.partOverlay() != overlay) {
                // Drawn over the image: a render repaints only what it changed.
                mData.setPartOverlay(overlay);
                askForWidgetUpdate();
            }
            setScrollingMode(scrolling);
            setEncodedScrollingMode(encodedScrolling);
            setDepthPathMode(depthPathMode);
            setDepthPath(depthPath);
            notify(0);
        }
        refreshData();
    });
}

// Sorts measure changes by their effect: new units mark a resize and ask for a repaint, a new
// velocity marks the resize only, and new travel asks for the repaint only.
void YView::updateParamSysMeasure()
{
    DatafeedMutexLocker lock(this);
    zel::logger::logExceptions(QStringLiteral("YView::updateParamSysMeasure"), [this] {
        Transaction guard;
        mWatch.measure()->setValue(false);
        const YViewWatch::MeasureChanges changed = YViewWatch::readMeasures(*scan(), mScan);
        if (changed.units || changed.velocity)
            mResizePending.store(true);
        if (changed.units)
            askForWidgetUpdate();
        if (changed.travel)
            askForWidgetUpdate();
        notify(0);
    });
}

// Reads under the lock and the transaction, and applies the sizing after both are released. If the
// read throws, due is still false and the sizes stay as they are.
void YView::updateParamSysRuntime()
{
    bool due = false;
    {
        DatafeedMutexLocker lock(this);
        zel::logger::logExceptions(QStringLiteral("YView::updateParamSysRuntime"), [&] {
            Transaction guard;
            mWatch.runtime()->setValue(false);
            due = YViewWatch::readEncoderAxes(*config(), *viewEntry()->options(), mScan);
        });
    }
    if (due)
        zel::logger::logExceptions(QStringLiteral("YView::updateParamSysRuntime"), [this] { mSizing.apply(); });
}

void YView::slotClear()
{
    zel::logger::logExceptions(QStringLiteral("YView::slotClear"), [this] {
        // The lock before the transaction: the order every user keeps.
        DatafeedMutexLocker lock(this);
        {
            Transaction guard;
            // Put back even if the feed has not started, so that the next requestClear() finds the
            // flag false and changes it again.
            mWatch.clear()->setValue(false);
        }
        if (!mDataFeedStarted.load())
            return;
        // Passes the current width and height, so the picture keeps its size while resize() runs
        // again; the display and the colour buffer follow, and the repaint comes last to show the
        // result.
        resize(mData.width(), mData.height(), nullptr);
        clearDisplay();
        resizeColorBuffer(mData, mData.colorBufferSize(), 0);
        askForWidgetUpdate();
    });
}

// Clears nothing itself: it raises the flag leaf, and slotClear() does the work through the
// connection made in subscribeToParamSys(). Before that subscription the request has no listener.
void YView::requestClear()
{
    Transaction guard;
    mWatch.clear()->setValue(true);
}

// Does nothing while no notifier is set, so the update slots can call it at any time.
void YView::notify(unsigned code)
{
    if (mNotifier)
        mNotifier(code);
}

void YView::masterCursorChanged()
{
    zel::logger::logExceptions(QStringLiteral("YView::masterCursorChanged"), [this] {
        // Opened around both steps so that the cursor pointer is used within the same transaction
        // in which it was looked up; the one inside masterCursor() closes on return.
        Transaction guard;
        if (zel::session::Cursor* cursor = masterCursor())
            (void)cursor->ownerView()->variantValue();
    });
}
