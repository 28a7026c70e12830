// The frame's view factory: a layout record becomes the view of the
// requested type with its title, wiring, rulers, tags, cursors and
// annotations.
#include "views/class/yviewframe.h"

#include "views/class/framelookups.h"
#include "views/class/frame/paletteruler.h"
#include "views/class/frame/yviewinfobar.h"
#include "views/class/frame/yviewtag.h"
#include "views/class/yviewcreators.h"
#include "views/class/yviewwidget.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/yviewcursormanager.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionannotation.h"
#include "config/prefs.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanpa.h"
#include "config/scans/wizardtcgparams.h"
#include "config/scans/wizardvelocityparams.h"
#include "config/scans/scanlist.h"
#include "config/scans/lscan.h"
#include "config/scans/sscan.h"
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "paramsys/breaker.h"
#include "paramsys/paramdoc.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "session/views/palettemonitor.h"
#include "session/views/view2ddata.h"
#include "session/views/options/options2d.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QGridLayout>

#include <initializer_list>

using zel::param::Param;
using zel::param::Transaction;
namespace fl = framelookups;
using VT = zel::enums::View2dType;
using ST = zel::enums::Scan::Type;

namespace {

using Row = YViewFrame::FactoryRow;

// Type -> class -> title (translated by typeTitle); the rows that
// adaptViewType always replaces are marked adapted. A title names the view's
// kind, the same for recorded, scrolling and encoded data, so that a view
// keeps its name when its file is saved and opened again.
const Row kRows[] = {
    /* 0 */ {YViewFrame::Creatable, "YSLScan", QT_TRANSLATE_NOOP("YViewFrame", "S-Scan View")},
    /* 1 */ {YViewFrame::Creatable, "YAScan", QT_TRANSLATE_NOOP("YViewFrame", "A-Scan View")},
    /* 2 */ {YViewFrame::Adapted, nullptr, nullptr},
    /* 3 */ {YViewFrame::Adapted, nullptr, nullptr},
    /* 4 */ {YViewFrame::Creatable, "YThicknessBScan",
             QT_TRANSLATE_NOOP("YViewFrame", "Thickness B-Scan View")},
    /* 5 */ {YViewFrame::Creatable, "YThicknessBScanEnc",
             QT_TRANSLATE_NOOP("YViewFrame", "Thickness B-Scan View")},
    /* 6 */ {YViewFrame::Creatable, "YThicknessBScanScrolling",
             QT_TRANSLATE_NOOP("YViewFrame", "Thickness B-Scan View")},
    /* 7 */ {YViewFrame::Creatable, "YCScan", QT_TRANSLATE_NOOP("YViewFrame", "C-Scan View")},
    /* 8 */ {YViewFrame::Creatable, "YDScan", QT_TRANSLATE_NOOP("YViewFrame", "D-Scan View")},
    /* 9 */ {YViewFrame::Creatable, "YSLScan", QT_TRANSLATE_NOOP("YViewFrame", "L-Scan View")},
    /* 10 */ {YViewFrame::NotImplemented, nullptr, nullptr},
    /* 11 */ {YViewFrame::NotImplemented, nullptr, nullptr},
    /* 12 */ {YViewFrame::NotImplemented, nullptr, nullptr},
    /* 13 */ {YViewFrame::NotImplemented, nullptr, nullptr},
    /* 14 */ {YViewFrame::Creatable, "YTopView", QT_TRANSLATE_NOOP("YViewFrame", "Top View")},
    /* 15 */ {YViewFrame::NotImplemented, nullptr, nullptr},
    /* 16 */ {YViewFrame::Creatable, "YEndView", QT_TRANSLATE_NOOP("YViewFrame", "End View")},
    /* 17 */ {YViewFrame::Creatable, "YNCSScan", QT_TRANSLATE_NOOP("YViewFrame", "Non-Corrected View")},
    /* 18 */ {YViewFrame::Adapted, nullptr, nullptr},
    /* 19 */ {YViewFrame::Creatable, "YScrollingCScan", QT_TRANSLATE_NOOP("YViewFrame", "C-Scan View")},
    /* 20 */ {YViewFrame::Creatable, "YScrollingEnd", QT_TRANSLATE_NOOP("YViewFrame", "End View")},
    /* 21 */ {YViewFrame::Creatable, "YScrollingTop", QT_TRANSLATE_NOOP("YViewFrame", "Top View")},
    /* 22 */ {YViewFrame::Creatable, "YScrollingBScan", QT_TRANSLATE_NOOP("YViewFrame", "D-Scan View")},
    /* 23 */ {YViewFrame::Creatable, "YScrollingTOFDScan", QT_TRANSLATE_NOOP("YViewFrame", "TOFD View")},
    /* 24 */ {YViewFrame::Adapted, nullptr, nullptr},
    /* 25 */ {YViewFrame::Creatable, "YCScanEnc", QT_TRANSLATE_NOOP("YViewFrame", "C-Scan View")},
    /* 26 */ {YViewFrame::Creatable, "YDScanEncScrolling", QT_TRANSLATE_NOOP("YViewFrame", "D-Scan View")},
    /* 27 */ {YViewFrame::Creatable, "YTOFDViewEnc", QT_TRANSLATE_NOOP("YViewFrame", "TOFD View")},
    /* 28 */ {YViewFrame::Creatable, "YTopViewEnc", QT_TRANSLATE_NOOP("YViewFrame", "Top View")},
    /* 29 */ {YViewFrame::Creatable, "YEndViewEnc", QT_TRANSLATE_NOOP("YViewFrame", "End View")},
    /* 30 */ {YViewFrame::Creatable, "YAScan", QT_TRANSLATE_NOOP("YViewFrame", "A-Scan View")},
    /* 31 */ {YViewFrame::Creatable, "YTOFDView", QT_TRANSLATE_NOOP("YViewFrame", "TOFD View")},
    /* 32 */ {YViewFrame::Unsupported, nullptr, nullptr},
    /* 33 */ {YViewFrame::Unsupported, nullptr, nullptr},
    /* 34 */ {YViewFrame::Unsupported, nullptr, nullptr},
    /* 35 */ {YViewFrame::Unsupported, nullptr, nullptr},
    /* 36 */ {YViewFrame::Creatable, "YMergedCScan", QT_TRANSLATE_NOOP("YViewFrame", "Merged C-Scan View")},
    /* 37 */ {YViewFrame::Creatable, "YMergedTopView", QT_TRANSLATE_NOOP("YViewFrame", "Merged Top View")},
    /* 38 */ {YViewFrame::NotImplemented, nullptr, nullptr},
    /* 39 */ {YViewFrame::NotImplemented, nullptr, nullptr},
    /* 40 */ {YViewFrame::Creatable, "YMergedCScanEnc",
             QT_TRANSLATE_NOOP("YViewFrame", "Merged C-Scan View")},
    /* 41 */ {YViewFrame::NotImplemented, nullptr, nullptr},
    /* 42 */ {YViewFrame::NotImplemented, nullptr, nullptr},
    /* 43 */ {YViewFrame::Creatable, "YSensitivityCurveView",
             QT_TRANSLATE_NOOP("YViewFrame", "Sensitivity Curve View")},
    /* 44 */ {YViewFrame::Creatable, "YTcgCalibCurveView",
             QT_TRANSLATE_NOOP("YViewFrame", "TCG Calibration Curve View")},
    /* 45 */ {YViewFrame::Creatable, "YWedgeDelayCurveView",
             QT_TRANSLATE_NOOP("YViewFrame", "Wedge Delay Curve View")},
};
// The row's index is the type number, so rows must stay in order without gaps. The count follows
// the array: 46 rows, so types 0 to 45 have one.
const int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

// Text for the fatal log entry in createView, which names the load function rather than the helper
// that found the type.
const char* const kLoadFunction = "virtual void YViewFrame::loadViewInfo(StViewInfo*, const StLayoutContext&)";

// Marks the view as being set up for the duration of the scope, also when a
// step throws.
struct InitialisingGuard
{
    // The view must not be null and must outlive the guard, which keeps the bare pointer.
    explicit InitialisingGuard(YView* view)
        : mView(view)
    {
        mView->setInitialising(true);
    }
    // In createView the guard lives inside the try block, so this runs before the catch handler
    // deletes the view. Moved outside the try, it would write to a deleted object.
    ~InitialisingGuard() { mView->setInitialising(false); }
    YView* mView;
};

// The program's preferences; the tree's exception when there are none.
zel::config::Prefs* programPrefs()
{
    // A missing system and a missing or differently typed preferences object end alike in the
    // exception below, so callers get a non-null pointer or none at all. Both callers catch it.
    zel::param::System* system = zel::param::System::instance();
    auto* prefs = system ? dynamic_cast<zel::config::Prefs*>(system->prefs()) : nullptr;
    if (!prefs)
        throw zel::Exception(QStringLiteral("no preferences to watch"), zel::Exception::SeverityMissing);
    return prefs;
}

QString cursorNameByLayoutId(zel::session::Session* session, int layoutId)
{
    // A null result and the tree's exception both come out as an empty string, which createView
    // takes as "not found" and logs.
    try {
        if (zel::session::Cursor* cursor = session->cursors()->cursorByLayoutId(layoutId))
            return cursor->objectName();
    } catch (const zel::Exception&) {
        // No such cursor: no name.
    }
    return QString();
}

} // namespace

