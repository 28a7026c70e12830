// The leaves of a session cursor: their vocabulary, the locks that
// re-evaluate the points, and the leaves computed from the views, the owner
// scan and the points.
#include "session/cursors/cursor.h"

#include "session/cursors/cursorfailurelevel.h"
#include "session/cursors/cursorpos.h"
#include "session/views/view2ddata.h"

#include "config/scans/scan.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QDomElement>

#include <algorithm>

namespace zel::session {

namespace {

using WP = param::Param::WidgetProps;
// These sets go into the vocabulary tables below as int, because the tables use -1 to mean that
// the base keeps its flags. A flag set must therefore stay non-negative as an int, or the macro
// would read it as that marker.
const WP kMenuAndAnalysis = WP(param::Param::WP_SHORTMENU_VISIBLE | param::Param::WP_ANALYSISMODE_ENABLED);
const WP kAlways = WP(param::Param::WP_ALWAYS_ENABLED);
const WP kAlwaysLive = WP(param::Param::WP_ALWAYS_ENABLED | param::Param::WP_LIVE_UPDATED);

// Unless locked, and when it differs: stored, stamped, affected.
template <class Leaf, class V>
void storeUnlessLocked(Leaf* leaf, const V& value)
{
    // A locked leaf keeps its value and the caller is not told, so use this only where losing the
    // write is acceptable.
    if (!leaf->isLocked())
        leaf->setValue(value);
}

// A text of the table: translated in its context, or the literal where the
// class keeps its diagnostic names untranslated; the base's answer for a
// text the class does not state.
QString text(const char* context, const char* literal, bool translated)
{
    // The literal is also the lookup key for the translation. Changing its wording or its context
    // detaches it from an existing translation, and Qt then shows the literal itself.
    return translated ? QCoreApplication::translate(context, literal) : QString::fromUtf8(literal);
}

// Never and Always fix the answer for the class whatever state the leaf is in, while Inherit asks
// the base each time.
enum class UiEnabled { Never, Always, Inherit };

} // namespace

// The vocabulary of one leaf class. An empty literal answers the base's
// text; a widget value of -1 keeps the base's flags.
#define ZEL_CURSOR_VOCABULARY_DEFINE(Class, Base, translated, shortName, longName, page, help, props, enabled) \
    QString Cursor::Class::uiNameShort() const                                                               \
    {                                                                                                        \
        return sizeof(shortName) > 1 ? text("Parameter::" #Class, shortName, translated) : Base::uiNameShort(); \
    }                                                                                                        \
    QString Cursor::Class::uiNameLong() const                                                                \
    {                                                                                                        \
        return sizeof(longName) > 1 ? text("Parameter::" #Class, longName, translated) : Base::uiNameLong(); \
    }                                                                                                        \
    QString Cursor::Class::helpFile() const                                                                  \
    {                                                                                                        \
        return sizeof(page) > 1 ? QCoreApplication::translate("Parameter::" #Class, "help/en/" page)         \
                                : Base::helpFile();                                                          \
    }                                                                                                        \
    QString Cursor::Class::helpString() const                                                                \
    {                                                                                                        \
        return sizeof(help) > 1 ? text("Parameter::" #Class, help, translated) : Base::helpString();         \
    }                                                                                                        \
    param::Param::WidgetProps Cursor::Class::widgetProperties() const                                        \
    {                                                                                                        \
        return (props) >= 0 ? WP(props) : Base::widgetProperties();                                          \
    }                                                                                                        \
    bool Cursor::Class::isUiEnabled() const                                                                  \
    {                                                                                                        \
        return (enabled) == UiEnabled::Inherit ? Base::isUiEnabled() : (enabled) == UiEnabled::Always;          \
    }

// Adds a default value and the class identity to the vocabulary. Leaves that pass their initial
// value through a constructor of their own use the vocabulary macro directly and state their
// identity separately.
#define ZEL_CURSOR_LEAF_DEFINE(Class, Base, translated, shortName, longName, page, help, props, enabled, def) \
    ZEL_CURSOR_VOCABULARY_DEFINE(Class, Base, translated, shortName, longName, page, help, props, enabled)    \
    Base::ValueType Cursor::Class::defaultValue() const { return Base::ValueType(def); }                     \
    ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::Class, Base)

// The texts must be string literals, not pointers. The macro takes an empty text to be one whose
// sizeof is 1, just the terminator, and it joins the page to "help/en/" at compile time. A base
// type with a comma in its template arguments would be split into two macro arguments, so it would
// need an alias first.
ZEL_CURSOR_VOCABULARY_DEFINE(CursorType, param::LeafInput<enums::CursorType::Value>, true, "Type", "Type",
    "cursor_type.html", "The type of cursor.", int(kMenuAndAnalysis), UiEnabled::Never)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::CursorType, param::LeafInput<enums::CursorType::Value>)

void Cursor::CursorType::loadXml(const QDomElement& element)
{
    // Two values are accepted as other spellings of Box and are replaced before the base sees
    // them. Everything else, a missing attribute included, goes to the base loader unchanged.
    const QString value = element.attribute(QStringLiteral("leafValue"));
    if (value == QLatin1String("Square Box") || value == QLatin1String("Extraction Box")) {
        // Code in this file that stores values or adds dependencies opens its transaction with
        // false, and code that only reads other leaves to work out an answer opens it with true.
        param::Transaction guard(false);
        if (isApplicable())
            fromString(QStringLiteral("Box"));
        // Returns even when the type is not applicable. In that case the element is dropped and
        // the present type stays, since the base loader is not called with either spelling.
        return;
    }
    LeafInput::loadXml(element);
}

// The two -1 in this entry differ in meaning. The one before UiEnabled keeps the base's widget
// flags, and the last one is the default value of the leaf, an id of -1.
ZEL_CURSOR_LEAF_DEFINE(LayoutId, param::LeafRTInput<BaseType<int>>, false, "Cursor Layout ID", "Cursor Layout ID",
    "", "", -1, UiEnabled::Never, -1)
ZEL_CURSOR_LEAF_DEFINE(WasPositioned, param::LeafRTInput<BaseType<bool>>, false, "Was Positioned", "Was Positioned",
    "", "", -1, UiEnabled::Never, false)
ZEL_CURSOR_LEAF_DEFINE(ShortName, param::LeafRTInput<BaseType<QString>>, true, "Name", "Name", "cursor_name.html",
    "The unique identifier used for this cursor.", int(kMenuAndAnalysis), UiEnabled::Never, QStringLiteral("M"))
ZEL_CURSOR_LEAF_DEFINE(LongName, param::LeafRTInput<BaseType<QString>>, true, "Name", "Name", "cursor_name.html",
    "The unique identifier used for this cursor.", int(kMenuAndAnalysis), UiEnabled::Never,
    QStringLiteral("Unidentified (Master)"))
ZEL_CURSOR_LEAF_DEFINE(FollowPeak, param::LeafInput<BaseType<bool>>, true, "Gate Follow Peak", "Gate Follow Peak",
    "cursor_gate_follow_peak.html",
    "When enabled, the gate will attempt to reposition itself over a peak signal by changing position.",
    int(kAlways), UiEnabled::Inherit, false)
ZEL_CURSOR_LEAF_DEFINE(AdaptFollowPeak, param::LeafRTInput<BaseType<bool>>, true, "Gate Adaptative Follow Peak",
    "Gate Adaptative Follow Peak", "", "When enabled, the gate will attempt to reposition itself over a peak signal.",
    int(kAlways), UiEnabled::Inherit, false)
ZEL_CURSOR_LEAF_DEFINE(Locked, param::LeafInput<BaseType<bool>>, true, "Locked", "Locked", "",
    "When enabled, the cursor cannot be moved.", -1, UiEnabled::Inherit, false)
ZEL_CURSOR_LEAF_DEFINE(Color, param::LeafInput<enums::Color::Value>, true, "Color", "Color", "cursor_color.html",
    "The color of the cursor.", int(kAlwaysLive), UiEnabled::Always, enums::Color::Orange)
ZEL_CURSOR_LEAF_DEFINE(IsBlinking, param::LeafRTInput<BaseType<bool>>, true, "Blink", "Blink", "",
    "When enabled, the cursor blinks.", -1, UiEnabled::Inherit, false)
ZEL_CURSOR_LEAF_DEFINE(PeakFound, param::LeafRTInput<BaseType<bool>>, false, "Peak Found?", "Peak Found?", "", "",
    -1, UiEnabled::Never, false)
ZEL_CURSOR_LEAF_DEFINE(IsCurrent, param::LeafRTInput<BaseType<bool>>, false, "Current", "Current", "", "", -1,
    UiEnabled::Inherit, false)

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::PointQty, param::ParamList::LeafQty)

// --- the locks ---

Cursor::LockInScanArea::LockInScanArea(Cursor* cursor, const QString& name)
    : LeafRTInput(cursor, name, false)
    , mCursor(cursor)
{
}

// Stores the flag, then has each point in use work itself out again from its own scan coordinates.
// The order matters: the points are recalculated with the new flag already in place.
bool Cursor::LockInScanArea::setValue(const BaseType<bool>& value)
{
    param::Transaction guard(false);
    // When the base reports false the points are left untouched, so a refused store costs no
    // recalculation.
    if (!LeafRTInput::setValue(value))
        return false;
    // Taken before the loop, because recalculating the points must not count as the user
    // positioning the cursor. Whatever the loop does to this flag is put back afterwards.
    const bool wasPositioned = mCursor->mWasPositioned->value().value();
    // The bound is the point quantity leaf, not the length of the list, so only the points the
    // cursor currently counts are touched.
    for (int i = 0; i < int(mCursor->mPointQty->value().value()); ++i) {
        CursorPos* point = (*mCursor->mPoints)[i];
        point->calculateFromPhysPos(
            point->xScan()->value().value(), point->yScan()->value().value(), point->zScan()->value().value());
    }
    // Puts back the state read before the loop. If that leaf is locked, the write is skipped.
    storeUnlessLocked(mCursor->mWasPositioned, BaseType<bool>(wasPositioned));
    return true;
}

ZEL_CURSOR_VOCABULARY_DEFINE(LockInScanArea, param::LeafRTInput<BaseType<bool>>, false, "Lock In Scan Area",
    "Lock In Scan Area", "", "When enabled, the cursor cannot be moved outside the scan area.", -1, UiEnabled::Inherit)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::LockInScanArea, param::LeafRTInput<BaseType<bool>>)

Cursor::LockOnEncoder::LockOnEncoder(Cursor* cursor, const QString& name)
    : LeafRTInput(cursor, name, true)
    , mCursor(cursor)
{
}

// Works like the scan area lock: store first, refresh the points second, restore the positioned
// flag last. Here the points refresh their encoder position instead of being recalculated from
// physical coordinates.
bool Cursor::LockOnEncoder::setValue(const BaseType<bool>& value)
{
    param::Transaction guard(false);
    if (!LeafRTInput::setValue(value))
        return false;
    const bool wasPositioned = mCursor->mWasPositioned->value().value();
    for (int i = 0; i < int(mCursor->mPointQty->value().value()); ++i)
        (*mCursor->mPoints)[i]->refreshEncoderPosition();
    storeUnlessLocked(mCursor->mWasPositioned, BaseType<bool>(wasPositioned));
    return true;
}

ZEL_CURSOR_VOCABULARY_DEFINE(LockOnEncoder, param::LeafRTInput<BaseType<bool>>, false, "Lock On Encoder",
    "Lock On Encoder", "", "", -1, UiEnabled::Inherit)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::LockOnEncoder, param::LeafRTInput<BaseType<bool>>)

