// A paint device of a report page's geometry (790 x 1030 units at 96 dpi)
// that keeps, per page, what was painted on it: texts with their baseline
// positions, filled rectangles with their brush colour, and pixmaps. Positions
// are in the painter's logical units, the report's page units.
#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QTextItem>

#include <vector>

namespace reporttest {

// Records what a painter puts on a page so that a test can look it up afterwards. The engine works
// as the device's writer: it keeps the current brush colour, and its draw callbacks append plain
// records to the device's public lists. The device stamps those records with its page counter,
// which starts at 1 and moves only through nextPage(), so the painting side has to call that
// between pages. Records stay in painting order and are not cleared here.
struct PaintedText
{
    int page;
    QPointF origin;
    QString text;
};
struct PaintedRect
{
    int page;
    QRectF rect;
    QColor colour;
};
struct PaintedPixmap
{
    int page;
    QRectF rect;
    QSize size;
};

class RecordingDevice;

class RecordingEngine : public QPaintEngine
{
public:
    // With AllFeatures the painter leaves transformations to the engine, and updateState ignores
    // them, so coordinates arrive as the caller gave them.
    explicit RecordingEngine(RecordingDevice* device)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , mDevice(device)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // The brush is sent only when it changed, so its colour is kept for the rectangles drawn
        // later.
        if (state.state() & QPaintEngine::DirtyBrush)
            mBrush = state.brush().color();
    }
    void drawRects(const QRectF* rects, int count) override;
    void drawRects(const QRect* rects, int count) override
    {
        // Integer rectangles go through the floating point overload, which keeps a single place
        // that records them.
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF&) override;
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    QPaintEngine::Type type() const override { return QPaintEngine::User; }

private:
    RecordingDevice* mDevice;
    QColor mBrush;
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice()
        : mEngine(this)
    {
    }
    ~RecordingDevice() override = default;
    // The base class wants a mutable engine from a const method, hence the cast.
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&mEngine); }
    void nextPage() { ++page; }

    int page = 1;
    std::vector<PaintedText> texts;
    std::vector<PaintedRect> rects;
    std::vector<PaintedPixmap> pixmaps;

    // The texts of one page, top to bottom.
    std::vector<PaintedText> textsOn(int p) const
    {
        std::vector<PaintedText> out;
        for (const PaintedText& t : texts)
            if (t.page == p)
                out.push_back(t);
        return out;
    }
    // Gives the first exact match in painting order on whichever page; the pointer goes stale once
    // another text is recorded.
    const PaintedText* find(const QString& text) const
    {
        for (const PaintedText& t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 790;
        case PdmHeight:
            return 1030;
        case PdmWidthMM:
            // 790 units at 96 dpi are 209.02 mm, cut to 209; the height gives 272.
            return int(790 * 25.4 / 96);
        case PdmHeightMM:
            return int(1030 * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    RecordingEngine mEngine;
};

inline void RecordingEngine::drawRects(const QRectF* rects, int count)
{
    for (int i = 0; i < count; ++i)
        mDevice->rects.push_back({mDevice->page, rects[i], mBrush});
}

inline void RecordingEngine::drawTextItem(const QPointF& p, const QTextItem& item)
{
    mDevice->texts.push_back({mDevice->page, p, item.text()});
}

inline void RecordingEngine::drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF&)
{
    mDevice->pixmaps.push_back({mDevice->page, r, pm.size()});
}

} // namespace reporttest
