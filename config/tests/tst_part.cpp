// The part under inspection: materials and velocities, the walls of its ray
// caster, its vocabulary, its weld shapes, and older part elements.
#include "filefixture.h"

#include "config/geometry/part.h"
#include "config/geometry/weld.h"
#include "config/geometry/weldasymetricaldoubleu.h"
#include "config/geometry/weldasymetricaldoublev.h"
#include "config/geometry/weldasymetricalsingleu.h"
#include "config/geometry/weldasymetricalsinglev.h"
#include "config/geometry/weldcustomuj.h"
#include "config/geometry/welddoubleu.h"
#include "config/geometry/welddoublev.h"
#include "config/geometry/weldshape.h"
#include "config/geometry/weldsingleu.h"
#include "config/geometry/weldsinglev.h"
#include "config/prefs.h"

#include "raycast/cylinder.h"
#include "raycast/plane.h"
#include "raycast/y3draycaster.h"
#include "paramsys/paramdoc.h"
#include "session/session.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <vector>

using namespace filetest;
using config::Part;
using config::Weld;
using WeldType = enums::Weld::Type;

namespace {

// Gives each test a fresh file and reaches the part through it. The helpers open a Transaction for
// the length of one step, so a test can change something, let that step finish, and then open its
// own guard to look at the result.
class PartTest : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        mFile = addFile(QStringLiteral("part.utcfg"));
    }
    Part* part() const { return mFile->config()->part(); }
    // Fetches the weld anew on each call. Changing the weld type replaces the weld object, so a
    // pointer kept from before such a change must not be used afterwards.
    Weld* weld() const { return part()->weld(); }

    // Takes a plain int so that case tables can hold bare numbers, and converts it to the enum
    // here. The Transaction ends with the function, so the change of type is complete when the
    // caller asks for the weld again.
    void setWeldType(int type)
    {
        Transaction guard;
        weld()->weldType()->setValue(enums::Weld::Type::Value(WeldType::E(type)));
    }
    template <class W>
    W* weldAs(int type)
    {
        // The type is set first and the weld fetched afterwards, since the old object is replaced.
        // The cast also succeeds for a class derived from W: asking for WeldAsymetricalDoubleU
        // works for the single, double and custom U types. On a mismatch the result is null and
        // the test carries on, which is why callers assert the pointer.
        setWeldType(type);
        Transaction guard;
        auto* w = dynamic_cast<W*>(weld());
        EXPECT_TRUE(w) << weld()->className().toStdString();
        return w;
    }
    void setThickness(double t)
    {
        Transaction guard;
        part()->thickness()->setValue(t);
    }
    // The part as a document element, in a document of its own.
    QDomElement partElement(QDomDocument& doc)
    {
        Transaction guard;
        param::ParamDoc saved(part(), param::ParamDoc::normal);
        // A deep copy, because saved ends with this function. The caller holds the copy in doc,
        // and the returned element is a part of it: edits to the element are edits to doc, while
        // later changes to the live part do not reach it.
        doc = saved.cloneNode(true).toDocument();
        return doc.documentElement();
    }
    // Loads in a Transaction of its own, which ends before the caller looks at the part.
    // Exceptions from loadXml pass through to the caller; DamagedPartElementsNeverCrash counts on
    // that.
    void load(const QDomElement& element)
    {
        Transaction guard;
        part()->loadXml(element);
    }

    // Set in SetUp for each test and not deleted by this fixture.
    File* mFile = nullptr;
};

// Builds a leaf the way a saved document holds it, with the value as text in the leafValue
// attribute. The element is not yet part of the tree, so the caller has to append it, and it
// carries no ver attribute unless the caller adds one.
QDomElement leafElement(QDomDocument& doc, const QString& name, const QString& value)
{
    QDomElement e = doc.createElement(name);
    e.setAttribute(QStringLiteral("leafValue"), value);
    return e;
}

// Reads one length as a plain double. It is called both with and without a Transaction around it,
// so it opens its own.
double len(const param::LeafT<datatype::Length>* leaf)
{
    Transaction guard;
    return leaf->value().value();
}

// --- the part ---

TEST_F(PartTest, NewPartHasItsTableValuesAndOnePlainWeld)
{
    Transaction guard;
    EXPECT_EQ(part()->material()->value().value(), QStringLiteral("Steel"));
    EXPECT_DOUBLE_EQ(part()->longWaveVelocity()->value().value(), 5.89);
    EXPECT_DOUBLE_EQ(part()->shearWaveVelocity()->value().value(), 3.24);
    EXPECT_DOUBLE_EQ(part()->thickness()->value().value(), 10.0);
    EXPECT_DOUBLE_EQ(part()->radius()->value().value(), 100.0);
    EXPECT_DOUBLE_EQ(part()->haz()->value().value(), 5.0);
    EXPECT_DOUBLE_EQ(part()->dgsMatAtt()->value().value(), 0.0);
    EXPECT_EQ(part()->geometry()->value().toInt(), enums::Part::Geometry::Plate);
    EXPECT_EQ(part()->streamDirection()->value().toInt(), enums::Part::Stream::UpStream);
    // An assertion and not an expectation, because the weld() calls below depend on there being a
    // weld to fetch.
    ASSERT_EQ(part()->weldHolder()->count(), 1);
    EXPECT_EQ(weld()->className(), QStringLiteral("config::Weld"));
    EXPECT_EQ(weld()->weldType()->value().toInt(), WeldType::None);
    EXPECT_EQ(weld()->direction()->value().toInt(), enums::Weld::Direction::Axial);
    QStringList names;
    for (const param::Param* child : part()->children())
        names << child->objectName();
    // Joining the names checks their number, spelling and order in one comparison. Adding,
    // renaming or moving a child of the part therefore shows up here.
    EXPECT_EQ(names.join(QLatin1Char(' ')),
              QStringLiteral("material component partSerialNumber locationRef longWaveVelocity shearWaveVelocity "
                             "thickness haz calBlockType calBlockSerial dgsMatAtt partGeometry streamDirection "
                             "radius trueGeometry nbrSkip weld"));
}

TEST_F(PartTest, MaterialTablesAndBlocksHoldEveryEntry)
{
    // A shear velocity of 0 marks a material that the shear table does not hold. The rows follow
    // the order in which the material leaf offers its choices, because both are walked with the
    // same index.
    struct Row { const char* name; double longitudinal; double shear; };
    const Row rows[] = {
        {"Air", 3.3, 0}, {"Aluminum", 6.32, 3.13}, {"AL 1100-0", 6.35, 3.1}, {"AL 2014", 6.32, 3.07},
        {"AL 2024-T4", 6.38, 3.16}, {"AL 2117-T4", 6.5, 3.12}, {"Berylium", 12.9, 8.88}, {"Brass", 4.39, 2.12},
        {"Bronze", 3.53, 2.23}, {"Cadmium", 2.77, 1.5}, {"Graphite/Epoxy", 2.97, 1.95}, {"Copper", 4.66, 2.26},
        {"Glass (plate)", 5.77, 3.43}, {"Glycerine", 1.93, 0}, {"Gold", 3.25, 1.19}, {"Inconel", 5.82, 3.02},
        {"Iron", 5.89, 3.23}, {"Iron, cast", 3.5, 2.2}, {"Lead", 2.16, 0.7}, {"Magnesium", 5.84, 3.05},
        {"Nickel", 5.64, 2.97}, {"Silver", 4.62, 1.59}, {"Steel", 5.89, 3.24}, {"Steel, 302", 5.66, 3.12},
        {"Steel, 347", 5.74, 3.09}, {"Steel, 410", 5.39, 2.99}, {"Steel, 1020", 5.89, 3.24},
        {"Steel, 1095", 5.9, 3.19}, {"Titanium", 6.07, 3.31}, {"Zinc", 4.17, 2.41}, {"Zirconium", 4.65, 2.22},
    };
    const Part::VelocityTable& lw = Part::longitudinalVelocities();
    const Part::VelocityTable& sw = Part::shearVelocities();
    // The longitudinal table has one entry for each of the 31 rows. The shear table has 30: the 31
    // rows less Air and Glycerine make 29, and the extra name Glass, which is not among the
    // choices, brings it to 30.
    ASSERT_EQ(lw.size(), 31);
    ASSERT_EQ(sw.size(), 30);
    Transaction guard;
    const param::Leaf::ChoiceList materials = part()->material()->choices(false);
    ASSERT_EQ(materials.size(), 31);
    for (int i = 0; i < 31; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.name);
        const QString name = QString::fromUtf8(r.name);
        EXPECT_EQ(materials.at(i).name, name);
        EXPECT_EQ(materials.at(i).value.toString(), name);
        // The fallbacks differ on purpose. A missing longitudinal entry would give -1.0, which no
        // row contains, and so fail. A missing shear entry gives 0.0, which is just what the rows
        // for Air and Glycerine expect.
        EXPECT_EQ(lw.value(name, -1.0), r.longitudinal);
        EXPECT_EQ(sw.value(name, 0.0), r.shear);
    }
    // The short name gives the same 3.43 as Glass (plate), but in the shear table alone. Typing
    // Glass as the material thus changes one velocity and not the other.
    EXPECT_EQ(sw.value(QStringLiteral("Glass"), 0.0), 3.43);
    EXPECT_FALSE(lw.contains(QStringLiteral("Glass")));

    // Also in the order of the choices, with the name shown and the value stored being the same
    // text.
    const char* const blocks[] = {"IIW A2", "IIW-Type 1", "IIW-Type 2", "Mini IIW-2", "DC", "SC", "DS", "DSC",
                                  "4-Step", "5-Step", "10-Step", "Tipsy Step", "IOW Beam Profile",
                                  "AWS Resolution", "Type MAB Mini Angle Beam", "Navships Test",
                                  "Mini Resolution", "V1/5 (A2) Calibration", "V2 (A4) Calibration",
                                  "30 FBH Resolution Block", "ASTM E317, Hori & Verti. Lin.",
                                  "ASTM E317, Resolution", "K1 EN12223", "K2 EN 27963/ISO 7963", "VW"};
    const param::Leaf::ChoiceList choices = part()->calBlockType()->choices(true);
    ASSERT_EQ(choices.size(), 25);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(choices.at(i).name, QString::fromUtf8(blocks[i]));
        EXPECT_EQ(choices.at(i).value.toString(), QString::fromUtf8(blocks[i]));
    }
    // Both leaves offer a list and yet do not count as enumerable. Text outside the list can be
    // set too, as the next test does with Glass and steel.
    EXPECT_FALSE(part()->material()->isEnumerable());
    EXPECT_FALSE(part()->calBlockType()->isEnumerable());
}

