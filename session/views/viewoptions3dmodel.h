#pragma once

#include "session/views/viewoptions.h"

// The display options of one 3D view, the child "options" of its session
// entry: the display mode and point of view, what is drawn, the beam
// divergence of the TOFD beams, the half-skips (shared by every 3D view
// through the preference "halfSkip"), and the probe, scan and focal law
// shown. The 3D layout item stores it as the "options" element of its
// layout entry and switches the options on or off per display mode.

namespace zel::session {

class ViewOptions3dModel : public ViewOptions
{
public:
    class DisplayMode;
    class ViewOrientation;
    class PartDisplay;
    class HazDisplay;
    class WedgeDisplay;
    class ElementDisplay;
    class BeamDisplay;
    class DimensionDisplay;
    class BeamDivergence;
    class WindowDisplay;
    class WireDisplay;
    class AxisDisplay;
    class ScanAxisDisplay;
    class OverlayNbSkips;
    class LegendDisplay;
    class PCSDisplay;
    class ProbeSelection;
    class ScanSelection;
    class BeamId;
    class NearField;
    class Delay;
    class StreamDirection;

    // Must lie below a file: the probe and scan selections follow its lists.
    ViewOptions3dModel(param::Param* parent, const QString& name);
    ~ViewOptions3dModel() override;

    // Version-1 display modes are renamed on a copy first.
    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override { return 2; }

    DisplayMode* displayMode() const { return mDisplayMode; }
    ViewOrientation* viewOrientation() const { return mViewOrientation; }
    PartDisplay* part() const { return mPart; }
    HazDisplay* haz() const { return mHaz; }
    WedgeDisplay* wedge() const { return mWedge; }
    ElementDisplay* element() const { return mElement; }
    BeamDisplay* beam() const { return mBeam; }
    DimensionDisplay* dimension() const { return mDimension; }
    BeamDivergence* beamDivergence() const { return mBeamDivergence; }
    WindowDisplay* window() const { return mWindow; }
    WireDisplay* wireOnly() const { return mWireOnly; }
    AxisDisplay* axis() const { return mAxis; }
    ScanAxisDisplay* scanAxis() const { return mScanAxis; }
    OverlayNbSkips* nbSkips() const { return mNbSkips; }
    LegendDisplay* legend() const { return mLegend; }
    PCSDisplay* pcs() const { return mPcs; }
    ProbeSelection* probeItem() const { return mProbeItem; }
    ScanSelection* scanItem() const { return mScanItem; }
    BeamId* beamIndex() const { return mBeamIndex; }
    NearField* nearField() const { return mNearField; }
    Delay* delay() const { return mDelay; }
    StreamDirection* streamDirection() const { return mStreamDirection; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    // The options, owned by the tree (the group is their parent).
    DisplayMode* mDisplayMode = nullptr;
    ViewOrientation* mViewOrientation = nullptr;
    PartDisplay* mPart = nullptr;
    HazDisplay* mHaz = nullptr;
    WedgeDisplay* mWedge = nullptr;
    ElementDisplay* mElement = nullptr;
    BeamDisplay* mBeam = nullptr;
    DimensionDisplay* mDimension = nullptr;
    BeamDivergence* mBeamDivergence = nullptr;
    WindowDisplay* mWindow = nullptr;
    WireDisplay* mWireOnly = nullptr;
    AxisDisplay* mAxis = nullptr;
    ScanAxisDisplay* mScanAxis = nullptr;
    OverlayNbSkips* mNbSkips = nullptr;
    LegendDisplay* mLegend = nullptr;
    PCSDisplay* mPcs = nullptr;
    ProbeSelection* mProbeItem = nullptr;
    ScanSelection* mScanItem = nullptr;
    BeamId* mBeamIndex = nullptr;
    NearField* mNearField = nullptr;
    Delay* mDelay = nullptr;
    StreamDirection* mStreamDirection = nullptr;
};

} // namespace zel::session
