#pragma once

// Helpers of the device library's tests: tiny sample files, a private data
// folder, captured log lines and bounded waits.

#include "vorl/emu.h"
#include "vorl/scanconfig.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace vorltest {

/// The sample of the ramp pattern the tiny files hold.
qint16 ramp(quint32 record, quint32 line, quint32 sample);
/// Writes a ramp file through the library's writer.
void writeRampFile(const QString& path, quint32 lineQty, quint32 lineLength, quint32 recordQty);

/// A scan of the given beams and samples (clock code 3, 10 ns).
zel::vorl::ScanBaseConfig scan(int beams, quint32 samples, float startAngle = 0.0f, quint8 subSamplingMinusOne = 0);

/// An empty working folder and a DORV_DATADIR of its own for the test's
/// life, so only the file the test writes is found.
class DataDir
{
public:
    DataDir();
    ~DataDir();
    /// The sample file's path in the data folder.
    QString samplePath() const;
    void writeRamp(quint32 lineQty, quint32 lineLength, quint32 recordQty);

private:
    QTemporaryDir mDir;
    QString mOldCwd;
    QByteArray mOldEnv;
    bool mHadEnv;
};

/// Collects Qt's log lines (from any thread) while it exists.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    QStringList lines() const;
    bool contains(const QString& text) const;
    int count(const QString& text) const;
};

/// Runs the event loop until done() or the time-out; returns done().
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

/// Ends an acquisition: stop, release the reader, wait for Idle and the join.
void stopAndRelease(zel::vorl::Device& device);

} // namespace vorltest
