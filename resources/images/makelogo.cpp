// Draws the program's own logo, a letter mark on a plain square, and writes
// it with its resource file into the folder given:
// `makelogo <folder>` gives <folder>/images/logo.png and <folder>/logo.qrc.
// The build runs it; the report header and the shell's icon set show it.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("images")))
        return 1;
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(QColor(32, 72, 140));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(255, 255, 255));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(96);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("E"));
    painter.end();
    if (!image.save(out.filePath(QStringLiteral("images/logo.png")), "PNG"))
        return 1;
    QFile qrc(out.filePath(QStringLiteral("logo.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    qrc.write("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n"
              "    <file>images/logo.png</file>\n</qresource>\n</RCC>\n");
    return qrc.error() == QFile::NoError ? 0 : 1;
}
