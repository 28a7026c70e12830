// Recovers arbitrary bytes as a leftover recording and its crash journal,
// and checks that what a recovery answers opens as a container with the
// frames it counted, and that the recovery summed no more than a bounded
// number of times the bytes of both files.
//
// The input is two little-endian bytes n, then:
// - bit 15 of n clear: the container's bytes (n of them), then the journal's;
// - bit 15 set: a growth byte g and a repeat byte r, the container's bytes
//   (the low 14 bits of n), then a journal pattern. With bit 14 of n the
//   container grows (sparse) to 2^31, or with bit 7 of g 2^32, less 4 MiB
//   plus 64 KiB times the low 7 bits of g: sizes beyond an int. With r not
//   0 the pattern is repeated up to r times 4 KiB: a magic or a record
//   planted many times.
#include "dorvutils/crc32.h"
#include "dorvutils/storage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* gDir = nullptr;

void writeFile(const QString& path, const char* data, qint64 size, qint64 grownTo = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(data, size);
    if (grownTo > size && !file.resize(grownTo))
        std::abort();
}

// Frames up to this size are read back; larger ones are only counted.
constexpr qint64 kReadBackFrameSize = 1 << 20;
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
    const size_t n = size_t(data[0]) | size_t(data[1]) << 8;
    const bool extended = (n & 0x8000) != 0;
    if (extended && size < 4)
        return 0;
    const size_t head = extended ? 4 : 2;
    const size_t containerSize = std::min<size_t>(size - head, extended ? n & 0x3FFF : n);
    qint64 grownTo = 0;
    QByteArray journalBytes(reinterpret_cast<const char*>(data) + head + containerSize,
                            int(size - head - containerSize));
    if (extended) {
        const uint8_t g = data[2];
        const uint8_t r = data[3];
        if (n & 0x4000)
            grownTo = (qint64(1) << ((g & 0x80) ? 32 : 31)) - (qint64(4) << 20) + qint64(g & 0x7F) * (64 << 10);
        if (r != 0 && !journalBytes.isEmpty()) {
            const int length = int(r) * (4 << 10);
            QByteArray planted;
            planted.reserve(length);
            while (planted.size() < length)
                planted.append(journalBytes);
            planted.truncate(length);
            journalBytes = planted;
        }
    }
    const char* bytes = reinterpret_cast<const char*>(data) + head;
    const QString container = gDir->filePath(QStringLiteral("rec.utdata.tmp"));
    const QString journal = zel::Storage::journalPathOf(container);
    writeFile(container, bytes, qint64(containerSize), grownTo);
    writeFile(journal, journalBytes.constData(), journalBytes.size());
    const qint64 containerBytes = std::max<qint64>(qint64(containerSize), grownTo);

    zel::Storage::RecoveryReport report;
    const quint64 summedBefore = zel::crc32BytesSummed();
    bool refused = false;
    try {
        report = zel::Storage::recoverJournal(container, journal);
    } catch (const zel::Storage::Exception&) {
        // Refusing a journal that gives nothing is a right answer.
        refused = true;
    }
    // The journal's checks, one pass over the frames, and one for each
    // frame size tried when the header is lost.
    const quint64 summed = zel::crc32BytesSummed() - summedBefore;
    if (summed > 24 * quint64(journalBytes.size()) + 17 * quint64(containerBytes) + 4096)
        std::abort();
    if (refused)
        return 0;
    if (report.frames <= 0 || report.recordsRead < report.frames)
        std::abort();
    try {
        zel::Storage recovered(container, zel::Storage::ReadOnly);
        if (recovered.frameQty() != report.frames)
            std::abort();
        const qint64 fixedFrameSize = recovered.value(QStringLiteral("fixedFrameSize")).toLongLong();
        if (fixedFrameSize <= 0 || fixedFrameSize > zel::Storage::MaxFrameSize)
            std::abort();
        if (fixedFrameSize > kReadBackFrameSize)
            return 0;
        for (quint64 id : recovered.frameIds()) {
            const QByteArray frame = recovered.frame(id);
            if (frame.isNull() || frame.size() != fixedFrameSize)
                std::abort();
        }
    } catch (const zel::Exception&) {
        // What a recovery wrote must open again.
        std::abort();
    }
    return 0;
}