// Maps a stored type to the variant for the current data source. Stored type 8 stays 8 in
// analysis, becomes 22 live on time and 26 live on an encoder; stored 26 opened in analysis comes
// back as 8. Since the stored type may be any variant of its kind, one record serves all three
// situations.
int YViewFrame::adaptViewType(int storedType, const StLayoutContext& context)
{
    // Columns: analysis, live time-based, live encoded.
    struct Adaptation
    {
        // The lists' backing arrays live as long as the static table that holds them.
        std::initializer_list<int> stored;
        int analysis, timeBased, encoded;
    };
    // No type is in two groups, and each result belongs to its own group, so adapting a type again
    // in the same context changes nothing. Keep both properties when adding a row. Types 36 and 40
    // have no separate time-based variant, so 36 stands in both of the first two columns.
    static const Adaptation table[] = {
        {{2, 3, 8, 18, 22, 24, 26}, 8, 22, 26},
        {{4, 5, 6}, 4, 6, 5},
        {{7, 19, 25}, 7, 19, 25},
        {{14, 21, 28}, 14, 21, 28},
        {{16, 20, 29}, 16, 20, 29},
        {{23, 27, 31}, 31, 23, 27},
        {{36, 40}, 36, 36, 40},
    };
    for (const Adaptation& a : table) {
        if (std::find(a.stored.begin(), a.stored.end(), storedType) == a.stored.end())
            continue;
        // Encoder setup plays no part in analysis, so this test comes before it.
        if (!context.live)
            return a.analysis;
        // The comparison relies on the order of the setup values: everything up to and including
        // TimeBased counts as time-based, everything after it as encoded.
        return context.encoderSetup <= zel::enums::Encoder::Setup::TimeBased ? a.timeBased : a.encoded;
    }
    // A type outside the groups passes through unchanged, for example 0 or 1, and also an invalid
    // one such as 99, which factoryRow then reports as unsupported.
    return storedType;
}

