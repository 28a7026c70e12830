/*
 * Gives device tests predictable samples and a private process environment. DataDir switches the
 * working folder and DORV_DATADIR to a temporary folder and writes its file from ramp, so expected
 * samples can be computed again with the same function. MessageLog reads lines that a Qt message
 * handler gathers in file-wide state. Folder, variable and handler belong to the whole process, so
 * two objects of one class must not overlap.
 */
#include "vorltest.h"

#include "testsupport/waituntil.h"

#include "vorl/rawdatafile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

namespace vorltest {

qint16 ramp(quint32 record, quint32 line, quint32 sample)
{
    return qint16((record * 7919u + line * 131u + sample) % 30000u + 1u);
}

void writeRampFile(const QString& path, quint32 lineQty, quint32 lineLength, quint32 recordQty)
{
    QString error;
    const bool written = zel::vorl::RawDataFile::write(
        path, lineQty, lineLength, recordQty,
        [lineLength](quint32 r, quint32 l, qint16* samples) {
            for (quint32 s = 0; s < lineLength; ++s)
                samples[s] = ramp(r, l, s);
        },
        &error);
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(written) << qPrintable(error);
}

zel::vorl::ScanBaseConfig scan(int beams, quint32 samples, float startAngle, quint8 subSamplingMinusOne)
{
    zel::vorl::ScanBaseConfig base;
    base.digitizingFrequency = 3;
    base.samplesPerBeam = samples;
    base.startAngle = startAngle;
    base.subSamplingMinusOne = subSamplingMinusOne;
    base.beams.resize(beams);
    return base;
}

DataDir::DataDir()
    : mOldCwd(QDir::currentPath())
    , mOldEnv(qgetenv("DORV_DATADIR"))
    , mHadEnv(qEnvironmentVariableIsSet("DORV_DATADIR"))
{
    QDir(mDir.path()).mkpath(QStringLiteral("cwd"));
    QDir::setCurrent(mDir.filePath(QStringLiteral("cwd")));
    qputenv("DORV_DATADIR", mDir.path().toLocal8Bit());
}

DataDir::~DataDir()
{
    // Runs before mDir is destroyed, so the process has left the folder by the time it is removed.
    QDir::setCurrent(mOldCwd);
    if (mHadEnv)
        qputenv("DORV_DATADIR", mOldEnv);
    else
        qunsetenv("DORV_DATADIR");
}

QString DataDir::samplePath() const
{
    return mDir.filePath(QString::fromLatin1(zel::vorl::RawDataFile::FileName));
}

void DataDir::writeRamp(quint32 lineQty, quint32 lineLength, quint32 recordQty)
{
    writeRampFile(samplePath(), lineQty, lineLength, recordQty);
}

namespace {
QMutex sLogMutex;
QStringList sLog;
QtMessageHandler sPrevious = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        // The lock ends before the previous handler is called, so that handler may log without a
        // deadlock.
        QMutexLocker lock(&sLogMutex);
        sLog << text;
    }
    if (sPrevious && type == QtFatalMsg)
        sPrevious(type, context, text);
}
} // namespace

MessageLog::MessageLog()
{
    // Held during installation, so a message from another thread waits in collect until sPrevious
    // is set.
    QMutexLocker lock(&sLogMutex);
    sLog.clear();
    sPrevious = qInstallMessageHandler(&collect);
}

MessageLog::~MessageLog()
{
    qInstallMessageHandler(sPrevious);
}

QStringList MessageLog::lines() const
{
    QMutexLocker lock(&sLogMutex);
    return sLog;
}

bool MessageLog::contains(const QString& text) const
{
    return count(text) > 0;
}

int MessageLog::count(const QString& text) const
{
    int n = 0;
    // Counts lines, not occurrences: a line holding the text twice adds 1.
    for (const QString& line : lines())
        n += line.contains(text) ? 1 : 0;
    return n;
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    return testsupport::runEventsUntil(done, timeoutMs);
}

void stopAndRelease(zel::vorl::Device& device)
{
    device.stopTrig();
    device.setReaderPosition(0);
    EXPECT_TRUE(waitUntil([&] { return device.status() == zel::vorl::Device::Idle; }));
    QCoreApplication::processEvents(); // the queued join
}

} // namespace vorltest
