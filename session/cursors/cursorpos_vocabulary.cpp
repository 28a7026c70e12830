// The vocabulary of a cursor position's leaves: abbreviations, help pages
// and texts, widget flags and when the interface may edit them.
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"

#include "paramsys/transaction.h"

namespace zel::session {

using datatype::IntegerIndex;
using datatype::Position;
using datatype::TravelLength;

namespace {

// Passed to the vocabulary macro as int(kAlwaysLive) because the macro compares its widget
// argument with zero; the hand-written leaves below return it directly.
const param::Param::WidgetProps kAlwaysLive =
    param::Param::WidgetProps(param::Param::WP_ALWAYS_ENABLED | param::Param::WP_LIVE_UPDATED);

// Backs isUiEnabled() of the focal law, sample, angle and scan sample index leaves, so a change
// here alters when all four are enabled.
bool inScanArea(const CursorPos* position)
{
    // The guard has to be open before the leaf is read and stays open until the result is
    // computed. The first value() yields the leaf's BaseType<bool>, the second the plain bool
    // inside it.
    param::Transaction guard(true);
    return position->isInScanArea()->value().value();
}

// True for each non-negative index on a gate cursor, not just the two ends. Callers must still
// tell index 0 (start) from 1 (stop) and provide an answer for higher indices.
bool isGateOf(const CursorPos* position)
{
    return Cursor::isGateKind(position->cursorType()) && position->index() >= 0;
}

} // namespace

// An empty literal answers the base's text; a negative widget value keeps
// the base's flags.
#define ZEL_CURSORPOS_VOCABULARY_DEFINE(Class, Base, context, abbrev, page, props)                           \
    QString CursorPos::Class::uiNameAbbrev() const                                                           \
    {                                                                                                        \
        return sizeof(abbrev) > 1 ? QCoreApplication::translate(context, abbrev) : Base::uiNameAbbrev();     \
    }                                                                                                        \
    QString CursorPos::Class::helpFile() const                                                               \
    {                                                                                                        \
        return sizeof(page) > 1 ? QCoreApplication::translate(context, "help/en/" page) : Base::helpFile();  \
    }                                                                                                        \
    param::Param::WidgetProps CursorPos::Class::widgetProperties() const                                     \
    {                                                                                                        \
        return (props) >= 0 ? WidgetProps(props) : Base::widgetProperties();                                 \
    }

// The macro measures its text arguments with sizeof, so they must be string literals: "FL" has
// size 3 and is translated, while "" has size 1 and falls through to the base. Sample therefore
// takes both its abbreviation and its help page from LeafLinkableAxis<IntegerIndex>. The page is
// glued to "help/en/" by literal concatenation, so pass the bare file name. MetalPath is left out
// of this list because its help page depends on the cursor.
ZEL_CURSORPOS_VOCABULARY_DEFINE(FocalLaw, LeafLinkableAxis<IntegerIndex>, "Parameter::FocalLaw", "FL",
    "cursor_focal_law.html", int(kAlwaysLive))
ZEL_CURSORPOS_VOCABULARY_DEFINE(Sample, LeafLinkableAxis<IntegerIndex>, "Parameter::Sample", "", "",
    int(kAlwaysLive))
ZEL_CURSORPOS_VOCABULARY_DEFINE(Amplitude, LeafLinkableAxis<datatype::Amplitude>, "Parameter::Amplitude", "Level",
    "cursor_level_threshold.html", int(kAlwaysLive))
ZEL_CURSORPOS_VOCABULARY_DEFINE(ScanEncoder, LeafLinkableAxis<Position>, "Parameter::ScanEncoder", "S.Axis",
    "cursor_enc_scan_axis.html", int(kAlwaysLive))
ZEL_CURSORPOS_VOCABULARY_DEFINE(IndexFrame, LeafLinkableAxis<IntegerIndex>, "Parameter::IndexFrame", "",
    "cursor_enc_index_axis.html", int(kAlwaysLive))
ZEL_CURSORPOS_VOCABULARY_DEFINE(ScanFrame, LeafLinkableAxis<IntegerIndex>, "Parameter::ScanFrame", "",
    "cursor_enc_scan_axis.html", int(kAlwaysLive))
ZEL_CURSORPOS_VOCABULARY_DEFINE(XScan, LeafLinkableAxis<Position>, "Parameter::XScan", "", "", int(kAlwaysLive))
ZEL_CURSORPOS_VOCABULARY_DEFINE(YScan, LeafLinkableAxis<Position>, "Parameter::YScan", "", "", int(kAlwaysLive))
ZEL_CURSORPOS_VOCABULARY_DEFINE(ZScan, LeafLinkableAxis<Position>, "Parameter::ZScan", "", "", int(kAlwaysLive))
ZEL_CURSORPOS_VOCABULARY_DEFINE(IndexEncoder, CursorPosOutput<Position>, "Parameter::IndexEncoder", "I.Axis",
    "cursor_enc_index_axis.html", int(kAlwaysLive))
ZEL_CURSORPOS_VOCABULARY_DEFINE(Angle, CursorPosOutput<datatype::Angle>, "Parameter::Angle", "", "cursor_angle.html",
    int(kAlwaysLive))

bool CursorPos::FocalLaw::isUiEnabled() const
{
    // Replaces the constant true of LeafLinkableAxis, so the focal law is disabled while the point
    // lies outside the scan area.
    return inScanArea(mPosition);
}

bool CursorPos::Sample::isUiEnabled() const
{
    return inScanArea(mPosition);
}

bool CursorPos::Angle::isUiEnabled() const
{
    return inScanArea(mPosition);
}

// --- metal path: the gate's start and stop ---

QString CursorPos::MetalPath::uiNameAbbrev() const
{
    return QCoreApplication::translate("Parameter::MetalPath", "BPL");
}

// The long name depends on the cursor's type and the point's index, so it is worked out on each
// call. On a gate cursor, index 0 gives "Gate Start Path" and index 1 "Gate Stop Path".
QString CursorPos::MetalPath::uiNameLong() const
{
    if (isGateOf(mPosition)) {
        const int i = mPosition->index();
        if (i == 0)
            return QCoreApplication::translate("Parameter::MetalPath", "Gate Start Path");
        if (i == 1)
            return QCoreApplication::translate("Parameter::MetalPath", "Gate Stop Path");
    }
    // Reached by points of other cursor kinds and by gate points whose index is 2 or more.
    return uiNameShort();
}

// Makes the same choice as uiNameLong(); keep the two in step, or a gate end would show one name
// and open another's help.
QString CursorPos::MetalPath::helpFile() const
{
    if (isGateOf(mPosition)) {
        const int i = mPosition->index();
        if (i == 0)
            return QCoreApplication::translate("Parameter::MetalPath", "help/en/cursor_gate_start.html");
        if (i == 1)
            return QCoreApplication::translate("Parameter::MetalPath", "help/en/cursor_gate_stop.html");
    }
    return QCoreApplication::translate("Parameter::MetalPath", "help/en/cursor_sound_path.html");
}

param::Param::WidgetProps CursorPos::MetalPath::widgetProperties() const
{
    return kAlwaysLive;
}

// --- physical coordinates ---

#define ZEL_CURSORPOS_FRAME_VOCABULARY(Class, Base)                                                          \
    QString CursorPos::Class::uiNameAbbrev() const                                                           \
    {                                                                                                        \
        static const char* const abbreviations[] = { "SD", "Y", "D" };                                       \
        return QCoreApplication::translate("Parameter::" #Class, abbreviations[mAxis]);                      \
    }                                                                                                        \
    QString CursorPos::Class::helpFile() const                                                               \
    {                                                                                                        \
        if (mAxis == 0)                                                                                      \
            return QCoreApplication::translate("Parameter::" #Class, "help/en/cursor_surface_dist.html");   \
        if (mAxis == 2)                                                                                      \
            return QCoreApplication::translate("Parameter::" #Class, "help/en/cursor_depth.html");          \
        return Base::helpFile();                                                                             \
    }                                                                                                        \
    QString CursorPos::Class::helpString() const { return mPosition->coordinateHelpText(uiNameLong()); }     \
    param::Param::WidgetProps CursorPos::Class::widgetProperties() const { return kAlwaysLive; }
// Each expansion serves the x, y and z leaves of one frame, which differ by mAxis. The axis
// indexes a three-entry table without a range check, so it must stay 0, 1 or 2: ZWorld passes 2
// and gets "D". Axis 1 has no page of its own and uses Base::helpFile(). Base names
// CursorPosOutput, one level above FrameCoordinate, so a helpFile() override added to
// FrameCoordinate would be bypassed here.
ZEL_CURSORPOS_FRAME_VOCABULARY(WorldCoordinate, CursorPosOutput<Position>)
ZEL_CURSORPOS_FRAME_VOCABULARY(WedgeCoordinate, CursorPosOutput<Position>)
#undef ZEL_CURSORPOS_FRAME_VOCABULARY

// --- the encoder positions in the user's frame ---

namespace {

// Axis 0 selects the index encoder and every other value the scan encoder. The cast is needed
// because the two leaf classes are unrelated pointer types, and a conditional expression needs one
// common type.
const param::Param* encoderOf(const CursorPos* position, int axis)
{
    return axis == 0 ? static_cast<const param::Param*>(position->indexEncoder()) : position->scanEncoder();
}

} // namespace

// Asks the encoder leaf on every call instead of keeping a copy, so this leaf follows a change in
// that leaf's name.
QString CursorPos::EncoderUser::uiNameShort() const
{
    return encoderOf(mPosition, mAxis)->uiNameShort();
}

QString CursorPos::EncoderUser::uiNameLong() const
{
    return encoderOf(mPosition, mAxis)->uiNameLong();
}

QString CursorPos::EncoderUser::helpString() const
{
    return encoderOf(mPosition, mAxis)->helpString();
}

// Repeats the context and text given to the encoder leaves' vocabulary instead of forwarding, so
// both share one translation entry. Changing "I.Axis" or "S.Axis" in one place alone would make
// the two leaves disagree.
QString CursorPos::EncoderUser::uiNameAbbrev() const
{
    return mAxis == 0 ? QCoreApplication::translate("Parameter::IndexEncoder", "I.Axis")
                      : QCoreApplication::translate("Parameter::ScanEncoder", "S.Axis");
}

QString CursorPos::EncoderUser::helpFile() const
{
    return mAxis == 0 ? QCoreApplication::translate("Parameter::IndexEncoder", "help/en/cursor_enc_index_axis.html")
                      : QCoreApplication::translate("Parameter::ScanEncoder", "help/en/cursor_enc_scan_axis.html");
}

param::Param::WidgetProps CursorPos::EncoderUser::widgetProperties() const
{
    return kAlwaysLive;
}

// --- true depth ---

QString CursorPos::TrueDepthValue::helpString() const
{
    // The note is translated apart from the coordinate text, so the joining space is added here
    // and does not depend on either translation.
    return mPosition->coordinateHelpText(uiNameLong()) + QLatin1Char(' ')
        + QCoreApplication::translate("Parameter::TrueDepthValue", "(Corrected for part thickness)");
}

QString CursorPos::TrueDepthValue::uiNameAbbrev() const
{
    // "zUser" forwards its abbreviation to the leaf it shows: asking it while
    // it shows this leaf would never end.
    param::Transaction guard(true);
    // The target can be null, and then the leaf's own short name is used. If "zUser" shows ZWorld,
    // for example, the call is forwarded and returns "D".
    const param::LeafT<Position>* shown = mPosition->zUser()->target();
    if (!shown || shown == this)
        return uiNameShort();
    return shown->uiNameAbbrev();
}

// Unlike the abbreviation, the help page does not follow "zUser": it stays the true depth page
// whichever leaf is shown.
QString CursorPos::TrueDepthValue::helpFile() const
{
    return QCoreApplication::translate("Parameter::TrueDepthValue", "help/en/cursor_true_depth.html");
}

// No flags are set, in contrast to kAlwaysLive; the class also answers false from isUiEnabled().
param::Param::WidgetProps CursorPos::TrueDepthValue::widgetProperties() const
{
    return WidgetProps(WP_NONE);
}

// The text leaf takes its names and help string from the numeric leaf, so wording is changed in
// TrueDepthValue alone.
QString CursorPos::TrueDepthString::uiNameShort() const
{
    return mPosition->trueDepthValue()->uiNameShort();
}

QString CursorPos::TrueDepthString::helpString() const
{
    return mPosition->trueDepthValue()->helpString();
}

// Inherits the "zUser" lookup and its stop condition. This leaf holds a QString, so it cannot
// itself be the Position leaf that "zUser" targets.
QString CursorPos::TrueDepthString::uiNameAbbrev() const
{
    return mPosition->trueDepthValue()->uiNameAbbrev();
}

// The context is TrueDepthValue's on purpose of sharing its entry: a context named after this
// class would need a separate translation of the same page.
QString CursorPos::TrueDepthString::helpFile() const
{
    return QCoreApplication::translate("Parameter::TrueDepthValue", "help/en/cursor_true_depth.html");
}

param::Param::WidgetProps CursorPos::TrueDepthString::widgetProperties() const
{
    return WidgetProps(WP_NONE);
}

// --- the rest ---

QString CursorPos::IsInScanArea::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::IsInScanArea", "Is In Scan Area");
}

QString CursorPos::ScanSampleIndex::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::ScanSampleIndex", "Absolute Sample #");
}

// Follows the same condition as Sample, so the relative and absolute sample numbers are enabled
// and disabled together.
bool CursorPos::ScanSampleIndex::isUiEnabled() const
{
    return inScanArea(mPosition);
}

} // namespace zel::session
