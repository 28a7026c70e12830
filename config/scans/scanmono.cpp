/*
 * Supplies what a scan with single-element probes does in its own way: one beam, no focalisation,
 * an angle taken from the wedge, and rules for the connectors of its probes. The constructor ties
 * the scan to both probe selections and to the transmitting probes of the other single-element
 * scans, so that a change in one re-validates the others; the destructor takes the watches off
 * again. The two probe checks share the test for a single-element probe, and the receiving one
 * derives the connector it expects from the transmitting probe. The calculator input starts from
 * the base class's result, to which the focal distance and the refracted angle are added.
 */
#include "config/scans/scanmono.h"

#include "config/geometry/probe.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanlist.h"

#include "flc/probewedgeinput.h"
#include "flc/scaninput.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "paramsys/transformstack.h"
#include "ylib/logger.h"

#include <QCoreApplication>

#include <cmath>

namespace zel::config {

using param::Transaction;
using Connector = enums::Probe::Connector;

namespace {

// One list for every mono-element scan: the probe's channel.
const QList<QStringList>& connectorPath()
{
    static const QList<QStringList> paths { { QStringLiteral("connector") } };
    return paths;
}

QString connectorText(int value)
{
    return Connector::Value(Connector::E(value)).toUiString();
}

} // namespace

datatype::Point3d ScanMono::wedgeCentreInWorld(const Probe* probe)
{
    const Wedge* wedge = probe->wedge();
    return wedge->transform(nullptr).mapToReference(wedge->center()->value());
}

ScanMono::ScanMono(param::Param* parent, const QString& name)
    : Scan(parent, name, false)
    , mTxSelection(elements().probeNameTx())
    , mRxSelection(elements().probeNameRx())
{
    Transaction guard(false);
    // While the Scan constructor runs, a virtual call cannot reach this class's getBeamQty yet.
    // Marking the count dirty here makes sure that a value taken earlier is not kept.
    elements().beamQty()->markDirty();
    markAffected();
    // A change of either probe's channel re-validates the scan.
    mTxSelection->registerWatcher(this, connectorPath());
    mRxSelection->registerWatcher(this, connectorPath());
    // Each mono-element scan follows the other ones' transmitting probe, so
    // that a change of either re-validates both. The scan object depends on
    // the other's selection: two selections depending on each other would be
    // a cycle.
    if (const Param* list = parentParam()) {
        for (Param* sibling : list->children()) {
            auto* other = dynamic_cast<Scan*>(sibling);
            // The scan this one replaces has the same name and goes.
            if (!other || other == this || other->objectName() == objectName() || other->isDying())
                continue;
            const int type = other->scanType()->value().toInt();
            if (type != enums::Scan::Type::Conventional && type != enums::Scan::Type::TOFD)
                continue;
            // A dependency that cannot be added is logged and the loop goes on, so the scan is
            // still constructed. If the first call throws, the second is not tried for that
            // sibling.
            try {
                addDependency(other->elements().probeNameTx());
                other->addDependency(elements().probeNameTx());
            } catch (const Exception& e) {
                logger::error(path() + QStringLiteral(": cannot follow ") + other->path()
                    + QStringLiteral(": ") + e.message());
            }
        }
    }
}

ScanMono::~ScanMono()
{
    try {
        // The QPointer turns null when its selection is destroyed, so a selection that went before
        // the scan is left alone.
        if (mRxSelection)
            mRxSelection->unregisterWatcher(this);
        if (mTxSelection)
            mTxSelection->unregisterWatcher(this);
    } catch (...) {
        // Never out of a destructor.
    }
}

bool ScanMono::isApplicable(const Param* child) const
{
    // A null child skips the comparisons, which it could otherwise match by accident, and goes to
    // the base class.
    if (child
        && (child == elements().firstActiveElementTx() || child == elements().lastActiveElementTx()
            || child == elements().firstActiveElementRx() || child == elements().lastActiveElementRx() || child == elements().beamQty()))
        return false;
    return Scan::isApplicable(child);
}

unsigned ScanMono::getBeamQty(bool& ok) const
{
    ok = true;
    return 1;
}

bool ScanMono::fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
    flc::ProbeWedgeInput& receiving, bool applyCorrection) const
{
    // The base class has to fill the structures first: the steps below overwrite some of its
    // results and read the receiving wedge's angle and velocity from them.
    if (!Scan::fillFlcStructs(scan, transmitting, receiving, applyCorrection))
        return false;
    Transaction read(true);
    scan.focalisation = enums::Scan::Focalisation::None;
    double focalDistance = 100.0;
    if (elements().pitchCatch()->value().value()) {
        const datatype::Point3d rx = wedgeCentreInWorld(probeRx());
        const datatype::Point3d tx = wedgeCentreInWorld(probeTx());
        const double dx = rx.x() - tx.x();
        const double dy = rx.y() - tx.y();
        const double dz = rx.z() - tx.z();
        // Half the straight distance between the two wedge centres; the crossing point lies above
        // or below the middle of that line.
        focalDistance = std::sqrt(dx * dx + dy * dy + dz * dz) * 0.5;
        if (paths().velocity()->isValid()) {
            const double v = paths().velocity()->value().value();
            // Snell's law gives the refracted angle; the cut angle in this structure is used as
            // radians. With centres 60 mm apart the half distance is 30 mm, and at a refracted
            // angle of 45 degrees the path to the crossing is 30 / 0.707, about 42.4 mm. An angle
            // of 0 would mean a division by zero, so the half distance then stands as it is.
            const double theta = std::asin(std::sin(receiving.wedge.cutAngle) * v / receiving.wedge.velocity);
            // The beams cross midway between the wedges, along the refracted
            // beam.
            if (theta != 0.0)
                focalDistance /= std::sin(theta);
        }
    }
    scan.focalDistance = scan.focalDistanceTx = focalDistance;

    const Wedge* wedge = probeRx()->wedge();
    // The angle needs all three values, so one invalid input ends the fill before anything is
    // computed from it.
    if (!wedge->cutAngle()->isValid() || !paths().velocity()->isValid() || !wedge->lwVelocity()->isValid())
        return false;
    static const double degree = M_PI / 180.0;
    // The leaf holds degrees, hence the factor. A cut angle of 36 degrees with velocities of 3230
    // in the part and 2330 in the wedge gives 0.588 * 1.386 = 0.815, about 54.6 degrees, kept in
    // radians. With 5900 in the part the product is 1.49, beyond the range of asin, which then
    // returns NaN.
    const double angle = std::asin(std::sin(wedge->cutAngle()->value().value() * degree)
        * paths().velocity()->value().value() / wedge->lwVelocity()->value().value());
    // Beyond the critical angle Snell's law has no answer: nothing that is
    // not a number reaches the calculator.
    if (!std::isfinite(angle) || !std::isfinite(scan.focalDistance))
        return false;
    // A single beam has one angle, so the sweep starts and stops on it.
    scan.startAngle = scan.stopAngle = angle;
    return true;
}

