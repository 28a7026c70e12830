// Descriptions that are damaged or lack keys, from a test-only resource; in
// its own executable so that the built-in product list stays the three.
#include "filefixture.h"

#include "config/configproductid.h"
#include "config/configproductmap.h"
#include "config/productlimits.h"

#include "ylib/logger.h"

#include <gmock/gmock.h>

using namespace filetest;

namespace {
// Logs at the info level, so that the lines a test counts are written.
class ProductDescription : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        mOldLevel = logger::level();
        logger::setLevel(logger::LevelInfo);
    }
    void TearDown() override
    {
        logger::setLevel(mOldLevel);
        FileFixture::TearDown();
    }
    int mOldLevel = 0;
};
} // namespace

TEST_F(ProductDescription, DamagedTextKeepsTheKeysReadAndIsReportedOnce)
{
    QSettings settings(QStringLiteral(":/products/damaged.xml"), QSettings::IniFormat);
    EXPECT_EQ(settings.status(), QSettings::FormatError);

    File* file = addFile(QStringLiteral("a.utcfg"));
    config::Config* config = file->config();
    testing::internal::CaptureStderr();
    {
        Transaction guard;
        config->productId()->setValue(QStringLiteral("damaged"));
    }
    for (int read = 0; read < 3; ++read) {
        Transaction guard;
        const QHash<QString, QVariant> map = config->productMap()->value();
        EXPECT_EQ(map.value(QStringLiteral("uiName")).toString(), QStringLiteral("Damaged"));
        EXPECT_EQ(map.value(QStringLiteral("limits/scanQtyTotalMax")).toString(), QStringLiteral("3"));
        EXPECT_FALSE(config->productMap()->isDirty());
    }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string line = "The description of product \"damaged\" (:/products/damaged.xml) is damaged.";
    size_t first = err.find(line);
    ASSERT_NE(first, std::string::npos) << err;
    // One box (logged in a process without widgets) and one error line.
    size_t second = err.find(line, first + 1);
    ASSERT_NE(second, std::string::npos) << err;
    EXPECT_EQ(err.find(line, second + 1), std::string::npos) << err;
}

TEST_F(ProductDescription, MissingKeysReadAsNothingAllowed)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    Transaction guard;
    file->config()->productId()->setValue(QStringLiteral("bare"));
    EXPECT_TRUE(file->config()->productMap()->isValid());
    EXPECT_EQ(config::productLimit(file->objectName(), QStringLiteral("scanQtyMax"), QStringLiteral("scanQtyTotalMax")), 0);
    EXPECT_FALSE(config::canAddScan(file->objectName()));
    EXPECT_TRUE(config::isScanListEditable(file->objectName()));
    // Without a display name the list shows the identifier.
    bool listed = false;
    for (const param::Leaf::Choice& choice : config::Config::ProductId::productList())
        listed = listed || (choice.name == QLatin1String("bare") && choice.value.toString() == QLatin1String("bare"));
    EXPECT_TRUE(listed);
}
