/*
 * Reads numbers and text from an attribute file that stays open between reads. Numbers go through
 * a text stream bound to the object itself, text straight through QFile; both move the same file
 * position, so each read seeks to the start first. Watching needs the open descriptor, so open the
 * file before enableWatch.
 */
#include "dorvutils/sysfsfile.h"

#include <QDebug>
#include <QSocketNotifier>

namespace zel {

SysFsFile::SysFsFile(QObject* parent)
    : QFile(parent)
{
    mStream.setDevice(this);
}

SysFsFile::SysFsFile(const QString& path, QIODevice::OpenMode mode, QObject* parent)
    : QFile(path, parent)
{
    mStream.setDevice(this);
    // A failed open only logs; afterwards the number readers return 0 and toString an empty
    // string.
    if (!QFile::open(mode | QIODevice::Unbuffered))
        qWarning() << QStringLiteral("SysFsFile could not open \"%1\": %2").arg(path, errorString());
}

SysFsFile::~SysFsFile() = default;

bool SysFsFile::open(const QString& path, QIODevice::OpenMode mode)
{
    if (isOpen())
        close();
    setFileName(path);
    return QFile::open(mode | QIODevice::Unbuffered);
}

void SysFsFile::enableWatch(bool connectAck)
{
    if (!mWatcher && isOpen())
        mWatcher = new QSocketNotifier(handle(), QSocketNotifier::Exception, this);
    if (connectAck && mWatcher)
        connect(mWatcher, &QSocketNotifier::activated, this, &SysFsFile::ackChanged);
    ackChanged();
}

bool SysFsFile::connectChangedTo(QObject* receiver, const char* slot)
{
    if (!mWatcher)
        return false;
    // Direct, so the slot runs inside the notifier's signal, before control returns to it.
    return bool(connect(mWatcher, SIGNAL(activated(int)), receiver, slot, Qt::DirectConnection));
}

void SysFsFile::ackChanged()
{
    if (!isOpen())
        return;
    seek(0);
    readAll();
}

template <typename T> T SysFsFile::readNumber()
{
    if (!isOpen())
        return 0;
    // The stream keeps its own buffer: position through it, so that no stale
    // text of an earlier read is used.
    mStream.seek(0);
    // A failed parse leaves its status set, which would turn later good reads into 0.
    mStream.resetStatus();
    // Read at full width, then cut to the caller's width.
    qulonglong number = 0;
    mStream >> number;
    if (mStream.status() != QTextStream::Ok)
        number = 0;
    seek(size());
    // Excess high bits are dropped: 4294967297 read by toUInt gives 1.
    return static_cast<T>(number);
}

int SysFsFile::toInt()
{
    return readNumber<int>();
}
unsigned int SysFsFile::toUInt()
{
    return readNumber<unsigned int>();
}
unsigned long SysFsFile::toULong()
{
    return readNumber<unsigned long>();
}

quint64 SysFsFile::toULongLong()
{
    return readNumber<quint64>();
}

QString SysFsFile::toString()
{
    if (!isOpen())
        return QString();
    seek(0);
    QByteArray line = readLine();
    // Drops the last byte, whatever it is: "on\n" gives "on", and an empty line stays empty.
    line.chop(1);
    const int nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    // Qt 4's 8-bit C-string text without a codec set: Latin-1.
    return QString::fromLatin1(line);
}

} // namespace zel
