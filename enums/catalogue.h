/*
 * Defines the enumerations as small structs, each with an unscoped enum E, so names such as None,
 * Type or Disabled can recur without clashing while E still converts to int. Where a Value alias
 * exists, it binds E, the number of enumerators and the address of strings into one zel::Enum
 * type. The texts themselves are registered in the source file in enumerator order, which makes
 * the enumerators, the count and the text list three things to change together. Color adds a
 * lookup from value to screen colour, and the metatype declarations at the end let each E travel
 * in a QVariant.
 */
#pragma once

#include "enums/enum.h"
#include "enums/enumregistry.h"

#include <QRgb>

// The enumeration catalogue: the settings of an inspection set-up
// (acquisition, part, probe, wedge, encoders, scans, curves, welds, wizards),
// the preferences, the session cursors and the view options. Each display
// text is the stored form of its value (parameter XML, layout files), so the
// texts and their order are part of the file formats. Value is the
// zel::Enum value type of the enumerations that leaves hold.

namespace zel::enums {

struct ClockFrequency
{
    // The enumerators count from 0, so these five run from 0 to 4 and E(5) in Value is the count,
    // one past the last. The cast is well defined although no enumerator has that number, because
    // the qint32 base is fixed. A sixth frequency would have to turn it into E(6).
    enum E : qint32 { Freq50MHz, Freq62_5MHz, Freq65MHz, Freq100MHz, Freq200MHz };
    // Value follows this line because an alias in a class body can only name what is already
    // declared, and it names strings.
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(5), &strings>;
};

struct TravelMode
{
    // Odd numbers are the half variants, and 2 and 3 are the time ones. Inserting an entry in the
    // middle would shift this pattern as well as the texts.
    enum E : qint32 { FullPath, HalfPath, FullTime, HalfTime };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

struct Axis
{
    // X, Y and Z have the same numbers as in Encoder::AxisName, but the lists part at 3: FocalLaw
    // here, Upstream there. Do not cast one into the other.
    enum E : qint32 { X, Y, Z, FocalLaw, MetalPath, Amplitude, ScanEncoder, IndexEncoder, Frame, Other };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(10), &strings>;
};

struct CalibrationStatus
{
    enum E : qint32 { None, Partial, Failure, Accepted };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

struct ScanDACUnits
{
    enum E : qint32 { DB, Percent };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct ScanDGSUnits
{
    // The first two entries match ScanDACUnits in number, DB 0 and Percent 1; ERS, 2, has no
    // counterpart there.
    enum E : qint32 { DB, Percent, ERS };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct ScanSmoothing
{
    // There is no Value alias here, so the enumeration offers just E and its texts. Adding an
    // entry means changing this list and the registration, with no count to raise.
    enum E : qint32 { Disabled, PeakHold, LinearSlow, LinearMedium, LinearFast };
    ZEL_ENUMERATION
};

struct WaveMode
{
    enum E : qint32 { LWVelocity, SWVelocity };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct LWPeakPolarity
{
    // Negative is 0 and Positive is 1. Scan::IftGateType numbers the same words the other way
    // round, Positive 1 and Negative 2.
    enum E : qint32 { Negative, Positive };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct DataResolution
{
    enum E : qint32 { Bits8, Bits16 };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct CursorType
{
    // Numbers run from Master 0 to CrossHair 16, which gives the count of 17. Gate and Box are 5
    // and 6 here but 1 and 2 in Cursors::Type, so going from one enumeration to the other takes a
    // mapping and not a cast.
    enum E : qint32 {
        Master,
        Cartesian,
        Corrected,
        Angular,
        Freehand,
        Gate,
        Box,
        AngularBox,
        CorrectedBox,
        Hyperbolic,
        FrameExtractor,
        CartesianExtractor,
        TCGCursor,
        DACCursor,
        DGSCursor,
        IFTGate,
        CrossHair,
    };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(17), &strings>;
};

struct GateAlarmState
{
    // Off is the last entry, 4, and not 0. A zeroed value therefore reads as Alarm1On, and a test
    // for "no alarm" has to compare with Off.
    enum E : qint32 { Alarm1On, Alarm1Inverted, Alarm2On, Alarm2Inverted, Off };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(5), &strings>;
};

struct Color
{
    // The numbers are what rgb switches on. Foreground, 12, and Background, 13, are no fixed
    // colours but are looked up when asked for.
    enum E : qint32 {
        Black,
        Brown,
        Red,
        Orange,
        Yellow,
        Green,
        Blue,
        LightBlue,
        Purple,
        Gray,
        White,
        Pink,
        Foreground,
        Background,
    };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(14), &strings>;

