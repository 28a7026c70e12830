// The detail sections of the long report: inspection, part and weld, probes,
// wedges, scans, geometry, encoders and DGS, each a titled table of label
// and value cells in side-by-side blocks.
#include "yreports/yreportmaker.h"

#include "yreports/reporttree.h"

#include "config/config.h"
#include "config/file.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/part.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/pulsetype.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/geometry/weld.h"
#include "config/geometry/weldshape.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevfeatsel.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderaxisname.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encoderinvert.h"
#include "config/inspection/encoderresolution.h"
#include "config/inspection/encodersareacloffset.h"
#include "config/inspection/encodersareaclpos.h"
#include "config/inspection/encodersarearotation.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encodersconfigname.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/inspection/encodertickwidth.h"
#include "config/inspection/encodertype.h"
#include "config/inspection/inspectionannotation.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectionidentity.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/inspection/inspectionvoltage.h"
#include "config/inspection/encoderssetup.h"
#include "config/productlimits.h"
#include "config/scans/filtersselections.h"
#include "config/scans/lscan.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/scanpa.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"
#include "config/scans/wizardtcgparams.h"
#include "config/scans/wizardvelocityparams.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/itemselection.h"
#include "paramsys/leaf.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QCoreApplication>

using namespace zel;
using reports::uiLeafOf;

namespace {

// Looks the text up in the one translation context "ReportMsg". Qt hands back the source text
// itself when no translation is found, so a heading is never blank for lack of one.
QString msg(const char* text)
{
    return QCoreApplication::translate("ReportMsg", text);
}

// One unlabelled row per leaf, in order; a null leaf, one this kind of
// object lacks, gives no row.
void addLeaves(QList<ReportRow>& rows, std::initializer_list<param::Param*> leaves)
{
    for (param::Param* leaf : leaves)
        YReportMaker::addRow(rows, QString(), reports::uiLeafOf(leaf));
}

// The value a leaf shows, as the rows show it.
int intValue(param::Param* leaf)
{
    // Goes through uiLeafOf like the rows do, so a branch taken on this number agrees with the
    // value printed in the table.
    return reports::valueOf(reports::uiLeafOf(leaf)).toInt();
}

bool boolValue(param::Param* leaf)
{
    return reports::valueOf(reports::uiLeafOf(leaf)).toBool();
}

} // namespace

// The common end of the section drawing here: it splits the rows into blocks and passes them to
// drawSection. A blocks value below 1 asks for a count chosen from the number of rows.
bool YReportMaker::drawRowsSection(const QString& title, const QList<ReportRow>& rows, int width, int& height, int x,
                                   int& y, int blocks)
{
    // Set before the early return, so no rows means height 0 and true. The loops over probes and
    // scans test for that 0 to add no gap for a section that was not drawn.
    height = 0;
    if (rows.isEmpty())
        return true;
    // Up to 5 rows go into two blocks and 6 or more into three.
    if (blocks < 1)
        blocks = rows.size() <= 5 ? 2 : 3;
    // Rounds up so that no row is lost: 7 rows in 3 blocks give (7 + 2) / 3 = 3 per block, filled
    // as 3, 3 and 1. Blocks must be at least 1 by this point, which the line above ensures.
    const int perBlock = (rows.size() + blocks - 1) / blocks;
    return drawSection(width, height, x, y, blocks, perBlock, 5, rows, {title}, {QString()});
}

// --- inspection ---

QList<ReportRow> YReportMaker::inspectionRows()
{
    // Lives until the function returns, so the leaf reads below all fall inside it. The other row
    // builders open theirs the same way, before they touch the configuration.
    param::Transaction guard(true);
    config::Inspection* inspection = config()->inspection();
    QList<ReportRow> rows;
    addLeaves(rows, {inspection->probeQty(), inspection->scanQty()});
    // The two voltage rows depend on separate flags, so a setup with both kinds of probe shows
    // both, phased array first.
    if (mHasPhasedArray)
        addLeaves(rows, {inspection->voltagePA()});
    if (mHasConventional)
        addLeaves(rows, {inspection->voltageMono()});
    addLeaves(rows, {inspection->maxFrameRate(), inspection->gateAlarmState(), inspection->encodedAxisReference(),
                     inspection->jobCustomerName(), inspection->site(), inspection->operatorName(),
                     inspection->operatorQualification(), inspection->procedureRef(), inspection->couplantName()});
    // Comes last on purpose of order: a failure in here costs the damping row alone, since the
    // rows gathered above are already in the list and are still returned.
    try {
        // The selection is named after the device's feature and shown as the
        // selection itself. A device without damping offers none: the row is
        // left out, and the one line in the log says why the report lacks it.
        param::Param* features = inspection->deviceFeaturesSelections();
        addRow(rows, QString(), (*features)[QStringLiteral("damping")]);
    } catch (const param::ChildNotFoundException& e) {
        logger::warn(e.message());
    } catch (const Exception& e) {
        // The selections read the local device; without one the row is left out.
        logger::warn(e.message());
    }
    return rows;
}

