/*
 * Models the inspected part as a set of editable leaves with two computed outputs. A change of
 * material carries tabulated velocities into the velocity leaves, while thickness, shape and
 * radius feed a ray caster made of planes or cylinders, on which the half-skip count is then set.
 * The weld sits in a holder that is refilled with a default when it is found empty, because other
 * code here expects weld() to return one. Older documents are upgraded on a copy before the
 * parameter base reads them. Changes of velocity or thickness are announced before they are
 * stored.
 */
#include "config/geometry/part.h"

#include "config/geometry/devicesetupnotice.h"
#include "config/geometry/prefscontext.h"
#include "config/geometry/legacyxml.h"
#include "config/geometry/weld.h"

#include "paramsys/validchoices.h"
#include "raycast/cylinder.h"
#include "raycast/plane.h"
#include "raycast/y3draycaster.h"
#include "ylib/logger.h"

namespace zel::config {

using param::Leaf;
using param::Param;
using param::Transaction;

namespace {

const Param::WidgetProps kShortMenu = Param::WP_SHORTMENU_VISIBLE;
const Param::WidgetProps kPlay = Param::WP_SHORTMENU_VISIBLE | Param::WP_PLAYMODE_ENABLED;
const Param::WidgetProps kPlayAnalysis =
    Param::WP_SHORTMENU_VISIBLE | Param::WP_PLAYMODE_ENABLED | Param::WP_ANALYSISMODE_ENABLED;

// One row feeds three things: the list of material names, the longitudinal table and, if it has a
// shear velocity, the shear table.
struct MaterialRow
{
    const char* name;
    double longitudinal;
    double shear; // 0: the material has no shear velocity
};

// The names are offered in this order. The row for Steel, 5.89 and 3.24, repeats the initial
// values of the two velocity leaves, and its name is the default material, so a change to one of
// these has to be carried to the others.
const MaterialRow kMaterials[] = {
    {"Air", 3.3, 0.0},         {"Aluminum", 6.32, 3.13},   {"AL 1100-0", 6.35, 3.1},
    {"AL 2014", 6.32, 3.07},   {"AL 2024-T4", 6.38, 3.16}, {"AL 2117-T4", 6.5, 3.12},
    {"Berylium", 12.9, 8.88},  {"Brass", 4.39, 2.12},      {"Bronze", 3.53, 2.23},
    {"Cadmium", 2.77, 1.5},    {"Graphite/Epoxy", 2.97, 1.95}, {"Copper", 4.66, 2.26},
    {"Glass (plate)", 5.77, 3.43}, {"Glycerine", 1.93, 0.0}, {"Gold", 3.25, 1.19},
    {"Inconel", 5.82, 3.02},   {"Iron", 5.89, 3.23},       {"Iron, cast", 3.5, 2.2},
    {"Lead", 2.16, 0.7},       {"Magnesium", 5.84, 3.05},  {"Nickel", 5.64, 2.97},
    {"Silver", 4.62, 1.59},    {"Steel", 5.89, 3.24},      {"Steel, 302", 5.66, 3.12},
    {"Steel, 347", 5.74, 3.09}, {"Steel, 410", 5.39, 2.99}, {"Steel, 1020", 5.89, 3.24},
    {"Steel, 1095", 5.9, 3.19}, {"Titanium", 6.07, 3.31},  {"Zinc", 4.17, 2.41},
    {"Zirconium", 4.65, 2.22},
};

Leaf::ChoiceList namesAsChoices(const QStringList& names)
{
    Leaf::ChoiceList list;
    for (const QString& name : names)
        list.append(Leaf::Choice(name, QVariant(name)));
    return list;
}

// A velocity or thickness reaches the acquisition device: a value that
// differs asks for a re-synchronisation, even when the leaf then refuses it
// for its lock.
template <class T>
bool differsForDevice(const param::LeafT<T>* leaf, const T& value)
{
    // Writing back the same value ends here: no notice is sent, and the setters that call this
    // return false.
    if (param::LeafT<T>::Value::same(leaf->value(), value))
        return false;
    // The notice goes out before the setter stores the value, so a receiver that reads the leaf
    // straight away still finds the old one.
    DeviceSetupNotice::send(leaf);
    return true;
}

// Gives null for a null leaf and for one whose parent is not a Part, so callers test the result
// before using it.
Part* partOfLeaf(const Param* leaf)
{
    return const_cast<Part*>(dynamic_cast<const Part*>(leaf ? leaf->parentParam() : nullptr));
}

} // namespace

// --- tables ---

const Part::VelocityTable& Part::longitudinalVelocities()
{
    // Built on the first call and kept for the life of the program, which lets the velocity leaves
    // hold a plain pointer to it.
    static const VelocityTable table = [] {
        VelocityTable t;
        for (const MaterialRow& row : kMaterials)
            t.insert(QString::fromUtf8(row.name), row.longitudinal);
        return t;
    }();
    return table;
}

const Part::VelocityTable& Part::shearVelocities()
{
    static const VelocityTable table = [] {
        VelocityTable t;
        for (const MaterialRow& row : kMaterials) {
            // Air and Glycerine have 0.0 here and get no entry. The shear leaf then finds nothing
            // for them and keeps its value, instead of being set to zero.
            if (row.shear > 0.0)
                t.insert(QString::fromUtf8(row.name), row.shear);
        }
        // Reached only by a typed name: it is no choice of the list.
        t.insert(QStringLiteral("Glass"), 3.43);
        return t;
    }();
    return table;
}

// Keeps the order of the rows, which a lookup table need not do; the choices of the material leaf
// are made from this list.
const QStringList& Part::materialNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const MaterialRow& row : kMaterials)
            list.append(QString::fromUtf8(row.name));
        return list;
    }();
    return names;
}

