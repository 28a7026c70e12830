#pragma once

#include "config/curves/calibrationstatus.h"
#include "config/scans/angularcalibrationcurve.h"
#include "config/scans/calibrationinputswatch.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"

#include "paramsys/leafinputadj.h"
#include "paramsys/leafrtinput.h"
#include "paramsys/output.h"
#include "paramsys/paramt.h"

#include <QLineF>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QVector>

// The common base of the phased-array scans (linear and sectorial): the
// focal distance, the sensitivity and wedge-delay calibrations measured focal
// law by focal law with their correction tables, the focal laws without the
// wedge-delay correction, and three calibration zones (sensitivity, wedge
// delay, TCG wizard) that the calibration views draw and measure in.

namespace zel::config {

class ScanPA : public Scan
{
public:
    class FocalDistance;
    class SensitivityCalStatus;
    class SensitivityReferenceType;
    class SensitivityAmplitudeTolerance;
    class SensitivityAmpToleranceAdjLow;
    class SensitivityAmpToleranceAdjHi;
    class ACCurveParam;
    class SensitivityCurve;
    class SensitivityCorrection;
    class WedgeDelayCalStatus;
    class WedgeDelayReferenceType;
    class WedgeDelayReference;
    class WedgeDelayTolerance;
    class WedgeDelayToleranceAdjLow;
    class WedgeDelayToleranceAdjHi;
    class WedgeDelayCurve;
    class WedgeDelayCorrection;
    class CalibrationZoneLimit;
    class CalibrationZoneUserStart;
    class CalibrationZoneUserRange;
    class CalibrationZoneBeamStart;
    class CalibrationZoneBeamRange;
    class CalibrationZonePoints;

    using Point = AngularCalibrationCurve::Point;
    using ReferenceLeaf = param::LeafT<enums::wizard::ReferenceType::Value>;

    // The seven leaves of one calibration zone.
    struct Zone
    {
        CalibrationZoneLimit* min = nullptr;
        CalibrationZoneLimit* max = nullptr;
        CalibrationZoneUserStart* start = nullptr;
        CalibrationZoneUserRange* range = nullptr;
        CalibrationZoneBeamStart* beamStart = nullptr;
        CalibrationZoneBeamRange* beamRange = nullptr;
        CalibrationZonePoints* points = nullptr;
    };

    ~ScanPA() override = 0;

    // Reads the curves of older documents under their current names, and
    // keeps them only when they hold one point per beam.
    void loadXml(const QDomElement& element) override;
    // Averaging and signal reprocessing do not apply.
    bool isApplicable(const Param* child = nullptr) const override;
    // Phased-array probes only.
    int checkValue(QString& reason) const override;
    // A single-element probe is refused where it is selected too, with the
    // text the scan refuses it with.
    bool checkProbeTx(QString& reason) const override;
    bool checkProbeRx(QString& reason) const override;
    // Adds the focal distance and, for the corrected list, the wedge-delay
    // correction table.
    bool fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
        flc::ProbeWedgeInput& receiving, bool applyCorrection) const override;

    // Beam segments in the (x, z) plane, in focal law order. Bounded
    // crossings with the horizontal line at `depth` (beams that do not reach
    // it give nothing).
    static QVector<QPointF> beamCrossingsAtDepth(const QVector<QLineF>& beams, double depth);
    // One point per beam: the crossing, or the beam's end nearer to where the
    // extended lines meet.
    static QVector<QPointF> clampedBeamCrossingsAtDepth(const QVector<QLineF>& beams, double depth);
    // The points at sound path `path` of beams that start at `startPath`, the
    // first beam's length serving for all; (0, 0) for each beam when the path
    // lies outside.
    static QVector<QPointF> beamPointsAtPath(const QVector<QLineF>& beams, double startPath, double path);
    // Per beam, the sample of the point along the beam (−1 for a point at
    // exactly (0, 0) or on a beam without length).
    static QVector<int> sampleIndicesOfPoints(
        const QVector<QLineF>& beams, const QVector<QPointF>& points, int samplesPerBeam);
    // The same for beams whose segments run from startPath over rangePath
    // (mm): the sample nearest each point where the digitiser takes them
    // along the window.
    static QVector<int> sampleIndicesOfPoints(const QVector<QLineF>& beams, const QVector<QPointF>& points,
        int samplesPerBeam, const SampleAxis& axis, double startPath, double rangePath);

