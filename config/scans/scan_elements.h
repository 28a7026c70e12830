#pragma once

#include "config/geometry/probeleaves.h"
#include "config/scans/scan.h"

#include "flc/focallaw.h"
#include "i3d/raycast/reboundray.h"
#include "paramsys/output.h"

#include <QPointF>
#include <QPolygonF>
#include <QVector>

// The leaves of a scan that name its kind, its probes, its elements and its
// beams, with the computed lists the views read the beam geometry from.

namespace zel::config {

struct Scan::InterExitPoint
{
    datatype::Point3d zoneStart;
    double zoneStartAngle = 0.0;
    double zoneStartAngleCos = 0.0;
    double zoneStartAngleSin = 0.0;
    datatype::Point3d zoneStop;
    double zoneStopAngle = 0.0;
    double zoneStopAngleCos = 0.0;
    double zoneStopAngleSin = 0.0;
    datatype::Point3d startPathPoint;
    datatype::Point3d stopPathPoint;
    double exitAngle = 0.0;
    double exitAngleCos = 0.0;
    double exitAngleSin = 0.0;
};

class Scan::Type : public ScanGroup::LeafType
{
public:
    using LeafType::LeafType;
    ZEL_PARAM_CLASS_IDENTITY
};

// The kind of scan as the user picks it; setting it stores pitch-and-catch
// and, for another kind, replaces the scan.
class Scan::UserScanType : public param::LeafOutput<enums::Scan::UserType::Value>
{
public:
    UserScanType(Scan* scan, const QString& name);
    int checkValue(QString& reason) const override;
    bool setValue(const enums::Scan::UserType::Value& v) override;
    bool isValidValue(const enums::Scan::UserType::Value& v) const override;
    // The class name that stands for a scan type; severity 5 for a value
    // without class.
    static const QString& classNameOf(const enums::Scan::Type::Value& type);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class Scan::PitchCatch : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::ProbeNameTx : public Probe::ItemSelection
{
public:
    ProbeNameTx(Scan* scan, const QString& name);
    void notifyDependencyAffected(const Param* dependency) override;
    int checkValue(QString& reason) const override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    // Set while the selection's own reaction runs: a notification that comes
    // back meanwhile is dropped.
    bool mBusy = false;
};

class Scan::ProbeNameRx : public Probe::ItemSelection
{
public:
    ProbeNameRx(Scan* scan, const QString& name);
    void notifyDependencyAffected(const Param* dependency) override;
    int checkValue(QString& reason) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::FirstActiveElementTx : public param::LeafInput<datatype::Index>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
};

// Follows the transmit side in pulse-echo.
class Scan::FirstActiveElementRx : public Scan::FirstActiveElementTx
{
public:
    FirstActiveElementRx(Scan* scan, const QString& name);
    void notifyDependencyAffected(const Param* dependency) override;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::LastActiveElementId : public Scan::FirstActiveElementTx
{
public:
    enum Side { Transmit, Receive };
    LastActiveElementId(Scan* scan, const QString& name, Side side);
    Side side() const { return mSide; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    Side mSide;
};

class Scan::NbElementsUsed : public param::LeafOutput<BaseType<unsigned int>>
{
public:
    NbElementsUsed(Scan* scan, const QString& name, FirstActiveElementTx* first, LastActiveElementId* last);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;

private:
    FirstActiveElementTx* mFirst;
    LastActiveElementId* mLast;
};

class Scan::ActivatedElements : public param::LeafInput<BaseType<unsigned int>>
{
public:
    ActivatedElements(Scan* scan, const QString& name, bool phasedArray);
    ZEL_PARAM_CLASS_IDENTITY
private:
    bool mPhasedArray;
};

// The scan's own count of beams.
class Scan::BeamQty : public param::LeafOutput<BaseType<unsigned int>>
{
public:
    BeamQty(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class Scan::FocalLawList : public param::Output<QVector<flc::FocalLawTxRx>>
{
public:
    using Output::Output;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::InterExitPointList : public param::Output<QVector<Scan::InterExitPoint>>
{
public:
    InterExitPointList(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::FocalLawPolygons : public param::Output<QVector<QPolygonF>>
{
public:
    using Output::Output;
    ~FocalLawPolygons() override;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::BouncePointList : public param::Output<QList<i3d::ReboundRay>>
{
public:
    using Output::Output;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::SamplePoints : public param::Output<QList<QPointF>>
{
public:
    using Output::Output;
    ~SamplePoints() override;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::Translate : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
