#include "views/class/yview.h"

#include "views/class/viewthread.h"
#include "views/draw/colorstages.h"
#include "views/draw/gridflags.h"
#include "views/draw/viewkindproperties.h"
#include "views/draw/ydraw2d.h"
#include "views/process/limitsprocess.h"
#include "views/process/squareboxprocess.h"
#include "views/process/viewlookups.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/probe.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/geometry/part.h"
#include "config/inspection/inspection.h"
#include "config/scans/scan.h"
#include "config/scans/scan_elements.h"
#include "config/scans/scanlist.h"
#include "datasource/steps/stepcreator.h"
#include "dorvutils/exception.h"
#include "paramsys/breaker.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "session/views/options/options2d.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/colorpalette.h"
#include "ylib/interpolation.h"
#include "ylib/gradientstops.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <QCoreApplication>
#include <QDomDocument>

#include <algorithm>
#include <cmath>
#include <limits>

using zel::param::Param;
using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;

namespace {
const char* const kViewClass = "session::View2dData";

// A leaf's value by its object name; the tree's lookup throws when it is gone.
QVariant valueOf(Param* parent, const char* name)
{
    return (*parent)[QLatin1String(name)]->variantValue();
}
double numberOf(Param* parent, const char* name)
{
    return valueOf(parent, name).toDouble();
}
int intOf(Param* parent, const char* name)
{
    return valueOf(parent, name).toInt();
}

// The scans with focal laws over a sectorial or linear aperture, and the
// views drawing one beam per row of such a scan.
bool isPhasedArrayScan(int scanType)
{
    return scanType == zel::enums::Scan::Type::Sectorial || scanType == zel::enums::Scan::Type::Linear;
}
bool isSectorialOrLinearView(int viewType)
{
    return viewType == zel::enums::View2dType::SLScan || viewType == zel::enums::View2dType::LScan;
}

// A size in 64 bits: one beyond what a QVector holds logs and gives -1.
int checkedSize(qint64 size, const char* what)
{
    if (size < 0 || size > qint64(std::numeric_limits<int>::max() / int(sizeof(QRgb)))) {
        zel::logger::error(QStringLiteral("%1: size %2 is beyond a buffer's capacity").arg(QLatin1String(what)).arg(size));
        return -1;
    }
    return int(size);
}

bool isMergedKind(int type)
{
    return type >= 36 && type <= 42;
}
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
        const int setup = intOf(config()->encoders(), "setup");
        mEncoded = encoded && (setup == 1 || setup == 2);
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
    try {
        Transaction guard;
        zel::session::Session* sess = session();
        if (mOwnsMasterCursor && !cursorName.isEmpty() && sess->cursors()->hasChild(cursorName))
            sess->cursors()->removeChild((*sess->cursors())[cursorName]);
        if (!mViewName.isEmpty() && sess->views()->hasChild(mViewName))
            sess->views()->removeChild((*sess->views())[mViewName]);
    } catch (const zel::Exception& e) {
        zel::logger::error(e.message() + QStringLiteral(" (while deleting View in paramsys)"));
    }
}