    // The screen colour of a value: fixed colours as 0xRRGGBB with alpha 0,
    // the two palette-dependent ones opaque; 0 for a value without colour.
    static QRgb rgb(int value)
    {
        // The parameter is a plain int, so numbers without an enumerator can arrive as well as E
        // values, and each of them needs an answer from this switch.
        switch (value) {
        case Black:
            // Black gives 0, the same number the default branch returns, so the result alone
            // cannot tell black from a value without colour.
            return 0x000000;
        case Brown:
            // Channels are read two hex digits at a time: red 0x96, green 0x62, blue 0x08. The
            // alpha byte above them is 0, so code that honours alpha would treat the fixed colours
            // as transparent; QColor's constructor from a QRgb ignores it.
            return 0x966208;
        case Red:
            return 0xFF3333;
        case Orange:
            return 0xFF8400;
        case Yellow:
            return 0xFFF000;
        case Green:
            return 0x00FF00;
        case Blue:
            return 0x0007D0;
        case LightBlue:
            return 0x0080FF;
        case Purple:
            return 0x723CFF;
        case Gray:
            return 0x93919A;
        case White:
            return 0xFFFFFF;
        case Pink:
            return 0xFF28FF;
        case Foreground:
            // Needs the palette preference, so the same value can give different colours over
            // time: 0xFFFFFFFF under Normal, 0xFF000000 under HighContrast.
            return foregroundRgb();
        case Background:
            return backgroundRgb();
        // 15 lies outside the enumeration, whose last entry is Background with 13. It has a colour
        // here but no text in the registered list, and is reachable because the parameter is an
        // int.
        case 15:
            return 0x00B6DE;
        default:
            // Negative numbers, 14 and everything from 16 up end here.
            return 0;
        }
    }
    // What "Background" and "Foreground" stand for under the current user
    // interface palette preference: dark views with light pens under
    // "Normal", the opposite under "High Contrast", 0 for any other value.
    static QRgb backgroundRgb();
    static QRgb foregroundRgb();
};

struct Side
{
    enum E : qint32 { TXSide, RXSide };
    ZEL_ENUMERATION
};

struct GateTriggerReferenceType
{
    enum E : qint32 { Peak, LeadingFlank };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

namespace Scan {

struct SubSampling
{
    // Up to Ratio1_128 the divisor is 1 shifted left by the value: Ratio1_8 is 3 and 1 << 3 is 8.
    // Auto, 8, breaks the rule, since the shift would give 256, so it has to be handled before any
    // such sum.
    enum E : qint32 {
        Ratio1_1,
        Ratio1_2,
        Ratio1_4,
        Ratio1_8,
        Ratio1_16,
        Ratio1_32,
        Ratio1_64,
        Ratio1_128,
        Auto,
    };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(9), &strings>;
};

struct Averaging
{
    // The number of averaged signals is likewise 1 << value: Disabled is 0 and gives 1, Over32 is
    // 5 and gives 32.
    enum E : qint32 { Disabled, Over2, Over4, Over8, Over16, Over32 };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(6), &strings>;