YViewFrame::FactoryRow YViewFrame::factoryRow(int type)
{
    // Keeps a type read from a layout from indexing outside the table: -1 or 46 gives an
    // unsupported row with null names.
    if (type < 0 || type >= kRowCount)
        return FactoryRow{Unsupported, nullptr, nullptr};
    return kRows[type];
}

QString YViewFrame::typeTitle(int type, int scanType)
{
    // Rows that are not creatable carry a null title, so they must leave before the translation
    // below.
    const FactoryRow row = factoryRow(type);
    if (row.kind != Creatable)
        return QString();
    // Only a sectorial scan's beams fan out; the others' are side by side,
    // as the report names them too.
    if (type == VT::SLScan && scanType != ST::Sectorial)
        return tr("L-Scan View");
    // The table holds only marked source text. It is translated here, at each call, in the same
    // "YViewFrame" context the marks name, so the result follows the language installed at that
    // time.
    return tr(row.title);
}

// Sets label and kind on every path, so a caller may pass uninitialised or old strings. createTags
// passes mCurveKind itself as the output.
YViewFrame::CurveStatusLeaf* YViewFrame::curveStatus(zel::config::Scan* scan, QString& label, QString& kind)
{
    switch (scan->dac().dacOrTcgSelection()->value().toInt()) {
    case zel::enums::Scan::CurveType::DAC:
        label = QCoreApplication::translate("YViewFrame", "DAC", "DAC Calibration Indicator");
        kind = QStringLiteral("dac");
        return scan->dac().dacCalStatus();
    case zel::enums::Scan::CurveType::DGS:
        label = QCoreApplication::translate("YViewFrame", "DGS", "DGS Calibration Indicator");
        kind = QStringLiteral("dgs");
        return scan->dgs().dgsCalStatus();
    // Every selection other than DAC and DGS is treated as TCG, so the function has an answer for
    // any value.
    default:
        label = QCoreApplication::translate("YViewFrame", "TCG", "TCG Calibration Indicator");
        kind = QStringLiteral("tcg");
        return scan->tcg().tcg()->calStatus();
    }
}

