/*
 * Presents the palette's low and high percentages of a 2D view as amplitudes or depths, and turns
 * edits of those back into percentages. The percentage leaf in the view's options stays the stored
 * value: recalculate() converts it with fromPalette(), and setValue() sends the result of
 * toPalette() to it. The amplitude form takes its scale from the gain settings of the view's scan,
 * the depth form from the master cursor or the scan's depth limits. Constructors and slots
 * register the leaves behind these scales as dependencies. The measurement forms at the end change
 * only the short name.
 */
#include "session/views/options/palettethreshold.h"

#include "session/views/options/options2d.h"
#include "session/views/options/viewlookup.h"
#include "session/views/view2ddata.h"

#include "config/config.h"
#include "config/file.h"
#include "config/scans/scan.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanlist.h"
#include "enums/viewenums.h"
#include "paramsys/childnotfoundexception.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/cursorposleaves.h"
#include "paramsys/itemselection.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QCoreApplication>

namespace zel::session {

using param::Param;
using param::Transaction;

namespace {

// Six significant digits without trailing zeros: 100.0 becomes "100" and 12.3456789 becomes
// "12.3457".
QString limitText(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

// --- the common template ---

template <class T>
ConvertedPaletteThreshold<T>::ConvertedPaletteThreshold(Param* parent, const QString& name, bool isLow, bool withUi)
    : param::LeafOutput<T>(parent, name, withUi)
    , mIsLow(isLow)
    , mOptions(dynamic_cast<ViewOptions2dData*>(parent))
{
    // With a parent that is not a ViewOptions2dData, mOptions is null and the leaf stays inert: it
    // has no dependencies, source() is null, setValue() refuses and the two derived classes report
    // it as not applicable.
    Transaction guard(false);
    if (!mOptions)
        return;
    this->addDependency(source());
    this->addDependency(mOptions->depthPathMode());
}

template <class T> ConvertedPaletteThreshold<T>::~ConvertedPaletteThreshold() = default;

// The percentage behind this leaf, null without options. Callers have to test it, and each of them
// has its own fallback.
template <class T> param::LeafT<datatype::Percent>* ConvertedPaletteThreshold<T>::source() const
{
    if (!mOptions)
        return nullptr;
    if (mIsLow)
        return mOptions->lowThreshold();
    return mOptions->highThreshold();
}

// May be null, so code that dereferences the result tests it first.
template <class T> View2dData* ConvertedPaletteThreshold<T>::view() const
{
    return viewlookup::viewOfGroup(mOptions);
}

// The value is rebuilt from the percentage and never edited in place. Without a source it is the
// conversion of 0 percent.
template <class T> bool ConvertedPaletteThreshold<T>::recalculate()
{
    param::LeafT<datatype::Percent>* s = source();
    this->mValue = fromPalette(s ? s->value().value() : 0.0);
    return true;
}

// Writes to the percentage and leaves mValue to recalculate(), so the two cannot drift apart
// through an edit. Returns false, with the percentage untouched, when there is no source or when
// toPalette() reports that the value cannot be converted.
template <class T> bool ConvertedPaletteThreshold<T>::setValue(const T& value)
{
    Transaction guard(false);
    param::LeafT<datatype::Percent>* s = source();
    if (!s)
        return false;
    bool ok = true;
    const double percent = toPalette(value, &ok);
    if (!ok)
        return false;
    return s->setValue(datatype::Percent(percent));
}

// The limits are the source's own limits passed through the current conversion, so they move with
// the scan or cursor. Without a source, 100 percent is converted here and 0 percent in min().
template <class T> T ConvertedPaletteThreshold<T>::max() const
{
    param::LeafT<datatype::Percent>* s = source();
    return fromPalette(s ? s->max().value() : 100.0);
}

template <class T> T ConvertedPaletteThreshold<T>::min() const
{
    param::LeafT<datatype::Percent>* s = source();
    return fromPalette(s ? s->min().value() : 0.0);
}

// The template does not know which kind of palette is in use, so it declines; both derived classes
// override this with the real condition.
template <class T> bool ConvertedPaletteThreshold<T>::isApplicable(const Param*) const
{
    return false;
}

// Goes through the virtual isApplicable(), so the overrides in the derived classes decide here
// too.
template <class T> bool ConvertedPaletteThreshold<T>::isUiEnabled() const
{
    return this->isApplicable(nullptr);
}

template <class T> param::Param::WidgetProps ConvertedPaletteThreshold<T>::widgetProperties() const
{
    return param::Param::WidgetProps(QFlag(119));
}

template <class T> QString ConvertedPaletteThreshold<T>::typeString() const
{
    return QStringLiteral("ConvertedPaletteThreshold:") + param::Leaf::leafTypeText(this->leafType())
        + QStringLiteral(":double");
}

template <class T> QString ConvertedPaletteThreshold<T>::className() const
{
    return staticClassName();
}

template <class T> QString ConvertedPaletteThreshold<T>::classTag() const
{
    return staticClassTag();
}

// The second name stands for every type other than Percent. That is right as long as Length is the
// only other instantiation; a third type needs a branch of its own.
template <class T> const QString& ConvertedPaletteThreshold<T>::staticClassName()
{
    static const QString name = std::is_same_v<T, datatype::Percent>
        ? QStringLiteral("session::ConvertedPaletteThreshold<datatype::Percent>")
        : QStringLiteral("session::ConvertedPaletteThreshold<datatype::Length>");
    return name;
}

// Each level appends its name in brackets to the tag of its base, so the tag spells out the
// inheritance chain.
template <class T> const QString& ConvertedPaletteThreshold<T>::staticClassTag()
{
    static const QString tag
        = param::LeafOutput<T>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

// Shared body of the derived checkValue() methods. It gives 2 for a leaf that is not applicable
// and 0, with a message if one is wanted, when the source is missing or invalid; otherwise the
// ordinary leaf check decides.
template <class T>
int ConvertedPaletteThreshold<T>::checkConverted(QString& reason, const char* context, const char* text) const
{
    if (!this->isApplicable(nullptr))
        return 2;
    // Validity is judged on the stored percentage, since the converted value is only a view of it.
    param::LeafT<datatype::Percent>* s = source();
    if (s && s->isValid())
        return param::LeafT<T>::checkValue(reason);
    // A null string means the caller wants no text; an empty but non-null string does receive one.
    // The limits shown are the converted ones, in the unit the user sees.
    if (!reason.isNull())
        reason = QCoreApplication::translate(context, text)
                     .arg(limitText(min().value()), limitText(max().value()));
    return 0;
}

// The member bodies are visible only in this source file, so other files can link against just the
// types instantiated here.
template class ConvertedPaletteThreshold<datatype::Percent>;
template class ConvertedPaletteThreshold<datatype::Length>;

// --- amplitude ---

AmplitudeThreshold::AmplitudeThreshold(Param* parent, const QString& name, bool isLow)
    : Base(parent, name, isLow, false)
{
    // The slot is connected to the scan reference so that the dependencies are looked up again
    // when the view names another scan. The direct call covers the scan that is already named.
    Transaction guard(false);
    if (View2dData* v = view()) {
        if (Param* scanRef = v->scanRefId())
            scanRef->connectAffectedTo(this, SLOT(slotConnectToScanRef()));
        slotConnectToScanRef();
    }
}

AmplitudeThreshold::~AmplitudeThreshold() = default;

// Yields the amplitudes at the two ends of the palette. The outputs are set to 100 and 0 before
// anything can return, so callers get a top above zero in every case and may divide by it.
void AmplitudeThreshold::scale(double& top, double& bottom) const
{
    top = 100.0;
    bottom = 0.0;
    Transaction guard(true);
    config::Scan* scan = viewlookup::scanOf(view());
    if (!scan)
        return;
    const double full = scan->gain().refAmplitude()->max().value();
    // Written as a negation so that NaN is rejected along with zero and negative numbers.
    if (!(full > 0.0))
        return;
    top = full;
    // An unrectified signal swings to both sides of zero, so its scale reaches down to minus the
    // full amplitude; the other rectifications start at 0.
    const bool unrectified
        = scan->gain().signalRectification()->value().toInt() == enums::Scan::SignalRectification::None;
    bottom = unrectified ? -full : 0.0;
}

// Maps 0 to bottom and a percentage equal to top to top. Unrectified with top 100, the bottom is
// -100: 0 gives -100, 50 gives 0 and 100 gives 100. With bottom 0 the formula returns the
// percentage unchanged.
datatype::Percent AmplitudeThreshold::fromPalette(double percent) const
{
    double top = 0.0;
    double bottom = 0.0;
    scale(top, bottom);
    return bottom + (top - bottom) * percent / top;
}

// Inverse of fromPalette(): with top 100 and bottom -100, amplitude 0 gives 100 * 100 / 200 = 50.
// It always succeeds, because scale() keeps top above bottom.
double AmplitudeThreshold::toPalette(const datatype::Percent& value, bool* ok) const
{
    double top = 0.0;
    double bottom = 0.0;
    scale(top, bottom);
    if (ok)
        *ok = true;
    return top * (value.value() - bottom) / (top - bottom);
}

// Applies when the depth path mode is out of use or is an amplitude mode. DepthThreshold tests the
// exact opposite, so while the palette position applies, one of the two forms applies and the
// other does not.
bool AmplitudeThreshold::isApplicable(const Param*) const
{
    if (!mOptions)
        return false;
    Transaction guard(true);
    auto* mode = mOptions->depthPathMode();
    if (mode->isApplicable() && !enums::viewoptions::isAmplitudeMode(*mode))
        return false;
    return mOptions->palettePos()->isApplicable();
}

// The translation context is named explicitly because the shared helper looks the text up through
// QCoreApplication and not through this class's tr(). Context and text together form the lookup
// key.
int AmplitudeThreshold::checkValue(QString& reason) const
{
    return checkConverted(reason, "Parameter::ViewOptions2dData", "Palette amplitude threshold must be between %1 and %2.");
}

QString AmplitudeThreshold::uiNameShort() const
{
    return tr("Palette Ampl. %1").arg(mIsLow ? tr("Low") : tr("High"), 0, QLatin1Char(' '));
}

QString AmplitudeThreshold::helpFile() const
{
    return tr("help/en/view_palette_ampl.html");
}

QString AmplitudeThreshold::helpString() const
{
    return tr("Amplitude of the %1 color of the palette.").arg(mIsLow ? tr("lowest") : tr("highest"), 0, QLatin1Char(' '));
}

QString AmplitudeThreshold::className() const
{
    return staticClassName();
}

QString AmplitudeThreshold::classTag() const
{
    return staticClassTag();
}

const QString& AmplitudeThreshold::staticClassName()
{
    static const QString name = QStringLiteral("session::AmplitudeThreshold");
    return name;
}

const QString& AmplitudeThreshold::staticClassTag()
{
    static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

// Runs once from the constructor and again when the scan reference is affected.
void AmplitudeThreshold::slotConnectToScanRef()
{
    // A slot: nothing may leave it.
    try {
        Transaction guard(false);
        View2dData* v = view();
        if (!v)
            return;
        const QString name = v->scanRefId()->value().value();
        // No scan of that name (a view's thresholds ask before the view
        // names its scan): the conversion stays the identity.
        auto* scan
            = dynamic_cast<config::Scan*>(config::File::fileOf(v)->config()->scans()->cachedChildOrNull(name));
        // The rectification decides the bottom of scale(), so a change of it alters the converted
        // value although the percentage stays the same.
        if (scan)
            addDependency(scan->gain().signalRectification());
    } catch (const Exception&) {
        // No file or configuration to look in: nothing to depend on.
    }
}

// --- depth ---

DepthThreshold::DepthThreshold(Param* parent, const QString& name, bool isLow)
    : Base(parent, name, isLow, true)
{
    // The reference cursor is a dependency because its presence makes depthLeaf() switch between
    // absolute and relative depths in C-scan views. The master cursor is connected to the slot
    // instead, since another cursor brings other position leaves to depend on.
    Transaction guard(false);
    if (View2dData* v = view()) {
        if (Param* reference = v->referenceCursor())
            addDependency(reference);
        if (Param* master = v->masterCursor())
            master->connectAffectedTo(this, SLOT(slotConnectToScanRef()));
        slotConnectToScanRef();
    }
}

DepthThreshold::~DepthThreshold() = default;

// Finds the leaf holding one end of the depth range. Top views read the Z and end views the X of a
// master cursor point, while C-scan views read the depth limits of the scan. Null means that the
// view has no depth range; a missing cursor or point is reported by an exception, which range()
// and the slot catch.
param::LeafT<datatype::Position>* DepthThreshold::depthLeaf(bool minimum) const
{
    Transaction guard(true);
    View2dData* v = view();
    if (!v)
        return nullptr;
    // The master cursor first, whatever the view type (a missing one throws).
    param::ParamList::ItemSelection* selection = v->masterCursor();
    if (!selection)
        return nullptr;
    Param* selected = selection->item();
    using VT = enums::View2dType;
    // The first and the fourth point of the cursor mark the two ends of the range, hence the need
    // for at least four points.
    const int index = minimum ? 0 : 3;
    // A master cursor that is no cursor, or lacks the point, throws as a
    // missing child would.
    auto point = [&]() -> CursorPos* {
        // Evaluated only in the top and end cases, so a C-scan view needs a selected master cursor
        // but not its points.
        auto* cursor = dynamic_cast<Cursor*>(selected);
        if (!cursor)
            throw param::ChildNotFoundException(QStringLiteral("The master cursor has no points"));
        auto* p = dynamic_cast<CursorPos*>((*cursor->points())[unsigned(index)]);
        if (!p)
            throw param::ChildNotFoundException(cursor->points(), QString::number(index));
        return p;
    };
    switch (viewlookup::storedViewType(v)) {
    case VT::Top:
    case VT::ScrollingTop:
    case VT::EncodedTop:
    case VT::MergedTop:
    case VT::MergedTopEncoded:
        return point()->zUser();
    case VT::End:
    case VT::ScrollingEnd:
    case VT::EncodedEnd:
        return point()->xUser();
    case VT::CScan:
    case VT::ScrollingCScan:
    case VT::EncodedCScan:
    case VT::MergedCScan:
    case VT::MergedCScanEncoded: {
        const QString scanName = v->scanRefId()->value().value();
        auto* scan = dynamic_cast<config::Scan*>((*config::File::fileOf(v)->config()->scans())[scanName]);
        if (!scan)
            return nullptr;
        // A non-empty reference cursor name selects the depths relative to that cursor. The casts
        // in the returns give both arms of each conditional the same pointer type.
        const bool relative = !v->referenceCursor()->value().value().isEmpty();
        if (relative)
            return minimum ? static_cast<param::LeafT<datatype::Position>*>(scan->paths().minimumRelativeDepthPosition())
                           : static_cast<param::LeafT<datatype::Position>*>(scan->paths().maximumRelativeDepthPosition());
        return minimum ? static_cast<param::LeafT<datatype::Position>*>(scan->paths().minimumDepthPosition())
                       : static_cast<param::LeafT<datatype::Position>*>(scan->paths().maximumDepthPosition());
    }
    default:
        return nullptr;
    }
}

param::LeafT<datatype::Position>* DepthThreshold::minDepthLeaf() const
{
    return depthLeaf(true);
}

param::LeafT<datatype::Position>* DepthThreshold::maxDepthLeaf() const
{
    return depthLeaf(false);
}

// Asks with itemOrNull() so that an empty selection is an ordinary answer and not an exception. It
// is false without a view or master cursor selection too; depthLeaf() then returns null by itself.
bool DepthThreshold::masterCursorUnselected() const
{
    Transaction guard(true);
    const View2dData* v = view();
    return v && v->masterCursor() && !v->masterCursor()->itemOrNull();
}

// Yields the depths at the ends of the palette, or 0 and 1 when they cannot be found. The range is
// taken over only if both leaves exist, so a real end is never combined with a default one.
void DepthThreshold::range(double& a, double& b) const
{
    a = 0.0;
    b = 1.0;
    try {
        Transaction guard(true);
        if (masterCursorUnselected())
            return;
        param::LeafT<datatype::Position>* low = minDepthLeaf();
        param::LeafT<datatype::Position>* high = maxDepthLeaf();
        if (low && high) {
            a = low->value().value();
            b = high->value().value();
        }
    } catch (const Exception&) {
        // No master cursor, or one of fewer than four points: no depth range.
        a = 0.0;
        // Both ends are reset because the first may already have been overwritten when reading the
        // second throws.
        b = 1.0;
    }
}

// The depth scale spans 0 to 200, not 0 to 100. With a range of 10 to 30, 0 gives 10, 100 gives 20
// and 200 gives 30.
datatype::Length DepthThreshold::fromPalette(double percent) const
{
    double a = 0.0;
    double b = 1.0;
    range(a, b);
    return a + (b - a) * percent / 200.0;
}

// Inverse of fromPalette(): in a range of 10 to 30, depth 20 gives 10 / 20 * 200 = 100.
double DepthThreshold::toPalette(const datatype::Length& value, bool* ok) const
{
    double a = 0.0;
    double b = 1.0;
    range(a, b);
    // A range without length maps no depth onto the palette.
    const bool usable = b != a;
    // Equal ends would mean a division by zero. Clearing ok makes setValue() refuse the edit, and
    // the 0.0 returned with it is only a placeholder.
    if (ok)
        *ok = usable;
    return usable ? (value.value() - a) / (b - a) * 200.0 : 0.0;
}

// Needs a depth path mode that is in use and is not an amplitude mode; a mode that does not apply
// leaves the palette to the amplitude form.
bool DepthThreshold::isApplicable(const Param*) const
{
    if (!mOptions)
        return false;
    Transaction guard(true);
    auto* mode = mOptions->depthPathMode();
    if (!mode->isApplicable() || enums::viewoptions::isAmplitudeMode(*mode))
        return false;
    return mOptions->palettePos()->isApplicable();
}

int DepthThreshold::checkValue(QString& reason) const
{
    return checkConverted(reason, "Parameter::ViewOptions2dData", "Palette depth threshold must be between %1 and %2.");
}

QString DepthThreshold::uiNameShort() const
{
    return tr("Palette Depth %1").arg(mIsLow ? tr("Low") : tr("High"), 0, QLatin1Char(' '));
}

QString DepthThreshold::helpFile() const
{
    return tr("help/en/view_palette_depth.html");
}

QString DepthThreshold::helpString() const
{
    return tr("Depth of the %1 color of the palette.").arg(mIsLow ? tr("lowest") : tr("highest"), 0, QLatin1Char(' '));
}

QString DepthThreshold::className() const
{
    return staticClassName();
}

QString DepthThreshold::classTag() const
{
    return staticClassTag();
}

const QString& DepthThreshold::staticClassName()
{
    static const QString name = QStringLiteral("session::DepthThreshold");
    return name;
}

const QString& DepthThreshold::staticClassTag()
{
    static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

// Runs from the constructor and whenever the master cursor selection is affected. The early return
// handles an empty selection, which depthLeaf() would answer with an exception.
void DepthThreshold::slotConnectToScanRef()
{
    // A slot: nothing may leave it. A master cursor of fewer than four points
    // has no depth range either.
    try {
        Transaction guard(false);
        if (masterCursorUnselected())
            return;
        param::LeafT<datatype::Position>* low = minDepthLeaf();
        param::LeafT<datatype::Position>* high = maxDepthLeaf();
        // Both ends or neither, matching range(), which ignores a single leaf.
        if (low && high) {
            addDependency(low);
            addDependency(high);
        }
    } catch (const Exception&) {
        // No depth leaves: nothing to depend on.
    }
}

// --- the measurement forms ---

namespace {

// The view's type title and frame number, from a title "3: scan | C-Scan View".
QString titlePrefix(const View2dData* view)
{
    // Without a view, or for an A-scan, there is no prefix. The null test must come first, as the
    // view is passed on right after it.
    if (!view || viewlookup::storedViewType(view) == enums::View2dType::AScan)
        return QString();
    Transaction guard(true);
    const QString title = view->title()->value().value();
    if (title.isEmpty())
        return QString();
    // The frame number is what precedes the first colon, or the whole title if there is none. From
    // "3: scan | C-Scan View" this takes "3".
    const int colon = title.indexOf(QLatin1Char(':'));
    const QString first = (colon < 0 ? title : title.left(colon)).simplified();
    QString second;
    const int bar = title.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        // The type title ends at a second bar if there is one: "3: a | b | c" gives "b". Without
        // any bar it stays empty.
        const int next = title.indexOf(QLatin1Char('|'), bar + 1);
        second = (next < 0 ? title.mid(bar + 1) : title.mid(bar + 1, next - bar - 1)).simplified();
    }
    // The order is reversed on purpose for display: the example title becomes "C-Scan View 3".
    return second + QLatin1Char(' ') + first;
}

} // namespace

AmplitudeThresholdMeasurement::AmplitudeThresholdMeasurement(Param* parent, const QString& name, bool isLow)
    : AmplitudeThreshold(parent, name, isLow)
{
}

AmplitudeThresholdMeasurement::~AmplitudeThresholdMeasurement() = default;

// Puts the view in front of the name, so that thresholds of several views can be told apart:
// "C-Scan View 3 Palette Ampl. Low".
QString AmplitudeThresholdMeasurement::uiNameShort() const
{
    Transaction guard(true);
    return titlePrefix(view()) + QLatin1Char(' ')
        + tr("Palette Ampl. %1").arg(mIsLow ? tr("Low") : tr("High"), 0, QLatin1Char(' '));
}

DepthThresholdMeasurement::DepthThresholdMeasurement(Param* parent, const QString& name, bool isLow)
    : DepthThreshold(parent, name, isLow)
{
}

DepthThresholdMeasurement::~DepthThresholdMeasurement() = default;

// The title is read at each call, so the name follows a renamed or renumbered view: "C-Scan View 3
// Palette Depth High".
QString DepthThresholdMeasurement::uiNameShort() const
{
    Transaction guard(true);
    return titlePrefix(view()) + QLatin1Char(' ')
        + tr("Palette Depth %1").arg(mIsLow ? tr("Low") : tr("High"), 0, QLatin1Char(' '));
}

} // namespace zel::session
