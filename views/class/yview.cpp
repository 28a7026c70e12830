#include "views/class/yview.h"

#include "views/class/viewthread.h"
#include "views/class/yviewlookups.h"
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
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderfirstframepos.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encoderinvert.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/inspection/inspectionannotation.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectionframeqty.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/inspection.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scan_elements.h"
#include "config/scans/scan_gain.h"
#include "config/scans/scan_ift.h"
#include "config/scans/scan_paths.h"
#include "config/scans/scan_sampling.h"
#include "config/scans/scanlist.h"
#include "config/scans/lscan.h"
#include "config/scans/scanpa.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"
#include "datasource/steps/stepcreator.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "paramsys/breaker.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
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
using namespace yviewlookups;
using EncoderSetup = zel::enums::Encoder::Setup;

namespace {
const char* const kViewClass = "session::View2dData";
} // namespace

YView::YView(int type, const QString& fileId, const QString& scanRefId, bool encoded, bool cursorAxesFlag,
    const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical, const QString& masterCursorName,
    const QList<zel::datasource::StepCreator*>& steps)
    : QObject(nullptr)
    , mViewType(type)
    , mCursorAxesFlag(cursorAxesFlag)
    , mCursorManager(this, cursorAxesFlag, horizontal, vertical)
    , mScanRefId(scanRefId)
    , mFileId(fileId)
    , mEncoded(encoded)
    , mHorizontalAxis(horizontal)
    , mVerticalAxis(vertical)
{
    if (steps.isEmpty())
        throw zel::Exception(QStringLiteral("Can't add view in ParamSys: %1").arg(QStringLiteral("no steps")), 5);
    {
        Transaction guard;
        mMasterCursorBreaker = new zel::param::ValueChangedBreaker(nullptr, QStringLiteral("mMasterCursorBreaker"));
        mBasicBreaker = new zel::param::Breaker(nullptr, QStringLiteral("mBasicBreaker"), false);
        mCriticalBreaker = new zel::param::Breaker(nullptr, QStringLiteral("mCriticalBreaker"), false);
        mMeasureBreaker = new zel::param::Breaker(nullptr, QStringLiteral("mMeasureBreaker"), false);
        mRuntimeBreaker = new zel::param::Breaker(nullptr, QStringLiteral("mRuntimeBreaker"), false);
        mZoneParamsBreaker = new zel::param::Breaker(nullptr, QStringLiteral("mZoneParamsBreaker"), false);
        mPaletteBreaker = new zel::param::Breaker(nullptr, QStringLiteral("mPaletteBreaker"), false);
        mClearBreaker = new zel::param::Breaker(nullptr, QStringLiteral("mClearBreaker"), false);
    }
    mRenderContext = new ViewRenderContext;
    mRenderContext->refreshTimer = new QTimer;
    mScan.mFileName = fileId;
    mScan.mScanName = scanRefId;

    QString cursorName;
    try {
        Transaction guard;
        zel::config::File* f = file();
        auto* sess = static_cast<zel::session::Session*>(f->session());
        auto* views = sess->views();
        int n = 1;
        while (views->hasChild(QStringLiteral("view%1").arg(n)))
            ++n;
        auto* entry = dynamic_cast<zel::session::View2dData*>(
            views->addNamedChild(QStringLiteral("view%1").arg(n), QLatin1String(kViewClass)));
        if (!entry)
            throw zel::Exception(QStringLiteral("the view entry is not a 2D view"), 5);
        mViewName = entry->objectName();
        mScan.mViewName = mViewName;
        if (!entry->viewType2d()->isLocked())
            entry->viewType2d()->setValue(zel::enums::View2dType::Value(zel::enums::View2dType::E(type)));
        entry->viewType2d()->setLockState(Param::LOCKED);
        entry->setView(this, this);
        entry->scanRefId()->setValue(zel::BaseType<QString>(scanRefId));
        zel::config::Scan* s = scan();
        entry->setScan(s);
        // The view starts with the palette it draws, named as its mode's
        // preference; a preference that cannot be read leaves it unnamed
        // (drawn as Rainbow) and the view still opens.
        try {
            framelookups::namePreferredPalette(entry->options());
        } catch (const zel::Exception& e) {
            zel::logger::warn(QStringLiteral("YView: can't name the preferred palette: ") + e.message());
        }
        const int setup = intOf(config()->encoders()->setup());
        mEncoded
            = encoded && (setup == EncoderSetup::ScanAxisOnly || setup == EncoderSetup::ScanAndIndexAxes);
        mRenderContext->refreshTimer->setSingleShot(true);
        connect(mRenderContext->refreshTimer, &QTimer::timeout, this, &YView::executeViewThread);
        cursorName = createMasterCursor(masterCursorName);
        if (cursorName.isEmpty())
            throw zel::Exception(QStringLiteral("NO MASTER CURSOR"), 5);
        entry->masterCursor()->setValue(zel::BaseType<QString>(cursorName));
        entry->masterCursor()->connectAffectedTo(this, SLOT(masterCursorChanged()));
    } catch (const zel::Exception& e) {
        removeFromSession(cursorName);
        deleteBreakers();
        delete mRenderContext->refreshTimer;
        delete mRenderContext;
        mRenderContext = nullptr;
        throw zel::Exception(QStringLiteral("Can't add view in ParamSys: %1").arg(e.message()), 5);
    }

    init();

    try {
        Transaction guard;
        mScan.mAnalysis = config()->analysis()->value().value();
        mViewThread = new ViewThread(steps, this);
        mViewThread->setObjectName(mViewName);
        if (auto* first = dynamic_cast<const zel::datasource::ExtractorStepCreator*>(steps.first()))
            mRenderContext->firstStepType = first->type();
        if (auto* last = dynamic_cast<const zel::datasource::CumulatorStepCreator*>(steps.last()))
            mRenderContext->lastStepType = last->type();
        if (!mScan.mAnalysis)
            connect(mViewThread, &QThread::started, mViewThread, &ViewThread::connectNewFrameLive, Qt::QueuedConnection);
    } catch (const zel::Exception& e) {
        delete mViewThread;
        mViewThread = nullptr;
        removeFromSession(cursorName);
        deleteBreakers();
        delete mRenderContext->refreshTimer;
        delete mRenderContext;
        mRenderContext = nullptr;
        throw zel::Exception(QStringLiteral("Can't connect view to session data: %1").arg(e.message()), 5);
    }
}