    // The value type of the averaging leaf: the instance above under a type of
    // its own, travelling in variants as E.
    struct EClass : Value
    {
        using Value::Value;
        // Has to be spelled out: the constructor below suppresses the implicit default
        // constructor, and inheriting constructors does not bring in the base's.
        EClass() = default;
        // Inherited constructors leave out the base's copy constructor, so this one turns a Value
        // into an EClass. It is not explicit, which allows a plain Value where an EClass is
        // expected. EClass adds no data, so nothing is lost either way.
        EClass(const Value& value)
            : Value(value)
        {
        }
    };
};

struct SignalReprocessing
{
    // Inside this struct, Averaging as a value is the enumerator 0; the sibling struct of that
    // name is a separate enumeration.
    enum E : qint32 { Averaging, KeepMax };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct IftGateType
{
    enum E : qint32 { Absolute, Positive, Negative };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct Type
{
    // Three scan enumerations share words but not numbers: Linear is 1 here and 3 in TypeFilter,
    // while UserType splits it into LinearPE, 2, and LinearPC, 3.
    enum E : qint32 { Sectorial, Linear, Conventional, TOFD };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

struct UserType
{
    enum E : qint32 { SectorialPE, SectorialPC, LinearPE, LinearPC, MonoPE, MonoPC, TOFD };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(7), &strings>;
};

struct TypeFilter
{
    // All is 0, so a zeroed filter reads as All. The list mixes scan kinds with combined
    // conditions, so its numbers are neither bit flags nor values of Scan::Type.
    enum E : qint32 {
        All,
        PhasedArray,
        Sectorial,
        Linear,
        Mono,
        Conventional,
        TOFD,
        NoTOFD,
        PAFullRectified,
        MonoFullRectified,
        NoTOFDFullRectified,
        PAFullRectifiedWithWedge,
    };
    ZEL_ENUMERATION
};

struct CurveType
{
    // Disabled comes last with 3, unlike in Averaging and ScanSmoothing where it is 0. A zeroed
    // value means TCG, so testing for zero does not find a disabled curve.
    enum E : qint32 { TCG, DAC, DGS, Disabled };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

struct Focalisation
{
    enum E : qint32 { None, ConstantPath, ConstantDepth, ConstantOffset };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

struct SignalRectification
{
    enum E : qint32 { None, Full, UnipolarPositive, UnipolarNegative };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

struct DGSRefType
{
    enum E : qint32 { BackWall, SideDrilledHole, FlatBottomHole, SphericalShapedHole };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

} // namespace Scan

namespace Part {

struct Geometry
{
    enum E : qint32 { Plate, OutsidePipe, InsidePipe };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct Stream
{
    enum E : qint32 { UpStream, DownStream };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

} // namespace Part

namespace Probe {

struct Connector
{
    enum E : qint32 { PhasedArray, ChATxRx, ChARx, ChBTxRx, ChBRx };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(5), &strings>;
};

struct ElementLayout
{
    // Rows take 0 to 3 and columns 4 to 7 with the corners in the same order, so adding 4 goes
    // from a row layout to its column one: TopLeftRow 2, TopLeftColumn 6.
    enum E : qint32 {
        BottomLeftRow,
        BottomRightRow,
        TopLeftRow,
        TopRightRow,
        BottomLeftColumn,
        BottomRightColumn,
        TopLeftColumn,
        TopRightColumn,
    };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(8), &strings>;
};

struct Class
{
    enum E : qint32 { Probe, Probe1d, Probe2d, ProbeMono, ProbeMonoCircular };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(5), &strings>;
};

struct UserType
{
    enum E : qint32 { PhasedArray1D, PhasedArray2D, MonoCircular, MonoSquare, DualCrystal };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(5), &strings>;
};

struct Shape
{
    enum E : qint32 { Rectangular, Circular, Wheel };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct PulseType
{
    enum E : qint32 { Spike, SquareWave };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct SlavePositionMode
{
    // Facing is 0 here, whereas Wedge::Configuration starts with Siders and has Facing as 1.
    // Convert by name, because a cast swaps the meaning.
    enum E : qint32 { Facing, Sider };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

} // namespace Probe

namespace Wedge {

struct Type
{
    enum E : qint32 { None, Angular, Flat };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct Configuration
{
    enum E : qint32 { Siders, Facing };
    ZEL_ENUMERATION
};

struct ContactSurface
{
    enum E : qint32 { Planar, AxialConcave, CircumferenceConcave, AxialConvex, CircumferenceConvex };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(5), &strings>;
};

} // namespace Wedge

namespace Encoder {

struct AxisId
{
    // Scan 0 and Index 1 correspond to ScanEncoder 6 and IndexEncoder 7 in zel::enums::Axis.
    enum E : qint32 { Scan, Index };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct Setup
{
    enum E : qint32 { TimeBased, ScanAxisOnly, ScanAndIndexAxes };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct Trigger
{
    enum E : qint32 { GridPosition, PRF };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct Type
{
    enum E : qint32 { Quadrature, Differential, Manual };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct AxisName
{
    enum E : qint32 {
        X,
        Y,
        Z,
        Upstream,
        Downstream,
        Axial,
        Circumference,
        Latitude,
        Longitude,
        U,
        V,
        North,
        South,
        West,
        East,
    };
    ZEL_ENUMERATION
};

} // namespace Encoder

namespace Prefs {

struct Language
{
    enum E : qint32 {
        English,
        Chinese,
        French,
        German,
        Hungarian,
        Italian,
        Portuguese,
        Slovak,
        Spanish,
        Russian,
    };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(10), &strings>;
};

struct UIPalette
{
    // Color::backgroundRgb and Color::foregroundRgb switch on these two entries; a new one gets
    // colour 0 from both until they have a case for it.
    enum E : qint32 { Normal, HighContrast };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct UnitSystem
{
    enum E : qint32 { Metric, Imperial };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct DateFormat
{
    enum E : qint32 { YYMMDD, MMDDYY, DDMMYY };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct NameGeneration
{
    enum E : qint32 { Incremental, DateStamped, EncoderStamped };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct ReportType
{
    enum E : qint32 { Long, Short };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct CsvExportMode
{
    enum E : qint32 { Config, Data };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct BrowserFilter
{
    enum E : qint32 {
        AllFiles,
        Utcfg,
        Utdata,
        Report,
        AllProbe,
        UTProbe,
        PAProbe,
        Wedge,
        Screenshot,
        ImageFiles,
        RefAScan,
        CsvFile,
    };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(12), &strings>;
};

struct BrowserOrder
{
    enum E : qint32 { FileType, DateModified, FileName, FilePath };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

struct BrowserActionType
{
    enum E : qint32 { CopyTo, MoveTo, Save };
    ZEL_ENUMERATION
};

struct AScanDisplayRange
{
    // The values are positions and not percentages: Range150 is 1. The percentage follows as 100 +
    // 50 * value, so Range200, 2, gives 200.
    enum E : qint32 { Range100, Range150, Range200 };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

} // namespace Prefs

namespace Cursors {

struct Type
{
    enum E : qint32 { Cursor, Gate, Box };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

} // namespace Cursors

namespace Weld {

struct Type
{
    enum E : qint32 { None, SingleV, DoubleV, CustomVBevel, SingleU, DoubleU, CustomUJ };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(7), &strings>;
};

struct Direction
{
    // Axial and Circumference are 1 and 2 here, but 5 and 6 in Encoder::AxisName.
    enum E : qint32 { None, Axial, Circumference };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct BevelLocation
{
    enum E : qint32 { TopLeft, TopRight, BottomLeft, BottomRight };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

} // namespace Weld

namespace wizard {

struct ReferenceType
{
    enum E : qint32 { Thickness, Radius, DepthSDH };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct TcgWizardType
{
    enum E : qint32 { Automated, Manual, ConstantDB };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

} // namespace wizard

namespace viewoptions {

struct DataColors
{
    enum E : qint32 { NoData, NoInterface, Filtered };
    ZEL_ENUMERATION
};

struct DepthAmplitude
{
    enum E : qint32 { AmplitudeMode, DepthMode };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct DepthPath
{
    enum E : qint32 { PathMode, DepthMode };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct LayoutPosition
{
    // Left and Right come before Top and Bottom, giving Left 1 and Top 3. Rulers has them the
    // other way round, Top 1 and Left 3, so the two do not convert by number.
    enum E : qint32 { None, Left, Right, Top, Bottom };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(5), &strings>;
};

struct Orientation
{
    enum E : qint32 { HorizontalLeft, HorizontalRight, VerticalTop, VerticalBottom };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

struct ScrollingMode
{
    enum E : qint32 { Stacking, Smooth };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct EncodedScrollingMode
{
    enum E : qint32 { Scroll, Fit };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct PaletteAdjust
{
    enum E : qint32 { Automatic, Manual };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct Rulers
{
    // These are plain numbers and not bit flags, although they name combinations: Top | Bottom
    // would be 1 | 2 = 3, which is Left. Combined rulers have entries of their own, such as
    // TopLeft 5 and All 11.
    enum E : qint32 {
        None,
        Top,
        Bottom,
        Left,
        Right,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
        Horizontal,
        Vertical,
        All,
    };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(12), &strings>;
};

struct Grids
{
    // All, 3, happens to equal Horizontal | Vertical, but Dots, 4, is a separate style, so compare
    // for equality and do not mask bits.
    enum E : qint32 { None, Horizontal, Vertical, All, Dots };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(5), &strings>;
};

} // namespace viewoptions

} // namespace zel::enums

// The macro specialises a Qt template and must stand at global scope, after the enum is defined.
// Each E is a type of its own, so a variant holding Scan::Type::E is distinct from one holding
// Weld::Type::E. A new enumeration that goes into variants needs one line here; a second line for
// the same type does not compile.
Q_DECLARE_METATYPE(zel::enums::ClockFrequency::E)
Q_DECLARE_METATYPE(zel::enums::Scan::SubSampling::E)
Q_DECLARE_METATYPE(zel::enums::Scan::Averaging::E)
Q_DECLARE_METATYPE(zel::enums::Scan::SignalReprocessing::E)
Q_DECLARE_METATYPE(zel::enums::Scan::IftGateType::E)
Q_DECLARE_METATYPE(zel::enums::TravelMode::E)
Q_DECLARE_METATYPE(zel::enums::Part::Geometry::E)
Q_DECLARE_METATYPE(zel::enums::Part::Stream::E)
Q_DECLARE_METATYPE(zel::enums::Probe::Connector::E)
Q_DECLARE_METATYPE(zel::enums::Probe::ElementLayout::E)
Q_DECLARE_METATYPE(zel::enums::Probe::Class::E)
Q_DECLARE_METATYPE(zel::enums::Probe::UserType::E)
Q_DECLARE_METATYPE(zel::enums::Probe::Shape::E)
Q_DECLARE_METATYPE(zel::enums::Probe::PulseType::E)
Q_DECLARE_METATYPE(zel::enums::Probe::SlavePositionMode::E)
Q_DECLARE_METATYPE(zel::enums::Wedge::Type::E)
Q_DECLARE_METATYPE(zel::enums::Wedge::Configuration::E)
Q_DECLARE_METATYPE(zel::enums::Wedge::ContactSurface::E)
Q_DECLARE_METATYPE(zel::enums::Axis::E)
Q_DECLARE_METATYPE(zel::enums::Encoder::AxisId::E)
Q_DECLARE_METATYPE(zel::enums::Encoder::Setup::E)
Q_DECLARE_METATYPE(zel::enums::Encoder::Trigger::E)
Q_DECLARE_METATYPE(zel::enums::Encoder::Type::E)
Q_DECLARE_METATYPE(zel::enums::Encoder::AxisName::E)
Q_DECLARE_METATYPE(zel::enums::Scan::Type::E)
Q_DECLARE_METATYPE(zel::enums::Scan::UserType::E)
Q_DECLARE_METATYPE(zel::enums::Scan::TypeFilter::E)
Q_DECLARE_METATYPE(zel::enums::CalibrationStatus::E)
Q_DECLARE_METATYPE(zel::enums::Scan::CurveType::E)
Q_DECLARE_METATYPE(zel::enums::ScanDACUnits::E)
Q_DECLARE_METATYPE(zel::enums::ScanDGSUnits::E)
Q_DECLARE_METATYPE(zel::enums::Scan::Focalisation::E)
Q_DECLARE_METATYPE(zel::enums::Scan::SignalRectification::E)
Q_DECLARE_METATYPE(zel::enums::ScanSmoothing::E)
Q_DECLARE_METATYPE(zel::enums::WaveMode::E)
Q_DECLARE_METATYPE(zel::enums::LWPeakPolarity::E)
Q_DECLARE_METATYPE(zel::enums::DataResolution::E)
Q_DECLARE_METATYPE(zel::enums::Prefs::Language::E)
Q_DECLARE_METATYPE(zel::enums::Prefs::UIPalette::E)
Q_DECLARE_METATYPE(zel::enums::Prefs::UnitSystem::E)
Q_DECLARE_METATYPE(zel::enums::Prefs::DateFormat::E)
Q_DECLARE_METATYPE(zel::enums::Prefs::NameGeneration::E)
Q_DECLARE_METATYPE(zel::enums::Prefs::ReportType::E)
Q_DECLARE_METATYPE(zel::enums::Prefs::CsvExportMode::E)
Q_DECLARE_METATYPE(zel::enums::Prefs::BrowserFilter::E)
Q_DECLARE_METATYPE(zel::enums::Prefs::BrowserOrder::E)
Q_DECLARE_METATYPE(zel::enums::Prefs::BrowserActionType::E)
Q_DECLARE_METATYPE(zel::enums::Prefs::AScanDisplayRange::E)
Q_DECLARE_METATYPE(zel::enums::Cursors::Type::E)
Q_DECLARE_METATYPE(zel::enums::CursorType::E)
Q_DECLARE_METATYPE(zel::enums::GateAlarmState::E)
Q_DECLARE_METATYPE(zel::enums::Color::E)
Q_DECLARE_METATYPE(zel::enums::Weld::Type::E)
Q_DECLARE_METATYPE(zel::enums::Weld::Direction::E)
Q_DECLARE_METATYPE(zel::enums::Weld::BevelLocation::E)
Q_DECLARE_METATYPE(zel::enums::wizard::ReferenceType::E)
Q_DECLARE_METATYPE(zel::enums::wizard::TcgWizardType::E)
Q_DECLARE_METATYPE(zel::enums::viewoptions::DataColors::E)
Q_DECLARE_METATYPE(zel::enums::viewoptions::DepthAmplitude::E)
Q_DECLARE_METATYPE(zel::enums::viewoptions::DepthPath::E)
Q_DECLARE_METATYPE(zel::enums::viewoptions::LayoutPosition::E)
Q_DECLARE_METATYPE(zel::enums::viewoptions::Orientation::E)
Q_DECLARE_METATYPE(zel::enums::viewoptions::ScrollingMode::E)
Q_DECLARE_METATYPE(zel::enums::viewoptions::EncodedScrollingMode::E)
Q_DECLARE_METATYPE(zel::enums::viewoptions::PaletteAdjust::E)
Q_DECLARE_METATYPE(zel::enums::viewoptions::Rulers::E)
Q_DECLARE_METATYPE(zel::enums::viewoptions::Grids::E)
Q_DECLARE_METATYPE(zel::enums::Scan::DGSRefType::E)
Q_DECLARE_METATYPE(zel::enums::Side::E)
Q_DECLARE_METATYPE(zel::enums::GateTriggerReferenceType::E)