// Choosing a material writes the velocities its name is found under and leaves the others as they
// are. Air has a longitudinal entry only, so 7.0 becomes 3.3 there and stays 7.0 for shear; steel
// in lower case is found in neither table, and both stay 7.0.
TEST_F(PartTest, MaterialSetsTheVelocitiesItsTablesHold)
{
    struct Case { const char* material; double lw; double sw; };
    const Case cases[] = {
        {"Aluminum", 6.32, 3.13},
        {"Air", 3.3, 7.0},     // no shear velocity: the shear leaf keeps its value
        {"Glass", 7.0, 3.43},  // typed: only in the shear table
        {"steel", 7.0, 7.0},   // the match is case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        {
            Transaction guard;
            // Iron is used by no case, so the material set below is a real change each time. It
            // has to come before the velocities, because it writes 5.89 and 3.23 itself. The 7.0
            // that follows is in neither table, so a 7.0 at the end means nothing was written.
            part()->material()->setValue(BaseType<QString>(QStringLiteral("Iron")));
            part()->longWaveVelocity()->setValue(7.0);
            part()->shearWaveVelocity()->setValue(7.0);
        }
        {
            Transaction guard;
            part()->material()->setValue(BaseType<QString>(QString::fromUtf8(c.material)));
        }
        Transaction guard;
        EXPECT_DOUBLE_EQ(part()->longWaveVelocity()->value().value(), c.lw);
        EXPECT_DOUBLE_EQ(part()->shearWaveVelocity()->value().value(), c.sw);
    }
}

// A load sets the material as well as the velocities, and setting a material normally overwrites
// both. The stored pair 6.0 and 3.0 differs from the table's 6.32 and 3.13 for Aluminum, so the
// result tells which of the two won.
TEST_F(PartTest, StoredVelocitiesSurviveALoad)
{
    {
        Transaction guard;
        // The material comes first here too, or it would replace the two velocities set after it
        // with its table values.
        part()->material()->setValue(BaseType<QString>(QStringLiteral("Aluminum")));
        part()->longWaveVelocity()->setValue(6.0);
        part()->shearWaveVelocity()->setValue(3.0);
    }
    QDomDocument doc;
    const QDomElement element = partElement(doc);
    {
        Transaction guard;
        // Moves the live part away from what was saved, with Steel bringing 5.89 and 3.24. Only a
        // load that restores all three leaves can pass the checks below.
        part()->material()->setValue(BaseType<QString>(QStringLiteral("Steel")));
    }
    load(element);
    Transaction guard;
    EXPECT_EQ(part()->material()->value().value(), QStringLiteral("Aluminum"));
    EXPECT_DOUBLE_EQ(part()->longWaveVelocity()->value().value(), 6.0);
    EXPECT_DOUBLE_EQ(part()->shearWaveVelocity()->value().value(), 3.0);
}