    FocalDistance* focalDistance() const { return mFocalDistance; }
    SensitivityCalStatus* sensitivityCalStatus() const { return mSensitivityCalStatus; }
    SensitivityReferenceType* sensitivityReferenceType() const { return mSensitivityReferenceType; }
    SensitivityAmplitudeTolerance* sensitivityAmplitudeTolerance() const
    {
        return mSensitivityAmplitudeTolerance;
    }
    SensitivityAmpToleranceAdjLow* sensitivityAmpToleranceAdjLow() const
    {
        return mSensitivityAmpToleranceAdjLow;
    }
    SensitivityAmpToleranceAdjHi* sensitivityAmpToleranceAdjHi() const
    {
        return mSensitivityAmpToleranceAdjHi;
    }
    SensitivityCurve* sensitivityCurve() const { return mSensitivityCurve; }
    SensitivityCorrection* sensitivityCorrection() const { return mSensitivityCorrection; }
    const Zone& sensitivityZone() const { return mSensitivityZone; }
    WedgeDelayCalStatus* wedgeDelayCalStatus() const { return mWedgeDelayCalStatus; }
    WedgeDelayReferenceType* wedgeDelayReferenceType() const { return mWedgeDelayReferenceType; }
    WedgeDelayReference* wedgeDelayReference() const { return mWedgeDelayReference; }
    WedgeDelayTolerance* wedgeDelayTolerance() const { return mWedgeDelayTolerance; }
    WedgeDelayToleranceAdjLow* wedgeDelayToleranceAdjLow() const { return mWedgeDelayToleranceAdjLow; }
    WedgeDelayToleranceAdjHi* wedgeDelayToleranceAdjHi() const { return mWedgeDelayToleranceAdjHi; }
    param::LeafT<BaseType<unsigned int>>* wedgeDelayBucketsPerBeam() const
    {
        return mWedgeDelayBucketsPerBeam;
    }
    param::LeafT<datatype::TravelLength>* wedgeDelayStartPath() const { return mWedgeDelayStartPath; }
    param::LeafT<datatype::TravelLength>* wedgeDelayRangePath() const { return mWedgeDelayRangePath; }
    // Where the samples of the window the wedge delays were measured in lie:
    // the scan's own axis while that window is the scan's, else the window's
    // range over its count (a calibration of another set-up).
    SampleAxis wedgeDelayAxis() const;
    FocalLawList* ncFocalLawList() const { return mNcFocalLawList; }
    WedgeDelayCurve* wedgeDelayCurve() const { return mWedgeDelayCurve; }
    WedgeDelayCorrection* wedgeDelayCorrection() const { return mWedgeDelayCorrection; }
    const Zone& wedgeDelayZone() const { return mWedgeDelayZone; }
    const Zone& tcgWizardZone() const { return mTcgWizardZone; }

    ZEL_PARAM_CLASS_IDENTITY
protected:
    ScanPA(param::Param* parent, const QString& name);

private:
    Zone makeZone(const QString& prefix, ReferenceLeaf* referenceType, bool wizardZone);

    FocalDistance* mFocalDistance = nullptr;
    SensitivityCalStatus* mSensitivityCalStatus = nullptr;
    SensitivityReferenceType* mSensitivityReferenceType = nullptr;
    SensitivityAmplitudeTolerance* mSensitivityAmplitudeTolerance = nullptr;
    SensitivityAmpToleranceAdjLow* mSensitivityAmpToleranceAdjLow = nullptr;
    SensitivityAmpToleranceAdjHi* mSensitivityAmpToleranceAdjHi = nullptr;
    SensitivityCurve* mSensitivityCurve = nullptr;
    SensitivityCorrection* mSensitivityCorrection = nullptr;
    Zone mSensitivityZone;
    WedgeDelayCalStatus* mWedgeDelayCalStatus = nullptr;
    WedgeDelayReferenceType* mWedgeDelayReferenceType = nullptr;
    WedgeDelayReference* mWedgeDelayReference = nullptr;
    WedgeDelayTolerance* mWedgeDelayTolerance = nullptr;
    WedgeDelayToleranceAdjLow* mWedgeDelayToleranceAdjLow = nullptr;
    WedgeDelayToleranceAdjHi* mWedgeDelayToleranceAdjHi = nullptr;
    param::LeafT<BaseType<unsigned int>>* mWedgeDelayBucketsPerBeam = nullptr;
    param::LeafT<datatype::TravelLength>* mWedgeDelayStartPath = nullptr;
    param::LeafT<datatype::TravelLength>* mWedgeDelayRangePath = nullptr;
    FocalLawList* mNcFocalLawList = nullptr;
    WedgeDelayCurve* mWedgeDelayCurve = nullptr;
    WedgeDelayCorrection* mWedgeDelayCorrection = nullptr;
    Zone mWedgeDelayZone;
    Zone mTcgWizardZone;
    // The two calibrations' watches of the common calibration inputs.
    CalibrationInputsWatch mSensitivityWatch;
    CalibrationInputsWatch mWedgeDelayWatch;
};

