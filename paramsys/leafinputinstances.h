// The value types that have a user input leaf, in the groups that the
// instantiation sources share out.
#pragma once

// Each group takes the name of a one-argument macro and applies it to each type in turn. No
// separator stands between the entries, so the macro passed in must bring its own semicolon, as
// the ones in leafinput.h and the instantiation sources do. With the macro of leafinput_enums.cpp,
// the Color entry becomes an explicit instance of LeafInput over ::zel::enums::Color::Value. Each
// line but the last must end in a backslash with nothing after it, and a line comment inside the
// list would swallow the entries that follow it.
#define ZEL_PARAM_LEAFINPUT_ENUMS_1(X)                                                                       \
    X(::zel::enums::CalibrationStatus::Value)                                                                \
    X(::zel::enums::ClockFrequency::Value)                                                                   \
    X(::zel::enums::Color::Value)                                                                            \
    X(::zel::enums::CursorType::Value)                                                                       \
    X(::zel::enums::Encoder::Coverage::Value)                                                                \
    X(::zel::enums::Encoder::Setup::Value)                                                                   \
    X(::zel::enums::Encoder::Type::Value)                                                                    \
    X(::zel::enums::GateAlarmState::Value)                                                                   \
    X(::zel::enums::GateTriggerReferenceType::Value)                                                         \
    X(::zel::enums::Inspection::AlarmDestination::Value)                                                     \
    X(::zel::enums::Inspection::AnnotationDefectDetectMode::Value)                                           \
    X(::zel::enums::Inspection::EncodedAxisReference::Value)                                                 \
    X(::zel::enums::Inspection::IOConfigPreset::Value)                                                       \
    X(::zel::enums::LWPeakPolarity::Value)                                                                   \
    X(::zel::enums::Model3D::BeamDivergenceCoefficient::Value)                                               \
    X(::zel::enums::Model3D::DisplayMode::Value)                                                             \
    X(::zel::enums::Model3D::ViewOrientation::Value)                                                         \
    X(::zel::enums::Part::Geometry::Value)                                                                   \
    X(::zel::enums::Part::Stream::Value)                                                                     \
    X(::zel::enums::Prefs::BrowserFilter::Value)                                                             \
    X(::zel::enums::Prefs::BrowserOrder::Value)                                                              \
    X(::zel::enums::Prefs::CsvExportMode::Value)                                                             \
    X(::zel::enums::Prefs::DateFormat::Value)                                                                \
    X(::zel::enums::Prefs::Language::Value)                                                                  \
    X(::zel::enums::Prefs::NameGeneration::Value)                                                            \
    X(::zel::enums::Prefs::ReportType::Value)                                                                \
    X(::zel::enums::Prefs::UIPalette::Value)                                                                 \
    X(::zel::enums::Prefs::UnitSystem::Value)                                                                \
    X(::zel::enums::Probe::Connector::Value)

