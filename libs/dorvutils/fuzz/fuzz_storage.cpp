// Opens arbitrary bytes as a container, reads every frame and every value,
// and checks that whatever such a container flushes opens again.
#include "dorvutils/storage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* gDir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Values of GUI types are created only with the GUI module loaded.
    new QGuiApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_storage-XXXXXX"));
    if (!gDir->isValid())
        gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = gDir->filePath(QStringLiteral("input.utdata"));
    const QString copy = gDir->filePath(QStringLiteral("copy.utdata"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QHash<QString, QVariant> values;
    try {
        zel::Storage storage(input, zel::Storage::ReadOnly);
        for (quint64 id : storage.frameIds())
            (void)storage.frame(id);
        values = storage.values();
        storage.close(false);
    } catch (const zel::Exception&) {
        return 0;
    }
    // What was read may be flushed; what was flushed must open again.
    bool flushed = false;
    try {
        zel::Storage out(copy, zel::Storage::ReadWriteTruncate);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            out.setValue(it.key(), it.value());
        out.setFrame(1, QByteArray(8, 'f'));
        out.close(true);
        flushed = true;
    } catch (const zel::Exception&) {
        // Refusing a damaged container is a right answer.
    }
    if (flushed) {
        try {
            zel::Storage back(copy, zel::Storage::ReadOnly);
            if (back.frame(1) != QByteArray(8, 'f'))
                std::abort();
        } catch (const zel::Exception&) {
            std::abort();
        }
    }
    return 0;
}
