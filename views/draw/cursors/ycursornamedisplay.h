#pragma once

#include "views/draw/cursors/ylabeldisplay.h"

#include <QString>

class YViewCursor;

// The short name of a measurement box, drawn at its upper right corner.
class Q_DECL_EXPORT YCursorNameDisplay : public YLabelDisplay
{
public:
    YCursorNameDisplay(YViewCursor* cursor, const QString& cursorName);
    ~YCursorNameDisplay() override;

    void Draw(QPainter* painter) override;

private:
    YViewCursor* mCursor;
    QString mCursorName;
};
