// What ties the 2D options together: the ruler and grid summaries, the
// choices of the text options, the palette that follows the extraction mode,
// the zoom with its frame range, and the palette limits.
#include "session/views/options/options2d.h"

#include "session/views/options/viewlookup.h"
#include "session/views/palettemonitor.h"
#include "session/views/view2ddata.h"

#include "config/config.h"
#include "config/file.h"
#include "config/prefs.h"
#include "config/referenceascanlist.h"
#include "enums/viewenums.h"
#include "paramsys/transaction.h"
#include "paramsys/validchoices.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QDomElement>

#include <algorithm>
#include <cmath>

namespace zel::session {

using param::Param;
using param::Transaction;
using options2d::Flag;
using options2d::Text;
using options2d::Count;

namespace {

// The const cast lets const methods such as max() and isValidValue() reach the sibling options
// through the group they share.
ViewOptions2dData* groupOf(const Param* option)
{
    return const_cast<Param*>(option)->parent<ViewOptions2dData>();
}

using RulersE = enums::viewoptions::Rulers;
using GridsE = enums::viewoptions::Grids;

// The ruler summary of a set of sides (left 1, right 2, top 4, bottom 8).
RulersE::E rulersOfSides(int sides)
{
    // Three or more sides summarise as All: left, right and top are 1 + 2 + 4 = 7, three bits, so
    // All is returned although the bottom ruler is off. The summary therefore loses information
    // and can't be turned back into the exact flags.
    int count = 0;
    for (int bit = 1; bit <= 8; bit <<= 1)
        count += (sides & bit) ? 1 : 0;
    if (count >= 3)
        return RulersE::All;
    // With two sides or fewer the match has to be exact, and a combination that matches no value
    // reads as None. The loop walks the enumerators by number, so they must stay contiguous from
    // None to All.
    for (int v = RulersE::None; v <= RulersE::All; ++v) {
        if (enums::viewoptions::rulerSides(RulersE::E(v)) == sides)
            return RulersE::E(v);
    }
    return RulersE::None;
}

int sidesOf(int value)
{
    // A number outside the enumeration counts as no sides, so Rulers::setValue() would switch all
    // four rulers off for it.
    if (value < RulersE::None || value > RulersE::All)
        return 0;
    return enums::viewoptions::rulerSides(RulersE::E(value));
}

bool isOn(const param::LeafT<Flag>* option)
{
    return option->value().value();
}

} // namespace

// --- rulers ---

ViewOptions2dData::Rulers::Rulers(Param* parent, const QString& name)
    : Base(parent, name)
{
    Transaction guard(false);
    ViewOptions2dData* group = groupOf(this);
    // recalculate() reads these four flags, so they are registered as its dependencies. A further
    // flag read there needs its own line here.
    addDependency(group->leftRuler());
    addDependency(group->rightRuler());
    addDependency(group->topRuler());
    addDependency(group->bottomRuler());
}

bool ViewOptions2dData::Rulers::recalculate()
{
    ViewOptions2dData* group = groupOf(this);
    int sides = 0;
    sides |= isOn(group->leftRuler()) ? enums::viewoptions::RulerLeft : 0;
    sides |= isOn(group->rightRuler()) ? enums::viewoptions::RulerRight : 0;
    sides |= isOn(group->topRuler()) ? enums::viewoptions::RulerTop : 0;
    sides |= isOn(group->bottomRuler()) ? enums::viewoptions::RulerBottom : 0;
    // The result goes straight into mValue because setValue() works in the other direction and
    // writes the flags. Going through it here would push the sides of the rounded summary back
    // onto the rulers it was computed from.
    mValue = Value(rulersOfSides(sides));
    return true;
}

// Spreads the chosen summary over the four flags and leaves mValue alone; the summary is derived
// from the flags again in recalculate(). Sides that the value doesn't name are switched off
// explicitly.
bool ViewOptions2dData::Rulers::setValue(const Value& value)
{
    Transaction guard(false);
    ViewOptions2dData* group = groupOf(this);
    const int sides = sidesOf(value.toInt());
    group->leftRuler()->setValue(Flag((sides & enums::viewoptions::RulerLeft) != 0));
    group->rightRuler()->setValue(Flag((sides & enums::viewoptions::RulerRight) != 0));
    group->topRuler()->setValue(Flag((sides & enums::viewoptions::RulerTop) != 0));
    group->bottomRuler()->setValue(Flag((sides & enums::viewoptions::RulerBottom) != 0));
    return true;
}

bool ViewOptions2dData::Rulers::isValidValue(const Value& value) const
{
    // The range has to be checked first: sidesOf() turns a number outside the enumeration into 0
    // sides, and the loop below would find nothing to refuse.
    if (!isInRange(value))
        return false;
    Transaction guard(true);
    ViewOptions2dData* group = groupOf(this);
    const int sides = sidesOf(value.toInt());
    const std::pair<int, param::LeafT<Flag>*> rulers[] = {
        {enums::viewoptions::RulerLeft, group->leftRuler()},
        {enums::viewoptions::RulerRight, group->rightRuler()},
        {enums::viewoptions::RulerTop, group->topRuler()},
        {enums::viewoptions::RulerBottom, group->bottomRuler()},
    };
    // A side blocks the value only when it is asked for, isn't applicable and is off at present.
    // If the top ruler isn't applicable, a value that includes it is refused while that ruler is
    // off but accepted when it is already on.
    for (const auto& [bit, ruler] : rulers) {
        if ((sides & bit) && !ruler->isApplicable() && !isOn(ruler))
            return false;
    }
    return true;
}

bool ViewOptions2dData::Rulers::isApplicable(const Param*) const
{
    ViewOptions2dData* group = groupOf(this);
    return group->leftRuler()->isApplicable() || group->rightRuler()->isApplicable()
        || group->topRuler()->isApplicable() || group->bottomRuler()->isApplicable();
}

bool ViewOptions2dData::Rulers::isUiEnabled() const
{
    return isApplicable();
}

// --- grids ---

ViewOptions2dData::Grids::Grids(Param* parent, const QString& name)
    : Base(parent, name)
{
    Transaction guard(false);
    ViewOptions2dData* group = groupOf(this);
    addDependency(group->horizontalGrid());
    addDependency(group->verticalGrid());
    addDependency(group->dots());
}

// The result can depend on the value held before. With only the vertical lines on it becomes
// Vertical; switching the dots on as well leaves Vertical in place; switching the vertical lines
// off then gives Dots.
bool ViewOptions2dData::Grids::recalculate()
{
    ViewOptions2dData* group = groupOf(this);
    const bool horizontal = isOn(group->horizontalGrid());
    const bool vertical = isOn(group->verticalGrid());
    const bool dots = isOn(group->dots());
    if (horizontal || vertical) {
        // No value stands for dots together with lines: the last one stays.
        if (!dots)
            mValue = Value(horizontal && vertical ? GridsE::All : horizontal ? GridsE::Horizontal : GridsE::Vertical);
    } else {
        mValue = Value(dots ? GridsE::Dots : GridsE::None);
    }
    return true;
}

bool ViewOptions2dData::Grids::setValue(const Value& value)
{
    Transaction guard(false);
    struct Row
    {
        bool horizontal, vertical, dots;
    };
    // The rows are indexed by the enumeration's own number, so they must keep the order None,
    // Horizontal, Vertical, All, Dots. A new enumerator needs a row here and a wider range check
    // below.
    static const Row rows[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, false}, {false, false, true}};
    const int v = value.toInt();
    // Keeps the table index in bounds. Unlike the rulers, a value outside the range leaves the
    // three flags as they are.
    if (v < GridsE::None || v > GridsE::Dots)
        return true;
    ViewOptions2dData* group = groupOf(this);
    group->horizontalGrid()->setValue(Flag(rows[v].horizontal));
    group->verticalGrid()->setValue(Flag(rows[v].vertical));
    group->dots()->setValue(Flag(rows[v].dots));
    return true;
}

