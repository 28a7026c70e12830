#include "views/draw/cursors/yccursor.h"

#include "views/draw/cursors/cursorhost.h"

#include "ylib/appsetupvalues.h"
#include "ylib/logger.h"

#include <QPainter>

YCCursor::YCCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes)
    : YViewCursor(layoutId, view, axes, zel::enums::CursorType::Corrected, 1, false, QStringLiteral("Cursor"), true)
{
}

YCCursor::~YCCursor() = default;

void YCCursor::Minimize() {}

void YCCursor::setPosFromData()
{
    zel::logger::errorf("thread:\"%s\" - TODO PARAMSYS %s", zel::logger::threadName(),
        "virtual void YCCursor::setPosFromData()");
}

void YCCursor::draw(QPainter* painter)
{
    painter->save();
    const AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
    const int width = int(setup.lineWidth) * (mIsCurrent ? 2 : 1);
    mTargetHalfSize = int(setup.targetPixelSize);
    painter->setPen(QPen(QColor(mColor), width, mOneLine ? Qt::DashLine : Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(mPixelLine[0], mPixelLine[1], mPixelLine[2], mPixelLine[3]);
    const int x = mPixelPos[0];
    const int y = mPixelPos[1];
    if (!mOneLine) {
        if (mView->isHorizontalOrientation())
            painter->drawLine(0, y, bufferWidth(), y);
        else
            painter->drawLine(x, 0, x, bufferHeight());
    }
    const int c = mTargetHalfSize;
    painter->drawRect(QRect(QPoint(x - c, y - c), QPoint(x + c - 1, y + c - 1)).adjusted(0, 0, -1, -1));
    if (mIsCurrent && setup.autoShowCurPos)
        drawPositionLabels(painter);
    painter->restore();
}
