// Draws the legend dots of the 3D scene, 12 x 12 anti-aliased discs of pure
// green, yellow and red on transparent, and writes them as PNG files into
// the folder given: `makecircles resources/images`. The output is committed;
// run this again only to change the pictures.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const struct {
        const char* name;
        QColor colour;
    } dots[] = {{"green", QColor(0, 255, 0)}, {"yellow", QColor(255, 255, 0)}, {"red", QColor(255, 0, 0)}};
    for (const auto& dot : dots) {
        QImage image(12, 12, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot.colour);
        painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
        painter.end();
        const QString path = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/circle_") +
                             QLatin1String(dot.name) + QStringLiteral(".png");
        if (!image.save(path, "PNG"))
            return 1;
    }
    return 0;
}