// --- the owner view ---

Cursor::OwnerView::OwnerView(Cursor* cursor, const QString& name, param::ParamListT<View>* views)
    : param::ParamListT<View>::ItemSelection(cursor, name, views, true, true)
{
}

QDomElement Cursor::OwnerView::saveXml(param::ParamDoc& doc) const
{
    // The comparison relies on the order of the document roles. Roles up to and including extended
    // get a null element, so the owner view is left out of them, and only later roles have it
    // written. Adding or reordering roles changes which documents carry it.
    if (doc.role() > param::ParamDoc::extended)
        return ItemSelection::saveXml(doc);
    return QDomElement();
}

ZEL_CURSOR_VOCABULARY_DEFINE(OwnerView, param::ParamListT<View>::ItemSelection, true, "View", "View", "", "", -1,
    UiEnabled::Never)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::OwnerView, param::ParamListT<View>::ItemSelection)

// --- computed from the owner scan ---

Cursor::Velocity::Velocity(Cursor* cursor, const QString& name)
    : LeafOutput(cursor, name, false)
    , mCursor(cursor)
{
    param::Transaction guard(false);
    // The owner view gets its scan after the cursor is made.
    inputWatcher().addDependency(cursor->ownerView());
    // The owner view is added outside the try, so it is watched even when reaching the scan
    // throws. In that case the failure is only logged, at a level chosen by cursorFailureLevel,
    // and the cursor can still be constructed.
    try {
        inputWatcher().addDependency(cursor->scan()->paths().velocity());
    } catch (const Exception& e) {
        logger::logAt(cursorFailureLevel(cursor, e, logger::LevelWarn),
            QStringLiteral("Can't construct dependency to scan velocity without specifying a scan: %1").arg(e.message()));
    }
}

