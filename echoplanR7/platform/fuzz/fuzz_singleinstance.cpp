// Delivers arbitrary bytes to the running instance's socket, the way a
// second start (or any client of the same user) hands a file over. A
// message the instance takes must be exactly the length-prefixed text.
#include "echoplanR7/platform/singleinstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {
QTemporaryDir* gDir = nullptr;
zel::platform::SingleInstance* gInstance = nullptr;
QStringList gReceived;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_singleinstance-XXXXXX"));
    if (!gDir->isValid())
        gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    ::chmod(QFile::encodeName(gDir->path()).constData(), 0700);
    gInstance = new zel::platform::SingleInstance(QStringLiteral("echoplan_fuzz"), gDir->path());
    if (gInstance->isRunning() || !gInstance->isListening()) {
        std::fprintf(stderr, "no channel: %s\n", qPrintable(gInstance->reason()));
        std::abort();
    }
    QObject::connect(gInstance, &zel::platform::SingleInstance::messageReceived,
                     [](const QString& text) { gReceived << text; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    gReceived.clear();
    QLocalSocket client;
    client.connectToServer(gInstance->socketPath());
    if (!client.waitForConnected(1000))
        return 0;
    client.write(bytes);
    client.flush();
    client.waitForBytesWritten(1000);
    // The instance answers, drops the connection or waits for more; the
    // client then leaves, which ends any partial message.
    QElapsedTimer timer;
    timer.start();
    while (gReceived.isEmpty() && client.state() == QLocalSocket::ConnectedState && timer.elapsed() < 10) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        client.waitForReadyRead(1);
    }
    client.abort();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // No event loop runs here: the instance's dropped sockets go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!gReceived.isEmpty()) {
        const quint32 length = bytes.size() >= 4 ? qFromBigEndian<quint32>(bytes.constData()) : 0;
        const bool exact = gReceived.size() == 1 && bytes.size() == int(4 + length)
                           && gReceived.first() == QString::fromUtf8(bytes.constData() + 4, int(length));
        if (!exact) {
            std::fprintf(stderr, "message taken that was not sent whole\n");
            std::abort();
        }
    }
    return 0;
}
