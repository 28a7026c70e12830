/*
 * Supplies the limits and conversions of an encoded top view, taking the scan axis across and the
 * top view's own limits down, whatever the orientation. Cursor positions and data points both pass
 * through a top-view conversion and then the same mirroring, so the two stay aligned on screen.
 */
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
    // Must come before the base destructors, while the overrides above can still be called.
    disconnectDataFeed();
}

void TestStripeViewEnc::computeLimits()
{
    CalculateRatioEncoded(scanData(), renderRecord());
}

void TestStripeViewEnc::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] { FindLimitsForScanAxis(scanData(), renderRecord(), first, second); });
}

void TestStripeViewEnc::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] { FindVLimitsForTopView(scanData(), renderRecord(), first, second); });
}

void TestStripeViewEnc::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    // With no position, x and y keep the caller's values.
    if (!pos)
        return;
    FindXYForTopView(cursorPosValues(*pos), scanData(), renderRecord(), x, y);
    mirrorPoint(x, y);
}

void TestStripeViewEnc::dataPointToPixel(ViewDataPoint& point)
{
    FindXYFromDataPointForTopView(scanData(), renderRecord(), point);
    mirrorPoint(point.x, point.y);
}
