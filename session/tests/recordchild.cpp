// A recorder that can be killed: records a fixed number of frames of an
// emulated device through the recording's store path into the container
// named on the command line, and after each checkpoint prints on standard
// output "checkpoint <frames> <CRC-32 of those frames' bytes, in order>".
// Once all of them are on disk it writes a few more frames into the
// container that no checkpoint takes into the journal, prints
// "unjournalled <frames>" and waits to be killed. It holds the container as
// the program's file holds its recording. With a third argument, a file to
// save, it first begins that save as the program does, writing half of it
// into its partial copy, and prints "copy <partial copy>".
#include "session/recording/recordingwriter.h"

#include "dorvutils/storage.h"
#include "vorl/device.h"
#include "vorl/vorl.h"
#include "ylib/filehold.h"
#include "ylib/partialcopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <zlib.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const quint64 frames = QByteArray(argv[2]).toULongLong();
    constexpr quint64 kUnjournalled = 10;
    zel::vorl::init();
    zel::vorl::Device* device = zel::vorl::Device::list().value(QStringLiteral("emu-mirel1664"));
    if (!device)
        return 3;
    device->hold(QStringLiteral("recordchild"));
    zel::vorl::ScanBaseConfig base;
    base.digitizingFrequency = 3;
    base.samplesPerBeam = 256;
    base.beams.resize(4);
    device->addScan(base);
    zel::vorl::ScanConfig live;
    live.minBeamPeriod = 0.0002;
    device->setScan(0, live);
    device->setTrigMode(5);
    device->beginTrig();

    QString part;
    const QByteArray half("the first half, ");
    if (argc > 3) {
        part = zel::partialcopy::besideTarget(QFileInfo(QString::fromLocal8Bit(argv[3])));
        QFile copy(part);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(half) != half.size())
            return 4;
        std::printf("copy %s\n", QFile::encodeName(part).constData());
        std::fflush(stdout);
    }
    const zel::FileHold hold(QString::fromLocal8Bit(argv[1]));
    zel::Storage storage(QString::fromLocal8Bit(argv[1]), zel::Storage::ReadWriteTruncate);
    zel::session::RecordingWriter writer(&storage,
        {{QStringLiteral("device"), QByteArray("<emu/>")}, {QStringLiteral("frameVersion"), 1u},
            {QStringLiteral("dateOfRecording"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)},
            {QStringLiteral("frameDataUnitSerial"), QStringLiteral("child")}});
    // The CRC of the first n stored frames, for every n.
    std::vector<uLong> crcAt {::crc32(0L, Z_NULL, 0)};
    quint64 next = 1;
    quint64 written = 0;
    quint64 reported = 0;
    while (written < frames + kUnjournalled) {
        const quint64 latest = device->latestCompletedFrameId();
        if (latest < next) {
            QThread::usleep(200);
            continue;
        }
        const zel::vorl::FrameData frame = device->frame(next);
        if (frame.isNull()) {
            ++next; // passed by the ring; the recording goes on
            continue;
        }
        if (written < frames) {
            writer.store(written, frame.data(), int(frame.size()));
            crcAt.push_back(::crc32(crcAt.back(), reinterpret_cast<const Bytef*>(frame.data()), uInt(frame.size())));
        } else {
            // Past the last checkpoint: in the container, not in the journal.
            storage.setFrame(written, QByteArray(frame.data(), int(frame.size())));
        }
        ++written;
        device->setReaderPosition(next);
        ++next;
        if (written == frames) {
            writer.checkpoint();
            storage.waitForCheckpoints();
        }
        // Reported once the journal's thread has them on disk.
        const quint64 onDisk = storage.journalledRecords();
        if (onDisk != reported) {
            reported = onDisk;
            std::printf("checkpoint %llu %lu\n", static_cast<unsigned long long>(onDisk),
                static_cast<unsigned long>(crcAt[size_t(onDisk)]));
            std::fflush(stdout);
        }
    }
    device->stopTrig();
    std::printf("unjournalled %llu\n", static_cast<unsigned long long>(kUnjournalled));
    std::fflush(stdout);
    // Until killed, or until the test's end of the pipe goes.
    while (std::getchar() != EOF) {
    }
    return 0;
}