void YViewFrame::loadViewInfo(StViewInfo* info, const StLayoutContext& context)
{
    // Without a record nothing is touched: the base class is not called and no record is kept.
    if (!info) {
        zel::logger::error(QStringLiteral("YViewFrame::loadViewInfo: no view record"));
        return;
    }
    LayoutItem::loadViewInfo(info, context);
    // Copied before createView, which may return false or throw, so the record is there for saving
    // even when no view comes of it.
    mLoadedRecord = *info;
    mHasLoadedRecord = true;
    takeFrameNumber();
    if (!createView(info, context))
        return;
    // Cleared on every way out, an exception included.
    mLoading = true;
    struct LoadingScope
    {
        // A reference to the member, so the destructor resets mLoading itself. While it is set,
        // the ensure functions make their widgets but leave out the refresh, which follows once
        // near the end of this method. The normal path clears the flag earlier; the second reset
        // then changes nothing.
        bool& flag;
        ~LoadingScope() { flag = false; }
    } loading{mLoading};

    // Tags, rulers and cursors: the view exists from here on.
    // The kind of view may have turned the measures off as it was made: a
    // bar shown now would be hidden again by the option's notice, and the
    // view laid out and drawn twice. The bar is made only where it shows.
    createFrameWidgets();
    // The bar is null here when the option is off, since createFrameWidgets makes it only for a
    // visible one.
    if (mInfoBar) {
        mInfoBar->setVisible(mInfoBarVisible);
    }
    // The other half of the link that createView made with setWidget. It waits until createView
    // has succeeded, because the failure path there deletes the view.
    mWidget->setView(mView);
    SetShowHideRulersGrid(mRulersGridMask);

    // Restored before the two connections below, so the cursors added one by one do not each run
    // slotCursorsChanged. The single call with a null cursor afterwards covers them all.
    restoreCursors(*info);
    // Read after the restore, because a change of current cursor during it was not yet connected
    // to the frame.
    mCursorId = mView->cursorManager().currentCursorName();
    connect(&mView->cursorManager(), &YViewCursorManager::cursorListChanged, this, &YViewFrame::slotCursorsChanged);
    connect(&mView->cursorManager(), &YViewCursorManager::currentCursorChanged, this,
        &LayoutItem::slotCursorGotFocus);
    slotCursorsChanged(nullptr);

    // Analysis views only, and after restoreCursors, so the cursors of the record are handled
    // first.
    if (!context.live) {
        mView->cursors().addCartExtractorCursor(-1);
        mView->cursors().addCrosshair();
    }
    // Tags and rulers once, for what the steps above set up.
    mLoading = false;
    if (mInfoBar) {
        UpdateViewTagsBar();
        mInfoBar->setVisible(mInfoBarVisible);
    }
    // Outside the test for the bar, as rulers do not depend on it. Rulers made while mLoading was
    // set have had no adjustment from ensureRulers yet and get it here.
    AdjustRulers();
    try {
        Transaction guard;
        // Fetched before the first connection: when the preferences are missing, none of the
        // connections below is made and the palette is not watched. The exception is only logged,
        // and the load goes on.
        zel::config::Prefs* prefs = programPrefs();
        // These three settings lie outside the view's own options, so wireViewEntry does not cover
        // them. A change of any one has the tags rebuilt.
        mView->config()->inspection()->encodedAxisReference()->connectAffectedTo(
            this, SLOT(RebuildViewTagsBar()));
        prefs->unitSystem().connectAffectedTo(this, SLOT(RebuildViewTagsBar()));
        prefs->language().connectAffectedTo(this, SLOT(RebuildViewTagsBar()));
        if (zel::session::View2dData* entry = viewEntry())
            zel::session::PaletteMonitor::watchPalette(entry);
    } catch (const zel::Exception& e) {
        zel::logger::warn(QStringLiteral("Exception received in YViewFrame::loadViewInfo : ") + e.message());
    }
    const auto isEncoderAxis = [](const zel::cursor::Axis& axis) {
        return axis.kind() == zel::enums::Axis::ScanEncoder || axis.kind() == zel::enums::Axis::IndexEncoder;
    };
    // One encoder axis is enough, horizontal or vertical. For a view with none, the timer is not
    // started here.
    if (isEncoderAxis(mView->horizontalAxis()) || isEncoderAxis(mView->verticalAxis()))
        mRulerIndicatorTimer.start();
    mWidget->show();
    // The refresh that ensurePaletteRuler leaves out during a load. If the option call after it is
    // the first to need the palette ruler, that ruler fetches its own values, since mLoading is
    // false by now.
    SlotPaletteValueChanged();
    SlotPaletteOptionChanged();
}