bool ScanMono::checkMonoElementProbe(const Probe::ItemSelection* selection, QString& reason) const
{
    const Probe* probe = nullptr;
    try {
        probe = static_cast<const Probe*>(selection->item());
    } catch (const param::ChildNotFoundException&) {
        return true;
    }
    if (probe->isMono())
        return true;
    // The text is written only into a non-null reason; the verdict does not depend on it.
    if (!reason.isNull())
        reason = QCoreApplication::translate("Parameter::ScanMono",
            "\"%1\" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.")
                     .arg(probe->uiNameShort());
    return false;
}

namespace {

bool isTransmitReceiveChannel(int connector)
{
    return connector == Connector::ChATxRx || connector == Connector::ChBTxRx;
}

int receiveChannelOf(int transmit)
{
    // Expects one of the two transmit-receive connectors: ChATxRx gives ChARx, and any other value
    // gives ChBRx.
    return transmit == Connector::ChATxRx ? Connector::ChARx : Connector::ChBRx;
}

} // namespace

bool ScanMono::transmitsAlone(const QString& probeName) const
{
    // A scan without a parent list has no siblings and counts as transmitting alone. Scans being
    // destroyed are passed over, so that a scan on its way out does not block its probe for the
    // others.
    const Param* list = parentParam();
    // Every other scan counts, whatever its type.
    for (const Param* sibling : list ? list->children() : QList<Param*>()) {
        const auto* other = dynamic_cast<const Scan*>(sibling);
        if (!other || other == this || other->isDying())
            continue;
        if (other->elements().probeNameTx()->value().value() == probeName)
            return false;
    }
    return true;
}

bool ScanMono::checkProbeTx(QString& reason) const
{
    // A missing probe passes this first test and is refused below, where probeTx() throws.
    if (!checkMonoElementProbe(elements().probeNameTx(), reason))
        return false;
    Transaction read(true);
    const Probe* tx = nullptr;
    try {
        tx = probeTx();
    } catch (const param::ChildNotFoundException&) {
        if (!reason.isNull())
            reason = QCoreApplication::translate(
                "Parameter::ScanMono", "No probe selected or no appropriate probe available.");
        return false;
    }
    // The connector is judged before the sharing, so a probe on a wrong connector gets the
    // connector text even if another scan uses it too.
    if (isTransmitReceiveChannel(tx->connector()->value().toInt())) {
        if (!transmitsAlone(elements().probeNameTx()->value().value())) {
            if (!reason.isNull())
                reason = QCoreApplication::translate(
                    "Parameter::ScanMono", "Cannot perform 2 mono-element scan on the same mono-channel");
            return false;
        }
        return true;
    }
    if (!reason.isNull())
        reason = QCoreApplication::translate(
            "Parameter::ScanMono", "TX probe must either be connected to \"%1\" or \"%2\".")
                     .arg(connectorText(Connector::ChATxRx), connectorText(Connector::ChBTxRx));
    return false;
}

bool ScanMono::checkProbeRx(QString& reason) const
{
    if (!checkMonoElementProbe(elements().probeNameRx(), reason))
        return false;
    Transaction read(true);
    // Without pitch-and-catch there is no pair of connectors to match, so the test for a
    // single-element probe is enough.
    if (!elements().pitchCatch()->value().value())
        return true;
    try {
        const int transmit = probeTx()->connector()->value().toInt();
        // A transmitter on ChBTxRx asks for a receiver on ChBRx; a receiver on ChARx is then
        // refused with a text naming both connectors.
        const int expected = receiveChannelOf(transmit);
        if (probeRx()->connector()->value().toInt() == expected)
            return true;
        if (!reason.isNull())
            reason = QCoreApplication::translate("Parameter::ScanMono",
                "TX probe is connected to \"%1\", RX probe must be connected to \"%2\".")
                         .arg(connectorText(transmit), connectorText(expected));
        return false;
    } catch (const param::ChildNotFoundException&) {
        if (!reason.isNull())
            reason = QCoreApplication::translate(
                "Parameter::ScanMono", "No probe selected or no appropriate probe available.");
        return false;
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanMono, Scan)

} // namespace zel::config
