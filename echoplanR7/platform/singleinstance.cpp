#include "echoplanR7/platform/singleinstance.h"

#include "dorvutils/catchall.h"
#include "ylib/logger.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <exception>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {
namespace platform {

namespace {

void logWarning(const QString& message)
{
    zel::logger::warnf("thread:\"%s\" - %s", zel::logger::threadName(), qPrintable(message));
}

} // namespace

SingleInstance::SingleInstance(const QString& id, const QString& folder, QObject* parent)
    : QObject(parent)
    , mId(id)
    , mKey(id + QLatin1Char('-') + QString::number(::getuid()))
    , mFolder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                               : folder)
    , mAllowedUid(::getuid())
{
}

SingleInstance::~SingleInstance()
{
    if (mServer)
        mServer->close();
    if (mLock)
        mLock->unlock();
}

QString SingleInstance::lockPath() const
{
    return QDir(mFolder).filePath(mKey + QStringLiteral(".lock"));
}

QString SingleInstance::socketPath() const
{
    return QDir(mFolder).filePath(mKey);
}

QString SingleInstance::folderProblem(const QString& folder)
{
    if (folder.isEmpty())
        return QStringLiteral("no runtime folder");
    struct stat info {};
    const QByteArray path = QFile::encodeName(folder);
    if (::lstat(path.constData(), &info) != 0)
        return QStringLiteral("%1 does not exist").arg(folder);
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (info.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another user").arg(folder);
    if ((info.st_mode & 07777) != 0700)
        return QStringLiteral("%1 has mode %2, not 0700")
            .arg(folder)
            .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return QString();
}

bool SingleInstance::isRunning()
{
    if (mDecided)
        return mRunning;
    mDecided = true;

    const QString problem = folderProblem(mFolder);
    if (!problem.isEmpty()) {
        mReason = QStringLiteral("single instance off: ") + problem;
        logWarning(mReason);
        return false;
    }

    mLock = std::make_unique<QLockFile>(lockPath());
    // A live instance's lock never ages into a stale one; only a lock whose
    // process has gone is taken over.
    mLock->setStaleLockTime(0);
    if (mLock->tryLock(0)) {
        listen();
        return false;
    }
    if (mLock->error() == QLockFile::LockFailedError) {
        mRunning = true;
        return true;
    }
    mReason = QStringLiteral("single instance off: cannot take %1").arg(lockPath());
    logWarning(mReason);
    mLock.reset();
    return false;
}

bool SingleInstance::isListening() const
{
    return mServer && mServer->isListening();
}

void SingleInstance::listen()
{
    // The socket file of a dead holder stays behind; the lock makes it ours.
    QLocalServer::removeServer(socketPath());
    mServer = new QLocalServer(this);
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!mServer->listen(socketPath())) {
        mReason = QStringLiteral("single instance off: cannot listen on %1: %2")
                      .arg(socketPath(), mServer->errorString());
        logWarning(mReason);
        delete mServer;
        mServer = nullptr;
        mLock->unlock();
        mLock.reset();
        return;
    }
    connect(mServer, &QLocalServer::newConnection, this, [this] {
        try {
            acceptConnections();
        } catch (...) {
            zel::reportCaught([&](const QString& message) {
                logWarning(QStringLiteral("single instance: %1").arg(message));
            });
        }
    });
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = mServer->nextPendingConnection()) {
        struct ucred peer {};
        socklen_t size = sizeof(peer);
        const int fd = int(socket->socketDescriptor());
        if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
            drop(socket, QStringLiteral("peer credentials unknown"));
            continue;
        }
        if (peer.uid != mAllowedUid) {
            drop(socket, QStringLiteral("peer of uid %1 refused").arg(peer.uid));
            continue;
        }
        // The timer dies with its socket, also when it fires the drop.
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, socket] {
            if (mPending.contains(socket))
                drop(socket, QStringLiteral("message not complete in time"));
        });
        timer->start(readTimeoutMs);
        mPending.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            try {
                readFrom(socket);
            } catch (...) {
                zel::reportCaught([&](const QString& message) {
                    drop(socket, message);
                });
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            mPending.remove(socket);
            socket->deleteLater();
        });
        readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket* socket)
{
    const auto it = mPending.find(socket);
    if (it == mPending.end())
        return;
    QByteArray& bytes = it.value();
    bytes += socket->readAll();
    if (bytes.size() < 4)
        return;
    const quint32 length = qFromBigEndian<quint32>(bytes.constData());
    if (length > quint32(maxMessageBytes)) {
        drop(socket, QStringLiteral("message of %1 bytes refused").arg(length));
        return;
    }
    if (bytes.size() < 4 + int(length))
        return;
    if (bytes.size() > 4 + int(length)) {
        drop(socket, QStringLiteral("bytes after the message"));
        return;
    }
    const QString text = QString::fromUtf8(bytes.constData() + 4, int(length));
    mPending.remove(socket);
    socket->write(&acknowledgement, 1);
    socket->flush();
    socket->disconnectFromServer();
    emit messageReceived(text);
}

void SingleInstance::drop(QLocalSocket* socket, const QString& why)
{
    logWarning(QStringLiteral("single instance: %1").arg(why));
    mPending.remove(socket);
    socket->abort();
    socket->deleteLater();
}

bool SingleInstance::sendMessage(const QString& text, int timeoutMs)
{
    return sendTo(socketPath(), text, timeoutMs);
}

bool SingleInstance::sendTo(const QString& socketPath, const QString& text, int timeoutMs)
{
    const QByteArray body = text.toUtf8();
    if (body.size() > maxMessageBytes)
        return false;
    QElapsedTimer clock;
    clock.start();
    const auto remaining = [&] { return int(qMax<qint64>(0, timeoutMs - clock.elapsed())); };

    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(remaining()))
        return false;
    char header[4];
    qToBigEndian<quint32>(quint32(body.size()), header);
    socket.write(header, 4);
    socket.write(body);
    while (socket.bytesToWrite() > 0) {
        if (remaining() == 0 || !socket.waitForBytesWritten(remaining()))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (remaining() == 0 || !socket.waitForReadyRead(remaining()))
            return false;
    }
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == acknowledgement;
}

bool handOverToRunningInstance(SingleInstance& instance, const QString& fileArgument)
{
    if (!instance.isRunning())
        return false;
    std::fputs("Another instance of Echoplan is running.\nActivating existing Echoplan window.\n",
                stdout);
    std::fflush(stdout);
    instance.sendMessage(fileArgument, 2000);
    return true;
}

} // namespace platform
} // namespace zel
