/*
 * Loads device descriptions from INI files and variant maps and checks the types their standard
 * keys end up with. The fixture writes each INI text to one file in its own temporary directory, a
 * descriptor reads it, and the getters and the raw map are compared. Text for a standard key is
 * converted as it is loaded, and text that will not convert raises an exception, while a stored
 * value that cannot be decoded is only dropped with a warning.
 */
#include "dorvutils/devicedescriptor.h"
#include "dorvutils/exception.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

using zel::DeviceDescriptor;

namespace {

class DeviceDescriptorTest : public ::testing::Test
{
protected:
    // Every call writes the same path, so a second call in one test replaces the first text. The
    // file is closed on return, before a descriptor opens it.
    QString ini(const QByteArray& text)
    {
        const QString path = mDir.filePath(QStringLiteral("device.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }

    // Returns only the first line of the message, because an exception of severity 5 carries a
    // backtrace on the lines after it. Exceptions of other types pass through and fail the test.
    template <typename F> static QString error(F&& f)
    {
        try {
            f();
        } catch (const zel::Exception& e) {
            EXPECT_EQ(e.severity(), 5);
            return e.message().section(QLatin1Char('\n'), 0, 0);
        }
        ADD_FAILURE() << "no exception";
        return QString();
    }

    QTemporaryDir mDir;
};

} // namespace

TEST_F(DeviceDescriptorTest, ReadsStandardTypesFromIniGroup)
{
    const QString path
        = ini("name=front\n[board]\nname=UT board\nser=1234\ndate=2012-05-01T10:00:00\n"
              "ver=3\nbom=7\nprodId=P-77\ndata=free text\ncalib=abc\nother=42\n[board/sub]\nser=9\n");
    DeviceDescriptor d;
    d.fromIniFile(path, QStringLiteral("board"));
    EXPECT_EQ(d.name(), QByteArray("UT board"));
    EXPECT_EQ(d.serial(), 1234u);
    // INI text has no types: "1234" arrives as a string and has to be turned into an unsigned
    // number on loading. "data" and "other" below stay strings.
    EXPECT_EQ(d.map().value("ser").userType(), QMetaType::UInt);
    EXPECT_EQ(d.date(), QDateTime(QDate(2012, 5, 1), QTime(10, 0)));
    EXPECT_EQ(d.version(), 3u);
    EXPECT_EQ(d.bom(), 7u);
    EXPECT_EQ(d.prodId(), QByteArray("P-77"));
    EXPECT_EQ(d.calibrationData(), QByteArray("abc"));
    EXPECT_EQ(d.map().value("data").userType(), QMetaType::QString);
    EXPECT_EQ(d.data(), QByteArray("free text"));
    EXPECT_EQ(d.map().value("other").userType(), QMetaType::QString);
    // The nine keys written directly under [board]. Taking in "ser" of [board/sub] would make ten
    // or replace the serial 1234.
    EXPECT_EQ(d.map().size(), 9); // not the subgroup's keys
    EXPECT_TRUE(d.areStdValuesTypesCorrect());

    // Without a group the top level of the file is read, where the name is "front".
    EXPECT_EQ(DeviceDescriptor(path).name(), QByteArray("front"));
}

TEST_F(DeviceDescriptorTest, AStoredValueThatCannotBeReadIsDroppedWithAWarning)
{
    // A stored list claiming 855 million elements, which Qt's reader would
    // try to reserve.
    const QString path = ini("[board]\nname=UT board\ndata=@Variant(\\0\\0\\0\\t3\\0\\0\\0\\0\\x5)\nser=12\n");
    QStringList warnings;
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    // A message handler is a plain function pointer, so the lambda cannot capture the list and
    // reaches it through this static pointer.
    static QStringList* sink = nullptr;
    sink = &warnings;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });
    DeviceDescriptor d;
    d.fromIniFile(path, QStringLiteral("board"));
    // Put back before the list goes out of scope, since the handler writes into it.
    qInstallMessageHandler(previous);
    EXPECT_EQ(d.name(), QByteArray("UT board"));
    EXPECT_EQ(d.serial(), 12u);
    EXPECT_FALSE(d.map().contains(QStringLiteral("data")));
    EXPECT_EQ(warnings, QStringList{path + QStringLiteral(": the stored value of \"board/data\" cannot be read and is dropped")});
}

TEST_F(DeviceDescriptorTest, RefusesValuesOfWrongType)
{
    // The numbers are Qt's type numbers: 10 is a string, 3 an unsigned int, 16 a date-time, 11 a
    // string list and 12 a byte array. The comma in "a, b" makes QSettings return a list, which
    // cannot become a byte array.
    const struct
    {
        const char* text;
        QString message;
    } cases[] = {
        { "[g]\nser=abc\n", "DeviceDescriptor: cannot cast type 10 to type 3 to honour standard key types" },
        { "[g]\ndate=yesterday\n",
            "DeviceDescriptor: cannot cast type 10 to type 16 to honour standard key types" },
        { "[g]\ntype=a, b\n",
            "DeviceDescriptor: cannot cast type 11 to type 12 to honour standard key types" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString path = ini(c.text);
        DeviceDescriptor d;
        EXPECT_EQ(error([&] { d.fromIniFile(path, QStringLiteral("g")); }), c.message);
    }
    // Keys before the failing one stay.
    const QString path = ini("[g]\nbom=2\nser=x\n");
    DeviceDescriptor d;
    EXPECT_THROW(d.fromIniFile(path, QStringLiteral("g")), zel::Exception);
    // The keys come in sorted order, "bom" before "ser", and loading is not rolled back when it
    // fails.
    EXPECT_EQ(d.bom(), 2u);
}

TEST_F(DeviceDescriptorTest, MissingFileIsEmpty)
{
    const DeviceDescriptor d(mDir.filePath(QStringLiteral("none.ini")));
    EXPECT_TRUE(d.map().isEmpty());
    EXPECT_TRUE(d.name().isEmpty());
    EXPECT_EQ(d.serial(), 0u);
    EXPECT_FALSE(d.date().isValid());
}

TEST_F(DeviceDescriptorTest, VariantMapsAndConversions)
{
    DeviceDescriptor d(QVariantMap { { "ver", QStringLiteral("12") }, { "extra", 1.5 } });
    // A map given directly is kept as it is: "ver" is still text until setVersion replaces it. The
    // unknown key "extra" does not count against the check.
    EXPECT_FALSE(d.areStdValuesTypesCorrect());
    d.setVersion(12);
    EXPECT_TRUE(d.areStdValuesTypesCorrect());
    EXPECT_EQ(d.toVariant().toMap().value("extra").toDouble(), 1.5);
    // A variant that is not a map gives an empty descriptor, not an exception.
    EXPECT_TRUE(DeviceDescriptor(QVariant(5)).map().isEmpty());

    const QVariant converted
        = DeviceDescriptor::toCorrectQVariant(QStringLiteral("ver"), QStringLiteral("12"));
    EXPECT_EQ(converted.userType(), QMetaType::UInt);
    EXPECT_EQ(converted.toUInt(), 12u);
    EXPECT_EQ(
        DeviceDescriptor::toCorrectQVariant(QStringLiteral("data"), QStringLiteral("12")), QVariant("12"));
    EXPECT_EQ(error([] { DeviceDescriptor::toCorrectQVariant(QStringLiteral("ser"), QStringLiteral("x")); }),
        QStringLiteral("Cannot convert QVariant"));

    d.setName("n");
    d.setSerial(1);
    d.setDate(QDateTime(QDate(2020, 1, 2), QTime(3, 4)));
    d.setType("t");
    d.setBom(4);
    d.setProdId("p");
    d.setData("d");
    d.setCalibrationData("c");
    EXPECT_TRUE(d.areStdValuesTypesCorrect());
    EXPECT_EQ(d.type(), QByteArray("t"));
    EXPECT_EQ(DeviceDescriptor::KEY_PRODID, QStringLiteral("prodId"));
    EXPECT_EQ(DeviceDescriptor::KEY_CALIB, QStringLiteral("calib"));
}
