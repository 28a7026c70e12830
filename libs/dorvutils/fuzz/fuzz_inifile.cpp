// Reads arbitrary bytes as a settings or INI file the way the program reads
// its own settings, the product descriptions and the device descriptors:
// checked first, then every key read through QSettings. A stored value that
// gets past the check and makes Qt's reader fail is a finding.
#include "dorvutils/checkedinifile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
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
    gDir = new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_inifile-XXXXXX"));
    if (!gDir->isValid())
        gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = gDir->filePath(QStringLiteral("input.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // Latin-1 and UTF-8, as the readers set them.
    for (const char* codec : {static_cast<const char*>(nullptr), "UTF-8"}) {
        zel::CheckedIniFile checked(path, codec);
        QSettings& settings = checked.settings();
        for (const QString& key : settings.allKeys())
            settings.value(key);
        checked.warnings();
    }
    return 0;
}
