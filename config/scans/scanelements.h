#pragma once

#include "config/scans/scan.h"

// The probes and elements the scan fires and listens with: the pitch-and-
// catch switch, the transmit and receive probe selections, the first and last
// active elements and their counts, the activated elements, the beam count
// and the lateral shift. Callers reach the leaves through the scan's
// elements().

namespace zel::config {

class ScanElements
{
public:
    ScanElements() = default;
    ScanElements(const ScanElements&) = delete;
    ScanElements& operator=(const ScanElements&) = delete;

    Scan::PitchCatch* pitchCatch() const { return mPitchCatch; }
    Scan::ProbeNameTx* probeNameTx() const { return mProbeNameTx; }
    Scan::ProbeNameRx* probeNameRx() const { return mProbeNameRx; }
    Scan::FirstActiveElementTx* firstActiveElementTx() const { return mFirstActiveElementTx; }
    Scan::LastActiveElementId* lastActiveElementTx() const { return mLastActiveElementTx; }
    Scan::FirstActiveElementRx* firstActiveElementRx() const { return mFirstActiveElementRx; }
    Scan::LastActiveElementId* lastActiveElementRx() const { return mLastActiveElementRx; }
    Scan::NbElementsUsed* nbElementsUsedTx() const { return mNbElementsUsedTx; }
    Scan::NbElementsUsed* nbElementsUsedRx() const { return mNbElementsUsedRx; }
    Scan::ActivatedElements* activatedElements() const { return mActivatedElements; }
    Scan::BeamQty* beamQty() const { return mBeamQty; }
    Scan::Translate* translate() const { return mTranslate; }

private:
    // The scan builds the leaves, in the order of its XML element.
    friend class Scan;
    Scan::PitchCatch* mPitchCatch = nullptr;
    Scan::ProbeNameTx* mProbeNameTx = nullptr;
    Scan::ProbeNameRx* mProbeNameRx = nullptr;
    Scan::FirstActiveElementTx* mFirstActiveElementTx = nullptr;
    Scan::LastActiveElementId* mLastActiveElementTx = nullptr;
    Scan::FirstActiveElementRx* mFirstActiveElementRx = nullptr;
    Scan::LastActiveElementId* mLastActiveElementRx = nullptr;
    Scan::NbElementsUsed* mNbElementsUsedTx = nullptr;
    Scan::NbElementsUsed* mNbElementsUsedRx = nullptr;
    Scan::ActivatedElements* mActivatedElements = nullptr;
    Scan::BeamQty* mBeamQty = nullptr;
    Scan::Translate* mTranslate = nullptr;
};

} // namespace zel::config