bool Cursor::Velocity::recalculate()
{
    // With no scan to read, the exception ends the attempt before the assignment. The previous
    // value stays in mValue, and false tells the caller that nothing was worked out.
    try {
        param::Transaction guard(true);
        mValue = datatype::Velocity(mCursor->scan()->paths().velocity()->value().value());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::Velocity, param::LeafOutput<datatype::Velocity>)

Cursor::TravelMode::TravelMode(Cursor* cursor, const QString& name)
    : LeafOutput(cursor, name)
    , mCursor(cursor)
{
    param::Transaction guard(false);
    inputWatcher().addDependency(cursor->ownerView());
    try {
        param::Param* mode = cursor->scan()->paths().travelMode();
        inputWatcher().addDependency(mode);
        // The cursor type is an input too, because recalculate picks its answer by the kind of
        // cursor before it looks at the scan.
        inputWatcher().addDependency(cursor->cursorType());
    } catch (const Exception& e) {
        logger::logAt(cursorFailureLevel(cursor, e, logger::LevelWarn),
            QStringLiteral("Can't construct dependency to scan travelMode without specifying a scan: %1")
                .arg(e.message()));
    }
}

bool Cursor::TravelMode::recalculate()
{
    try {
        // An IFTGate has a fixed travel mode. Testing it before the scan is touched means that it
        // succeeds even for a cursor with no scan, where the other kinds return false.
        if (mCursor->kind() == enums::CursorType::IFTGate) {
            mValue = enums::TravelMode::Value(enums::TravelMode::FullTime);
            return true;
        }
        param::Transaction guard(true);
        mValue = mCursor->scan()->paths().travelMode()->value();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::TravelMode, param::LeafOutput<enums::TravelMode::Value>)

Cursor::IsDualPolarity::IsDualPolarity(Cursor* cursor, const QString& name)
    : LeafInput(cursor, name, true)
{
    param::Transaction guard(false);
    // A null cursor is accepted. The leaf then exists with its initial value of true and watches
    // nothing.
    if (!cursor)
        return;
    addDependency(cursor->cursorType());
    try {
        addDependency(cursor->scan()->gain().signalRectification());
    } catch (const Exception& e) {
        logger::logAt(cursorFailureLevel(cursor, e, logger::LevelWarn),
            QStringLiteral("Can't depend on scan signalRectification without specifying a scan: %1").arg(e.message()));
    }
}

bool Cursor::IsDualPolarity::isApplicable(const Param*) const
{
    // Only Gate and Box cursors can have this setting. The argument is ignored, and the answer
    // follows the kind of the parent cursor at the time of the call.
    const int kind = parent<Cursor>()->kind();
    return kind == enums::CursorType::Gate || kind == enums::CursorType::Box;
}

bool Cursor::IsDualPolarity::isShown() const
{
    // Shown only while the scan's signal rectification has the integer value 0 and the kind of
    // cursor allows it. A cursor whose scan can't be reached hides the setting rather than raising
    // an error, so drawing code can call this at any time.
    try {
        param::Transaction guard(true);
        const Cursor* cursor = parent<Cursor>();
        return cursor->scan()->gain().signalRectification()->value().toInt() == 0 && isApplicable();
    } catch (const Exception&) {
        return false;
    }
}

ZEL_CURSOR_VOCABULARY_DEFINE(IsDualPolarity, param::LeafInput<BaseType<bool>>, true, "Dual Polarity",
    "Dual Polarity Gate", "cursor_dual_polarity.html", "", int(kAlways), UiEnabled::Inherit)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::IsDualPolarity, param::LeafInput<BaseType<bool>>)

// --- computed from the views ---

Cursor::IsExtractor::IsExtractor(Cursor* cursor, const QString& name)
    : LeafOutput(cursor, name, false, DeferredWatcher())
    , mCursor(cursor)
{
    // Watches no view: each view's entry tells the cursors its gate
    // selections take up or leave (see View2dData), and a new flag is
    // worked out from the views when first read.
    param::Transaction guard(false);
    mValue = false;
    // The false above is only a starting value. Marking the leaf dirty keeps it from being taken
    // for a result.
    markDirty();
}

bool Cursor::IsExtractor::recalculate()
{
    // Starts from false and looks for one view that holds this cursor as its master or its
    // reference, stopping at the first match. Finding none is a valid result of false with
    // success. Only a missing view list counts as a failure.
    mValue = false;
    param::ParamListT<View>* views = mCursor->sessionViews();
    if (!views) {
        logger::error(QStringLiteral("IsExtractor::recalculate failed to find viewlist... the cursor is in no session"));
        return false;
    }
    param::Transaction guard(true);
    // A selection naming a cursor that is gone does not end the walk.
    const QList<param::Param*> entries = views->children();
    for (param::Param* child : entries) {
        // Entries that are not 2D views give null here and are skipped. Views waiting to be
        // removed are skipped as well, so a cursor stops being an extractor as soon as its last
        // view is on its way out.
        auto* view = dynamic_cast<View2dData*>(child);
        if (!view || view->isOnDeathRow())
            continue;
        // Master and reference are looked up in separate try blocks. If they shared one, a view
        // that throws for its master would never have its reference checked, and a cursor held
        // only as the reference there would be missed.
        try {
            if (view->masterCursor()->cursorOrNull() == mCursor) {
                mValue = true;
                break;
            }
        } catch (const Exception&) {
            // A view without a master cursor does not hold this one there.
        }
        try {
            if (view->referenceCursor()->cursorOrNull() == mCursor) {
                mValue = true;
                break;
            }
        } catch (const Exception&) {
            // A view without a reference cursor does not hold this one there.
        }
    }
    return true;
}

ZEL_CURSOR_VOCABULARY_DEFINE(IsExtractor, param::LeafOutput<BaseType<bool>>, false, "Is Extractor", "Is Extractor",
    "", "", -1, UiEnabled::Inherit)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::IsExtractor, param::LeafOutput<BaseType<bool>>)

