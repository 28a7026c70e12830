// The class names and tags of the value leaves: stored in documents (the
// "class" attribute) and keys of the class factories, so fixed per class.
#include "tst_leaft.h"

#include "ylib/demangledname.h"

#include <gmock/gmock.h>

#include <map>

using namespace zel;
using namespace zel::param;

namespace {

// Collects the fixed class name and tag of the leaf types listed by ZEL_PARAM_LEAF_ALL, together
// with the name the platform's demangler gives each type, and compares them with literal texts.
// The map is keyed by class name, so two types sharing a name would collapse into one entry and
// lower the final count. The demangled names stay in a list and are looked up one by one. A second
// test reads the same texts through a leaf object.
template <class T> void record(std::map<QString, QString>& names, QStringList& demangled)
{
    names[LeafT<T>::staticClassName()] = LeafT<T>::staticClassTag();
    demangled << demangledName<LeafT<T>>();
}

// The documented list spells out 39 names; the other enumeration instances are covered by the
// count and the comparison with the demangler. An enumeration name contains a number, as in
// (enums::CursorType::E)17, so changing that template argument changes the name, and documents
// stored under the old one no longer match.
TEST(LeafTClassNames, AreTheDocumentedTexts)
{
    std::map<QString, QString> names;
    QStringList demangled;
// The list macro applies RECORD to each type in turn. The semicolon belongs to RECORD, and the
// expansion relies on the local variables names and demangled.
#define RECORD(T) record<T>(names, demangled);
    ZEL_PARAM_LEAF_ALL(RECORD)
#undef RECORD
    const char* const documented[] = {
        "param::LeafT<Enum<enums::CursorType::E, (enums::CursorType::E)17, &enums::CursorType::strings> >",
        "param::LeafT<Enum<enums::LWPeakPolarity::E, (enums::LWPeakPolarity::E)2, "
        "&enums::LWPeakPolarity::strings> >",
        "param::LeafT<Enum<enums::Scan::SubSampling::E, (enums::Scan::SubSampling::E)9, "
        "&enums::Scan::SubSampling::strings> >",
        "param::LeafT<Enum<enums::View2dType::E, (enums::View2dType::E)46, &enums::View2dType::strings> >",
        "param::LeafT<enums::Scan::Averaging::EClass>",
        "param::LeafT<BaseType<bool> >",
        "param::LeafT<BaseType<int> >",
        "param::LeafT<BaseType<unsigned int> >",
        "param::LeafT<BaseType<QString> >",
        "param::LeafT<BaseType<QHostAddress> >",
        "param::LeafT<datatype::Amplitude>",
        "param::LeafT<datatype::Angle>",
        "param::LeafT<datatype::Area>",
        "param::LeafT<datatype::DataSize>",
        "param::LeafT<datatype::DateTime>",
        "param::LeafT<datatype::Double>",
        "param::LeafT<datatype::ElectricPotential>",
        "param::LeafT<datatype::Frequency>",
        "param::LeafT<datatype::Gain>",
        "param::LeafT<datatype::GainPerLapse>",
        "param::LeafT<datatype::GainPerLength>",
        "param::LeafT<datatype::GainPerTravelLength>",
        "param::LeafT<datatype::Index>",
        "param::LeafT<datatype::IntegerIndex>",
        "param::LeafT<datatype::Lapse>",
        "param::LeafT<datatype::Length>",
        "param::LeafT<datatype::Percent>",
        "param::LeafT<datatype::Point3d>",
        "param::LeafT<datatype::Position>",
        "param::LeafT<datatype::Power>",
        "param::LeafT<datatype::RelativePercent>",
        "param::LeafT<datatype::Resistance>",
        "param::LeafT<datatype::RotationPerMinute>",
        "param::LeafT<datatype::SamplePerLength>",
        "param::LeafT<datatype::Size2d>",
        "param::LeafT<datatype::Temperature>",
        "param::LeafT<datatype::TickPerLength>",
        "param::LeafT<datatype::TravelLength>",
        "param::LeafT<datatype::Velocity>",
    };
    for (const char* name : documented) {
        SCOPED_TRACE(name);
        const auto it = names.find(QString::fromLatin1(name));
        // Ends the test if the name is missing, because the next check dereferences the iterator.
        ASSERT_NE(it, names.end());
        // The tag is the chain of class names from QObject down to the leaf, each in square
        // brackets.
        EXPECT_EQ(
            it->second, QStringLiteral("[QObject][Param][param::Leaf][%1]").arg(QString::fromLatin1(name)));
    }
    // 76 enumeration instances (the user state and the device enumerations
    // live in their folders), 5 basic and 29 unit types, all distinct.
    EXPECT_EQ(names.size(), 110u);
    // The fixed texts agree with this platform's demangler, so the rule
    // behind the enumeration names holds for every instance.
    for (const QString& name : demangled)
        EXPECT_EQ(names.count(name), 1u) << name.toStdString();
}

TEST(LeafTClassNames, InstancesReportThemThroughTheirObjects)
{
    // Declared before the leaf, so the leaf is both built and destroyed while the transaction is
    // open.
    Transaction guard;
    LeafT<datatype::Length> leaf(nullptr, QStringLiteral("length"));
    EXPECT_EQ(leaf.className(), QStringLiteral("param::LeafT<datatype::Length>"));
    EXPECT_EQ(
        leaf.classTag(), QStringLiteral("[QObject][Param][param::Leaf][param::LeafT<datatype::Length>]"));
    // Asking twice must give the same text, so a call may not alter what the next one returns.
    EXPECT_EQ(leaf.classTag(), leaf.classTag());
    // A class's tag begins with that of its base, which lets a prefix comparison tell whether an
    // object is some kind of Leaf.
    EXPECT_TRUE(leaf.classTag().startsWith(Leaf::staticClassTag()));
}

} // namespace
