// The value types for which the parameter system instantiates its leaf
// templates, in groups that the instantiation sources share out (so that they
// compile in parallel). Included at the end of leaft.h, which declares the
// instances extern: every other translation unit uses the library's copy.
//
// Enumerations of higher folders (the user state, the device enumerations)
// are instantiated by those folders.
#pragma once

// Alone, this header brings the template it declares the instances of; from
// the end of leaft.h, that include is a no-op.
#include "paramsys/leaft.h"

// Each list applies X to one type after another with nothing in between, so X has to bring its own
// ending. With ZEL_PARAM_LEAFT_INSTANCE, which ends in a semicolon, the first entry becomes an
// explicit instantiation of LeafT over ::zel::enums::CursorType::Value. The names start at the
// global namespace because the sources expand the lists outside any namespace. Every row but the
// last ends in a backslash: a row appended without giving the former last row one falls out of the
// macro, and a // comment inside the list would swallow the rows after it.
#define ZEL_PARAM_LEAF_ENUMS_1(X)                                                                            \
    X(::zel::enums::CursorType::Value)                                                                       \
    X(::zel::enums::TravelMode::Value)                                                                       \
    X(::zel::enums::Color::Value)                                                                            \
    X(::zel::enums::GateAlarmState::Value)                                                                   \
    X(::zel::enums::GateTriggerReferenceType::Value)                                                         \
    X(::zel::enums::PAUT::Value)                                                                             \
    X(::zel::enums::Inspection::IOConfigPreset::Value)                                                       \
    X(::zel::enums::Inspection::AlarmDestination::Value)                                                     \
    X(::zel::enums::Inspection::EncodedAxisReference::Value)                                                 \
    X(::zel::enums::Inspection::AnnotationDefectDetectMode::Value)                                           \
    X(::zel::enums::UserSignal::Value)                                                                       \
    X(::zel::enums::DataResolution::Value)                                                                   \
    X(::zel::enums::View2dType::Value)                                                                       \
    X(::zel::enums::Axis::Value)                                                                             \
    X(::zel::enums::ViewType::Value)                                                                         \
    X(::zel::enums::viewoptions::Orientation::Value)                                                         \
    X(::zel::enums::viewoptions::PaletteAdjust::Value)                                                       \
    X(::zel::enums::viewoptions::ScrollingMode::Value)                                                       \
    X(::zel::enums::viewoptions::DepthAmplitude::Value)                                                      \
    X(::zel::enums::viewoptions::LayoutPosition::Value)                                                      \
    X(::zel::enums::viewoptions::EncodedScrollingMode::Value)                                                \
    X(::zel::enums::viewoptions::Grids::Value)                                                               \
    X(::zel::enums::viewoptions::Rulers::Value)                                                              \
    X(::zel::enums::viewoptions::DepthPath::Value)                                                           \
    X(::zel::enums::Model3D::DisplayMode::Value)

// Expanded by leaft_enums2.cpp. A type belongs in one group only: listed twice within a source it
// is a duplicate instantiation and an error, and in two sources it breaks the one-definition rule,
// which a linker need not report. Moving a row to another enumeration group changes only which
// source compiles it, since ZEL_PARAM_LEAF_ALL takes in all three. Scan::Averaging::EClass is the
// one row here not named Value; LeafValue::className tests for exactly this type and returns a
// fixed name instead of building one from the enumeration, the count and the strings.
#define ZEL_PARAM_LEAF_ENUMS_2(X)                                                                            \
    X(::zel::enums::Model3D::ViewOrientation::Value)                                                         \
    X(::zel::enums::Model3D::BeamDivergenceCoefficient::Value)                                               \
    X(::zel::enums::ScanDACUnits::Value)                                                                     \
    X(::zel::enums::ScanDGSUnits::Value)                                                                     \
    X(::zel::enums::ClockFrequency::Value)                                                                   \
    X(::zel::enums::LWPeakPolarity::Value)                                                                   \
    X(::zel::enums::CalibrationStatus::Value)                                                                \
    X(::zel::enums::Scan::DGSRefType::Value)                                                                 \
    X(::zel::enums::Scan::RejectMode::Value)                                                                 \
    X(::zel::enums::Scan::IftGateType::Value)                                                                \
    X(::zel::enums::Scan::SubSampling::Value)                                                                \
    X(::zel::enums::Scan::Focalisation::Value)                                                               \
    X(::zel::enums::Scan::SignalReprocessing::Value)                                                         \
    X(::zel::enums::Scan::SignalRectification::Value)                                                        \
    X(::zel::enums::Scan::Type::Value)                                                                       \
    X(::zel::enums::Scan::UserType::Value)                                                                   \
    X(::zel::enums::Scan::CurveType::Value)                                                                  \
    X(::zel::enums::Scan::Smoothing::Value)                                                                  \
    X(::zel::enums::WaveMode::Value)                                                                         \
    X(::zel::enums::Scan::Averaging::EClass)                                                                 \
    X(::zel::enums::Part::Stream::Value)                                                                     \
    X(::zel::enums::Part::Geometry::Value)                                                                   \
    X(::zel::enums::Weld::BevelLocation::Value)                                                              \
    X(::zel::enums::Weld::Type::Value)                                                                       \
    X(::zel::enums::Weld::Direction::Value)

