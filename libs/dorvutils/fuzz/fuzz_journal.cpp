// Recovers arbitrary bytes as a leftover recording and its crash journal,
// and checks that what a recovery answers opens as a container with the
// frames it counted. The input is two little-endian bytes (the container's
// length), the container's bytes, then the journal's.
#include "dorvutils/storage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* gDir = nullptr;

void writeFile(const QString& path, const char* data, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(data, size);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Values of GUI types are created only with the GUI module loaded.
    new QGuiApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_journal-XXXXXX"));
    if (!gDir->isValid())
        gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t containerSize = std::min<size_t>(size - 2, size_t(data[0]) | size_t(data[1]) << 8);
    const char* bytes = reinterpret_cast<const char*>(data) + 2;
    const QString container = gDir->filePath(QStringLiteral("rec.utdata.tmp"));
    const QString journal = zel::Storage::journalPathOf(container);
    writeFile(container, bytes, qint64(containerSize));
    writeFile(journal, bytes + containerSize, qint64(size - 2 - containerSize));
    zel::Storage::RecoveryReport report;
    try {
        report = zel::Storage::recoverJournal(container, journal);
    } catch (const zel::Storage::Exception&) {
        // Refusing a journal that gives nothing is a right answer.
        return 0;
    }
    if (report.frames <= 0 || report.recordsRead < report.frames)
        std::abort();
    try {
        zel::Storage recovered(container, zel::Storage::ReadOnly);
        if (recovered.frameQty() != report.frames)
            std::abort();
        qint64 frameSize = -1;
        for (quint64 id : recovered.frameIds()) {
            const QByteArray frame = recovered.frame(id);
            if (frame.isNull() || (frameSize >= 0 && frame.size() != frameSize))
                std::abort();
            frameSize = frame.size();
        }
    } catch (const zel::Exception&) {
        // What a recovery wrote must open again.
        std::abort();
    }
    return 0;
}
