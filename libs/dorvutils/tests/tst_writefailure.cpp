// The cause a failed write names: from the error number, and from what a
// QFile recorded when the disk filled, the folder was missing, the name too
// long or the disk write-protected.
#include "testsupport/smallfilesystem.h"

#include "dorvutils/writefailure.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace {

TEST(WriteFailure, EachErrorAUserCanActOnHasItsCauseAndOthersTheSystemsText)
{
    struct Case
    {
        int error;
        const char* cause;
    };
    const Case cases[] = {
        {ENOSPC, "no space left on the disk"},
        {EDQUOT, "no space left on the disk"},
        {EACCES, "no permission to write there"},
        {EPERM, "no permission to write there"},
        {EROFS, "the disk is read-only"},
        {ENAMETOOLONG, "the name is too long"},
        {ENOENT, "the folder does not exist"},
        {ENOTDIR, "the folder does not exist"},
        {EIO, nullptr},
        {EISDIR, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const QString expected = c.cause ? QString::fromLatin1(c.cause) : QString::fromLocal8Bit(std::strerror(c.error));
        EXPECT_EQ(zel::writeFailureCause(c.error), expected);
    }
}

// What a QFile tells after each failure reads as the same cause.
TEST(WriteFailure, AFileNamesTheCauseOfItsFailedOpenOrWrite)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("small"));
    testsupport::SmallFileSystem disk(folder, 64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();

    QFile missing(dir.filePath(QStringLiteral("gone/x")));
    EXPECT_FALSE(missing.open(QIODevice::WriteOnly));
    EXPECT_EQ(zel::writeFailureCause(missing), zel::writeFailureCause(ENOENT));

    QFile tooLong(dir.filePath(QString(256, QLatin1Char('n'))));
    EXPECT_FALSE(tooLong.open(QIODevice::WriteOnly));
    EXPECT_EQ(zel::writeFailureCause(tooLong), zel::writeFailureCause(ENAMETOOLONG));

    // Bigger than the disk: the first write is cut short, which Qt reports
    // as a short count with no error; the next one records the cause.
    const QIODevice::OpenMode modes[] = {QIODevice::WriteOnly | QIODevice::Unbuffered, QIODevice::WriteOnly};
    for (const QIODevice::OpenMode mode : modes) {
        SCOPED_TRACE(int(mode));
        QFile big(QDir(folder).filePath(QStringLiteral("big")));
        ASSERT_TRUE(big.open(mode));
        const QByteArray bytes(256 * 1024, 'b');
        EXPECT_FALSE(zel::writeFully(big, bytes.constData(), bytes.size()));
        EXPECT_EQ(zel::writeFailureCause(big), zel::writeFailureCause(ENOSPC));
        big.close();
        ASSERT_TRUE(big.remove());
    }

    ASSERT_TRUE(disk.makeReadOnly());
    QFile readOnly(QDir(folder).filePath(QStringLiteral("new")));
    EXPECT_FALSE(readOnly.open(QIODevice::WriteOnly));
    EXPECT_EQ(zel::writeFailureCause(readOnly), zel::writeFailureCause(EROFS));
}

} // namespace
