#pragma once

#include "vorl/encoderconfig.h"
#include "vorl/framedata.h"
#include "vorl/scanconfig.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>

namespace zel {
namespace vorl {

/// Which front end an operation addresses (hardware devices only).
enum SubCircuit { SubCircuitPa = 0, SubCircuitUt = 1 };
/// A physical input channel (hardware devices only).
enum Channel { Channel0 = 0 };
/// Input attenuator settings (hardware devices only).
enum AttenuatorSetting { AttenuatorOff = 0, AttenuatorOn = 1 };
/// What drives a digital output (hardware devices only).
enum OutputSource { OutputSourceNone = 0 };

/// The interface through which the program uses an acquisition device: it
/// holds it for one user, configures scans, trigger and encoders, starts and
/// stops acquisition and reads frames by id while the device reports its
/// progress through signals. Devices register themselves by object name.
///
/// Control operations run on the thread that owns the device; the scan
/// thread emits the progress signals, which reach other threads queued.
class Q_DECL_EXPORT Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zel::vorl::Device::Status status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString holder READ holder WRITE setHolder NOTIFY holderChanged)
    Q_PROPERTY(quint64 latestCompletedFrameId READ latestCompletedFrameId NOTIFY latestCompletedFrameIdChanged)
    Q_PROPERTY(uint bufferFrameUsed READ bufferFrameUsed NOTIFY bufferFrameUsedChanged)
    Q_PROPERTY(bool isSrfExpired READ isSrfExpired)

public:
    enum Status { Idle = 0, Triggering = 1, Stopping = 2 };
    Q_ENUM(Status)

    Device(const QString& name, const QString& hwName);
    ~Device() override;

    /// Every device by object name.
    static QHash<QString, Device*>& list();
    /// The first device whose name does not begin with "emu"; raises
    /// (severity 4) when there is none.
    static Device* firstHwDevice();

    static QString vorlHomeDirPath;
    static QString hwProfileHomeDirPath;
    static QString filtersHomeDirPath;

    QString hwName() const { return mHwName; }
    QByteArray hwProfile() const;

    Status status() const { return Status(mStatus.load()); }
    QString holder() const { return mHolder; }
    bool isSrfExpired() const { return mSrfExpired.load(); }
    unsigned bufferFrameQty() const { return mBufferFrameQty.load(); }
    double frameRate() const { return mFrameRate.load(); }

    void setHolder(const QString& holder);
    void setStatus(Status status);
    /// Stores and emits when the rate differs in thousandths of a frame per second.
    void setFrameRate(double fps);
    void setBufferFrameQty(unsigned qty);
    /// Emits srfExpired(true) when the flag becomes true.
    void setSrfExpired(bool expired);
    /// Clears the flag and tells whether it was set. Of the callers that
    /// race to trigger at the end of a period, exactly one gets true, so a
    /// period permits one shot.
    bool takeSrfExpired() { return mSrfExpired.exchange(false); }

    virtual void hold(const QString& holder);
    virtual void release();
    virtual void setIoConnectorEnabled(bool) {}
    virtual void setOutput(unsigned, double) {}
    virtual void setOutput(unsigned, OutputSource) {}
    virtual bool isScanAndBeamLimitsOk(unsigned, unsigned) { return true; }
    virtual void clearScans() = 0;
    virtual int addScan(const ScanBaseConfig& base) = 0;
    virtual void setScan(int index, const ScanConfig& config) = 0;
    virtual unsigned frameSize() = 0;
    /// A scan's gain table (GainTable::Size bytes: TCG, split DAC or DGS),
    /// applied on top of its gain until cleared.
    virtual void setScanTcg(int scanIndex, const quint8* gainTable) = 0;
    virtual void clearScanTcg(int scanIndex) = 0;
    virtual void curveGainLimits(bool phasedArray, int gain, int* min, int* max) = 0;
    virtual void setFeatureSelections(const QHash<QString, QString>& selections) = 0;
    virtual void setTrigMode(int mode) = 0;
    virtual int trigMode() = 0;
    virtual void setSrf(float hertz) = 0;
    virtual void beginTrig() = 0;
    virtual bool softTrig(bool wait) = 0;
    virtual void pauseTrig() = 0;
    virtual void resumeTrig() = 0;
    virtual void stopTrig() = 0;
    virtual void setEncoderConfig(const EncoderConfig& config) = 0;
    virtual void setEncoderPositions(const int* scanPosition, const int* indexPosition) = 0;
    virtual void encoderPositions(int* scanPosition, int* indexPosition) = 0;
    virtual FrameData frame(quint64 id) = 0;
    virtual void setReaderPosition(quint64 id) = 0;
    virtual QString typeName() const = 0;
    virtual bool isHeld() const { return !mHolder.isEmpty(); }
    virtual unsigned bufferSize() = 0;
    virtual QString firmwareVersion() const { return QStringLiteral("unknown"); }
    virtual quint64 latestCompletedFrameId() = 0;
    virtual unsigned bufferFrameUsed() = 0;
    virtual bool pulsersEnabled() const { return mPulsersEnabled; }
    virtual void setPulsersEnabled(bool enabled);
    virtual void setGainTable(SubCircuit, const unsigned*, unsigned, unsigned) {}
    virtual void setAttenuator(AttenuatorSetting) {}
    virtual void setDcOffsetCorr(Channel, short) {}
    virtual void setScan0Beam0PaAfe(unsigned) {}
    virtual void disableCalibData(const QString&) {}
    virtual void loadCalibData(const QMap<QString, QVariant>&) {}
    virtual void loadCalibData() {}
    virtual QMap<QString, QVariant> calibData() const { return {}; }
    virtual const QList<int>& supportedFreqsPa() const;
    virtual const QList<int>& supportedFreqsUt() const;
    virtual int maxGainPa() const { return 0; }
    virtual int maxGainUt() const { return 0; }
    virtual unsigned activePaChannelQty() const { return 16; }

public slots:
    virtual void notifyUtVoltageChanged(int) {}
    virtual void notifyPaVoltageChanged(int) {}

public:
    // Operations of this library's own, after the published ones: peers
    // reach those by their place in the table.

    /// Replaces the gain corrections of a configured scan's beams (tenths of
    /// a decibel, in beam order; a beam without an entry gets 0), so that a
    /// calibration reaches a triggering device: each beam's gain is the
    /// scan's gain plus its correction.
    virtual void setScanGainCorrections(int index, const QVector<qint32>& tenths) = 0;
    /// Frames that could not be acquired because the reader held the ring.
    virtual quint64 framesOverrun() const { return 0; }

signals:
    void statusChanged(zel::vorl::Device::Status status);
    void holderChanged(QString holder);
    void latestCompletedFrameIdChanged(quint64 id);
    void srfExpired(bool expired = true);
    void bufferFrameQtyChanged(uint qty);
    void bufferFrameUsedChanged(uint qty);
    void frameRateChanged(double fps);
    void pulsersEnabledChanged(bool enabled);
    void error(QString msg);
    void framesOverrunChanged(quint64 qty);

private:
    static QHash<QString, Device*> sList;

    const QString mHwName;
    std::atomic<int> mStatus { Idle };
    QString mHolder;
    std::atomic<bool> mSrfExpired { false };
    std::atomic<unsigned> mBufferFrameQty { 0 };
    std::atomic<double> mFrameRate { 0.0 };
    bool mPulsersEnabled = true;
};

} // namespace vorl
} // namespace zel

Q_DECLARE_METATYPE(zel::vorl::Device::Status)
