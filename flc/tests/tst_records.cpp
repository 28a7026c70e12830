/*
 * Pins the values that error codes and law records show to the rest of the program. One test fixes
 * the texts at both ends of the code range, the next sends a code through QDataStream both bare
 * and inside a QVariant, and the last checks default values and that changing a copied law leaves
 * its source alone.
 */
#include "flc/error.h"
#include "flc/focallaw.h"
#include "flc/result.h"

#include "enums/enumregistry.h"

#include <QBuffer>
#include <QDataStream>
#include <QVariant>

#include <gtest/gtest.h>

using namespace zel::flc;

TEST(FlcError, TextsInValueOrder)
{
    EXPECT_EQ(errorText(0), QStringLiteral("OK"));
    EXPECT_EQ(errorText(1), QStringLiteral("No solution found."));
    EXPECT_EQ(errorText(16), QStringLiteral("Convex limits reached."));
    EXPECT_EQ(errorText(27), QStringLiteral("Function received invalid arguments."));
    EXPECT_EQ(errorText(28), QStringLiteral("Beam reflected back into wedge."));
    EXPECT_EQ(errorText(29), QStringLiteral("flc::Error::E::29(BAD)"));
    EXPECT_EQ(errorText(-1), QStringLiteral("flc::Error::E::-1(BAD)"));
    // Codes 0 to 28 have a text, so 29 is the first to get the BAD form; adding a code shifts this
    // count and the check on 29.
    EXPECT_EQ(Error::strings.size(), 29);
    EXPECT_EQ(version(), QStringLiteral("Version 1.0"));
}

TEST(FlcError, RegisteredWithStreamForm)
{
    const int id = qMetaTypeId<Error::E>();
    // QVariant streams a custom type under its name, so renaming the type would make variants
    // already written unreadable.
    EXPECT_STREQ(QMetaType::typeName(id), "zel::flc::Error::E");
    ASSERT_TRUE(zel::enums::isRegistered(id));
    // Addresses are compared: the registry must refer to the table itself, not to an equal copy.
    EXPECT_EQ(zel::enums::registeredStrings(id), &Error::strings);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << Error::BeamReflectedBackIntoWedge;
    }
    // 28 is 0x1c, written as four bytes with the highest first, the default order of QDataStream.
    EXPECT_EQ(bytes, QByteArray::fromHex("0000001c"));
    QDataStream in(bytes);
    // Starts from another code, so a read that changes nothing cannot pass.
    Error::E read = Error::Ok;
    in >> read;
    EXPECT_EQ(read, Error::BeamReflectedBackIntoWedge);

    // Through a variant, as parameter values travel.
    const QVariant v = QVariant::fromValue(Error::ConvexLimitsReached);
    QByteArray variantBytes;
    {
        QDataStream out(&variantBytes, QIODevice::WriteOnly);
        out << v;
    }
    QDataStream variantIn(variantBytes);
    QVariant back;
    variantIn >> back;
    EXPECT_EQ(back.value<Error::E>(), Error::ConvexLimitsReached);
}

TEST(FlcRecords, DefaultsAndIndependentCopies)
{
    FocalLawTxRx law;
    EXPECT_EQ(law.tx.centreDelay, -1);
    EXPECT_TRUE(law.rx.elements.isEmpty());
    EXPECT_EQ(law.rx.elementMask, (std::array<quint32, 4> {}));
    // The index must give the halves themselves, so that writing through it changes the law.
    EXPECT_EQ(&law[0], &law.tx);
    EXPECT_EQ(&law[1], &law.rx);

    law.rx.elements.resize(2);
    law.rx.elements[1].position = zel::datatype::Point3d(1, 2, 3);
    law.rx.elements[1].exitPoint = zel::datatype::Point3d(4, 5, 0);
    law.rx.elements[1].delay = 17;
    FocalLawTxRx copy = law;
    EXPECT_EQ(copy.rx.elements[1].position, law.rx.elements[1].position);
    EXPECT_EQ(copy.rx.elements[1].exitPoint, law.rx.elements[1].exitPoint);
    EXPECT_EQ(copy.rx.elements[1].delay, 17);
    copy.rx.elements[1].delay = 99;
    EXPECT_EQ(law.rx.elements[1].delay, 17);
    EXPECT_EQ(law.rx.elements[0].delay, -1);

    const Result r;
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.probe, 0);
}