// --- computed from the points ---

Cursor::CursorWidth::CursorWidth(Cursor* cursor, const QString& name)
    : LeafInput(cursor, name, datatype::TravelLength(0.0), false)
    , mCursor(cursor)
{
}

QString Cursor::CursorWidth::uiNameShort() const
{
    // The same leaf is labelled by the kind of cursor, so the label has to be asked for again when
    // the type changes.
    return isGateKind(parent<Cursor>()->kind()) ? QCoreApplication::translate("Cursor::CursorWidth", "Gate Width")
                                                : QCoreApplication::translate("Cursor::CursorWidth", "Length");
}

QString Cursor::CursorWidth::uiNameLong() const
{
    return uiNameShort();
}

QString Cursor::CursorWidth::helpFile() const
{
    return QCoreApplication::translate("Parameter::CursorWidth", "help/en/cursor_gate_width.html");
}

QString Cursor::CursorWidth::helpString() const
{
    const int kind = parent<Cursor>()->kind();
    if (kind == enums::CursorType::Freehand)
        return QCoreApplication::translate("Cursor::CursorWidth", "The distance between the 2 points.");
    if (isGateKind(kind))
        return QCoreApplication::translate("Cursor::CursorWidth", "The width of the gate cursor");
    return QString();
}

param::Param::WidgetProps Cursor::CursorWidth::widgetProperties() const
{
    return kAlwaysLive;
}

