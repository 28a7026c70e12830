/*
 * Checks how enumerations travel through QVariant and QDataStream, and how a registry finds their
 * texts by meta-type id. EnumValue keeps the number and type id of a variant and is valid only if
 * the type is registered and the number has a text. Streaming checks no range, so a bad number
 * survives reading and must be caught afterwards. The registry is shared state, so the test that
 * replaces a list puts the original back.
 */
#include "enums/catalogue.h"
#include "enums/enum.h"
#include "enums/enumregistry.h"
#include "enums/enumvalue.h"

#include "enumerationcheck.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QVariant>

using namespace zel::enums;

TEST(EnumValue, registeredEnumerationYieldsItsValueAndText)
{
    const EnumValue box(QVariant::fromValue(CursorType::Box));
    EXPECT_EQ(box.value, 6);
    EXPECT_EQ(box.userType, qMetaTypeId<CursorType::E>());
    EXPECT_TRUE(box.isValid());
    EXPECT_EQ(box.text(), QStringLiteral("Box"));
    EXPECT_TRUE(isRegistered(QVariant::fromValue(CursorType::Box)));
}

TEST(EnumValue, otherVariantsAreNotEnumerations)
{
    struct Case
    {
        const char* what;
        QVariant variant;
        int userType;
    };
    // An int 6 and the text "Box" would both fit CursorType::Box, but nothing is converted. The
    // value stays 0 and the type id still tells what the variant held.
    const Case cases[] = { { "int", QVariant(6), QMetaType::Int },
        { "text", QVariant(QStringLiteral("Box")), QMetaType::QString },
        { "invalid", QVariant(), QMetaType::UnknownType }, { "double", QVariant(6.0), QMetaType::Double } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EnumValue value(c.variant);
        EXPECT_EQ(value.value, 0);
        EXPECT_EQ(value.userType, c.userType);
        EXPECT_FALSE(value.isValid());
        EXPECT_TRUE(value.text().isEmpty());
        EXPECT_FALSE(isRegistered(c.variant));
    }
}

TEST(EnumValue, outOfRangeValueIsKeptButNotValid)
{
    // 17 is just past the last cursor type. The number is kept so that a caller can still report
    // or store it, but it has no text.
    for (int v : { 17, -1, 1000 }) {
        SCOPED_TRACE(v);
        const EnumValue value(QVariant::fromValue(static_cast<CursorType::E>(v)));
        EXPECT_EQ(value.value, v);
        EXPECT_FALSE(value.isValid());
        EXPECT_TRUE(value.text().isEmpty());
        EXPECT_TRUE(value.uiText().isEmpty());
    }
}

TEST(EnumStream, signedBigEndianWithoutRangeCheck)
{
    QByteArray bytes;
    {
        // The version is fixed on both the writing and the reading side, so the bytes don't depend
        // on the default of the Qt in use.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << Prefs::UnitSystem::Imperial << static_cast<CursorType::E>(-2);
    }
    // Four bytes per value, highest byte first: Imperial is 1, and -2 is fffffffe in two's
    // complement.
    EXPECT_EQ(bytes, QByteArray::fromHex("00000001fffffffe"));

    QDataStream in(QByteArray::fromHex("00000007ffffffff"));
    in.setVersion(QDataStream::Qt_4_6);
    Prefs::UnitSystem::E unit = Prefs::UnitSystem::Metric;
    CursorType::E cursor = CursorType::Master;
    in >> unit >> cursor;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(int(unit), 7);
    EXPECT_EQ(int(cursor), -1);
    EXPECT_EQ(
        Prefs::UnitSystem::Value(unit).toString(), QStringLiteral("enums::Prefs::UnitSystem::E::7(BAD)"));
}

// Only two of the four bytes are there. The old value Box is overwritten with 0, which is also a
// real cursor type, so only the stream status reveals the failure.
TEST(EnumStream, truncatedInputReadsZeroAndFlagsTheStream)
{
    QDataStream in(QByteArray::fromHex("0000"));
    in.setVersion(QDataStream::Qt_4_6);
    CursorType::E cursor = CursorType::Box;
    in >> cursor;
    EXPECT_EQ(in.status(), QDataStream::ReadPastEnd);
    EXPECT_EQ(int(cursor), 0);
}

