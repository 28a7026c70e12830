// What a parameter tree paints of its names: the names it does not show
// whole, read from the texts it paints, for the tests of every language's
// panels.
#pragma once

#include "commonUI/trees/paramtreeview.h"
#include "paramsys/paramitemdelegate.h"

#include <QAbstractItemModel>
#include <QMainWindow>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextItem>
#include <QTransform>
#include <QTreeView>
#include <QWidget>

#include <climits>
#include <functional>
#include <vector>

namespace panelnames {

// A paint device that keeps the texts painted on it and the rectangles
// they cover, in the painted widget's coordinates.
class TextRecorder : public QPaintDevice
{
public:
    struct Painted
    {
        QRectF rect;
        QString text;
    };

    explicit TextRecorder(const QWidget* widget)
        : mEngine(this)
        , mWidget(widget)
    {
    }
    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&mEngine); }

    std::vector<Painted> texts;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return mWidget->width();
        case PdmHeight:
            return mWidget->height();
        case PdmWidthMM:
            return mWidget->widthMM();
        case PdmHeightMM:
            return mWidget->heightMM();
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        // The widget's own font resolution, so that the names measure as on
        // the screen.
        case PdmDpiX:
            return mWidget->logicalDpiX();
        case PdmDpiY:
            return mWidget->logicalDpiY();
        case PdmPhysicalDpiX:
            return mWidget->physicalDpiX();
        case PdmPhysicalDpiY:
            return mWidget->physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder* device)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , mDevice(device)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                mTransform = state.transform();
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            const QRectF rect(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            mDevice->texts.push_back({ mTransform.mapRect(rect), item.text() });
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        QPaintEngine::Type type() const override { return QPaintEngine::User; }

    private:
        TextRecorder* mDevice;
        QTransform mTransform;
    };

    Engine mEngine;
    const QWidget* mWidget;
};

// The texts of a tree's column, expanded, that it does not paint whole
// inside their cells, each with what it painted: a cut text paints short or
// with an ellipsis, a text past the panel's right edge paints out of sight.
// `textOf` gives the text a cell must show, or a null text for a cell not
// checked.
inline QStringList cutTexts(ParamTreeView& tree, int column, const std::function<QString(const QModelIndex&)>& textOf)
{
    tree.expandAll();
    QWidget* viewport = tree.viewport();
    std::vector<TextRecorder::Painted> painted;
    // What the viewport paints, scrolled so that the row shows from its top
    // where it is not whole on the viewport already.
    auto paintedAround = [&](const QModelIndex& index) {
        const QRect cell = tree.visualRect(index);
        if (!painted.empty() && cell.top() >= 0 && cell.bottom() < viewport->height())
            return;
        tree.scrollTo(index, QAbstractItemView::PositionAtTop);
        TextRecorder recorder(viewport);
        viewport->render(&recorder);
        painted = recorder.texts;
    };
    QStringList cut;
    const QAbstractItemModel* model = tree.model();
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, column, parent);
            const QString name = textOf(index);
            if (name.isNull()) {
                walk(index.sibling(row, 0));
                continue;
            }
            paintedAround(index);
            const QRect cell = tree.visualRect(index);
            const QRectF shown = QRectF(cell).intersected(QRectF(viewport->rect()));
            QString texts;
            QStringList lines;
            bool inside = true;
            for (const TextRecorder::Painted& text : painted)
                if (cell.contains(text.rect.center().toPoint())) {
                    texts += text.text;
                    lines << text.text.trimmed();
                    inside = inside && shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.rect);
                }
            auto bare = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
            if (bare(texts) != bare(name) || !inside)
                cut << QStringLiteral("\"%1\" painted \"%2\"%3 in %4 px")
                           .arg(name, texts, inside ? QString() : QStringLiteral(" out of its cell"))
                           .arg(cell.width());
            // A word broken across two lines keeps a few letters on each:
            // "...justierun" over "g" reads as a cut.
            for (int k = 1; k < lines.size(); ++k) {
                const QString before = lines.at(k - 1).section(QLatin1Char(' '), -1);
                const QString after = lines.at(k).section(QLatin1Char(' '), 0, 0);
                // Scripts written without spaces break between any two signs.
                const bool spaced = before.isEmpty() || before.back().script() != QChar::Script_Han;
                const bool broken = spaced && !before.isEmpty() && !after.isEmpty() && before.back().isLetter()
                    && after.front().isLetter() && name.contains(before + after);
                if (broken && (before.size() < 3 || after.size() < 3))
                    cut << QStringLiteral("\"%1\" broken as \"%2/%3\" in %4 px")
                               .arg(name, before, after)
                               .arg(cell.width());
            }
            walk(index.sibling(row, 0));
        }
    };
    walk(QModelIndex());
    tree.scrollToTop();
    return cut;
}

// The names of a tree that it does not paint whole.
inline QStringList cutNames(ParamTreeView& tree)
{
    return cutTexts(tree, 0, [](const QModelIndex& index) { return index.data().toString(); });
}

// The choices that a tree's value cells show and do not paint whole: the
// chosen name of every enumeration, as the cell shows it.
inline QStringList cutChoices(ParamTreeView& tree)
{
    return cutTexts(tree, 1, [](const QModelIndex& index) { return zel::param::ParamItemDelegate::shownChoice(index); });
}

// Shows a main window at `size`, as the docks' default widths are measured.
// A window that opened maximized is made normal first: on the offscreen
// screen (800 x 600) maximized is narrower than any screen the program is
// used on, and the docks would share 800 pixels rather than take their
// widths. A branch opening slides its rows in and paints none below it
// until it ends: the trees open at once, so that a check reads what a panel
// shows when still.
inline bool showAtSize(QMainWindow* window, const QSize& size)
{
    window->showNormal();
    window->resize(size);
    for (QTreeView* tree : window->findChildren<QTreeView*>())
        tree->setAnimated(false);
    window->show();
    return QTest::qWaitForWindowExposed(window) && window->size() == size;
}

// The trees of a widget, itself included.
inline QList<ParamTreeView*> treesOf(QWidget* widget)
{
    QList<ParamTreeView*> trees = widget->findChildren<ParamTreeView*>();
    if (auto* tree = qobject_cast<ParamTreeView*>(widget))
        trees.prepend(tree);
    return trees;
}

} // namespace panelnames
