// Stored parameter types and document roles read back from damaged bytes.
#include "paramsys/param.h"
#include "paramsys/paramdoc.h"

#include "dorvutils/storage.h"
#include "dorvutils/tests/boundedchild.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QVariant>

using zel::param::Param;
using zel::param::ParamDoc;

namespace {

// Writes a plain number and reads it back through the enumeration's own stream operator. The value
// is passed by reference so the caller can check both the status and what was left in the
// variable.
template <typename E> QDataStream::Status readBack(qint32 stored, E& value)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << stored;
    }
    QDataStream in(bytes);
    in >> value;
    return in.status();
}

TEST(StoredEnums, NumbersOutsideTheEnumerationAreCorrupt)
{
    struct Case
    {
        qint32 stored;
        bool valid;
    };
    // The valid range is 0 to 8, so 9 and -1 lie just outside its two ends, and the last case lies
    // far beyond.
    const Case types[] = { { 0, true }, { 8, true }, { 9, false }, { -1, false }, { 1 << 30, false } };
    for (const Case& c : types) {
        SCOPED_TRACE(c.stored);
        // Starts from something other than NONE, so a refused read must really overwrite it to
        // pass: a stored 9 has to turn GROUP into NONE.
        Param::TypeE type = Param::GROUP;
        EXPECT_EQ(readBack(c.stored, type), c.valid ? QDataStream::Ok : QDataStream::ReadCorruptData);
        EXPECT_EQ(int(type), c.valid ? c.stored : int(Param::NONE));
    }
    // Here the range is 0 to 4, and the fallback is unknown.
    const Case roles[] = { { 0, true }, { 4, true }, { 5, false }, { -2, false } };
    for (const Case& c : roles) {
        SCOPED_TRACE(c.stored);
        ParamDoc::RoleE role = ParamDoc::normal;
        EXPECT_EQ(readBack(c.stored, role), c.valid ? QDataStream::Ok : QDataStream::ReadCorruptData);
        EXPECT_EQ(int(role), c.valid ? c.stored : int(ParamDoc::unknown));
    }
    // A truncated stream keeps its own status.
    Param::TypeE type = Param::GROUP;
    // Two bytes, where the stored number takes four. Running out of data must not be reported as
    // corrupt data.
    QDataStream in(QByteArray("\0\0", 2));
    in >> type;
    EXPECT_EQ(in.status(), QDataStream::ReadPastEnd);
}

// Containers holding one value of the enumeration, as a user type by name.
TEST(StoredEnums, ContainerFixtures)
{
    // Result codes: 0 for a file refused as corrupt, 1 for the expected role read back, 2 for any
    // other zel exception, 3 for a file that opened but gave another type or value.
    auto open = [](const char* name) {
        try {
            zel::Storage storage(QStringLiteral(ECHOPLAN_TEST_DATA "/") + QLatin1String(name),
                                 zel::Storage::ReadOnly);
            const QVariant v = storage.value(QStringLiteral("v"));
            return v.userType() == qMetaTypeId<ParamDoc::RoleE>() && v.value<ParamDoc::RoleE>() == ParamDoc::extended
                       ? 1
                       : 3;
        } catch (const zel::Exception& e) {
            return e.message().endsWith(QStringLiteral("Error: Invalid or corrupt file")) ? 0 : 2;
        }
    };
    for (const char* name : { "docrole-out-of-range.utdata", "paramtype-out-of-range.utdata" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(zel::test::runInChild([&] { return open(name); }, 1000), 0);
    }
    EXPECT_EQ(zel::test::runInChild([&] { return open("docrole-valid.utdata"); }, 1000), 1);
}

} // namespace