const QStringList& Part::calibrationBlockNames()
{
    static const QStringList names = {
        QStringLiteral("IIW A2"),
        QStringLiteral("IIW-Type 1"),
        QStringLiteral("IIW-Type 2"),
        QStringLiteral("Mini IIW-2"),
        QStringLiteral("DC"),
        QStringLiteral("SC"),
        QStringLiteral("DS"),
        QStringLiteral("DSC"),
        QStringLiteral("4-Step"),
        QStringLiteral("5-Step"),
        QStringLiteral("10-Step"),
        QStringLiteral("Tipsy Step"),
        QStringLiteral("IOW Beam Profile"),
        QStringLiteral("AWS Resolution"),
        QStringLiteral("Type MAB Mini Angle Beam"),
        QStringLiteral("Navships Test"),
        QStringLiteral("Mini Resolution"),
        QStringLiteral("V1/5 (A2) Calibration"),
        QStringLiteral("V2 (A4) Calibration"),
        QStringLiteral("30 FBH Resolution Block"),
        QStringLiteral("ASTM E317, Hori & Verti. Lin."),
        QStringLiteral("ASTM E317, Resolution"),
        QStringLiteral("K1 EN12223"),
        QStringLiteral("K2 EN 27963/ISO 7963"),
        QStringLiteral("VW"),
    };
    return names;
}

// --- Part ---