// Here only applicability counts, not whether a grid is already on as with the rulers. None is
// accepted in all cases, so the grids can be cleared even when no grid is applicable, and All
// needs both line directions.
bool ViewOptions2dData::Grids::isValidValue(const Value& value) const
{
    ViewOptions2dData* group = groupOf(this);
    const bool horizontal = group->horizontalGrid()->isApplicable();
    const bool vertical = group->verticalGrid()->isApplicable();
    switch (value.toInt()) {
    case GridsE::None:
        return true;
    case GridsE::Horizontal:
        return horizontal;
    case GridsE::Vertical:
        return vertical;
    case GridsE::All:
        return horizontal && vertical;
    case GridsE::Dots:
        return group->dots()->isApplicable();
    default:
        return false;
    }
}

bool ViewOptions2dData::Grids::isApplicable(const Param*) const
{
    ViewOptions2dData* group = groupOf(this);
    return group->horizontalGrid()->isApplicable() || group->verticalGrid()->isApplicable()
        || group->dots()->isApplicable();
}

bool ViewOptions2dData::Grids::isUiEnabled() const
{
    return isApplicable();
}

// --- choices of the text options ---

param::Leaf::ChoiceList ViewOptions2dData::ReferenceAScan::choices(bool validOnly) const
{
    Transaction guard(true);
    ChoiceList list;
    // This entry is added before the try block, so it is still offered when the reference list
    // can't be reached. The first text is the translated one for display, the second stays the
    // same in every language.
    list << Choice(QCoreApplication::translate("Parameter::ReferenceAScan", "None"), QStringLiteral("None"));
    try {
        config::ReferenceAScanList* references = config::File::fileOf(this)->config()->referencesAScansList();
        for (Param* item : references->children())
            list << Choice(item->uiNameShort(), item->objectName());
    } catch (const Exception& e) {
        logger::error(path() + QStringLiteral(" cannot list the reference A-scans: ") + e.message());
    }
    return param::validChoices(this, list, validOnly);
}