// Resolves names in the tree, picks the class, makes the view, wires its entry and initialises it,
// in that order. False means the frame has no view and loadViewInfo must stop. An exception from
// the first block passes through to the caller of loadViewInfo.
bool YViewFrame::createView(StViewInfo* info, const StLayoutContext& context)
{
    // Only these strings and the scan type are carried out of the transaction block; the file,
    // session and scan pointers end with it.
    QString fileName;
    QString scanName;
    QString masterCursor;
    QString referenceCursor;
    QString scanShortName;
    int scanType = -1;
    {
        // A file or scan that does not exist lets the tree's exception leave
        // for the layout loader, before anything is built.
        Transaction a;
        // The context wins over the record, for the file here and for the scan below, so a layout
        // can be applied to another file than the one it names.
        fileName = !context.fileName.isEmpty() ? context.fileName : info->fileName;
        auto* file = static_cast<zel::config::File*>(fl::child(zel::param::System::instance()->files(), fileName));
        Param* scans = file->config()->scans();
        if (!context.scanName.isEmpty()) {
            scanName = fl::child(scans, context.scanName)->objectName();
        } else {
            const QList<Param*>& list = scans->children();
            // -1 stands for "no scan given" and selects the first. With two scans, -1 and 0 give
            // index 0, 1 gives the second, and 2 is refused. With an empty list even index 0 is
            // refused.
            const int id = info->scanId == -1 ? 0 : info->scanId;
            if (id < 0 || id >= list.size()) {
                zel::logger::error(QStringLiteral("MAJOR ERROR IN YViewFrame::loadViewInfo: can't find requested scan "
                                                  "ID to create the view, ABORT."));
                return false;
            }
            scanName = list.at(id)->objectName();
        }
        if (scanName.isEmpty())
            return false;
        auto* session = static_cast<zel::session::Session*>(file->session());
        // An empty master cursor name has two origins: the record asks for none, which is normal
        // and silent, or the lookup failed, which is logged. The view is created with the empty
        // name either way.
        if (!info->noDataCursor) {
            masterCursor = cursorNameByLayoutId(session, info->dataCursor);
            if (masterCursor.isEmpty())
                zel::logger::error(QStringLiteral("Error in YViewFrame::loadViewInfo, can't find master cursor!!!"));
        }
        // -1 means the record has no reference cursor. A failed lookup leaves the name empty, and
        // wireViewEntry then leaves the entry's reference cursor as it is.
        if (info->referenceCursor != -1) {
            referenceCursor = cursorNameByLayoutId(session, info->referenceCursor);
            if (referenceCursor.isEmpty())
                zel::logger::error(QStringLiteral("Error in YViewFrame::loadViewInfo, can't find refCursor!!!"));
        }
        // Both ways of choosing the scan meet here by name, so what follows need not know which
        // one was used.
        auto* scan = static_cast<zel::config::Scan*>(fl::child(scans, scanName));
        scanShortName = scan->uiNameShort();
        scanType = scan->scanType()->variantValue().toInt();
    }
    mRulersGridMask = 0;

    // The adapted type is used for the class and the title only; mSubType keeps the stored one.
    const int type = adaptViewType(mSubType, context);
    const FactoryRow row = factoryRow(type);
    // The adapted rows 2, 3, 18 and 24 are all in the first group of adaptViewType, so none should
    // arrive here. The test catches the two tables getting out of step, as such a row has no class
    // name.
    if (row.kind == Unsupported || row.kind == Adapted) {
        zel::logger::errorf("thread:\"%s\" - Unsupported View", zel::logger::threadName());
        return false;
    }
    // The row's kind is tested first, so a null class name does not reach the lookup. The second
    // test treats a class that is in the table but not registered with the creators as not
    // implemented too.
    if (row.kind == NotImplemented || !YViewCreators::contains(QString::fromLatin1(row.className))) {
        zel::logger::fatalf("thread:\"%s\" - ASSERT: view type not implemented yet in %s", zel::logger::threadName(),
            kLoadFunction);
        return false;
    }

    // A view that cannot be built leaves the frame without a view; the
    // program goes on.
    try {
        mView = YViewCreators::create(QString::fromLatin1(row.className), fileName, scanName, masterCursor);
    } catch (...) {
        // Catches every exception type, where the later steps of this method catch only
        // zel::Exception.
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("YViewFrame::loadViewInfo: can't create the view: ") + message);
        });
        mView = nullptr;
    }
    // Covers a creator that returns null as well as one that threw.
    if (!mView)
        return false;
    // A name is remembered only for a cursor the view made itself; one taken from the layout
    // leaves the member as it was.
    if (mView->cursors().ownsMasterCursor()) {
        try {
            mOwnMasterCursor = mView->masterCursorName();
        } catch (const zel::Exception&) {
            // The view has no master cursor yet: nothing to remember.
        }
    }
    // Set only once the view exists. wireViewEntry writes the title into the entry and
    // ensureInfoBar hands the scan, file and view names to the bar, so these lines must come
    // before both.
    mScanName = scanName;
    mFileId = fileName;
    mViewId = mView->viewName();
    // Frame number 3 on a sectorial scan with the short name "S1" and type 0 gives "3: S1 | S-Scan
    // View". The last two texts go in with one arg call, so a "%3" inside a scan name is not taken
    // for a place marker.
    mViewTitle = QStringLiteral("%1: %2 | %3").arg(mViewNumber).arg(scanShortName, typeTitle(type, scanType));
    connect(mView, &YView::signalCloseEvent, this, &LayoutItem::signalCloseEvent);

    // Before initialize(), so the view starts with the options restored from the record rather
    // than with defaults that change right after.
    wireViewEntry(*info, referenceCursor);

    try {
        InitialisingGuard initialising(mView);
        // Before the view watches its options: a change of their
        // availability after it would make the new view lay itself out and
        // restart its data feed a second time.
        SetOptionsAvailability();
        mView->initialize();
        // Installed after initialize(), so what the view reports during its setup does not reach
        // the frame by this route. The lambda holds the frame's bare pointer, which is why the
        // failure path removes it first.
        mView->setNotifier([this](unsigned code) { ViewNotify(this, 0, code); });
        mView->setWidget(mWidget);
        mView->installEventFilter(this);
        Transaction guard;
        mRulerOptionBreaker->setValue(zel::BaseType<bool>(true));
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YViewFrame::loadViewInfo: can't initialize the view: ") + e.message());
        // The notifier and the signal connections go before the delete, so that nothing the view
        // does while it is destroyed calls back into the frame.
        mView->setNotifier(nullptr);
        mView->disconnect(this);
        delete mView;
        // Null is what the rest of the class tests to see that there is no view.
        mView = nullptr;
        mViewId.clear();
        return false;
    }
    return true;
}

