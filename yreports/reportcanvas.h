#pragma once

#include <QBrush>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <QHash>
#include <QVector>

#include <functional>
#include <vector>

class QFontMetrics;
class QPaintDevice;
class QPainter;

// Where the report maker draws its pages: straight onto a live painter
// (previews, tests), or into a list of drawing steps that a painter replays
// later. The report lays out its pages while it reads the parameter tree and
// writes the PDF only after it has let the tree go, so that the slow part of
// the report never blocks acquisition or the other readers of the tree.
class Q_DECL_EXPORT ReportCanvas
{
public:
    // What a replay paints (font changes and page breaks always).
    enum Part { Texts = 0x1, Fills = 0x2, Frames = 0x4, Pictures = 0x8, AllParts = 0xf };

    // Draws each call at once on painter, which must stay active.
    void paintOn(QPainter* painter);
    // Keeps the calls; fonts are resolved and measured as a painter on
    // device would, which it does not paint on.
    void record(const QPaintDevice* device, const QFont& font);
    void clear();
    bool isRecording() const { return mDevice != nullptr; }

    QFont font() const;
    void setFont(const QFont& font);
    QFontMetrics fontMetrics() const;
    // The width of text in the current font, as fontMetrics() gives it;
    // a table measures the same few texts many times.
    int textWidth(const QString& text) const;

    void fillRect(const QRect& rect, const QBrush& brush);
    // As fillRect on each, with one change of the painter's pen and brush
    // for all: a PDF page states them once instead of once a cell.
    void fillRects(const QVector<QRect>& rects, const QBrush& brush);
    void drawRect(const QRect& rect);
    void drawText(const QRect& rect, int flags, const QString& text);
    void drawText(int x, int y, const QString& text);
    void drawPixmap(const QRect& target, const QPixmap& pixmap);
    void drawPixmap(int x, int y, const QPixmap& pixmap);
    // A page break in the recording (a live painter's device breaks its own pages).
    void newPage();

    int pageCount() const { return mPages; }
    // Paints the recording on painter, calling newPage at each page break.
    void replay(QPainter& painter, const std::function<void()>& newPage, int parts = AllParts) const;

private:
    struct Step
    {
        enum Kind { Font, Fill, Fills, Frame, BoxText, PointText, Picture, PicturePoint, Break };
        Step(Kind k, const QRect& r = QRect())
            : kind(k)
            , rect(r)
        {
        }
        Kind kind;
        QRect rect;
        QVector<QRect> rects;
        int flags = 0;
        QString text;
        QPixmap pixmap;
        QBrush brush;
        QFont font;
    };

    QPainter* mLive = nullptr;
    const QPaintDevice* mDevice = nullptr;
    QFont mFont;
    mutable QHash<QString, int> mWidths;
    std::vector<Step> mSteps;
    int mPages = 1;
};
