// Draws the zoom arrows of the 2D views, 20 x 20 white triangles with a dark
// outline on transparent, pointing up, down, left and right, and writes them
// as PNG files into the folder given: `makezoomarrows resources/images/view`.
// The output is committed; run this again only to change the pictures.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The arrow pointing up; the others are it turned about the centre.
    const QPolygonF up({QPointF(10, 2), QPointF(18, 17), QPointF(2, 17)});
    const struct {
        const char* name;
        qreal angle;
    } arrows[] = {{"up", 0}, {"right", 90}, {"down", 180}, {"left", 270}};
    for (const auto& arrow : arrows) {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(10, 10);
        painter.rotate(arrow.angle);
        painter.translate(-10, -10);
        painter.setPen(QPen(QColor(40, 40, 40), 1));
        painter.setBrush(Qt::white);
        painter.drawPolygon(up);
        painter.end();
        const QString path = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/zoom_") +
                             QLatin1String(arrow.name) + QStringLiteral(".png");
        if (!image.save(path, "PNG"))
            return 1;
    }
    return 0;
}
