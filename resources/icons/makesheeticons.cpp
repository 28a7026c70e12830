// Draws the stand-in pictures of the sheet panes (title-bar grip and
// buttons, replay buttons, measurement-table buttons) and writes them under
// the resource folder given: `makesheeticons resources`. The outputs are
// committed; run this again only to change them. Shapes only, so that no
// font decides how they look.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <functional>

namespace {

// Paints one square icon and saves it. The folder must already exist, as nothing here creates it;
// the save then fails and false is returned.
bool draw(const QString& root, const QString& path, int size, const char* format,
          const std::function<void(QPainter&)>& paint)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // Comparing with a QByteArray compares the text, not the two pointers. The BMP gets a solid
    // grey ground because it is stored without transparency.
    image.fill(format == QByteArray("BMP") ? Qt::lightGray : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    // The painter has to let go of the image before it is replaced or saved.
    painter.end();
    if (format == QByteArray("BMP"))
        image = image.convertToFormat(QImage::Format_RGB32);
    return image.save(root + QLatin1Char('/') + path, format);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    // Has to come before the application object, which picks its platform when constructed. With
    // "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QColor ink(40, 40, 40);
    // Collected with &=, which always evaluates the call, so one failed icon doesn't keep the
    // later ones from being drawn; the exit code still turns to 1.
    bool ok = true;
    ok &= draw(root, QStringLiteral("images/undock.bmp"), 16, "BMP", [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Six squares of 2 x 2 at x = 5 and 9 and y = 3, 7 and 11.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                p.drawRect(QRectF(5 + col * 4, 3 + row * 4, 2, 2));
    });
    ok &= draw(root, QStringLiteral("icons/maximizeItem.png"), 16, "PNG", [&](QPainter& p) {
        p.setPen(QPen(ink, 1.5));
        p.drawRect(QRectF(3, 3, 10, 10));
        p.drawLine(QPointF(3, 5), QPointF(13, 5));
    });
    ok &= draw(root, QStringLiteral("icons/unmaximizeItem.png"), 16, "PNG", [&](QPainter& p) {
        // No brush is set, so both outlines show where the two frames overlap.
        p.setPen(QPen(ink, 1.5));
        p.drawRect(QRectF(6, 3, 7, 7));
        p.drawRect(QRectF(3, 6, 7, 7));
    });
    ok &= draw(root, QStringLiteral("icons/closeItem.png"), 16, "PNG", [&](QPainter& p) {
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
    ok &= draw(root, QStringLiteral("icons/22x22/Others/play.png"), 22, "PNG", [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x90, 0x20));
        p.drawPolygon(QPolygonF({ QPointF(6, 4), QPointF(18, 11), QPointF(6, 18) }));
    });
    ok &= draw(root, QStringLiteral("icons/22x22/Others/stop.png"), 22, "PNG", [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc0, 0x20, 0x20));
        p.drawRect(QRectF(5, 5, 12, 12));
    });
    ok &= draw(root, QStringLiteral("icons/crystalsvg/22x22/add.png"), 22, "PNG", [&](QPainter& p) {
        p.setPen(QPen(QColor(0x20, 0x90, 0x20), 3));
        p.drawLine(QPointF(11, 4), QPointF(11, 18));
        p.drawLine(QPointF(4, 11), QPointF(18, 11));
    });
    // The same horizontal bar as in the add icon, without the upright one and in red.
    ok &= draw(root, QStringLiteral("icons/crystalsvg/22x22/remove.png"), 22, "PNG", [&](QPainter& p) {
        p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 3));
        p.drawLine(QPointF(4, 11), QPointF(18, 11));
    });
    ok &= draw(root, QStringLiteral("icons/crystalsvg/22x22/1uparrow.png"), 22, "PNG", [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // y grows downwards, so the tip at 6 is the top. The down arrow is this one mirrored in
        // the 22-pixel height: 15 becomes 7 and 6 becomes 16.
        p.drawPolygon(QPolygonF({ QPointF(4, 15), QPointF(11, 6), QPointF(18, 15) }));
    });
    ok &= draw(root, QStringLiteral("icons/crystalsvg/22x22/1downarrow.png"), 22, "PNG", [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({ QPointF(4, 7), QPointF(11, 16), QPointF(18, 7) }));
    });
    return ok ? 0 : 1;
}
