// Data size and rate units and texts.
#include "paramsys/datasize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zel::param;

TEST(DataSize, UnitsAndTexts)
{
    struct Case
    {
        double bytes;
        int unit;
        const char* text;
    };
    const double lastGb = 375.0 * 4294967296.0 - 1.0;
    const Case cases[] = {
        {0.0, 30, "0 B"},
        {0.9, 30, "1 B"},
        {1499.0, 30, "1499 B"},
        {1500.0, 31, "1.46 KB"},
        {1535999.0, 31, "1500.00 KB"},
        {1536000.0, 32, "1.46 MB"},
        {1572863999.0, 32, "1500.00 MB"},
        {1572864000.0, 33, "1.46 GB"},
        {lastGb, 33, "1500.00 GB"},
        {lastGb + 1.0, 34, "1.46 TB"},
        {-5.0, 30, "-5 B"},
        {std::nan(""), 30, "0 B"},
        {std::numeric_limits<double>::infinity(), 34, "inf TB"},
        {-std::numeric_limits<double>::infinity(), 30, "-inf B"},
        {1e300, 34, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(dataSizeUnit(c.bytes), c.unit);
        if (c.text)
            EXPECT_EQ(dataSizeText(c.bytes), QString::fromUtf8(c.text));
        else
            EXPECT_TRUE(dataSizeText(c.bytes).endsWith(QStringLiteral(" TB")));
    }
}

TEST(DataSize, RatesStopAtGigabytes)
{
    struct Case
    {
        double rate;
        int unit;
        const char* text;
    };
    const Case cases[] = {
        {1499.0, 35, "1499 B/s"},
        {1500.0, 36, "1.46 KB/s"},
        {1536000.0, 37, "1.46 MB/s"},
        {1572864000.0, 38, "1.46 GB/s"},
        {2e12, 38, "1862.65 GB/s"},
        {std::nan(""), 35, "0 B/s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(dataRateUnit(c.rate), c.unit);
        EXPECT_EQ(dataRateText(c.rate), QString::fromUtf8(c.text));
    }
}
