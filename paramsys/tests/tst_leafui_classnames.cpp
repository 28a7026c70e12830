// The class names and tags of the reference and UI leaves: stored as the
// "class" attribute of list items, so fixed texts per instance.
#include "tst_leaft.h"

#include "paramsys/leafui.h"

#include <gmock/gmock.h>

#include <set>

using namespace zel;
using namespace zel::param;

namespace {

// Builds the class names of the reference and UI leaves twice and compares the results: once from
// the templates themselves, once as text from a handwritten table of value types. The macro
// ZEL_PARAM_LEAF_ALL drives record(), which checks how the class tags nest and collects the names,
// while documentedArguments() supplies the expected template arguments. The two collections must
// be equal, so a type missing on either side fails just like a misspelt one. A second test asks
// objects for the same names, before and after a reference changes its target.
struct Names
{
    // Sets, so the order in which the macro lists the types does not matter when they are compared
    // with the table.
    std::set<QString> ref;
    std::set<QString> ui;
};

// Handles one value type. A class tag is the tag of the base class followed by the class's own
// name in brackets, so each level is checked against the one below it.
template <class T> void record(Names& names)
{
    const QString& refName = LeafRef<T>::staticClassName();
    const QString& uiName = LeafUI<T>::staticClassName();
    names.ref.insert(refName);
    names.ui.insert(uiName);
    // The same lines run for all types of the macro, so a failure needs the name to tell which
    // type it was.
    SCOPED_TRACE(uiName.toStdString());
    EXPECT_EQ(LeafRef<T>::staticClassTag(), LeafOutput<T>::staticClassTag() + '[' + refName + ']');
    EXPECT_EQ(LeafUI<T>::staticClassTag(), LeafRef<T>::staticClassTag() + '[' + uiName + ']');
    // One bracket for each level: QObject, Param, Leaf, LeafT, LeafOutput, LeafRef and LeafUI. An
    // argument text with a '[' of its own would upset the count.
    EXPECT_EQ(LeafUI<T>::staticClassTag().count('['), 7);
    EXPECT_FALSE(LeafUI<T>::staticClassTag().contains(QStringLiteral("zel::")));
}

// The documented spelling of every value type, built by the documented rule.
QStringList documentedArguments()
{
    // The count is part of the spelling, as 17 is in "(enums::CursorType::E)17", so an enumeration
    // whose count changes gets another class name and needs its row changed here.
    struct Enumeration
    {
        const char* path;
        int count;
    };
    // The user state and the device enumerations are instantiated by their
    // own folders.
    const Enumeration enumerations[] = {
        { "CursorType", 17 },
        { "Inspection::IOConfigPreset", 2 },
        { "Inspection::AlarmDestination", 4 },
        { "Inspection::EncodedAxisReference", 2 },
        { "Inspection::AnnotationDefectDetectMode", 2 },
        { "TravelMode", 4 },
        { "UserSignal", 7 },
        { "View2dType", 46 },
        { "viewoptions::Orientation", 4 },
        { "viewoptions::PaletteAdjust", 2 },
        { "viewoptions::ScrollingMode", 2 },
        { "viewoptions::DepthAmplitude", 2 },
        { "viewoptions::LayoutPosition", 5 },
        { "viewoptions::EncodedScrollingMode", 2 },
        { "viewoptions::Grids", 5 },
        { "viewoptions::Rulers", 12 },
        { "viewoptions::DepthPath", 2 },
        { "ScanDACUnits", 2 },
        { "ScanDGSUnits", 3 },
        { "ClockFrequency", 5 },
        { "DataResolution", 2 },
        { "GateAlarmState", 5 },
        { "LWPeakPolarity", 2 },
        { "CalibrationStatus", 4 },
        { "GateTriggerReferenceType", 2 },
        { "Axis", 10 },
        { "PAUT", 3 },
        { "Part::Stream", 2 },
        { "Part::Geometry", 3 },
        { "Scan::DGSRefType", 4 },
        { "Scan::RejectMode", 3 },
        { "Scan::IftGateType", 3 },
        { "Scan::SubSampling", 9 },
        { "Scan::Focalisation", 4 },
        { "Scan::SignalReprocessing", 2 },
        { "Scan::SignalRectification", 4 },
        { "Scan::Type", 4 },
        { "Scan::UserType", 7 },
        { "Scan::CurveType", 4 },
        { "Scan::Smoothing", 4 },
        { "Weld::BevelLocation", 4 },
        { "Weld::Type", 7 },
        { "Weld::Direction", 3 },
        { "Color", 14 },
        { "Prefs::DateFormat", 3 },
        { "Prefs::ReportType", 2 },
        { "Prefs::UnitSystem", 2 },
        { "Prefs::BrowserOrder", 4 },
        { "Prefs::BrowserFilter", 12 },
        { "Prefs::CsvExportMode", 2 },
        { "Prefs::NameGeneration", 3 },
        { "Prefs::AScanDisplayRange", 3 },
        { "Prefs::Language", 10 },
        { "Prefs::UIPalette", 2 },
        { "Probe::ElementLayout", 8 },
        { "Probe::SlavePositionMode", 2 },
        { "Probe::Class", 5 },
        { "Probe::Shape", 3 },
        { "Probe::UserType", 5 },
        { "Probe::Connector", 5 },
        { "Probe::PulseType", 2 },
        { "Wedge::ContactSurface", 5 },
        { "Wedge::Type", 3 },
        { "wizard::ReferenceType", 3 },
        { "wizard::TcgWizardType", 3 },
        { "Encoder::Type", 3 },
        { "Encoder::Setup", 3 },
        { "Encoder::AxisId", 2 },
        { "Encoder::Trigger", 2 },
        { "Encoder::Coverage", 2 },
        { "Model3D::DisplayMode", 7 },
        { "Model3D::ViewOrientation", 4 },
        { "Model3D::BeamDivergenceCoefficient", 5 },
        { "ViewType", 3 },
        { "WaveMode", 2 },
    };
    QStringList arguments;
    for (const Enumeration& e : enumerations) {
        const QString p = QStringLiteral("enums::") + QLatin1String(e.path);
        // arg(p) fills all places of %1 in one call and the count then takes %2. CursorType gives
        // "Enum<enums::CursorType::E, (enums::CursorType::E)17, &(enums::CursorType::strings)> ".
        // The space at the end belongs to the name: it becomes "> >" once the leaf's own bracket
        // closes.
        arguments << QStringLiteral("Enum<%1::E, (%1::E)%2, &(%1::strings)> ").arg(p).arg(e.count);
    }
    arguments << QStringLiteral("enums::Scan::Averaging::EClass");
    // These end in a template bracket too and need the same space: "param::LeafRef<BaseType<int>
    // >".
    for (const char* basic : { "QHostAddress", "QString", "bool", "int", "unsigned int" })
        arguments << QStringLiteral("BaseType<%1> ").arg(QLatin1String(basic));
    // Plain class names take no space before the closing bracket:
    // "param::LeafRef<datatype::Length>".
    for (const char* unit : { "Resistance", "Temperature", "GainPerLapse", "IntegerIndex", "TravelLength",
             "GainPerLength", "TickPerLength", "RelativePercent", "SamplePerLength", "ElectricPotential",
             "RotationPerMinute", "GainPerTravelLength", "Area", "Gain", "Angle", "Index", "Lapse", "Power",
             "Double", "Length", "Size2d", "Percent", "Point3d", "DataSize", "DateTime", "Position",
             "Velocity", "Amplitude", "Frequency" })
        arguments << QStringLiteral("datatype::") + QLatin1String(unit);
    return arguments;
}

TEST(LeafRefUIClassNames, AreTheDocumentedTexts)
{
    Names names;
// ZEL_PARAM_LEAF_ALL takes the name of a macro and applies it to the value types, so this makes
// one record() call for each of them.
#define RECORD(T) record<T>(names);
    ZEL_PARAM_LEAF_ALL(RECORD)
#undef RECORD
    std::set<QString> ref;
    std::set<QString> ui;
    for (const QString& argument : documentedArguments()) {
        ref.insert(QStringLiteral("param::LeafRef<") + argument + '>');
        ui.insert(QStringLiteral("param::LeafUI<") + argument + '>');
    }
    // 75 enumerations, the averaging class, 5 basic types and 29 units make 110. A row that
    // repeats another in place of its own text would leave 109.
    EXPECT_EQ(ref.size(), 110u);
    EXPECT_EQ(names.ref, ref);
    EXPECT_EQ(names.ui, ui);

    // record() compares tags only with each other. One tag written out in full also pins the start
    // of the chain, which those comparisons leave open.
    EXPECT_EQ(LeafUI<datatype::Length>::staticClassTag(),
        QStringLiteral("[QObject][Param][param::Leaf][param::LeafT<datatype::Length>]"
                       "[param::LeafOutput<datatype::Length>][param::LeafRef<datatype::Length>]"
                       "[param::LeafUI<datatype::Length>]"));
    // The value leaf keeps its own spelling of the text list's address.
    const QString cursor = QStringLiteral(
        "Enum<enums::CursorType::E, (enums::CursorType::E)17, &(enums::CursorType::strings)> >");
    // Both spellings stand in one tag: the LeafT level has no parentheses around
    // enums::CursorType::strings, the three levels after it have them.
    EXPECT_EQ(LeafUI<enums::CursorType::Value>::staticClassTag(),
        QStringLiteral("[QObject][Param][param::Leaf][param::LeafT<Enum<enums::CursorType::E, "
                       "(enums::CursorType::E)17, &enums::CursorType::strings> >][param::LeafOutput<")
            + cursor + QStringLiteral("][param::LeafRef<") + cursor + QStringLiteral("][param::LeafUI<")
            + cursor + QStringLiteral("]"));
}

TEST(LeafRefUIClassNames, ObjectsReportTheirOwnClassWhateverTheTarget)
{
    // Declared first and so destroyed last: the leaves and their root are gone before this
    // transaction ends.
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    auto* length = new LeafT<datatype::Length>(&root, QStringLiteral("length"), datatype::Length(), true);
    auto* other = new LeafT<datatype::Length>(&root, QStringLiteral("other"));
    // On the stack although it has a parent: it is destroyed before root and leaves root's
    // children by then, so root does not delete it.
    LeafRef<datatype::Length> ref(&root, QStringLiteral("ref"), length);
    EXPECT_EQ(ref.className(), QStringLiteral("param::LeafRef<datatype::Length>"));
    ref.setTarget(other);
    EXPECT_EQ(ref.classTag(), LeafRef<datatype::Length>::staticClassTag());
    EXPECT_EQ(length->uiLeaf()->className(), QStringLiteral("param::LeafUI<datatype::Length>"));
    // A UI leaf is a LeafRef of the same type, so its tag begins with the whole tag of the
    // reference.
    EXPECT_TRUE(length->uiLeaf()->classTag().startsWith(ref.classTag()));
    EXPECT_EQ(length->uiLeaf()->className(), LeafUI<datatype::Length>::staticClassName());
}

} // namespace
