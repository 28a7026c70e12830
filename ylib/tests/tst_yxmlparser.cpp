// Saving the program's small XML files (layouts, sessions): a failed save
// says why and keeps the old file.
#include "testsupport/smallfilesystem.h"

#include "dorvutils/exception.h"
#include "ylib/yxmlparser.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace {

TEST(YXmlParserSave, AFullDiskIsNamedAsTheCauseAndTheOldFileStays)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("small"));
    testsupport::SmallFileSystem disk(folder, 64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    QFile file(folder + QStringLiteral("/layout.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<old/>");
    file.close();
    ASSERT_TRUE(disk.fill());

    // Larger than the buffers before the disk: the failure comes while writing.
    QByteArray big("<layout>");
    for (int i = 0; i < 4000; ++i)
        big += "<item name=\"" + QByteArray::number(i) + "\"/>";
    big += "</layout>";
    YXmlParser parser;
    parser.loadFromByteArray(big);
    QString message;
    try {
        parser.save(file);
    } catch (const zel::Exception& e) {
        message = e.message();
    }
    EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("canceled"))) << message.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<old/>"));
}

} // namespace