Part::Part(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    // The leaves come first, then the links between them, then the weld, since each stage uses
    // what the one before has made.
    Transaction guard(false);
    mMaterial = new Material(this, QStringLiteral("material"));
    mComponent = new Component(this, QStringLiteral("component"));
    mPartSerialNumber = new PartSerialNumber(this, QStringLiteral("partSerialNumber"));
    mLocationRef = new LocationRef(this, QStringLiteral("locationRef"));
    mLongWaveVelocity = new LongWaveVelocity(this, QStringLiteral("longWaveVelocity"));
    mShearWaveVelocity = new ShearWaveVelocity(this, QStringLiteral("shearWaveVelocity"));
    mThickness = new Thickness(this, QStringLiteral("thickness"));
    mHaz = new HeatAffectedZone(this, QStringLiteral("haz"));
    mCalBlockType = new CalBlockType(this, QStringLiteral("calBlockType"));
    mCalBlockSerial = new CalBlockSerial(this, QStringLiteral("calBlockSerial"));
    mDgsMatAtt = new DGSMatAtt(this, QStringLiteral("dgsMatAtt"));
    mGeometry = new PartGeometry(this, QStringLiteral("partGeometry"));
    mStreamDirection = new StreamDirection(this, QStringLiteral("streamDirection"));
    mRadius = new Radius(this, QStringLiteral("radius"));
    mTrueGeometry = new TrueGeometry(this, QStringLiteral("trueGeometry"));
    mNbrSkip = new NbrSkip(this, QStringLiteral("nbrSkip"));

    // Both velocities react to the material by looking it up in their own tables, in
    // WaveVelocity::notifyDependencyAffected().
    mLongWaveVelocity->addDependency(mMaterial);
    mShearWaveVelocity->addDependency(mMaterial);
    // Stream direction and radius are shown only for a pipe, so they have to hear of a change of
    // geometry.
    mStreamDirection->addDependency(mGeometry);
    mRadius->addDependency(mGeometry);
    // These are the part's own leaves that TrueGeometry::recalculate() reads. A further leaf read
    // there has to be added here too, or a change to it would leave the surfaces outdated.
    mTrueGeometry->addInput(mThickness);
    mTrueGeometry->addInput(mGeometry);
    mTrueGeometry->addInput(mRadius);
    // The skip count is written into the caster that the true geometry holds, so it has to be
    // looked at again after the surfaces change.
    mNbrSkip->addInput(mTrueGeometry);
    // Without preferences the skip output follows the geometry alone, and its recalculation leaves
    // the caster's mode as it is.
    if (PrefsContext* prefs = PrefsContext::ofSystem())
        mNbrSkip->addInput(prefs->halfSkipLeaf());

    // Last: its weld reaches the leaves above.
    mWeldHolder = new param::PolyParamHolder<Weld>(this, QStringLiteral("weld"));
    // The first weld is made before the part begins to follow the holder, so filling it here does
    // not come back as a change to react to.
    ensureWeld();
    addDependency(mWeldHolder);
}

// The parameter base deletes the children, the last built first: the weld
// (an input of the true geometry) goes before the outputs and the leaves.
Part::~Part()
{
    // With the flag set, ensureWeld() returns at once, so no replacement weld is made while the
    // children are being deleted.
    mEnsuringWeld = true;
}

// Returns the first item of the holder. It throws when the holder does not exist yet, early in the
// constructor, and when it is empty, which can happen if the default weld could not be made or was
// removed again in the same transaction. Code that must go on without a weld catches the
// exception, as the heat affected zone and the true geometry do.
Weld* Part::weld() const
{
    if (!mWeldHolder || mWeldHolder->count() == 0)
        throw Exception(path() + QStringLiteral(": the part has no weld"), Exception::SeverityFatal);
    return mWeldHolder->at(0);
}

bool Part::isPipe() const
{
    return mGeometry->isPipe();
}

void Part::ensureWeld()
{
    // Nothing is made before the holder exists, during a refill that is already running, or for a
    // part that is being deleted.
    if (!mWeldHolder || mEnsuringWeld || isDying() || isOnDeathRow())
        return;
    Transaction guard(false);
    // Adding the child can notify the part, which would lead back here while the holder is still
    // being filled; the flag stops that second entry.
    mEnsuringWeld = true;
    // A failure is logged and not passed on, so construction and loading continue without a weld
    // and the line that clears the flag is still reached.
    try {
        if (mWeldHolder->count() == 0 && !mWeldHolder->addChild(Weld::staticClassName()))
            logger::error(path() + QStringLiteral(": no default weld could be made"));
    } catch (const Exception& e) {
        logger::error(path() + QStringLiteral(": no default weld could be made: ") + e.message());
    }
    mEnsuringWeld = false;
}

void Part::notifyDependencyAffected(const Param* dependency)
{
    // A removal refills the holder once per transaction, so that a caller
    // that empties the list item by item still comes to an end.
    if (dependency == mWeldHolder && mWeldHolder->count() == 0 && Transaction::currentId() != mRefilledIn) {
        // Noted before the refill, so that a notice raised by the refill itself does not start
        // another. If a caller removes the weld and then its replacement in one transaction, the
        // first removal brings a default and the second leaves the holder empty.
        mRefilledIn = Transaction::currentId();
        ensureWeld();
    }
    param::Param::notifyDependencyAffected(dependency);
}

