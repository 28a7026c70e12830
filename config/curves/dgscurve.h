#pragma once

#include "config/curves/curvelist.h"
#include "config/curves/sizingcurve.h"

#include <QCoreApplication>

// The DGS (distance, gain, size) curve of one focal law: the amplitude the
// echo of the registration-level reflector has along the sound path, taken
// from the general DGS diagram and calibrated on one accepted reference echo.
// The diagram look-ups live here because they read the scan of the curve's
// list. A look-up that has no value answers NaN.

namespace zel::config {

class DGSCurve;
using DgsSizingCurve = SizingCurve<CurveList<DGSCurve>>;

class DGSCurve : public DgsSizingCurve
{
    Q_DECLARE_TR_FUNCTIONS(DGSCurve)

public:
    static constexpr int diagramRows = 39;
    static constexpr int diagramColumns = 44;
    static const double diagramTable[diagramRows][diagramColumns];
    static const double diagramDistances[diagramColumns];

    DGSCurve(int focalLaw, param::Param* list);
    ~DGSCurve() override;

    // Answers the last index, also when the curve is full.
    int addPoint(double path, int sample, double amplitude) override;
    void buildSubCurve(quint8 index) override;
    virtual int addPointAtSample(int sample, double amplitude);

    // 1 accepted, 0 amplitude outside 87 to 93 %, -1 refused with a message.
    int acceptReference(int sample, double amplitude);
    // The reference reflector as a flat-bottom-hole diameter in mm; 0 for the
    // back wall; -1 when it cannot be computed.
    double equivalentReferenceSize() const;
    // The 44 diagram points of a reflector size into `out`, the reference
    // gain into `gain`; false (nothing written) when the size has no row.
    bool buildDiagramCurve(Curve* out, double* gain, double reflectorSize, bool apply);
    int rebuildFromDiagram();
    double referenceDistance() const { return mReferenceDistance; }

    // --- diagram look-ups ---
    double normalizedDistance(double soundPath) const;
    double distanceOfNormalized(double a) const;
    double sizeRow(double reflectorSize) const;
    double diagramColumn(double soundPath, bool report) const;
    double diagramValue(double soundPath, double reflectorSize, bool report) const;
    double diagramRowValue(double soundPath, int row) const;
    double referenceGainAtNearField(double reflectorSize) const;

private:
    struct Probe
    {
        bool found = false;
        double ped = 0.0;
        double nfl = 0.0;
        double frequency = 0.0;
        double velocity = 0.0;
        double nearField = 0.0;
        double wedgePath = 0.0;
    };
    Probe probe() const;
    static void critical(const QString& text);
    // The table, the sub-curves and the blended neighbours, from the points.
    void refreshFromPoints();

    double mReferenceDistance = 0.0;
};

} // namespace zel::config
