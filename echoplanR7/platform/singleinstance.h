#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <sys/types.h>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace zel {
namespace platform {

// Keeps the program to one running instance per user. The first start takes
// a lock file and listens on a local socket, both in the user's private
// runtime folder; a later start finds the lock held and hands its file over
// through the socket. Only peers running under the same user are heard, and
// messages are bounded, so neither another user nor a stray client can make
// the program open files or take the name away from it.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // Largest message body accepted, in bytes (UTF-8).
    static constexpr int maxMessageBytes = 64 * 1024;
    // How long a connection may take to deliver its message.
    static constexpr int readTimeoutMs = 2000;
    // The byte the running instance answers once it has taken a message.
    static constexpr char acknowledgement = 0x06;

    // id: the program's identifier ("echoplan_orvane"); folder: where the
    // lock and socket live (empty: the user's runtime folder). The folder is
    // used only when it belongs to the user and has mode 0700.
    explicit SingleInstance(const QString& id, const QString& folder = QString(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // "<id>-<uid>".
    QString key() const { return mKey; }
    QString folder() const { return mFolder; }
    QString lockPath() const;
    QString socketPath() const;

    // Decides once (later calls repeat the answer): true when another
    // instance of this user holds the lock. Otherwise this instance takes the
    // lock (a stale one left by a dead process is taken over together with its
    // socket file) and listens. When the folder is unsafe or the lock cannot
    // be taken for another reason, the answer is false and this instance runs
    // alone without listening; reason() says why.
    bool isRunning();
    // True once this instance holds the lock and listens.
    bool isListening() const;
    // Why this instance runs without the single-instance channel (empty when
    // it has it).
    QString reason() const { return mReason; }

    // Sends text to the running instance and waits, at most timeoutMs in
    // all, for its acknowledgement. False when nothing listens, the text is
    // too long or no acknowledgement came in time.
    bool sendMessage(const QString& text, int timeoutMs = 2000);
    // The same to the socket at socketPath.
    static bool sendTo(const QString& socketPath, const QString& text, int timeoutMs);

    // Peers of another user are dropped; tests set the expected user to
    // show it without a second account.
    void setAllowedUid(uid_t uid) { mAllowedUid = uid; }

    // Why the folder cannot hold the channel, or an empty text when it can.
    static QString folderProblem(const QString& folder);

signals:
    void messageReceived(const QString& text);

private:
    void listen();
    void acceptConnections();
    void readFrom(QLocalSocket* socket);
    void drop(QLocalSocket* socket, const QString& why);

    QString mId;
    QString mKey;
    QString mFolder;
    QString mReason;
    bool mDecided = false;
    bool mRunning = false;
    uid_t mAllowedUid;
    std::unique_ptr<QLockFile> mLock;
    QLocalServer* mServer = nullptr;
    // What each accepted connection has delivered so far.
    QHash<QLocalSocket*, QByteArray> mPending;
};

// The start-up's hand-over: when another instance runs, prints the two
// lines on standard output, sends it the file argument (or an empty text)
// and answers true; the caller then ends with exit code 0.
bool handOverToRunningInstance(SingleInstance& instance, const QString& fileArgument);

} // namespace platform
} // namespace zel