// Connects the frame's slots to the entry's leaves, then restores the stored options. The steps
// run in order under one try: an exception skips those after it, is logged, and the view still
// loads with what was wired so far.
void YViewFrame::wireViewEntry(const StViewInfo& info, const QString& referenceCursor)
{
    try {
        Transaction b;
        zel::session::View2dData* entry = viewEntry();
        if (!entry)
            return;
        // An empty name leaves the entry's own reference cursor in place instead of clearing it.
        if (!referenceCursor.isEmpty())
            entry->referenceCursor()->setVariantValue(referenceCursor);
        entry->title()->setVariantValue(mViewTitle);
        zel::session::ViewOptions2dData* o = entry->options();
        // The eight ruler and grid flags feed one breaker with one slot, so the frame does not
        // need a connection for each.
        for (zel::param::Param* flag : std::initializer_list<zel::param::Param*>{o->topRuler(), o->bottomRuler(),
                 o->leftRuler(), o->rightRuler(), o->circularRuler(), o->horizontalGrid(), o->verticalGrid(), o->dots()})
            mRulerOptionBreaker->addDependency(flag);
        mRulerOptionBreaker->connectAffectedTo(this, SLOT(SlotRulerOptionChanged()));
        o->envelopeMode()->connectAffectedTo(this, SLOT(SlotEnvelopeOptionChanged()));
        o->referenceAScan()->connectAffectedTo(this, SLOT(SlotReferenceOptionChanged()));
        o->viewTag()->connectAffectedTo(this, SLOT(SlotViewTagOptionChanged()));
        o->palettePos()->connectAffectedTo(this, SLOT(SlotPaletteOptionChanged()));
        // Options that change what the palette ruler shows share one slot. The reference cursor
        // and the scan's rectification belong to the same group but live outside the view's
        // options, hence the separate connections below.
        for (zel::param::Param* value : std::initializer_list<zel::param::Param*>{
                 o->depthPathMode(), o->palette(), o->lowThreshold(), o->highThreshold()})
            value->connectAffectedTo(this, SLOT(SlotPaletteValueChanged()));
        entry->referenceCursor()->connectAffectedTo(this, SLOT(SlotPaletteValueChanged()));
        mView->scan()->gain().signalRectification()->connectAffectedTo(this, SLOT(SlotPaletteValueChanged()));
        programPrefs()->aScanDisplayRange.connectAffectedTo(this, SLOT(SlotRefAmplitudeChanged()));
        // A part may have no thickness. When it has one, the leaf in user units is watched if
        // there is one, otherwise the leaf itself.
        if (zel::param::Leaf* thickness = mView->config()->part()->thickness()) {
            Param* ui = thickness->uiLeaf() ? thickness->uiLeaf() : thickness;
            ui->connectAffectedTo(this, SLOT(AdjustRulers()));
        }
        // A damaged options element is logged; what it could not set keeps
        // its default and the frame loads.
        if (!info.options.isNull()) {
            // A try of its own, so that a damaged element does not skip the palette naming after
            // it.
            try {
                zel::param::ParamDoc(info.options, 0).restore(o);
            } catch (const zel::Exception& e) {
                zel::logger::error(QStringLiteral("YViewFrame::loadViewInfo: can't restore the view options: ")
                    + e.message());
            }
        }
        // Options restored without a palette name show the preferred one.
        fl::namePreferredPalette(o);
    } catch (const zel::Exception& e) {
        zel::logger::warn(
            QStringLiteral("YViewFrame::loadViewInfo: wiring to the view entry stopped: ") + e.message());
    }
}

void YViewFrame::createFrameWidgets()
{
    // Must come first: ensureInfoBar does nothing while this is false.
    mFrameWidgetsMade = true;
    // Brings mInfoBarVisible up to date before it decides whether the bar is made at all.
    readViewTagOption();
    if (mInfoBarVisible)
        ensureInfoBar();
}

void YViewFrame::ensureInfoBar()
{
    // Makes repeated calls harmless and refuses a call that comes before the view or the frame's
    // widgets exist.
    if (mInfoBar || !mView || !mFrameWidgetsMade)
        return;
    mInfoBar = new YViewInfoBar(this);
    mInfoBar->setViewInfo(mView->viewType(), mFileId, mScanName, mViewId);
    mInfoBar->installEventFilter(this);
    placeInfoBar(true);
    mInfoBar->hide();
    // After mInfoBar is set and described, since createTags adds its tags straight to it.
    createTags(mView->cursors().ownsMasterCursor());
    // A load gives the bar its gates and its tags at its end; after it, the
    // bar gets them now, and its place for the frame's size, as a bar made
    // with the frame had them.
    if (mLoading)
        return;
    zel::logger::logExceptions(QStringLiteral("YViewFrame::ensureInfoBar"), [this] {
        // Uses the frame's present size; the layout pass does nothing when that is below 2 pixels
        // either way, and a later resize then places the bar.
        watchGateTriggers();
        layoutFrame(width(), height());
    });
}

void YViewFrame::makeRulers()
{
    // The four rulers are made together, so the top one stands for all of them.
    if (mTopRuler || !mView)
        return;
    // Opposite rulers share an axis: top and bottom the horizontal one, left and right the
    // vertical one.
    const zel::cursor::Axis horizontal = mView->horizontalAxis();
    const zel::cursor::Axis vertical = mView->verticalAxis();
    mTopRuler = new Ruler(this, Ruler::Top, horizontal);
    mBottomRuler = new Ruler(this, Ruler::Bottom, horizontal);
    mLeftRuler = new Ruler(this, Ruler::Left, vertical);
    mRightRuler = new Ruler(this, Ruler::Right, vertical);
    // The rulers surround the grid cell at row 3, column 3. Column 1, left of the left ruler, is
    // for the palette ruler.
    mLayout->addWidget(mTopRuler, 2, 3);
    mLayout->addWidget(mBottomRuler, 4, 3);
    mLayout->addWidget(mLeftRuler, 3, 2);
    mLayout->addWidget(mRightRuler, 3, 4);
    // With the maximum equal to the minimum, a ruler's thickness is fixed while its length still
    // follows the view. The two loops differ because thickness is height for one pair and width
    // for the other.
    for (Ruler* ruler : { mTopRuler, mBottomRuler })
        ruler->setMaximumHeight(ruler->minimumSize().height());
    for (Ruler* ruler : { mLeftRuler, mRightRuler })
        ruler->setMaximumWidth(ruler->minimumSize().width());
    for (Ruler* ruler : { mTopRuler, mBottomRuler, mLeftRuler, mRightRuler }) {
        // Hidden until a layout pass shows it: the layout would otherwise
        // show a new child of a shown frame by itself.
        ruler->hide();
        connect(ruler, &Ruler::bigTicksChanged, this, &YViewFrame::slotRulerTicksChanged);
    }
}