bool Cursor::CursorWidth::isUiEnabled() const
{
    return isGateKind(parent<Cursor>()->kind());
}

datatype::TravelLength Cursor::CursorWidth::max() const
{
    try {
        param::Transaction guard(true);
        const Cursor* cursor = parent<Cursor>();
        // A gate with two points may reach from its first point to the scan's stop path. With a
        // stop path of 50 and the first point at 12, the limit is 38. The limit moves with the
        // first point, so it is worked out on each call and must not be cached.
        if (isGateKind(cursor->kind()) && cursor->pointQty()->value().value() == 2) {
            const double stop = cursor->scan()->paths().stopPath()->value().value();
            return datatype::TravelLength(stop - (*cursor->points())[0]->metalPath()->value().value());
        }
    } catch (const Exception&) {
        // No cursor or no scan: no limit of its own.
    }
    // Reached for other kinds, for other point counts and after an exception. The figure is large
    // enough to act as no limit in the comparisons below.
    return datatype::TravelLength(1e9);
}

// Carries changes from the points to the width, the opposite direction to setValue. It stores
// through the base's setValue on purpose: the override of this class would move the second point
// in reply to a move of the points.
void Cursor::CursorWidth::notifyDependencyAffected(const Param* dependency)
{
    param::Transaction guard(false);
    try {
        const int kind = mCursor->kind();
        // The points are added as dependencies only when the point quantity is what changed. Later
        // notices from the points themselves only refresh the width.
        const bool fromQty = dependency == mCursor->pointQty();
        if (mCursor->pointQty()->value().value() == 2) {
            CursorPos* first = (*mCursor->points())[0];
            CursorPos* second = (*mCursor->points())[1];
            if (isGateKind(kind)) {
                if (fromQty) {
                    addDependency(first->metalPath());
                    addDependency(second->metalPath());
                }
                // The distance is kept between min and max, with max tested first. With points at
                // 10 and 35 and a stop path of 30, the distance is 25, the limit is 20, and 20 is
                // stored.
                double d = second->metalPath()->value().value() - first->metalPath()->value().value();
                const double top = max().value();
                const double bottom = min().value();
                if (top < d)
                    d = top;
                else if (bottom > d)
                    d = bottom;
                LeafInput::setValue(datatype::TravelLength(d));
            } else if (kind == enums::CursorType::Freehand) {
                // A freehand cursor is measured between its two points in world coordinates, so
                // all three axes of both points are watched. No clamping is applied to this
                // distance here.
                if (fromQty) {
                    for (CursorPos* p : { first, second }) {
                        addDependency(p->xWorld());
                        addDependency(p->yWorld());
                        addDependency(p->zWorld());
                    }
                }
                LeafInput::setValue(datatype::TravelLength(mCursor->pointDistance()));
            }
        }
    } catch (const Exception& e) {
        logger::error(QStringLiteral("error in Cursor::CursorWidth::notifyDependencyAffected: ") + e.message());
    }
    // Runs after a logged failure too, so the base hears of the change even when the width could
    // not be brought up to date.
    LeafInput::notifyDependencyAffected(dependency);
}