TEST(EnumStream, variantRoundTripKeepsAnOutOfRangeValue)
{
    const QVariant variant = QVariant::fromValue(static_cast<Prefs::UnitSystem::E>(7));
    const QByteArray bytes = enumtest::variantBytes(variant);
    EXPECT_EQ(bytes.toHex(), enumtest::expectedVariantBytes("zel::enums::Prefs::UnitSystem::E", 7).toHex());
    const QVariant back = enumtest::readVariant(bytes);
    EXPECT_EQ(back.userType(), qMetaTypeId<Prefs::UnitSystem::E>());
    EXPECT_EQ(int(back.value<Prefs::UnitSystem::E>()), 7);
}

// The registry hands back the very list it was given, so the address is compared. Side has two
// texts, which makes 2 invalid until a list with three is registered.
TEST(EnumRegistry, laterRegistrationReplacesTheList)
{
    const int id = qMetaTypeId<Side::E>();
    ASSERT_EQ(registeredStrings(id), &Side::strings);
    const QStringList other { QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("middle") };
    registerStrings(id, &other);
    const EnumValue middle(QVariant::fromValue(static_cast<Side::E>(2)));
    EXPECT_TRUE(middle.isValid());
    EXPECT_EQ(middle.text(), QStringLiteral("middle"));
    // The replacement list is local to this test, so the original must be registered again before
    // that list is destroyed.
    registerStrings(id, &Side::strings);
    EXPECT_FALSE(EnumValue(QVariant::fromValue(static_cast<Side::E>(2))).isValid());
}

TEST(EnumRegistry, unknownIdsFindNothing)
{
    EXPECT_FALSE(isRegistered(QMetaType::Int));
    EXPECT_FALSE(isRegistered(987654));
    EXPECT_EQ(registeredStrings(987654), nullptr);
}

// Enumerations nested in a class of another subsystem register the same way.
namespace zel::test {
class Holder
{
public:
    // The fixed 32-bit type gives the enumeration the same width as the catalogue's stream format,
    // and makes a number without an enumerator, such as 2, a legal value.
    enum TypeE : qint32 { Alpha, Beta };
    static QStringList typeStrings;
    ZEL_ENUMERATION_STREAM_OPERATORS(TypeE)
};
} // namespace zel::test
// Has to stand at global scope and ahead of the first use of the type's id. The name is written in
// full because Qt registers it as spelled, and that name goes into streamed variants.
Q_DECLARE_METATYPE(zel::test::Holder::TypeE)
ZEL_REGISTER_ENUMERATION_TABLE(zel::test::Holder::TypeE, zel::test::Holder::typeStrings, "Alpha", "Beta")

TEST(EnumRegistry, nestedEnumerationOfAnotherUnit)
{
    using zel::test::Holder;
    const int id = qMetaTypeId<Holder::TypeE>();
    EXPECT_STREQ(QMetaType::typeName(id), "zel::test::Holder::TypeE");
    EXPECT_EQ(registeredStrings(id), &Holder::typeStrings);
    const EnumValue beta(QVariant::fromValue(Holder::Beta));
    EXPECT_TRUE(beta.isValid());
    EXPECT_EQ(beta.text(), QStringLiteral("Beta"));
    EXPECT_EQ(enumtest::variantBytes(QVariant::fromValue(Holder::Beta)).toHex(),
        enumtest::expectedVariantBytes("zel::test::Holder::TypeE", 1).toHex());
    using V = zel::Enum<Holder::TypeE, Holder::TypeE(2), &Holder::typeStrings>;
    EXPECT_EQ(V(Holder::Alpha).toString(), QStringLiteral("Alpha"));
    // The second template argument, 2, is the number of values, so 2 is the first number that
    // counts as bad.
    EXPECT_EQ(V(2).toString(), QStringLiteral("test::Holder::TypeE::2(BAD)"));
}