void YViewFrame::ensureRulers() const
{
    // Also ends the recursion: the adjustment below may ask for a ruler through the accessors,
    // which call this method again.
    if (mTopRuler || !mView)
        return;
    // The accessors are const but create on demand, so the cast is confined to this method and
    // ensurePaletteRuler.
    auto* self = const_cast<YViewFrame*>(this);
    self->makeRulers();
    // Shown as the mask says and with their scales, as a layout pass leaves
    // them; a load in progress adjusts them when it ends.
    Ruler* rulers[] = { mTopRuler, mBottomRuler, mLeftRuler, mRightRuler };
    // Bits 0 to 3 of the mask follow the order of the array: top, bottom, left, right. A mask of 5
    // (bits 0 and 2) shows the top and left rulers. Changing either order alone would show the
    // wrong ruler.
    for (int bit = 0; bit < 4; ++bit)
        rulers[bit]->setVisible((mRulersGridMask & (1 << bit)) != 0);
    if (!mLoading)
        self->AdjustRulers();
}

void YViewFrame::ensurePaletteRuler() const
{
    if (mPaletteRuler || !mView)
        return;
    auto* self = const_cast<YViewFrame*>(this);
    auto* ruler = new PaletteRuler(self);
    ruler->hide();
    // Lets eventFilter see the ruler's resizes, which it needs to refit the threshold.
    ruler->installEventFilter(self);
    ruler->showIndicator(Ruler::Indicator4);
    ruler->setIndicatorColor(Ruler::Indicator4, QColor(Qt::cyan));
    // A starting range over the upper half, 0.5 to 1.0, until the palette values are applied.
    ruler->setIndicatorStart(Ruler::Indicator4, 0.5);
    ruler->setIndicatorEnd(Ruler::Indicator4, 1.0);
    ruler->setIndicatorStyle(Ruler::Indicator4, Ruler::Range);
    ruler->setIndicatorMovable(Ruler::Indicator4, true);
    // Connected after the starting range is set, so setting it cannot reach the slot as if the
    // user had moved the threshold.
    connect(ruler, &Ruler::signalIndicatorMoved, self, &YViewFrame::slotPaletteThresholdChanged);
    mLayout->addWidget(ruler, 3, 1);
    // Set before the refresh below: a request for the palette ruler from there would otherwise
    // make a second one.
    self->mPaletteRuler = ruler;
    // With the palette shown now; a load in progress gives it at its end.
    if (!mLoading)
        self->SlotPaletteValueChanged();
}

