// Arbitrary bytes as the picture a user imports as the report logo, read
// the two ways the program reads the imported copy: the report dialog's
// preview (the picture scaled into its label) and the report page's header
// (scaled to 64 x 64). A damaged picture shows as none, never a crash nor a
// huge allocation.
//
// Input: the first byte picks the extension the import dialog offers
// (png, bmp, jpg: the reader goes by it), the rest is the file.
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* gDir = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir;
    std::atexit([] { delete gDir; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const extensions[] = {"png", "bmp", "jpg"};
    const QString path = gDir->filePath(QStringLiteral("logo.") + QLatin1String(extensions[data[0] % 3]));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    // The dialog's preview.
    QPixmap preview(path);
    if (!preview.isNull())
        preview = preview.scaled(QSize(100, 100), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The report's header.
    QPixmap header;
    if (header.load(path) && !header.isNull()) {
        header = header.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (header.width() > 64 || header.height() > 64)
            std::abort();
    }
    return 0;
}
