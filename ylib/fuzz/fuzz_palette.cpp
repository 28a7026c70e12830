// Reads arbitrary bytes as a view colour palette file, the way the palette
// folder is imported at start and the palette editor opens one.
#include "ylib/colorpalette.h"
#include "dorvutils/exception.h"
#include "ylib/yxmlcolorpalette.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* gDir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_palette-XXXXXX"));
    if (!gDir->isValid())
        gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = gDir->filePath(QStringLiteral("palette.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ColorPalette palette;
    try {
        YXmlColorPalette reader;
        reader.readFile(path, palette);
    } catch (const zel::Exception&) {
        // Refusing a damaged palette is a right answer.
    }
    return 0;
}