// This group is expanded right after the first one in leafinput_enums.cpp, so an enumeration may
// move between the two without changing what is instantiated. It must stand in just one of them: a
// type listed twice would be explicitly instantiated twice in that source, which the language
// forbids. A new enumeration added to either group needs no other edit to the macros, since both
// its extern declaration and its instance follow from the list. The type must be declared before
// the group is expanded, because the macros are only text until then.
#define ZEL_PARAM_LEAFINPUT_ENUMS_2(X)                                                                       \
    X(::zel::enums::Probe::ElementLayout::Value)                                                             \
    X(::zel::enums::Probe::PulseType::Value)                                                                 \
    X(::zel::enums::Probe::Shape::Value)                                                                     \
    X(::zel::enums::Probe::SlavePositionMode::Value)                                                         \
    X(::zel::enums::Scan::CurveType::Value)                                                                  \
    X(::zel::enums::Scan::DGSRefType::Value)                                                                 \
    X(::zel::enums::Scan::Focalisation::Value)                                                               \
    X(::zel::enums::Scan::RejectMode::Value)                                                                 \
    X(::zel::enums::Scan::SignalRectification::Value)                                                        \
    X(::zel::enums::Scan::SignalReprocessing::Value)                                                         \
    X(::zel::enums::Scan::Smoothing::Value)                                                                  \
    X(::zel::enums::Scan::SubSampling::Value)                                                                \
    X(::zel::enums::ScanDACUnits::Value)                                                                     \
    X(::zel::enums::ScanDGSUnits::Value)                                                                     \
    X(::zel::enums::TravelMode::Value)                                                                       \
    X(::zel::enums::UserSignal::Value)                                                                       \
    X(::zel::enums::viewoptions::DepthAmplitude::Value)                                                      \
    X(::zel::enums::viewoptions::DepthPath::Value)                                                           \
    X(::zel::enums::viewoptions::EncodedScrollingMode::Value)                                                \
    X(::zel::enums::viewoptions::LayoutPosition::Value)                                                      \
    X(::zel::enums::viewoptions::Orientation::Value)                                                         \
    X(::zel::enums::viewoptions::PaletteAdjust::Value)                                                       \
    X(::zel::enums::viewoptions::ScrollingMode::Value)                                                       \
    X(::zel::enums::WaveMode::Value)                                                                         \
    X(::zel::enums::Wedge::ContactSurface::Value)                                                            \
    X(::zel::enums::Weld::BevelLocation::Value)                                                              \
    X(::zel::enums::Weld::Direction::Value)                                                                  \
    X(::zel::enums::wizard::ReferenceType::Value)                                                            \
    X(::zel::enums::wizard::TcgWizardType::Value)

// These entries are expanded by leafinput_units.cpp. The preprocessor splits macro arguments at
// commas outside parentheses, and angle brackets do not protect them: BaseType over unsigned int
// passes as one argument, but a template with two arguments would need an alias first. The three
// types of ZEL_PARAM_LEAFINPUTADJ_TYPES (unsigned int, Lapse and Length) are listed here too,
// because RealLeaf derives from LeafInput over the same type and so uses the instance made from
// this list. The leading colons make each name resolve from the global namespace, wherever the
// list is expanded.
#define ZEL_PARAM_LEAFINPUT_NON_ENUMS(X)                                                                     \
    X(::zel::BaseType<QString>)                                                                              \
    X(::zel::BaseType<bool>)                                                                                 \
    X(::zel::BaseType<unsigned int>)                                                                         \
    X(::zel::datatype::Amplitude)                                                                            \
    X(::zel::datatype::Angle)                                                                                \
    X(::zel::datatype::DateTime)                                                                             \
    X(::zel::datatype::Double)                                                                               \
    X(::zel::datatype::ElectricPotential)                                                                    \
    X(::zel::datatype::Frequency)                                                                            \
    X(::zel::datatype::Gain)                                                                                 \
    X(::zel::datatype::GainPerLength)                                                                        \
    X(::zel::datatype::GainPerTravelLength)                                                                  \
    X(::zel::datatype::Index)                                                                                \
    X(::zel::datatype::IntegerIndex)                                                                         \
    X(::zel::datatype::Lapse)                                                                                \
    X(::zel::datatype::Length)                                                                               \
    X(::zel::datatype::Percent)                                                                              \
    X(::zel::datatype::Position)                                                                             \
    X(::zel::datatype::RelativePercent)                                                                      \
    X(::zel::datatype::Size2d)                                                                               \
    X(::zel::datatype::TickPerLength)                                                                        \
    X(::zel::datatype::TravelLength)                                                                         \
    X(::zel::datatype::Velocity)

// This list feeds the extern declarations at the end of leafinput.h, which tell the sources that
// include it to rely on the shared instances. Each group named here must therefore also be
// expanded by an instantiation source; a group added only here would promise instances that nobody
// makes, and the link could fail. A type left out of the groups can still be used with LeafInput,
// as the template is defined in the header, but each source that uses it then instantiates it for
// itself. The order of the groups does not matter.
#define ZEL_PARAM_LEAFINPUT_ALL(X)                                                                           \
    ZEL_PARAM_LEAFINPUT_ENUMS_1(X)                                                                           \
    ZEL_PARAM_LEAFINPUT_ENUMS_2(X)                                                                           \
    ZEL_PARAM_LEAFINPUT_NON_ENUMS(X)