void YView::removeFromSession(const QString& cursorName)
{
    zel::catchAll(
        [&] {
            Transaction guard;
            zel::session::Session* sess = session();
            if (mOwnsMasterCursor && !cursorName.isEmpty() && sess->cursors()->hasChild(cursorName))
                sess->cursors()->removeChild((*sess->cursors())[cursorName]);
            if (!mViewName.isEmpty() && sess->views()->hasChild(mViewName))
                sess->views()->removeChild((*sess->views())[mViewName]);
        },
        [](const QString& message) { zel::logger::error(message + QStringLiteral(" (while deleting View in paramsys)")); });
}

void YView::deleteBreakers()
{
    zel::catchAll(
        [this] {
            Transaction guard;
            delete mMasterCursorBreaker;
            delete mBasicBreaker;
            delete mCriticalBreaker;
            delete mMeasureBreaker;
            delete mRuntimeBreaker;
            delete mZoneParamsBreaker;
            delete mClearBreaker;
            delete mPaletteBreaker;
        },
        [](const QString& message) {
            zel::logger::error(QStringLiteral("Can't destroy master cursor breaker: %1").arg(message));
        });
    mMasterCursorBreaker = nullptr;
    mBasicBreaker = mCriticalBreaker = mMeasureBreaker = mRuntimeBreaker = nullptr;
    mZoneParamsBreaker = mClearBreaker = mPaletteBreaker = nullptr;
}