bool YReportMaker::drawInspectionSection(int width, int& height, int x, int y)
{
    return drawRowsSection(msg("Inspection"), inspectionRows(), width, height, x, y);
}

// --- probes and wedges ---

QList<ReportRow> YReportMaker::probeRows(const QString& probeName, QString& title)
{
    // Builds the rows of one probe and sets the title that goes with them. The cast below is
    // unchecked, so the name must be that of a config::Probe in the list.
    param::Transaction guard(true);
    auto* p = static_cast<config::Probe*>((*config()->probes())[probeName]);
    title = msg("Probe %1").arg(p->uiNameShort());
    QList<ReportRow> rows;
    addLeaves(rows, {p->userType(), p->manufacturer(), p->model(), p->serial(), p->frequency(), p->pulseType(),
                     p->pulseWidth()});
    // The seven leaves above are common to the probe types; from here the type decides which
    // element dimensions apply. Types 0 and 1 describe an array by its first element, counts and
    // pitches, while 2, 3 and 4 give a connector and sizes instead.
    switch (intValue(p->userType())) {
    case 0:
        addLeaves(rows, {p->firstElement(), p->nbElementsDim1(), p->elementPitchDim1(), p->elementSizeDim1(),
                         p->elementOffsetDim1(), p->elementSizeDim2(), p->elementOffsetDim2(), p->elementLayout()});
        break;
    // Differs from type 0 by the count and pitch of the second dimension, placed before that
    // dimension's size and offset.
    case 1:
        addLeaves(rows, {p->firstElement(), p->nbElementsDim1(), p->elementPitchDim1(), p->elementSizeDim1(),
                         p->elementOffsetDim1(), p->nbElementsDim2(), p->elementPitchDim2(), p->elementSizeDim2(),
                         p->elementOffsetDim2(), p->elementLayout()});
        break;
    // One size but two offsets: the second dimension has an offset row and no size row. Type 3
    // adds that size.
    case 2:
        addLeaves(rows, {p->connector(), p->elementSizeDim1(), p->elementOffsetDim1(), p->elementOffsetDim2()});
        break;
    case 3:
        addLeaves(rows, {p->connector(), p->elementSizeDim1(), p->elementSizeDim2(), p->elementOffsetDim1(),
                         p->elementOffsetDim2()});
        break;
    // A single size describes the element, and no offsets are listed.
    case 4:
        addLeaves(rows, {p->connector(), p->elementSizeDim1()});
        break;
    // A type outside 0 to 4 is not an error here; the section then shows the seven common rows.
    default:
        break;
    }
    return rows;
}

// Shared by the probe, wedge and scan sections, which differ just in the list of names and the
// member passed as rowsOf. An exception from rowsOf is not caught, so it ends the loop with the
// earlier sections already drawn.
bool YReportMaker::drawNamedSections(const QStringList& names, RowsOf rowsOf, int width, int& height, int x,
                                     int y)
{
    // One section per name, 5 below each other; height is the last one's.
    height = 0;
    for (const QString& name : names) {
        // Fresh for each name, because rowsOf fills it as an output next to the rows it returns.
        QString title;
        const QList<ReportRow> rows = (this->*rowsOf)(name, title);
        int h = 0;
        drawRowsSection(title, rows, width, h, x, y);
        // A section of height 40 moves y on by 45. After sections of 40 and then 60, height is 60
        // and not their sum; an empty section changes neither value. Since y is a copy here, the
        // caller's own position stays as it was.
        if (h > 0) {
            height = h;
            y += h + 5;
        }
    }
    return true;
}

bool YReportMaker::drawProbeSections(int width, int& height, int x, int y)
{
    // The wedge sections and the geometry rows walk this same list, so probes come in the same
    // order in all three.
    return drawNamedSections(mProbeNames, &YReportMaker::probeRows, width, height, x, y);
}

