#pragma once

#include "config/scans/scan.h"

// The scan's gain and signal conditioning: the reference, hardware, offset
// and software gains, the reference amplitude and transfer loss, the
// rectification, smoothing, rejection, contouring and scaling of the signal,
// and the filter selections. Callers reach the leaves through the scan's
// gain().

namespace zel::config {

class ScanGain
{
public:
    ScanGain() = default;
    ScanGain(const ScanGain&) = delete;
    ScanGain& operator=(const ScanGain&) = delete;

    Scan::GainRef* gainRef() const { return mGainRef; }
    Scan::Gain* gain() const { return mGain; }
    Scan::GainOffset* gainOffset() const { return mGainOffset; }
    Scan::SoftwareGain* softwareGain() const { return mSoftwareGain; }
    Scan::GainInfo* gainInfo() const { return mGainInfo; }
    Scan::RefAmplitude* refAmplitude() const { return mRefAmplitude; }
    Scan::TransferLoss* transferLoss() const { return mTransferLoss; }
    Scan::SignalRectification* signalRectification() const { return mSignalRectification; }
    Scan::Smoothing* smoothing() const { return mSmoothing; }
    Scan::RejectMode* rejectMode() const { return mRejectMode; }
    Scan::RejectThreshold* rejectThreshold() const { return mRejectThreshold; }
    Scan::ContouringEnabled* contouringEnabled() const { return mContouringEnabled; }
    Scan::ContouringDecayRate* contouringDecayRate() const { return mContouringDecayRate; }
    Scan::Scaling* scaling() const { return mScaling; }
    FiltersSelections* filtersSelections() const { return mFiltersSelections; }

private:
    // The scan builds the leaves, in the order of its XML element.
    friend class Scan;
    Scan::GainRef* mGainRef = nullptr;
    Scan::Gain* mGain = nullptr;
    Scan::GainOffset* mGainOffset = nullptr;
    Scan::SoftwareGain* mSoftwareGain = nullptr;
    Scan::GainInfo* mGainInfo = nullptr;
    Scan::RefAmplitude* mRefAmplitude = nullptr;
    Scan::TransferLoss* mTransferLoss = nullptr;
    Scan::SignalRectification* mSignalRectification = nullptr;
    Scan::Smoothing* mSmoothing = nullptr;
    Scan::RejectMode* mRejectMode = nullptr;
    Scan::RejectThreshold* mRejectThreshold = nullptr;
    Scan::ContouringEnabled* mContouringEnabled = nullptr;
    Scan::ContouringDecayRate* mContouringDecayRate = nullptr;
    Scan::Scaling* mScaling = nullptr;
    FiltersSelections* mFiltersSelections = nullptr;
};

} // namespace zel::config
