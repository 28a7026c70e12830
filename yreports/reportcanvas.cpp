/*
 * Sends drawing calls either straight to a live painter or into a list of steps that replay paints
 * later. paintOn and record choose the mode and each begins with clear, so at most one of mLive
 * and mDevice is set; with neither set, drawing calls do nothing. Fonts are the one piece of
 * painter state that is recorded, and text widths are cached for the current font.
 */
#include "yreports/reportcanvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The painter's pen and brush are put back at the end, so later frames and texts look the same
// whether or not fills came before.
void fill(QPainter& painter, const QVector<QRect>& rects, const QBrush& brush)
{
    const QPen pen = painter.pen();
    const QBrush previous = painter.brush();
    // Without a pen, drawRect covers just the rectangle; with one it would add an outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    // One fill each, as fillRect gives: filled as one path, the cells'
    // anti-aliased edges would come out a shade different.
    for (const QRect& rect : rects)
        painter.drawRect(rect);
    painter.setBrush(previous);
    painter.setPen(pen);
}

} // namespace

// Any recording made before is lost. The painter is not owned.
void ReportCanvas::paintOn(QPainter* painter)
{
    clear();
    mLive = painter;
}

// The order matters: setFont ignores the call until mDevice is set, and it makes the font the
// first step, so a replay never starts with whatever font its painter had.
void ReportCanvas::record(const QPaintDevice* device, const QFont& font)
{
    clear();
    mDevice = device;
    setFont(font);
}

// mFont is left alone; record sets it anew. The page count starts at 1 because a recording begins
// on a page, not before one.
void ReportCanvas::clear()
{
    mLive = nullptr;
    mDevice = nullptr;
    mSteps.clear();
    mWidths.clear();
    mPages = 1;
}

QFont ReportCanvas::font() const
{
    return mLive ? mLive->font() : mFont;
}

void ReportCanvas::setFont(const QFont& font)
{
    if (mLive) {
        // Compared before the painter takes the new font. A font set directly on the painter goes
        // unnoticed here and leaves old widths in the cache, so change it through the canvas.
        if (font != mLive->font())
            mWidths.clear();
        mLive->setFont(font);
        return;
    }
    if (!mDevice)
        return;
    // As a painter does: the attributes the font leaves unset come from the
    // default font, and sizes are for the device's resolution.
    auto* device = const_cast<QPaintDevice*>(mDevice);
    const QFont resolved(font.resolve(QFont(QFont(), device)), device);
    if (resolved != mFont)
        mWidths.clear();
    mFont = resolved;
    // Recorded even if the font is the same as before; just the width cache depends on the
    // comparison.
    Step step{Step::Font};
    step.font = mFont;
    mSteps.push_back(std::move(step));
}

QFontMetrics ReportCanvas::fontMetrics() const
{
    return mLive ? mLive->fontMetrics() : QFontMetrics(mFont);
}

// The cache is mutable so that measuring stays const. Its key is the text alone, which is why
// setFont must empty it whenever the font changes.
int ReportCanvas::textWidth(const QString& text) const
{
    auto it = mWidths.constFind(text);
    if (it == mWidths.constEnd())
        it = mWidths.insert(text, fontMetrics().horizontalAdvance(text));
    return *it;
}

void ReportCanvas::fillRect(const QRect& rect, const QBrush& brush)
{
    if (mLive) {
        mLive->fillRect(rect, brush);
    } else if (mDevice) {
        Step step{Step::Fill, rect};
        step.brush = brush;
        mSteps.push_back(std::move(step));
    }
}

void ReportCanvas::fillRects(const QVector<QRect>& rects, const QBrush& brush)
{
    // No rectangles, no step: an empty call would otherwise change pen and brush for nothing.
    if (rects.isEmpty())
        return;
    if (mLive) {
        fill(*mLive, rects, brush);
    } else if (mDevice) {
        Step step{Step::Fills};
        step.rects = rects;
        step.brush = brush;
        mSteps.push_back(std::move(step));
    }
}

// The step holds no pen or brush, so a replayed frame takes those of the replaying painter.
void ReportCanvas::drawRect(const QRect& rect)
{
    if (mLive)
        mLive->drawRect(rect);
    else if (mDevice)
        mSteps.push_back({Step::Frame, rect});
}

void ReportCanvas::drawText(const QRect& rect, int flags, const QString& text)
{
    if (mLive) {
        mLive->drawText(rect, flags, text);
    } else if (mDevice) {
        Step step{Step::BoxText, rect};
        step.flags = flags;
        step.text = text;
        mSteps.push_back(std::move(step));
    }
}

// Here y is the baseline of the text, not its top as in the overload with a rectangle.
void ReportCanvas::drawText(int x, int y, const QString& text)
{
    if (mLive) {
        mLive->drawText(x, y, text);
    } else if (mDevice) {
        // The rectangle just carries the point: replay takes topLeft(), which gives x and y back
        // unchanged.
        Step step{Step::PointText, QRect(x, y, 0, 0)};
        step.text = text;
        mSteps.push_back(std::move(step));
    }
}

void ReportCanvas::drawPixmap(const QRect& target, const QPixmap& pixmap)
{
    if (mLive) {
        mLive->drawPixmap(target, pixmap);
    } else if (mDevice) {
        Step step{Step::Picture, target};
        step.pixmap = pixmap;
        mSteps.push_back(std::move(step));
    }
}

void ReportCanvas::drawPixmap(int x, int y, const QPixmap& pixmap)
{
    if (mLive) {
        mLive->drawPixmap(x, y, pixmap);
    } else if (mDevice) {
        // A kind of its own, because a zero-size target rectangle would not paint the pixmap at
        // its natural size.
        Step step{Step::PicturePoint, QRect(x, y, 0, 0)};
        step.pixmap = pixmap;
        mSteps.push_back(std::move(step));
    }
}

void ReportCanvas::newPage()
{
    if (mLive || !mDevice)
        return;
    mSteps.push_back({Step::Break});
    // Counts pages, not breaks: two breaks make three pages.
    ++mPages;
}

// The steps are not used up, so one recording can be painted several times, for instance once per
// part. With Texts | Fills (0x3), frames and pictures are skipped. Coordinates go out as recorded,
// without scaling, and the painter keeps the last font set.
void ReportCanvas::replay(QPainter& painter, const std::function<void()>& newPage, int parts) const
{
    for (const Step& step : mSteps) {
        switch (step.kind) {
        case Step::Font:
            painter.setFont(step.font);
            break;
        case Step::Fill:
            if (parts & Fills)
                painter.fillRect(step.rect, step.brush);
            break;
        case Step::Fills:
            if (parts & Fills)
                fill(painter, step.rects, step.brush);
            break;
        case Step::Frame:
            if (parts & Frames)
                painter.drawRect(step.rect);
            break;
        case Step::BoxText:
            if (parts & Texts)
                painter.drawText(step.rect, step.flags, step.text);
            break;
        case Step::PointText:
            if (parts & Texts)
                painter.drawText(step.rect.topLeft(), step.text);
            break;
        case Step::Picture:
            if (parts & Pictures)
                painter.drawPixmap(step.rect, step.pixmap);
            break;
        case Step::PicturePoint:
            if (parts & Pictures)
                painter.drawPixmap(step.rect.topLeft(), step.pixmap);
            break;
        case Step::Break:
            // Calling an empty std::function would throw, so a caller without page handling may
            // pass none.
            if (newPage)
                newPage();
            break;
        }
    }
}