TEST_F(PartTest, DeviceLeavesAskForSyncOnlyWhenTheValueDiffers)
{
    auto* session = dynamic_cast<session::Session*>(mFile->session());
    // The count of sync requests is read from session::Session, so the file's session has to be
    // cast to that type first.
    ASSERT_TRUE(session);
    struct Case { const char* what; std::function<bool()> set; int requests; double thickness; };
    // The cases run on one part and build on each other: the thickness of 12.0 from the second is
    // still expected in the third. In the first, 10.000000000001 differs from 10 by about 1e-12,
    // so it counts as the same value, setValue returns false and no request is made.
    const Case cases[] = {
        {"within tolerance", [&] { return part()->thickness()->setValue(10.000000000001); }, 0, 10.0},
        {"new thickness", [&] { return part()->thickness()->setValue(12.0); }, 1, 12.0},
        {"new velocity", [&] { return part()->longWaveVelocity()->setValue(6.0); }, 1, 12.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter runs on over the life of the session, so only the difference is compared. It
        // is read while the Transaction is still open, which means the request is made by setValue
        // itself and not at the end of the transaction.
        const int before = session->syncRequestCount();
        Transaction guard;
        EXPECT_EQ(c.set(), c.requests > 0);
        EXPECT_EQ(session->syncRequestCount() - before, c.requests);
        EXPECT_DOUBLE_EQ(part()->thickness()->value().value(), c.thickness);
    }
}

TEST_F(PartTest, TrueGeometryHoldsTheWallsOfTheShape)
{
    using enums::Part::Geometry;
    // The two vectors change meaning with the kind of wall. For a cylinder they are the start and
    // end of its axis, for a plane a point on it and its normal. The radius applies to cylinders
    // only and is 0 for planes.
    struct Wall { bool cylinder; bool inside; QVector3D a; QVector3D b; float radius; };
    struct Case { const char* what; int geometry; double t; double r; int direction; QVector<Wall> walls; };
    // The scanned surface lies at y = 0 in each shape. A plate 12.5 thick has its second plane at
    // y = -12.5, facing back. An outside pipe of radius 100 has its axis at y = -100 and walls of
    // radius 100 and 90. The inside pipe puts its axis at y = 90, so that the wall of radius 90
    // touches y = 0 and comes first. Direction 2 runs the axis along x, direction 1 along z.
    const Case cases[] = {
        {"plate", Geometry::Plate, 12.5, 100, 1,
         {{false, false, {0, 0, 0}, {0, -1, 0}, 0}, {false, false, {0, -12.5f, 0}, {0, 1, 0}, 0}}},
        {"outside pipe", Geometry::OutsidePipe, 10, 100, 2,
         {{true, true, {0, -100, 0}, {1000, -100, 0}, 100}, {true, false, {0, -100, 0}, {1000, -100, 0}, 90}}},
        {"inside pipe", Geometry::InsidePipe, 10, 100, 2,
         {{true, false, {0, 90, 0}, {1000, 90, 0}, 90}, {true, true, {0, 90, 0}, {1000, 90, 0}, 100}}},
        {"axial weld", Geometry::OutsidePipe, 10, 100, 1,
         {{true, true, {0, -100, 0}, {0, -100, 1000}, 100}, {true, false, {0, -100, 0}, {0, -100, 1000}, 90}}},
        {"solid", Geometry::OutsidePipe, 10, 5, 2, {{true, true, {0, -5, 0}, {1000, -5, 0}, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The four leaves are set anew for each case, since the cases share one part and would
            // otherwise inherit the previous shape. In the solid case the thickness 10 exceeds the
            // radius 5, so no inner wall is left and a single cylinder of radius 5 is expected.
            Transaction guard;
            part()->geometry()->setValue(enums::Part::Geometry::Value(Geometry::E(c.geometry)));
            part()->thickness()->setValue(c.t);
            part()->radius()->setValue(c.r);
            weld()->direction()->setValue(enums::Weld::Direction::Value(enums::Weld::Direction::E(c.direction)));
        }
        Transaction guard;
        // The value of this leaf is a pointer to the ray caster, and caster() must return the same
        // object and not a second one.
        i3d::Y3DRayCaster* caster = part()->trueGeometry()->value();
        ASSERT_TRUE(caster);
        EXPECT_EQ(caster, part()->trueGeometry()->caster());
        EXPECT_DOUBLE_EQ(caster->thickness(), c.t);
        // The number of walls must match before the loop, because the same index goes into both
        // lists.
        ASSERT_EQ(caster->surfaces().size(), c.walls.size());
        for (int i = 0; i < c.walls.size(); ++i) {
            const Wall& w = c.walls.at(i);
            SCOPED_TRACE(i);
            if (w.cylinder) {
                const auto* cyl = dynamic_cast<const i3d::Cylinder*>(caster->surfaces().at(i));
                ASSERT_TRUE(cyl);
                EXPECT_EQ(cyl->isInside(), w.inside);
                EXPECT_EQ(cyl->axisStart(), w.a);
                EXPECT_EQ(cyl->axisEnd(), w.b);
                EXPECT_FLOAT_EQ(cyl->radius(), w.radius);
            } else {
                const auto* plane = dynamic_cast<const i3d::Plane*>(caster->surfaces().at(i));
                ASSERT_TRUE(plane);
                // No column of the table holds this for planes: both sides of a plate are expected
                // to be not inside, whichever way they face.
                EXPECT_FALSE(plane->isInside());
                EXPECT_EQ(plane->point(), w.a);
                EXPECT_EQ(plane->normal(), w.b);
            }
        }
    }
}

// Two independent rules meet here. The heat affected zone appears with a weld that has a shape,
// while the radius, the stream direction and the weld direction appear with a pipe. A new part is
// a plate without a weld shape, so at first all of them are hidden.
TEST_F(PartTest, HazFollowsTheWeldAndPipeLeavesFollowTheGeometry)
{
    {
        Transaction guard;
        EXPECT_FALSE(part()->haz()->isShown());
        EXPECT_FALSE(part()->haz()->isUiEnabled());
        EXPECT_FALSE(part()->radius()->isShown());
        EXPECT_FALSE(part()->streamDirection()->isShown());
        EXPECT_FALSE(weld()->direction()->isShown());
        EXPECT_FALSE(weld()->direction()->isUiEnabled());
    }
    setWeldType(WeldType::SingleV);
    {
        Transaction guard;
        part()->geometry()->setValue(enums::Part::Geometry::Value(enums::Part::Geometry::InsidePipe));
    }
    // Opened after both changes are complete. The weld is fetched again for the checks, because
    // the change of type has put a new one in place.
    Transaction guard;
    EXPECT_TRUE(part()->haz()->isShown());
    EXPECT_TRUE(part()->haz()->isUiEnabled());
    EXPECT_TRUE(part()->radius()->isShown());
    EXPECT_TRUE(part()->streamDirection()->isShown());
    EXPECT_TRUE(weld()->direction()->isShown());
    EXPECT_TRUE(weld()->direction()->isUiEnabled());
}

TEST_F(PartTest, NbrSkipWritesTheHalfSkipPreferenceIntoTheCaster)
{
    // The preferences belong to the whole system and not to the file under test, so they are
    // fetched from param::System.
    auto* prefs = dynamic_cast<config::Prefs*>(param::System::instance()->prefs());
    ASSERT_TRUE(prefs);
    // Two different values, one after the other on the same part: the second pass shows that the
    // caster follows a later change and does not stay with the first value it saw.
    for (unsigned skips : {3u, 1u}) {
        {
            Transaction guard;
            prefs->halfSkip.setValue(config::Prefs::Count(skips));
        }
        Transaction guard;
        // The leaf reads 0 whatever the preference says. The preference shows in the mode of the
        // caster, which is read right after it: 3 in the first pass and 1 in the second.
        EXPECT_EQ(part()->nbrSkip()->value().value(), 0);
        EXPECT_EQ(part()->trueGeometry()->value()->mode(), int(skips));
    }
}

// The texts and limits every part leaf states.
TEST_F(PartTest, VocabularyGolden)
{
    // One row for each leaf with the texts a user sees and its widget flags. The flags are
    // compared as one plain number, so a change to a single flag fails the row.
    struct Row
    {
        const param::Param* leaf;
        const char* className;
        const char* shortName;
        const char* longName;
        const char* help;
        const char* description;
        int flags;
    };
    Transaction guard;
    // The rows hold pointers to leaves, two of them leaves of the weld. They stay good because
    // nothing in this test changes the weld type.
    const Row rows[] = {
        {part()->material(), "config::Part::Material", "Material", "Material", "help/en/part_material.html",
         "Material currently inspected.", 2},
        {part()->component(), "config::Part::Component", "Component", "Component", "help/en/part_identifiers.html",
         "Identifier for the component currently being inspected. Printed in the report.", 2},
        {part()->partSerialNumber(), "config::Part::PartSerialNumber", "Serial #", "Serial #",
         "help/en/part_identifiers.html",
         "Serial number of the part currently being inspected. Printed in the report.", 2},
        {part()->locationRef(), "config::Part::LocationRef", "Location Ref", "Location Reference",
         "help/en/part_identifiers.html", "Describes the specific location on the part. Printed in the report.", 2},
        {part()->longWaveVelocity(), "config::Part::LongWaveVelocity", "Velocity LW", "Velocity LW",
         "help/en/part_velocity_lw_sw.html", "Longitudinal wave velocity (mm/µs or in/µs).", 6},
        {part()->shearWaveVelocity(), "config::Part::ShearWaveVelocity", "Velocity SW", "Velocity SW",
         "help/en/part_velocity_lw_sw.html", "Shear or transverse wave velocity (mm/µs or in/µs).", 6},
        {part()->thickness(), "config::Part::Thickness", "Thickness", "Thickness", "help/en/part_thickness.html",
         "Thickness of the inspected part.", 70},
        {part()->haz(), "config::Part::HeatAffectedZone", "HAZ", "Heat Affected Zone", "help/en/part_haz.html",
         "Heat Affected Zone of the inspected part.", 70},
        {part()->calBlockType(), "config::Part::CalBlockType", "Cal. Block Type", "Calibration Block Type",
         "help/en/part_cal_block_type.html", "Type of calibration block being used. Printed in the report.", 2},
        {part()->calBlockSerial(), "config::Part::CalBlockSerial", "Cal. Block Serial #",
         "Calibration Block Serial #", "help/en/part_cal_block_type.html",
         "Serial number of the calibration block. Printed in the report.", 2},
        {part()->dgsMatAtt(), "config::Part::DGSMatAtt", "Mat. Attenuation", "Material Attenuation",
         "help/en/material_att.html", "Material Attenuation.", 23},
        {part()->geometry(), "config::Part::PartGeometry", "Part Geometry", "Part Geometry",
         "help/en/part_geometry.html", "Shape of the part to inspect.", 2},
        {part()->streamDirection(), "config::Part::StreamDirection", "Stream Direction", "Stream Direction",
         "help/en/part_streamdirection.html", "Flow direction in the pipe.", 70},
        {part()->radius(), "config::Part::Radius", "Part Radius", "Part Radius", "help/en/part_radius.html",
         "Radius of the pipe.", 2},
        {weld()->weldType(), "config::Weld::Type", "Weld", "Weld Type", "help/en/part_weld_type.html",
         "Shape of the weld.", 70},
        {weld()->direction(), "config::Weld::Direction", "Direction", "Weld Direction", "",
         "Direction of the weld.", 70},
    };
    // The expected texts are converted from UTF-8 because the velocity descriptions contain the
    // micro sign, which a Latin-1 conversion would turn into two characters.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.className);
        EXPECT_EQ(r.leaf->className(), QString::fromUtf8(r.className));
        EXPECT_EQ(r.leaf->uiNameShort(), QString::fromUtf8(r.shortName));
        EXPECT_EQ(r.leaf->uiNameLong(), QString::fromUtf8(r.longName));
        EXPECT_EQ(r.leaf->helpFile(), QString::fromUtf8(r.help));
        EXPECT_EQ(r.leaf->helpString(), QString::fromUtf8(r.description));
        EXPECT_EQ(int(r.leaf->widgetProperties()), r.flags);
    }

    // A precision of -1 means that the row makes no statement about it; the radius is the one
    // length here whose precision is compared.
    struct Limits { const param::LeafT<datatype::Length>* leaf; double def, min, max, step; int precision; };
    const Limits lengths[] = {
        {part()->thickness(), 10, 0.25, 4000, 0.1, -1},
        {part()->haz(), 5, 0, 1000, 1, -1},
        {part()->radius(), 100, 1, 5000, 10, 1},
    };
    for (const Limits& l : lengths) {
        SCOPED_TRACE(l.leaf->objectName().toStdString());
        EXPECT_EQ(l.leaf->defaultValue().value(), l.def);
        EXPECT_EQ(l.leaf->min().value(), l.min);
        EXPECT_EQ(l.leaf->max().value(), l.max);
        EXPECT_EQ(l.leaf->step().value(), l.step);
        if (l.precision >= 0) {
            EXPECT_EQ(l.leaf->precision(), l.precision);
        }
    }
    // The two velocities are separate classes, so they are cast to their common base WaveVelocity
    // to share one loop. Their limits are the same, while their defaults differ and are checked
    // one by one below.
    for (const Part::WaveVelocity* v : {static_cast<Part::WaveVelocity*>(part()->longWaveVelocity()),
                                        static_cast<Part::WaveVelocity*>(part()->shearWaveVelocity())}) {
        EXPECT_EQ(v->min().value(), 0.001);
        EXPECT_EQ(v->max().value(), 20.0);
        EXPECT_EQ(v->step().value(), 0.01);
    }
    EXPECT_EQ(part()->longWaveVelocity()->defaultValue().value(), 5.89);
    EXPECT_EQ(part()->shearWaveVelocity()->defaultValue().value(), 3.24);
    EXPECT_EQ(part()->dgsMatAtt()->max().value(), 50.0);
    EXPECT_EQ(part()->dgsMatAtt()->step().value(), 0.01);
    EXPECT_EQ(part()->dgsMatAtt()->precision(), 4);
    // The precision of this text leaf is also its greatest length: the limits test below accepts
    // 100 characters and refuses 101.
    EXPECT_EQ(part()->component()->precision(), 100);
    // The default value of the leaf is not what a new weld starts with.
    // NewPartHasItsTableValuesAndOnePlainWeld finds Axial there, so code that resets this leaf to
    // its default would change a new weld.
    EXPECT_EQ(weld()->direction()->defaultValue().toInt(), enums::Weld::Direction::Circumference);
    EXPECT_EQ(part()->type(), param::Param::GROUP);
}

// Each case sets a value and asks the leaf's own check, then puts back the
// value it had (a stopped file commits without validation).
struct LimitCase
{
    const char* what;
    // Makes the change and returns the leaf that is to be checked, so the loop needs no knowledge
    // of which leaf a case is about. The concrete pointer types convert to param::Param* on the
    // way out.
    std::function<param::Param*()> set;
    bool valid;
};

// Setting, checking and restoring happen inside one Transaction, so a value out of range is gone
// again before the guard ends. It also means the next case starts from good values and is judged
// on its own change alone.
void checkLimitCases(const std::vector<LimitCase>& cases, const std::function<void()>& restore)
{
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Transaction guard;
        param::Param* leaf = c.set();
        // Starts as an empty string and not a null one, so that the leaf can put its text in and a
        // failing case can print why the value was refused.
        QString reason(QLatin1String(""));
        EXPECT_EQ(leaf->checkValue(reason) != 0, c.valid) << reason.toStdString();
        restore();
    }
}

TEST_F(PartTest, LimitsJudgeValuesAtTheirBounds)
{
    // Makes a text of exactly n characters, so that length limits can be tried right at the bound.
    const auto text = [](int n) { return BaseType<QString>(QString(n, QLatin1Char('c'))); };
    // The limits themselves count as valid: 0.25 and 4000 pass for the thickness, 0.24 and 4000.1
    // do not. A velocity starts at 0.001, so 0 is refused, whereas the heat affected zone may be
    // 0. Texts have limits of their own: the serial number takes 9999 characters, the component no
    // more than 100.
    const std::vector<LimitCase> cases = {
        {"thickness 0.25", [&] { part()->thickness()->setValue(0.25); return part()->thickness(); }, true},
        {"thickness 4000", [&] { part()->thickness()->setValue(4000.0); return part()->thickness(); }, true},
        {"thickness 0.24", [&] { part()->thickness()->setValue(0.24); return part()->thickness(); }, false},
        {"thickness 4000.1", [&] { part()->thickness()->setValue(4000.1); return part()->thickness(); }, false},
        {"velocity 0.001", [&] { part()->shearWaveVelocity()->setValue(0.001); return part()->shearWaveVelocity(); }, true},
        {"velocity 0", [&] { part()->shearWaveVelocity()->setValue(0.0); return part()->shearWaveVelocity(); }, false},
        {"velocity 20.01", [&] { part()->longWaveVelocity()->setValue(20.01); return part()->longWaveVelocity(); }, false},
        {"radius 0.5", [&] { part()->radius()->setValue(0.5); return part()->radius(); }, false},
        {"radius 5000.5", [&] { part()->radius()->setValue(5000.5); return part()->radius(); }, false},
        {"haz 0", [&] { part()->haz()->setValue(0.0); return part()->haz(); }, true},
        {"component 100", [&] { part()->component()->setValue(text(100)); return part()->component(); }, true},
        {"component 101", [&] { part()->component()->setValue(text(101)); return part()->component(); }, false},
        {"serial 9999", [&] { part()->partSerialNumber()->setValue(text(9999)); return part()->partSerialNumber(); }, true},
        {"direction None",
         [&] {
             // None is a member of the enum and can be set, but it is not a valid direction for a
             // weld, so the check has to refuse it.
             weld()->direction()->setValue(enums::Weld::Direction::Value(enums::Weld::Direction::None));
             return weld()->direction();
         },
         false},
        {"direction Circumference",
         [&] {
             weld()->direction()->setValue(enums::Weld::Direction::Value(enums::Weld::Direction::Circumference));
             return weld()->direction();
         },
         true},
    };
    // Runs after each case, whichever leaf that case touched, and sets the leaves back to plain
    // values that pass their checks.
    checkLimitCases(cases, [&] {
        part()->thickness()->setValue(10.0);
        part()->shearWaveVelocity()->setValue(3.24);
        part()->longWaveVelocity()->setValue(5.89);
        part()->radius()->setValue(100.0);
        part()->component()->setValue(text(0));
        part()->partSerialNumber()->setValue(text(0));
        weld()->direction()->setValue(enums::Weld::Direction::Value(enums::Weld::Direction::Axial));
    });
}

// --- welds ---

TEST_F(PartTest, WeldTypeChoosesTheWeldClass)
{
    struct Case { int type; const char* cls; int classType; };
    // The order counts. A new part starts with type 0, and setting a type the weld already has
    // does not replace it. With type 3 first, the row for 0 is a real change and must bring a
    // fresh plain weld.
    const Case cases[] = {
        {3, "config::WeldAsymetricalDoubleV", 3}, {0, "config::Weld", 0}, {1, "config::WeldSingleV", 1},
        {2, "config::WeldDoubleV", 2}, {4, "config::WeldSingleU", 4}, {5, "config::WeldDoubleU", 5},
        {6, "config::WeldCustomUJ", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        {
            // Nothing of the replaced weld carries over.
            Transaction guard;
            // Gives the old weld a direction that a new one does not start with. Finding Axial
            // after the change of type shows that the new weld kept nothing of it.
            weld()->direction()->setValue(enums::Weld::Direction::Value(enums::Weld::Direction::Circumference));
        }
        setWeldType(c.type);
        Transaction guard;
        ASSERT_EQ(part()->weldHolder()->count(), 1);
        EXPECT_EQ(weld()->className(), QString::fromUtf8(c.cls));
        EXPECT_EQ(weld()->classType(), c.classType);
        // The new weld must also carry its own type in its type leaf. If the two disagreed, the
        // next change would start from a wrong type.
        EXPECT_EQ(weld()->weldType()->value().toInt(), c.classType);
        EXPECT_EQ(weld()->direction()->value().toInt(), enums::Weld::Direction::Axial);
    }
}

// Each weld type's shape: the family, its own dimensions and set bevels by
// name, and the dimensions of a bevel, all of them leaves of the weld.
TEST_F(PartTest, WeldShapeNamesWhatEachTypeSets)
{
    using config::WeldShape;
    // The expected names are written as one text with spaces between them, in the order WeldShape
    // returns them. An empty text stands for an empty list.
    struct Case
    {
        int type;
        bool curved;
        const char* own;
        const char* set;
        const char* dimensions;
    };
    const Case cases[] = {
        { WeldType::None, false, "", "", "" },
        { WeldType::SingleV, false, "rootGap topWidth faceLeft", "topLeftBevel", "width angle height" },
        { WeldType::DoubleV, false, "rootGap topWidth bottomWidth faceLeft", "topLeftBevel bottomLeftBevel",
            "width angle height" },
        { WeldType::CustomVBevel, false, "rootGap topWidth bottomWidth faceLeft faceRight",
            "topLeftBevel bottomLeftBevel topRightBevel bottomRightBevel", "width angle height" },
        { WeldType::SingleU, true, "rootGap topWidth faceLeft", "topLeftBevel",
            "width radius height offset offsetX" },
        { WeldType::DoubleU, true, "rootGap topWidth bottomWidth faceLeft", "topLeftBevel bottomLeftBevel",
            "width radius height offset offsetX" },
        { WeldType::CustomUJ, true, "rootGap topWidth bottomWidth faceLeft faceRight",
            "topLeftBevel bottomLeftBevel topRightBevel bottomRightBevel",
            "width radius height offset offsetX" },
    };
    // Joins the object names in list order, so a comparison covers order and number as well as the
    // names.
    const auto names = [](const QList<param::Param*>& params) {
        QStringList list;
        for (const param::Param* p : params)
            list << p->objectName();
        return list.join(QLatin1Char(' '));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        setWeldType(c.type);
        Transaction guard;
        // Built anew for each case and after the change of type. The shape hands out pointers to
        // leaves of the weld it was made from, and that weld is replaced by the next case.
        const WeldShape shape(weld());
        EXPECT_EQ(WeldShape::isCurved(c.type), c.curved);
        EXPECT_EQ(shape.isCurved(), c.curved);
        EXPECT_EQ(shape.isEmpty(), c.type == WeldType::None);
        QList<param::Param*> own;
        for (const WeldShape::OwnLeaf& o : shape.own()) {
            own << o.leaf;
            // An own leaf sits directly below the weld, whereas the dimensions checked further
            // down sit below their bevel.
            EXPECT_EQ(o.leaf->parentParam(), weld());
        }
        EXPECT_EQ(names(own), QString::fromUtf8(c.own));
        EXPECT_EQ(names(shape.setBevels()), QString::fromUtf8(c.set));
        // A plain weld has no own leaves, so own.first() below would have nothing to return. The
        // case ends here, once the outline is known to be empty as well.
        if (shape.isEmpty()) {
            EXPECT_TRUE(shape.outlineLeaves().isEmpty());
            continue;
        }
        // The bevels come in the order of a walk around the weld: top left, top right, bottom
        // right, bottom left. The list of set bevels is ordered differently, with left before
        // right, so an index into one does not fit the other.
        EXPECT_EQ(names(shape.bevels()),
            QStringLiteral("topLeftBevel topRightBevel bottomRightBevel bottomLeftBevel"));
        // Starts at 1 for the root gap, the single own leaf that belongs to the outline, and then
        // adds the dimensions of the four bevels. A V shape gives 1 + 4 * 3 = 13 leaves and a U
        // shape 1 + 4 * 5 = 21.
        int outline = 1;
        for (param::Param* bevel : shape.bevels()) {
            EXPECT_EQ(names(shape.dimensionsOf(bevel)), QString::fromUtf8(c.dimensions));
            for (const param::Param* leaf : shape.dimensionsOf(bevel))
                EXPECT_EQ(leaf->parentParam(), bevel);
            outline += shape.dimensionsOf(bevel).size();
        }
        EXPECT_EQ(shape.outlineLeaves().size(), outline);
        EXPECT_EQ(shape.outlineLeaves().first(), own.first());
        // A parameter that is no bevel of the weld has no dimensions.
        EXPECT_TRUE(shape.dimensionsOf(weld()).isEmpty());
    }
    // A missing weld is allowed and gives an empty shape, so a caller need not test the pointer
    // first.
    EXPECT_TRUE(WeldShape(nullptr).isEmpty());
}

// Some weld classes are not what their type creates: type 1 makes a WeldSingleV, yet a stored
// WeldAsymetricalSingleV reports type 1 too. Such a weld must keep its class through a load and
// change only when another type is chosen, for instance from 1 to 2, which gives WeldDoubleV.
TEST_F(PartTest, StoredBaseShapesLoadAsThemselves)
{
    struct Case { const char* cls; int type; int next; const char* created; };
    const Case cases[] = {
        {"config::WeldAsymetricalSingleV", 1, 2, "config::WeldDoubleV"},
        {"config::WeldAsymetricalDoubleU", 5, 6, "config::WeldCustomUJ"},
        {"config::WeldAsymetricalSingleU", 4, 5, "config::WeldDoubleU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        QDomDocument doc;
        // The document is saved by the part itself and so carries the current version. That
        // matters, because the same class in an element of version 2 is turned into
        // WeldAsymetricalDoubleV, as OlderWeldShapesBecomeTheirReplacements shows.
        QDomElement element = partElement(doc);
        // The element named weld is the holder, and the weld itself is its first child. The class
        // attribute belongs to that child, and it decides which class the load creates.
        QDomElement item = element.firstChildElement(QStringLiteral("weld")).firstChildElement();
        item.setAttribute(QStringLiteral("class"), QString::fromUtf8(c.cls));
        load(element);
        {
            Transaction guard;
            EXPECT_EQ(weld()->className(), QString::fromUtf8(c.cls));
            EXPECT_EQ(weld()->weldType()->value().toInt(), c.type);
        }
        setWeldType(c.type); // the same type: nothing changes
        {
            Transaction guard;
            EXPECT_EQ(weld()->className(), QString::fromUtf8(c.cls));
        }
        setWeldType(c.next);
        Transaction guard;
        EXPECT_EQ(weld()->className(), QString::fromUtf8(c.created));
    }
}

TEST_F(PartTest, ShapeClassTypesAndHiddenLocations)
{
    struct Case { int type; const char* cls; int classType; };
    // Types that create a class whose own type differs are not in this list.
    for (const char* cls : {"config::WeldAsymetricalDoubleU", "config::WeldAsymetricalSingleU",
                            "config::WeldAsymetricalDoubleV", "config::WeldAsymetricalSingleV",
                            "config::WeldDoubleV"}) {
        SCOPED_TRACE(cls);
        Transaction guard;
        // Replaces the weld by class name and not by type, because several of these classes cannot
        // be reached by setting a type.
        param::Param* created = part()->weldHolder()->replaceChild(weld(), QString::fromUtf8(cls));
        ASSERT_TRUE(created);
        auto* w = dynamic_cast<Weld*>(created);
        ASSERT_TRUE(w);
        // The suffixes are tried from the more to the less specific. AsymetricalDoubleV has to be
        // recognised before the final 2, since WeldDoubleV ends in DoubleV as well and is meant to
        // fall through to it.
        const int expected = QByteArray(cls).endsWith("DoubleU") ? 5
                             : QByteArray(cls).endsWith("SingleU") ? 4
                             : QByteArray(cls).endsWith("AsymetricalDoubleV") ? 3
                             : QByteArray(cls).endsWith("SingleV") ? 1 : 2;
        EXPECT_EQ(w->classType(), expected);
        for (const char* bevel : {"topLeftBevel", "topRightBevel", "bottomLeftBevel", "bottomRightBevel"}) {
            // Both steps look a child up by its object name, first the bevel in the weld and then
            // the location in the bevel. This way one loop serves the V and the U classes, whose
            // bevels have different types.
            const param::Param* location = (*(*w)[QString::fromUtf8(bevel)])[QStringLiteral("location")];
            ASSERT_TRUE(location);
            EXPECT_FALSE(location->isShown());
        }
    }
}

// Follows the root faces from a part that is thick enough to one that is too thin. They are
// computed from the thickness and the bevel heights, so changing the thickness alone is enough to
// make them invalid.
TEST_F(PartTest, VBevelHeightsFacesAndWidths)
{
    auto* w = weldAs<config::WeldAsymetricalDoubleV>(WeldType::CustomVBevel);
    ASSERT_TRUE(w);
    {
        Transaction guard;
        // A new bevel is 5 wide at 45 degrees with a root gap of 2. Half the gap, 1, belongs to
        // the opening, so 4 of the width are sloped, and at 45 degrees that gives a height of 4.
        for (auto* bevel : {w->topLeftBevel(), w->topRightBevel(), w->bottomLeftBevel(), w->bottomRightBevel()})
            EXPECT_NEAR(bevel->height()->value().value(), 4.0, 1e-9);
        // What the bevels leave of the thickness: 10 - (4 + 4) = 2 on either side.
        EXPECT_NEAR(w->faceLeft()->value().value(), 2.0, 1e-9);
        EXPECT_NEAR(w->faceRight()->value().value(), 2.0, 1e-9);
        EXPECT_DOUBLE_EQ(w->topWidth()->value().value(), 10.0);
        EXPECT_DOUBLE_EQ(w->bottomWidth()->value().value(), 10.0);
        QString reason(QLatin1String(""));
        EXPECT_NE(w->faceLeft()->checkValue(reason), 0);
    }
    setThickness(5.0);
    Transaction guard;
    // 5 - (4 + 4) = -3. The value is not cut off at 0; the leaf shows the negative number and it
    // is the check that refuses it.
    EXPECT_NEAR(w->faceLeft()->value().value(), -3.0, 1e-9);
    EXPECT_NEAR(w->faceRight()->value().value(), -3.0, 1e-9);
    QString left(QLatin1String(""));
    QString right(QLatin1String(""));
    EXPECT_EQ(w->faceLeft()->checkValue(left), 0);
    EXPECT_EQ(w->faceRight()->checkValue(right), 0);
    // Each side names its own bevels in the text. A message that mixed up left and right would
    // send the user to the wrong height.
    EXPECT_TRUE(left.contains(QStringLiteral("Root face left cannot be smaller than 0. Increase Part Thickness or "
                                             "reduce Bottom/Top left bevel height.")))
        << left.toStdString();
    EXPECT_TRUE(right.contains(QStringLiteral("Root face right cannot be smaller than 0. Increase Part Thickness "
                                              "or reduce Bottom/Top right bevel height.")))
        << right.toStdString();
    // A null string means that the caller does not want a text. The answer is still a refusal, and
    // the string stays null.
    QString null;
    EXPECT_EQ(w->faceLeft()->checkValue(null), 0);
    EXPECT_TRUE(null.isNull());
}

// Each side's root face takes that side's top and bottom bevel heights, each
// surface's width that surface's left and right bevel widths: with four
// different bevels, in both asymmetric double shapes.
template <class W> void expectSidesAndSurfacesPaired(W* w)
{
    // Written as a template because the V and the U weld have bevels of different types that offer
    // the same accessors. The expected values are computed from the bevels as they are now, so the
    // caller is free to choose the dimensions.
    Transaction guard;
    // Generic lambdas, since the bevel type depends on W.
    const auto h = [](auto* bevel) { return bevel->height()->value().value(); };
    const auto wd = [](auto* bevel) { return bevel->width()->value().value(); };
    const double thickness = w->part()->thickness()->value().value();
    // Left and right must differ for this test to say anything. With equal bevels a face computed
    // from the wrong side would give the same number. An assertion in a helper ends the helper
    // only, and the calling test goes on.
    ASSERT_NE(h(w->topLeftBevel()), h(w->topRightBevel()));
    ASSERT_NE(h(w->bottomLeftBevel()), h(w->bottomRightBevel()));
    EXPECT_NEAR(
        w->faceLeft()->value().value(), thickness - (h(w->topLeftBevel()) + h(w->bottomLeftBevel())), 1e-9);
    EXPECT_NEAR(w->faceRight()->value().value(),
        thickness - (h(w->topRightBevel()) + h(w->bottomRightBevel())), 1e-9);
    // The two results have to differ as well: different bevels could still add up to the same sum
    // on both sides.
    EXPECT_NE(w->faceLeft()->value().value(), w->faceRight()->value().value());
    EXPECT_DOUBLE_EQ(w->topWidth()->value().value(), wd(w->topLeftBevel()) + wd(w->topRightBevel()));
    EXPECT_DOUBLE_EQ(w->bottomWidth()->value().value(), wd(w->bottomLeftBevel()) + wd(w->bottomRightBevel()));
    EXPECT_NE(w->topWidth()->value().value(), w->bottomWidth()->value().value());
}

TEST_F(PartTest, AsymmetricalDoubleShapesPairEachSideAndSurface)
{
    // In the order top left, top right, bottom left, bottom right. For the V weld, with half a gap
    // of 1 at 45 degrees, the heights become 3, 3.5, 2 and 5. The left face is then 10 - (3 + 2) =
    // 5 and the right one 10 - (3.5 + 5) = 1.5, with widths of 8.5 on top and 9 below.
    const double widths[] = { 4.0, 4.5, 3.0, 6.0 };
    auto* v = weldAs<config::WeldAsymetricalDoubleV>(WeldType::CustomVBevel);
    ASSERT_TRUE(v);
    {
        Transaction guard;
        int i = 0;
        for (auto* bevel :
            { v->topLeftBevel(), v->topRightBevel(), v->bottomLeftBevel(), v->bottomRightBevel() })
            bevel->width()->setValue(widths[i++]);
    }
    expectSidesAndSurfacesPaired(v);
    // This replaces the V weld, so v must not be used from here on.
    auto* u = weldAs<config::WeldAsymetricalDoubleU>(WeldType::CustomUJ);
    ASSERT_TRUE(u);
    {
        Transaction guard;
        // In a U weld the offset takes away from the bevel height, so four different offsets give
        // four different heights. The widths are the same numbers as before plus 2, which makes 6
        // + 6.5 = 12.5 on top and 5 + 8 = 13 below.
        const double offsets[] = { 0.5, 1.0, 0.0, 1.5 };
        int i = 0;
        for (auto* bevel :
            { u->topLeftBevel(), u->topRightBevel(), u->bottomLeftBevel(), u->bottomRightBevel() }) {
            bevel->offset()->setValue(offsets[i]);
            bevel->width()->setValue(widths[i] + 2.0);
            ++i;
        }
    }
    expectSidesAndSurfacesPaired(u);
}

// In the symmetrical shapes the user sets the left bevel and the right one follows. In a single V
// the bottom bevels are derived from the root gap as well. What is derived this way counts as not
// applicable.
TEST_F(PartTest, SymmetricalVShapesFollowTheirLeftBevels)
{
    auto* single = weldAs<config::WeldSingleV>(WeldType::SingleV);
    ASSERT_TRUE(single);
    {
        Transaction guard;
        // Half of this gap goes to each bottom bevel, 3 / 2 = 1.5. That is the full width of the
        // bevel, so nothing is left for a slope and its height is 0.
        single->rootGap()->setValue(3.0);
        single->topLeftBevel()->angle()->setValue(30.0);
    }
    {
        Transaction guard;
        EXPECT_DOUBLE_EQ(single->topRightBevel()->angle()->value().value(), 30.0);
        EXPECT_DOUBLE_EQ(len(single->bottomLeftBevel()->width()), 1.5);
        EXPECT_DOUBLE_EQ(len(single->bottomRightBevel()->width()), 1.5);
        EXPECT_NEAR(len(single->bottomLeftBevel()->height()), 0.0, 1e-9);
        EXPECT_FALSE(single->bottomLeftBevel()->isApplicable());
        EXPECT_FALSE(single->bottomWidth()->isApplicable());
        EXPECT_FALSE(single->topRightBevel()->isApplicable());
        EXPECT_FALSE(single->faceRight()->isApplicable());
        EXPECT_TRUE(single->faceLeft()->isApplicable());
    }
    // Replaces the single V, and with it the object that single points to.
    auto* twin = weldAs<config::WeldDoubleV>(WeldType::DoubleV);
    ASSERT_TRUE(twin);
    {
        Transaction guard;
        // Only the left bottom bevel is set; the right one must show the same 7 without having
        // been touched.
        twin->bottomLeftBevel()->width()->setValue(7.0);
    }
    Transaction guard;
    EXPECT_DOUBLE_EQ(len(twin->bottomRightBevel()->width()), 7.0);
    EXPECT_TRUE(twin->topWidth()->isApplicable());
    EXPECT_TRUE(twin->faceLeft()->isApplicable());
    EXPECT_FALSE(twin->bottomWidth()->isApplicable());
    EXPECT_FALSE(twin->faceRight()->isApplicable());
}

TEST_F(PartTest, UShapeFacesOnTenMillimetres)
{
    struct Case { int type; double face; };
    // On a thickness of 10 a top bevel is 5 high. In the double shapes the bottom bevel is just as
    // high, so 10 - (5 + 5) leaves no face, while the single U keeps 4.
    const Case cases[] = {{WeldType::SingleU, 4.0}, {WeldType::DoubleU, 0.0}, {WeldType::CustomUJ, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // One base class fits the three types, because WeldSingleU, WeldDoubleU and WeldCustomUJ
        // all convert to it. The checks can then use the same accessors throughout.
        auto* w = weldAs<config::WeldAsymetricalDoubleU>(c.type);
        ASSERT_TRUE(w);
        Transaction guard;
        EXPECT_NEAR(w->faceLeft()->value().value(), c.face, 1e-9);
        EXPECT_NEAR(w->faceRight()->value().value(), c.face, 1e-9);
        EXPECT_DOUBLE_EQ(w->topWidth()->value().value(), 10.0);
        EXPECT_DOUBLE_EQ(len(w->topLeftBevel()->height()), 5.0);
    }
    auto* single = weldAs<config::WeldSingleU>(WeldType::SingleU);
    ASSERT_TRUE(single);
    {
        Transaction guard;
        // The bottom of a single U is rounded off by half the root gap: a gap of 4 gives radius 2,
        // width 2 and an x offset of -2, which is the radius with its sign turned.
        single->rootGap()->setValue(4.0);
    }
    Transaction guard;
    for (auto* bevel : {single->bottomLeftBevel(), single->bottomRightBevel()}) {
        EXPECT_DOUBLE_EQ(len(bevel->radius()), 2.0);
        EXPECT_DOUBLE_EQ(len(bevel->width()), 2.0);
        EXPECT_DOUBLE_EQ(len(bevel->offsetX()), -2.0);
    }
}

TEST_F(PartTest, BevelNamesAndLimits)
{
    auto* u = weldAs<config::WeldAsymetricalDoubleU>(WeldType::DoubleU);
    ASSERT_TRUE(u);
    {
        Transaction guard;
        // The names are put together from the side of the bevel and the dimension. The short form
        // leaves out the word Bevel and the long form has it, so the same dimension class gives a
        // different name in each bevel.
        EXPECT_EQ(u->bottomRightBevel()->offsetX()->uiNameShort(), QStringLiteral("Bottom Right X Offset"));
        EXPECT_EQ(u->bottomRightBevel()->offsetX()->uiNameLong(), QStringLiteral("Bottom Right Bevel X Offset"));
        EXPECT_EQ(u->topLeftBevel()->radius()->uiNameShort(), QStringLiteral("Top Left Radius"));
        EXPECT_EQ(u->topLeftBevel()->radius()->uiNameLong(), QStringLiteral("Top Left Bevel Radius"));
        EXPECT_EQ(u->faceLeft()->uiNameShort(), QStringLiteral("Face Left"));
        EXPECT_EQ(u->faceLeft()->uiNameLong(), QStringLiteral("Root Face Left"));
        EXPECT_EQ(u->rootGap()->uiNameLong(), QStringLiteral("Root Gap"));
        EXPECT_EQ(int(u->rootGap()->widgetProperties()), 70);
    }
    // The U weld is gone after this line. The variable u gets a new weld further down, before it
    // is used again.
    auto* v = weldAs<config::WeldAsymetricalDoubleV>(WeldType::CustomVBevel);
    ASSERT_TRUE(v);
    {
        Transaction guard;
        EXPECT_EQ(v->topRightBevel()->angle()->uiNameShort(), QStringLiteral("Top Right Angle"));
        EXPECT_EQ(v->topRightBevel()->angle()->step().value(), 0.25);
    }
    // The lambdas below capture these pointers. They hold as long as the weld type is not changed,
    // which the limit checks do not do.
    auto* angle = v->topRightBevel()->angle();
    auto* width = v->topLeftBevel()->width();
    // Some limits are not fixed numbers. The width of a bevel may not be less than half the root
    // gap: with a gap of 2, 0.5 is refused and 1.0 is accepted. The angle has to stay below 90.
    checkLimitCases(
        {
            {"angle 0.5", [&] { angle->setValue(0.5); return angle; }, false},
            {"angle 90", [&] { angle->setValue(90.0); return angle; }, false},
            {"angle 1", [&] { angle->setValue(1.0); return angle; }, true},
            {"width below half the gap", [&] { width->setValue(0.5); return width; }, false},
            {"width at half the gap", [&] { width->setValue(1.0); return width; }, true},
            {"root gap 10000", [&] { v->rootGap()->setValue(10000.0); return v->rootGap(); }, true},
        },
        [&] {
            angle->setValue(45.0);
            width->setValue(5.0);
            v->rootGap()->setValue(2.0);
        });
    {
        Transaction guard;
        // Exactly half the gap is the smallest valid width. Nothing of the bevel is sloped then,
        // so its height is 0.
        width->setValue(1.0);
        EXPECT_NEAR(len(v->topLeftBevel()->height()), 0.0, 1e-12);
        width->setValue(5.0);
    }
    u = weldAs<config::WeldAsymetricalDoubleU>(WeldType::DoubleU);
    ASSERT_TRUE(u);
    auto* offsetX = u->topLeftBevel()->offsetX();
    auto* offset = u->topLeftBevel()->offset();
    // These limits depend on the radius of 5 and the thickness of 10. The x offset may not exceed
    // the radius, so 5.5 is refused. The height offset may go up to thickness less radius, 10 - 5
    // = 5, and 5.5 is refused there too.
    checkLimitCases(
        {
            {"x offset -4000", [&] { offsetX->setValue(-4000.0); return offsetX; }, true},
            {"x offset -4000.5", [&] { offsetX->setValue(-4000.5); return offsetX; }, false},
            {"x offset above the radius", [&] { offsetX->setValue(5.5); return offsetX; }, false},
            {"height offset T - R", [&] { offset->setValue(5.0); return offset; }, true},
            {"height offset above T - R", [&] { offset->setValue(5.5); return offset; }, false},
        },
        [&] {
            offsetX->setValue(0.0);
            offset->setValue(0.0);
        });
    Transaction guard;
    // The offset lowers the top left bevel from 5 to 3. The bottom one keeps its 5, so the left
    // face grows from 0 to 10 - (3 + 5) = 2.
    offset->setValue(2.0);
    EXPECT_DOUBLE_EQ(len(u->topLeftBevel()->height()), 3.0);
    EXPECT_DOUBLE_EQ(len(u->faceLeft()), 2.0);
}

// The class name and tag of `param` and of every parameter below it, one
// line each, paths from `param`. Template arguments leave the tag: their
// spelling is the demangler's, not ours.
void listClasses(const param::Param* param, const QString& prefix, QStringList& lines)
{
    // The pattern cannot cross a square bracket, so a match stays within one entry of the tag.
    // Inside an entry it reaches to the last closing angle bracket, which takes nested arguments
    // along: A<B<C>> becomes A<>. It is static because the function calls itself for each child.
    static const QRegularExpression arguments(QStringLiteral("<[^\\[\\]]*>"));
    // The class name goes in unchanged; the replacement applies to the tag alone.
    lines << prefix + QLatin1Char(' ') + param->className() + QLatin1Char(' ')
                 + param->classTag().replace(arguments, QStringLiteral("<>"));
    // Goes down depth first in the order of the children, so the list also fixes the order of the
    // parameters and not just their classes.
    for (const param::Param* child : param->children())
        listClasses(child, prefix + QLatin1Char('/') + child->objectName(), lines);
}

QByteArray fixtureBytes(const char* name)
{
    // ECHOPLAN_TEST_DATA has to be a string literal supplied by the build, since it is joined with
    // its neighbours at compile time.
    QFile file(QStringLiteral(ECHOPLAN_TEST_DATA "/welds/") + QString::fromUtf8(name));
    // A file that cannot be opened is reported here and then read as empty. The caller stops at
    // its own check, because an empty document does not parse.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A part saved with each asymmetric double weld, its four bevels set apart,
// reopens as it was: it saves again to the same document, and every parameter
// below the weld keeps the class name and tag it had when the fixture was
// written.
TEST_F(PartTest, SavedDoubleWeldsReopenToTheSameDocumentAndClasses)
{
    // Each case names the class stored in the fixture, the saved part, and the list of classes
    // expected below its weld.
    struct Case { const char* cls; const char* document; const char* classes; };
    const Case cases[] = {
        {"config::WeldAsymetricalDoubleU", "part-asymetrical-double-u.xml", "classes-asymetrical-double-u.txt"},
        {"config::WeldAsymetricalDoubleV", "part-asymetrical-double-v.xml", "classes-asymetrical-double-v.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        const QByteArray document = fixtureBytes(c.document);
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(document));
        load(doc.documentElement());
        Transaction guard;
        // Has to hold before the comparison of the class lists, which would otherwise fail on
        // nearly every line and hide the cause.
        ASSERT_EQ(weld()->className(), QString::fromUtf8(c.cls));
        EXPECT_TRUE(weld()->isValid());
        // The same document: QDom orders attributes by a hash seeded afresh
        // in every run, so the bytes match only up to that order.
        const param::ParamDoc saved(part(), param::ParamDoc::normal);
        EXPECT_TRUE(param::ParamDoc::structurallyEqual(saved.documentElement(), doc.documentElement()))
            << saved.toString(1).toStdString();
        QStringList classes;
        listClasses(weld(), QStringLiteral("weld"), classes);
        // The joined list ends without a line break while the file ends with one, so it is added
        // before comparing.
        EXPECT_EQ(classes.join(QLatin1Char('\n')).toStdString() + '\n', fixtureBytes(c.classes).toStdString());
    }
}

// The part depends on having a weld at all times. Neither a document with an empty holder nor a
// removal may leave it without one; both must end with a plain weld of type None.
TEST_F(PartTest, HolderAlwaysKeepsOneWeld)
{
    QDomDocument doc;
    QDomElement element = partElement(doc);
    QDomElement holder = element.firstChildElement(QStringLiteral("weld"));
    // Removes the first child until none is left. A loop over an index would skip elements, as the
    // children move up with each removal.
    while (!holder.firstChild().isNull())
        holder.removeChild(holder.firstChild());
    // Set after the document was saved and before it is loaded, so the plain weld found afterwards
    // is the work of the load and not what was there before.
    setWeldType(WeldType::DoubleU);
    load(element);
    {
        Transaction guard;
        ASSERT_EQ(part()->weldHolder()->count(), 1);
        EXPECT_EQ(weld()->className(), QStringLiteral("config::Weld"));
    }
    {
        Transaction guard;
        // The argument names no child, and the holder must still end up with exactly one weld.
        part()->weldHolder()->removeChild(nullptr);
        ASSERT_EQ(part()->weldHolder()->count(), 1);
        EXPECT_EQ(weld()->weldType()->value().toInt(), WeldType::None);
    }
    Transaction guard;
    EXPECT_NO_THROW(part()->weld());
}

TEST_F(PartTest, WeldLeavesOutsideTheirOwnerThrow)
{
    Transaction guard;
    // A parent that does not lie below a part. Welds and bevel dimensions take values from their
    // owners, so building one here has to fail at once and not later at the first read.
    param::Param loose(nullptr, QStringLiteral("loose"));
    const std::function<void()> builds[] = {
        [&] { Weld w(&loose, QStringLiteral("w")); },
        [&] { config::WeldAsymetricalDoubleV::Bevel::Width w(&loose, QStringLiteral("width")); },
        [&] { config::WeldAsymetricalDoubleU::CurveBevel::OffsetCenter o(&loose, QStringLiteral("offset")); },
    };
    // Each entry constructs an object and discards it. Reaching the line after build() means that
    // the constructor accepted the wrong parent.
    for (const auto& build : builds) {
        try {
            build();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(int(e.severity()), 5);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Can't get values from parent in "))) << e.message().toStdString();
        }
    }
    QString text;
    try {
        // 7 lies just past the types that have a class, 0 to 6. If nothing is thrown, text stays
        // empty and the check after the handler fails, so no separate failure is needed inside the
        // try block.
        Weld::classNameOf(enums::Weld::Type::Value(WeldType::E(7)));
    } catch (const Exception& e) {
        text = e.message();
        EXPECT_EQ(int(e.severity()), 5);
    }
    EXPECT_TRUE(text.contains(QStringLiteral("no class defined for enum value"))) << text.toStdString();
}

TEST_F(PartTest, ClassNamesAndTags)
{
    // A baseTag of nullptr means that only the end of the tag is compared. With a baseTag the
    // whole tag is fixed: the base followed by the class name in brackets.
    struct Row { QString name; QString tag; const char* expectedName; const char* baseTag; };
    using V = config::WeldAsymetricalDoubleV;
    using U = config::WeldAsymetricalDoubleU;
    // The tags of the template bases are asked for and not written out, because the spelling of
    // template arguments depends on the compiler.
    const QString lengthInput = param::LeafInput<datatype::Length>::staticClassTag();
    const QString lengthOutput = param::LeafOutput<datatype::Length>::staticClassTag();
    const QString root = QStringLiteral("[QObject][Param]");
    const QString weldTag = Weld::staticClassTag();
    const Row rows[] = {
        {Part::staticClassName(), Part::staticClassTag(), "config::Part", "[QObject][Param]"},
        {Part::Material::staticClassName(), Part::Material::staticClassTag(), "config::Part::Material", nullptr},
        {Part::LongWaveVelocity::staticClassName(), Part::LongWaveVelocity::staticClassTag(),
         "config::Part::LongWaveVelocity", nullptr},
        {Part::TrueGeometry::staticClassName(), Part::TrueGeometry::staticClassTag(), "config::Part::TrueGeometry", nullptr},
        {Part::NbrSkip::staticClassName(), Part::NbrSkip::staticClassTag(), "config::Part::NbrSkip", nullptr},
        {Weld::staticClassName(), Weld::staticClassTag(), "config::Weld", nullptr},
        {Weld::Type::staticClassName(), Weld::Type::staticClassTag(), "config::Weld::Type", nullptr},
        {Weld::Direction::staticClassName(), Weld::Direction::staticClassTag(), "config::Weld::Direction", nullptr},
        {V::staticClassName(), V::staticClassTag(), "config::WeldAsymetricalDoubleV", nullptr},
        {config::WeldAsymetricalSingleV::staticClassName(), config::WeldAsymetricalSingleV::staticClassTag(),
         "config::WeldAsymetricalSingleV", nullptr},
        {config::WeldSingleV::staticClassName(), config::WeldSingleV::staticClassTag(), "config::WeldSingleV", nullptr},
        {config::WeldDoubleV::staticClassName(), config::WeldDoubleV::staticClassTag(), "config::WeldDoubleV", nullptr},
        {U::staticClassName(), U::staticClassTag(), "config::WeldAsymetricalDoubleU", nullptr},
        {config::WeldAsymetricalSingleU::staticClassName(), config::WeldAsymetricalSingleU::staticClassTag(),
         "config::WeldAsymetricalSingleU", nullptr},
        {config::WeldSingleU::staticClassName(), config::WeldSingleU::staticClassTag(), "config::WeldSingleU", nullptr},
        {config::WeldDoubleU::staticClassName(), config::WeldDoubleU::staticClassTag(), "config::WeldDoubleU", nullptr},
        {config::WeldCustomUJ::staticClassName(), config::WeldCustomUJ::staticClassTag(), "config::WeldCustomUJ", nullptr},
        {V::Bevel::staticClassName(), V::Bevel::staticClassTag(), "config::WeldAsymetricalDoubleV::Bevel",
         "[QObject][Param]"},
        {V::Bevel::Angle::staticClassName(), V::Bevel::Angle::staticClassTag(),
         "config::WeldAsymetricalDoubleV::Bevel::Angle", nullptr},
        {V::RootFaceLeft::staticClassName(), V::RootFaceLeft::staticClassTag(),
         "config::WeldAsymetricalDoubleV::RootFaceLeft", nullptr},
        {U::CurveBevel::staticClassName(), U::CurveBevel::staticClassTag(),
         "config::WeldAsymetricalDoubleU::CurveBevel", "[QObject][Param]"},
        {U::CurveBevel::OffsetCenter::staticClassName(), U::CurveBevel::OffsetCenter::staticClassTag(),
         "config::WeldAsymetricalDoubleU::CurveBevel::OffsetCenter", nullptr},
        {U::CurveBevel::OffsetCenterX::staticClassName(), U::CurveBevel::OffsetCenterX::staticClassTag(),
         "config::WeldAsymetricalDoubleU::CurveBevel::OffsetCenterX", nullptr},
        {U::CurveBevel::Height::staticClassName(), U::CurveBevel::Height::staticClassTag(),
         "config::WeldAsymetricalDoubleU::CurveBevel::Height", nullptr},
        {U::TopBevelWidth::staticClassName(), U::TopBevelWidth::staticClassTag(),
         "config::WeldAsymetricalDoubleU::TopBevelWidth", nullptr},
    };
    // The names are static here, taken from the classes without creating an object. The other
    // tests read className() from live objects.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expectedName);
        EXPECT_EQ(r.name, QString::fromUtf8(r.expectedName));
        EXPECT_TRUE(r.tag.endsWith(QLatin1Char('[') + r.name + QLatin1Char(']'))) << r.tag.toStdString();
        if (r.baseTag) {
            EXPECT_EQ(r.tag, QString::fromUtf8(r.baseTag) + QLatin1Char('[') + r.name + QLatin1Char(']'));
        }
    }
    EXPECT_EQ(U::CurveBevel::OffsetCenter::staticClassTag(),
              lengthInput + QStringLiteral("[config::WeldAsymetricalDoubleU::CurveBevel::OffsetCenter]"));
    EXPECT_EQ(V::RootFaceLeft::staticClassTag(),
              lengthOutput + QStringLiteral("[config::WeldAsymetricalDoubleV::RootFaceLeft]"));
    // The tag spells out the line of descent: WeldSingleV comes from WeldAsymetricalSingleV, which
    // comes from WeldAsymetricalDoubleV. That is why a single V can be cast to the asymmetrical
    // double and has its four bevels.
    EXPECT_EQ(config::WeldSingleV::staticClassTag(),
              weldTag + QStringLiteral("[config::WeldAsymetricalDoubleV][config::WeldAsymetricalSingleV]"
                                       "[config::WeldSingleV]"));
    EXPECT_TRUE(weldTag.startsWith(root));
    Transaction guard;
    EXPECT_EQ(part()->className(), QStringLiteral("config::Part"));
    // The version written with a saved part. Elements that state version 1 or 2 are converted
    // while loading, which the tests below go through. The stream direction has a version of its
    // own, independent of the part's.
    EXPECT_EQ(part()->xmlVersion(), 3u);
    EXPECT_EQ(part()->streamDirection()->xmlVersion(), 2u);
}

// --- older part elements ---

TEST_F(PartTest, OlderPartsGainGeometryAndRadius)
{
    struct Case { const char* what; const char* geometry; int expected; };
    const Case cases[] = {{"none stored", nullptr, enums::Part::Geometry::Plate},
                          {"outside pipe stored", "Outside Pipe", enums::Part::Geometry::OutsidePipe}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Transaction guard;
            // Puts the live part on values that no case expects, so the Plate or Outside Pipe and
            // the radius of 100 found afterwards must come from the load. A leaf the old element
            // does not mention is thus set to a default and not left as it was.
            part()->radius()->setValue(250.0);
            part()->geometry()->setValue(enums::Part::Geometry::Value(enums::Part::Geometry::InsidePipe));
        }
        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("part"));
        element.setAttribute(QStringLiteral("ver"), QStringLiteral("1"));
        doc.appendChild(element);
        if (c.geometry)
            element.appendChild(leafElement(doc, QStringLiteral("partGeometry"), QString::fromUtf8(c.geometry)));
        // Kept to show that converting an old element happens on a copy: the element passed in
        // must read the same after the load.
        const QString before = doc.toString();
        load(element);
        EXPECT_EQ(doc.toString(), before);
        Transaction guard;
        EXPECT_EQ(part()->geometry()->value().toInt(), c.expected);
        EXPECT_DOUBLE_EQ(part()->radius()->value().value(), 100.0);
    }
}

TEST_F(PartTest, OlderWeldShapesBecomeTheirReplacements)
{
    // tl is the width stored for both top bevels and gap the stored root gap; a nullptr leaves the
    // entry out of the document. bw and ba are the width and angle expected for the two bottom
    // bevels after the load.
    struct Case { const char* stored; const char* tl; const char* gap; const char* loaded; double bw; double ba; };
    // A mirrored shape stored its top bevels alone, so the bottom ones take over their width 3 and
    // angle 30. The single V gets bottom bevels of half its root gap: a gap of 4 gives width 2 at
    // 45 degrees, and with no gap stored the width is 0.
    const Case cases[] = {
        {"config::WeldMirrorDoubleV", "3", nullptr, "config::WeldDoubleV", 3, 30},
        {"config::WeldAsymetricalSingleV", nullptr, "4", "config::WeldAsymetricalDoubleV", 2, 45},
        {"config::WeldAsymetricalSingleV", nullptr, nullptr, "config::WeldAsymetricalDoubleV", 0, 45},
        {"config::WeldAsymetricalMirrorDoubleV", "3", nullptr, "config::WeldAsymetricalDoubleV", 3, 30},
    };
    for (const Case& c : cases) {
        // Two rows store the same class, so the gap is added to tell them apart in a failure
        // message.
        SCOPED_TRACE(std::string(c.stored) + (c.gap ? " gap" : ""));
        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("part"));
        element.setAttribute(QStringLiteral("ver"), QStringLiteral("2"));
        doc.appendChild(element);
        QDomElement holder = doc.createElement(QStringLiteral("weld"));
        QDomElement item = doc.createElement(QStringLiteral("weld0"));
        item.setAttribute(QStringLiteral("class"), QString::fromUtf8(c.stored));
        for (const char* side : {"topLeftBevel", "topRightBevel"}) {
            if (!c.tl)
                break;
            QDomElement bevel = doc.createElement(QString::fromUtf8(side));
            bevel.appendChild(leafElement(doc, QStringLiteral("width"), QString::fromUtf8(c.tl)));
            // 30 differs from the 45 expected where nothing is mirrored, so a bottom angle of 30
            // must have been copied from the top.
            bevel.appendChild(leafElement(doc, QStringLiteral("angle"), QStringLiteral("30")));
            item.appendChild(bevel);
        }
        if (c.gap)
            item.appendChild(leafElement(doc, QStringLiteral("rootGap"), QString::fromUtf8(c.gap)));
        holder.appendChild(item);
        element.appendChild(holder);
        const QString before = doc.toString();
        load(element);
        EXPECT_EQ(doc.toString(), before);
        Transaction guard;
        // One cast covers all rows, because WeldDoubleV also derives from WeldAsymetricalDoubleV.
        // The exact class is compared right after it.
        auto* w = dynamic_cast<config::WeldAsymetricalDoubleV*>(weld());
        ASSERT_TRUE(w) << weld()->className().toStdString();
        EXPECT_EQ(w->className(), QString::fromUtf8(c.loaded));
        for (auto* bevel : {w->bottomLeftBevel(), w->bottomRightBevel()}) {
            EXPECT_DOUBLE_EQ(len(bevel->width()), c.bw);
            EXPECT_DOUBLE_EQ(bevel->angle()->value().value(), c.ba);
        }
        // The bottom bevels were not in the stored element. Besides its dimensions, a bevel made
        // by the conversion must know its place in the weld.
        EXPECT_EQ(w->bottomLeftBevel()->location()->value().toInt(), enums::Weld::BevelLocation::BottomLeft);
    }
}

TEST_F(PartTest, OlderStreamDirectionsBecomeTheirTexts)
{
    struct Case { const char* ver; const char* stored; int expected; };
    // Version 1 stored the direction as an angle: 0 and 270 mean up the stream, 90 means down.
    // Version 2 stores the text, which is read as it is.
    const Case cases[] = {
        {"1", "0", enums::Part::Stream::UpStream},     {"1", "270", enums::Part::Stream::UpStream},
        {"1", "90", enums::Part::Stream::DownStream},  {"2", "Down Stream", enums::Part::Stream::DownStream},
        {"2", "Up Stream", enums::Part::Stream::UpStream},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ver) + ":" + c.stored);
        {
            Transaction guard;
            part()->streamDirection()->setValue(enums::Part::Stream::Value(
                c.expected ? enums::Part::Stream::UpStream : enums::Part::Stream::DownStream));
        }
        QDomDocument doc;
        QDomElement e = leafElement(doc, QStringLiteral("streamDirection"), QString::fromUtf8(c.stored));
        // The version stands on the leaf's own element here. This test calls loadXml on the leaf
        // directly, with no part element around it.
        e.setAttribute(QStringLiteral("ver"), QString::fromUtf8(c.ver));
        doc.appendChild(e);
        const QString before = doc.toString();
        {
            Transaction guard;
            part()->streamDirection()->loadXml(e);
        }
        EXPECT_EQ(doc.toString(), before);
        Transaction guard;
        EXPECT_EQ(part()->streamDirection()->value().toInt(), c.expected);
    }
}

