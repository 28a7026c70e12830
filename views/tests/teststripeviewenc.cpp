#include "views/tests/teststripeviewenc.h"

#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/tests/testncview.h"

TestStripeViewEnc::TestStripeViewEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YStripeViewEnc(zel::enums::View2dType::EncodedTop, fileId, scanRefId,
        zel::cursor::Axis(zel::enums::Axis::X), masterCursorName, TestNcView::steps())
{
}

TestStripeViewEnc::~TestStripeViewEnc()
{
    disconnectDataFeed();
}

void TestStripeViewEnc::computeLimits()
{
    CalculateRatioEncoded(mScan, mData);
}

void TestStripeViewEnc::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] { FindLimitsForScanAxis(mScan, mData, first, second); });
}

void TestStripeViewEnc::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] { FindVLimitsForTopView(mScan, mData, first, second); });
}

void TestStripeViewEnc::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    FindXYForTopView(cursorPosValues(*pos), mScan, mData, x, y);
    mirrorPoint(x, y);
}

void TestStripeViewEnc::dataPointToPixel(ViewDataPoint& point)
{
    FindXYFromDataPointForTopView(mScan, mData, point);
    mirrorPoint(point.x, point.y);
}