// Reads a document of the current version directly and upgrades an older one first. The steps
// build on each other: a version 1 element passes through both blocks below, a version 2 element
// only through the second.
void Part::loadXml(const QDomElement& element)
{
    Transaction guard(false);
    const unsigned version = xmlVersionOf(element);
    if (version == xmlVersion()) {
        param::Param::loadXml(element);
        // The document may hold no weld, so the default is put back once the base has read
        // everything.
        ensureWeld();
        return;
    }
    // A deep copy, so that the upgrade does not alter the element the caller passed in.
    QDomElement copy = element.cloneNode(true).toElement();
    if (version < 2) {
        // Elements older than version 2 get an explicit shape and radius: a plate, with the same
        // 100 that the radius leaf starts from.
        legacyxml::appendLeaf(copy, QStringLiteral("partGeometry"),
                              enums::Part::Geometry::Value(enums::Part::Geometry::Plate).toString());
        legacyxml::appendLeaf(copy, QStringLiteral("radius"), QStringLiteral("100"));
    }
    if (version < 3) {
        QDomElement holder = copy.firstChildElement(QStringLiteral("weld"));
        // Only the first item in the holder is upgraded, which matches weld() reading only the
        // first. Without a holder or an item this block changes nothing.
        QDomElement item = holder.isNull() ? QDomElement() : holder.firstChildElement();
        if (!item.isNull()) {
            const QString cls = item.attribute(QStringLiteral("class"));
            // Builds a bevel with its location, width and angle and appends it to the weld item.
            // The leaves go in before the bevel is attached, in the item's own document.
            auto appendBevel = [&item](const char* name, const char* location, const QString& width,
                                       const QString& angle) {
                QDomElement bevel = item.ownerDocument().createElement(QString::fromLatin1(name));
                legacyxml::appendLeaf(bevel, QStringLiteral("location"), QString::fromLatin1(location));
                legacyxml::appendLeaf(bevel, QStringLiteral("width"), width);
                legacyxml::appendLeaf(bevel, QStringLiteral("angle"), angle);
                item.appendChild(bevel);
            };
            // Reads a number below the weld item and writes it out again in the common format; a
            // missing one becomes "0".
            auto number = [&item](const char* path) {
                return legacyxml::numberText(legacyxml::leafNumber(item, QString::fromLatin1(path)));
            };
            // The old class described only the top bevel and implied its mirror image. A top left
            // bevel of width 3 and angle 30 now gets a bottom left bevel of 3 and 30 written out.
            if (cls == QLatin1String("config::WeldMirrorDoubleV")) {
                item.setAttribute(QStringLiteral("class"), QStringLiteral("config::WeldDoubleV"));
                appendBevel("bottomLeftBevel", "Bottom Left", number("topLeftBevel/width"),
                            number("topLeftBevel/angle"));
            } else if (cls == QLatin1String("config::WeldAsymetricalMirrorDoubleV")) {
                // The two sides may differ here, so each bottom bevel copies the top bevel of its
                // own side.
                item.setAttribute(QStringLiteral("class"), QStringLiteral("config::WeldAsymetricalDoubleV"));
                appendBevel("bottomLeftBevel", "Bottom Left", number("topLeftBevel/width"),
                            number("topLeftBevel/angle"));
                appendBevel("bottomRightBevel", "Bottom Right", number("topRightBevel/width"),
                            number("topRightBevel/angle"));
            } else if (cls == QLatin1String("config::WeldAsymetricalSingleV")) {
                item.setAttribute(QStringLiteral("class"), QStringLiteral("config::WeldAsymetricalDoubleV"));
                // The single V becomes a double V whose bottom bevels share the root gap: a gap of
                // 3 gives each side a width of 1.5 at an angle of 45. A missing gap gives widths
                // of 0.
                const QString half = legacyxml::numberText(legacyxml::leafNumber(item, QStringLiteral("rootGap")) * 0.5);
                appendBevel("bottomLeftBevel", "Bottom Left", half, QStringLiteral("45"));
                appendBevel("bottomRightBevel", "Bottom Right", half, QStringLiteral("45"));
            }
        }
    }
    // The copy now has the current layout, so it is marked with the current version before the
    // base reads it.
    setXmlVersionAttribute(copy, xmlVersion());
    param::Param::loadXml(copy);
    ensureWeld();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part, param::Param)

// --- text leaves ---