TEST_F(PartTest, MigrationWritesNumbersInTheCLocale)
{
    // German writes a decimal comma. If the conversion formatted a number with the default locale,
    // the text would not read back as the same number.
    QLocale::setDefault(QLocale(QLocale::German));
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("part"));
    element.setAttribute(QStringLiteral("ver"), QStringLiteral("2"));
    doc.appendChild(element);
    QDomElement holder = doc.createElement(QStringLiteral("weld"));
    QDomElement item = doc.createElement(QStringLiteral("weld0"));
    item.setAttribute(QStringLiteral("class"), QStringLiteral("config::WeldAsymetricalSingleV"));
    item.appendChild(leafElement(doc, QStringLiteral("rootGap"), QStringLiteral("3.123456789012345")));
    holder.appendChild(item);
    element.appendChild(holder);
    load(element);
    // The default locale belongs to the whole process, so it is put back before the first check
    // that could end this test early. The tests after it would otherwise run with German numbers.
    QLocale::setDefault(QLocale::c());
    Transaction guard;
    auto* w = dynamic_cast<config::WeldAsymetricalDoubleV*>(weld());
    ASSERT_TRUE(w);
    // Half of 3.123456789012345. The narrow tolerance also requires that the conversion writes
    // enough digits: six significant digits would give 1.56173, which is off by more than 1e-6.
    EXPECT_NEAR(len(w->bottomLeftBevel()->width()), 1.5617283945061725, 1e-13);
}