QList<ReportRow> YReportMaker::wedgeRows(const QString& probeName, QString& title)
{
    param::Transaction guard(true);
    auto* probe = dynamic_cast<config::Probe*>((*config()->probes())[probeName]);
    // Also catches a null lookup result, as dynamic_cast of null gives null. The probe has to be
    // valid here because both the title and the wedge are read from it.
    if (!probe)
        throw Exception(QStringLiteral("%1 is not a probe").arg(probeName), Exception::SeverityMissing);
    title = QCoreApplication::translate("YReportMaker", "Wedge %1").arg(probe->uiNameShort());
    // The title is already set at this point, so the "None" table below still names its probe.
    config::Wedge* w = nullptr;
    try {
        w = probe->wedge();
    } catch (const param::ChildNotFoundException&) {
        // Passed on so that the general handler below does not take a missing child for a probe
        // that simply has no wedge.
        throw;
    } catch (const Exception&) {
        // A probe without a wedge reads as one whose wedge is "None".
        ReportRow row;
        // This row has no leaf behind it, so its label and value are both written by hand.
        row.label = msg("Type");
        row.fixedValue = QCoreApplication::translate("List_Member", "None");
        // A single row still makes a section: two blocks with (1 + 1) / 2 = 1 row per block.
        return {row};
    }
    QList<ReportRow> rows;
    addLeaves(rows, {w->wedgeType()});
    // Type 1 lists 17 leaves. Type 2 lists the same ones without back height, cut angle, wave
    // mode, refracted angle and roof angle, which leaves 12.
    switch (intValue(w->wedgeType())) {
    case 1:
        addLeaves(rows, {w->manufacturer(), w->model(), w->serial(), w->contactSurface(), w->radius(),
                         w->backHeight(), w->height(), w->width(), w->length(), w->cutAngle(), w->waveMode(),
                         w->refractedAngle(), w->roofAngle(), w->probeBackDistance(), w->probeSideDistance(),
                         w->probeInset(), w->lwVelocity()});
        break;
    case 2:
        addLeaves(rows, {w->manufacturer(), w->model(), w->serial(), w->contactSurface(), w->radius(), w->height(),
                         w->width(), w->length(), w->probeBackDistance(), w->probeSideDistance(), w->probeInset(),
                         w->lwVelocity()});
        break;
    // For other types the wedge type row stands alone.
    default:
        break;
    }
    return rows;
}

bool YReportMaker::drawWedgeSections(int width, int& height, int x, int y)
{
    return drawNamedSections(mProbeNames, &YReportMaker::wedgeRows, width, height, x, y);
}

// --- encoders ---

QList<ReportRow> YReportMaker::encoderRows()
{
    param::Transaction guard(true);
    config::EncodersConfig* encoders = config()->encoders();
    QList<ReportRow> rows;
    // The setup and name come first, then nine leaves for each of the two axes, scan before index.
    // With every leaf present that makes 2 + 18 = 20 rows.
    addLeaves(rows, {encoders->setup(), encoders->name()});
    for (config::EncodersConfig::Encoder* axis : {encoders->scanAxis(), encoders->indexAxis()})
        addLeaves(rows, {axis->axisName(), axis->encoderType(), axis->resolution(), axis->tickWidth(), axis->start(),
                         axis->distance(), axis->stop(), axis->step(), axis->invert()});
    // File size and speed belong to the inspection, not to the encoders, and are listed just for
    // an encoded setup. They bring a full table from 20 rows to 22, or from 7 to 8 rows per block.
    if (encoders->setup()->isEncoded()) {
        config::Inspection* inspection = config()->inspection();
        addLeaves(rows, {inspection->encodedFileSize(), inspection->encodingSpeedPhysicMax()});
    }
    return rows;
}

bool YReportMaker::drawEncoderSection(int width, int& height, int x, int y)
{
    // Three blocks are asked for outright, so the layout stays the same even if missing leaves
    // bring the table down to 5 rows or fewer.
    return drawRowsSection(msg("Encoder parameters"), encoderRows(), width, height, x, y, 3);
}

// --- DGS ---

