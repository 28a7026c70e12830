// The probe, wedge and scan blocks of the summary page.
#include "layout/summary/layoutitemsummary.h"

#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/probeleaves.h"
#include "config/scans/filtersselections.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/lscan.h"
#include "config/scans/scanpa.h"
#include "config/scans/sscan.h"
#include "enums/catalogue.h"
#include "paramsys/leaf.h"

#include <QCoreApplication>

namespace {

// For -1 the number is empty and its two neighbouring spaces remain in the title; HTML shows them
// as one.
QString numberText(int number)
{
    return number == -1 ? QString() : QString::number(number);
}

// The interface value of an element leaf as a decimal number.
QString elementText(const zel::param::Param* param)
{
    // The parameter itself must not be null: without an interface leaf it is read directly.
    const auto* leaf = dynamic_cast<const zel::param::Leaf*>(param);
    const zel::param::Param* ui = leaf && leaf->uiLeaf() ? leaf->uiLeaf() : param;
    return QString::number(ui->variantValue().toInt());
}

} // namespace

// Gives the probe's own lines, then those of its wedge, then the error if asked for. A null probe
// gives an empty block.
QString LayoutItemSummary::probeSection(zel::config::Probe* probe, int number, bool withError)
{
    QString block;
    if (!probe)
        return block;
    const QString n = numberText(number);
    const QString model = contentsText(probe->model());
    // The probe line closes its branch only when no model line follows it.
    const bool last = model.isEmpty();
    const QString frequency = contentsText(probe->frequency());
    using ProbeType = zel::enums::Probe::UserType;
    switch (probe->userType()->value().toInt()) {
    case ProbeType::PhasedArray1D:
        // Number 1 with 64 elements and a frequency text of "5 MHz" gives "Probe 1 ( 1D, 64
        // Elements, 5 MHz )".
        block += treeLine(last, tr("Probe %1 ( 1D, %2 Elements, %3 )")
                                    .arg(n, contentsText(probe->nbElementsDim1()), frequency));
        break;
    case ProbeType::PhasedArray2D:
        block += treeLine(last, tr("Probe %1 ( 2D, %2x%3 Elements, %4 )")
                                    .arg(n, contentsText(probe->nbElementsDim1()),
                                        contentsText(probe->nbElementsDim2()), frequency));
        break;
    default:
        // Of the remaining types only mono probes are described; any other returns here with an
        // empty block, without its model, wedge or error.
        if (!probe->isMono())
            return block;
        block += treeLine(last, tr("Probe %1 ( %2, %3 )").arg(n, contentsText(probe->userType()), frequency));
        break;
    }
    if (!model.isEmpty())
        block += treeLine(true, tr("Model ( %1 )").arg(model));
    // The wedge takes the probe's number, and its own error is left out even when withError is
    // set.
    block += wedgeSection(probe->wedge(), number, false);
    QString reason(QLatin1String(""));
    // withError is tested first, so the validity check does not run when no error line is wanted.
    if (withError && !probe->isValid(reason))
        block += errorLine(tr("Error : %1").arg(reason));
    return block;
}

// Writes at the second level of the tree, as the wedge belongs to the probe line above it. A null
// wedge gives an empty block, so probeSection passes its wedge on untested.
QString LayoutItemSummary::wedgeSection(zel::config::Wedge* wedge, int number, bool withError)
{
    QString block;
    if (!wedge)
        return block;
    const QString n = numberText(number);
    // value() brings a stale type up to date first.
    using WedgeType = zel::enums::Wedge::Type;
    const int type = wedge->wedgeType()->value().toInt();
    if (type == WedgeType::Angular || type == WedgeType::Flat) {
        const QString model = contentsText(wedge->model());
        const bool last = model.isEmpty();
        const QString surface = contentsText(wedge->contactSurface());
        if (type == WedgeType::Flat) {
            block += subTreeLine(last, tr("Wedge %1 ( Flat, %2 )").arg(n, surface));
        } else if (wedge->isMonoProbe()) {
            // A mono probe's angular wedge is described by its refracted angle and X offset, any
            // other angular wedge by its cut angle. The two names are looked up in the translation
            // contexts of those parameters, not in this class's own.
            block += subTreeLine(last, tr("Wedge %1 ( Angular, %2, %3 %4, %5 %6 )")
                                           .arg(n, surface,
                                               QCoreApplication::translate("Parameter::RefractedAngle", "Refracted Angle"),
                                               contentsText(wedge->refractedAngle()),
                                               QCoreApplication::translate("Parameter::XOffset", "X Offset"),
                                               contentsText(wedge->xOffset())));
        } else {
            // The name comes from the parameter itself, so the label follows whatever short name
            // it carries.
            const zel::param::Param* cutAngle = wedge->cutAngle();
            block += subTreeLine(last, tr("Wedge %1 ( Angular, %2, %3 %4 )")
                                           .arg(n, surface, cutAngle->uiNameShort(), contentsText(cutAngle)));
        }
        if (!model.isEmpty())
            block += subTreeLine(true, tr("Model ( %1 )").arg(model));
    } else if (type == WedgeType::None) {
        // A wedge type that none of these branches knows adds no line at all, not even this one.
        block += subTreeLine(true, tr("No Wedge"));
    }
    QString reason(QLatin1String(""));
    if (withError && !wedge->isValid(reason))
        block += errorLine(tr("Error : %1").arg(reason));
    return block;
}

