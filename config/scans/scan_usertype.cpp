#include "config/scans/scanelementsleaves.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/probelist.h"
#include "config/geometry/productreadings.h"
#include "config/geometry/techniquemix.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QCoreApplication>

#include <functional>

namespace zel::config {

using param::Transaction;
using UserType = enums::Scan::UserType;
using ScanType = enums::Scan::Type;

namespace {

struct Kind
{
    ScanType::E type;
    bool pitchCatch;
};

// The kind of scan each user type stands for.
const Kind kinds[] = {
    { ScanType::Sectorial, false },
    { ScanType::Sectorial, true },
    { ScanType::Linear, false },
    { ScanType::Linear, true },
    { ScanType::Conventional, false },
    { ScanType::Conventional, true },
    { ScanType::TOFD, false },
};

using Connector = enums::Probe::Connector;

// Whether a probe can serve the scan's kind: single-element probes for the
// mono-element scans, arrays for the phased-array ones.
bool fits(const Scan* scan, const Probe* probe)
{
    return probe && !probe->isDying() && probe->isMono() == scan->isMono();
}

Probe* selected(const Probe::ItemSelection* selection)
{
    try {
        return static_cast<Probe*>(selection->item());
    } catch (const param::ChildNotFoundException&) {
        return nullptr;
    }
}

// Whether another scan of the list transmits with the probe of that name.
bool transmitsElsewhere(const Scan* scan, const QString& name)
{
    const param::Param* list = scan->parentParam();
    for (const param::Param* sibling : list ? list->children() : QList<param::Param*>()) {
        const auto* other = dynamic_cast<const Scan*>(sibling);
        if (other && other != scan && !other->isDying() && other->elements().probeNameTx()->value().value() == name)
            return true;
    }
    return false;
}

// The first probe of the list that fits the scan and is not `besides`, the
// first one that `better` accepts when there is one.
Probe* firstFitting(const Scan* scan, const Probe* besides, const std::function<bool(const Probe*)>& better)
{
    Probe* fallback = nullptr;
    for (param::Param* item : ConfigContext::in(scan).probes()->children()) {
        auto* probe = dynamic_cast<Probe*>(item);
        if (!fits(scan, probe) || probe == besides)
            continue;
        if (better(probe))
            return probe;
        if (!fallback)
            fallback = probe;
    }
    return fallback;
}

// After a change of kind the scan still names the probes of its former
// kind: where they cannot serve the new one, probes of the list that can
// are selected (for TOFD and the mono-element pitch-and-catch scan a
// receiving probe other than the transmitting one, on the transmitting
// channel's receive connector where the list has one). Nothing is created:
// without a fitting probe the selection stays and its check says why.
void proposeProbes(Scan* scan)
{
    const bool mono = scan->isMono();
    Probe* tx = selected(scan->elements().probeNameTx());
    if (!fits(scan, tx)) {
        Probe* chosen = firstFitting(scan, nullptr, [&](const Probe* p) {
            if (!mono)
                return true;
            const int connector = p->connector()->value().toInt();
            return (connector == Connector::ChATxRx || connector == Connector::ChBTxRx)
                && !transmitsElsewhere(scan, p->objectName());
        });
        if (chosen) {
            scan->elements().probeNameTx()->setValue(chosen->objectName());
            tx = chosen;
        }
    }
    bool pitchCatch;
    {
        Transaction read(true);
        pitchCatch = scan->elements().pitchCatch()->value().value();
    }
    Probe* rx = selected(scan->elements().probeNameRx());
    if (!pitchCatch) {
        if (tx && rx != tx)
            scan->elements().probeNameRx()->setValue(tx->objectName());
        return;
    }
    // A mono-element pair needs two probes; an array may send and receive.
    if (fits(scan, rx) && !(mono && rx == tx))
        return;
    const int expected = tx && tx->connector()->value().toInt() == Connector::ChATxRx ? Connector::ChARx
                                                                                      : Connector::ChBRx;
    Probe* chosen = firstFitting(scan, mono ? tx : nullptr,
        [&](const Probe* p) { return !mono || p->connector()->value().toInt() == expected; });
    if (!chosen && !mono)
        chosen = tx;
    if (chosen)
        scan->elements().probeNameRx()->setValue(chosen->objectName());
}

} // namespace

Scan::UserScanType::UserScanType(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    markDirty();
    addDependency(scan->elements().pitchCatch());
    if (param::Param* list = scan->parentParam())
        addDependency(list);
    addDependency(ConfigContext::in(scan).productMapLeaf());
}

bool Scan::UserScanType::recalculate()
{
    const Scan* scan = parent<Scan>();
    const int type = scan->scanType()->value().toInt();
    if (type == ScanType::TOFD) {
        mValue = UserType::TOFD;
        return true;
    }
    if (type < ScanType::Sectorial || type > ScanType::Conventional)
        return false;
    bool pitchCatch;
    {
        Transaction read(true);
        pitchCatch = scan->elements().pitchCatch()->value().value();
    }
    mValue = UserType::E(type * 2 + (pitchCatch ? 1 : 0));
    return true;
}

bool Scan::UserScanType::isValidValue(const UserType::Value& v) const
{
    if (!isInRange(v))
        return false;
    const int paMax = ProductReadings::limit(this, QStringLiteral("limits/PA/scanQtyMax"), 4);
    const int utMax = ProductReadings::limit(this, QStringLiteral("limits/UT/scanQtyMax"), 2);
    const int paProbes = ProductReadings::limit(this, QStringLiteral("limits/PA/probeQtyMax"), 4);
    const int utProbes = ProductReadings::limit(this, QStringLiteral("limits/UT/probeQtyMax"), 4);
    const int value = v.toInt();
    if (paProbes == 1 && (value == UserType::SectorialPC || value == UserType::LinearPC))
        return false;
    if (utProbes == 1 && (value == UserType::MonoPC || value == UserType::TOFD))
        return false;
    if (paMax == 0 && value <= UserType::LinearPC)
        return false;
    if (utMax == 0 && value >= UserType::MonoPE)
        return false;
    return true;
}

int Scan::UserScanType::checkValue(QString& reason) const
{
    Transaction read(true);
    if (ConfigContext::in(this).part()->isPipe() && value().toInt() <= UserType::LinearPC) {
        if (!reason.isNull())
            reason = QCoreApplication::translate(
                "Parameter::UserScanType", "Phased Array scans are not supported on curved surfaces.");
        return 0;
    }
    // The scan list refuses both techniques together on a device that cannot
    // acquire them at once; the kind is chosen here, so each scan whose kind
    // meets the other one in the list says so where it is chosen.
    if (TechniqueMix::meetsOtherKind(parent<Scan>(), [](const Scan* scan) { return scan->isPhasedArray(); })) {
        if (!reason.isNull())
            reason = TechniqueMix::refusal();
        return 0;
    }
    return LeafOutput::checkValue(reason);
}

bool Scan::UserScanType::setValue(const UserType::Value& v)
{
    static const char* const signature
        = "virtual bool zel::config::Scan::UserScanType::setValue(const "
          "zel::Enum<zel::enums::Scan::UserType::E, "
          "(zel::enums::Scan::UserType::E)7u, (& zel::enums::Scan::UserType::strings)>&)";
    if (v.toInt() < UserType::SectorialPE || v.toInt() > UserType::TOFD) {
        logger::fatal(
            QString::fromLatin1(signature) + QStringLiteral("Unknown user scan type: ") + v.toString());
        return false;
    }
    Transaction guard(false);
    // Setting the type may replace this leaf's scan: from there on only the
    // name and the list are used, never a member of the old scan.
    Scan* scan = parent<Scan>();
    const QString name = scan->objectName();
    param::Param* list = scan->parentParam();
    Type* typeLeaf = scan->scanType();
    const Kind& kind = kinds[v.toInt()];
    bool changed = typeLeaf->setValue(ScanType::Value(kind.type));
    try {
        if (!list)
            throw param::ChildNotFoundException(scan, name);
        auto* current = dynamic_cast<Scan*>((*list)[name]);
        if (!current)
            throw param::ChildNotFoundException(list, name);
        const bool replaced = current != scan;
        Transaction nested(false);
        PitchCatch* pitchCatch = current->elements().pitchCatch();
        // A TOFD scan always works with two probes: the replacement carried
        // the former scan's flag over the one TOFD sets when it is built.
        const bool wanted = v.toInt() == UserType::TOFD ? true : kind.pitchCatch;
        if (!pitchCatch->isLocked() && pitchCatch->value().value() != wanted
            && (replaced || v.toInt() != UserType::TOFD)) {
            pitchCatch->PitchCatch::LeafInput::setValue(wanted);
            if (v.toInt() != UserType::TOFD)
                changed = true;
        }
        if (replaced)
            proposeProbes(current);
    } catch (const param::ChildNotFoundException& e) {
        logger::error(QString::fromLatin1(signature)
            + QStringLiteral(" yirsh... the scan disappeared on me after setting the scan.type: ")
            + e.message());
        return true;
    }
    return changed;
}

const QString& Scan::UserScanType::classNameOf(const ScanType::Value& type)
{
    static const QString sectorial = QStringLiteral("config::SScan");
    static const QString linear = QStringLiteral("config::LScan");
    static const QString conventional = QStringLiteral("config::Conventional");
    static const QString tofd = QStringLiteral("config::TOFD");
    switch (type.toInt()) {
    case ScanType::Sectorial:
        return sectorial;
    case ScanType::Linear:
        return linear;
    case ScanType::Conventional:
        return conventional;
    case ScanType::TOFD:
        return tofd;
    default:
        throw Exception(
            QStringLiteral("%1 no class defined for enum value \"%2\"")
                .arg(QStringLiteral("static const QString& zel::param::PolymorphicParamGroup<EClass>::"
                                    "classNameOf(const EClass&) [with EClass = zel::Enum<zel::enums::Scan::"
                                    "Type::E, (zel::enums::Scan::Type::E)4u, (& zel::enums::Scan::Type::"
                                    "strings)>]"),
                    type.toString()),
            Exception::SeverityFatal);
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::UserScanType, LeafOutput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::UserScanType, LeafOutput, "UserScanType", "Type", "", "help/en/scan_type.html",
    "Defines the specific type of scan.")

} // namespace zel::config