QList<ReportRow> YReportMaker::dgsRows(const QString& scanName)
{
    param::Transaction guard(true);
    auto* scan = static_cast<config::Scan*>((*config()->scans())[scanName]);
    QList<ReportRow> rows;
    // An empty list is the sign for "no DGS section": drawRowsSection then reports height 0 and
    // drawDgsSections goes on to the next scan. Both conditions must hold, the scan type and the
    // active flag.
    if (intValue(scan->scanType()) != 2 || !boolValue(scan->dgs().dgsActive()))
        return rows;
    // The material attenuation is read from the part, so it is the same in the tables of all
    // scans; the other values are the scan's own.
    addLeaves(rows, {scan->dgs().dgsActive(), scan->dgs().dgsCalStatus(), scan->dgs().dgsNFL(), scan->dgs().dgsPED(), scan->dgs().dgsRefGain(),
                     scan->dgs().dgsTbVel(), scan->dgs().dgsRefType(), scan->dgs().dgsRefSize(), scan->dgs().dgsDVK(), scan->dgs().dgsTbAtt(),
                     config()->part()->dgsMatAtt(), scan->dgs().dgsRegLevel()});
    return rows;
}

// Has its own loop because dgsRows yields no title and so does not fit the member type that
// drawNamedSections takes. The stacking rule is the same, and every table carries the same
// heading.
bool YReportMaker::drawDgsSections(int width, int& height, int x, int y)
{
    height = 0;
    for (const QString& name : mScanNames) {
        const QList<ReportRow> rows = dgsRows(name);
        int h = 0;
        drawRowsSection(msg("DGS Parameters"), rows, width, h, x, y);
        if (h > 0) {
            height = h;
            y += h + 5;
        }
    }
    return true;
}

// --- part, weld and geometry ---

QList<ReportRow> YReportMaker::partRows()
{
    param::Transaction guard(true);
    config::Part* part = config()->part();
    QList<ReportRow> rows;
    addLeaves(rows, {part->material(), part->component(), part->partSerialNumber(), part->locationRef(),
                     part->geometry(), part->streamDirection(), part->radius(), part->thickness(),
                     part->longWaveVelocity(), part->shearWaveVelocity(), part->calBlockSerial()});
    // The part's own rows are complete here. Without a weld they are the whole section.
    param::Param* welds = part->weldHolder();
    if (welds->children().isEmpty())
        return rows;
    // Only the first weld is reported, even if the holder has more.
    param::Param* weld = welds->children().first();
    auto* typedWeld = dynamic_cast<config::Weld*>(weld);
    // If the child is not a config::Weld, the null gives no row and the test below returns before
    // the shape is built from it.
    addLeaves(rows, {typedWeld ? typedWeld->weldType() : nullptr});

    // The rows of the weld's shape: its own dimensions, then the bevels that
    // its type sets and their dimensions.
    if (!typedWeld || intValue(typedWeld->weldType()) == enums::Weld::Type::None)
        return rows;
    // Built only for a weld whose type is not None, so an empty shape means that the weld and its
    // type disagree. That is logged, and the part rows and the weld type are still returned.
    const config::WeldShape shape(typedWeld);
    if (shape.isEmpty()) {
        logger::warn(
            QStringLiteral("The weld does not have the shape of its type: %1").arg(weld->className()));
        return rows;
    }
    // Maps each kind of own dimension to the context and source text of its label. The texts are
    // translated when a row is made, not here: this static table is set up once, and a translated
    // text kept in it would not follow a change of language.
    static const struct
    {
        config::WeldShape::Own kind;
        const char* context;
        const char* text;
    } ownNames[] = {
        { config::WeldShape::RootGap, "Parameter::RootGap", "Root Gap" },
        { config::WeldShape::TopWidth, "Parameter::TopBevelWidth", "Top Bevel Width" },
        { config::WeldShape::BottomWidth, "Parameter::BottomBevelWidth", "Bottom Bevel Width" },
        { config::WeldShape::FaceLeft, "Parameter::RootFaceLeft", "Face Left" },
        { config::WeldShape::FaceRight, "Parameter::RootFaceRight", "Face Right" },
    };
    QList<ReportRow> weldRows;
    // The row order follows shape.own(), not the table above. A kind the table does not name gives
    // no row, so a new kind needs an entry there. Untranslated, RootGap becomes "Weld Root Gap".
    for (const config::WeldShape::OwnLeaf& own : shape.own()) {
        for (const auto& n : ownNames) {
            if (n.kind == own.kind)
                addRow(weldRows, msg("Weld %1").arg(QCoreApplication::translate(n.context, n.text)),
                    reports::uiLeafOf(own.leaf));
        }
    }
    // The bevel dimensions need no table, as their labels come from the leaf's own short name
    // behind the same "Weld" prefix.
    for (param::Param* bevel : shape.setBevels()) {
        for (param::Param* leaf : shape.dimensionsOf(bevel))
            addRow(weldRows, msg("Weld %1").arg(leaf->uiNameShort()), reports::uiLeafOf(leaf));
    }
    return rows + weldRows;
}

