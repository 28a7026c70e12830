#pragma once

#include "config/geometry/probeleaves.h"
#include "config/scans/scan.h"

#include "flc/focallaw.h"
#include "flc/probewedgeinput.h"
#include "flc/result.h"
#include "raycast/reboundray.h"
#include "paramsys/output.h"

#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QVector>

#include <memory>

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
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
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
    // Computed, yet edited: setting it is how the kind of scan changes.
    bool isUiEnabled() const override { return true; }
    ZEL_PARAM_VOCABULARY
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
    ZEL_PARAM_VOCABULARY
};

class Scan::ProbeNameTx : public Probe::ItemSelection
{
public:
    ProbeNameTx(Scan* scan, const QString& name);
    void notifyDependencyAffected(const Param* dependency) override;
    int checkValue(QString& reason) const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE; }
    // "Probe TX" in pitch-and-catch, "Probe TX/RX" in pulse-echo.
    ZEL_PARAM_VOCABULARY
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
    // In pulse-echo it must select the transmit probe.
    int checkValue(QString& reason) const override;
    bool isApplicable(const Param* child = nullptr) const override;
    bool isShown() const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::FirstActiveElementTx : public param::LeafInput<datatype::Index>
{
public:
    using LeafInput::LeafInput;
    // The last element of its side.
    datatype::Index max() const override;
    datatype::Index absoluteMax() const override { return datatype::Index(127u); }
    datatype::Index absoluteMin() const override { return datatype::Index(0u); }
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE; }
    // An element beyond any probe's is refused with its reason; a stored file
    // keeps what it holds.
    bool setVariantValue(const QVariant& value) override;
    // Replacement documents carry the element over without its value.
    QDomElement saveXml(param::ParamDoc& doc) const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Follows the transmit side in pulse-echo.
class Scan::FirstActiveElementRx : public Scan::FirstActiveElementTx
{
public:
    FirstActiveElementRx(Scan* scan, const QString& name);
    void notifyDependencyAffected(const Param* dependency) override;
    // Reception elements are edited only in pitch-and-catch.
    bool isUiEnabled() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The last element of a side's contiguous run. It follows the largest
// element the probe and the device allow until a lower one is chosen.
class Scan::LastActiveElementId : public Scan::FirstActiveElementTx
{
public:
    enum Side { Transmit, Receive };
    LastActiveElementId(Scan* scan, const QString& name, Side side);
    ~LastActiveElementId() override;
    Side side() const { return mSide; }
    // The leaf moves with the probe's element count while this holds.
    bool followsMaximum() const { return mFollowsMaximum; }
    using FirstActiveElementTx::setValue;
    bool setValue(const datatype::Index& v) override;
    datatype::Index max() const override;
    datatype::Index min() const override;
    datatype::Index defaultValue() const override { return max(); }
    bool isUiEnabled() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    // "Last Elmt TX", "Last Elmt RX"; the help page is the first element's.
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpString() const override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    Side mSide;
    bool mFollowsMaximum = true;
    bool mHandling = false;
    QPointer<Probe::ItemSelection> mSelection;
    FirstActiveElementTx* mFirst;
};

// The elements a side uses; its maximum is what the probe and the device's
// channels allow for the scan's kind.
class Scan::NbElementsUsed : public param::LeafOutput<BaseType<unsigned int>>
{
public:
    NbElementsUsed(Scan* scan, const QString& name, FirstActiveElementTx* first, LastActiveElementId* last);
    ~NbElementsUsed() override;
    BaseType<unsigned int> max() const override;
    BaseType<unsigned int> min() const override { return 1u; }
    int checkValue(QString& reason) const override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;

private:
    FirstActiveElementTx* mFirst;
    LastActiveElementId* mLast;
    // Held from construction: the destructor must not look the
    // configuration up while it is being torn down.
    QPointer<param::ParamList::ItemSelection> mDeviceSelection;
};

// The aperture of a linear scan; elsewhere it equals the transmit elements.
class Scan::ActivatedElements : public param::LeafInput<BaseType<unsigned int>>
{
public:
    ActivatedElements(Scan* scan, const QString& name, bool phasedArray);
    bool isApplicable(const Param* child = nullptr) const override;
    BaseType<unsigned int> defaultValue() const override;
    BaseType<unsigned int> max() const override;
    BaseType<unsigned int> min() const override { return 1u; }
    using LeafInput::setValue;
    bool setValue(const BaseType<unsigned int>& v) override;
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The scan's own count of beams.
class Scan::BeamQty : public param::LeafOutput<BaseType<unsigned int>>
{
public:
    BeamQty(Scan* scan, const QString& name);
    BaseType<unsigned int> max() const override;
    // Too many beams name what makes them and where to correct it
    // (Scan::beamQtyProblem), not only the count that no one enters.
    int checkValue(QString& reason) const override;
    BaseType<unsigned int> min() const override { return 1u; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
protected:
    bool recalculate() override;
};

// The scan's focal laws, one per beam, as the calculator computes them from
// the scan, its probes, their wedges and the part.
class Scan::FocalLawList : public param::Output<QVector<flc::FocalLawTxRx>>
{
public:
    FocalLawList(Scan* scan, const QString& name, bool applyCorrection = true);
    ~FocalLawList() override;
    // The outcome of the last calculation.
    const flc::Result& result() const { return mResult; }
    bool appliesCorrection() const { return mApplyCorrection; }
    bool recalculate() const override;
    int checkValue(QString& reason) const override;
    void commit() override;
    void rollback() override;
    // A probe's placement from its wedge position, in the frame the
    // calculator works in for two probes: a wedge turned by r degrees gets
    // the rotation 360 - r - 90 degrees about z.
    static void placeWedge(flc::WedgeInput& wedge, const Probe* probe);
    ZEL_PARAM_CLASS_IDENTITY
private:
    // The refusal of the last calculation in the user's words: what to
    // correct and where, or the calculator's own text.
    QString refusal(const Scan* scan) const;
    // Two probes on a pipe: the first law's two beams meet on the chord.
    void adjustForPipe(const Probe* transmitting, const Probe* receiving) const;