// A row works only if LeafValue has traits for its type, because the primary template is declared
// but not defined. Enumerations need no specialisation of their own: IsEnumeration recognises a
// type whose pointer converts to one of zel::Enum, and the shared traits then derive everything
// from T::count(). An enumeration of four values thus gets the limits 0 and 3, the default 0 and
// the step 1. That range assumes values numbered from 0 without gaps, so a new enumeration has to
// be numbered that way before it is added.
#define ZEL_PARAM_LEAF_ENUMS_3(X)                                                                            \
    X(::zel::enums::Probe::ElementLayout::Value)                                                             \
    X(::zel::enums::Probe::SlavePositionMode::Value)                                                         \
    X(::zel::enums::Probe::Class::Value)                                                                     \
    X(::zel::enums::Probe::Shape::Value)                                                                     \
    X(::zel::enums::Probe::UserType::Value)                                                                  \
    X(::zel::enums::Probe::Connector::Value)                                                                 \
    X(::zel::enums::Probe::PulseType::Value)                                                                 \
    X(::zel::enums::Wedge::ContactSurface::Value)                                                            \
    X(::zel::enums::Wedge::Type::Value)                                                                      \
    X(::zel::enums::Prefs::DateFormat::Value)                                                                \
    X(::zel::enums::Prefs::ReportType::Value)                                                                \
    X(::zel::enums::Prefs::UnitSystem::Value)                                                                \
    X(::zel::enums::Prefs::BrowserOrder::Value)                                                              \
    X(::zel::enums::Prefs::BrowserFilter::Value)                                                             \
    X(::zel::enums::Prefs::CsvExportMode::Value)                                                             \
    X(::zel::enums::Prefs::NameGeneration::Value)                                                            \
    X(::zel::enums::Prefs::AScanDisplayRange::Value)                                                         \
    X(::zel::enums::Prefs::Language::Value)                                                                  \
    X(::zel::enums::Prefs::UIPalette::Value)                                                                 \
    X(::zel::enums::Encoder::Type::Value)                                                                    \
    X(::zel::enums::Encoder::Setup::Value)                                                                   \
    X(::zel::enums::Encoder::AxisId::Value)                                                                  \
    X(::zel::enums::Encoder::Trigger::Value)                                                                 \
    X(::zel::enums::Encoder::Coverage::Value)                                                                \
    X(::zel::enums::wizard::ReferenceType::Value)                                                            \
    X(::zel::enums::wizard::TcgWizardType::Value)

// Expanded by leaft_basic.cpp. The rows name the BaseType wrappers because LeafValue is
// specialised for those and not for a bare int or QString. Real numbers are not in this group;
// they go through datatype::Double among the units. The preprocessor does not treat angle brackets
// as grouping, so a row cannot hold a comma between template arguments: Enum<E, N, S> written out
// would reach the one-parameter X as three arguments. Such a type needs an alias first.
#define ZEL_PARAM_LEAF_BASIC(X)                                                                              \
    X(::zel::BaseType<bool>)                                                                                 \
    X(::zel::BaseType<int>)                                                                                  \
    X(::zel::BaseType<unsigned int>)                                                                         \
    X(::zel::BaseType<QString>)                                                                              \
    X(::zel::BaseType<QHostAddress>)

