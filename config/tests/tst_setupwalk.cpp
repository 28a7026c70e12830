// Every value an inspector sets in a new file comes back: for each built-in
// product and scan kind, time-based and encoded, and for each choice of the
// wedge, weld, probe and scan kind selectors, a new file made as the
// program makes it has every editable leaf set to another valid value (one
// change at a time, then all in one change), is saved as Save saves a new
// file, closed and opened afresh, and every leaf reads as it did; a second
// save of the reopened file changes nothing either.
#include "filefixture.h"

#include "config/configproductid.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/weld.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/wizardvelocityparams.h"
#include "paramsys/leaf.h"
#include "paramsys/paramlist.h"
#include "ylib/versioncheckscope.h"

#include <QMap>

#include <cmath>
#include <functional>

using namespace filetest;
using param::Leaf;
using param::Param;

namespace {

enum class Kind { Sectorial, Linear, Mono, Tofd };
using WedgeType = enums::Wedge::Type;
using WeldType = enums::Weld::Type;
using ProbeType = enums::Probe::UserType;

// One row: the kind selectors a new file is given before the walk, which
// keeps them, so that the leaves under each kind are set, saved and read.
struct Configuration
{
    Kind kind;
    bool encoded;
    // The wedge every probe sits on (a new file's are "None"); with angled
    // wedges the TOFD pair's second probe is placed from the first through
    // the wedges' geometry.
    WedgeType::E wedge = WedgeType::None;
    WeldType::E weld = WeldType::None;
    // The probes' user type; -1 keeps the kind's own (1D array, circular).
    int probeType = -1;
    bool pitchCatch = false;
};

std::string textOf(const Configuration& c)
{
    static const char* const kinds[] = { "Sectorial", "Linear", "MonoPE", "TOFD" };
    static const char* const wedges[] = { "", "OnAngularWedges", "OnFlatWedges" };
    static const char* const welds[] = { "", "SingleV", "DoubleV", "CustomVBevel", "SingleU", "DoubleU", "CustomUJ" };
    static const char* const probes[] = { "1DArray", "2DArray", "MonoCircular", "MonoSquare", "DualCrystal" };
    std::string kind = kinds[int(c.kind)];
    if (c.pitchCatch)
        kind = c.kind == Kind::Mono ? "MonoPC" : kind + "PC";
    return kind + (c.probeType >= 0 ? std::string("Of") + probes[c.probeType] : std::string())
        + wedges[c.wedge] + (c.weld != WeldType::None ? std::string("Weld") + welds[c.weld] : std::string())
        + (c.encoded ? "Encoded" : "TimeBased");
}

std::string nameOf(const ::testing::TestParamInfo<Configuration>& info)
{
    return textOf(info.param);
}

void PrintTo(const Configuration& c, std::ostream* out)
{
    *out << textOf(c);
}

// Leaves whose value a reopened file derives anew by design, with why.
const struct
{
    const char* path;
    const char* why;
} derivedOnLoad[] = {
    // Run-time commands of an encoder, never stored: each opened file starts
    // outside calibration and without a pending reset.
    { "/encoders/scanAxis/inCalibration", "a calibration in progress" },
    { "/encoders/scanAxis/resetPosition", "a position reset asked for" },
    { "/encoders/indexAxis/inCalibration", "a calibration in progress" },
    { "/encoders/indexAxis/resetPosition", "a position reset asked for" },
};

bool isDerivedOnLoad(const QString& path)
{
    for (const auto& leaf : derivedOnLoad)
        if (path == QLatin1String(leaf.path))
            return true;
    return false;
}

// What a leaf holds, as the comparison reads it.
struct Held
{
    QString text;
    QVariant value;
};
using Snapshot = QMap<QString, Held>;

bool isNumber(const QVariant& v)
{
    switch (v.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isInteger(const QVariant& v)
{
    return isNumber(v) && v.userType() != QMetaType::Double && v.userType() != QMetaType::Float;
}

bool same(const Held& a, const Held& b)
{
    if (isNumber(a.value) && isNumber(b.value)) {
        const double x = a.value.toDouble(), y = b.value.toDouble();
        if (x == y || (std::isnan(x) && std::isnan(y)))
            return true;
        return std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y));
    }
    return a.text == b.text;
}

// A leaf's place below the configuration, list items by their index: item
// names come from a program-wide counter and differ between two files.
QString placeOf(const Param* p, const Param* root)
{
    QStringList parts;
    for (const Param* at = p; at && at != root; at = at->parentParam()) {
        const Param* parent = at->parentParam();
        if (parent && qobject_cast<const param::ParamList*>(parent))
            parts.prepend(QStringLiteral("[%1]").arg(parent->children().indexOf(const_cast<Param*>(at))));
        else
            parts.prepend(at->objectName());
    }
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

Param* paramAt(Param* root, const QString& place)
{
    Param* at = root;
    for (const QString& part : place.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QList<Param*> kids = at->children();
        Param* next = nullptr;
        if (part.startsWith(QLatin1Char('[')) && qobject_cast<param::ParamList*>(at)) {
            const int i = part.mid(1, part.size() - 2).toInt();
            next = kids.value(i);
        } else {
            for (Param* kid : kids)
                if (kid->objectName() == part)
                    next = kid;
        }
        if (!next)
            return nullptr;
        at = next;
    }
    return at;
}

void walk(Param* p, const std::function<void(Param*)>& visit)
{
    visit(p);
    for (Param* child : p->children())
        if (!child->isOnDeathRow() && !child->isDying())
            walk(child, visit);
}

// An adjusted input is set through itself; the real leaf below it holds the
// request and is no row of a page.
bool isRequestOfAdjusted(const Leaf* leaf)
{
    return leaf->className().endsWith(QLatin1String("RealLeaf"));
}

bool isAdjusted(const Leaf* leaf)
{
    return leaf->className().contains(QLatin1String("LeafInputAdj")) && !isRequestOfAdjusted(leaf);
}

// What an inspector can set on a page: an input or basic leaf that applies,
// is shown, is not locked and holds a value.
bool isEditable(const Leaf* leaf)
{
    const int type = leaf->leafType();
    if (isRequestOfAdjusted(leaf))
        return false;
    if (type != Leaf::TypeInput && type != Leaf::TypeRunTimeInput && type != Leaf::TypeBasic && !isAdjusted(leaf))
        return false;
    if (!leaf->isUiEnabled() || !leaf->isShown())
        return false;
    if (leaf->widgetProperties().testFlag(Param::WP_STOPMODE_DISABLED))
        return false;
    return leaf->variantValue().isValid();
}

// The acquisition state, the analysis mode and the product switch the file's
// mode: the configurations choose them, the walk does not.
bool switchesMode(const QString& place)
{
    return place == QLatin1String("/userState") || place == QLatin1String("/analysis")
        || place == QLatin1String("/productId") || place == QLatin1String("/productMap");
}

Snapshot snapshotOf(config::Config* root)
{
    Transaction guard(true);
    Snapshot snapshot;
    walk(root, [&](Param* p) {
        auto* leaf = qobject_cast<Leaf*>(p);
        if (!leaf || leaf->leafType() == Leaf::TypeUI)
            return;
        const QString place = placeOf(leaf, root);
        if (isDerivedOnLoad(place))
            return;
        Held held;
        try {
            held.text = leaf->toString();
            held.value = leaf->variantValue();
        } catch (const Exception& e) {
            held.text = QStringLiteral("<throws: ") + e.message() + QLatin1Char('>');
        }
        snapshot.insert(place, held);
    });
    return snapshot;
}

// Another valid value: the next valid choice, the flipped flag, the text with
// a marker, the number one step inside its range. Invalid when there is none.
QVariant otherValue(const Leaf* leaf)
{
    const QVariant current = leaf->variantValue();
    if (leaf->isEnumerable()) {
        const Leaf::ChoiceList choices = leaf->choices(true);
        const int at = choices.indexOf(current);
        for (int step = 1; step < choices.size(); ++step) {
            const QVariant next = choices.at((at + step + choices.size()) % choices.size()).value;
            if (next != current)
                return next;
        }
        return QVariant();
    }
    if (current.userType() == QMetaType::Bool)
        return QVariant(!current.toBool());
    if (current.userType() == QMetaType::QString) {
        const QString marker = QStringLiteral("rt");
        const int longest = leaf->precision();
        QString text = current.toString() + marker;
        if (longest > 0 && text.size() > longest)
            text = marker.left(longest);
        return text == current.toString() ? QVariant(QStringLiteral("q")) : QVariant(text);
    }
    if (!isNumber(current))
        return QVariant();
    const Leaf::Traits traits = Leaf::Traits::fromVariant(leaf->traits(false));
    const bool hasMin = isNumber(traits.min()), hasMax = isNumber(traits.max());
    const double lo = hasMin ? traits.min().toDouble() : -1e300, hi = hasMax ? traits.max().toDouble() : 1e300;
    const double c = current.toDouble();
    double step = traits.step().isValid() ? std::fabs(traits.step().toDouble()) : 0.0;
    if (!(step > 0) || !std::isfinite(step))
        step = hasMin && hasMax && hi > lo ? (hi - lo) / 10.0 : (c != 0 ? std::fabs(c) * 0.1 : 1.0);
    if (isInteger(current))
        step = std::max(1.0, std::round(step));
    double x = c + step > hi ? c - step : c + step;
    if (x < lo)
        x = isInteger(current) ? std::round((lo + hi) / 2) : (lo + hi) / 2;
    if (x == c || !std::isfinite(x))
        return QVariant();
    if (!isInteger(current))
        return QVariant(x);
    QVariant v = QVariant::fromValue(qlonglong(x));
    v.convert(current.userType());
    return v;
}

// Leaves whose list names choices their check may refuse, by design: the
// value they hold is always named (with the invalid mark when refused).
bool listsWhatItsCheckRefuses(const Leaf* leaf)
{
    const QString name = leaf->className();
    // Another probe's channel: the conflict is the check's, and two probes
    // swap channels through it.
    return name == config::Probe::Connector::staticClassName()
        // Both waves always; the shear wave needs the wedges' cut angles.
        || name == config::Scan::WaveMode::staticClassName()
        // Every probe of the kind; the scan's channel checks judge them.
        || name == config::Scan::ProbeNameTx::staticClassName()
        || name == config::Scan::ProbeNameRx::staticClassName()
        // Every reflector kind; the wedge decides which applies.
        || name == config::wizard::velocity::common::Params::CalibrationType::staticClassName();
}

class SetupWalk : public FileFixture, public ::testing::WithParamInterface<Configuration>
{
protected:
    // As the New command: a file of the product in the list, then the kind
    // and the encoding chosen on its pages.
    File* newFileOf(const QString& product)
    {
        File* file = nullptr;
        {
            Transaction guard;
            param::ParamList* list = files();
            list->beginChildrenChange();
            file = new File(list, list->uniqueChildName(QStringLiteral("config_File")), product);
            list->endChildrenChange();
            EXPECT_TRUE(Transaction::finish());
        }
        const Configuration& row = GetParam();
        const Kind kind = row.kind;
        if (kind == Kind::Mono || kind == Kind::Tofd) {
            addMonoProbe(file, enums::Probe::Connector::ChATxRx);
            if (kind == Kind::Tofd || row.pitchCatch)
                addMonoProbe(file, enums::Probe::Connector::ChARx);
        }
        const bool mono = kind == Kind::Mono || kind == Kind::Tofd;
        if (row.probeType >= 0) {
            // The user type replaces the probe by one of its class.
            Transaction guard;
            config::ProbeList* probes = file->config()->probes();
            for (int i = 0; i < probes->count(); ++i) {
                auto* probe = static_cast<config::Probe*>(probes->at(i));
                if (probe->isMono() == mono)
                    probe->userType()->setValue(ProbeType::Value(ProbeType::E(row.probeType)));
            }
            QString reason;
            EXPECT_TRUE(Transaction::finish(reason)) << reason.toStdString();
        }
        if (row.wedge != WedgeType::None) {
            Transaction guard;
            config::ProbeList* probes = file->config()->probes();
            for (int i = 0; i < probes->count(); ++i) {
                auto* probe = static_cast<config::Probe*>(probes->at(i));
                if (probe->isMono() == mono)
                    probe->wedge()->wedgeType()->setValue(WedgeType::Value(row.wedge));
            }
            QString reason;
            EXPECT_TRUE(Transaction::finish(reason)) << reason.toStdString();
        }
        if (row.weld != WeldType::None) {
            Transaction guard;
            file->config()->part()->weld()->weldType()->setValue(WeldType::Value(row.weld));
            QString reason;
            EXPECT_TRUE(Transaction::finish(reason)) << reason.toStdString();
        }
        if (kind != Kind::Sectorial || row.pitchCatch) {
            Transaction guard;
            using UserType = enums::Scan::UserType;
            const int type = kind == Kind::Sectorial ? UserType::SectorialPC
                : kind == Kind::Linear               ? (row.pitchCatch ? UserType::LinearPC : UserType::LinearPE)
                : kind == Kind::Mono                 ? (row.pitchCatch ? UserType::MonoPC : UserType::MonoPE)
                                                     : UserType::TOFD;
            file->config()->scans()->at(0)->userType()->setValue(UserType::Value(UserType::E(type)));
            QString reason;
            EXPECT_TRUE(Transaction::finish(reason)) << reason.toStdString();
        }
        if (mono) {
            // A single-element scan uses no array probe.
            Transaction guard;
            config::ProbeList* probes = file->config()->probes();
            for (int i = probes->count() - 1; i >= 0; --i)
                if (!static_cast<config::Probe*>(probes->at(i))->isMono())
                    probes->removeChild(probes->at(i));
            QString reason;
            EXPECT_TRUE(Transaction::finish(reason)) << reason.toStdString();
        }
        if (GetParam().encoded) {
            Transaction guard;
            file->config()->encoders()->setup()->setValue(enums::Encoder::Setup::ScanAxisOnly);
            QString reason;
            EXPECT_TRUE(Transaction::finish(reason)) << reason.toStdString();
        }
        return file;
    }

    void addMonoProbe(File* file, int connector)
    {
        Transaction guard;
        auto* probe = static_cast<config::Probe*>(
            file->config()->probes()->addChild(config::ProbeMono::staticClassName()));
        probe->connector()->setVariantValue(QVariant(uint(connector)));
        QString reason;
        EXPECT_TRUE(Transaction::finish(reason)) << reason.toStdString();
    }

    // Every leaf's place, the set-up lock last: once set, it locks the rest.
    static QStringList placesOf(File* file)
    {
        Transaction guard(true);
        QStringList places, last;
        walk(file->config(), [&](Param* p) {
            auto* leaf = qobject_cast<Leaf*>(p);
            if (!leaf || leaf->leafType() == Leaf::TypeUI)
                return;
            const QString place = placeOf(leaf, file->config());
            if (switchesMode(place))
                return;
            // The row chose the wedges: the walk keeps them.
            if (GetParam().wedge != WedgeType::None && place.endsWith(QLatin1String("/wedgeType")))
                return;
            (place.endsWith(QLatin1String("/lockSetup")) ? last : places) << place;
        });
        return places + last;
    }

    // Sets the leaf at `place` to another valid value when it is editable;
    // a value offered and refused is a failure.
    static void setOther(File* file, const QString& place)
    {
        auto* leaf = qobject_cast<Leaf*>(paramAt(file->config(), place));
        if (!leaf || !isEditable(leaf))
            return;
        if (leaf->isEnumerable() && listsWhatItsCheckRefuses(leaf)) {
            setOtherTaken(leaf, place);
            return;
        }
        const QVariant value = otherValue(leaf);
        if (!value.isValid())
            return;
        bool accepted = false;
        try {
            accepted = leaf->setVariantValue(value);
        } catch (const Exception& e) {
            ADD_FAILURE() << place.toStdString() << " threw " << e.message().toStdString();
        }
        EXPECT_TRUE(accepted) << place.toStdString() << " refused " << value.toString().toStdString();
    }

    // The next offered choice the leaf's own check takes, when there is one;
    // else the leaf keeps its value.
    static void setOtherTaken(Leaf* leaf, const QString& place)
    {
        const QVariant current = leaf->variantValue();
        const Leaf::ChoiceList choices = leaf->choices(true);
        const int at = choices.indexOf(current);
        for (int step = 1; step < choices.size(); ++step) {
            const QVariant next = choices.at((at + step + choices.size()) % choices.size()).value;
            if (next == current)
                continue;
            try {
                QString reason(QLatin1String(""));
                if (leaf->setVariantValue(next) && leaf->checkValue(reason) != 0)
                    return;
            } catch (const Exception& e) {
                ADD_FAILURE() << place.toStdString() << " threw " << e.message().toStdString();
            }
        }
        leaf->setVariantValue(current);
    }

    // Saved as Save saves it (a new file under a name of its own, an opened
    // one in place), closed, and opened as Open opens it.
    File* saveCloseAndReopen(File* file, const QString& name = QString())
    {
        QString target = name.isEmpty() ? QString() : path(name);
        {
            Transaction guard;
            if (target.isEmpty()) {
                target = file->filePath();
                file->save();
            } else {
                file->saveAs(target, true);
            }
            EXPECT_TRUE(Transaction::finish());
        }
        {
            Transaction guard;
            files()->removeChild(file);
            EXPECT_TRUE(Transaction::finish());
        }
        Transaction guard;
        VersionCheckScope strict(true);
        auto* reopened = static_cast<File*>(files()->addChild());
        reopened->load(target);
        EXPECT_TRUE(Transaction::finish());
        return reopened;
    }

    // Saves, reopens, compares; then the same through a second save.
    void expectRoundTrip(File* file, const QString& name)
    {
        const Snapshot before = snapshotOf(file->config());
        File* reopened = saveCloseAndReopen(file, name + QStringLiteral(".utcfg"));
        const Snapshot after = snapshotOf(reopened->config());
        expectSame(before, after, "reopened");
        File* again = saveCloseAndReopen(reopened);
        expectSame(after, snapshotOf(again->config()), "saved again");
        Transaction guard;
        files()->removeChild(again);
    }

    static void expectSame(const Snapshot& before, const Snapshot& after, const char* when)
    {
        QStringList differences;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const auto found = after.find(it.key());
            if (found == after.end())
                differences << it.key() + QStringLiteral(": ") + it->text + QStringLiteral(" -> <missing>");
            else if (!same(*it, *found))
                differences << it.key() + QStringLiteral(": ") + it->text + QStringLiteral(" -> ") + found->text;
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (!before.contains(it.key()))
                differences << it.key() + QStringLiteral(": <absent> -> ") + it->text;
        EXPECT_TRUE(differences.isEmpty())
            << when << ":\n" << differences.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_P(SetupWalk, everyEditableLeafComesBackThroughSaveAndReopen)
{
    const auto& products = config::Config::ProductId::productList();
    ASSERT_FALSE(products.isEmpty());
    for (const auto& product : products) {
        const QString id = product.value.toString();
        SCOPED_TRACE(id.toStdString());
        // One change at a time, each in a transaction of its own.
        File* stepwise = newFileOf(id);
        for (const QString& place : placesOf(stepwise)) {
            SCOPED_TRACE(place.toStdString());
            Transaction guard;
            setOther(stepwise, place);
            QString reason;
            EXPECT_TRUE(Transaction::finish(reason)) << place.toStdString() << ": " << reason.toStdString();
        }
        expectRoundTrip(stepwise, id + QStringLiteral("-stepwise"));
        // Every change in one transaction.
        File* together = newFileOf(id);
        {
            Transaction guard;
            for (const QString& place : placesOf(together))
                setOther(together, place);
            QString reason;
            EXPECT_TRUE(Transaction::finish(reason)) << reason.toStdString();
        }
        expectRoundTrip(together, id + QStringLiteral("-together"));
    }
}

// A choice offered as valid is a choice the leaf takes: every valid choice
// of every editable leaf, set in turn, passes the leaf's own check (a leaf
// that lists what it then refuses as "an invalid value" offers a dead end).
// What other leaves make of it is theirs to say; the leaf is put back after.
// A leaf its file already refuses is passed over, and so is one whose list
// names what its check refuses (above).
TEST_P(SetupWalk, everyChoiceOfferedIsAChoiceTaken)
{
    const auto& products = config::Config::ProductId::productList();
    ASSERT_FALSE(products.isEmpty());
    for (const auto& product : products) {
        const QString id = product.value.toString();
        SCOPED_TRACE(id.toStdString());
        File* file = newFileOf(id);
        QStringList refused;
        for (const QString& place : placesOf(file)) {
            Transaction guard;
            auto* leaf = qobject_cast<Leaf*>(paramAt(file->config(), place));
            // A leaf its file already refuses (a TOFD probe of this walk's
            // files has no wedge) tells nothing of its choices.
            QString already(QLatin1String(""));
            if (!leaf || !isEditable(leaf) || !leaf->isEnumerable() || listsWhatItsCheckRefuses(leaf)
                || leaf->checkValue(already) == 0) {
                Transaction::commitOrRollBackQuietly();
                continue;
            }
            const QVariant original = leaf->variantValue();
            for (const Leaf::Choice& choice : leaf->choices(true)) {
                QString reason(QLatin1String(""));
                try {
                    if (!leaf->setVariantValue(choice.value) && leaf->variantValue() != choice.value)
                        reason = QStringLiteral("not stored");
                    else if (leaf->checkValue(reason) != 0)
                        reason.clear();
                    else if (reason.isEmpty())
                        reason = QStringLiteral("invalid");
                } catch (const Exception& e) {
                    reason = e.message();
                }
                if (!reason.isEmpty())
                    refused << place + QStringLiteral(" offers \"") + choice.name + QStringLiteral("\": ") + reason;
            }
            leaf->setVariantValue(original);
            Transaction::commitOrRollBackQuietly();
        }
        EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
        Transaction guard;
        files()->removeChild(file);
    }
}

// Each scan kind, time-based and encoded.
INSTANTIATE_TEST_SUITE_P(EveryKind, SetupWalk,
                         ::testing::Values(Configuration { Kind::Sectorial, false }, Configuration { Kind::Sectorial, true },
                                           Configuration { Kind::Linear, false }, Configuration { Kind::Linear, true },
                                           Configuration { Kind::Mono, false }, Configuration { Kind::Mono, true },
                                           Configuration { Kind::Tofd, false }, Configuration { Kind::Tofd, true },
                                           Configuration { Kind::Tofd, false, WedgeType::Angular },
                                           Configuration { Kind::Tofd, true, WedgeType::Angular }),
                         nameOf);

// Each choice of the other kind selectors, which the walk itself keeps: the
// wedge kinds under each probe kind, the pitch-and-catch scan types, the
// probe user types and the weld shapes.
INSTANTIATE_TEST_SUITE_P(EveryKindSelector, SetupWalk,
                         ::testing::Values(Configuration { Kind::Sectorial, false, WedgeType::Angular },
                                           Configuration { Kind::Sectorial, false, WedgeType::Flat },
                                           Configuration { Kind::Linear, false, WedgeType::Angular },
                                           Configuration { Kind::Linear, false, WedgeType::Flat },
                                           Configuration { Kind::Mono, false, WedgeType::Angular },
                                           Configuration { Kind::Mono, false, WedgeType::Flat },
                                           Configuration { Kind::Tofd, false, WedgeType::Flat },
                                           Configuration { Kind::Sectorial, false, WedgeType::Angular, WeldType::None,
                                                           -1, true },
                                           Configuration { Kind::Linear, false, WedgeType::Angular, WeldType::None,
                                                           -1, true },
                                           Configuration { Kind::Mono, false, WedgeType::Angular, WeldType::None,
                                                           -1, true },
                                           Configuration { Kind::Sectorial, false, WedgeType::Angular, WeldType::None,
                                                           ProbeType::PhasedArray2D },
                                           Configuration { Kind::Mono, false, WedgeType::None, WeldType::None,
                                                           ProbeType::MonoSquare },
                                           Configuration { Kind::Mono, false, WedgeType::Angular, WeldType::None,
                                                           ProbeType::DualCrystal },
                                           Configuration { Kind::Sectorial, false, WedgeType::Angular, WeldType::SingleV },
                                           Configuration { Kind::Sectorial, false, WedgeType::Angular, WeldType::DoubleV },
                                           Configuration { Kind::Sectorial, false, WedgeType::Angular,
                                                           WeldType::CustomVBevel },
                                           Configuration { Kind::Sectorial, false, WedgeType::Angular, WeldType::SingleU },
                                           Configuration { Kind::Sectorial, false, WedgeType::Angular, WeldType::DoubleU },
                                           Configuration { Kind::Sectorial, false, WedgeType::Angular,
                                                           WeldType::CustomUJ }),
                         nameOf);

} // namespace
