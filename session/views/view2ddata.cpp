/*
 * Implements the tree entry of a 2D data view: its leaves, its option group, its two gate
 * selections and its rulers. Both selections name cursors of the session's list, which is found
 * through the parent chain, so an entry has to be built inside a session's "views" list to have
 * cursors to choose from. The selected names decide which views feed which, and a teller object
 * has the extractor flags of the cursors concerned recomputed when a selection changes. The scan
 * comes from a pointer set directly or, without one, from the scan reference name.
 */
#include "session/views/view2ddata.h"

#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/encoderpos.h"
#include "session/session.h"
#include "session/views/viewhandle.h"
#include "session/views/viewoptions2ddata.h"

#include "config/config.h"
#include "config/file.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "enums/viewenums.h"
#include "paramsys/factory.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>
#include <QSet>

namespace zel::session {

namespace {

// The session's "cursors" list, found through the parent chain the entry is
// built in (entry, "views", session).
param::ParamListT<Cursor>* sessionCursors(param::Param* entry)
{
    param::Param* views = entry ? entry->parentParam() : nullptr;
    // A missing parent or a grandparent that is no session yields null; the selection is then
    // built without a list, and cursorOrNull checks for that.
    auto* session = dynamic_cast<Session*>(views ? views->parentParam() : nullptr);
    return session ? session->cursors() : nullptr;
}

// The entry that owns a cursor; throws when a name cannot be found.
View* ownerOf(const Cursor* cursor)
{
    return cursor->ownerView()->item();
}

} // namespace

// The one dependent of the entry's two gate selections that the cursors'
// extractor flags need: when a selection comes to name another cursor, or
// its entry leaves the list, the flags of the cursor it named, of the one it
// names now and of the one its committed value names are recomputed. A flag
// that watched every view's selections itself made a sheet of views with
// their cursors cost the square of its size to build and to change.
class View2dData::ExtractorTeller : public param::Param
{
public:
    explicit ExtractorTeller(View2dData* owner)
        : param::Param(nullptr, QStringLiteral("extractorTeller"))
        , mOwner(owner)
    {
        param::Transaction guard(false);
        for (GateSelection* selection : {static_cast<GateSelection*>(owner->masterCursor()),
                 static_cast<GateSelection*>(owner->referenceCursor())}) {
            addDependency(selection);
            // Remembers the cursor named at the start, so that the first notification has a
            // previous one to compare with.
            told(selection) = selection->cursorOrNull();
        }
    }

    void notifyDependencyAffected(const Param* dependency) override
    {
        GateSelection* selection = nullptr;
        if (dependency == mOwner->masterCursor())
            selection = mOwner->masterCursor();
        else if (dependency == mOwner->referenceCursor())
            selection = mOwner->referenceCursor();
        else
            return;
        param::Transaction guard(false);
        // An entry on its way out of the list names nothing any more.
        Cursor* now = mOwner->isOnDeathRow() ? nullptr : selection->cursorOrNull();
        QPointer<Cursor>& before = told(selection);
        // The remembered cursor has to be read before the next statement overwrites it. Example: a
        // selection committed as A moves from A to B. The array holds A, B, A; the loop marks A
        // and B and skips the second A as a duplicate of the first.
        Cursor* const named[] = {before.data(), now, committedCursor(selection)};
        before = now;
        // Old, current and committed cursor are the same, or all null, so no flag can have
        // changed.
        if (named[0] == named[1] && named[1] == named[2])
            return;
        for (int i = 0; i < 3; ++i) {
            Cursor* cursor = named[i];
            // Skips null entries, dying cursors and those already handled at a lower index, so one
            // cursor is marked at most once per notification.
            if (cursor && !cursor->isDying() && (i == 0 || cursor != named[0]) && (i < 2 || cursor != named[1]))
                cursor->isExtractor()->markDirty();
        }
    }

private:
    QPointer<Cursor>& told(const GateSelection* selection)
    {
        return selection == mOwner->masterCursor() ? mToldMaster : mToldReference;
    }
    // What a rollback brings back: a flag recomputed in the open transaction
    // may have been told of a name that is undone since.
    static Cursor* committedCursor(GateSelection* selection)
    {
        return dynamic_cast<Cursor*>(selection->preTransactionItemOrNull());
    }