// Feeds a series of broken documents to one and the same part. It may refuse them with an
// exception, but after each it must still have one weld and be able to build its ray caster.
TEST_F(PartTest, DamagedPartElementsNeverCrash)
{
    // A U weld fills the document with bevels and their leaves, which a plain weld does not have,
    // so there is more to damage.
    setWeldType(WeldType::SingleU);
    QDomDocument good;
    const QDomElement element = partElement(good);
    const QString text = good.toString();
    // Cut the document at several points, drop trailing elements, and
    // mutate the values.
    QStringList variants;
    // The step is a 23rd of the text but at least 1, since a step of 0 would never end. A text cut
    // short is as a rule not well-formed XML, and such variants are passed over by the loop below.
    for (int cut = 0; cut < text.size(); cut += qMax(1, text.size() / 23))
        variants << text.left(cut);
    // Takes one more child off the end each time, up to a part element with no children at all.
    // Each round works on a fresh deep copy, so the count of the original stays the same.
    for (int drop = 1; drop <= element.childNodes().count(); ++drop) {
        QDomDocument shorter = good.cloneNode(true).toDocument();
        QDomElement root = shorter.documentElement();
        for (int i = 0; i < drop; ++i)
            root.removeChild(root.lastChild());
        QDomElement item = root.firstChildElement(QStringLiteral("weld")).firstChildElement();
        // The weld may be among the children already dropped. Looking up a child of a null element
        // gives a null element again, so the test here is enough.
        if (!item.isNull() && item.hasChildNodes())
            item.removeChild(item.lastChild());
        variants << shorter.toString();
    }
    QString mutated = text;
    // Puts an x in front of each stored value, so numbers no longer parse and names of choices are
    // no longer known. The XML itself stays well-formed and gets as far as the load.
    mutated.replace(QStringLiteral("leafValue=\""), QStringLiteral("leafValue=\"x"));
    variants << mutated;
    QString classes = text;
    classes.replace(QStringLiteral("config::Weld\""), QStringLiteral("config::NoSuchWeld\""));
    variants << classes;
    QString versions = text;
    // Claims an old version for content that is already current, so the conversions for older
    // documents run on elements they were not written for.
    versions.replace(QStringLiteral("ver=\"3\""), QStringLiteral("ver=\"1\""));
    variants << versions;
    // The part is not reset between the variants. Each load starts from whatever the one before it
    // left behind, including loads that ended in an exception.
    for (const QString& variant : variants) {
        QDomDocument doc;
        if (!doc.setContent(variant))
            continue;
        try {
            load(doc.documentElement());
        } catch (const Exception&) {
            // An error is an answer; the part must stay whole.
        }
        // Opened after the load has ended. On an exception the Transaction inside load is closed
        // while the stack unwinds, so this one does not nest in it.
        Transaction guard;
        ASSERT_EQ(part()->weldHolder()->count(), 1);
        EXPECT_TRUE(part()->trueGeometry()->value());
    }
}

} // namespace