    mutable flc::Result mResult;
    // The calculator was not run: the scan's inputs were refused. Why is
    // asked of the scan when the reason is read, as its inputs are then.
    mutable bool mInputsRefused = false;
    flc::Result mCommittedResult;
    const bool mApplyCorrection;
    QPointer<Probe::ItemSelection> mTx;
    QPointer<Probe::ItemSelection> mRx;
};

// Per focal law, the strip of the contact surface the beam covers and its
// points at the start and the stop of the range.
class Scan::InterExitPointList : public param::Output<QVector<Scan::InterExitPoint>>
{
public:
    InterExitPointList(Scan* scan, const QString& name);
    bool recalculate() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// One quadrilateral per beam in the (x, z) plane, between its strip's
// boundaries and the start and stop of the range, for the views.
class Scan::FocalLawPolygons : public param::Output<QVector<QPolygonF>>
{
public:
    using Output::Output;
    ~FocalLawPolygons() override;
    bool recalculate() const override;
    // The exit points' verdict.
    int checkValue(QString& reason) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// Each beam followed through the part with its rebounds, for the 3D scene.
class Scan::BouncePointList : public param::Output<QList<i3d::ReboundRay>>
{
public:
    BouncePointList(Scan* scan, const QString& name);
    ~BouncePointList() override;
    bool recalculate() const override;
    ZEL_PARAM_CLASS_IDENTITY

    // What the last recalculation traced with: a beam whose ray starts and
    // aims where it did then, in the same part and wedge frame, gets the same
    // rebounds again without being traced.
    struct Traced;

private:
    mutable std::unique_ptr<Traced> mTraced;
};

// Every sample's position in the (x, z) plane, beam after beam.
class Scan::SamplePoints : public param::Output<QList<QPointF>>
{
public:
    using Output::Output;
    ~SamplePoints() override;
    bool recalculate() const override;
    // The focal laws' verdict.
    int checkValue(QString& reason) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::Translate : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    bool isShown() const override;
    datatype::Length defaultValue() const override { return 0.0; }
    datatype::Length min() const override { return -400.0; }
    datatype::Length max() const override { return 400.0; }
    datatype::Length step() const override { return 0.1; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

} // namespace zel::config
