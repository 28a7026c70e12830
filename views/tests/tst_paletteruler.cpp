// The palette ruler: the constrained threshold drag, its tooltips, the
// double click, expand, shrink and reset, and the context menu.
#include "framefixture.h"

#include "views/class/frame/paletteruler.h"

#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// Stands for the program's main window, which lives above the views: the
// palette ruler finds it by its class name and calls its slots by name.
class EchoplanMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    int palettes = 0;
    int properties = 0;

public slots:
    void slotShowPalettesDialog() { ++palettes; }
    void slotViewDisplayProperties() { ++properties; }
};

namespace frametest {
namespace {

using interpolation::Domain;
using interpolation::PiecewiseInterpolant;
using interpolation::Point;

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

class PaletteRulerTest : public FrameFixture
{
protected:
    // A threshold range on a palette ruler of length 100, as the frame sets it
    // up; on the right side reversed, so that fraction 0 lies at the bottom.
    std::unique_ptr<PaletteRuler> ruler(Ruler::Side side, double start, double end)
    {
        auto palette = std::make_unique<PaletteRuler>(nullptr);
        const bool vertical = side == Ruler::Right || side == Ruler::Left;
        palette->setSide(side);
        palette->resize(vertical ? QSize(30, 101) : QSize(101, 30));
        palette->setReversed(vertical);
        PiecewiseInterpolant scale;
        scale.addLinearSegment(Domain{0.0, 1.0}, Point{0.0, 0.0}, Point{1.0, 100.0});
        palette->setInterpolant(scale);
        palette->setUnit(param::UnitPercent);
        palette->setIndicatorShape(Ruler::Indicator4, Ruler::Range);
        palette->setIndicatorMovable(Ruler::Indicator4, true);
        palette->setIndicatorColor(Ruler::Indicator4, Qt::cyan);
        palette->setIndicatorStart(Ruler::Indicator4, start);
        palette->setIndicatorEnd(Ruler::Indicator4, end);
        palette->showIndicator(Ruler::Indicator4);
        return palette;
    }
    static QPair<double, double> range(const Ruler& ruler)
    {
        const Ruler::IndicatorState state = ruler.indicatorState(Ruler::Indicator4);
        return qMakePair(state.start.x(), state.end.x());
    }
};

TEST_F(PaletteRulerTest, TheStartHandleNeverReachesTheEndAndTheDragGoesOnFromTheLastAcceptedPlace)
{
    struct Case
    {
        Ruler::Side side;
        double start;
        double end;
        // The mouse along the ruler: press on the start handle, then moves.
        int press;
        int moves[3];
        double expected[3];
    };
    const Case cases[] = {
        // Horizontal: start 30 below end 50.
        {Ruler::Bottom, 0.3, 0.5, 30, {45, 55, 48}, {45, 45, 48}},
        // Vertical and reversed: start 50 below end 0 on screen.
        {Ruler::Right, 0.5, 1.0, 50, {10, -5, 3}, {10, 10, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        auto palette = ruler(c.side, c.start, c.end);
        const bool vertical = c.side == Ruler::Right;
        const auto at = [&](int along) { return vertical ? QPoint(5, along) : QPoint(along, 5); };
        QSignalSpy moved(palette.get(), &Ruler::signalIndicatorMoved);
        sendMouse(palette.get(), QEvent::MouseButtonPress, at(c.press));
        for (int i = 0; i < 3; ++i) {
            sendMouse(palette.get(), QEvent::MouseMove, at(c.moves[i]));
            EXPECT_EQ(range(*palette).first, c.expected[i]) << "move " << i;
        }
        EXPECT_EQ(moved.count(), 2); // the refused step says nothing
        EXPECT_EQ(range(*palette).second, vertical ? 0.0 : 50.0);
    }
}

TEST_F(PaletteRulerTest, TooltipsReadPercentOfTheRangeOrValuesInTheUnit)
{
    using Texts = PaletteRuler::ThresholdTexts;
    const auto texts = [](Ruler::Side side, param::Unit unit, bool half, double start, double end) {
        return PaletteRuler::thresholdTexts(side, unit, half, 80.0, 200.0, 100, start, end);
    };
    // Mid-length: half the maximum with the half range, else 0.
    Texts t = texts(Ruler::Bottom, param::UnitPercent, true, 50, 100);
    EXPECT_EQ(t.start, QStringLiteral("40% "));
    EXPECT_EQ(t.end, QStringLiteral("80%"));
    EXPECT_EQ(texts(Ruler::Top, param::UnitPercent, false, 50, 100).start, QStringLiteral("0% "));
    // The body: the start's trailing space and the separating one.
    EXPECT_EQ(PaletteRuler::dragTooltip(Ruler::Body, t), QStringLiteral("40%  80%"));
    EXPECT_EQ(PaletteRuler::dragTooltip(Ruler::EndHandle, t), QStringLiteral("80%"));
    // Vertical rulers count from the bottom and end both texts in "%".
    t = texts(Ruler::Right, param::UnitPercent, false, 25, 0);
    EXPECT_EQ(t.start, QStringLiteral("40%"));
    EXPECT_EQ(t.end, QStringLiteral("80%"));
    // Other units: the end value times the share, one decimal, the symbol.
    t = texts(Ruler::Bottom, param::UnitMillimetre, false, 25, 50);
    EXPECT_EQ(PaletteRuler::dragTooltip(Ruler::StartHandle, t), QStringLiteral("50.0mm"));
    EXPECT_EQ(texts(Ruler::Left, param::UnitMillimetre, false, 25, 50).start, QStringLiteral("150.0mm"));
    // Before any palette the maximum is 0, not an unset value.
    EXPECT_EQ(PaletteRuler(nullptr).maxValue(), 0.0);
}

TEST_F(PaletteRulerTest, DoubleClickExpandShrinkAndReset)
{
    auto palette = ruler(Ruler::Bottom, 0.3, 0.5);
    QSignalSpy moved(palette.get(), &Ruler::signalIndicatorMoved);

    // On a handle nothing; on the body the whole ruler.
    QTest::mouseDClick(palette.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 5));
    EXPECT_EQ(range(*palette), qMakePair(30.0, 50.0));
    EXPECT_EQ(moved.count(), 0);
    QTest::mouseDClick(palette.get(), Qt::LeftButton, Qt::NoModifier, QPoint(35, 5));
    EXPECT_EQ(range(*palette), qMakePair(0.0, 100.0));

    // By a tenth of the length, neither clamped nor kept from turning over.
    palette->expandIndicator();
    EXPECT_EQ(range(*palette), qMakePair(-10.0, 110.0));
    for (int i = 0; i < 7; ++i)
        palette->shrinkIndicator();
    EXPECT_EQ(range(*palette), qMakePair(60.0, 40.0));
    EXPECT_EQ(moved.count(), 9);

    auto vertical = ruler(Ruler::Right, 0.5, 1.0);
    vertical->expandIndicator();
    EXPECT_EQ(range(*vertical), qMakePair(60.0, -10.0));
    vertical->resetIndicator();
    EXPECT_EQ(range(*vertical), qMakePair(100.0, 0.0));
}

TEST_F(PaletteRulerTest, TheMenuOffersTheMainWindowsEntriesOnlyWhenThereIsOne)
{
    const QStringList texts = {QStringLiteral("&Shrink"), QStringLiteral("&Expand"), QStringLiteral("&Reset"),
        QStringLiteral("&Palette Editor"), QStringLiteral("&Properties")};
    EXPECT_FALSE(QPixmap(QStringLiteral(":/icons/22x22/Display/display_paletteEditor.png")).isNull());
    EXPECT_FALSE(QPixmap(QStringLiteral(":/icons/crystalsvg/22x22/edit.png")).isNull());

    // Detached: the two entries are disabled.
    auto detached = ruler(Ruler::Bottom, 0.3, 0.5);
    std::unique_ptr<QMenu> menu(detached->createContextMenu(nullptr));
    QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(actions[i]->text(), texts[i]);
        EXPECT_EQ(actions[i]->isEnabled(), i < 3) << i;
        EXPECT_EQ(actions[i]->icon().isNull(), i < 3) << i;
    }
    actions[1]->trigger();
    EXPECT_EQ(range(*detached), qMakePair(20.0, 60.0));

    // Inside a main window: enabled, and they reach its slots.
    EchoplanMainWindow window;
    auto* inner = new QWidget(&window);
    window.setCentralWidget(inner);
    auto* held = new PaletteRuler(inner);
    menu.reset(held->createContextMenu(nullptr));
    actions = menu->actions();
    EXPECT_TRUE(actions[3]->isEnabled() && actions[4]->isEnabled());
    actions[3]->trigger();
    actions[4]->trigger();
    EXPECT_EQ(window.palettes, 1);
    EXPECT_EQ(window.properties, 1);

    // The real menu, closed from the event loop that runs it.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), held->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(held, &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(window.palettes, 1);
}

} // namespace
} // namespace frametest

#include "tst_paletteruler.moc"