YView::~YView()
{
    disconnectDataFeed();
    // No lock: the thread has ended and no other thread reaches the buffers
    // (a drawer exists here only when a resize came after the disconnection).
    delete mData.mDrawer;
    mData.mDrawer = nullptr;
    delete mData.mGrid;
    mData.mGrid = nullptr;
    QString cursorName;
    try {
        Transaction guard;
        cursorName = masterCursorName();
    } catch (const zel::Exception&) {
        // An entry that is gone leaves no master cursor of its own to remove.
    }
    deleteBreakers();
    mCursorManager.deleteAllCursors();
    // No exception leaves a destructor.
    zel::catchAll(
        [&] {
            if (mOwnsMasterCursor && !cursorName.isEmpty()) {
                Transaction guard;
                zel::session::Session* sess = session();
                if (sess->cursors()->hasChild(cursorName))
                    sess->cursors()->removeChild((*sess->cursors())[cursorName]);
            }
        },
        [](const QString& message) { zel::logger::error(message + QStringLiteral(" (while deleting master cursor)")); });
    zel::catchAll(
        [this] {
            Transaction guard;
            zel::session::Session* sess = session();
            if (sess->views()->hasChild(mViewName))
                sess->views()->removeChild((*sess->views())[mViewName]);
        },
        [](const QString& message) { zel::logger::error(message + QStringLiteral(" (while deleting View in paramsys)")); });
    delete mViewThread;
    mViewThread = nullptr;
    if (mRenderContext) {
        delete mRenderContext->refreshTimer;
        delete mRenderContext;
    }
    delete mData.mProperties;
    mData.mProperties = nullptr;
}

void YView::disconnectDataFeed()
{
    if (mDisconnected.exchange(true))
        return;
    if (mRenderContext && mRenderContext->refreshTimer)
        mRenderContext->refreshTimer->stop();
    mDestroying.store(true);
    if (!mScan.mAnalysis && mViewThread) {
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
    if (holding) {
        zel::logger::error(QStringLiteral("YView::disconnectDataFeed() called inside a transaction\n")
            + zel::getBackTrace(10).join(QLatin1Char('\n')));
        Transaction::suspend();
    }
    if (mViewThread)
        mViewThread->stop();
    disconnect(this, nullptr, nullptr, nullptr);
    // The thread has ended, so no render runs any more; the lock also waits
    // for a last user on another thread before the buffers may go.
    QElapsedTimer timer;
    timer.start();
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
        delete mData.mDrawer;
        mData.mDrawer = nullptr;
    }
    if (holding)
        Transaction::resume();
}

void YView::init()
{
    DatafeedMutexLocker lock(this);
    mScan = ViewScanData();
    mScan.mFileName = mFileId;
    mScan.mScanName = mScanRefId;
    mScan.mViewName = mViewName;
    mData.mWidth = 0;
    mData.mHeight = 0;
    mData.mFirstBeam = 0;
    mData.mLastBeam = 1;
    mData.mFirstSample = 0;
    mData.mLastSample = 1;
    mData.mAmplitudeMin = 0;
    mData.mAmplitudeMax = 16376;
    mData.mPaletteName.clear();
    if (!mData.mGrid)
        mData.mGrid = new GridFlags;
    *mData.mGrid = GridFlags();
    mData.mEnvelopeShown = false;
    mData.mCalibrationZoneShown = false;
    mData.mReferenceShown = false;
    mData.mStripeCount = 1;
    mData.mZoomRectMode = false;
    mData.mPaused = false;
}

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

zel::session::View2dData* YView::viewEntry() const
{
    auto* entry = dynamic_cast<zel::session::View2dData*>((*session()->views())[mViewName]);
    if (!entry)
        throw zel::Exception(QStringLiteral("YView::subscribeToParamSys: NO VIEW?!?"), 5);
    return entry;
}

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