bool YReportMaker::drawPartSection(int width, int& height, int x, int y)
{
    return drawRowsSection(msg("Part"), partRows(), width, height, x, y);
}

QList<ReportRow> YReportMaker::geometryRows()
{
    param::Transaction guard(true);
    config::Config* cfg = config();
    QList<ReportRow> rows;
    // The rows of all probes run on in one table, three per probe and two more where a master
    // probe is set. With two probes, one of them having a master, that is 3 + 5 = 8 rows before
    // the encoder area rows.
    for (const QString& name : mProbeNames) {
        config::WedgePosition* position = static_cast<config::Probe*>((*cfg->probes())[name])->wedgePos();
        addLeaves(rows, {position->indexOffset(), position->scanOffset(), position->rotationZ()});
        // Stays false in three cases: the master selection does not exist, it is null, or it has
        // no item. The master's name and the centre spacing are then left out together.
        bool hasMaster = false;
        try {
            param::ParamList::ItemSelection* master = position->masterProbeName();
            hasMaster = master && master->item();
        } catch (const param::ChildNotFoundException&) {
            hasMaster = false;
        }
        if (hasMaster)
            addLeaves(rows, {position->masterProbeName(), position->probeCenterSpacing()});
    }
    // The encoder area belongs to the whole configuration, so its three leaves follow once after
    // the last probe.
    config::EncodersConfig* encoders = cfg->encoders();
    addLeaves(rows, {encoders->encAreaCLPos(), encoders->encAreaCLOffset(), encoders->encAreaRotation()});
    return rows;
}

bool YReportMaker::drawGeometrySection(int width, int& height, int x, int y)
{
    return drawRowsSection(msg("Geometry"), geometryRows(), width, height, x, y);
}

// --- scans ---

