// The frame widgets together in one window, grabbed offscreen: four rulers in
// millimetres (the left one folded at a part thickness of 10), a vertical
// palette ruler with its threshold, and an information bar of type 5 with
// three calibration indicators and a value tag. Set FRAMEWIDGETS_SCREENSHOT
// to a file name to keep the picture.
#include "framefixture.h"

#include "views/class/frame/paletteruler.h"
#include "views/class/frame/ruler.h"
#include "views/class/frame/yviewinfobar.h"
#include "views/class/frame/yviewtag.h"

#include "paramsys/leaft.h"

#include <QWidget>

#include <memory>

namespace frametest {
namespace {

using interpolation::Domain;
using interpolation::PiecewiseInterpolant;
using interpolation::Point;
using Status = enums::CalibrationStatus;

class FrameScreenshot : public FrameFixture
{
protected:
    void TearDown() override
    {
        mWindow.reset();
        FrameFixture::TearDown();
    }

    Ruler* ruler(Ruler::Side side, int kind, const QRect& at, const PiecewiseInterpolant& scale)
    {
        auto* r = new Ruler(mWindow.get(), side, cursor::Axis(kind));
        r->setGeometry(at);
        r->setUnit(param::UnitMillimetre);
        r->setInterpolant(scale);
        return r;
    }

    std::unique_ptr<QWidget> mWindow;
};

TEST_F(FrameScreenshot, TheWidgetsAroundAViewDrawTogether)
{
    mWindow = std::make_unique<QWidget>();
    mWindow->resize(640, 400);
    Ruler* bottom = ruler(Ruler::Bottom, enums::Axis::X, QRect(30, 330, 500, 30), linear(0.0, 100.0));
    ruler(Ruler::Top, enums::Axis::X, QRect(30, 0, 500, 30), linear(0.0, 100.0));
    ruler(Ruler::Right, enums::Axis::Z, QRect(530, 30, 30, 300), linear(0.0, 60.0));
    PiecewiseInterpolant depth = linear(0.0, 40.0);
    depth.setSymmetric(true);
    depth.setTickStepLimit(10.0);
    Ruler* folded = ruler(Ruler::Left, enums::Axis::Z, QRect(0, 30, 30, 300), depth);

    auto* palette = new PaletteRuler(mWindow.get());
    palette->setGeometry(570, 30, 30, 300);
    palette->setSide(Ruler::Right);
    palette->setReversed(true);
    palette->setUnit(param::UnitPercent);
    palette->setInterpolant(linear(0.0, 100.0));
    palette->setPalette({{0.0, Qt::blue}, {0.5, Qt::green}, {1.0, Qt::red}}, false, 100.0);
    palette->setIndicatorShape(Ruler::Indicator4, Ruler::Range);
    palette->setIndicatorMovable(Ruler::Indicator4, true);
    palette->setIndicatorColor(Ruler::Indicator4, Qt::cyan);
    palette->setIndicatorStart(Ruler::Indicator4, 0.5);
    palette->setIndicatorEnd(Ruler::Indicator4, 1.0);
    palette->showIndicator(Ruler::Indicator4);

    auto* image = new QWidget(mWindow.get());
    image->setGeometry(30, 30, 500, 300);
    image->setAutoFillBackground(true);
    image->setPalette(QPalette(QColor(20, 20, 40)));

    // The bar over a sectorial view leaning left: type 5.
    config::Scan* scan = firstScan();
    {
        Transaction guard;
        auto* sectorial = static_cast<config::SScan*>(scan);
        sectorial->startAngle()->setValue(datatype::Angle(-60.0));
        sectorial->stopAngleUser()->setValue(datatype::Angle(-40.0));
    }
    auto* bar = new YViewInfoBar(mWindow.get());
    bar->setGeometry(30, 30, 500, 300);
    bar->setViewInfo(enums::View2dType::SLScan, mFile->objectName(), scan->objectName(), addView(scan)->objectName());
    const struct
    {
        const char* label;
        Status::E status;
    } indicators[] = {{"Vel", Status::Partial}, {"WDly", Status::Accepted}, {"Sen", Status::None}};
    QList<YViewTag*> tags;
    for (const auto& indicator : indicators) {
        auto* leaf = make<param::LeafT<Status::Value>>(indicator.label, Status::Value(indicator.status));
        tags << new YViewTag(nullptr, QLatin1String(indicator.label), leaf);
        bar->addIndicatorTag(tags.last());
    }
    auto* length = make<param::LeafT<datatype::Length>>("length", datatype::Length(12.5));
    auto* value = new YViewTag(nullptr, QString(), length, nullptr);
    bar->addValueTag(value);

    mWindow->show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(bar->layoutType(), 5);
    EXPECT_EQ(value->displayText(), QStringLiteral("12.50mm"));

    const QImage shot = mWindow->grab().toImage();
    if (!qEnvironmentVariableIsEmpty("FRAMEWIDGETS_SCREENSHOT"))
        shot.save(qEnvironmentVariable("FRAMEWIDGETS_SCREENSHOT"));
    const auto pixel = [&](QWidget* widget, const QPoint& at) {
        return shot.pixelColor(widget->mapTo(mWindow.get(), at)).rgb();
    };
    const QColor window = tags[2]->palette().color(QPalette::Active, QPalette::Window);
    EXPECT_EQ(pixel(tags[0], QPoint(tags[0]->width() / 2, 1)), QColor(Qt::darkRed).rgb());
    EXPECT_EQ(pixel(tags[1], QPoint(tags[1]->width() / 2, 1)), YViewTag::greenColor().rgb());
    EXPECT_EQ(pixel(tags[2], QPoint(tags[2]->width() / 2, 1)), window.rgb());
    // The indicators sit in a strip at the left, the value tag to their right.
    EXPECT_LT(tags[0]->mapTo(mWindow.get(), QPoint()).x(), value->mapTo(mWindow.get(), QPoint()).x());
    EXPECT_TRUE(value->isVisible());

    // The threshold's lower bar at mid-height (ruler x 149, 3 pixels from
    // the outer edge), inside its black outline.
    EXPECT_EQ(pixel(palette, QPoint(27, 149)), QColor(Qt::cyan).rgb());

    // The unit on the first label only; the folded ruler reads 0 to 10 and back.
    QStringList texts;
    for (const Ruler::Label& label : bottom->tickPlan(bottom->fontMetrics()).labels)
        texts << label.text;
    EXPECT_EQ(texts.filter(QStringLiteral("mm")).size(), 1) << texts.join(' ').toStdString();
    EXPECT_TRUE(texts.filter(QStringLiteral("mm")).first().startsWith(QLatin1Char('0')));
    QList<double> values;
    for (const Ruler::Label& label : folded->tickPlan(folded->fontMetrics()).labels)
        values << label.value;
    ASSERT_FALSE(values.isEmpty());
    EXPECT_LE(*std::max_element(values.begin(), values.end()), 10.0);
    EXPECT_GE(*std::min_element(values.begin(), values.end()), -10.0);
    EXPECT_GT(values.count(10.0) + values.count(0.0), 2);
}

} // namespace
} // namespace frametest