void YView::deleteBreakers()
{
    try {
        Transaction guard;
        delete mMasterCursorBreaker;
        delete mBasicBreaker;
        delete mCriticalBreaker;
        delete mMeasureBreaker;
        delete mRuntimeBreaker;
        delete mZoneParamsBreaker;
        delete mClearBreaker;
        delete mPaletteBreaker;
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Can't destroy master cursor breaker: %1").arg(e.message()));
    }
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
    }
    deleteBreakers();
    mCursorManager.deleteAllCursors();
    try {
        if (mOwnsMasterCursor && !cursorName.isEmpty()) {
            Transaction guard;
            zel::session::Session* sess = session();
            if (sess->cursors()->hasChild(cursorName))
                sess->cursors()->removeChild((*sess->cursors())[cursorName]);
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(e.message() + QStringLiteral(" (while deleting master cursor)"));
    } catch (...) {
        zel::logger::error(QStringLiteral("UNKNOWN EXCEPTION (while deleting master cursor)"));
    }
    try {
        Transaction guard;
        zel::session::Session* sess = session();
        if (sess->views()->hasChild(mViewName))
            sess->views()->removeChild((*sess->views())[mViewName]);
    } catch (const zel::Exception& e) {
        zel::logger::error(e.message() + QStringLiteral(" (while deleting View in paramsys)"));
    } catch (...) {
        zel::logger::error(QStringLiteral("UNKNOWN EXCEPTION (while deleting View in paramsys)"));
    }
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
        try {
            Transaction guard;
            if (!session()->disconnectFrameReceiver(mViewThread, SLOT(executePipelineLive(zel::session::Frame))))
                zel::logger::error(QStringLiteral("Can't disconnect view from session stream"));
        } catch (const zel::Exception&) {
            zel::logger::error(QStringLiteral("Can't disconnect view from session stream"));
        }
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
    try {
        Transaction guard;
        zel::session::CursorList* list = session()->cursors();
        zel::session::Cursor* cursor = nullptr;
        if (name.isEmpty()) {
            int n = 1;
            while (list->hasChild(QStringLiteral("%1cursor%2").arg(mViewName).arg(n)))
                ++n;
            list->beginChildrenChange();
            cursor = new zel::session::Cursor(list, QStringLiteral("%1cursor%2").arg(mViewName).arg(n), -1,
                zel::enums::CursorType::E(0), mCursorManager.axisPair(), mViewName);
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
        return cursor->objectName();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YView::createMasterCursor: The master cursor used by the view must exist "
                                          "before creating the view - ")
            + e.message());
    } catch (...) {
        zel::logger::error(QStringLiteral("YView::createMasterCursor: fatal error while creating the master cursor"));
    }
    return QString();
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
    static const int skipping[] = {5, 6, 7, 18, 20, 21, 22, 24, 26, 28, 29, 41, 42};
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
    Param* probe = nullptr;
    try {
        probe = s->probeNameRx()->item();
    } catch (const zel::Exception&) {
    }
    if (!master || !probe)
        throw zel::Exception(QStringLiteral("YView::subscribeToParamSys: NO MASTER CURSOR, or NO RX PROBE?!?"), 5);
    Param* prefs = zel::param::System::instance()->prefs();
    Param* options = entry->options();
    Param* inspection = cfg->inspection();
    Param* part = cfg->part();
    Param* encoders = cfg->encoders();
    Param* scanAxis = (*encoders)[QStringLiteral("scanAxis")];
    Param* indexAxis = (*encoders)[QStringLiteral("indexAxis")];
    cfg->userState()->connectAffectedTo(this, SLOT(updateParamSysState()));

    const int scanType = s->classType();
    const int setup = intOf(encoders, "setup");
    const bool encoded = setup == 1 || setup == 2;
    const bool analysed = cfg->analysis()->value().value();
    auto watch = [](zel::param::Breaker* breaker, Param* parent, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            try {
                breaker->addDependency((*parent)[QLatin1String(name)]);
            } catch (const zel::Exception& e) {
                zel::logger::debug(QStringLiteral("YView: no leaf %1 to watch: %2").arg(QLatin1String(name), e.message()));
            }
        }
    };
    watch(mCriticalBreaker, prefs, {"uiPalette"});
    watch(mCriticalBreaker, inspection, {"encodedAxisReference"});
    watch(mCriticalBreaker, options,
        {"partOverlay", "nbSkips", "orientation", "scrollingMode", "encodedScrollingMode", "depthPathMode", "depthPath"});
    if (analysed)
        watch(mCriticalBreaker, options, {"frameStart", "frameRange"});
    watch(mCriticalBreaker, s, {"startPath", "rangePath", "bucketsPerBeam", "samplesPerBeam", "beamQty", "signalRectification"});
    if (scanType == zel::enums::Scan::Type::Sectorial)
        watch(mCriticalBreaker, s, {"startAngle", "stopAngleAdj", "angularResolution"});
    if (scanType == zel::enums::Scan::Type::Linear)
        watch(mCriticalBreaker, s, {"angle"});
    watch(mBasicBreaker, encoders, {"setup"});
    if (encoded) {
        watch(mRuntimeBreaker, scanAxis, {"start", "stop"});
        if (analysed)
            watch(mRuntimeBreaker, options, {"frameStart", "frameRange"});
        watch(mRuntimeBreaker, scanAxis, {"step", "invert"});
        if (setup == 2)
            watch(mRuntimeBreaker, indexAxis, {"start", "stop", "step", "invert"});
    } else if (analysed) {
        watch(mRuntimeBreaker, scanAxis, {"start", "step", "stop"});
        watch(mRuntimeBreaker, options, {"frameStart", "frameRange"});
    }
    if (scanType == zel::enums::Scan::Type::Sectorial)
        watch(mMeasureBreaker, s, {"skewAngle"});
    watch(mMeasureBreaker, prefs, {"unitSystem"});
    try {
        watch(mMeasureBreaker, (*probe)[QStringLiteral("wedgePos")], {"rotationZ"});
    } catch (const zel::Exception&) {
    }
    watch(mMeasureBreaker, s, {"travelMode", "velocity"});
    watch(mMeasureBreaker, options, {"AspectRatioModeToggle"});
    watch(mBasicBreaker, s, {"gain"});
    watch(mBasicBreaker, part, {"thickness"});
    for (const ViewPositionAxis& a : positionAxes()) {
        if (!analysed && (a.axisKind == 6 || a.axisKind == 7 || a.axisKind == 8))
            continue;
        const zel::cursor::Axis axis(a.axisKind);
        for (Param* point : master->points()->children()) {
            if (zel::param::Leaf* leaf = axis.leafOf(*static_cast<zel::session::CursorPos*>(point)))
                mMasterCursorBreaker->addDependency(leaf);
        }
    }
    watch(mMasterCursorBreaker, s, {"iftActive", "iftGateStart", "iftGateRange", "iftGateThreshold"});
    watch(mMasterCursorBreaker, options, {"iftCulling"});
    watch(mMasterCursorBreaker, s, {"softwareGain"});
    if (scanType == zel::enums::Scan::Type::TOFD)
        watch(mMasterCursorBreaker, s,
            {"lwRemovalActive", "lWRemovalIndicators", "lwRemovalThreshold", "lwRemovalZoneStart", "lwRemovalZoneRange"});
    if (isPhasedArrayScan(scanType) && isSectorialOrLinearView(mViewType))
        watch(mZoneParamsBreaker, s,
            {"sensitivityZoneStart", "sensitivityZoneRange", "wedgeDelayZoneStart", "wedgeDelayZoneRange",
                "tcgWizardZoneStart", "tcgWizardZoneRange", "sensitivityZoneBeamStart", "sensitivityZoneBeamRange"});
    watch(mPaletteBreaker, options, {"palette", "lowThreshold", "highThreshold"});
    // A re-armed value breaker records what it now watches.
    mMasterCursorBreaker->setValue(false);

    const int hk = horizontalAxis().kind();
    const int vk = verticalAxis().kind();
    const bool scanEnc = hk == 6 || hk == 8 || vk == 6 || vk == 8;
    const bool indexEnc = hk == 7 || vk == 7;
    for (Param* point : master->points()->children()) {
        auto* pos = static_cast<zel::session::CursorPos*>(point);
        if (scanEnc)
            if (zel::param::Leaf* leaf = zel::cursor::Axis(6).leafOf(*pos))
                leaf->connectAffectedTo(this, SLOT(refreshEncPos()));
        if (indexEnc)
            if (zel::param::Leaf* leaf = zel::cursor::Axis(7).leafOf(*pos))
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
        case 0:
        case 3:
            break;
        case 1:
            notify(8);
            // The paint applies a size deferred while stopped.
            askForWidgetUpdate();
            break;
        case 2:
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
        mScan.mPartThickness = numberOf(config()->part(), "thickness");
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
            mScan.mStopPath = float(numberOf(s, "stopPath"));
            mScan.mStartPath = float(numberOf(s, "startPath"));
            switch (mScan.mScanType) {
            case 0:
                mScan.mStartAngle = float(numberOf(s, "startAngle"));
                mScan.mStopAngle = float(numberOf(s, "stopAngleAdj"));
                break;
            case 1:
                mScan.mStartAngle = mScan.mStopAngle = float(numberOf(s, "angle"));
                break;
            default:
                break;
            }
            mScan.mStartAngleRad = mScan.mStartAngle * 0.017453292f;
            mScan.mStopAngleRad = mScan.mStopAngle * 0.017453292f;
            const int samples = qMax(1, intOf(s, "bucketsPerBeam"));
            if (samples != mScan.mSamplesPerBeam) {
                mScan.mSamplesPerBeam = samples;
                mData.mFirstSample = 0;
                mData.mLastSample = samples - 1;
                due = due || DataSizeChanged == &YView::DataSizeChangedSampleByBeam
                    || DataSizeChanged == &YView::DataSizeChangedBeamBySample
                    || DataSizeChanged == &YView::DataSizeChangedLineBySample
                    || DataSizeChanged == &YView::DataSizeChangedFrameBySample;
            }
            const int beams = qMax(1, intOf(s, "beamQty"));
            if (beams != mScan.mBeamCount) {
                mScan.mBeamCount = beams;
                mData.mFirstBeam = 0;
                mData.mLastBeam = beams - 1;
                due = due || DataSizeChanged == &YView::DataSizeChangedBeamBySample
                    || DataSizeChanged == &YView::DataSizeChangedFrameByBeam;
            }
            mScan.mRectification = intOf(s, "signalRectification");
            mScan.mDataResolution = intOf(config()->inspection(), "dataRes");
            if (mScan.mDataResolution == 1) {
                mScan.mAmplitudeLevels = 16377;
                mData.mAmplitudeMin = mScan.mRectification == 0 ? -16376 : 0;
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
                overlay = valueOf(o, "partOverlay").toBool();
                orientation = intOf(o, "orientation");
                scrolling = intOf(o, "scrollingMode");
                encodedScrolling = intOf(o, "encodedScrollingMode");
                depthPathMode = intOf(o, "depthPathMode");
                depthPath = intOf(o, "depthPath");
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
        const int unitSystem = intOf(zel::param::System::instance()->prefs(), "unitSystem");
        if (unitSystem != mScan.mUnitSystem) {
            mScan.mUnitSystem = unitSystem;
            mResizePending.store(true);
            askForWidgetUpdate();
        }
        const int travel = intOf(s, "travelMode");
        if (travel != mScan.mTravelMode) {
            mScan.mTravelMode = travel;
            askForWidgetUpdate();
        }
        const double velocity = numberOf(s, "velocity");
        if (velocity != mScan.mVelocity) {
            mScan.mVelocity = velocity;
            mResizePending.store(true);
        }
        mScan.mSkew = s->classType() == 0 ? float(numberOf(s, "skewAngle")) : 0.0f;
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
            Param* options = viewEntry()->options();
            Param* encoders = cfg->encoders();
            const int setup = intOf(encoders, "setup");
            const bool encoded = setup == 1 || setup == 2;
            const bool analysed = cfg->analysis()->value().value();
            if (!encoded) {
                if (!analysed)
                    return;
                mScan.mFirstFrame = intOf(options, "frameStart");
                mScan.mScanAxis.step = 1.0;
                mScan.mScanAxis.start = mScan.mFirstFrame * mScan.mScanAxis.step;
                mScan.mScanAxis.end = intOf(options, "frameRange") * mScan.mScanAxis.step + mScan.mScanAxis.start;
                mScan.mLineCount = 1;
                mScan.mTotalFrameCount = intOf(cfg->inspection(), "frameQty");
                const int frames = intOf(options, "frameRange");
                due = frames != mScan.mFrameCount;
                mScan.mFrameCount = frames;
                // One scan position per frame shown: the ratios and pixel
                // maps count the lines of the picture from it.
                mScan.mScanAxis.count = qMax(1, frames);
                return;
            }
            Param* scanAxis = (*encoders)[QStringLiteral("scanAxis")];
            const double step = numberOf(scanAxis, "step");
            const double firstPos = numberOf(scanAxis, "firstFramePos");
            mScan.mScanAxis.step = step;
            if (!analysed) {
                mScan.mFirstFrame = 0;
                mScan.mScanAxis.start = firstPos;
                mScan.mScanAxis.end = (intOf(scanAxis, "frameQty") - 1) * step + firstPos;
            } else {
                mScan.mFirstFrame = intOf(options, "frameStart");
                mScan.mScanAxis.start = mScan.mFirstFrame * step + firstPos;
                mScan.mScanAxis.end = (intOf(options, "frameRange") - 1) * step + mScan.mScanAxis.start;
            }
            mScan.mEncodedAxisFlag = 1;
            mScan.mLineCount = 1;
            mScan.mTotalFrameCount = intOf(scanAxis, "frameQty");
            const int frames = intOf(options, "frameRange");
            // The positions the picture holds, from start to end; a frame
            // id moves one index line every scan axis' frames.
            const int positions = analysed ? frames : mScan.mTotalFrameCount;
            due = frames != mScan.mFrameCount || positions != mScan.mScanAxis.count;
            mScan.mFrameCount = frames;
            mScan.mScanAxis.count = qMax(1, positions);
            mScan.mFramesPerIndexStep = qMax(1, mScan.mTotalFrameCount);
            mScan.mEncoderAxisCount = 1;
            if (setup == 2) {
                Param* indexAxis = (*encoders)[QStringLiteral("indexAxis")];
                mScan.mIndexAxis.start = numberOf(indexAxis, "start");
                mScan.mIndexAxis.step = numberOf(indexAxis, "step");
                mScan.mIndexAxis.end = numberOf(indexAxis, "stop");
                mScan.mIndexAxis.count = qMax(1, intOf(indexAxis, "frameQty"));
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

void YView::callDataSizeChanged()
{
    if (DataSizeChanged)
        (this->*DataSizeChanged)();
}

namespace {
void sizeBuffer(ViewRenderData& data, qint64 count, QRgb fill, const char* what)
{
    const int n = checkedSize(count, what);
    if (n >= 0)
        resizeColorBuffer(data, n, fill);
}
} // namespace

void YView::expectSliceValues(qint64 values, const char* handler)
{
    // Only 16-bit slices are checked against the expected byte count.
    if (mScan.mDataResolution == 1)
        mSliceBytes.store(checkedSize(values * 2, handler));
}

void YView::resizeAndClear(qint64 values, QRgb fill, const char* handler)
{
    sizeBuffer(mData, values, fill, handler);
    clearDisplay();
}

void YView::axisRangeInterpolant(zel::interpolation::PiecewiseInterpolant& out, int axis)
{
    out.clear();
    const zel::cursor::Axis shown = axis == 1 ? horizontalAxis() : verticalAxis();
    using zel::enums::View2dType;
    const bool tofdKind = mViewType == View2dType::ScrollingTOFD || mViewType == View2dType::EncodedTOFD
        || mViewType == View2dType::TOFD;
    if (tofdKind && shown.kind() == zel::enums::Axis::Z) {
        out.addTofdSegment(zel::interpolation::Domain {0.0, 1.0}, mFileId, mScanRefId, false);
        return;
    }
    float first = 0.0f;
    float last = 0.0f;
    if (axis == 1)
        horizontalRange(first, last);
    else
        verticalRange(first, last);
    out.addLinearSegment(zel::interpolation::Domain {0.0, 1.0}, zel::interpolation::Point {0.0, first},
        zel::interpolation::Point {1.0, last});
}

void YView::DataSizeChangedCurve()
{
    expectSliceValues(qint64(mScan.mBeamCount), "DataSizeChangedCurve");
}

void YView::DataSizeChangedFrameByBeam()
{
    const qint64 n = qint64(mScan.mFrameCount) * mScan.mBeamCount;
    expectSliceValues(n, "DataSizeChangedFrameByBeam");
    sizeBuffer(mData, n, 0, "DataSizeChangedFrameByBeam");
}

void YView::DataSizeChangedLineBySample()
{
    const qint64 n = qint64(mScan.mLineCount) * mScan.mSamplesPerBeam;
    expectSliceValues(n, "DataSizeChangedLineBySample");
    resizeAndClear(n, 0, "DataSizeChangedLineBySample");
}

void YView::DataSizeChangedFrameBySample()
{
    const qint64 n = qint64(mScan.mFrameCount) * mScan.mSamplesPerBeam;
    expectSliceValues(n, "DataSizeChangedFrameBySample");
    resizeAndClear(n, 0, "DataSizeChangedFrameBySample");
}

void YView::DataSizeChangedBeamBySample()
{
    const qint64 n = qint64(mScan.mBeamCount) * mScan.mSamplesPerBeam;
    expectSliceValues(n, "DataSizeChangedBeamBySample");
    resizeAndClear(n, 0, "DataSizeChangedBeamBySample");
}

void YView::DataSizeChangedSampleByBeam()
{
    expectSliceValues(qint64(mScan.mSamplesPerBeam), "DataSizeChangedSampleByBeam");
    resizeAndClear(qint64(mScan.mSamplesPerBeam) * mScan.mBeamCount, 0, "DataSizeChangedSampleByBeam");
}

void YView::DataSizeChangedStripes()
{
    expectSliceValues(qint64(mData.mStripeCount), "DataSizeChangedStripes");
    calculateNbBucketStripes();
    mScan.mSamplesPerBeam = mData.mStripeCount;
    resizeAndClear(qint64(mScan.mFrameCount) * mData.mStripeCount, 0, "DataSizeChangedStripes");
}

void YView::DataSizeChangedScrollingStripes()
{
    expectSliceValues(qint64(mData.mStripeCount), "DataSizeChangedScrollingStripes");
    calculateNbBucketStripes();
    resizeAndClear(qint64(mScan.mBeamCount) * mData.mStripeCount, 0, "DataSizeChangedScrollingStripes");
}

void YView::DataSizeChangedStripeFrames()
{
    expectSliceValues(qint64(mData.mStripeCount) * mScan.mFrameCount, "DataSizeChangedStripeFrames");
    calculateNbBucketStripes();
    mScan.mSamplesPerBeam = mData.mStripeCount;
    resizeAndClear(qint64(mScan.mFrameCount) * mData.mStripeCount, 0, "DataSizeChangedStripeFrames");
}

void YView::DataSizeChangedEncodedFrames()
{
    expectSliceValues(qint64(mScan.mSamplesPerBeam), "DataSizeChangedEncodedFrames");
    resizeAndClear(qint64(mScan.mFrameCount) * mScan.mSamplesPerBeam, emptyAreaColor(),
                   "DataSizeChangedEncodedFrames");
}

namespace {
bool isTopKind(int t) { return t == 14 || t == 21 || t == 28; }
bool isEndKind(int t) { return t == 16 || t == 20 || t == 29; }
bool isMergedTopKind(int t) { return t == 37 || t == 41; }
bool isCScanKind(int t) { return t == 7 || t == 19 || t == 25 || t == 40; }
bool isCurveKind(int t) { return t >= 43 && t <= 45; }

StripeAxis stripeAxisOf(int type)
{
    if (isTopKind(type))
        return StripeAxis::Top;
    if (isEndKind(type))
        return StripeAxis::End;
    if (isMergedTopKind(type))
        return StripeAxis::MergedTop;
    return StripeAxis::None;
}

// The master cursor's box; a cursor with fewer than four points throws the
// point list's exception.
SquareBox boxOf(zel::session::Cursor* cursor)
{
    SquareBox box;
    box.x0 = pointValue(cursorPoint(cursor, 0), "xScan");
    box.x2 = pointValue(cursorPoint(cursor, 2), "xScan");
    box.z0 = pointValue(cursorPoint(cursor, 0), "zScan");
    box.z1 = pointValue(cursorPoint(cursor, 1), "zScan");
    return box;
}

double indexLengthOf(zel::config::Config* config)
{
    zel::config::EncodersConfig::Encoder* axis = config->encoders()->indexAxis();
    return numberOf(axis, "stop") - numberOf(axis, "start");
}

// The largest minus the smallest footprint boundary of the first and the
// last beam; 0 without exit records.
double exitPointSpan(const QVector<zel::config::Scan::InterExitPoint>& points)
{
    if (points.isEmpty())
        return 0.0;
    const auto& a = points.first();
    const auto& b = points.last();
    const double xs[] = {a.zoneStart.x(), a.zoneStop.x(), b.zoneStart.x(), b.zoneStop.x()};
    return *std::max_element(std::begin(xs), std::end(xs)) - *std::min_element(std::begin(xs), std::end(xs));
}
} // namespace

int YView::orientationLimit() const
{
    return isHorizontalOrientation() ? mData.mHeight : mData.mWidth;
}

void YView::calculateNbBucketStripes()
{
    const int step = firstStepType();
    if (step != 3 && step != 4) {
        mData.mStripeCount = 1;
        return;
    }
    const int type = mViewType;
    const int limit = orientationLimit();
    try {
        Transaction guard(true);
        int n = mData.mStripeCount;
        bool common = false;
        if (isCurveKind(type)) {
            n = intOf(scan(), "beamQty");
        } else if (isTopKind(type) || isEndKind(type)) {
            zel::session::Cursor* cursor = masterCursor();
            if (!cursor)
                throw zel::param::ChildNotFoundException(QStringLiteral("no master cursor"));
            const SquareBox box = boxOf(cursor);
            n = boxStripeCount(isTopKind(type) ? box.width() : box.height(), limit);
            common = true;
        } else if (isMergedTopKind(type)) {
            n = std::max(1, limit);
            common = true;
        } else if (isCScanKind(type) || type == 36) {
            zel::config::Scan* s = scan();
            const bool mono = s->isMono();
            const double span = exitPointSpan(s->interExitPointList()->value());
            const int samples = mono ? 1 : int(indexLengthOf(config()) + span);
            if (type == 36) {
                n = mono ? intOf(config()->encoders()->indexAxis(), "frameQty") : std::max(1, limit);
                n = std::max(1, n);
                mData.mFirstSample = 0;
                mData.mLastSample = n - 1;
            } else {
                n = intOf(s, "beamQty");
                // The pixel lines one index position paints in a merged
                // encoded view: the probe's share of the index extent.
                if (samples > 0) {
                    mData.mLineSize = double(unsigned(span / samples * limit));
                    mData.mIndexBandLines = mData.mLineSize;
                }
            }
            mScan.mSamplesPerBeam = samples;
        }
        mData.mStripeCount = std::max(1, n);
        if (common) {
            mData.mFirstSample = 0;
            mData.mLastSample = mData.mStripeCount - 1;
            mScan.mSamplesPerBeam = mData.mStripeCount;
        }
    } catch (const zel::Exception& e) {
        // A box that is gone or has too few points counts as none.
        zel::logger::error(QStringLiteral("error in calculateNbBucketStripes: ") + e.message());
        mData.mStripeCount = 1;
    }
}

void YView::extractSquareBox(Transaction&, zel::datasource::ExtractorSettings& settings)
{
    try {
        Transaction guard(true);
        zel::session::Cursor* cursor = masterCursor();
        if (!cursor)
            throw zel::param::ChildNotFoundException(QStringLiteral("no master cursor"));
        settings.amplitudeThreshold = pointAmplitudeLevel(cursorPoint(cursor, 0));
        settings.absoluteTrigger = cursor->isAbsoluteTriggered()->value().value();
        zel::config::Scan* s = scan();
        const int beams = intOf(s, "beamQty");
        const int buckets = intOf(s, "bucketsPerBeam");
        const SquareBox box = boxOf(cursor);
        if (box.width() <= 0.0 || box.height() <= 0.0)
            return;
        callDataSizeChanged();
        const QVector<zel::config::Scan::InterExitPoint> points = s->interExitPointList()->value();
        // A scan being set up may have no exit points yet; the settings are
        // built again on every change, so one line per state of the scan.
        const QString cause = QStringLiteral("YView::extractSquareBox|%1|%2|%3")
                                  .arg(s->path())
                                  .arg(s->lastChangeStamp(true, true))
                                  .arg(beams);
        if (points.isEmpty()) {
            zel::logger::logOnce(zel::logger::LevelInfo, cause,
                QCoreApplication::translate("YView", "No exit points found, can't extract box."));
            settings.stripes.clear();
            return;
        }
        if (points.size() != beams) {
            zel::logger::logOnce(zel::logger::LevelWarn, cause,
                QCoreApplication::translate("YView", "Exit points not in sync with beamQty, can't extract box."));
            settings.stripes.clear();
            return;
        }
        const StripeAxis axis = stripeAxisOf(mViewType);
        const double indexLength = axis == StripeAxis::MergedTop ? indexLengthOf(config()) : 0.0;
        double depthStart = mData.mColorAxisStart, depthExtent = mData.mColorAxisSpan;
        settings.stripes =
            boxBucketStripes(axis, box, mData.mStripeCount, points, buckets, indexLength, depthStart, depthExtent);
        mData.mColorAxisStart = depthStart;
        mData.mColorAxisSpan = depthExtent;
    } catch (const zel::Exception& e) {
        // The settings builders run from a slot: no exception leaves here. A
        // box with too few points counts as none.
        zel::logger::error(QStringLiteral("YView::extractSquareBox: ") + e.message());
        settings.stripes.clear();
    }
}

QRgb YView::viewBackground()
{
    // Read without a transaction: the data-size handlers run under the
    // data-feed lock, which must not wait for the tree.
    return zel::param::Prefs::currentUiPalette() == 1 ? 0xFFFFFFFFu : 0xFF000000u;
}

void YView::pushSettings()
{
    if (!mInitialising.load())
        updateViewThreadSettings();
}

void YView::updateViewThreadSettings()
{
    if (widgetIsDestroying() || !mViewThread)
        return;
    zel::logger::logExceptions(QStringLiteral("YView::updateViewThreadSettings"), [this] {
        DatafeedMutexLocker lock(this);
        Transaction guard;
        mMasterCursorBreaker->setValue(false);
        zel::datasource::ReaderSettings reader;
        zel::datasource::ExtractorSettings extractor;
        zel::datasource::TransformerSettings transformer;
        zel::datasource::CumulatorSettings cumulator;
        const bool analysis = mScan.mAnalysis;
        if (analysis)
            readerSettings(guard, reader);
        extractorSettings(guard, extractor);
        transformerSettings(guard, transformer);
        cumulatorSettings(guard, cumulator);
        ViewThread* thread = mViewThread;
        const bool ok = analysis
            ? thread->post([=] { thread->setSettingsAnalysis(reader, extractor, transformer, cumulator); })
            : thread->post([=] { thread->setSettingsLive(extractor, transformer, cumulator); });
        if (!ok)
            zel::logger::error(QStringLiteral("Can't call setSettings slot of mViewThread"));
    });
    if (isMergedKind(mViewType))
        QMetaObject::invokeMethod(mRenderContext->refreshTimer, "start", Qt::QueuedConnection, Q_ARG(int, 500));
    else
        executeViewThread();
}

void YView::refreshSizeQueued()
{
    zel::logger::logExceptions(QStringLiteral("YView::refreshSize"), [this] { refreshSize(); });
}

void YView::setEncoderPositionsQueued(double index, double scan)
{
    zel::logger::logExceptions(
        QStringLiteral("YView::setEncoderPositions"), [&] { setEncoderPositions(index, scan, mScan.mThirdPosition); });
}

void YView::executeViewThread()
{
    if (widgetIsDestroying() || !mViewThread)
        return;
    zel::logger::logExceptions(QStringLiteral("YView::executeViewThread"), [this] {
        DatafeedMutexLocker lock(this);
        if (!mScan.mAnalysis) {
            zel::session::Frame frame;
            {
                Transaction guard(true);
                if (config()->userState()->value().toInt() != 2)
                    return;
                frame = session()->currentFrame();
            }
            ViewThread* thread = mViewThread;
            thread->post([thread, frame] { thread->executePipelineLive(frame); });
            return;
        }
        if (!QMetaObject::invokeMethod(mViewThread, "requestPipelineAnalysisExec", Qt::QueuedConnection))
            zel::logger::error(QStringLiteral("Can't call requestPipelineAnalysisExec slot of mViewThread"));
    });
    if (mScan.mAnalysis)
        refreshEncPos();
}

void YView::refreshData()
{
    if (mInitialising.load() || widgetIsDestroying() || !mViewThread)
        return;
    if (mScan.mAnalysis) {
        if (!QMetaObject::invokeMethod(mViewThread, "requestCumulatedSlicesExec", Qt::QueuedConnection))
            zel::logger::error(QStringLiteral("Can't call requestCumulatedSlicesExec slot of mViewThread"));
        return;
    }
    zel::session::Frame frame;
    {
        Transaction guard(true);
        if (config()->userState()->value().toInt() != 2)
            return;
        frame = session()->currentFrame();
    }
    ViewThread* thread = mViewThread;
    thread->post([thread, frame] { thread->executePipelineLive(frame); });
}

void YView::restartDataFeed()
{
    {
        DatafeedMutexLocker lock(this);
        if (mData.mWidth == 0 || mData.mHeight == 0)
            return;
        updateParamSysCritical();
        // What a peak derives from besides the data may have changed.
        mCursorManager.forgetWrittenPeaks();
        rebuildRenderStages();
        computeLimits();
        clearBuffers();
        updateViewThreadSettings();
        mDataFeedStarted.store(true);
        notify(0);
    }
    // Qt has no priority of its own on Linux to inherit: the default.
    if (mViewThread && !mViewThread->isRunning())
        mViewThread->start();
}

void YView::rebuildRenderStages()
{
    DatafeedMutexLocker lock(this);
    QList<RenderStage>& stages = mRenderContext->stages;
    stages.clear();
    stageBuilder1(stages);
    stageBuilder2(stages);
    stageBuilder3(stages);
    stageBuilder4(stages);
    stageBuilder5(stages);
    if (mData.mReferenceShown)
        stageBuilder8(stages);
    stageBuilder6(stages);
    if (mData.mEnvelopeShown)
        stageBuilder7(stages);
    stageBuilder9(stages);
}

void YView::stageBuilder2(QList<RenderStage>& stages)
{
    if ((mData.mEnvelopeShown || mData.mCalibrationZoneShown) && mScan.mDataResolution == 1)
        stages.append(&accumulateEnvelope);
    if (mData.mEnvelopeShown)
        envelopeStages();
}

const QList<RenderStage>& YView::renderContextStages()
{
    if (mRenderContext->stages.isEmpty())
        rebuildRenderStages();
    return mRenderContext->stages;
}

void YView::storeSliceList(const zel::datasource::SliceList& list)
{
    mRenderContext->lastSlices = list;
    mRenderContext->lastReceived = list.receivedQty;
    mRenderContext->lastExpected = list.expectedQty;
}

void YView::slicesRendered(const zel::datasource::SliceList& list)
{
    beforeRenderSlices(list);
    mCursorManager.calculatePeaks(list, mRenderContext->firstStepType, mRenderContext->lastStepType);
}

zel::datasource::SliceList YView::lastSliceList()
{
    DatafeedMutexLocker lock(this);
    return mRenderContext->lastSlices;
}

void YView::callEnvelopeStages()
{
    if (mData.mEnvelopeShown)
        envelopeStages();
}

void YView::callReferenceStages()
{
    if (mData.mReferenceShown)
        referenceStages();
}

void YView::setEnvelopeDisplay(bool on)
{
    if (mData.mEnvelopeShown == on)
        return;
    mData.mEnvelopeShown = on;
    rebuildRenderStages();
    pushSettings();
}

void YView::setReferenceDisplay(bool on)
{
    if (mData.mReferenceShown == on)
        return;
    mData.mReferenceShown = on;
    rebuildRenderStages();
    pushSettings();
}

void YView::readerSettings(Transaction&, zel::datasource::ReaderSettings& settings)
{
    Transaction guard(true);
    settings.storage = &file()->storage();
}

void YView::extractorSettings(Transaction&, zel::datasource::ExtractorSettings& settings)
{
    Transaction guard(true);
    zel::config::Scan* s = scan();
    settings.scanIndex = quint32(qMax(0, intOf(s, "index")));
    settings.beamCount = quint32(qMax(0, intOf(s, "beamQty")));
    settings.sampleCount = quint32(qMax(0, intOf(s, "beamQty"))) * quint32(qMax(0, intOf(s, "bucketsPerBeam")));
    const bool iftActive = valueOf(s, "iftActive").toBool();
    bool culling = false;
    try {
        culling = valueOf(viewEntry()->options(), "iftCulling").toBool();
    } catch (const zel::Exception&) {
    }
    settings.iftGate.enabled = iftActive && culling;
    settings.iftGate.first = settings.iftGate.last = 0;
    settings.iftGate.threshold = 0;
    const int subSampling = intOf(s, "subSampling");
    if (iftActive && subSampling > 0) {
        const double rate = numberOf(s, "acquisitionFreq") / subSampling;
        const quint32 start = quint32(numberOf(s, "iftGateStart") / 1e6 * rate + 0.5);
        const quint32 range = quint32(numberOf(s, "iftGateRange") / 1e6 * rate + 0.5);
        settings.iftGate.first = start;
        settings.iftGate.last = range + start;
        settings.iftGate.threshold = qint16(qRound(numberOf(s, "iftGateThreshold") * 32752 * 0.005));
    } else if (iftActive) {
        // No sampling rate: no interface window rather than a division by 0.
        settings.iftGate.enabled = false;
    }
    settings.iftGate.reference = 0;
    settings.iftGate.mode = 1;
    settings.iftGate.absolute = false;
}

void YView::transformerSettings(Transaction&, zel::datasource::TransformerSettings& settings)
{
    Transaction guard(true);
    zel::config::Scan* s = scan();
    settings.maxAmplitude = 32752;
    settings.minAmplitude = mScan.mRectification == 0 ? -32752 : 0;
    settings.softGain = numberOf(s, "softwareGain");
    settings.ascanStart = numberOf(s, "startPath");
    settings.ascanRange = numberOf(s, "rangePath");
    if (s->classType() == 3) {
        settings.lwRemovalActive = valueOf(s, "lwRemovalActive").toBool();
        settings.lWRemovalIndicators = valueOf(s, "lWRemovalIndicators").toBool();
        settings.lwRemovalThreshold = numberOf(s, "lwRemovalThreshold");
        settings.lwRemovalZoneStart = numberOf(s, "lwRemovalZoneStart");
        settings.lwRemovalZoneRange = numberOf(s, "lwRemovalZoneRange");
    } else {
        settings.lwRemovalActive = false;
        settings.lWRemovalIndicators = false;
        settings.lwRemovalThreshold = settings.lwRemovalZoneStart = settings.lwRemovalZoneRange = 0.0;
    }
}

void YView::resize(int width, int height, QPaintDevice* device)
{
    DatafeedMutexLocker lock(this);
    QWidget* target = device ? dynamic_cast<QWidget*>(device) : mWidget.data();
    mPendingWidth = width;
    mPendingHeight = height;
    if (width <= 1 || height <= 1)
        return;
    if (isStopped() || (mWidget && !mWidget->updatesEnabled())) {
        mResizePending.store(true);
        return;
    }
    mData.mWidth = width;
    mData.mHeight = height;
    if (mData.mDrawer)
        y2dResizeDrawer(mData.mDrawer, target ? target : mData.mDrawer->gc, width, height);
    else if (target)
        mData.mDrawer = new Y2dDrawer(target, width, height);
    if (mData.mDrawer) {
        y2dSetBackgroundColor(mData.mDrawer, emptyAreaColor());
        y2dClearBuffer(mData.mDrawer);
        y2dSetMirror(mData.mDrawer, mData.mOrientation == zel::enums::viewoptions::Orientation::HorizontalRight,
            mData.mOrientation == zel::enums::viewoptions::Orientation::VerticalBottom);
    }
    restartDataFeed();
    mCursorManager.refreshCursors();
    if (isPhasedArrayScan(mScan.mScanType) && isSectorialOrLinearView(mViewType))
        refreshCalibrationZone();
    // The thread runs what this queues only once the lock is released, by
    // when the size counts as applied.
    mResizePending.store(false);
    if (mScan.mAnalysis || mUserState.load() == zel::enums::UserState::Pause)
        pushSettings();
}

void YView::refreshSize()
{
    DatafeedMutexLocker lock(this);
    if (mResizePending.load() || mPendingWidth != mData.mWidth || mPendingHeight != mData.mHeight)
        resize(mPendingWidth, mPendingHeight, nullptr);
}

void YView::paint(QPainter* painter)
{
    // A stopped live view keeps showing what it drew last, on the screen and
    // in its pictures (a report of the recording, an exported image): a
    // paint that drew nothing left a pane picture of whatever its memory
    // held. A size deferred while stopped still waits for Play.
    if (isFrozen())
        return;
    DatafeedMutexLocker lock(this);
    refreshSize();
    if (!mData.mDrawer)
        return;
    if (!isSectorialOrLinearView(mViewType))
        y2dBlit(mData.mDrawer, 0, 0, mData.mWidth, mData.mHeight, painter);
    mCursorManager.drawCursors(painter);
    if (mData.mPartOverlay)
        drawPartOverlay(painter);
    if (mData.mZoomRectMode)
        drawZoomRectangle(painter);
    ++mPaintCount;
}

void YView::askForWidgetUpdate()
{
    if (mWidget)
        QMetaObject::invokeMethod(mWidget, "update", Qt::QueuedConnection);
}

void YView::setTicks(bool horizontal, const QList<int>& ticks)
{
    bool redraw = false;
    {
        DatafeedMutexLocker lock(this);
        (horizontal ? mData.mHorizontalTicks : mData.mVerticalTicks) = ticks;
        redraw = mData.mGrid && mData.mGrid->any();
    }
    if (redraw)
        pushSettings();
}

void YView::unfreeze()
{
    mRenderContext->frozen.store(false);
    const int state = mUserState.load();
    if (state != 1 && state != 3)
        pushSettings();
}

void YView::mirrorPoint(int& x, int& y) const
{
    if (isMirroredHorizontally())
        x = mData.mWidth - 1 - x;
    if (isMirroredVertically())
        y = mData.mHeight - 1 - y;
}

double YView::frameRate()
{
    const double seconds = mFrameRateTimer.restart() * 0.001;
    const double rate = seconds > 0.0 ? mPaintCount / seconds : 0.0;
    mPaintCount = 0;
    return rate;
}

bool YView::widgetHasFocus() const
{
    return mWidget && mWidget->hasFocus();
}

void YView::notify(unsigned code)
{
    if (mNotify)
        mNotify(mNotifyData, 0, code);
}

void YView::masterCursorChanged()
{
    zel::logger::logExceptions(QStringLiteral("YView::masterCursorChanged"), [this] {
        Transaction guard;
        if (zel::session::Cursor* cursor = masterCursor())
            (void)cursor->ownerView()->variantValue();
    });
}

bool YView::shouldLogSizeMismatch(int expected, int received)
{
    std::lock_guard<std::mutex> lock(mMismatchMutex);
    const QPair<int, int> pair(expected, received);
    if (mLoggedMismatches.contains(pair))
        return false;
    mLoggedMismatches.append(pair);
    return true;
}

// Interaction.

void YView::mousePress(QWidget* widget, QMouseEvent* event)
{
    setZoomRectMode(false);
    if (mCursorManager.mousePress(widget, event)) {
        mMouseState = 2;
    } else if (event->button() == Qt::RightButton) {
        mMouseState = 0;
    } else {
        mMouseState = 1;
        mPressX = event->pos().x();
        mPressY = event->pos().y();
    }
}

void YView::mouseMove(QWidget* widget, QMouseEvent* event)
{
    // A recorded file has no acquisition state of its own: only stopped
    // live data ignores moves.
    if (!isStopped() && mMouseState != 1)
        mCursorManager.mouseMove(widget, event);
}

void YView::mouseRelease(QWidget* widget, QMouseEvent* event)
{
    setZoomRectMode(false);
    mPressX = mPressY = -1;
    mCursorManager.mouseRelease(widget, event);
    mMouseState = 0;
}

void YView::mouseLeave(QWidget* widget)
{
    mCursorManager.mouseLeave(widget);
}

void YView::mouseDoubleClick(QWidget* widget, QMouseEvent* event)
{
    mCursorManager.mouseDoubleClick(widget, event);
}

void YView::wheelInput(QWidget* widget, QWheelEvent* event)
{
    mWheelRemainder += event->angleDelta().y();
    const int notches = mWheelRemainder / 120;
    if (notches == 0)
        return;
    mWheelRemainder -= notches * 120;
    QWheelEvent whole(event->position(), event->globalPosition(), QPoint(), QPoint(0, notches * 120),
        event->buttons(), event->modifiers(), event->phase(), event->inverted());
    wheel(widget, &whole);
}

QString YView::addCursorFromLayout(int cursorType, const QDomNode& saved, int layoutId)
{
    using zel::enums::CursorType;
    QString name;
    switch (cursorType) {
    case CursorType::Master:
        try {
            Transaction guard;
            zel::session::Cursor* cursor = masterCursor();
            if (!cursor)
                return QString();
            if (!cursor->layoutId()->isLocked())
                cursor->layoutId()->setVariantValue(layoutId);
            name = cursor->objectName();
        } catch (const zel::param::ChildNotFoundException&) {
            return QString();
        }
        break;
    case CursorType::Cartesian: name = addCartesianCursor(layoutId); break;
    case CursorType::Corrected: name = addCorrectedCursor(layoutId); break;
    case CursorType::Angular: name = addAngularCursor(layoutId); break;
    case CursorType::Freehand: name = addFreeHandCursor(layoutId); break;
    case CursorType::Gate: name = addGateCursor(layoutId); break;
    case CursorType::Box: name = addBoxCursor(layoutId, 0); break;
    case CursorType::AngularBox: name = addAngularBox(layoutId); break;
    case CursorType::CorrectedBox: name = addCorrectedBox(layoutId); break;
    case CursorType::Hyperbolic: name = addHyperbolicCursor(layoutId); break;
    case CursorType::CartesianExtractor: name = addCartExtractorCursor(layoutId); break;
    default:
        // Frame extractors, the curve cursors, gates of the interface and
        // anything unknown are not made from a layout.
        return QString();
    }
    if (!saved.isNull() && !name.isEmpty()) {
        try {
            Transaction guard;
            Param* cursor = session()->findCursorOrAnnotation(name);
            QDomDocument document;
            document.appendChild(document.importNode(saved, true));
            zel::param::ParamDoc(document, 0).restore(cursor);
        } catch (const zel::Exception& e) {
            zel::logger::error(QStringLiteral("YView::addCursorFromLayout: %1").arg(e.message()));
        }
    }
    return name;
}

namespace {
int cursorTypeOf(zel::session::Cursor* cursor)
{
    return cursor->cursorType()->variantValue().toInt();
}
int pointQtyOf(zel::session::Cursor* cursor)
{
    return cursor->pointQty()->variantValue().toInt();
}
bool isExtractor(int type)
{
    return type == zel::enums::CursorType::FrameExtractor || type == zel::enums::CursorType::CartesianExtractor;
}
bool isPhysicalDepthAxis(int kind)
{
    return kind == zel::enums::Axis::X || kind == zel::enums::Axis::Z || kind == zel::enums::Axis::MetalPath;
}
zel::session::CursorPos* pointOf(zel::session::Cursor* cursor, int index)
{
    return static_cast<zel::session::CursorPos*>((*cursor->points())[index]);
}
} // namespace

void YView::linkCursors(YView* other, const QString& a, const QString& b)
{
    using zel::enums::CursorType;
    try {
        Transaction guard;
        zel::session::CursorList* list = session()->cursors();
        auto* from = static_cast<zel::session::Cursor*>((*list)[a]);
        auto* to = static_cast<zel::session::Cursor*>((*list)[b]);
        const int typeA = cursorTypeOf(from);
        const int typeB = cursorTypeOf(to);
        if (pointQtyOf(from) == 1 && pointQtyOf(to) == 1) {
            const bool sameOwner = from->ownerView()->variantValue() == to->ownerView()->variantValue();
            if (sameOwner && !isExtractor(typeA) && !isExtractor(typeB))
                return;
            const zel::session::CursorPos& p = *pointOf(from, 0);
            zel::session::CursorPos& q = *pointOf(to, 0);
            if (typeA == CursorType::Angular || typeB == CursorType::Angular) {
                zel::cursor::Axis(zel::enums::Axis::FocalLaw).link(p, q);
            } else if (other) {
                const int otherH = other->mHorizontalAxis.kind();
                const int otherV = other->mVerticalAxis.kind();
                for (const zel::cursor::Axis* axis : {&mHorizontalAxis, &mVerticalAxis}) {
                    const int kind = axis->kind();
                    if (kind == otherH || kind == otherV
                        || (isPhysicalDepthAxis(kind) && (isPhysicalDepthAxis(otherH) || isPhysicalDepthAxis(otherV))))
                        axis->link(p, q);
                }
            }
            zel::cursor::Axis(zel::enums::Axis::IndexEncoder).link(p, q);
            return;
        }
        const bool boxGate = (typeA == CursorType::Box && typeB == CursorType::Gate)
            || (typeA == CursorType::Gate && typeB == CursorType::Box);
        if (!boxGate)
            return;
        zel::session::Cursor* box = typeA == CursorType::Box ? from : to;
        zel::session::Cursor* gate = typeA == CursorType::Gate ? from : to;
        if (pointQtyOf(gate) != 2 || pointQtyOf(box) != 4) {
            zel::logger::error(QStringLiteral("YView::linkCursors: a gate needs 2 points and a box 4 (%1: %2, %3: %4)")
                                   .arg(gate->objectName())
                                   .arg(pointQtyOf(gate))
                                   .arg(box->objectName())
                                   .arg(pointQtyOf(box)));
            return;
        }
        const zel::cursor::Axis depth(zel::enums::Axis::Z);
        depth.link(*pointOf(box, 0), *pointOf(gate, 0));
        depth.link(*pointOf(box, 3), *pointOf(gate, 1));
        zel::cursor::Axis(zel::enums::Axis::Amplitude).link(*pointOf(box, 0), *pointOf(gate, 0));
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Error linking cursors (probably not in the same file): %1").arg(e.message()));
    }
}

QString YView::unlinkCursor(const QString& name)
{
    try {
        Transaction guard;
        auto* cursor = static_cast<zel::session::Cursor*>((*session()->cursors())[name]);
        if (isExtractor(cursorTypeOf(cursor)))
            return QCoreApplication::translate("YView", "Cannot unlink extractors.");
        for (Param* point : cursor->points()->children())
            static_cast<zel::session::CursorPos*>(point)->unlinkAll();
    } catch (const zel::Exception& e) {
        return QStringLiteral("Cannot unlink cursor, cursor not found?: %1").arg(e.message());
    }
    return QString();
}

void YView::cancelKey()
{
    if (zoomRectMode())
        setZoomRectMode(false);
    else
        mCursorManager.cancel();
}

void YView::zoomKey(bool in)
{
    if (!zoomRectMode()) {
        mCursorManager.zoom(in);
        return;
    }
    const QPointF centre(mData.mWidth / 2, mData.mHeight / 2);
    QWheelEvent event(centre, centre, QPoint(), QPoint(0, in ? 120 : -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    wheel(mWidget, &event);
}

void YView::stepKey(int steps, int direction)
{
    if (zoomRectMode()) {
        if (direction == 1)
            zoomStepHorizontal(steps * 5.0);
        else
            zoomStepVertical(steps * 5.0);
        return;
    }
    mCursorManager.stepKey(steps, direction);
}

void YView::setZoomRectMode(bool on)
{
    if (!mZoomRectAllowed)
        return;
    mData.mZoomRectMode = on;
    askForWidgetUpdate();
}

// Axes and orientation.

namespace {
zel::cursor::Axis shownAs(const zel::cursor::Axis& axis, int encodedAxes)
{
    if (axis.kind() == zel::enums::Axis::ScanEncoder && encodedAxes == 0)
        return zel::cursor::Axis(zel::enums::Axis::Frame);
    return axis;
}
} // namespace

zel::cursor::Axis YView::horizontalAxis() const
{
    const int o = mData.mOrientation;
    if (o == 2 || o == 3)
        return shownAs(mVerticalAxis, mScan.mEncoderAxisCount);
    if (o == 0 || o == 1)
        return shownAs(mHorizontalAxis, mScan.mEncoderAxisCount);
    return mHorizontalAxis;
}

zel::cursor::Axis YView::verticalAxis() const
{
    const int o = mData.mOrientation;
    if (o == 2 || o == 3)
        return shownAs(mHorizontalAxis, mScan.mEncoderAxisCount);
    if (o == 0 || o == 1)
        return shownAs(mVerticalAxis, mScan.mEncoderAxisCount);
    return mVerticalAxis;
}

bool YView::horizontalShowsFrames() const
{
    return horizontalAxis().kind() == zel::enums::Axis::ScanEncoder && !mEncoded;
}

bool YView::verticalShowsFrames() const
{
    return verticalAxis().kind() == zel::enums::Axis::ScanEncoder && !mEncoded;
}

namespace {
zel::cursor::Axis depthAware(const zel::cursor::Axis& data, int encodedAxes)
{
    zel::cursor::Axis axis = shownAs(data, encodedAxes);
    if (axis.kind() == zel::enums::Axis::MetalPath)
        return zel::cursor::Axis(zel::enums::Axis::Z);
    return axis;
}
} // namespace

zel::cursor::Axis YView::horizontalPositionAxis() const
{
    if (mData.mDepthPath != 1)
        return horizontalAxis();
    const int o = mData.mOrientation;
    if (o == 0 || o == 1)
        return depthAware(mHorizontalAxis, mScan.mEncoderAxisCount);
    if (o == 2 || o == 3)
        return depthAware(mVerticalAxis, mScan.mEncoderAxisCount);
    return zel::cursor::Axis(zel::enums::Axis::X);
}

zel::cursor::Axis YView::verticalPositionAxis() const
{
    if (mData.mDepthPath != 1)
        return verticalAxis();
    const int o = mData.mOrientation;
    if (o == 0 || o == 1)
        return depthAware(mVerticalAxis, mScan.mEncoderAxisCount);
    if (o == 2 || o == 3)
        return depthAware(mHorizontalAxis, mScan.mEncoderAxisCount);
    return zel::cursor::Axis(zel::enums::Axis::X);
}

int YView::axisUnit(const zel::cursor::Axis& axis) const
{
    const bool imperial = mScan.mUnitSystem == 1;
    switch (axis.kind()) {
    case zel::enums::Axis::ScanEncoder:
        if (mScan.mEncoderAxisCount == 0)
            return 44;
        return imperial ? 8 : 2;
    case zel::enums::Axis::MetalPath:
        if (mScan.mTravelMode == 2 || mScan.mTravelMode == 3)
            return 21;
        return imperial ? 8 : 2;
    case zel::enums::Axis::X:
    case zel::enums::Axis::Y:
    case zel::enums::Axis::Z:
    case zel::enums::Axis::IndexEncoder:
        return imperial ? 8 : 2;
    default:
        return axis.unit();
    }
}

void YView::setOrientation(int orientation, bool force)
{
    const bool changed = orientation != mData.mOrientation;
    mData.mOrientation = orientation;
    orientationChanged(orientation);
    if (!force && !mInitialising.load() && !changed)
        return;
    zel::cursor::Axis vertical = verticalAxis();
    zel::cursor::Axis horizontal = horizontalAxis();
    bool applicable = false;
    {
        Transaction guard;
        if (auto* entry = dynamic_cast<zel::session::View2dData*>((*session()->views())[mViewName]))
            applicable = entry->options()->depthPath()->isApplicable();
    }
    if (mData.mDepthPath == 1 && applicable) {
        if (vertical.kind() == zel::enums::Axis::Z)
            vertical = zel::cursor::Axis(zel::enums::Axis::MetalPath);
        else if (horizontal.kind() == zel::enums::Axis::Z)
            horizontal = zel::cursor::Axis(zel::enums::Axis::MetalPath);
    }
    mCursorManager.setAxisPair(zel::cursor::AxisPair(
        horizontal, vertical, mCursorAxesFlag, isMirroredHorizontally(), isMirroredVertically()));
    if (mNotify && !mInitialising.load() && changed) {
        notify(0);
        notify(5);
    }
}

void YView::setDepthPath(int value)
{
    mData.mDepthPath = value;
    setOrientation(mData.mOrientation, true);
    if (!mInitialising.load())
        notify(0);
}

void YView::setScrollingMode(int value)
{
    if (mInitialising.load() || value != mData.mScrollingMode) {
        mData.mScrollingMode = value;
        resize(mPendingWidth, mPendingHeight, nullptr);
    }
}

void YView::setEncodedScrollingMode(int value)
{
    if (mInitialising.load() || value != mData.mEncodedScrollingMode) {
        mData.mEncodedScrollingMode = value;
        resize(mPendingWidth, mPendingHeight, nullptr);
    }
}

void YView::setDepthPathMode(int value)
{
    const bool depth = value == 1;
    if (mInitialising.load() || depth != mData.mDepthMode) {
        mData.mDepthMode = depth;
        resize(mPendingWidth, mPendingHeight, nullptr);
    }
}

// Calibration zone and encoder position.

void YView::setCalibrationZoneMode(int mode)
{
    {
        DatafeedMutexLocker lock(this);
        mRenderContext->calibrationZoneMode = mode;
        mData.mCalibrationZoneShown = mode != 0;
    }
    refreshCalibrationZone();
}

void YView::refreshCalibrationZone()
{
    zel::logger::logExceptions(QStringLiteral("YView::refreshCalibrationZone"), [this] {
        DatafeedMutexLocker lock(this);
        QPolygonF polygon;
        {
            Transaction guard;
            mZoneParamsBreaker->setValue(false);
            const char* names[] = {nullptr, "sensitivityZonePoints", "tcgWizardZonePoints", "wedgeDelayZonePoints"};
            const int mode = mRenderContext->calibrationZoneMode;
            if (mode >= 1 && mode <= 3) {
                const QVariant points = valueOf(scan(), names[mode]);
                float h0 = 0, h1 = 1, v0 = 0, v1 = 1;
                horizontalRange(h0, h1);
                verticalRange(v0, v1);
                for (const QPointF& p : points.value<QPolygonF>()) {
                    const double fx = h1 != h0 ? (p.x() - h0) / (h1 - h0) : 0.0;
                    const double fy = v1 != v0 ? (p.y() - v0) / (v1 - v0) : 0.0;
                    polygon << QPointF(fx * mData.mWidth, fy * mData.mHeight);
                }
            }
        }
        mData.mZonePolygons = {polygon};
        mData.mZoneColors = {QColor(0, 255, 0, 64)};
    });
}

void YView::setEncoderPositions(double index, double scan, double third)
{
    bool indexOnly = false;
    for (const ViewPositionAxis& a : positionAxes()) {
        if (a.axisKind == zel::enums::Axis::IndexEncoder)
            indexOnly = true;
    }
    for (const ViewPositionAxis& a : positionAxes()) {
        if (a.axisKind == zel::enums::Axis::ScanEncoder)
            indexOnly = false;
    }
    if (indexOnly && !mScan.mAnalysis) {
        // Read, end the transaction, then lock: the data-feed lock comes first.
        bool otherLine = false;
        {
            Transaction guard(true);
            // The encoder's own grid: a frame's line reaches half a step to
            // either side of it.
            const zel::config::EncodersConfig::Encoder* indexAxis = config()->encoders()->indexAxis();
            otherLine = indexAxis->frameIndexAt(mScan.mIndexAxis.position) != indexAxis->frameIndexAt(index);
        }
        if (otherLine)
            clearLockedBuffer();
    }
    {
        DatafeedMutexLocker lock(this);
        mScan.mIndexAxis.position = index;
        mScan.mScanAxis.position = scan;
        mScan.mThirdPosition = third;
    }
    notify(9);
    notify(0);
}

void YView::clearLockedBuffer()
{
    DatafeedMutexLocker lock(this);
    if (mData.mDrawer)
        y2dClearBuffer(mData.mDrawer);
    clearDisplay();
    resizeColorBuffer(mData, 0, 0);
    mData.mFillColor = 0;
}

void YView::refreshEncPos()
{
    zel::logger::logExceptions(QStringLiteral("YView::refreshEncPos"), [this] {
        if (mScan.mAnalysis) {
            double index = 0.0, scanPos = 0.0;
            bool found = false;
            {
                Transaction guard;
                zel::session::Cursor* cursor = masterCursor();
                if (cursor && !cursor->points()->children().isEmpty()) {
                    auto* point = static_cast<zel::session::CursorPos*>(cursor->points()->children().first());
                    index = numberOf(point, "indexEncoder");
                    scanPos = numberOf(point, "scanEncoder");
                    found = true;
                }
            }
            if (found)
                setEncoderPositions(index, scanPos, 0.0);
        }
    });
    notify(9);
}

// The palette.

void YView::updatePalette()
{
    zel::logger::logExceptions(QStringLiteral("YView::updatePalette"), [this] {
        DatafeedMutexLocker lock(this);
        QString name;
        double low = 0.0, high = 100.0, range = 200.0;
        try {
            Transaction guard;
            mPaletteBreaker->setValue(false);
            auto* entry = dynamic_cast<zel::session::View2dData*>((*session()->views())[mViewName]);
            if (!entry)
                return;
            Param* o = entry->options();
            name = valueOf(o, "palette").toString();
            low = numberOf(o, "lowThreshold");
            high = numberOf(o, "highThreshold");
            // Amplitude mode spans the A-scan display range of the
            // preferences (100, 150 or 200 % of full screen height).
            if (intOf(o, "depthPathMode") == 0)
                range = aScanPercentFsh();
        } catch (const zel::Exception& e) {
            // A view whose entry is gone keeps the palette it has.
            zel::logger::error(QStringLiteral("Failed to update the palette: %1").arg(e.message()));
            return;
        }
        setPalette(name, low, high, range);
    });
    refreshData();
}

void YView::setPalette(const QString& name, double low, double high, double displayRange)
{
    DatafeedMutexLocker lock(this);
    auto found = zel::gui::colorPalettes.constFind(name);
    if (found == zel::gui::colorPalettes.constEnd()) {
        // No name is the options' default, which is the Rainbow palette.
        if (!name.isEmpty())
            zel::logger::error(QStringLiteral("palette \"%1\" does not exist, reverting to Rainbow palette").arg(name));
        found = zel::gui::colorPalettes.constFind(QStringLiteral("Rainbow"));
        if (found == zel::gui::colorPalettes.constEnd())
            return;
    }
    const ColorPalette& palette = found.value();
    mData.mPaletteName = palette.name;
    mData.mLowThreshold = low;
    mData.mHighThreshold = high;
    const bool mirrored = mScan.mRectification != 0 || mData.mDepthMode;
    const double offset = mirrored ? 0.0 : (200.0 - displayRange) / 400.0;
    mData.mPaletteStops = zel::gui::rescaleGradientStops(palette.stops, low / 200.0 + offset, high / 200.0 + offset, mirrored);
    const int n = 8189;
    QImage ramp(n + 1, 1, QImage::Format_RGB32);
    {
        QLinearGradient gradient(0, 0, n - 5, 0);
        gradient.setStops(mData.mPaletteStops);
        gradient.setSpread(QGradient::PadSpread);
        QPainter p(&ramp);
        p.fillRect(ramp.rect(), gradient);
    }
    mData.mColorTable.resize(ramp.width() + 3);
    for (int k = 0; k <= n; ++k)
        mData.mColorTable[k] = ramp.pixel(k, 0);
    // No amplitude may share the no-data colour, or a coverage gap would
    // read as an indication.
    mData.mColorTable[kNoDataColorIndex] = distinctNoDataColor(mData.mColorTable, palette.noDataColor.rgb());
    mData.mColorTable[kNoInterfaceColorIndex] = palette.noIftColor.rgb();
    mData.mColorTable[kFilteredColorIndex] = palette.filteredColor.rgb();
    if (mData.mDrawer)
        y2dSetBackgroundColor(mData.mDrawer, emptyAreaColor());
}
