#pragma once

#include "i3d/multiobjmeasurevtk.h"
#include "raycast/reboundray.h"
#include "paramsys/framemaps.h"

#include <QList>
#include <QString>
#include <QVector3D>
#include <QVector>

#include <memory>

// The beams of one scan as seen from one probe: owns the scan window, near
// field, focus points, focal-law rays and gates, keeps a snapshot of the
// settings they need, computes and caches the beam geometry they draw, and
// fills the path, depth and probe-separation dimensions. Its geometry lies
// in the local frame of the probe's wedge, in scene axes.

namespace zel::param {
class Param;
}

namespace zel::i3d {

class FocalLawsVTK;
class FocusPointVTK;
class GateVTK;
class NearFieldWindowVTK;
class ScanWindowVTK;
class Y3DRayCaster;

class ScanVTK : public MultiObjMeasureVTK
{
    Q_OBJECT
public:
    struct ElementRecord
    {
        QVector3D entryPoint;
        QVector3D centre;
        bool active = false;
        // ns / 100: one millimetre of box height per 100 ns.
        double delay = 0;
        ReboundRay ray;
    };
    struct FocalLawRecord
    {
        QVector3D rxExitPoint;
        QVector3D txExitPoint;
        QVector3D focalPoint;
        QVector3D rayEnd;
        QVector3D apertureCentre;
        double nearFieldLength = 0;
        QVector<ElementRecord> elements;
        int middleElement = -1;
        int firstActive = -1;
        int lastActive = -1;
    };

    // Throws zel::param::ChildNotFoundException when file, scan or probe is
    // missing; nothing is left behind then.
    ScanVTK(const QString& probeName, const QString& scanName, const QString& fileName, bool isTransmitter);
    ~ScanVTK() override;

    ScanWindowVTK* scanWindow() const { return mScanWindow.get(); }
    FocusPointVTK* focusPoint() const { return mFocusPoint.get(); }
    FocalLawsVTK* focalLaws() const { return mFocalLaws.get(); }
    NearFieldWindowVTK* nearFieldWindow() const { return mNearFieldWindow.get(); }
    GateVTK* gate() const { return mGate.get(); }

    bool isTransmitter() const { return mIsTransmitter; }
    QString scanName() const { return mScanName; }
    int mode() const { return mMode; }
    bool isMonoMode() const { return mMode > 0; }
    // The probe's wedge is "None" or "Flat".
    bool hasNoAngularWedge() const { return mNoAngularWedge; }
    bool hasWedge() const { return mHasWedge; }
    double startPath() const { return mStartPath; }
    double stopPath() const { return mStopPath; }
    void setDivergenceCoefficient(const int& index);
    int divergenceCoefficient() const { return mDivergenceCoefficient; }
    // K of the beam-spread tables for the current coefficient and shape.
    double divergenceFactor() const;

    void setScanWindowVisible(bool visible);
    void setNearFieldWindowVisible(bool visible);
    void setFocusPointVisible(bool visible);
    void setFocalLawsVisible(bool visible);
    void setGateVisible(bool visible);
    void setPartsVisible(bool window, bool nearField, bool focusPoint, bool lawsAndGate);
    void applyPartsVisibility();
    virtual bool isShown() const { return mShown; }
    virtual void setDisplayMode(const int& mode);
    bool isScanValid() const;

    void translate(const QVector3D& delta) override;
    void rotate(const QVector3D& delta) override;
    void setTransformation(const QVector3D& position, const QVector3D& rotation, const QVector3D& origin) override;
    void applyTransformation() override;
    void setVisible(const bool& visible) override;
    bool refresh() override;
    QList<vtkSmartPointer<vtkProp3D>> actors() override;
    void resetActorTransforms() override;
    void transformActors(const QVector3D& translation, const QVector3D& rotation, const QVector3D& origin) override;
    // The lazy beam geometry; each getter recomputes what is dirty first.
    int beamCount();
    ReboundRay beam(int i);
    int recordCount();
    const FocalLawRecord& record(int i);
    int firstActiveElement(int law);
    int lastActiveElement(int law);
    double elementDelay(int law, int element);
    QVector3D apertureCentre(int law);
    double nearFieldLength(int law);
    ReboundRay nearFieldEdge(int i);
    ReboundRay windowEdge(int i);
    int windowEdgeCount();
    ReboundRay fanRay(int i);
    int fanRayCount();
    ReboundRay twoProbeLine();
    // The spread corners A to D of the current divergence level.
    QVector<QVector3D> spreadCorners();

