#pragma once

#include "vorl/framebuilder.h"
#include "vorl/master.h"
#include "vorl/randomsource.h"
#include "vorl/rawdatafile.h"

#include <atomic>
#include <vector>

namespace zel {
namespace vorl {

/// The emulated acquisition device: it replays the sample file as live
/// frames paced like the configured scans, and takes its encoder positions
/// from the configuration or from the encoder window. The library creates
/// one per built-in hardware profile.
class Q_DECL_EXPORT Emu : public Master
{
    Q_OBJECT

public:
    Emu(const QString& name, const QString& hwName);
    ~Emu() override;

    QString typeName() const override;
    unsigned bufferSize() override { return 67108864; }
    unsigned activePaChannelQty() const override;
    void setEncoderConfig(const EncoderConfig& config) override;
    void setEncoderPositions(const int* scanPosition, const int* indexPosition) override;
    void encoderPositions(int* scanPosition, int* indexPosition) override;
    void beginTrig() override;
    /// Also closes the encoder window when it is bound to this device.
    void release() override;

    /// The frame duration in whole milliseconds (halves up).
    int frameDurationMs() const { return mFrameDurationMs; }
    void seedRandom(quint32 seed) { mRandom.seed(seed); }

    /// For tests that need an exact number of frames; off unless asked for.
    /// From now on the device makes a frame only while one is allowed,
    /// `allowed` to begin with, and otherwise waits until allowed or stopped.
    /// The encoder trigger modes then trigger each allowed frame at once (no
    /// random trigger, no time-out), so a frame carries the positions set
    /// before it was allowed. The limit holds over acquisitions.
    void limitFrames(quint64 allowed);
    /// Allows `more` frames of a limited device.
    void allowFrames(quint64 more);
    /// Back to making frames as the trigger mode paces them.
    void unlimitFrames();
    bool isLimited() const { return mLimited.load(); }
    /// The frames a limited device may still make.
    quint64 allowedFrames() const { return mAllowed.load(); }

    /// Builds one frame from the sample file for the given scans; usable
    /// alone (tests). The scan thread's FrameBuilder gives the same bytes.
    /// Each scan's samples are rectified as its signalRectification asks;
    /// parts of a beam's source range outside the record are zero.
    static void buildFrame(QByteArray& frame, const RawDataFile& file, const QVector<ScanEntry>& scans,
        quint32 counter, qint32 scanPosition, qint32 indexPosition, quint64 interval);
    /// The record a frame counter reads: 1, 0, 1, 0 ... for three records.
    static quint32 recordFor(quint32 counter, quint32 recordQty);

protected:
    void updateFrameLayout() override;
    void acquisitionEnded() override;
    bool acquireFrame() override;
    void completeFrame(int timeoutMs) override;
    void waitPeriod(double seconds) override;
    FrameData frameAt(unsigned slot) override;

private:
    void publish();
    /// Waits for an allowed frame when limited (scan thread).
    void waitForAllowedFrame();
    void spendAllowedFrame();

    RawDataFile mRawFile;
    std::vector<QByteArray> mFrames;
    FrameBuilder mBuilder; // scan thread, reset before it starts
    int mFrameDurationMs = 0;
    bool mPendingEncoderFrame = false; // scan thread
    std::atomic<qint32> mScanPosition { 0 };
    std::atomic<qint32> mIndexPosition { 0 };
    RandomSource mRandom; // scan thread
    // Changed under the wake-up mutex, so the waiting scan thread sees it.
    std::atomic<bool> mLimited { false };
    std::atomic<quint64> mAllowed { 0 };
};

} // namespace vorl
} // namespace zel