    View2dData* const mOwner;
    // These are guarded pointers because a cursor may be deleted between two notifications; the
    // pointer then turns null instead of dangling.
    QPointer<Cursor> mToldMaster;
    QPointer<Cursor> mToldReference;
};

View2dData::View2dData(param::Param* parent, const QString& name)
    : View(parent, name)
{
    param::Transaction guard(false);
    mViewType = new View2dType(this, QStringLiteral("viewType"));
    mMasterCursor = new MasterCursor(this, QStringLiteral("masterCursor"));
    mReferenceCursor = new ReferenceCursor(this, QStringLiteral("referenceCursor"));
    mStatQImageRendering = new StatQImageRendering(this, QStringLiteral("statQImageRendering"), datatype::Lapse(0.0), true);
    mStatQImagePerSec = new StatQImagePerSec(this, QStringLiteral("statQImagePerSec"));
    mStatCalculatePeaks = new StatCalculatePeaks(this, QStringLiteral("statCalculatePeaks"), datatype::Lapse(0.0), true);
    mStatPaintEvent = new StatPaintEvent(this, QStringLiteral("statPaintEvent"), datatype::Lapse(0.0), true);
    mStatPaintEventPerSec = new StatPaintEventPerSec(this, QStringLiteral("statPaintEventPerSec"));
    mOptions = new ViewOptions2dData(this, QStringLiteral("options"));
    mEncoderPos = new EncoderPos(this, QStringLiteral("encoderPos"));
    // The teller's constructor reads both selections and depends on them, so they must exist
    // before it.
    mExtractorTeller = std::make_unique<ExtractorTeller>(this);
    // From here on classEnum resolves to this class, so the type leaf, first announced by the base
    // constructor as NoType, is recomputed as a 2D view.
    announceClass();
}

// Defined here, where ExtractorTeller is a complete class, since destroying the owned teller needs
// its full definition.
View2dData::~View2dData() = default;

ViewHandle* View2dData::view() const
{
    // The handle is given out only while its widget is set, so setView has to receive the two
    // together.
    return mViewWidget ? mView : nullptr;
}

void View2dData::setView(QObject* widget, ViewHandle* view)
{
    mViewWidget = widget;
    mView = view;
}

config::Scan* View2dData::scan() const
{
    param::Transaction guard(true);
    // A scan set through setScan wins over the name; setScan(nullptr) brings back the lookup by
    // name.
    if (mScan)
        return mScan.data();
    const QString name = scanRefId()->value().value();
    if (name.isEmpty())
        return nullptr;
    try {
        config::File* file = config::File::fileOf(this);
        if (!file || !file->config())
            return nullptr;
        auto* list = file->config()->scans();
        // Asking hasChild first answers an unknown name without a throw; the catch covers the
        // other steps of the look-up.
        if (!list->hasChild(name))
            return nullptr;
        return dynamic_cast<config::Scan*>((*list)[name]);
    } catch (const Exception&) {
        return nullptr;
    }
}

void View2dData::setScan(config::Scan* scan)
{
    mScan = scan;
}

bool View2dData::isCursorUnset(const GateSelection* selection) const
{
    param::Transaction guard(true);
    // Unset means equal to the selection's own default, so a subclass that overrides defaultValue
    // also changes what counts as unset.
    return selection->value() == selection->defaultValue();
}

bool View2dData::isGateExtracting(int type)
{
    // The listed types take their data through a gate. For them the gate selections are shown and
    // the data gate is limited to gates of the view's own scan. A new gate-based type has to be
    // added here to get both.
    switch (type) {
    case enums::View2dType::ThicknessBScan:
    case enums::View2dType::ThicknessBScanEnc:
    case enums::View2dType::ScrollingThicknessBScan:
    case enums::View2dType::CScan:
    case enums::View2dType::ScrollingCScan:
    case enums::View2dType::EncodedCScan:
    case enums::View2dType::MergedCScan:
    case enums::View2dType::MergedCScanEncoded:
        return true;
    default:
        return false;
    }
}

bool View2dData::isUpstreamOf(const View* other) const
{
    if (!other || other == this)
        return false;
    param::Transaction guard(true);
    try {
        // Each chain remembers the entries it passed: gate ownership that
        // loops without reaching this entry ends that chain, and the data
        // chain's loop still leaves the reference chain to be walked.
        QSet<const View*> visited;
        // The first walk follows the data gates: from a view to the owner of its master cursor,
        // and on from there. If the data gate of `other` belongs to B and the data gate of B
        // belongs to this entry, the walk passes `other` and B and answers true at the third step.
        for (const View* current = other; current && current->polymorphicType() == enums::ViewType::View;) {
            if (current == this)
                return true;
            if (visited.contains(current))
                break;
            visited.insert(current);
            // The loop condition has checked the type that View2dData reports, which is what
            // permits the static_cast.
            const auto* entry = static_cast<const View2dData*>(current);
            const View* owner = ownerOf(entry->masterCursor()->item());
            // A view that owns its own data gate is the source of its chain, so nothing lies
            // further up.
            if (owner == current)
                break;
            current = owner;
        }
        // The second walk starts again from `other` and may pass entries the first one has seen,
        // so the set must be emptied or it would stop there.
        visited.clear();
        for (const View* current = other; current && current->polymorphicType() == enums::ViewType::View;) {
            if (current == this)
                return true;
            if (visited.contains(current))
                return false;
            visited.insert(current);
            const auto* entry = static_cast<const View2dData*>(current);
            // An empty reference name is the "Absolute/Interface" choice: no gate, hence no owner
            // to follow.
            if (entry->referenceCursor()->value().value().isEmpty())
                return false;
            const View* owner = ownerOf(entry->referenceCursor()->item());
            if (owner == current)
                return false;
            current = owner;
        }
    } catch (const Exception&) {
        // A cursor or owner that cannot be resolved answers false instead of letting the exception
        // out.
        return false;
    }
    return false;
}

enums::ViewType::Value View2dData::classEnum() const
{
    return enums::ViewType::Value(enums::ViewType::View);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData, View)

QString View2dData::View2dType::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::View2dType", "View Type");
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::View2dType, param::LeafRTInput<enums::View2dType::Value>)

