/*
 * Holds the choice of a receiver filter for a scan, either a named setting or "auto", and resolves
 * "auto" to a concrete setting by the transmitting probe's frequency. The selection stores the
 * user's choice; its AutoSelected companion depends on it and holds the name in effect, which the
 * display texts read back. Loading converts older files first and then replaces a choice the unit
 * does not offer. While recorded data is analysed the companion stops following its inputs, so the
 * pick stored in the file stays in force.
 */
#include "config/scans/filtersettingselection.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"

#include "device/featuresselections.h"
#include "device/utfeature.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"
#include "ylib/logger.h"

#include <QDomDocument>
#include <QDomElement>

#include <cfloat>
#include <cmath>

namespace zel::config {

using param::Transaction;

namespace {

// Built before the event loop starts and only read afterwards.
const QString& gAuto = FilterSettingSelection::autoName();
const QMap<QString, FilterSettingSelection::Band>& gLegacyBands = FilterSettingSelection::legacyFilterBands();

// Expects the selection two levels below its scan, with the settings list's parent in between. Any
// other placement gives null, which callers treat as having no scan.
const Scan* scanOf(const param::Param* selection)
{
    const param::Param* list = selection ? selection->parentParam() : nullptr;
    return list ? dynamic_cast<const Scan*>(list->parentParam()) : nullptr;
}

// A leaf outside a configuration counts as not in analysis, so its automatic pick keeps following
// its inputs.
bool isAnalysis(const param::Param* leaf)
{
    try {
        Transaction guard(true);
        return ConfigContext::in(leaf).analysisLeaf()->value().value();
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

const QString& FilterSettingSelection::autoName()
{
    static const QString name = QStringLiteral("auto");
    return name;
}

const QMap<QString, FilterSettingSelection::Band>& FilterSettingSelection::legacyFilterBands()
{
    // The map is sorted by key, so the leading letter fixes the order in which legacyBandFor tries
    // the bands: narrow ones first, the wide ones last. Limits are in hertz.
    static const QMap<QString, Band> bands{
        { QStringLiteral("a_0.5_MHz"), { 220000.0, 690000.0 } },
        { QStringLiteral("b_1.0_MHz"), { 700000.0, 1600000.0 } },
        { QStringLiteral("c_2.25_MHz"), { 1600000.0, 3400000.0 } },
        { QStringLiteral("d_5.0_MHz"), { 3700000.0, 6000000.0 } },
        { QStringLiteral("e_7.5_MHz"), { 3700000.0, 9000000.0 } },
        { QStringLiteral("f_10.0_MHz"), { 7000000.0, 14000000.0 } },
        { QStringLiteral("g_15.0_MHz"), { 10000000.0, 22000000.0 } },
        { QStringLiteral("hWIDE"), { 460000.0, 7000000.0 } },
        { QStringLiteral("iWIDER"), { 1600000.0, 14000000.0 } },
        { QStringLiteral("jWIDEST"), { 1000000.0, 22000000.0 } },
    };
    return bands;
}

// Returns the first band that holds the frequency, both limits included, without its ordering
// letter. 5 MHz falls in band d and gives "_5.0_MHz"; 1.6 MHz lies in both b and c and gives
// "_1.0_MHz"; 3.5 MHz misses a to g and gives "WIDE". A frequency outside every band gives a null
// string.
QString FilterSettingSelection::legacyBandFor(double frequency)
{
    for (auto it = gLegacyBands.cbegin(); it != gLegacyBands.cend(); ++it) {
        if (it.value().first <= frequency && frequency <= it.value().second)
            return it.key().mid(1);
    }
    return QString();
}

FilterSettingSelection::FilterSettingSelection(param::Param* parent, const QString& name)
    : Base(parent, name)
{
    Transaction guard(false);
    mAutoSelected = new AutoSelected(this, QStringLiteral("autoSelected"));
    // The list's map watcher follows the automatic pick: the selection itself
    // cannot depend on its companion, which depends on it.
    if (auto* list = dynamic_cast<device::FeaturesSelections*>(parent))
        list->mapWatcher()->addDependency(mAutoSelected);
}

FilterSettingSelection::~FilterSettingSelection()
{
    // The companion goes first: it reads this selection while it leaves.
    delete mAutoSelected;
    mAutoSelected = nullptr;
}

void FilterSettingSelection::loadXml(const QDomElement& element)
{
    Transaction guard(false);
    const unsigned version = xmlVersionOf(element);
    // A QDomElement shares its nodes with the document, so the conversion works on a deep copy and
    // leaves the caller's XML unchanged.
    QDomElement copy = element.cloneNode(true).toElement();
    if (version < 2) {
        const QString stored = copy.attribute(QStringLiteral("leafValue"));
        if (!stored.isEmpty()) {
            // Older files store the displayed text, while items are now named with underscores and
            // a leading one: "5.0 MHz" becomes "_5.0_MHz".
            if (stored.at(0).isNumber()) {
                copy.setAttribute(QStringLiteral("leafValue"),
                    QLatin1Char('_') + QString(stored).replace(QLatin1Char(' '), QLatin1Char('_')));
            } else if (stored == QLatin1String("Automatic")) {
                copy.setAttribute(QStringLiteral("leafValue"), gAuto);
                // The band the old automatic choice stood for, by the
                // transmitting probe's frequency.
                try {
                    if (const Scan* scan = scanOf(this)) {
                        const double f = scan->probeTx()->frequency()->value().value();
                        copy.setAttribute(QStringLiteral("auto"), legacyBandFor(f));
                    }
                } catch (const param::ChildNotFoundException&) {
                    // No transmitting probe: only the choice changes.
                }
            }
        }
    }
    Base::loadXml(copy);
    // A choice the stage does not offer (a file from another unit, or the
    // choices kept over a change of unit) goes back to the default, whatever
    // document it came from: the device is never handed an empty name.
    QString reason;
    if (!isValid(reason)) {
        // The name is taken from the converted copy, since the next line overwrites the value that
        // would otherwise show it.
        const QString dropped = copy.attribute(QStringLiteral("leafValue"));
        setValue(defaultValue());
        if (!dropped.isEmpty())
            logger::warn(QStringLiteral("%1: the unit offers no filter \"%2\", set back to \"%3\"")
                             .arg(path(), dropped, value().value()));
    }
}

// The selection of a volatile stage is not saved: a null element is returned instead.
QDomElement FilterSettingSelection::saveXml(param::ParamDoc& doc) const
{
    Transaction guard(true);
    if (const param::ParamList* settings = list()) {
        const auto* stage = settings->parent<device::UT::Feature>();
        if (stage->isVolatile()->value().value())
            return QDomElement();
    }
    return Base::saveXml(doc);
}

ZEL_PARAM_TEXT(FilterSettingSelection, helpFile, "FilterSelect", "help/en/scan_filter.html")
ZEL_PARAM_TEXT(FilterSettingSelection, helpString, "FilterSelect",
    "Selects the bandpass filter range that maximizes the signal-to-noise ratio for the probe used.")

int FilterSettingSelection::checkValue(QString& reason) const
{
    {
        Transaction guard(true);
        // The default is accepted before the base check, so it stays valid even when the settings
        // list lacks it or is absent. This is also what lets loadXml fall back on it.
        if (value().value() == defaultValue().value())
            return 2;
    }
    return Base::checkValue(reason);
}

QString FilterSettingSelection::automaticText() const
{
    // An empty pick (no probe selected yet) is an item the list lacks too:
    // the row reads plainly and the log says why.
    const QString picked = mAutoSelected->value().value();
    // A missing list and a missing item are both thrown here so that they share one fallback, the
    // base text.
    try {
        if (!list())
            throw param::ChildNotFoundException(path() + QStringLiteral(" has no settings list"));
        const param::Param* item = list()->findChild(picked, 0);
        if (!item)
            throw param::ChildNotFoundException(list()->path() + QStringLiteral(" has no ") + picked);
        return QCoreApplication::translate("Parameter::FilterSelect", "Auto: %1").arg(item->uiNameShort());
    } catch (const param::ChildNotFoundException&) {
        logger::error(path() + QStringLiteral(" auto-selected item not in the param list"));
        return Base::contentsString();
    }
}

QString FilterSettingSelection::contentsString() const
{
    Transaction guard(true);
    if (isAutomatic())
        return automaticText();
    try {
        return item()->uiNameShort();
    } catch (const param::ChildNotFoundException&) {
        return Base::contentsString();
    }
}

param::Leaf::ChoiceList FilterSettingSelection::choices(bool validOnly) const
{
    Transaction guard(true);
    ChoiceList list = Base::choices(validOnly);
    // Shows the resolved pick in the list's first entry, which relies on the base listing the
    // automatic choice first.
    if (isAutomatic() && !list.isEmpty())
        list[0].name = automaticText();
    return list;
}

bool FilterSettingSelection::setValue(const BaseType<QString>& name)
{
    Transaction guard(false);
    // Setting the present value again ends here, so the notice goes out only for a real change,
    // and before the new name is stored.
    if (value().value() == name.value())
        return false;
    DeviceSetupNotice::send(this);
    return Base::setValue(name);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(FilterSettingSelection, FilterSettingSelection::Base)

// --- the automatic pick ---

FilterSettingSelection::AutoSelected::AutoSelected(FilterSettingSelection* selection, const QString& name)
    : LeafOutput(selection, name)
{
    Transaction guard(false);
    // Starts out marked as affected, before any input is registered, so the first value does not
    // wait for an input to change.
    markAffected();
    if (const Scan* scan = scanOf(selection)) {
        mProbeSelection = scan->elements().probeNameTx();
        // The frequency is watched through the selection rather than on the probe itself, so the
        // watch can follow a change of probe. The destructor must unregister the same inner
        // watcher.
        mProbeSelection->watchItemPaths(&inputWatcher(), { QStringLiteral("frequency") });
        try {
            addDependency(ConfigContext::in(scan).analysisLeaf());
        } catch (const Exception&) {
            // A scan outside a configuration: no analysis to follow.
        }
    }
    addDependency(selection);
}

FilterSettingSelection::AutoSelected::~AutoSelected()
{
    try {
        Transaction guard(false);
        if (mProbeSelection)
            mProbeSelection->unregisterWatcher(&inputWatcher());
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

const FilterSettingSelection* FilterSettingSelection::AutoSelected::selection() const
{
    return parent<FilterSettingSelection>();
}

bool FilterSettingSelection::AutoSelected::inAnalysis() const
{
    return isAnalysis(this);
}

// Scores every item of the list against frequency f, the lowest score winning. A prioritised
// setting whose band holds f ends the search at once, leaving scores only for the items up to it.
// On a tie the earlier item wins, and an empty list gives an empty name.
FilterSettingSelection::AutoSelected::Pick FilterSettingSelection::AutoSelected::pick(
    const param::ParamList* settings, double f)
{
    Pick result;
    const QList<param::Param*> items = settings->children();
    for (param::Param* child : items) {
        // Each item gets a score, even one that is skipped, so that the indexes of scores and
        // items stay aligned. The largest double marks an item that cannot win on its score.
        result.scores << DBL_MAX;
        const auto* setting = dynamic_cast<const device::UT::FilterSetting*>(child);
        if (!setting || child->objectName() == gAuto)
            continue;
        const double low = setting->lowCutFreq()->value().value();
        const double high = setting->highCutFreq()->value().value();
        // A setting without limits gets a fixed score, high enough to lose to ordinary bands in
        // the megahertz range yet below the mark of skipped items, so it serves as a last resort.
        if (low == -DBL_MAX && high == DBL_MAX) {
            result.scores.last() = 999999999999.0;
            continue;
        }
        if (setting->prioritize()->value().value() && low <= f) {
            double m = std::min(std::fabs(high), std::fabs(f));
            if (m == 0.0)
                m = 1.0;
            // The upper limit allows for rounding, with a tolerance relative to the smaller
            // magnitude: at 5 MHz it is 0.000005 Hz. The lower limit is compared exactly.
            if (f <= high || std::fabs(f - high) <= 1e-12 * m) {
                result.name = child->objectName();
                return result;
            }
        }
        // In double: a difference beyond the 32-bit range (an unbounded
        // cut-off of an edited profile) stays a huge, finite score.
        const double c = setting->centerFreq()->value().value();
        const double a = std::trunc(std::fabs(high - f));
        const double b = std::trunc(std::fabs(low - f));
        const double cc = std::trunc(std::fabs(c - f));
        // A third of the summed distances to both limits, plus the distance to the centre. For f =
        // 5 MHz and a band from 3.7 to 6 MHz centred on 4.85 MHz: floor(2300000 ÷ 3) + 150000 =
        // 916666.
        result.scores.last() = std::floor((a + b) / 3.0) + cc;
    }
    // The strict comparison below keeps the earliest of equal scores. If no item scores below the
    // mark, index 0 stands and the first item is taken.
    double best = DBL_MAX;
    int index = 0;
    for (int i = 0; i < result.scores.size(); ++i) {
        if (result.scores.at(i) < best) {
            best = result.scores.at(i);
            index = i;
        }
    }
    if (!items.isEmpty())
        result.name = items.at(index)->objectName();
    return result;
}

// A named choice is passed on as it is; only "auto" needs the scan, the probe and the list. If one
// of these is missing, the pick becomes empty and the failure is reported, which automaticText
// later turns into plain text and a log entry.
bool FilterSettingSelection::AutoSelected::recalculate()
{
    const FilterSettingSelection* owner = selection();
    const QString text = owner->toString();
    if (text != gAuto) {
        mValue = text;
        return true;
    }
    try {
        const Scan* scan = scanOf(owner);
        if (!scan)
            throw param::ChildNotFoundException(owner->path() + QStringLiteral(" belongs to no scan"));
        double f = 0.0;
        {
            Transaction guard(true);
            f = scan->probeTx()->frequency()->value().value();
        }
        if (!owner->list())
            throw param::ChildNotFoundException(QStringLiteral("FilterSettings list not found"));
        mValue = pick(owner->list(), f).name;
        return true;
    } catch (const param::ChildNotFoundException&) {
        mValue = QString();
        return false;
    }
}

// A stored pick is restored only for analysis under "auto"; otherwise it is worked out anew from
// the current probe. The owner's choice is read here, so it must already be loaded.
void FilterSettingSelection::AutoSelected::loadXml(const QDomElement& element)
{
    if (!inAnalysis() || selection()->toString() != gAuto)
        return;
    Transaction guard(false);
    if (element.hasAttribute(QStringLiteral("leafValue")))
        fromString(element.attribute(QStringLiteral("leafValue")));
}

QDomElement FilterSettingSelection::AutoSelected::saveXml(param::ParamDoc& doc) const
{
    // Under "auto" the leaf's own writer is used, so that the pick can be restored for analysis.
    // With a named choice the leaf level is bypassed, as the owner already stores that name.
    if (selection()->toString() == gAuto)
        return param::Leaf::saveXml(doc);
    return param::Param::saveXml(doc);
}

bool FilterSettingSelection::AutoSelected::isApplicable(const Param* child) const
{
    if (selection()->toString() != gAuto)
        return false;
    return Param::isApplicable(child);
}

void FilterSettingSelection::AutoSelected::notifyDependencyAffected(const Param*)
{
    // Frozen while recorded data is analysed: the file's pick stays.
    if (mBusy || inAnalysis())
        return;
    // The flag stops a notification that comes back while markDirty is running, since the
    // companion and its owner are linked. It is cleared on an exception too; left set, it would
    // block every later update.
    mBusy = true;
    try {
        markDirty();
    } catch (...) {
        mBusy = false;
        throw;
    }
    mBusy = false;
}

// Stores the name without checking it against the list, and clears the dirty state so that the
// next read does not recalculate over the restored pick. An equal name changes nothing and returns
// false.
bool FilterSettingSelection::AutoSelected::fromString(const QString& text)
{
    Transaction guard(false);
    if (mValue.value() == text)
        return false;
    mValue = text;
    setDirty(false);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(FilterSettingSelection::AutoSelected, LeafOutput)

} // namespace zel::config
