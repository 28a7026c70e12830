// Draws the 16 x 16 mark of invalid values (a red disc with a white "!") and
// writes it as a PNG: `makeinvalidicon resources/icons/invalid.png`. The
// output is committed; run this again only to change the picture.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd0, 0x20, 0x20));
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    // The "!" as shapes, so that no font decides how it looks.
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(6.75, 3, 2.5, 6.5), 1, 1);
    painter.drawEllipse(QRectF(6.75, 10.5, 2.5, 2.5));
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
