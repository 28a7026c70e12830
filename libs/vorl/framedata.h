#pragma once

#include <QVector>
#include <QtGlobal>

namespace zel {
namespace vorl {

/// The 256-byte header that starts every scan part of a frame, decoded. The
/// one codec of the frame layout: devices write it, the data-source readers
/// and the recordings read it.
struct Q_DECL_EXPORT ScanHeader
{
    static constexpr quint32 Size = 256;
    static constexpr quint32 BeamHeaderSize = 16;
    static constexpr quint32 TimingOffset = 32;
    static constexpr quint32 TimingSize = 16;

    quint32 frameCounter = 0; ///< 30 bits
    quint32 scanQty = 0;
    qint32 scanAxisPosition = 0; ///< micrometres
    qint32 indexAxisPosition = 0;
    quint32 beamQty = 0; ///< 11 bits
    quint32 scanIndex = 0; ///< 16 bits
    quint32 digitizingFrequency = 0; ///< 2 bits
    quint32 signalRectification = 0; ///< 2 bits
    quint32 subSamplingMinusOne = 0; ///< 8 bits
    quint32 startDelay = 0; ///< 21 bits
    quint32 samplesPerBeam = 0; ///< 21 bits
    quint64 frameInterval = 0; ///< milliseconds
    quint8 headerMarker = 0;

    /// Samples per beam after sub-sampling (the rest dropped).
    quint32 samplesOut() const { return samplesPerBeam / (subSamplingMinusOne + 1); }
    /// Bytes of the scan part this header starts.
    quint64 partSize() const { return partSize(beamQty, samplesPerBeam, subSamplingMinusOne); }
    static quint64 partSize(quint64 beamQty, quint64 samplesPerBeam, quint64 subSamplingMinusOne);

    /// Writes the 256 header bytes (reserved bytes zero), each field cut to its width.
    void write(char* at) const;
    /// Reads the header at the given 256 bytes.
    static ScanHeader read(const char* at);
};

/// One scan part of a frame, as the block walk finds it.
struct Q_DECL_EXPORT FrameScan
{
    ScanHeader header;
    const char* start = nullptr; ///< the scan header's first byte
    quint64 size = 0;

    const char* beamHeader(quint32 beam) const
    {
        return start + ScanHeader::Size + quint64(ScanHeader::BeamHeaderSize) * beam;
    }
    /// The beam's samplesOut little-endian signed 16-bit samples.
    const char* beamSamples(quint32 beam) const
    {
        return start + ScanHeader::Size + quint64(ScanHeader::BeamHeaderSize) * header.beamQty
            + 2ull * beam * header.samplesOut();
    }
};

/// A view of one frame: its first byte and its length, not owned. Valid
/// while the frame's owner keeps it (a device while its reader position
/// holds the frame). A null view means no frame.
class Q_DECL_EXPORT FrameData
{
public:
    FrameData() = default;
    FrameData(const char* data, quint32 size)
        : mData(data)
        , mSize(data ? size : 0)
    {
    }

    bool isNull() const { return mData == nullptr; }
    const char* data() const { return mData; }
    quint32 size() const { return mSize; }

    /// Walks the scan parts. False, with scans emptied, when a header claims
    /// no or more than 8 scans, or a part does not fit the frame's length.
    bool scans(QVector<FrameScan>* scans) const;

    bool operator==(const FrameData& other) const { return mData == other.mData && mSize == other.mSize; }

private:
    const char* mData = nullptr;
    quint32 mSize = 0;
};

} // namespace vorl
} // namespace zel