// Carries a width from the user to the points. For a gate with two points the first point stays in
// place and the second is moved; for anything else the value goes to the base as given.
bool Cursor::CursorWidth::setValue(const datatype::TravelLength& value)
{
    param::Transaction guard(false);
    double w = value.value();
    if (isGateKind(mCursor->kind()) && mCursor->pointQty()->value().value() == 2) {
        CursorPos* first = (*mCursor->points())[0];
        CursorPos* second = (*mCursor->points())[1];
        const double top = max().value();
        if (top < w)
            w = top;
        // The second point is moved before the width is stored, because the point may settle
        // elsewhere than asked. With the first point at 10, a limit of 20 and a request of 25, the
        // width becomes 20 and the point is sent to 30. If it settles at 29.8, then 19.8 is
        // stored; if at 30.2, the width stays at 20.
        const double start = first->metalPath()->value().value();
        second->metalPath()->setValue(datatype::TravelLength(start + w));
        // The width the points reached, on their samples: no wider than the
        // stop path allows, as the points' own width is.
        const double reached = second->metalPath()->value().value() - first->metalPath()->value().value();
        w = std::min(reached, top);
    }
    return LeafInput::setValue(datatype::TravelLength(w));
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::CursorWidth, param::LeafInput<datatype::TravelLength>)

