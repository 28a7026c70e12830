#pragma once

#include "views/class/bases/yscrollingview.h"

#include "enums/viewenums.h"

// A scrolling B-scan kind for the tests: one beam of every frame as one
// line of the strip (time across in orientation 0, sound path down).
class Q_DECL_EXPORT TestScrollingView : public YScrollingView
{
public:
    TestScrollingView(
        const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~TestScrollingView() override;

    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void clearBuffers() override;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
};