QString YView::createMasterCursor(const QString& name)
{
    QString created;
    zel::catchAll(
        [&] {
            Transaction guard;
            zel::session::CursorList* list = session()->cursors();
            zel::session::Cursor* cursor = nullptr;
            if (name.isEmpty()) {
                int n = 1;
                while (list->hasChild(QStringLiteral("%1cursor%2").arg(mViewName).arg(n)))
                    ++n;
                list->beginChildrenChange();
                cursor = new zel::session::Cursor(list, QStringLiteral("%1cursor%2").arg(mViewName).arg(n), -1,
                    zel::enums::CursorType::Master, mCursorManager.axisPair(), mViewName);
                list->endChildrenChange();
                if (cursor->points()->children().isEmpty())
                    cursor->points()->addChild();
                mOwnsMasterCursor = true;
            } else {
                cursor = static_cast<zel::session::Cursor*>((*list)[name]);
                mOwnsMasterCursor = false;
            }
            if (!Transaction::finish())
                zel::logger::error(QStringLiteral("YView::createMasterCursor : can't create master cursor in paramsys"));
            created = cursor->objectName();
        },
        [](const QString& message) {
            zel::logger::error(QStringLiteral("YView::createMasterCursor: The master cursor used by the view must "
                                              "exist before creating the view - ")
                + message);
        });
    return created;
}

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
    mSkipSingleSlices = std::find(std::begin(skipping), std::end(skipping), mViewType) != std::end(skipping) ? 1 : 0;
    mFrameRateTimer.start();
}

void YView::setWidget(QWidget* widget)
{
    mWidget = widget;
    if (mViewThread && widget)
        mViewThread->connectDisplay(widget, SLOT(update()));
}