Cursor::AbsoluteLength::AbsoluteLength(Cursor* cursor, const QString& name)
    : LeafOutput(cursor, name, false)
    , mCursor(cursor)
{
}

void Cursor::AbsoluteLength::notifyDependencyAffected(const Param* dependency)
{
    // Done before the base handles the notice, so the coordinates of the points are already
    // watched by then. The dependencies can't be set up in the constructor alone, since the kind
    // and the point count can change later.
    watchPoints();
    LeafOutput::notifyDependencyAffected(dependency);
}

void Cursor::AbsoluteLength::watchPoints()
{
    param::Transaction guard(false);
    try {
        // Only a freehand cursor with two points has a length to follow. Other cursors gain no
        // dependency here, and an exception is logged rather than passed to the notifier.
        if (mCursor->kind() == enums::CursorType::Freehand && mCursor->pointQty()->value().value() == 2) {
            for (int i = 0; i < 2; ++i) {
                CursorPos* p = (*mCursor->points())[i];
                inputWatcher().addDependency(p->xWorld());
                inputWatcher().addDependency(p->yWorld());
                inputWatcher().addDependency(p->zWorld());
            }
        }
    } catch (const Exception& e) {
        logger::error(QStringLiteral("error in Cursor::AbsoluteLength::notifyDependencyAffected: ") + e.message());
    }
}

bool Cursor::AbsoluteLength::recalculate()
{
    // Other kinds and other point counts give a length of 0, reported as a success and not as a
    // failure. The condition must match the one in watchPoints, or the leaf would show a distance
    // whose inputs it does not watch.
    mValue = datatype::Length(0.0);
    if (mCursor->kind() == enums::CursorType::Freehand && mCursor->pointQty()->value().value() == 2)
        mValue = datatype::Length(mCursor->pointDistance());
    return true;
}

QString Cursor::AbsoluteLength::uiNameShort() const
{
    return QCoreApplication::translate("Cursor::AbsoluteLength", "Length");
}

QString Cursor::AbsoluteLength::uiNameLong() const
{
    return uiNameShort();
}

QString Cursor::AbsoluteLength::helpFile() const
{
    return LeafOutput::helpFile();
}

QString Cursor::AbsoluteLength::helpString() const
{
    return QCoreApplication::translate("Cursor::AbsoluteLength", "The distance between the 2 points.");
}

param::Param::WidgetProps Cursor::AbsoluteLength::widgetProperties() const
{
    return kAlwaysLive;
}

bool Cursor::AbsoluteLength::isUiEnabled() const
{
    return false;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::AbsoluteLength, param::LeafOutput<datatype::Length>)

} // namespace zel::session
