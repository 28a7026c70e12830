#pragma once

#include "views/class/bases/ystripeviewenc.h"

#include "enums/viewenums.h"

// An encoded stripe view kind for the tests: the encoded top kind on the
// stripe base, with the plain test view's steps and scan-axis limits.
class Q_DECL_EXPORT TestStripeViewEnc : public YStripeViewEnc
{
    Q_OBJECT

public:
    TestStripeViewEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~TestStripeViewEnc() override;

    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
};
