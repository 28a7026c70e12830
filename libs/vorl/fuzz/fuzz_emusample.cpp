// Arbitrary bytes as the emulator's sample file, found in the working folder
// as the emulator looks for it: a file that opens has every record readable,
// and frames built from it over a few scans of different reach stay inside
// both the file and the frame.
#include "vorl/emu.h"
#include "vorl/rawdatafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using zel::vorl::Emu;
using zel::vorl::RawDataFile;

namespace {
QTemporaryDir* gDir = nullptr;
QVector<zel::vorl::ScanEntry> gScans;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_emusample-XXXXXX"));
    if (!gDir->isValid())
        gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    QDir::setCurrent(gDir->path());
    // Only the working folder: no installed sample file stands in.
    qputenv("DORV_DATADIR", gDir->filePath(QStringLiteral("none")).toLocal8Bit());
    const float angles[] = {0.0f, -40.0f, 35.0f};
    const quint32 samples[] = {64, 700, 3};
    for (int i = 0; i < 3; ++i) {
        zel::vorl::ScanEntry entry;
        entry.base.digitizingFrequency = 3;
        entry.base.samplesPerBeam = samples[i];
        entry.base.startAngle = angles[i];
        entry.base.beams.resize(4 + 8 * i);
        entry.base.signalRectification = quint32(i);
        entry.config.startDelay = quint32(i * 37);
        gScans << entry;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(QDir::current().filePath(QLatin1String(RawDataFile::FileName)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    RawDataFile file;
    if (!file.open())
        return 0;
    if (file.path() != QLatin1String(RawDataFile::FileName) && !file.path().startsWith(gDir->path()))
        std::abort();
    // Every sample of every record, at most a few megabytes of them.
    const quint64 samplesPerRecord = quint64(file.lineQty()) * file.lineLength();
    const quint32 records = quint32(std::min<quint64>(file.recordQty(), (quint64(8) << 20) / (samplesPerRecord + 1) + 1));
    volatile qint64 sum = 0;
    for (quint32 r = 0; r < records; ++r) {
        const qint16* s = file.record(r);
        for (quint64 i = 0; i < samplesPerRecord; ++i)
            sum = sum + s[i];
    }
    QByteArray frame;
    for (quint32 counter = 0; counter < 3; ++counter)
        Emu::buildFrame(frame, file, gScans, counter, 0, 0, 0);
    return 0;
}
