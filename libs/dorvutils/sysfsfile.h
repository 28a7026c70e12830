#pragma once

#include <QFile>
#include <QTextStream>

class QSocketNotifier;

namespace zel {

// An attribute file of the instrument's operating system (sysfs): one number
// or one line of text, read from its start on every access; a change of the
// attribute is reported as an exceptional condition on the open file.
class Q_DECL_EXPORT SysFsFile : public QFile
{
    Q_OBJECT

public:
    explicit SysFsFile(QObject* parent = nullptr);
    SysFsFile(const QString& path, QIODevice::OpenMode mode, QObject* parent = nullptr);
    ~SysFsFile() override;

    bool open(const QString& path, QIODevice::OpenMode mode);
    using QFile::open;

    // Creates the change watcher and arms the first notification; with
    // connectAck every change is acknowledged automatically.
    void enableWatch(bool connectAck);
    bool connectChangedTo(QObject* receiver, const char* slot);

    int toInt();
    unsigned int toUInt();
    unsigned long toULong();
    quint64 toULongLong();
    QString toString();

public slots:
    // Reads the whole file, which acknowledges a change and re-arms the
    // notification.
    void ackChanged();

private:
    template <typename T> T readNumber();

    QTextStream mStream;
    QSocketNotifier* mWatcher = nullptr;
};

} // namespace zel