View2dData::GateSelection::GateSelection(View2dData* owner, const QString& name)
    : param::ParamListT<Cursor>::ItemSelection(owner, name, sessionCursors(owner), true, true)
    , mOwner(owner)
{
}

param::Param::WidgetProps View2dData::GateSelection::widgetProperties() const
{
    return WidgetProps(WP_UNLOCKED | WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_PAUSEMODE_ENABLED
        | WP_ANALYSISMODE_ENABLED);
}

bool View2dData::GateSelection::isShown() const
{
    param::Transaction guard(true);
    // The selection is shown for gate-extracting view types; for other types its value stays but
    // is hidden.
    return View2dData::isGateExtracting(mOwner->viewType2d()->value().toInt());
}

int View2dData::GateSelection::checkValue(QString&) const
{
    return 2;
}

BaseType<QString> View2dData::GateSelection::defaultValue() const
{
    return QString();
}

Cursor* View2dData::GateSelection::cursorOrNull() const
{
    param::Transaction guard(true);
    // An unset selection is answered before the list is searched, so its default value is not
    // looked up as a cursor name.
    if (mOwner->isCursorUnset(this))
        return nullptr;
    // Through the name cache: asked on every change of the view's entry.
    return list() ? dynamic_cast<Cursor*>(list()->cachedChildOrNull(value().value())) : nullptr;
}