QList<ReportRow> YReportMaker::scanSectionRows(const QString& scanName, QString& title)
{
    param::Transaction guard(true);
    // Read once: a product that allows one probe has no receive probe.
    int limit = 0;
    // A missing child is passed on to the caller. Any other Exception is logged and leaves limit
    // at 0, and the report goes on.
    try {
        limit = config::probeQtyMax(mFileId);
    } catch (const param::ChildNotFoundException&) {
        throw;
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
    // Only a limit of exactly 1 drops the receive rows. The 0 left by a failed read counts like 2
    // or more, so an unknown limit shows them.
    const bool receive = limit != 1;
    auto* scan = static_cast<config::Scan*>((*config()->scans())[scanName]);
    title = msg("Scan %1").arg(scan->uiNameShort());
    // The kinds' own leaves; null, and so no row, for a scan of another kind.
    auto* phased = dynamic_cast<config::ScanPA*>(scan);
    // These casts look at the object's class, while the switch further down goes by the scan type
    // leaf. Should the two disagree, the affected leaves are null and lose their rows instead of
    // being read through a wrong pointer.
    auto* sectorial = dynamic_cast<config::SScan*>(scan);
    auto* linear = dynamic_cast<config::LScan*>(scan);
    auto* tofd = dynamic_cast<config::TOFD*>(scan);
    // Calls a getter of one scan kind through a pointer to member, or gives null when the scan is
    // not of that kind. For a linear scan, own(sectorial, ...) is null and addLeaves skips it.
    const auto own = [](auto* kind, auto leaf) -> param::Param* { return kind ? (kind->*leaf)() : nullptr; };
    QList<ReportRow> rows;
    addLeaves(rows, {scan->userType()});
    // One row holds two leaves, the gain and its reference, which is why it needs a label of its
    // own.
    addRow(rows, msg("Gain, Ref"), uiLeafOf(scan->gain().gain()), uiLeafOf(scan->gain().gainRef()));
    addRow(rows, QCoreApplication::translate("Parameter::SoftwareGain", "Software Gain"),
           uiLeafOf(scan->gain().softwareGain()));

    // This and the next four lambdas append to rows by reference, so the place of each call in the
    // switch sets where its rows appear in the table.
    auto filters = [&] {
        try {
            // Children that are not leaves are skipped. If the lookup throws, the rows added so
            // far stay and the scan's listing goes on.
            for (param::Param* child : scan->gain().filtersSelections()->children()) {
                if (dynamic_cast<param::Leaf*>(child))
                    addRow(rows, child->uiNameAbbrev(), child);
            }
        } catch (const param::ChildNotFoundException&) {
            // A scan without filters lists none.
        }
    };
    // The on/off row is listed either way, so a reader can tell a switched-off gate from a missing
    // one; start, range and threshold follow when it is on.
    auto interfaceGate = [&] {
        addLeaves(rows, {scan->ift().iftActive()});
        if (boolValue(scan->ift().iftActive()))
            addLeaves(rows, {scan->ift().iftGateStart(), scan->ift().iftGateRange(), scan->ift().iftGateThreshold()});
    };
    // Unlike the interface gate, an inactive DGS adds nothing here, not even its flag.
    auto dgsLevel = [&] {
        if (boolValue(scan->dgs().dgsActive()))
            addLeaves(rows, {scan->dgs().dgsRegLevel()});
    };
    // The label comes from the selection and the value from the name leaf of the probe it points
    // to. An item that is null or not a probe gives no row.
    auto probe = [&](param::ParamList::ItemSelection* select) {
        // A selection naming a vanished probe throws the lookup's exception.
        if (auto* selected = dynamic_cast<config::Probe*>(select->item()))
            addRow(rows, select->uiNameAbbrev(), uiLeafOf(selected->name()));
    };
    auto elements = [&] {
        addLeaves(rows, {scan->elements().firstActiveElementTx(), scan->elements().lastActiveElementTx()});
        if (receive)
            addLeaves(rows, {scan->elements().firstActiveElementRx(), scan->elements().lastActiveElementRx()});
    };

    const int type = intValue(scan->scanType());
    switch (type) {
    // Both kinds share everything after their first list, so a leaf for both belongs below the if
    // and else, and one for a single kind in its own branch.
    case enums::Scan::Type::Sectorial:
    case enums::Scan::Type::Linear:
        if (type == enums::Scan::Type::Sectorial)
            addLeaves(rows, {own(sectorial, &config::SScan::angularResolution),
                             own(sectorial, &config::SScan::startAngle), own(sectorial, &config::SScan::stopAngleUser),
                             scan->paths().startPath(), scan->paths().rangePath(), scan->paths().stopPath(), scan->paths().delayOffset(),
                             scan->paths().waveMode(), scan->paths().travelMode(), own(sectorial, &config::SScan::focalisation),
                             own(phased, &config::ScanPA::focalDistance), scan->sampling().prf(), scan->gain().signalRectification()});
        else
            addLeaves(rows, {own(linear, &config::LScan::angle), scan->paths().startPath(), scan->paths().rangePath(),
                             scan->paths().stopPath(), scan->paths().delayOffset(), scan->paths().waveMode(), scan->paths().travelMode(),
                             scan->elements().activatedElements(), own(linear, &config::LScan::doubleResolution),
                             own(phased, &config::ScanPA::focalDistance), scan->sampling().prf(), scan->gain().signalRectification()});
        filters();
        addLeaves(rows, {scan->sampling().subSamplingSelector(), scan->gain().rejectMode(), scan->gain().rejectThreshold(), scan->gain().smoothing(),
                         scan->gain().contouringEnabled(), scan->gain().contouringDecayRate()});
        interfaceGate();
        dgsLevel();
        probe(scan->elements().probeNameTx());
        if (receive)
            probe(scan->elements().probeNameRx());
        elements();
        addLeaves(rows, {scan->elements().beamQty(), scan->sampling().bucketsPerBeam(), scan->sampling().samplesPerMm()});
        break;
    // Has averaging but no element or beam rows. The rectification comes after the filters here,
    // while the phased kinds list it before them.
    case enums::Scan::Type::Conventional:
        addLeaves(rows, {scan->paths().startPath(), scan->paths().rangePath(), scan->paths().stopPath(), scan->paths().delayOffset(),
                         scan->paths().waveMode(), scan->paths().travelMode(), scan->sampling().prf(), scan->sampling().subSamplingSelector(),
                         scan->gain().rejectMode(), scan->gain().rejectThreshold(), scan->gain().smoothing(), scan->gain().contouringEnabled(),
                         scan->gain().contouringDecayRate(), scan->sampling().averaging()});
        filters();
        addLeaves(rows, {scan->gain().signalRectification()});
        interfaceGate();
        dgsLevel();
        probe(scan->elements().probeNameTx());
        // The receive probe depends on the scan's own pitch-catch setting, not on the product
        // limit that the phased kinds use.
        if (boolValue(scan->elements().pitchCatch()))
            probe(scan->elements().probeNameRx());
        addLeaves(rows, {scan->sampling().bucketsPerBeam(), scan->sampling().samplesPerMm()});
        break;
    case enums::Scan::Type::TOFD:
        addLeaves(rows, {scan->paths().startPath(), scan->paths().rangePath(), scan->paths().stopPath(),
                         own(tofd, &config::TOFD::lateralWavePosition), own(tofd, &config::TOFD::activateStraightening),
                         own(tofd, &config::TOFD::lateralWaveIFTTolerance),
                         own(tofd, &config::TOFD::lateralWaveIFTPeakPolarity),
                         own(tofd, &config::TOFD::lwRemovalActive),
                         own(tofd, &config::TOFD::lwRemovalThreshold), own(tofd, &config::TOFD::lwRemovalZoneStart),
                         own(tofd, &config::TOFD::lwRemovalZoneRange),
                         own(tofd, &config::TOFD::theoreticalTimeLateralWave),
                         own(tofd, &config::TOFD::theoreticalTimeBackwall), scan->paths().delayOffset(), scan->paths().waveMode(),
                         scan->sampling().prf(), scan->sampling().subSamplingSelector(), scan->gain().rejectMode(), scan->gain().rejectThreshold(),
                         scan->sampling().averaging()});
        filters();
        interfaceGate();
        dgsLevel();
        // Transmit and receive probes are both listed without a condition, unlike in the other
        // kinds.
        probe(scan->elements().probeNameTx());
        probe(scan->elements().probeNameRx());
        addLeaves(rows, {own(tofd, &config::TOFD::probeCenterSpacing), own(tofd, &config::TOFD::beamIntersectionDepth),
                         own(tofd, &config::TOFD::beamIntersectionDepthPct), scan->sampling().bucketsPerBeam(),
                         scan->sampling().samplesPerMm()});
        break;
    // Ends the whole row set for this scan: the rows gathered so far are dropped, and the
    // exception also leaves drawNamedSections, so later scans are not drawn.
    default:
        throw Exception(QStringLiteral("%1 has an unknown scan type %2").arg(scanName).arg(type),
            Exception::SeverityFatal);
    }
    addLeaves(rows, {scan->sampling().acquisitionFreqSelect()});
    // The wizard may be null; the null leaf then gives no row.
    addLeaves(rows, {scan->paths().velocityWizard() ? scan->paths().velocityWizard()->velocityCalibrationStatus() : nullptr});
    // These leaves come through the ScanPA cast, so conventional and TOFD scans have no such rows.
    if (type == enums::Scan::Type::Sectorial || type == enums::Scan::Type::Linear)
        addLeaves(rows, {own(phased, &config::ScanPA::wedgeDelayCalStatus),
                         own(phased, &config::ScanPA::sensitivityCalStatus),
                         own(phased, &config::ScanPA::sensitivityAmplitudeTolerance)});
    // The choice is read from the DAC leaves but covers all three curves, so at most one curve's
    // calibration status is listed. Any other value adds nothing.
    switch (intValue(scan->dac().dacOrTcgSelection())) {
    case enums::Scan::CurveType::TCG:
        // The TCG object is tested before each use, as a scan can have the curve selected and the
        // pointer null; both rows are then left out.
        addLeaves(rows, {scan->tcg().tcg() ? scan->tcg().tcg()->calStatus() : nullptr});
        addLeaves(rows, {scan->tcg().tcg() ? scan->tcg().tcg()->refTolerance() : nullptr});
        break;
    case enums::Scan::CurveType::DAC:
        addLeaves(rows, {scan->dac().dacCalStatus()});
        break;
    case enums::Scan::CurveType::DGS:
        addLeaves(rows, {scan->dgs().dgsCalStatus()});
        break;
    default:
        break;
    }
    return rows;
}

bool YReportMaker::drawScanSections(int width, int& height, int x, int y)
{
    // The DGS tables go through the same name list, so scans appear in the same order in both
    // places.
    return drawNamedSections(mScanNames, &YReportMaker::scanSectionRows, width, height, x, y);
}
