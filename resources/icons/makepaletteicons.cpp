// Draws the two 22 x 22 icons of the palette ruler's menu, a colour palette
// (a rainbow bar in a frame) and a pencil, and writes them as PNG files below
// the resources folder given: `makepaletteicons resources`. The output is
// committed; run this again only to change the pictures.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace {

bool save(const QImage& image, const QString& root, const QString& path)
{
    const QString file = root + QLatin1Char('/') + path;
    QDir().mkpath(file.section(QLatin1Char('/'), 0, -2));
    return image.save(file, "PNG");
}

QImage palette()
{
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient ramp(0, 19, 0, 3);
    ramp.setColorAt(0.0, QColor(0, 0, 160));
    ramp.setColorAt(0.3, QColor(0, 200, 255));
    ramp.setColorAt(0.55, QColor(40, 220, 40));
    ramp.setColorAt(0.8, QColor(255, 220, 0));
    ramp.setColorAt(1.0, QColor(220, 0, 0));
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(ramp);
    painter.drawRect(QRect(6, 2, 9, 17));
    return image;
}

QImage pencil()
{
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(11, 11);
    painter.rotate(45);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor(250, 200, 40));
    painter.drawRect(QRectF(-2.5, -9, 5, 13));
    painter.setBrush(QColor(240, 220, 180));
    painter.drawPolygon(QPolygonF({QPointF(-2.5, 4), QPointF(2.5, 4), QPointF(0, 9)}));
    painter.setBrush(QColor(230, 120, 140));
    painter.drawRect(QRectF(-2.5, -10, 5, 2));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    if (!save(palette(), root, QStringLiteral("icons/22x22/Display/display_paletteEditor.png")))
        return 1;
    if (!save(pencil(), root, QStringLiteral("icons/crystalsvg/22x22/edit.png")))
        return 1;
    return 0;
}