// The sound path, depth or offset the beams focus at, as the focalisation
// says; a change re-synchronises the device.
class ScanPA::FocalDistance : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    using LeafInput::setValue;
    bool setValue(const datatype::Length& v) override;
    WidgetProps widgetProperties() const override;
    datatype::Length defaultValue() const override { return 30.0; }
    datatype::Length min() const override { return 2.0; }
    datatype::Length step() const override { return 0.5; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class ScanPA::SensitivityCalStatus : public CalibrationStatus
{
public:
    using CalibrationStatus::CalibrationStatus;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// Accepted or left, it brings the correction into the focal laws or takes it
// out: a change of the device's set-up.
class ScanPA::WedgeDelayCalStatus : public CalibrationStatus
{
public:
    using CalibrationStatus::CalibrationStatus;
    bool setValue(const enums::CalibrationStatus::Value& v) override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// Thickness and Depth SDH make a zone a band of depth, Radius one of sound
// path.
class ScanPA::SensitivityReferenceType : public param::LeafInput<enums::wizard::ReferenceType::Value>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override;
    enums::wizard::ReferenceType::Value defaultValue() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// It decides where the correction sends each law's echo, and so the
// corrected focal laws: changing it changes the device's set-up.
class ScanPA::WedgeDelayReferenceType : public param::LeafInput<enums::wizard::ReferenceType::Value>
{
public:
    using LeafInput::LeafInput;
    bool setValue(const enums::wizard::ReferenceType::Value& v) override;
    WidgetProps widgetProperties() const override;
    enums::wizard::ReferenceType::Value defaultValue() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// The allowed deviation of a sensitivity measurement from the reference
// amplitude, in %.
class ScanPA::SensitivityAmplitudeTolerance : public param::LeafInput<datatype::Amplitude>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override;
    datatype::Amplitude defaultValue() const override { return 5.0; }
    datatype::Amplitude min() const override { return 1.0; }
    datatype::Amplitude max() const override { return 200.0; }
    datatype::Amplitude step() const override { return 1.0; }
    int precision() const override { return 2; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// The reference amplitude less (more) the tolerance, within 0–100 %.
class ScanPA::SensitivityAmpToleranceAdjLow : public param::LeafOutput<datatype::Amplitude>
{
public:
    SensitivityAmpToleranceAdjLow(ScanPA* scan, const QString& name);
    datatype::Amplitude defaultValue() const override { return 5.0; }
    datatype::Amplitude min() const override { return 0.0; }
    datatype::Amplitude max() const override { return 100.0; }
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class ScanPA::SensitivityAmpToleranceAdjHi : public param::LeafOutput<datatype::Amplitude>
{
public:
    SensitivityAmpToleranceAdjHi(ScanPA* scan, const QString& name);
    datatype::Amplitude defaultValue() const override { return 5.0; }
    datatype::Amplitude min() const override { return 0.0; }
    datatype::Amplitude max() const override { return 100.0; }
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// The depth or sound path of the wedge-delay reference reflector; a change
// re-synchronises the device.
class ScanPA::WedgeDelayReference : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    using LeafInput::setValue;
    bool setValue(const datatype::Length& v) override;
    WidgetProps widgetProperties() const override;
    datatype::Length defaultValue() const override { return 15.0; }
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 32000.0; }
    datatype::Length step() const override { return 0.25; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class ScanPA::WedgeDelayTolerance : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override;
    datatype::Length defaultValue() const override { return 1.0; }
    datatype::Length min() const override { return 0.1; }
    datatype::Length max() const override { return 50.0; }
    datatype::Length step() const override { return 0.25; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// The reference less (more) the tolerance, within 0–32000 mm.
class ScanPA::WedgeDelayToleranceAdjLow : public param::LeafOutput<datatype::Length>
{
public:
    WedgeDelayToleranceAdjLow(ScanPA* scan, const QString& name);
    datatype::Length defaultValue() const override { return 1.0; }
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 32000.0; }
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class ScanPA::WedgeDelayToleranceAdjHi : public param::LeafOutput<datatype::Length>
{
public:
    WedgeDelayToleranceAdjHi(ScanPA* scan, const QString& name);
    datatype::Length defaultValue() const override { return 5.0; }
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 32000.0; }
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// A measured calibration curve: one point per focal law. The first
// measurement is taken as it is, later ones are merged into the curve; any
// change of what the calibration rests on (its status's guard) empties it.
class ScanPA::ACCurveParam : public param::Input<QList<AngularCalibrationCurve::Point>>
{
public:
    using Points = QList<Point>;

    ACCurveParam(ScanPA* scan, const QString& name, CalibrationStatus* status);
    ~ACCurveParam() override;

    void loadXml(const QDomElement& element) override;
    QDomElement saveXml(param::ParamDoc& doc) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    // A curve with points holds one per beam.
    int checkValue(QString& reason) const override;
    // Takes a measurement; true when the curve changed. A measurement of
    // another size than a non-empty curve is refused.
    bool setValue(const Points& measured) override;

    // The merge over the beam window of the curve's calibration zone.
    virtual Points mergeInZone(const Points& measured) const = 0;
    virtual Points merge(const Points& measured, unsigned beamStart, unsigned beamRange) const = 0;

    void clearPoints();
    void clearAmplitudes(unsigned beamStart, unsigned beamRange);
    // Always true, except for a measurement of another size than the curve.
    bool setPointsInZone(const Points& measured, unsigned beamStart, unsigned beamRange);

    // The samples at which the beams of the points reach the wedge-delay
    // reference; empty when some beam does not reach a depth reference.
    QList<int> referenceSampleIndices(double reference) const;
    QList<int> referenceSampleIndices(double reference, const Points& points) const;
    double maxReferenceDeviation(const Points& points) const;
    // Every point's echo lies between the samples of the low and the high
    // wedge-delay tolerance bounds on its beam.
    bool isWithinTolerance(const Points& points) const;
    double maxAmplitudeDeviation(const Points& points) const;
    double maxAmplitudeDeviation(const Points& points, unsigned first, unsigned count) const;
    bool isAmplitudeWithinTolerance(const Points& points) const;
    bool isAmplitudeWithinTolerance(const Points& points, unsigned first, unsigned count) const;

    ScanPA* scan() const { return mScan; }

    ZEL_PARAM_CLASS_IDENTITY
protected:
    // False (with an error line) when the measurement does not match the
    // curve's size.
    bool matchesSize(const Points& measured) const;
    void store(const Points& points);

private:
    ScanPA* mScan;
};

class ScanPA::SensitivityCurve : public ACCurveParam
{
public:
    using ACCurveParam::ACCurveParam;
    Points mergeInZone(const Points& measured) const override;
    Points merge(const Points& measured, unsigned beamStart, unsigned beamRange) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

class ScanPA::WedgeDelayCurve : public ACCurveParam
{
public:
    using ACCurveParam::ACCurveParam;
    Points mergeInZone(const Points& measured) const override;
    // Covers every point: the window is not used.
    Points merge(const Points& measured, unsigned beamStart, unsigned beamRange) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// The gain in dB per focal law that brings each law's reference echo to the
// reference amplitude; read by the device set-up.
class ScanPA::SensitivityCorrection : public param::Output<QList<datatype::Gain>>
{
public:
    SensitivityCorrection(ScanPA* scan, const QString& name);
    QString uiNameShort() const override;
    // The table as a list of numbers (dB), as the curve lists read it.
    QVariant variantValue() const override;
    bool recalculate() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// The delay in µs per focal law, a least-squares line over the focal law
// index; copied into the calculator's records for the corrected laws.
class ScanPA::WedgeDelayCorrection : public param::Output<QList<datatype::Lapse>>
{
public:
    WedgeDelayCorrection(ScanPA* scan, const QString& name);
    QString uiNameShort() const override;
    bool recalculate() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// One bound of a calibration zone: by the reference type, the scan's start
// or stop path, or a depth over the beams (the band every beam covers, or for
// the wizard zone the band any beam covers).
class ScanPA::CalibrationZoneLimit : public param::LeafOutput<datatype::Length>
{
public:
    enum Side { Minimum, Maximum };
    CalibrationZoneLimit(
        ScanPA* scan, const QString& name, Side side, bool wizardZone, ReferenceLeaf* referenceType);
    bool isWizardZone() const { return mWizardZone; }
    // The input a reference type adds: the start or stop path for Radius;
    // the depth types read the exit-point list, a dependency the limit
    // always has.
    void addReferenceDependency(int type);
    void removeReferenceDependency(int type);
    // From the old type's input to the new one's, when the types differ.
    void switchReferenceDependency(int newType, int oldType);
    void notifyDependencyAffected(const Param* dependency) override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;

private:
    Param* referenceInput(int type) const;

    ScanPA* mScan;
    const Side mSide;
    const bool mWizardZone;
    ReferenceLeaf* mReferenceType;
    int mReferenceInputType = -1;
};

class ScanPA::CalibrationZoneUserStart : public param::LeafInputAdj<datatype::Length>
{
public:
    CalibrationZoneUserStart(ScanPA* scan, const QString& name, ReferenceLeaf* referenceType,
        CalibrationZoneLimit* min, CalibrationZoneLimit* max);
    QString uiNameShort() const override;
    QString uiNameLong() const override { return uiNameShort(); }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    datatype::Length adjust(const datatype::Length& requested) const override;

private:
    ReferenceLeaf* mReferenceType;
    CalibrationZoneLimit* mMin;
    CalibrationZoneLimit* mMax;
};

class ScanPA::CalibrationZoneUserRange : public param::LeafInputAdj<datatype::Length>
{
public:
    CalibrationZoneUserRange(ScanPA* scan, const QString& name, ReferenceLeaf* referenceType,
        CalibrationZoneLimit* max, CalibrationZoneUserStart* start);
    QString uiNameShort() const override;
    QString uiNameLong() const override { return uiNameShort(); }
    WidgetProps widgetProperties() const override;
    datatype::Length defaultValue() const override { return 5.0; }
    datatype::Length min() const override { return 0.05; }
    ZEL_PARAM_CLASS_IDENTITY
protected:
    datatype::Length adjust(const datatype::Length& requested) const override;

private:
    ReferenceLeaf* mReferenceType;
    CalibrationZoneLimit* mMax;
    CalibrationZoneUserStart* mStart;
};

// The first beam of a zone; set by the calibration views, not by the user.
class ScanPA::CalibrationZoneBeamStart : public param::LeafRTInput<datatype::Index>
{
public:
    CalibrationZoneBeamStart(ScanPA* scan, const QString& name);
    QString uiNameShort() const override;
    QString uiNameLong() const override { return uiNameShort(); }
    WidgetProps widgetProperties() const override;
    bool isUiEnabled() const override { return false; }
    datatype::Index defaultValue() const override { return 0u; }
    datatype::Index min() const override { return 0u; }
    // "beamQty" − 2; with fewer than two beams no beam start is valid.
    datatype::Index max() const override;
    bool isValidValue(const datatype::Index& v) const override;
    // A beam beyond the zone's range is refused with its reason; the views'
    // own writes and stored files go through setValue.
    bool setVariantValue(const QVariant& value) override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    ScanPA* mScan;
};

// The number of beams of a zone: the request, cut at the last beam.
class ScanPA::CalibrationZoneBeamRange : public param::LeafInputAdj<BaseType<unsigned int>>
{
public:
    CalibrationZoneBeamRange(ScanPA* scan, const QString& name, CalibrationZoneBeamStart* beamStart);
    QString uiNameShort() const override;
    QString uiNameLong() const override { return uiNameShort(); }
    WidgetProps widgetProperties() const override;
    BaseType<unsigned int> defaultValue() const override { return 1024u; }
    BaseType<unsigned int> min() const override { return 1u; }
    BaseType<unsigned int> max() const override;
    // Not stored in configuration files: only replacement and debug
    // documents carry it.
    QDomElement saveXml(param::ParamDoc& doc) const override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    BaseType<unsigned int> adjust(const BaseType<unsigned int>& requested) const override;

private:
    ScanPA* mScan;
    CalibrationZoneBeamStart* mBeamStart;
};

// The zone's outline in the (x, z) plane, closed, for the views.
class ScanPA::CalibrationZonePoints : public param::Output<QPolygonF>
{
public:
    CalibrationZonePoints(ScanPA* scan, const QString& name, bool wizardZone, ReferenceLeaf* referenceType,
        CalibrationZoneUserStart* start, CalibrationZoneUserRange* range, CalibrationZoneBeamStart* beamStart,
        CalibrationZoneBeamRange* beamRange);
    bool recalculate() const override;
    // The segments of the beams of the zone's window, from start to stop
    // path; never past the records the exit-point list holds.
    QVector<QLineF> zoneBeamLines() const;
    ZEL_PARAM_CLASS_IDENTITY
private:
    ScanPA* mScan;
    const bool mWizardZone;
    ReferenceLeaf* mReferenceType;
    CalibrationZoneUserStart* mStart;
    CalibrationZoneUserRange* mRange;
    CalibrationZoneBeamStart* mBeamStart;
    CalibrationZoneBeamRange* mBeamRange;
};

} // namespace zel::config