// The scan's kind decides the lines at the top, while the filter lines at the end are written for
// each kind, an unknown one included.
QString LayoutItemSummary::scanSection(zel::config::Scan* scan, int number)
{
    QString block;
    if (!scan)
        return block;
    const QString n = numberText(number);
    // The kinds' own leaves; null, and so an empty text, for a scan of
    // another kind.
    auto* phased = dynamic_cast<zel::config::ScanPA*>(scan);
    auto* sectorial = dynamic_cast<zel::config::SScan*>(scan);
    auto* linear = dynamic_cast<zel::config::LScan*>(scan);
    auto text = [](const zel::param::Param* leaf) { return contentsText(leaf); };
    // Fills a format with first and last element of the transmitter, then of the receiver: 1, 16,
    // 17 and 32 give "TX 1-16, RX 17-32".
    auto elements = [scan](const QString& format) {
        return format.arg(elementText(scan->elements().firstActiveElementTx()), elementText(scan->elements().lastActiveElementTx()),
            elementText(scan->elements().firstActiveElementRx()), elementText(scan->elements().lastActiveElementRx()));
    };
    const zel::param::Param* focalDistance = phased ? phased->focalDistance() : nullptr;
    // Built once before the switch, since each of the known kinds ends with this line.
    const QString path = tr("Path ( Start %1, Range %2, %3 )")
                             .arg(text(scan->paths().startPath()), text(scan->paths().rangePath()), text(scan->sampling().subSamplingSelector()));
    using ScanType = zel::enums::Scan::Type;
    switch (scan->scanType()->value().toInt()) {
    case ScanType::Sectorial:
        // The placeholders are out of order on purpose of the wording: arguments 1, A, B and C
        // give "Scan 1 ( B, A C )", with the type before the focalisation.
        block += treeLine(true, tr("Scan %1 ( %3, %2 %4 )")
                                    .arg(n, text(sectorial ? sectorial->focalisation() : nullptr),
                                        text(scan->userType()), text(focalDistance)));
        // Lines in the switch carry the tee sign because the filter lines still follow; the last
        // filter closes the branch.
        block += subTreeLine(false, tr("Angle ( Start %1, Stop %2, Resolution %3 )")
                                        .arg(text(sectorial ? sectorial->startAngle() : nullptr),
                                            text(sectorial ? sectorial->stopAngleUser() : nullptr),
                                            text(sectorial ? sectorial->angularResolution() : nullptr)));
        block += subTreeLine(false, elements(tr("Elements Used ( TX %1-%2, RX %3-%4 )")));
        block += subTreeLine(false, path);
        break;
    case ScanType::Linear: {
        block += treeLine(true, tr("Scan %1 ( %2, %3 )").arg(n, text(scan->userType()), text(focalDistance)));
        // A scan that is typed linear but is not an LScan reads as standard resolution, with an
        // empty angle.
        const bool doubled = linear && linear->doubleResolution()->variantValue().toBool();
        block += subTreeLine(false, tr("Angle ( Angle %1, %2 )")
                                        .arg(text(linear ? linear->angle() : nullptr),
                                            doubled ? tr("Double Resolution") : tr("Standard Resolution")));
        block += subTreeLine(false, elements(tr("Element Used ( TX %1-%2, RX %3-%4 )")));
        block += subTreeLine(false, path);
        break;
    }
    case ScanType::Conventional:
    case ScanType::TOFD:
        // These two kinds have neither an angle nor an elements line, only the title and the path.
        block += treeLine(true, tr("Scan %1 ( %2 )").arg(n, text(scan->userType())));
        block += subTreeLine(false, path);
        break;
    default:
        break;
    }
    const QList<zel::param::Param*>& filters = scan->gain().filtersSelections()->children();
    for (int i = 0; i < filters.size(); ++i) {
        const auto* leaf = dynamic_cast<const zel::param::Leaf*>(filters[i]);
        // A child that is no leaf keeps its line, with empty parentheses after its name.
        const QString value = leaf ? leaf->contentsString() : QString();
        // The last index gets the corner sign: of three filters, those at 0 and 1 get the tee and
        // the one at 2 closes the branch.
        block += subTreeLine(i == filters.size() - 1,
            filters[i]->uiNameShort() + QStringLiteral(" (") + value + QLatin1Char(')'));
    }
    return block;
}