param::Leaf::ChoiceList ViewOptions2dData::Palette::choices(bool validOnly) const
{
    Transaction guard(true);
    config::Prefs* prefs = viewlookup::prefs();
    // The options share the choices of the default palette preference, which also applies
    // validOnly, so no filtering follows here. Without preferences the list is empty.
    return prefs ? prefs->defaultPalette.choices(validOnly) : ChoiceList();
}

param::Leaf::ChoiceList ViewOptions2dData::ThicknessBScanLine::choices(bool validOnly) const
{
    // The colour names don't depend on the option, so the list is built once, on the first call.
    // Only the filtering below is done per option.
    static const ChoiceList list = [] {
        ChoiceList l;
        l << Choice(QStringLiteral("None"), QStringLiteral("None"));
        for (const QString& name : enums::Color::strings)
            l << Choice(name, name);
        return l;
    }();
    return param::validChoices(this, list, validOnly);
}

// Being applicable isn't enough: the control is enabled only for the three thickness B-scan view
// types.
bool ViewOptions2dData::ThicknessBScanLine::isUiEnabled() const
{
    if (!isApplicable())
        return false;
    Transaction guard(true);
    const int type = viewlookup::storedViewType(groupOf(this)->view());
    return type == enums::View2dType::ThicknessBScan || type == enums::View2dType::ThicknessBScanEnc
        || type == enums::View2dType::ScrollingThicknessBScan;
}

// --- calibration and extraction ---

bool ViewOptions2dData::ViewInCalibration::isApplicable(const Param*) const
{
    ViewOptions2dData* group = groupOf(this);
    return group->tcgShow()->isApplicable() || group->dacShow()->isApplicable() || group->dgsShow()->isApplicable();
}

bool ViewOptions2dData::DepthAmplitude::setValue(const enums::viewoptions::DepthAmplitude::Value& value)
{
    Transaction guard(false);
    // The mode is stored first; if the base class refuses it, the palette isn't touched.
    if (!Base::setValue(value))
        return false;
    ViewOptions2dData* group = groupOf(this);
    // A loading group sets its palette from the document; a palette the
    // caller set in this transaction is the caller's choice. Either way the
    // change stays in the caller's transaction, which validates it whole.
    Palette* palette = group->palette();
    if (group->isLoading() || palette->isChangedInTransaction())
        return true;
    config::Prefs* prefs = viewlookup::prefs();
    // Without preferences there is no default palette to switch to, so the new mode is kept with
    // the present palette.
    if (!prefs)
        return true;
    View2dData* view = group->view();
    const bool amplitude = value.toInt() == enums::viewoptions::DepthAmplitude::AmplitudeMode;
    // The monitor is detached while the palette is written and attached again afterwards. The two
    // calls must stay paired: a return added between them would leave the view unwatched.
    PaletteMonitor::unwatchPalette(view);
    const QString name = amplitude ? prefs->defaultPalette.value().value() : prefs->defaultDepthPalette.value().value();
    // The palette is marked as switched by the mode only if it took the new name.
    if (palette->setValue(Text(name)))
        palette->markSwitchedByMode();
    PaletteMonitor::watchPalette(view);
    return true;
}

bool ViewOptions2dData::Orientation::isValidValue(const enums::viewoptions::Orientation::Value& value) const
{
    if (!isInRange(value))
        return false;
    Transaction guard(true);
    // An SL-scan view accepts only the two horizontal orientations; for other view types being in
    // range is enough.
    if (viewlookup::storedViewType(groupOf(this)->view()) != enums::View2dType::SLScan)
        return true;
    const int v = value.toInt();
    return v == enums::viewoptions::Orientation::HorizontalLeft || v == enums::viewoptions::Orientation::HorizontalRight;
}

// --- zoom and frames ---

datatype::Percent ViewOptions2dData::ZoomView::max() const
{
    // Ten times the frame count, in 64 bits, kept within 100 to 100000.
    const qint64 frames = groupOf(this)->frameQuantity();
    // The factor of ten leaves ten frames in sight at full zoom: 2000 frames allow 20000 percent,
    // and 100 / 20000 * 2000 = 10. Five frames would give 50, which is raised to 100 so that the
    // unzoomed view stays within the limit.
    return double(std::clamp<qint64>(10 * frames, 100, 100000));
}

