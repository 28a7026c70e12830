/*
 * Bounds the number of scans by the product's limits and filters the scans that a selection
 * offers. The overall maximum is read at construction and again when the product leaf changes; a
 * commit records it and a rollback brings it back together with the list. Validation counts
 * phased-array and single-element scans apart and refuses the list with the text of the first rule
 * broken. The selection judges a scan by its type, its rectification and, in one mode, its wedge
 * and interface trigger.
 */
#include "config/scans/scanlist.h"
#include "config/geometry/configcontext.h"
#include "config/geometry/probe.h"
#include "config/geometry/productreadings.h"
#include "config/geometry/techniquemix.h"
#include "config/geometry/wedge.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/sscan.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

namespace zel::config {

// The maximum is set from the product at once, but mCommittedMaximum stays at NoLimit until the
// first commit, so a rollback before that restores NoLimit.
ScanList::ScanList(param::Param* parent, const QString& name)
    : param::ParamListT<Scan>(parent, name)
    , mCommittedMaximum(NoLimit)
{
    param::Transaction guard(false);
    setMaxQty(unsigned(ProductReadings::limit(this, QStringLiteral("limits/scanQtyTotalMax"), 4)));
    addDependency(ConfigContext::in(this).productMapLeaf());
}

ScanList::~ScanList() = default;

QString ScanList::defaultItemClassName() const
{
    return SScan::staticClassName();
}

void ScanList::notifyDependencyAffected(const Param* dependency)
{
    // Another product can bring another limit, so the maximum is read again before the base class
    // handles the notice.
    if (dependency == ConfigContext::in(this).productMapLeaf())
        setMaxQty(unsigned(ProductReadings::limit(this, QStringLiteral("limits/scanQtyTotalMax"), 4)));
    param::Param::notifyDependencyAffected(dependency);
}

void ScanList::rollback()
{
    // The maximum goes back first, so that the base class restores the list under the bound it was
    // committed with and not under that of an abandoned product change.
    setMaxQty(mCommittedMaximum);
    param::ParamListT<Scan>::rollback();
}

void ScanList::commit()
{
    mCommittedMaximum = maxQty();
    param::ParamListT<Scan>::commit();
}

bool ScanList::isListValid(bool recursive, QString& reason) const
{
    const bool simultaneous = TechniqueMix::simultaneousAllowed(this);
    const unsigned total = unsigned(ProductReadings::limit(this, QStringLiteral("limits/scanQtyTotalMax"), 4));
    const unsigned paMax = unsigned(ProductReadings::limit(this, QStringLiteral("limits/PA/scanQtyMax"), 4));
    const unsigned utMax = unsigned(ProductReadings::limit(this, QStringLiteral("limits/UT/scanQtyMax"), 2));
    unsigned pa = 0;
    unsigned mono = 0;
    for (const Param* child : children()) {
        const auto* scan = dynamic_cast<const Scan*>(child);
        if (!scan)
            continue;
        if (scan->isPhasedArray())
            ++pa;
        else
            ++mono;
    }
    QString text;
    // The order of the tests decides which text is given. With limits of 4 phased-array, 2
    // single-element and 4 in all, five phased-array scans get the PA text although the total is
    // exceeded too. Three phased-array and two single-element scans pass both limits by kind and
    // fail on the total, 5 against 4.
    if (pa > paMax)
        text = QCoreApplication::translate(
            "Parameter::UserScanType", "Quantity of PA scans is over the limit of %1.")
                   .arg(paMax);
    else if (mono > utMax)
        text = QCoreApplication::translate(
            "Parameter::UserScanType", "Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.")
                   .arg(utMax);
    else if (pa + mono > total)
        text = QCoreApplication::translate(
            "Parameter::UserScanType", "Quantity of scans is over the limit of %1.")
                   .arg(total);
    else if (!simultaneous && pa != 0 && mono != 0)
        text = TechniqueMix::refusal();
    if (text.isEmpty())
        return param::ParamListT<Scan>::isListValid(recursive, reason);
    // A null reason means that the caller wants no text; the list is refused all the same.
    if (!reason.isNull())
        reason = text;
    return false;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanList, param::ParamListT<Scan>)

// --- selection ---

Scan::ItemSelection::ItemSelection(
    param::Param* parent, const QString& name, param::ParamList* list, unsigned mode)
    : param::ParamListT<Scan>::ItemSelection(
        parent, name, dynamic_cast<param::ParamListT<Scan>*>(list), true, false)
    , mMode(mode)
{
}

// Reads type and rectification once and lets the mode combine them: a fully rectified linear scan
// passes PhasedArrayFull and NotTOFDFull but not MonoFull. A mode outside the enumeration selects
// nothing.
bool Scan::ItemSelection::isSelectableItem(const Scan* scan) const
{
    using T = enums::Scan::Type;
    param::Transaction guard(true);
    try {
        const int type = scan->scanType()->value().toInt();
        const bool full = scan->gain().signalRectification()->value() == enums::Scan::SignalRectification::Full;
        const bool pa = type == T::Sectorial || type == T::Linear;
        const bool mono = type == T::Conventional || type == T::TOFD;
        switch (mMode) {
        case Any:
            return true;
        case PhasedArray:
            return pa;
        case Sectorial:
            return type == T::Sectorial;
        case Linear:
            return type == T::Linear;
        case Mono:
            return mono;
        case Conventional:
            return type == T::Conventional;
        case TOFD:
            return type == T::TOFD;
        case NotTOFD:
            return type != T::TOFD;
        case PhasedArrayFull:
            return pa && full;
        case MonoFull:
            return mono && full;
        case NotTOFDFull:
            return type != T::TOFD && full;
        case PhasedArrayFullOnWedgeWithoutIft:
            // Tested first, so that the probe and its wedge are looked up only for a fully
            // rectified phased-array scan.
            if (!pa || !full)
                return false;
            // A probe without a wedge throws past this on purpose.
            return scan->probeTx()->wedge()->classType() != enums::Wedge::Type::None
                && !scan->ift().iftActive()->value().value();
        default:
            return false;
        }
    } catch (const param::ChildNotFoundException&) {
        // A look-up above that ends in this exception leaves the scan selectable, whatever the
        // mode.
        return true;
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ItemSelection, param::ParamListT<Scan>::ItemSelection)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::ItemSelection, param::ParamListT<Scan>::ItemSelection, "ItemSelection", "Scan", "",
    "", "Select a scan.")

} // namespace zel::config