// Unit types: the first set with a companion made by a class factory or
// common in the configuration, the second the rest, then the structured ones.
#define ZEL_PARAM_LEAF_UNITS_1(X)                                                                            \
    X(::zel::datatype::Temperature)                                                                          \
    X(::zel::datatype::Frequency)                                                                            \
    X(::zel::datatype::ElectricPotential)                                                                    \
    X(::zel::datatype::RotationPerMinute)                                                                    \
    X(::zel::datatype::Percent)                                                                              \
    X(::zel::datatype::Length)                                                                               \
    X(::zel::datatype::Angle)                                                                                \
    X(::zel::datatype::Lapse)                                                                                \
    X(::zel::datatype::Velocity)                                                                             \
    X(::zel::datatype::Position)                                                                             \
    X(::zel::datatype::Gain)                                                                                 \
    X(::zel::datatype::Double)

// Expanded by leaft_units2.cpp, which registers no class names, unlike the source of the first
// unit group. The last two rows are not reals: Index uses the unsigned traits, with limits 0 to
// 4294967295, and IntegerIndex the signed ones, with limits -2147483648 to 2147483647. The rows
// above them hold one double and take limits, decimals and unit from their
// ZEL_PARAM_REAL_LEAF_VALUE line in leaftvalue.h, so a new real unit needs a line there as well as
// a row in one of the unit groups.
#define ZEL_PARAM_LEAF_UNITS_2(X)                                                                            \
    X(::zel::datatype::Amplitude)                                                                            \
    X(::zel::datatype::Area)                                                                                 \
    X(::zel::datatype::DataSize)                                                                             \
    X(::zel::datatype::GainPerLapse)                                                                         \
    X(::zel::datatype::GainPerLength)                                                                        \
    X(::zel::datatype::GainPerTravelLength)                                                                  \
    X(::zel::datatype::Power)                                                                                \
    X(::zel::datatype::RelativePercent)                                                                      \
    X(::zel::datatype::Resistance)                                                                           \
    X(::zel::datatype::SamplePerLength)                                                                      \
    X(::zel::datatype::TickPerLength)                                                                        \
    X(::zel::datatype::TravelLength)                                                                         \
    X(::zel::datatype::Index)                                                                                \
    X(::zel::datatype::IntegerIndex)

// Expanded by leaft_basic.cpp together with the basic types, so a type listed in both groups would
// be instantiated twice in that one source and fail to compile. Each of these has its own
// LeafValue specialisation and its own LeafKind. Sizes and points hold doubles but travel in
// variants as Qt's single-precision vectors: a coordinate of 1e39 lies beyond the float range and
// arrives as infinity. A new structured type therefore needs a kind and a full set of traits, not
// just a row.
#define ZEL_PARAM_LEAF_STRUCTURED(X)                                                                         \
    X(::zel::datatype::Size2d)                                                                               \
    X(::zel::datatype::Point3d)                                                                              \
    X(::zel::datatype::DateTime)

// Every non-enumeration value type (the ones that may have a companion).
#define ZEL_PARAM_LEAF_NON_ENUMS(X)                                                                          \
    ZEL_PARAM_LEAF_BASIC(X)                                                                                  \
    ZEL_PARAM_LEAF_UNITS_1(X)                                                                                \
    ZEL_PARAM_LEAF_UNITS_2(X)                                                                                \
    ZEL_PARAM_LEAF_STRUCTURED(X)

// X is handed down by name: without a parenthesis behind it, the name of a function-like macro is
// not expanded until it lands in the innermost list. This list and the instantiating sources have
// to cover the same types. A type listed here that no source instantiates is promised to other
// translation units but has no definition, and the link fails for the non-inline members they use.
// A type that a source instantiates but that is absent here still builds, but each user compiles
// its own copy.
#define ZEL_PARAM_LEAF_ALL(X)                                                                                \
    ZEL_PARAM_LEAF_ENUMS_1(X)                                                                                \
    ZEL_PARAM_LEAF_ENUMS_2(X)                                                                                \
    ZEL_PARAM_LEAF_ENUMS_3(X)                                                                                \
    ZEL_PARAM_LEAF_NON_ENUMS(X)

// An explicit instantiation declaration: the compiler relies on a definition elsewhere instead of
// generating the members again. The instantiating sources see this declaration too, through
// leaft.h, and then give the definition. The language allows both in one translation unit only in
// that order, so their include has to stay above their expansion of a list.
#define ZEL_PARAM_LEAFT_EXTERN(T) extern template class ::zel::param::LeafT<T>;
ZEL_PARAM_LEAF_ALL(ZEL_PARAM_LEAFT_EXTERN)
#undef ZEL_PARAM_LEAFT_EXTERN