    // Both sides' wedge frames, taken once per recomputation under one
    // guard; they map as toReference and fromReference do, without look-ups.
    struct Frames
    {
        bool fileExists = false;
        param::FrameMaps own;
        param::FrameMaps receive;
        param::FrameMaps transmit;
        QVector3D toReference(const QVector3D& p) const;
        QVector3D fromReference(const QVector3D& p) const;
        QVector3D toReference(const QVector3D& p, bool transmitter) const;
    };
    Frames cachedFrames() const { return frames(); }

    // A scene point of this side's wedge frame in the part's frame and back,
    // looked up now (the per-point form the cached frames must equal).
    QVector3D toReference(const QVector3D& p, bool transmitter) const;
    QVector3D fromReference(const QVector3D& p, bool transmitter) const;

public slots:
    // Rebuilds the parts that asked for it; hides the base's slot.
    virtual bool prePaint();
    void slotRecalculateVB();
    void slotRecalculateFocalLaws();
    void slotRecalculateDivergenceBeamLvl0();
    // Levels 1 (the spread corners) and 2 (the fan); no parameter is wired
    // to them, a caller marks that geometry stale.
    void slotRecalculateDivergenceBeamLvl1();
    void slotRecalculateDivergenceBeamLvl2();

private:
    void connectToScan(const QString& scanName, const QString& probeName, const QString& fileName);
    void readScanSettings(param::Param* scan, param::Param* probe, const QString& fileName);
    bool fileExists() const;
    Frames frames() const;
    std::unique_ptr<Y3DRayCaster> partCaster(unsigned* maxPoints, bool halfSkipView = false) const;
    // Casts from `from` towards `to` over `length` in the part's frame and
    // takes the points back into the wedge frame, `first` in front.
    ReboundRay castBack(Y3DRayCaster& caster, const Frames& f, const QVector3D& from, const QVector3D& to,
                        double length, unsigned maxPoints, const QVector3D* first) const;

    void recalculateBeams();
    void recalculateVB();
    void traceElementRays();
    void setupMonoWindowProps();
    void recalculateSpread();
    void adjustedCorners(QVector3D& c, QVector3D& d) const;
    void recalculateNearFieldEdges();
    void recalculateWindowEdges();
    void recalculateFan();
    void recalculateTwoProbeLine();
    QVector3D ownExitPoint(const FocalLawRecord& r) const;
    void updateMeasurements();
    void hideMeasurements();
    template <class F>
    void forEachPart(F f);

    std::unique_ptr<ScanWindowVTK> mScanWindow;
    std::unique_ptr<FocusPointVTK> mFocusPoint;
    std::unique_ptr<FocalLawsVTK> mFocalLaws;
    std::unique_ptr<NearFieldWindowVTK> mNearFieldWindow;
    std::unique_ptr<GateVTK> mGate;
    QString mFileName;
    bool mShown = true;
    bool mScanWindowVisible = true;
    bool mNearFieldWindowVisible = true;
    bool mFocusPointVisible = true;
    bool mFocalLawsVisible = true;
    bool mGateVisible = true;
    bool mBeamsDirty = true;
    bool mRecordsDirty = true;
    bool mIsTransmitter;
    bool mMonoDirty = true;
    bool mDivergenceDirty = true;
    bool mFanDirty = true;
    bool mWindowEdgesDirty = true;
    bool mNearFieldEdgesDirty = false;
    // Set with level 0; only twoProbeLine() clears it.
    bool mTwoProbeLineDirty = true;
    QList<ReboundRay> mBeams;
    QVector<FocalLawRecord> mRecords;
    int mMode = 0;
    bool mPitchCatch = false;
    bool mNoAngularWedge = false;
    bool mCircular = false;
    bool mHasWedge = false;
    QString mScanName;
    QString mProbeName;
    QString mSnapshotFileName;
    unsigned mFirstActive = 0;
    unsigned mLastActive = 0;
    double mStartPath = 0;
    double mStopPath = 0;
    double mWedgeVelocity = 0;
    double mFrequency = 0;
    double mElementSize = 0;
    double mPartVelocity = 0;
    QVector3D mWedgePoint1;
    QVector3D mWedgePoint2;
    int mConnector = 0;
    int mDivergenceCoefficient = 0;
    int mFanRayCount = 10;
    QList<ReboundRay> mFanRays;
    QList<ReboundRay> mWindowEdges;
    ReboundRay mNearFieldEdges[2];
    ReboundRay mTwoProbeLine;
    QVector3D mSpreadA;
    QVector3D mSpreadB;
    QVector3D mSpreadC;
    QVector3D mSpreadD;
    bool mSpreadValid = false;
};

} // namespace zel::i3d