// The value tags and calibration indicators made once per load.
void YViewFrame::createTags(bool ownMaster)
{
    // Other view types get no tags from here.
    const int type = mView->viewType();
    if (type != VT::SLScan && type != VT::AScan && type != VT::LScan)
        return;
    try {
        Transaction guard;
        zel::config::Scan* scan = mView->scan();
        const int scanType = scan->scanType()->variantValue().toInt();
        // A view that follows a cursor given by the layout gets at most one tag, and only as an
        // A-scan: the position of that cursor. The calibration indicators below are for views with
        // their own master cursor.
        if (!ownMaster) {
            if (type != VT::AScan)
                return;
            // Also ensures that index 0 below exists.
            zel::session::Cursor* master = mView->masterCursor();
            if (!master || master->points()->children().isEmpty())
                return;
            zel::session::CursorPos* point = (*master->points())[0];
            auto* current = fl::leaf<zel::BaseType<bool>>(master->isCurrent());
            // A sectorial scan identifies the beam by its angle, a linear one by its focal law
            // number. Other scan types get no tag.
            if (scanType == ST::Sectorial)
                mInfoBar->addValueTag(new YViewTag(
                    mInfoBar, QString(), fl::uiLeaf<zel::datatype::Angle>(point->angle()), current));
            else if (scanType == ST::Linear)
                mInfoBar->addValueTag(new YViewTag(
                    mInfoBar, tr("# FL"), fl::uiLeaf<zel::datatype::IntegerIndex>(point->focalLaw()), current));
            return;
        }
        if (type == VT::AScan || type == VT::LScan) {
            const QString dB = zel::param::unitToString(zel::param::Unit(13), false);
            mInfoBar->addValueTag(new YViewTag(mInfoBar, dB, fl::leaf<zel::BaseType<QString>>(scan->gain().gainInfo())));
        }
        // Both path limits are watched for every scan; the angles depend on the kind. That makes
        // four leaves for a sectorial scan, three for a linear one and two for the rest. The class
        // and the scan type must agree before an angle is added.
        QList<zel::param::Param*> watched = {scan->paths().startPath(), scan->paths().stopPath()};
        if (auto* sectorial = dynamic_cast<zel::config::SScan*>(scan); sectorial && scanType == ST::Sectorial)
            watched << sectorial->startAngle() << sectorial->stopAngleAdj();
        else if (auto* linear = dynamic_cast<zel::config::LScan*>(scan); linear && scanType == ST::Linear)
            watched << linear->angle();
        for (zel::param::Param* leaf : watched)
            leaf->connectAffectedTo(this, SLOT(slotScanParamChanged()));
        using Status = zel::enums::CalibrationStatus::Value;
        // A click on an indicator asks for its calibration.
        auto indicator = [this](const QString& label, Param* status, const QString& kind) {
            auto* tag = new YViewTag(mInfoBar, label, fl::leaf<Status>(status));
            tag->setCursor(Qt::PointingHandCursor);
            // The kind is captured by value because the click comes long after the string passed
            // in is gone.
            tag->setClickHandler([this, kind] { emit calibrationTagClicked(kind); });
            mInfoBar->addIndicatorTag(tag);
        };
        indicator(tr("Vel", "Velocity Calibration Indicator"), scan->paths().velocityWizard()->velocityCalibrationStatus(),
            QStringLiteral("velocity"));
        // Null for a scan that is not phased array, which then has neither wedge delay nor
        // sensitivity indicator.
        auto* phased = dynamic_cast<zel::config::ScanPA*>(scan);
        if (phased && (scanType == ST::Sectorial || scanType == ST::Linear)) {
            indicator(tr("WDly", "Wedge Delay Calibration Indicator"), phased->wedgeDelayCalStatus(),
                QStringLiteral("wedgeDelay"));
            indicator(tr("Sen", "Sensitivity Calibration Indicator"), phased->sensitivityCalStatus(),
                QStringLiteral("sensitivity"));
        }
        // TOFD scans get no curve indicator, so mCurveIndicator is not set for them here.
        if (scanType != ST::TOFD) {
            QString label;
            YViewTag::StatusLeaf* status = curveStatus(scan, label, mCurveKind);
            mCurveIndicator = new YViewTag(mInfoBar, label, status);
            mCurveIndicator->setCursor(Qt::PointingHandCursor);
            // Unlike the other indicators, this handler reads the kind at the moment of the click.
            // When the curve type changes from DAC to TCG, the same tag asks for the other
            // calibration once mCurveKind is updated.
            mCurveIndicator->setClickHandler([this] { emit calibrationTagClicked(mCurveKind); });
            mInfoBar->addIndicatorTag(mCurveIndicator);
            scan->dac().dacOrTcgSelection()->connectAffectedTo(this, SLOT(slotCurveTypeChanged()));
        }
    } catch (const zel::Exception& e) {
        // Tags added before the exception stay in the bar, and the load goes on.
        zel::logger::warn(QStringLiteral("Exception received in YViewFrame::loadViewInfo : ") + e.message());
    }
}

// Each item is restored under its own exception logging, so one damaged record costs only its own
// cursor or annotation. Null entries are skipped.
void YViewFrame::restoreCursors(const StViewInfo& info)
{
    for (const StCursorInfo* item : info.cursors) {
        if (!item)
            continue;
        zel::logger::logExceptions(QStringLiteral("YViewFrame::restoreCursors (cursor)"), [&] {
            // The crosshair is the view's own, but it takes its place among
            // the cursors again: each cursor links to the one before it, and
            // one made after all of them would tie itself to the last, a
            // gate or an annotation. It keeps its id (the layout's links
            // name it) and its stored place: the frame the views show.
            mView->cursors().addCursorFromLayout(item->type, item->content, item->id);
        });
    }
    for (const StCursorInfo* item : info.annotations) {
        if (!item)
            continue;
        // Only a box is created here. For other types the stored content goes to an annotation
        // that the session already has, found by its layout id; without a match nothing happens.
        zel::logger::logExceptions(QStringLiteral("YViewFrame::restoreCursors (annotation)"), [&] {
            if (item->type == zel::enums::CursorType::Box)
                mView->cursors().addBoxCursor(item->id, 1);
            // A box without content stays as it was just made.
            if (item->content.isNull())
                return;
            Transaction guard;
            // The loop does not stop at a match, so every annotation with this layout id receives
            // the content. Children that are not cursors fail the cast and are passed over.
            for (Param* annotation : mView->session()->annotations()->children()) {
                auto* cursor = dynamic_cast<zel::session::Cursor*>(annotation);
                if (cursor && cursor->layoutId()->variantValue().toInt() == item->id) {
                    zel::param::ParamDoc(item->content, 0).restore(cursor);
                    // After the restore, because the stored content may bring a name with it.
                    mView->cursors().keepNameUnique(cursor);
                }
            }
        });
    }
}
