/*
 * Flattens the scans of a configuration tree into plain value records and ties the settings behind
 * them to two watchers. One path reads: the list is walked, each scan gets its number, and its
 * leaves are copied into a record that no longer refers to the tree. The other path registers the
 * leaves, split between a watcher for changes that need an idle device and one for changes a
 * running device can take. An absent probe is tolerated on both paths, while a phased-array scan
 * whose object does not match its declared kind stops the reading with a fatal exception.
 */
#include "session/device/scaninputs.h"

#include "config/config.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/pulsetype.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/filtersselections.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/lscan.h"
#include "config/scans/scanpa.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"
#include "config/geometry/part.h"
#include "dorvutils/exception.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/watcher.h"

#include <QCoreApplication>

namespace zel::session::devicesetup {

namespace {

// Takes the getter as a member pointer so that one handler serves both the transmit and the
// receive probe. Only a missing child becomes null; any other exception still reaches the caller.
config::Probe* probeOrNull(config::Probe* (config::Scan::*which)() const, const config::Scan& scan)
{
    try {
        return (scan.*which)();
    } catch (const param::ChildNotFoundException&) {
        return nullptr;
    }
}

// Keeps one entry per element, in element order, because the position in the result identifies the
// element. Negative delays, which mark elements that do not fire, must stay: delays 120, -1, 80
// give three entries, and dropping the -1 would hand 80 to the wrong element.
QVector<int> elementDelays(const flc::FocalLaw& half)
{
    QVector<int> delays;
    delays.reserve(half.elements.size());
    for (const flc::FocalLawElement& element : half.elements)
        delays.append(element.delay);
    return delays;
}

// The wedge and part times of each half stay separate terms; nothing is summed or rounded at this
// step.
FocalLaw focalLawInput(const flc::FocalLawTxRx& law)
{
    FocalLaw in;
    in.txDelay1 = law.tx.wedgeTime;
    in.txDelay2 = law.tx.partTime;
    in.rxDelay1 = law.rx.wedgeTime;
    in.rxDelay2 = law.rx.partTime;
    in.txElements = elementDelays(law.tx);
    in.rxElements = elementDelays(law.rx);
    return in;
}

} // namespace

Scan scanInput(const config::Scan& scan, int index)
{
    Scan in;
    in.index = index;
    in.type = scan.scanType()->value().toInt();
    in.clock = scan.sampling().acquisitionFreqSelect()->value().toInt();
    in.rectification = scan.gain().signalRectification()->value().toInt();
    in.subSampling = int(scan.sampling().subSampling()->value().value());
    in.samplesPerBeam = int(scan.sampling().samplesPerBeam()->value().value());
    in.beamQty = int(scan.elements().beamQty()->value().value());
    in.pitchCatch = scan.elements().pitchCatch()->value().value();
    in.acquisitionFreq = scan.sampling().acquisitionFreq()->value().value();

    // Either probe may be absent. Without a transmit probe the record keeps its defaults:
    // connector 0, first element 0, pulse type 0, pulse width 0 and 5 MHz.
    config::Probe* tx = probeOrNull(&config::Scan::probeTx, scan);
    config::Probe* rx = probeOrNull(&config::Scan::probeRx, scan);
    if (tx) {
        in.txConnector = tx->connector()->value().toInt();
        in.txMonoDualCrystal = tx->isMonoDualCrystal()->value().value();
        in.txFirstElement = int(tx->firstElement()->value().value());
        in.pulseType = tx->pulseType()->value().toInt();
        in.pulseWidth = tx->pulseWidth()->value().value();
        in.frequency = tx->frequency()->value().value();
    }
    // The receive probe supplies its first element and nothing else; the connector and pulse
    // settings come from the transmit probe. If it is absent the value stays 0 and is not borrowed
    // from the transmit side.
    if (rx)
        in.rxFirstElement = int(rx->firstElement()->value().value());

    // Scans that are not phased-array skip this block, so their law and correction lists stay
    // empty, which the gain corrections read as 0 for every law.
    if (scan.isPhasedArray()) {
        for (const flc::FocalLawTxRx& law : scan.focalLaws().focalLawList()->value())
            in.focalLaws.append(focalLawInput(law));
        // A pointer cast yields null on a mismatch, so the check has to come before the loop below
        // dereferences the result.
        const auto* phasedArray = dynamic_cast<const config::ScanPA*>(&scan);
        if (!phasedArray)
            throw Exception(QCoreApplication::translate("zel::session::Session",
                                "Scan %1 is phased-array but not a phased-array scan object.")
                                .arg(index),
                Exception::SeverityFatal);
        // The table is copied at its own length, which is not compared with the beam quantity
        // here. With 3 entries and 5 beams, the last two laws count as having no correction.
        for (const datatype::Gain& gain : phasedArray->sensitivityCorrection()->value())
            in.sensitivityCorrection.append(gain.value());
        // Any phased-array type other than sectorial is handled as linear. Each branch fills only
        // its own angles: a sectorial scan keeps angle at 0, and a linear one keeps the default
        // start angle of 30 and resolution of 0.5, so the type decides which fields mean anything.
        if (in.type == enums::Scan::Type::Sectorial) {
            const auto* sectorial = dynamic_cast<const config::SScan*>(&scan);
            if (!sectorial)
                throw Exception(QCoreApplication::translate("zel::session::Session",
                                    "Scan %1 is sectorial but not a sectorial scan object.")
                                    .arg(index),
                    Exception::SeverityFatal);
            in.startAngle = float(sectorial->startAngle()->value().value());
            in.angularResolution = float(sectorial->angularResolution()->value().value());
        } else {
            const auto* linear = dynamic_cast<const config::LScan*>(&scan);
            if (!linear)
                throw Exception(QCoreApplication::translate("zel::session::Session",
                                    "Scan %1 is linear but not a linear scan object.")
                                    .arg(index),
                    Exception::SeverityFatal);
            in.angle = float(linear->angle()->value().value());
        }
    }

    // From here to the TOFD block the leaves are read for every scan type, and copied without any
    // unit conversion.
    in.startPath = scan.paths().startPath()->value().value();
    in.velocity = scan.paths().velocity()->value().value();
    in.delayOffset = scan.paths().delayOffset()->value().value();
    in.filterSelections = scan.gain().filtersSelections()->selectionMap();
    in.smoothing = scan.gain().smoothing()->value().toInt();
    in.signalReprocessing = scan.sampling().signalReprocessing()->value().toInt();
    in.signalReprocessingQty = int(scan.sampling().signalReprocessingQty()->value().value());
    in.averaging = scan.sampling().averaging()->value().toInt();
    in.rejectMode = scan.gain().rejectMode()->value().toInt();
    in.rejectThreshold = scan.gain().rejectThreshold()->value().value();
    in.scaling = scan.gain().scaling()->value().value();
    in.iftActive = scan.ift().iftActive()->value().value();
    in.contouringEnabled = scan.gain().contouringEnabled()->value().value();
    in.contouringDecayRate = scan.gain().contouringDecayRate()->value().value();
    in.gain = scan.gain().gain()->value().value();
    in.prf = scan.sampling().prf()->value().value();
    in.actualPrfPeriod = scan.sampling().actualPrfPeriod()->value().value();
    in.iftGateStart = scan.ift().iftGateStart()->value().value();
    in.iftGateRange = scan.ift().iftGateRange()->value().value();
    in.iftGateThreshold = scan.ift().iftGateThreshold()->value().value();
    in.iftGateType = scan.ift().iftGateType()->value().toInt();
    in.computedTcgAvailable = scan.tcg().computedTCGAvailable()->value().value();
    // The object's class decides here, not the type field. The thickness belongs to the part,
    // which is reached through the configuration that holds the scan; other scans keep both values
    // at 0, meaning unknown.
    if (const auto* tofd = dynamic_cast<const config::TOFD*>(&scan)) {
        in.probeCenterSpacing = tofd->probeCenterSpacing()->value().value();
        in.partThickness = config::Config::configOf(&scan)->part()->thickness()->value().value();
    }
    return in;
}

QVector<Scan> scanInputs(config::Config* config)
{
    QVector<Scan> scans;
    int index = 0;
    for (param::Param* child : config->scans()->children()) {
        // The index advances only for children that really are scans, so it always equals the
        // record's position in the result: scan, other child, scan gives 0 and 1.
        if (auto* scan = dynamic_cast<config::Scan*>(child))
            scans.append(scanInput(*scan, index++));
    }
    return scans;
}

// Both watchers must be non-null. A setting's watcher decides whether its change waits for an idle
// device, so moving a leaf between the lists changes behaviour on a running device.
void watchScan(const config::Scan& scan, param::Watcher* major, param::Watcher* live)
{
    for (param::Param* leaf : std::initializer_list<param::Param*> {
             scan.sampling().signalReprocessing(), scan.sampling().signalReprocessingQty(), scan.sampling().subSampling(), scan.sampling().acquisitionFreq(),
             scan.gain().signalRectification(), scan.sampling().samplesPerBeam(), scan.elements().beamQty(), scan.focalLaws().focalLawList()})
        major->addDependency(leaf);
    // One probe is split between the watchers: its connector and first element are major, its
    // pulse settings live. An absent probe adds nothing, so one assigned later is not covered by
    // this call.
    if (config::Probe* tx = probeOrNull(&config::Scan::probeTx, scan)) {
        major->addDependency(tx);
        major->addDependency(tx->connector());
        major->addDependency(tx->firstElement());
        live->addDependency(tx->pulseType());
        live->addDependency(tx->pulseWidth());
        live->addDependency(tx->frequency());
    }
    if (config::Probe* rx = probeOrNull(&config::Scan::probeRx, scan)) {
        major->addDependency(rx);
        major->addDependency(rx->firstElement());
    }
    // A sensitivity calibration is accepted and cleared while the device
    // triggers: its per-law gains reach the running device like the gain.
    if (const auto* phasedArray = dynamic_cast<const config::ScanPA*>(&scan))
        live->addDependency(phasedArray->sensitivityCorrection());
    // What an emulated pair echoes follows the probes and the part.
    if (const auto* tofd = dynamic_cast<const config::TOFD*>(&scan)) {
        live->addDependency(tofd->probeCenterSpacing());
        live->addDependency(config::Config::configOf(&scan)->part()->thickness());
    }
    // The range path, the reference gain and the travel mode are watched although scanInput does
    // not read them, so this list cannot be derived from the record's fields.
    for (param::Param* leaf : std::initializer_list<param::Param*> {
             scan.paths().startPath(), scan.paths().rangePath(), scan.paths().velocity(), scan.gain().gain(), scan.gain().gainRef(), scan.sampling().prf(),
             scan.gain().filtersSelections(), scan.gain().smoothing(), scan.gain().rejectMode(), scan.gain().rejectThreshold(),
             scan.gain().contouringEnabled(), scan.gain().contouringDecayRate(), scan.gain().scaling(), scan.paths().travelMode(),
             scan.paths().delayOffset(), scan.tcg().computedTCGAvailable(), scan.ift().iftActive(), scan.ift().iftGateStart(),
             scan.ift().iftGateRange(), scan.ift().iftGateThreshold(), scan.ift().iftGateType()})
        live->addDependency(leaf);
}

// Walks the configuration's probe list rather than its scans, so it also reaches probes that no
// scan refers to any more. The configuration must still be alive when this runs.
void unwatchProbes(config::Config* config, param::Watcher* major, param::Watcher* live)
{
    for (param::Param* child : config->probes()->children()) {
        auto* probe = dynamic_cast<config::Probe*>(child);
        if (!probe)
            continue;
        major->removeDependency(probe->connector());
        major->removeDependency(probe->firstElement());
        live->removeDependency(probe->pulseWidth());
    }
}

} // namespace zel::session::devicesetup