bool View2dData::GateSelection::isGateOfOwnScan(const Cursor* cursor) const
{
    param::Transaction guard(true);
    try {
        const QString scanName = mOwner->scanRefId()->value().value();
        config::File* file = config::File::fileOf(mOwner);
        if (!file || !file->config())
            return false;
        param::Param* scans = file->config()->scans();
        // A scan reference that names no child throws here, and the catch answers false: a view
        // without a known scan accepts no gate.
        param::Param* own = (*scans)[scanName];
        if (cursor->cursorType()->value().toInt() != enums::CursorType::Gate)
            return false;
        // Compares the scan objects themselves, so a gate on another scan is refused whatever that
        // scan is called.
        return cursor->scan() == own;
    } catch (const Exception&) {
        return false;
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::GateSelection, param::ParamListT<Cursor>::ItemSelection)

QString View2dData::MasterCursor::uiNameShort() const
{
    return QCoreApplication::translate("View2dData::MasterCursor", "Data Gate");
}

QString View2dData::MasterCursor::helpFile() const
{
    return QCoreApplication::translate("View2dData::MasterCursor", "help/en/view_data_gate.html");
}

QString View2dData::MasterCursor::helpString() const
{
    return QCoreApplication::translate("View2dData::MasterCursor", "Gate used for data extraction.");
}

bool View2dData::MasterCursor::isSelectableItem(const Cursor* cursor) const
{
    {
        param::Transaction guard(true);
        // Views that do not extract through a gate may select any cursor as master. The inner
        // block ends this transaction before isGateOfOwnScan opens its own.
        if (!View2dData::isGateExtracting(mOwner->viewType2d()->value().toInt()))
            return true;
    }
    return isGateOfOwnScan(cursor);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::MasterCursor, View2dData::GateSelection)

QString View2dData::ReferenceCursor::uiNameShort() const
{
    return QCoreApplication::translate("View2dData::ReferenceCursor", "Reference Gate");
}

QString View2dData::ReferenceCursor::helpFile() const
{
    return QCoreApplication::translate("View2dData::ReferenceCursor", "help/en/view_ref_gate.html");
}

QString View2dData::ReferenceCursor::helpString() const
{
    return QCoreApplication::translate("View2dData::ReferenceCursor", "Gate to use for reference extraction.");
}

param::Leaf::ChoiceList View2dData::ReferenceCursor::choices(bool validOnly) const
{
    param::Transaction guard(true);
    ChoiceList list;
    // The additional first choice carries a null string, the value of a selection left at its
    // default, so picking it clears the reference gate.
    list.append(Choice(QStringLiteral("Absolute/Interface"), QVariant(QString())));
    list.append(GateSelection::choices(validOnly));
    return list;
}

bool View2dData::ReferenceCursor::isSelectableItem(const Cursor* cursor) const
{
    // Unlike the data gate, the reference must be a gate of the view's own scan for every view
    // type.
    return isGateOfOwnScan(cursor);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::ReferenceCursor, View2dData::GateSelection)

QString View2dData::StatQImageRendering::uiNameShort() const
{
    return QStringLiteral("Stat QImage Rendering (processFct) (mean duration for 1 frame)");
}
QString View2dData::StatQImagePerSec::uiNameShort() const
{
    return QStringLiteral("Stat QImage (processFct) Per Second");
}
QString View2dData::StatCalculatePeaks::uiNameShort() const
{
    return QStringLiteral("State Calculate Peaks (mean duration for 1 frame).");
}
QString View2dData::StatPaintEvent::uiNameShort() const
{
    return QStringLiteral("Stat PaintEvent (blit) (mean duration for 1 draw).");
}
QString View2dData::StatPaintEventPerSec::uiNameShort() const
{
    return QStringLiteral("Stat PaintEvent (blit) Per Second");
}

// The three mean durations are held as Lapse values, the two rates per second as plain Double
// values.
ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::StatQImageRendering, param::LeafRTInput<datatype::Lapse>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::StatQImagePerSec, param::LeafRTInput<datatype::Double>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::StatCalculatePeaks, param::LeafRTInput<datatype::Lapse>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::StatPaintEvent, param::LeafRTInput<datatype::Lapse>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::StatPaintEventPerSec, param::LeafRTInput<datatype::Double>)

namespace {

// Runs during static initialisation, so the ruler factory and its one creator are in place before
// main begins.
const bool gRulerFactory = [] {
    auto* factory = new param::FactoryT<View2dData::Ruler>(QStringLiteral("session::View2dData::Ruler"));
    param::FactoryT<View2dData::Ruler>::sFactory = factory;
    factory->Register(QStringLiteral("session::View2dData::Ruler"), &param::createParam<View2dData::Ruler>);
    return true;
}();

} // namespace

View2dData::Ruler::Ruler(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    param::Transaction guard(false);
    mAxis = new Axis(this, QStringLiteral("axis"));
    // A new ruler starts hidden, as its display flag is false until it is set.
    mDisplay = new Display(this, QStringLiteral("display"), BaseType<bool>(false));
}

param::Param::TypeE View2dData::Ruler::type() const
{
    // A ruler has no value of its own; it only groups its axis and display leaves.
    return GROUP;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::Ruler, param::Param)

QString View2dData::Ruler::Axis::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::Axis", "Axis");
}
QString View2dData::Ruler::Axis::helpString() const
{
    return QCoreApplication::translate("Parameter::Axis", "The axis represented by this ruler.");
}
param::Param::WidgetProps View2dData::Ruler::Axis::widgetProperties() const
{
    return WidgetProps(2);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::Ruler::Axis, param::LeafRTInput<enums::Axis::Value>)

QString View2dData::Ruler::Display::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::Display", "Display ruler");
}
QString View2dData::Ruler::Display::helpString() const
{
    return QCoreApplication::translate("Parameter::Display", "Whether or not we should show this ruler.");
}
param::Param::WidgetProps View2dData::Ruler::Display::widgetProperties() const
{
    return WidgetProps(2);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View2dData::Ruler::Display, param::LeafRTInput<BaseType<bool>>)

} // namespace zel::session