#include "config/configanalysis.h"
#include "config/configmatrix.h"
#include "config/configuserstate.h"

namespace {

// Looks one level up, at the leaves of the configuration that holds the part, using the same
// fixture.
TEST_F(PartTest, RootLeavesStateTheirTextsAndVersion)
{
    config::Config* cfg = mFile->config();
    Transaction guard;
    EXPECT_TRUE(cfg->matrix()->value().isIdentity());
    EXPECT_EQ(cfg->userState()->uiNameShort(), QStringLiteral("state"));
    EXPECT_EQ(cfg->userState()->uiNameLong(), QStringLiteral("User Requested State"));
    EXPECT_FALSE(cfg->analysis()->isUiEnabled());
    // Saves the whole configuration. Each element carries the version of its own class, so the
    // root says 2 while the part inside it says 3, and either can move on without the other.
    param::ParamDoc doc(cfg, param::ParamDoc::normal);
    EXPECT_EQ(doc.documentElement().attribute(QStringLiteral("ver")), QStringLiteral("2"));
    EXPECT_EQ(doc.documentElement().firstChildElement(QStringLiteral("part")).attribute(QStringLiteral("ver")),
              QStringLiteral("3"));
    const struct { QString name; const char* expected; } rows[] = {
        {config::Config::staticClassName(), "config::Config"},
        {config::Config::Matrix::staticClassName(), "config::Config::Matrix"},
        {config::Config::Analysis::staticClassName(), "config::Config::Analysis"},
        {config::Config::UserState::staticClassName(), "config::Config::UserState"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.name, QString::fromUtf8(r.expected));
    EXPECT_EQ(config::Config::staticClassTag(), QStringLiteral("[QObject][Param][config::Config]"));
}

} // namespace
