#pragma once

#include "views/class/yview.h"
#include "views/draw/cursors/calibrationcurvehost.h"
#include "views/draw/curvebeamrecord.h"

#include <QList>
#include <QString>

namespace zel {
namespace config {
class ScanPA;
}
namespace datasource {
class ExtractorSettings;
class ReaderSettings;
}
} // namespace zel

// The common base of the wedge-delay, sensitivity and TCG calibration views:
// a fixed pipeline (space-envelope zone extractor, absolute signal, software
// gain, single cumulation) whose zones are the calibration zone cut into one
// bucket stripe per beam, the clearing of the curve buffers, and one record
// per beam of the beams' geometry. The subclasses supply their zone, their
// pixel mapping, their drawing and the amplitude of each beam's record.
class Q_DECL_EXPORT YCalibrationCurveView : public YView, public CalibrationCurveHost
{
public:
    // `type` 43 sensitivity, 44 TCG, 45 wedge delay. An empty master cursor
    // name lets the view create its own; only a cursor it created is removed
    // with it.
    YCalibrationCurveView(int type, const QString& fileId, const QString& scanRefId,
        const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical,
        const QString& masterCursorName = QString());
    ~YCalibrationCurveView() override;

    // The amplitude-to-row map at 32753 entries and the column-to-x map at
    // the column count, both zeroed; with a geometry, under the data-feed
    // lock and followed by its pixel map.
    void clearBuffers() override;
    // Every subclass listens to its own calibration's parameters.
    void subscribeToParamSys() override = 0;
    // The curve values zeroed at the column count and the sample positions
    // emptied, under the data-feed lock. Hooked on the envelope stages, which
    // the constructor turns on.
    virtual void resetData();
    void envelopeStages() override { resetData(); }

    // Replaces the settings' stripes with one bucket stripe per beam of the
    // scan for the calibration zone: `referenceType` 0 "Thickness" and 2
    // "Depth SDH" give a depth zone, 1 "Radius" a sound-path zone (mm).
    // Beams outside [firstBeam, lastBeam] get an empty stripe. With
    // `clampToBeam` clear, a depth that some beam does not reach empties the
    // list; with it set, such a beam runs from its nearer end. On a scan
    // that is not phased-array the list is emptied and an error logged.
    void setZoneStripes(zel::datasource::ExtractorSettings& settings, int referenceType, double zoneStart,
        double zoneRange, unsigned firstBeam, unsigned lastBeam, bool clampToBeam);
    // One record per beam of a sectorial or linear scan: its angle and the
    // centres of its first and last sample cells, completed by
    // fillBeamRecord. Empty for other scan kinds.
    QList<CurveBeamRecord> beamRecords() override;
    // Stores the beam's amplitude and sample position in the record.
    virtual void fillBeamRecord(CurveBeamRecord& record, int beam) = 0;

    // The names the calibration views' callers use for the same operations
    // (forwarders only): `zoneLimitKind` is the zone's limit kind, 1 clamps.
    void fillZoneStripes(zel::datasource::ExtractorSettings& settings, int referenceType, double zoneStart,
        double zoneRange, unsigned firstBeam, unsigned lastBeam, int zoneLimitKind)
    {
        setZoneStripes(settings, referenceType, zoneStart, zoneRange, firstBeam, lastBeam, zoneLimitKind == 1);
    }
    QList<CurveBeamRecord> calibrationCurvePoints() { return beamRecords(); }
    void fillCurvePoint(CurveBeamRecord& record, int beam) { fillBeamRecord(record, beam); }
    void resetEnvelope() { resetData(); }

protected:
    // The routines that place one kind of curve: the pixels per unit, the
    // limits of the values (beams run along the other axis) and the pixel
    // map. Once a subclass's constructor sets them, this class's
    // computeLimits, ranges and clearBuffers follow them.
    struct CurveGeometry {
        void (*ratio)(const ViewScanData&, ViewRenderData&);
        void (*valueLimits)(const ViewScanData&, ViewRenderData&, float&, float&);
        void (*pixelMap)(const ViewScanData&, ViewRenderData&);
    };
    void setCurveGeometry(const CurveGeometry& geometry) { mGeometry = geometry; }
    // The calibration's zone on `settings`, through setZoneStripes, under a
    // read transaction.
    virtual void fillZone(zel::config::ScanPA&, zel::datasource::ExtractorSettings&) {}

public:
    // With a geometry: the ratio in the horizontal and vertical orientations.
    void computeLimits() override;
    // With a geometry: beams along the horizontal axis in the horizontal
    // orientations, values along it in the vertical ones.
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    // In analysis the stored frames of the master cursor's index line, the
    // cursor's own frame last: the envelope holds each beam's peak over the
    // line and the current curve is the cursor's frame (the line's last
    // stored one when the cursor's was not recorded).
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    // Each pass reads the whole line again: the envelope starts afresh, so
    // that it follows a changed zone.
    void beforeAnalysisPass() override { resetData(); }
    // The base settings, then the zone of a phased-array scan through
    // fillZone; on another scan no stripes, nothing thrown.
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;
    // A cursor sits where the curve puts its beam and its value, so that it
    // marks a point of the curve and its labels stay beside it; in other
    // orientations, or before the view has pixel maps, it is not moved.
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint&) override {}

protected:
    // The pixel across the beams at which the curve stages draw a value of
    // the value axis; false when the view cannot place it.
    virtual bool valuePixel(double value, int& pixel) const;

private:
    void curveRange(bool beamsAlong, float& first, float& second);

    CurveGeometry mGeometry{nullptr, nullptr, nullptr};
};
