#pragma once

#include "datasource/steps/abstractstep.h"

#include <QVector>

namespace zel {
namespace datasource {

// Cuts what one view draws out of one frame: a whole scan, one beam, a
// depth window or per-zone envelopes. Frames are outside input (files are
// exchanged): every walk stays inside the frame's byte length, and a frame
// that cannot be used gives one null slice.
class Q_DECL_EXPORT Extractor : public AbstractStep<ExtractorSettings>
{
    Q_OBJECT

public:
    explicit Extractor(QObject* parent = nullptr);
    Extractor(QObject* parent, const ExtractorSettings& settings);
    ~Extractor() override;

    const char* inputSignature() const override { return FrameInput; }
    const char* outputSignature() const override { return SliceOutput; }

    void input(const zel::datasource::Slice&) override {}
    void input(const zel::datasource::SliceList&) override {}
    void input(const zel::vorl::FrameData& frame) override = 0;

    // The block numbered scanIndex, when it is valid (1 to 8 blocks, at
    // most 2047 beams, inside the frame, acquired) and the walk reaches it.
    static bool findScanBlock(const vorl::FrameData& frame, quint32 scanIndex, vorl::FrameScan* block);

    quint32 beamsToProcess(const vorl::FrameScan& block) const;
    bool blockTooSmall(const vorl::FrameScan& block) const;
    bool blockTooLarge(const vorl::FrameScan& block) const;

    // One detection per beam (-1 not found); n zeros for a disabled window,
    // empty for a window mode that detects nothing.
    QVector<qint32> detectGate(const vorl::FrameScan& block, const GateWindow& window,
        const QVector<qint32>& offsets) const;
    // Interface positions, not-found replaced by the window's last sample;
    // empty when interface tracking is off.
    QVector<qint32> detectInterface(const vorl::FrameScan& block) const;
    QVector<qint32> detectFirstGate(const vorl::FrameScan& block, const QVector<qint32>& interfaces) const;
    QVector<qint32> detectSecondGate(const vorl::FrameScan& block, const QVector<qint32>& interfaces) const;

    // Copies one beam of L samples to out (its place in the output), shifted
    // so that its interface lands at the interface window's reference.
    void alignToInterface(const qint16* beam, quint32 length, qint16* out) const;

    static const qint16* beamSamples(const vorl::FrameScan& block, quint32 beam)
    {
        return reinterpret_cast<const qint16*>(block.beamSamples(beam));
    }
    // The detection of one window on one beam: flank (mode 1), peak (mode
    // 0), -1 for any other mode.
    static qint32 detectInWindow(const qint16* samples, quint32 count, const GateWindow& window, quint32 offset);

protected:
    // The block this extractor's scan lies in, after the frame-level checks
    // that all extractors share.
    bool locate(const vorl::FrameData& frame, vorl::FrameScan* block) const;
};

} // namespace datasource
} // namespace zel