void YView::subscribeToParamSys()
{
    Transaction guard;
    zel::param::Breaker* breakers[] = {mMasterCursorBreaker, mBasicBreaker, mCriticalBreaker, mMeasureBreaker,
        mRuntimeBreaker, mClearBreaker, mZoneParamsBreaker, mPaletteBreaker};
    for (zel::param::Breaker* b : breakers)
        b->removeAllDependencies();
    mMasterCursorBreaker->connectAffectedTo(this, SLOT(updateViewThreadSettings()));
    mBasicBreaker->connectAffectedTo(this, SLOT(updateParamSysBasic()));
    mCriticalBreaker->connectAffectedTo(this, SLOT(updateParamSysCritical()));
    mMeasureBreaker->connectAffectedTo(this, SLOT(updateParamSysMeasure()));
    mRuntimeBreaker->connectAffectedTo(this, SLOT(updateParamSysRuntime()));
    mClearBreaker->connectAffectedTo(this, SLOT(slotClear()));
    mZoneParamsBreaker->connectAffectedTo(this, SLOT(refreshCalibrationZone()));
    mPaletteBreaker->connectAffectedTo(this, SLOT(updatePalette()));

    zel::config::Config* cfg = config();
    zel::config::Scan* s = scan();
    zel::session::View2dData* entry = viewEntry();
    zel::session::Cursor* master = entry->masterCursor()->cursorOrNull();
    zel::config::Probe* probe = nullptr;
    try {
        probe = dynamic_cast<zel::config::Probe*>(s->probeNameRx()->item());
    } catch (const zel::Exception&) {
        // No receiving probe: the check below refuses the view.
    }
    if (!master || !probe)
        throw zel::Exception(QStringLiteral("YView::subscribeToParamSys: NO MASTER CURSOR, or NO RX PROBE?!?"), 5);
    zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs();
    zel::session::ViewOptions2dData* options = entry->options();
    zel::config::EncodersConfig* encoders = cfg->encoders();
    zel::config::EncodersConfig::Encoder* scanAxis = encoders->scanAxis();
    zel::config::EncodersConfig::Encoder* indexAxis = encoders->indexAxis();
    cfg->userState()->connectAffectedTo(this, SLOT(updateParamSysState()));

    const int scanType = s->classType();
    const int setup = encoders->setup()->value().toInt();
    const bool encoded = setup == EncoderSetup::ScanAxisOnly || setup == EncoderSetup::ScanAndIndexAxes;
    const bool analysed = cfg->analysis()->value().value();
    auto watch = [](zel::param::Breaker* breaker, std::initializer_list<Param*> leaves) {
        for (Param* leaf : leaves) {
            if (leaf)
                breaker->addDependency(leaf);
        }
    };
    if (prefs) {
        watch(mCriticalBreaker, {&prefs->uiPalette()});
        watch(mMeasureBreaker, {&prefs->unitSystem()});
    }
    watch(mCriticalBreaker, {cfg->inspection()->encodedAxisReference()});
    watch(mCriticalBreaker, {options->partOverlay(), options->nbSkips(), options->orientation(),
        options->scrollingMode(), options->encodedScrollingMode(), options->depthPathMode(), options->depthPath()});
    if (analysed)
        watch(mCriticalBreaker, {options->frameStart(), options->frameRange()});
    watch(mCriticalBreaker, {s->startPath(), s->rangePath(), s->bucketsPerBeam(), s->samplesPerBeam(), s->beamQty(),
        s->signalRectification()});
    // Where the samples lie: the clock, the ratio and the rounded start.
    watch(mCriticalBreaker, {s->acquisitionFreq(), s->subSampling(), s->delayOffset()});
    if (auto* sectorial = dynamic_cast<zel::config::SScan*>(s)) {
        watch(mCriticalBreaker, {sectorial->startAngle(), sectorial->stopAngleAdj(), sectorial->angularResolution()});
        watch(mMeasureBreaker, {sectorial->skewAngle()});
    }
    if (auto* linear = dynamic_cast<zel::config::LScan*>(s))
        watch(mCriticalBreaker, {linear->angle()});
    watch(mBasicBreaker, {encoders->setup()});
    if (encoded) {
        watch(mRuntimeBreaker, {scanAxis->start(), scanAxis->stop()});
        if (analysed)
            watch(mRuntimeBreaker, {options->frameStart(), options->frameRange()});
        watch(mRuntimeBreaker, {scanAxis->step(), scanAxis->invert()});
        if (setup == EncoderSetup::ScanAndIndexAxes)
            watch(mRuntimeBreaker, {indexAxis->start(), indexAxis->stop(), indexAxis->step(), indexAxis->invert()});
    } else if (analysed) {
        watch(mRuntimeBreaker, {scanAxis->start(), scanAxis->step(), scanAxis->stop()});
        watch(mRuntimeBreaker, {options->frameStart(), options->frameRange()});
    }
    if (probe->wedgePos())
        watch(mMeasureBreaker, {probe->wedgePos()->rotationZ()});
    watch(mMeasureBreaker, {s->travelMode(), s->velocity()});
    watch(mMeasureBreaker, {options->aspectRatioModeToggle()});
    watch(mBasicBreaker, {s->gain()});
    watch(mBasicBreaker, {cfg->part()->thickness()});
    for (const ViewPositionAxis& a : positionAxes()) {
        if (!analysed
            && (a.axisKind == zel::enums::Axis::ScanEncoder || a.axisKind == zel::enums::Axis::IndexEncoder
                || a.axisKind == zel::enums::Axis::Frame))
            continue;
        const zel::cursor::Axis axis(a.axisKind);
        for (Param* point : master->points()->children()) {
            if (zel::param::Leaf* leaf = axis.leafOf(*static_cast<zel::session::CursorPos*>(point)))
                mMasterCursorBreaker->addDependency(leaf);
        }
    }
    watch(mMasterCursorBreaker, {s->iftActive(), s->iftGateStart(), s->iftGateRange(), s->iftGateThreshold()});
    watch(mMasterCursorBreaker, {options->iftCulling()});
    watch(mMasterCursorBreaker, {s->softwareGain()});
    if (auto* tofd = dynamic_cast<zel::config::TOFD*>(s))
        watch(mMasterCursorBreaker, {tofd->lwRemovalActive(), tofd->lwRemovalIndicators(), tofd->lwRemovalThreshold(),
            tofd->lwRemovalZoneStart(), tofd->lwRemovalZoneRange()});
    auto* phased = dynamic_cast<zel::config::ScanPA*>(s);
    if (phased && isSectorialOrLinearView(mViewType)) {
        const zel::config::ScanPA::Zone& sensitivity = phased->sensitivityZone();
        const zel::config::ScanPA::Zone& wedgeDelay = phased->wedgeDelayZone();
        const zel::config::ScanPA::Zone& tcg = phased->tcgWizardZone();
        watch(mZoneParamsBreaker, {sensitivity.start, sensitivity.range, wedgeDelay.start, wedgeDelay.range, tcg.start,
            tcg.range, sensitivity.beamStart, sensitivity.beamRange});
    }
    watch(mPaletteBreaker, {options->palette(), options->lowThreshold(), options->highThreshold()});
    // A re-armed value breaker records what it now watches.
    mMasterCursorBreaker->setValue(false);

    const int hk = horizontalAxis().kind();
    const int vk = verticalAxis().kind();
    using zel::enums::Axis;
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

void YView::updateParamSysState()
{
    zel::logger::logExceptions(QStringLiteral("YView::updateParamSysState"), [this] {
        int state = 0;
        {
            Transaction guard;
            state = config()->userState()->value().toInt();
        }
        if (state == mUserState.load())
            return;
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
        mBasicBreaker->setValue(false);
        mScan.mPartThickness = numberOf(config()->part()->thickness());
    });
}

void YView::updateParamSysCritical()
{
    DatafeedMutexLocker lock(this);
    zel::logger::logExceptions(QStringLiteral("YView::updateParamSysCritical"), [this] {
        if (!DataSizeChanged)
            throw zel::Exception(QStringLiteral("NO DATA SIZE HANDLER"), 5);
        bool due = false;
        bool entryFound = false;
        int orientation = 0, scrolling = 0, encodedScrolling = 0, depthPathMode = 0, depthPath = 0;
        bool overlay = false;
        {
            Transaction guard;
            mCriticalBreaker->setValue(false);
            zel::config::Scan* s = scan();
            mScan.mScanType = s->classType();
            // The window the samples span, where the digitiser took them: the
            // view maps its samples and paths over it.
            const zel::config::SampleAxis axis = zel::config::SampleAxis::of(s);
            mScan.mStartPath = float(axis.start());
            mScan.mStopPath = float(axis.pathOf(qMax(1, intOf(s->bucketsPerBeam()))));
            if (const auto* sectorial = dynamic_cast<const zel::config::SScan*>(s)) {
                mScan.mStartAngle = float(numberOf(sectorial->startAngle()));
                mScan.mStopAngle = float(numberOf(sectorial->stopAngleAdj()));
            } else if (const auto* linear = dynamic_cast<const zel::config::LScan*>(s)) {
                mScan.mStartAngle = mScan.mStopAngle = float(numberOf(linear->angle()));
            }
            mScan.mStartAngleRad = mScan.mStartAngle * 0.017453292f;
            mScan.mStopAngleRad = mScan.mStopAngle * 0.017453292f;
            const int samples = qMax(1, intOf(s->bucketsPerBeam()));
            if (samples != mScan.mSamplesPerBeam) {
                mScan.mSamplesPerBeam = samples;
                mData.mFirstSample = 0;
                mData.mLastSample = samples - 1;
                due = due || DataSizeChanged == &YView::DataSizeChangedSampleByBeam
                    || DataSizeChanged == &YView::DataSizeChangedBeamBySample
                    || DataSizeChanged == &YView::DataSizeChangedLineBySample
                    || DataSizeChanged == &YView::DataSizeChangedFrameBySample;
            }
            const int beams = qMax(1, intOf(s->beamQty()));
            if (beams != mScan.mBeamCount) {
                mScan.mBeamCount = beams;
                mData.mFirstBeam = 0;
                mData.mLastBeam = beams - 1;
                due = due || DataSizeChanged == &YView::DataSizeChangedBeamBySample
                    || DataSizeChanged == &YView::DataSizeChangedFrameByBeam;
            }
            mScan.mRectification = intOf(s->signalRectification());
            mScan.mDataResolution = intOf(config()->inspection()->dataRes());
            if (mScan.mDataResolution == 1) {
                mScan.mAmplitudeLevels = 16377;
                mData.mAmplitudeMin
                    = mScan.mRectification == zel::enums::Scan::SignalRectification::None ? -16376 : 0;
                mData.mAmplitudeMax = 16376;
            } else {
                zel::logger::error(QStringLiteral("Unsupported DataResolution"));
            }
            notify(0);
            if (mData.mDrawer)
                y2dSetBackgroundColor(mData.mDrawer, emptyAreaColor());
            mResizePending.store(true);
            zel::session::View2dData* entry = dynamic_cast<zel::session::View2dData*>((*session()->views())[mViewName]);
            if (entry) {
                entryFound = true;
                zel::session::ViewOptions2dData* o = entry->options();
                overlay = valueOf(o->partOverlay()).toBool();
                orientation = intOf(o->orientation());
                scrolling = intOf(o->scrollingMode());
                encodedScrolling = intOf(o->encodedScrollingMode());
                depthPathMode = intOf(o->depthPathMode());
                depthPath = intOf(o->depthPath());
            }
        }
        // Sizes the first data-size change of a fresh view too: the handler
        // sets the slice's byte count.
        if (due || mSliceBytes.load() == 0)
            callDataSizeChanged();
        if (entryFound) {
            setOrientation(orientation, false);
            mData.mPartOverlay = overlay;
            setScrollingMode(scrolling);
            setEncodedScrollingMode(encodedScrolling);
            setDepthPathMode(depthPathMode);
            setDepthPath(depthPath);
            notify(0);
        }
        refreshData();
    });
}

void YView::updateParamSysMeasure()
{
    DatafeedMutexLocker lock(this);
    zel::logger::logExceptions(QStringLiteral("YView::updateParamSysMeasure"), [this] {
        Transaction guard;
        mMeasureBreaker->setValue(false);
        zel::config::Scan* s = scan();
        const zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs();
        const int unitSystem = prefs ? intOf(&prefs->unitSystem()) : mScan.mUnitSystem;
        if (unitSystem != mScan.mUnitSystem) {
            mScan.mUnitSystem = unitSystem;
            mResizePending.store(true);
            askForWidgetUpdate();
        }
        const int travel = intOf(s->travelMode());
        if (travel != mScan.mTravelMode) {
            mScan.mTravelMode = travel;
            askForWidgetUpdate();
        }
        const double velocity = numberOf(s->velocity());
        if (velocity != mScan.mVelocity) {
            mScan.mVelocity = velocity;
            mResizePending.store(true);
        }
        const auto* sectorial = dynamic_cast<const zel::config::SScan*>(s);
        mScan.mSkew = sectorial ? float(numberOf(sectorial->skewAngle())) : 0.0f;
        mScan.mSkewRad = mScan.mSkew * 0.017453292f;
        notify(0);
    });
}

void YView::updateParamSysRuntime()
{
    bool due = false;
    {
        DatafeedMutexLocker lock(this);
        zel::logger::logExceptions(QStringLiteral("YView::updateParamSysRuntime"), [&] {
            Transaction guard;
            mRuntimeBreaker->setValue(false);
            zel::config::Config* cfg = config();
            const zel::session::ViewOptions2dData* options = viewEntry()->options();
            const zel::config::EncodersConfig* encoders = cfg->encoders();
            const int setup = intOf(encoders->setup());
            const bool encoded
                = setup == EncoderSetup::ScanAxisOnly || setup == EncoderSetup::ScanAndIndexAxes;
            const bool analysed = cfg->analysis()->value().value();
            if (!encoded) {
                if (!analysed)
                    return;
                mScan.mFirstFrame = intOf(options->frameStart());
                mScan.mScanAxis.step = 1.0;
                mScan.mScanAxis.start = mScan.mFirstFrame * mScan.mScanAxis.step;
                mScan.mScanAxis.end = intOf(options->frameRange()) * mScan.mScanAxis.step + mScan.mScanAxis.start;
                mScan.mLineCount = 1;
                mScan.mTotalFrameCount = intOf(cfg->inspection()->frameQty());
                const int frames = intOf(options->frameRange());
                due = frames != mScan.mFrameCount;
                mScan.mFrameCount = frames;
                // One scan position per frame shown: the ratios and pixel
                // maps count the lines of the picture from it.
                mScan.mScanAxis.count = qMax(1, frames);
                return;
            }
            const zel::config::EncodersConfig::Encoder* scanAxis = encoders->scanAxis();
            const double step = numberOf(scanAxis->step());
            const double firstPos = numberOf(scanAxis->firstFramePos());
            mScan.mScanAxis.step = step;
            if (!analysed) {
                mScan.mFirstFrame = 0;
                mScan.mScanAxis.start = firstPos;
                mScan.mScanAxis.end = (intOf(scanAxis->frameQty()) - 1) * step + firstPos;
            } else {
                mScan.mFirstFrame = intOf(options->frameStart());
                mScan.mScanAxis.start = mScan.mFirstFrame * step + firstPos;
                mScan.mScanAxis.end = (intOf(options->frameRange()) - 1) * step + mScan.mScanAxis.start;
            }
            mScan.mEncodedAxisFlag = 1;
            mScan.mLineCount = 1;
            mScan.mTotalFrameCount = intOf(scanAxis->frameQty());
            const int frames = intOf(options->frameRange());
            // The positions the picture holds, from start to end; a frame
            // id moves one index line every scan axis' frames.
            const int positions = analysed ? frames : mScan.mTotalFrameCount;
            due = frames != mScan.mFrameCount || positions != mScan.mScanAxis.count;
            mScan.mFrameCount = frames;
            mScan.mScanAxis.count = qMax(1, positions);
            mScan.mFramesPerIndexStep = qMax(1, mScan.mTotalFrameCount);
            mScan.mEncoderAxisCount = 1;
            if (setup == EncoderSetup::ScanAndIndexAxes) {
                const zel::config::EncodersConfig::Encoder* indexAxis = encoders->indexAxis();
                mScan.mIndexAxis.start = numberOf(indexAxis->start());
                mScan.mIndexAxis.step = numberOf(indexAxis->step());
                mScan.mIndexAxis.end = numberOf(indexAxis->stop());
                mScan.mIndexAxis.count = qMax(1, intOf(indexAxis->frameQty()));
                mScan.mEncoderAxisCount = 2;
            }
        });
    }
    if (due)
        zel::logger::logExceptions(QStringLiteral("YView::updateParamSysRuntime"), [this] { callDataSizeChanged(); });
}

void YView::slotClear()
{
    zel::logger::logExceptions(QStringLiteral("YView::slotClear"), [this] {
        // The lock before the transaction: the order every user keeps.
        DatafeedMutexLocker lock(this);
        {
            Transaction guard;
            mClearBreaker->setValue(false);
        }
        if (!mDataFeedStarted.load())
            return;
        resize(mData.mWidth, mData.mHeight, nullptr);
        clearDisplay();
        resizeColorBuffer(mData, mData.mColorBufferSize, 0);
        mData.mFillColor = 0;
        askForWidgetUpdate();
    });
}

void YView::requestClear()
{
    Transaction guard;
    mClearBreaker->setValue(true);
}

void YView::notify(unsigned code)
{
    if (mNotifier)
        mNotifier(code);
}

void YView::masterCursorChanged()
{
    zel::logger::logExceptions(QStringLiteral("YView::masterCursorChanged"), [this] {
        Transaction guard;
        if (zel::session::Cursor* cursor = masterCursor())
            (void)cursor->ownerView()->variantValue();
    });
}