void ViewOptions2dData::ZoomView::loadXml(const QDomElement& element)
{
    Transaction guard(false);
    // When the option isn't applicable or the attribute is missing, the present zoom stays as it
    // is.
    if (!isApplicable() || !element.hasAttribute(QStringLiteral("leafValue")))
        return;
    bool analysis = false;
    try {
        analysis = config::File::fileOf(this)->isAnalysis();
    } catch (const Exception&) {
        // A view on no file reads as acquisition.
    }
    // A stored zoom is restored only in analysis. In acquisition a document that holds 250 still
    // loads as 100.
    if (!analysis) {
        fromString(QStringLiteral("100"));
        return;
    }
    fromString(element.attribute(QStringLiteral("leafValue")));
    // A zoom of 0 or less has no frame range: it counts as no zoom.
    if (!(value().value() > 0.0))
        setValue(datatype::Percent(100.0));
}

ViewOptions2dData::FrameRange::FrameRange(Param* parent, const QString& name)
    : Base(parent, name)
{
    Transaction guard(false);
    addDependency(groupOf(this)->zoom());
}

bool ViewOptions2dData::FrameRange::recalculate()
{
    ViewOptions2dData* group = groupOf(this);
    // A negative count is raised to 0 here because std::clamp below needs its upper bound to be no
    // smaller than its lower one.
    const qint64 frames = std::max(0, group->frameQuantity());
    double zoom = group->zoom()->value().value();
    // The negated comparison also catches NaN, which a plain test for zero or less would let
    // through. An infinite zoom would otherwise give a range of 0.
    if (!(zoom > 0.0) || !std::isfinite(zoom))
        zoom = 100.0;
    // Rounded half up, then kept within the frame count before it becomes
    // an integer.
    const double range = std::floor((100.0 / zoom) * double(frames) + 0.5);
    // For 100 frames a zoom of 800 gives 12.5, which rounds to 13; a zoom of 50 gives 200, which
    // is cut to 100.
    mValue = Count(unsigned(std::clamp(range, 0.0, double(frames))));
    return true;
}

Count ViewOptions2dData::FrameRange::max() const
{
    ViewOptions2dData* group = groupOf(this);
    const qint64 frames = group->frameQuantity();
    // The range may reach from the start to the last frame: 1000 frames with a start of 900 leave
    // 100. The subtraction is signed and 64 bits wide, so a start beyond the count gives 0 instead
    // of wrapping round.
    return Count(unsigned(std::max<qint64>(0, frames - qint64(group->frameStart()->value().value()))));
}

// The mirror of FrameRange::max(): start plus range may not pass the frame count, so 1000 frames
// with a range of 333 allow a start up to 667.
datatype::Index ViewOptions2dData::FrameStart::max() const
{
    ViewOptions2dData* group = groupOf(this);
    const qint64 frames = group->frameQuantity();
    return datatype::Index(unsigned(std::max<qint64>(0, frames - qint64(group->frameRange()->value().value()))));
}

// Pulls the start back when a wider range no longer fits behind it. With 1000 frames and a start
// of 900, a range that grows from 100 to 500 lowers max() to 500, and the start moves there.
void ViewOptions2dData::FrameStart::notifyDependencyAffected(const Param* dependency)
{
    Transaction guard(false);
    const unsigned v = value().value();
    const unsigned top = max().value();
    if (v < min().value() || v > top) {
        // After a successful move the base class isn't notified from here; its handling runs when
        // the start was still in range or the new value was refused.
        if (setValue(datatype::Index(top)))
            return;
    }
    Base::notifyDependencyAffected(dependency);
}

// --- palette limits ---

ViewOptions2dData::ThresholdPalette::ThresholdPalette(Param* parent, const QString& name, bool isLow)
    : Base(parent, name, datatype::Percent(isLow ? 0.0 : 100.0))
    , mIsLow(isLow)
{
}

datatype::Percent ViewOptions2dData::ThresholdPalette::defaultValue() const
{
    // These are the same two numbers that the constructor hands to the base class, so they must be
    // changed together.
    return mIsLow ? 0.0 : 100.0;
}

// One class serves both limits, and each is bounded by the other's current value at a distance of
// 1 percent. With the low limit at 20 the high one starts at 21; with the high limit at 100 the
// low one ends at 99. The outer bounds, -100 and 300, are fixed.
datatype::Percent ViewOptions2dData::ThresholdPalette::min() const
{
    if (mIsLow)
        return -100.0;
    return groupOf(this)->lowThreshold()->value().value() + 1.0;
}

datatype::Percent ViewOptions2dData::ThresholdPalette::max() const
{
    if (!mIsLow)
        return 300.0;
    return groupOf(this)->highThreshold()->value().value() - 1.0;
}

} // namespace zel::session