Part::Material::Material(Param* parent, const QString& name) : LeafInput(parent, name, Text(QStringLiteral("Steel"))) {}
Part::Text Part::Material::defaultValue() const { return Text(QStringLiteral("Steel")); }
Leaf::ChoiceList Part::Material::choices(bool validOnly) const
{
    // The full list is built once; which of its entries are valid is worked out again on each
    // call.
    static const ChoiceList list = namesAsChoices(materialNames());
    return param::validChoices(this, list, validOnly);
}
Param::WidgetProps Part::Material::widgetProperties() const { return kShortMenu; }
ZEL_PARAM_VOCABULARY_DEFINE(Part::Material, param::LeafInput<Part::Text>, "Material", "Material", "",
                            "help/en/part_material.html", "Material currently inspected.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::Material, param::LeafInput<Part::Text>)

Part::Component::Component(Param* parent, const QString& name) : LeafInput(parent, name) {}
Param::WidgetProps Part::Component::widgetProperties() const { return kShortMenu; }
ZEL_PARAM_VOCABULARY_DEFINE(Part::Component, param::LeafInput<Part::Text>, "Component", "Component", "Component",
                            "help/en/part_identifiers.html",
                            "Identifier for the component currently being inspected. Printed in the report.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::Component, param::LeafInput<Part::Text>)

Part::PartSerialNumber::PartSerialNumber(Param* parent, const QString& name) : LeafInput(parent, name) {}
Param::WidgetProps Part::PartSerialNumber::widgetProperties() const { return kShortMenu; }
ZEL_PARAM_VOCABULARY_DEFINE(Part::PartSerialNumber, param::LeafInput<Part::Text>, "PartSerialNumber", "Serial #",
                            "Serial #", "help/en/part_identifiers.html",
                            "Serial number of the part currently being inspected. Printed in the report.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::PartSerialNumber, param::LeafInput<Part::Text>)

Part::LocationRef::LocationRef(Param* parent, const QString& name) : LeafInput(parent, name) {}
Param::WidgetProps Part::LocationRef::widgetProperties() const { return kShortMenu; }
ZEL_PARAM_VOCABULARY_DEFINE(Part::LocationRef, param::LeafInput<Part::Text>, "LocationRef", "Location Ref",
                            "Location Reference", "help/en/part_identifiers.html",
                            "Describes the specific location on the part. Printed in the report.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::LocationRef, param::LeafInput<Part::Text>)

Part::CalBlockType::CalBlockType(Param* parent, const QString& name) : LeafInput(parent, name) {}
Leaf::ChoiceList Part::CalBlockType::choices(bool validOnly) const
{
    static const ChoiceList list = namesAsChoices(calibrationBlockNames());
    return param::validChoices(this, list, validOnly);
}
Param::WidgetProps Part::CalBlockType::widgetProperties() const { return kShortMenu; }
ZEL_PARAM_VOCABULARY_DEFINE(Part::CalBlockType, param::LeafInput<Part::Text>, "CalBlockType", "Cal. Block Type",
                            "Calibration Block Type", "help/en/part_cal_block_type.html",
                            "Type of calibration block being used. Printed in the report.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::CalBlockType, param::LeafInput<Part::Text>)

Part::CalBlockSerial::CalBlockSerial(Param* parent, const QString& name) : LeafInput(parent, name) {}
Param::WidgetProps Part::CalBlockSerial::widgetProperties() const { return kShortMenu; }
ZEL_PARAM_VOCABULARY_DEFINE(Part::CalBlockSerial, param::LeafInput<Part::Text>, "CalBlockSerial",
                            "Cal. Block Serial #", "Calibration Block Serial #", "help/en/part_cal_block_type.html",
                            "Serial number of the calibration block. Printed in the report.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::CalBlockSerial, param::LeafInput<Part::Text>)

// --- velocities ---

Part::WaveVelocity::WaveVelocity(Param* parent, const QString& name, double initial, const VelocityTable* table)
    : LeafInput(parent, name, datatype::Velocity(initial), true)
    , mTable(table)
{
}

// Sets the velocity that belongs to the newly chosen material, replacing one entered by hand.
// Choosing Aluminum gives 6.32 in the longitudinal leaf and 3.13 in the shear leaf.
void Part::WaveVelocity::notifyDependencyAffected(const Param* dependency)
{
    // A dependency on its way to deletion is no reason to look anything up.
    if (dependency && dependency->isOnDeathRow())
        return;
    const Part* part = partOfLeaf(this);
    if (!part || !mTable)
        return;
    Transaction guard(false);
    const QString material = part->material()->value().value();
    const auto found = mTable->constFind(material);
    // An unknown name keeps the present velocity, so a material typed in freely can be given its
    // own. From Steel to Air, the longitudinal leaf goes to 3.3 while the shear leaf stays at
    // 3.24. A typed "Glass" does the reverse: it is found only in the shear table.
    if (found == mTable->constEnd())
        return;
    // Goes through the overridden setter, so a change of material also reaches the device. From
    // "Steel" to "Steel, 1020" both velocities stay the same, and no notice is sent.
    setValue(datatype::Velocity(found.value()));
}

// Returns true only when the value differs and the base accepts it, so false can mean either an
// unchanged value or a refused one. The comparison has to come first, because after storing there
// would be no difference left to find.
bool Part::WaveVelocity::setValue(const datatype::Velocity& value)
{
    Transaction guard(false);
    return differsForDevice<datatype::Velocity>(this, value) && LeafInput::setValue(value);
}

Param::WidgetProps Part::WaveVelocity::widgetProperties() const { return kPlay; }
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::WaveVelocity, param::LeafInput<datatype::Velocity>)

Part::LongWaveVelocity::LongWaveVelocity(Param* parent, const QString& name)
    : WaveVelocity(parent, name, 5.89, &longitudinalVelocities())
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Part::LongWaveVelocity, Part::WaveVelocity, "LongWaveVelocity", "Velocity LW",
                            "Velocity LW", "help/en/part_velocity_lw_sw.html",
                            "Longitudinal wave velocity (mm/µs or in/µs).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::LongWaveVelocity, Part::WaveVelocity)

Part::ShearWaveVelocity::ShearWaveVelocity(Param* parent, const QString& name)
    : WaveVelocity(parent, name, 3.24, &shearVelocities())
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Part::ShearWaveVelocity, Part::WaveVelocity, "ShearWaveVelocity", "Velocity SW",
                            "Velocity SW", "help/en/part_velocity_lw_sw.html",
                            "Shear or transverse wave velocity (mm/µs or in/µs).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::ShearWaveVelocity, Part::WaveVelocity)

// --- lengths ---

Part::Thickness::Thickness(Param* parent, const QString& name) : LeafInput(parent, name, datatype::Length(10.0), true) {}
bool Part::Thickness::setValue(const datatype::Length& value)
{
    // The transaction covers both the comparison with the old thickness and the storing of the new
    // one.
    Transaction guard(false);
    return differsForDevice<datatype::Length>(this, value) && LeafInput::setValue(value);
}
Param::WidgetProps Part::Thickness::widgetProperties() const { return kPlayAnalysis; }
ZEL_PARAM_VOCABULARY_DEFINE(Part::Thickness, param::LeafInput<datatype::Length>, "Thickness", "Thickness",
                            "Thickness", "help/en/part_thickness.html", "Thickness of the inspected part.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::Thickness, param::LeafInput<datatype::Length>)

Part::HeatAffectedZone::HeatAffectedZone(Param* parent, const QString& name)
    : LeafInput(parent, name, datatype::Length(5.0), true)
{
}
bool Part::HeatAffectedZone::isShown() const
{
    return isUiEnabled();
}
// The zone has a meaning only beside a weld, so the leaf is enabled, and through isShown()
// visible, only when the weld's type is not None.
bool Part::HeatAffectedZone::isUiEnabled() const
{
    const Part* part = partOfLeaf(this);
    if (!part)
        return false;
    Transaction guard(true);
    // weld() throws when the holder is empty; that is logged and treated as having no weld, so
    // that asking for visibility does not fail.
    try {
        return part->weld()->weldType()->value().toInt() != enums::Weld::Type::None;
    } catch (const Exception& e) {
        logger::error(path() + QStringLiteral(": ") + e.message());
        return false;
    }
}
Param::WidgetProps Part::HeatAffectedZone::widgetProperties() const { return kPlayAnalysis; }
ZEL_PARAM_VOCABULARY_DEFINE(Part::HeatAffectedZone, param::LeafInput<datatype::Length>, "HeatAffectedZone", "HAZ",
                            "Heat Affected Zone", "help/en/part_haz.html", "Heat Affected Zone of the inspected part.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::HeatAffectedZone, param::LeafInput<datatype::Length>)

Part::DGSMatAtt::DGSMatAtt(Param* parent, const QString& name) : LeafInput(parent, name, datatype::GainPerLength(0.0), true) {}
// The one leaf here that carries WP_UNLOCKED and WP_PAUSEMODE_ENABLED; the others use the shared
// sets at the top.
Param::WidgetProps Part::DGSMatAtt::widgetProperties() const
{
    return WP_UNLOCKED | WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_PAUSEMODE_ENABLED;
}
ZEL_PARAM_VOCABULARY_DEFINE(Part::DGSMatAtt, param::LeafInput<datatype::GainPerLength>, "DGSMatAtt",
                            "Mat. Attenuation", "Material Attenuation", "help/en/material_att.html",
                            "Material Attenuation.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::DGSMatAtt, param::LeafInput<datatype::GainPerLength>)

// --- shape ---

Part::PartGeometry::PartGeometry(Param* parent, const QString& name) : LeafInput(parent, name) {}
// Counts only the two pipe values as a pipe, whereas TrueGeometry::recalculate() builds cylinders
// for anything that is not a plate. A further geometry value would need a decision in both places.
bool Part::PartGeometry::isPipe() const
{
    Transaction guard(true);
    const int v = value().toInt();
    return v == enums::Part::Geometry::OutsidePipe || v == enums::Part::Geometry::InsidePipe;
}
int Part::PartGeometry::checkValue(QString& reason) const
{
    return LeafInput::checkValue(reason);
}
Param::WidgetProps Part::PartGeometry::widgetProperties() const { return kShortMenu; }
ZEL_PARAM_VOCABULARY_DEFINE(Part::PartGeometry, param::LeafInput<enums::Part::Geometry::Value>, "PartGeometry",
                            "Part Geometry", "Part Geometry", "help/en/part_geometry.html",
                            "Shape of the part to inspect.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::PartGeometry, param::LeafInput<enums::Part::Geometry::Value>)

Part::StreamDirection::StreamDirection(Param* parent, const QString& name) : LeafInput(parent, name) {}
bool Part::StreamDirection::isShown() const
{
    const Part* part = partOfLeaf(this);
    return part && part->isPipe();
}
// Translates the stored angle of older elements into a direction name on a copy, then lets the
// base read it.
void Part::StreamDirection::loadXml(const QDomElement& element)
{
    if (xmlVersionOf(element) == xmlVersion()) {
        LeafInput::loadXml(element);
        return;
    }
    QDomElement copy = element.cloneNode(true).toElement();
    if (xmlVersionOf(element) < 2 && copy.hasAttribute(QStringLiteral("leafValue"))) {
        // The older documents stored the flow as an angle: 0 and 270 flow up
        // the pipe, 90 the opposite way.
        const QString angle = copy.attribute(QStringLiteral("leafValue")).trimmed();
        // The angles are compared as text after trimming, so other spellings and other angles pass
        // to the base unchanged.
        if (angle == QLatin1String("0") || angle == QLatin1String("270"))
            copy.setAttribute(QStringLiteral("leafValue"),
                              enums::Part::Stream::Value(enums::Part::Stream::UpStream).toString());
        else if (angle == QLatin1String("90"))
            copy.setAttribute(QStringLiteral("leafValue"),
                              enums::Part::Stream::Value(enums::Part::Stream::DownStream).toString());
    }
    LeafInput::loadXml(copy);
}
Param::WidgetProps Part::StreamDirection::widgetProperties() const { return kPlayAnalysis; }
ZEL_PARAM_VOCABULARY_DEFINE(Part::StreamDirection, param::LeafInput<enums::Part::Stream::Value>, "StreamDirection",
                            "Stream Direction", "Stream Direction", "help/en/part_streamdirection.html",
                            "Flow direction in the pipe.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::StreamDirection, param::LeafInput<enums::Part::Stream::Value>)

Part::Radius::Radius(Param* parent, const QString& name) : LeafInput(parent, name, datatype::Length(100.0), true) {}
bool Part::Radius::isShown() const
{
    const Part* part = partOfLeaf(this);
    return part && part->isPipe();
}
Param::WidgetProps Part::Radius::widgetProperties() const { return kShortMenu; }
ZEL_PARAM_VOCABULARY_DEFINE(Part::Radius, param::LeafInput<datatype::Length>, "Radius", "Part Radius", "Part Radius",
                            "help/en/part_radius.html", "Radius of the pipe.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::Radius, param::LeafInput<datatype::Length>)

// --- computed ---

Part::TrueGeometry::TrueGeometry(Part* part, const QString& name)
    : Output(part, name, nullptr)
    , mPart(part)
    , mCaster(new i3d::Y3DRayCaster())
{
    // The output's value is a pointer to one caster that lives as long as this object.
    // Recalculation changes the caster's surfaces, not the pointer, so users learn of a new shape
    // through the dependency and not by comparing pointers.
    storedValue() = mCaster;
}

Part::TrueGeometry::~TrueGeometry()
{
    // The caster belongs to this output, so a pointer taken from its value must not be used after
    // the part is gone.
    delete mCaster;
}

// Rebuilds the surfaces so that the wall always lies below y = 0, the side the part is entered
// from, whichever shape it has.
bool Part::TrueGeometry::recalculate() const
{
    storedValue() = mCaster;
    Transaction guard(true);
    const double t = mPart->thickness()->value().value();
    const double r = mPart->radius()->value().value();
    const int geometry = mPart->geometry()->value().toInt();
    QVector<i3d::Surface*> surfaces;
    // A plate is two planes whose direction vectors face each other across the material: for a
    // thickness of 10, one at y = 0 and one at y = -10.
    if (geometry == enums::Part::Geometry::Plate) {
        surfaces.append(new i3d::Plane(QVector3D(0, 0, 0), QVector3D(0, -1, 0)));
        surfaces.append(new i3d::Plane(QVector3D(0, float(-t), 0), QVector3D(0, 1, 0)));
    } else {
        const bool inside = geometry == enums::Part::Geometry::InsidePipe;
        // The height of the pipe's axis, chosen so that the entry surface touches y = 0. With
        // radius 100 and thickness 10, an outside pipe has its axis at -100, so the outer wall
        // tops out at 0 and the inner one at -10. An inside pipe has it at 90, so the inner wall
        // reaches down to 0 and the outer one to -10.
        const float c = float(inside ? r - t : -r);
        // Stays in force when the part has no weld to ask, so that a pipe can still be built.
        int direction = enums::Weld::Direction::Axial;
        try {
            direction = mPart->weld()->direction()->value().toInt();
        } catch (const Exception& e) {
            logger::error(path() + QStringLiteral(": ") + e.message());
        }
        const QVector3D a(0, c, 0);
        // The second point sets the direction of the axis: along x for a circumferential weld,
        // along z otherwise.
        const QVector3D b = direction == enums::Weld::Direction::Circumference ? QVector3D(1000, c, 0)
                                                                                : QVector3D(0, c, 1000);
        // A wall as thick as the radius or thicker leaves no bore: radius 10 with thickness 10
        // would need an inner cylinder of radius 0, so a single solid cylinder is used.
        if (r - t > 0) {
            auto* outer = new i3d::Cylinder(true, a, b, float(r));
            auto* inner = new i3d::Cylinder(false, a, b, float(r - t));
            // The surface that touches y = 0 goes first, the same order as for the plate.
            if (inside)
                surfaces << inner << outer;
            else
                surfaces << outer << inner;
        } else {
            surfaces.append(new i3d::Cylinder(true, a, b, float(r)));
        }
    }
    mCaster->setSurfaces(surfaces, t);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::TrueGeometry, param::Output<i3d::Y3DRayCaster*>)

Part::NbrSkip::NbrSkip(Part* part, const QString& name) : Output(part, name, BaseType<int>(0)), mPart(part) {}

// Works through its effect on the shared caster: the preferred number of half skips becomes the
// caster's mode. The output's own stored value is not written here, so the caster is the place to
// read the result.
bool Part::NbrSkip::recalculate() const
{
    Transaction guard(true);
    PrefsContext* prefs = PrefsContext::ofSystem();
    i3d::Y3DRayCaster* caster = mPart->trueGeometry()->value();
    // Without preferences or a caster there is nothing to set, and the output still counts as
    // computed.
    if (prefs && caster) {
        const int skips = int(prefs->halfSkipLeaf()->value().value());
        // The mode is set only when it differs, so an unchanged preference does not touch the
        // caster.
        if (caster->mode() != skips)
            caster->setMode(skips);
    }
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Part::NbrSkip, param::Output<BaseType<int>>)

} // namespace zel::config
