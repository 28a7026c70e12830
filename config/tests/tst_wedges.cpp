// The wedges under the probes, their positions on the part and the probe's
// geometry on its wedge: Snell's law and the critical angles, the contact
// surface, the kinds, the migrations of older documents, the placement on
// plates and pipes, probes that follow another, and the calculator's records.
#include "filefixture.h"
#include "onebeamscan.h"

#include "config/configuserstate.h"
#include "config/geometry/flcprobewedge3d.h"
#include "config/geometry/part.h"
#include "config/geometry/partreadings.h"
#include "config/geometry/probe1d.h"
#include "config/geometry/probe2d.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/geometry/wedgeangular.h"
#include "config/geometry/wedgeflat.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgenone.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/geometry/weld.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/tofd.h"
#include "flc/flc.h"
#include "flc/probewedgeinput.h"
#include "flc/scaninput.h"
#include "paramsys/factory.h"
#include "paramsys/paramdoc.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QTranslator>

#include <cmath>
#include <limits>
#include <vector>

using namespace filetest;
using config::Probe;
using config::Wedge;
using config::WedgePosition;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Multiplying by this turns degrees into radians: the leaves hold degrees, while std::cos,
// std::sin and the calculator's wedge record take radians.
constexpr double kDegree = kPi / 180;

// A probe whose calculator record can be made to miscount its elements,
// which no configuration produces, to reach the calculator's refusal.
class MiscountedProbe : public config::Probe1d
{
public:
    using Probe1d::Probe1d;
    // The base class fills the record first and the extra element is added afterwards, so the base
    // cannot overwrite it. With 32 elements the record then claims 33, while its other numbers
    // still describe 32. A failure of the base is passed on unchanged.
    bool fillFlcProbe(flc::ProbeInput& record) const override
    {
        if (!Probe1d::fillFlcProbe(record))
            return false;
        if (miscount)
            record.nbElements += 1;
        return true;
    }
    // Off at first, so that a valid geometry can be computed before the refusal. It is a plain
    // bool and not a parameter, so flipping it marks nothing as dirty; a leaf has to change as
    // well before the geometry is computed again.
    bool miscount = false;
};

// The accessors go through mFile at each call, because tests replace the file with newFile() or
// saveAndReopen(). A Probe or Wedge pointer taken before such a replacement belongs to the former
// file and must be fetched again.
class Wedges : public FileFixture
{
protected:
    // This override hides the base version, which has to be called by hand before the file is
    // made.
    void SetUp() override
    {
        FileFixture::SetUp();
        mFile = newFile(QStringLiteral("wedges.utcfg"));
    }
    config::Config* cfg() const { return mFile->config(); }
    config::ProbeList* list() const { return cfg()->probes(); }
    config::Part* part() const { return cfg()->part(); }
    // The transaction ends when the function returns, so the probe is already part of the document
    // when the caller opens its own. The cast is unchecked: the class name passed in must be that
    // of a probe.
    Probe* add(const QString& cls)
    {
        Transaction guard;
        return static_cast<Probe*>(list()->addChild(cls));
    }
    Probe* addMono() { return add(config::ProbeMono::staticClassName()); }
    // A number leaf of the part by name.
    void partValue(const QString& name, double value)
    {
        Transaction guard;
        param::Param* leaf = config::PartReadings::leaf(part(), name);
        ASSERT_TRUE(leaf) << qPrintable(name);
        // setVariantValue() also returns false when the leaf already holds the value, so that case
        // is accepted by comparing. A fatal assertion in a helper returns from the helper alone;
        // the calling test carries on with the failure recorded.
        ASSERT_TRUE(leaf->setVariantValue(value) || leaf->variantValue().toDouble() == value) << qPrintable(name);
    }
    // The figures that the expected numbers of many tests rest on: the velocities give the
    // critical angles, the radius of 100 gives a pipe 200 across, and radius less thickness gives
    // an inner radius of 90. Changing one here means working those results out again.
    void steel()
    {
        partValue(QStringLiteral("longWaveVelocity"), 5.89);
        partValue(QStringLiteral("shearWaveVelocity"), 3.24);
        partValue(QStringLiteral("thickness"), 10);
        partValue(QStringLiteral("radius"), 100);
    }
    // Sets the steel figures first, which puts the thickness back to 10 and the radius to 100. A
    // test that wants other dimensions must set them after this call.
    void pipe(enums::Part::Geometry::E geometry, enums::Weld::Direction::E direction)
    {
        steel();
        Transaction guard;
        part()->geometry()->setValue(geometry);
        part()->weld()->direction()->setValue(direction);
    }
    // Setting the type puts a wedge of another class into the probe's holder, so the object whose
    // leaf was set is not the one to use afterwards. The function returns the wedge fetched again;
    // callers should keep that pointer and drop older ones.
    static Wedge* setKind(Probe* probe, enums::Wedge::Type::E type)
    {
        Transaction guard;
        probe->wedge()->wedgeType()->setValue(type);
        return probe->wedge();
    }
    // Gives back the text that checkValue() writes, whatever its verdict. An empty result does not
    // prove the value valid, since some leaves are invalid without a text; tests that care ask
    // isValid() as well.
    static QString reasonOf(const param::Param* p)
    {
        QString reason(QLatin1String(""));
        p->checkValue(reason);
        return reason;
    }
    static QDomElement element(const QString& xml)
    {
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent(xml));
        return doc.documentElement();
    }
    // Saved as Save saves a new file, closed, and opened afresh.
    File* saveAndReopen(const QString& name)
    {
        // The transaction is finished twice on the way: once so that the closing of the old file
        // is done before a new one takes its place, and once so that the loaded values have
        // settled before the test reads them.
        Transaction guard;
        mFile->saveAs(path(name), true);
        files()->removeChild(mFile);
        EXPECT_TRUE(Transaction::finish());
        // From here mFile is a different object. Probes, wedges and leaves fetched earlier went
        // with the old file, so tests look them up again by index or by name.
        mFile = static_cast<File*>(files()->addChild());
        mFile->load(path(name));
        EXPECT_TRUE(Transaction::finish());
        return mFile;
    }
    File* mFile = nullptr;
};

// What places a wedge and the probe on it, as one text to compare.
QString placementOf(const Wedge* w)
{
    // Nine leaves, each as its name and its text. Comparing texts makes the check as fine as what
    // the leaves print, and a mismatch shows the whole placement at once instead of a single
    // number.
    Transaction guard(true);
    QStringList values;
    for (const param::Leaf* leaf : std::initializer_list<const param::Leaf*>{
             w->height(), w->backHeight(), w->length(), w->width(), w->probeCenterFromBack(),
             w->probeBackDistance(), w->xOffset(), w->probeCenter(), w->centerPrivate()})
        values << leaf->objectName() + QLatin1Char(' ') + leaf->toString();
    return values.join(QStringLiteral(", "));
}

// Unwraps the two layers of value() that a measuring leaf has. It opens a transaction of its own,
// so it can be called with none open, and also inside a test's open transaction, as several tests
// do.
template <class L>
double valueOf(const L* leaf)
{
    Transaction guard;
    return leaf->value().value();
}

} // namespace

// A wedge's class can be asked for in two ways, by the type leaf and by the class name in a
// document; both must lead to the same three kinds.
TEST_F(Wedges, KindsAreChosenByTypeAndByClassName)
{
    using Group = config::WedgeGroup;
    EXPECT_EQ(Group::classNameOf(enums::Wedge::Type::None), QStringLiteral("config::WedgeNone"));
    EXPECT_EQ(Group::classNameOf(enums::Wedge::Type::Angular), QStringLiteral("config::WedgeAngular"));
    EXPECT_EQ(Group::classNameOf(enums::Wedge::Type::Flat), QStringLiteral("config::WedgeFlat"));
    try {
        // 3 is no member of the type, so the lookup must throw and not fall back to some kind.
        // ADD_FAILURE is not fatal, so the rest of the test still runs if nothing is thrown.
        Group::classNameOf(enums::Wedge::Type::E(3));
        ADD_FAILURE() << "no class for 3";
    } catch (const Exception& e) {
        EXPECT_EQ(e.severity(), 5);
        EXPECT_TRUE(e.message().contains(QStringLiteral("no class defined for enum value"))) << qPrintable(e.message());
    }

    Probe* probe = list()->at(0);
    Transaction guard;
    // The plain name of older documents builds a wedge of no kind.
    probe->wedgeHolder()->clear();
    // The holder has been emptied first, so the wedge built here is the only one in it and the one
    // that probe->wedge() returns in the loop.
    Wedge* plain = static_cast<Wedge*>(probe->wedgeHolder()->addChild(QStringLiteral("config::Wedge")));
    EXPECT_TRUE(dynamic_cast<config::WedgeNone*>(plain));
    EXPECT_EQ(plain->wedgeType()->value().toInt(), 0);
    // The order matters: the wedge is of type None at this point, so each row, None at the end
    // included, is a real change of kind. The "W1" in the names is the number of the wedge.
    const struct
    {
        enums::Wedge::Type::E type;
        const char* className;
        const char* shortName;
    } kinds[] = {{enums::Wedge::Type::Angular, "config::WedgeAngular", "W1 - Angular"},
                 {enums::Wedge::Type::Flat, "config::WedgeFlat", "W1 - Flat"},
                 {enums::Wedge::Type::None, "config::WedgeNone", "W1 - None"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.className);
        // The wedge is fetched afresh in each expression, because this assignment replaces the
        // object.
        probe->wedge()->wedgeType()->setValue(k.type);
        EXPECT_EQ(probe->wedge()->className(), QString::fromLatin1(k.className));
        EXPECT_EQ(probe->wedge()->wedgeType()->value().toInt(), int(k.type));
        EXPECT_EQ(probe->wedge()->uiNameShort(), QString::fromLatin1(k.shortName));
    }
}

// The flags a wedge leaf fixes are its class's: an extended document that
// carries other flags does not replace them.
TEST_F(Wedges, AnExtendedDocumentKeepsTheFixedFlags)
{
    Probe* probe = list()->at(0);
    Transaction guard;
    Wedge* wedge = probe->wedge();
    // The expected flags are written as numbers, so the test notices when a flag constant changes
    // its value as well as when a leaf changes its flags.
    const struct
    {
        param::Param* leaf;
        int flags;
    } leaves[] = { { wedge->serial(), 2 }, { wedge->width(), 32 }, { wedge->height(), 32 }, { wedge->cutAngle(), 32 } };
    for (const auto& l : leaves) {
        SCOPED_TRACE(l.leaf->objectName().toStdString());
        param::ParamDoc doc(l.leaf, param::ParamDoc::extended);
        QDomElement element = doc.documentElement();
        // Alters the document only; the leaf is untouched until loadXml() reads the element, which
        // must then leave the flags as they were.
        element.setAttribute(QStringLiteral("widgetProperties"),
                             param::Param::widgetPropertiesText(param::Param::WP_STOPMODE_DISABLED));
        l.leaf->loadXml(element);
        EXPECT_EQ(int(l.leaf->widgetProperties()), l.flags);
    }
}

// Snell's law: sin(cut) / wedge velocity = sin(refracted) / part velocity. The critical angles are
// the cuts at which the refracted angle reaches 90 degrees: asin(2.33 / 5.89) = 23.30 for the
// longitudinal wave and asin(2.33 / 3.24) = 45.98 for the shear wave.
TEST_F(Wedges, SnellLawTiesTheRefractedAndTheCutAngle)
{
    steel();
    Probe* mono = addMono();
    Wedge* w = setKind(mono, enums::Wedge::Type::Angular);
    EXPECT_NEAR(valueOf(w->criticalAngleLw()), 23.3025, 1e-4);
    EXPECT_NEAR(valueOf(w->criticalAngleSw()), 45.9832, 1e-4);
    // A new angular wedge refracts at 45 degrees in shear.
    EXPECT_NEAR(valueOf(w->cutAngle()), 30.5644, 1e-4);
    struct Case
    {
        const char* what;
        enums::WaveMode::E mode;
        double refracted;
        double cut;
    };
    // The longitudinal row uses 5.89: 2.33 x 0.7071 / 5.89 = 0.2797, or 16.24 degrees. In the last
    // row the wedge velocity is 3.3 and 3.3 x sin 80 / 3.24 = 1.003, which has no arcsine; the cut
    // then stops at 89 degrees.
    const Case cases[] = {{"shear 45", enums::WaveMode::SWVelocity, 45, 30.5644},
                          {"longitudinal 45", enums::WaveMode::LWVelocity, 45, 16.2436},
                          {"beyond the critical angle", enums::WaveMode::SWVelocity, 80, 89}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Picks out the last row. The change of velocity has its own transaction, closed before
        // the angles are set, and it stays in force after the loop until the next block puts 2.33
        // back.
        if (c.refracted == 80) {
            Transaction guard;
            w->lwVelocity()->setValue(3.3);
        }
        Transaction guard;
        w->waveMode()->setValue(c.mode);
        w->refractedAngle()->setValue(c.refracted);
        EXPECT_NEAR(w->cutAngle()->value().value(), c.cut, 1e-4);
        // The entered angle stays as entered even when no cut can produce it; only the derived cut
        // is limited.
        EXPECT_EQ(w->refractedAngle()->value().value(), c.refracted);
    }
    {
        Transaction guard;
        w->lwVelocity()->setValue(2.33);
        w->refractedAngle()->setValue(45);
        // A cut beyond the critical angle refracts nothing: the refracted
        // angle keeps its value and says why it is invalid.
        w->cutAngle()->setValue(60);
        EXPECT_EQ(w->refractedAngle()->value().value(), 45.0);
        EXPECT_FALSE(std::isnan(w->refractedAngle()->value().value()));
        EXPECT_EQ(reasonOf(w->refractedAngle()),
                  QStringLiteral("By using this wedge, ultrasounds would not penetrate the current part (Angles, "
                                 "velocities or wave mode incompatible with Snell law)."));
        // Within the critical angle the refracted angle follows the cut.
        w->cutAngle()->setValue(30.5644);
        EXPECT_NEAR(w->refractedAngle()->value().value(), 45.0, 1e-3);
    }
    // A part slower than the wedge has no critical angle.
    partValue(QStringLiteral("longWaveVelocity"), 2.0);
    // With 2.0 and 1.0 in the part against 2.33 in the wedge, both ratios exceed 1 and the arcsine
    // does not exist. The leaves then read 90, meaning that no cut is too steep.
    partValue(QStringLiteral("shearWaveVelocity"), 1.0);
    Transaction guard;
    EXPECT_EQ(w->criticalAngleLw()->value().value(), 90.0);
    EXPECT_EQ(w->criticalAngleSw()->value().value(), 90.0);
    // A phased-array probe's refracted angle ignores the wedge velocity.
    Wedge* pa = setKind(list()->at(0), enums::Wedge::Type::Angular);
    const double before = pa->refractedAngle()->value().value();
    pa->lwVelocity()->setValue(2.7);
    EXPECT_EQ(pa->refractedAngle()->value().value(), before);
}

// A free function, so no file is needed. The sagitta is the height of the arc over the block:
// radius less the square root of radius squared minus half the chord squared. The contact number
// picks the chord, the width for 1 and 3 and the length for 2 and 4, and the sign, negative for 1
// and 2.
TEST(WedgeGeometry, ContactSagitta)
{
    struct Case
    {
        int contact;
        double radius;
        double sagitta;
    };
    // A block of length 52.3 and width 29.2.
    const Case cases[] = {{0, 100, 0},       {1, 100, -1.07154}, {3, 100, 1.07154}, {2, 100, -3.47965},
                          {4, 100, 3.47965}, {1, 10, -10},       {4, 20, 20},        {3, 0, 0},
                          {3, -5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contact << " " << c.radius);
        const double s = config::contactSagitta(c.contact, c.radius, 52.3, 29.2);
        EXPECT_NEAR(s, c.sagitta, 1e-5);
        EXPECT_TRUE(std::isfinite(s));
    }
}

// The rows run on one wedge and each starts from the radius the row before left, so their order is
// part of the test. NAN in a row means that no value is expected for that coordinate.
TEST_F(Wedges, ContactSurfaceBendsTheCentreAndBoundsTheRadius)
{
    steel();
    Probe* mono = addMono();
    Wedge* w = setKind(mono, enums::Wedge::Type::Angular);
    Transaction guard;
    // Must come before the two sizes: a wedge that is not customized takes its width and length
    // from the probe.
    w->customizeWedge()->setValue(true);
    w->width()->setValue(29.2);
    w->length()->setValue(52.3);
    struct Case
    {
        enums::Wedge::ContactSurface::E contact;
        double min;
        double max;
        double radius;
        double centreX;
        double centreY;
    };
    // The limits are 0.7 and 1.1 times the radius of the surface touched. A concave wedge sits on
    // the outside, 100, which gives 70 to 110; a convex one sits on the inside, 100 - 10 = 90,
    // which gives 63 to 99. The radius of 100 from the first row does not fit the second and
    // becomes 90, and it stays 90 when the wider limits return.
    const Case cases[] = {
        {enums::Wedge::ContactSurface::AxialConcave, 70, 110, 100, NAN, 14.6},
        // 100 is beyond the convex maximum: the radius of the surface.
        {enums::Wedge::ContactSurface::AxialConvex, 63, 99, 90, NAN, 14.6},
        {enums::Wedge::ContactSurface::CircumferenceConcave, 70, 110, 90, 26.15, NAN},
        {enums::Wedge::ContactSurface::Planar, 10, 2000, 90, NAN, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.contact));
        w->contactSurface()->setValue(c.contact);
        EXPECT_NEAR(w->radius()->min().value(), c.min, 1e-9);
        EXPECT_NEAR(w->radius()->max().value(), c.max, 1e-9);
        EXPECT_NEAR(w->radius()->value().value(), c.radius, 1e-9);
        EXPECT_EQ(w->radius()->isShown(), c.contact != enums::Wedge::ContactSurface::Planar);
        const datatype::Point3d centre = w->center()->value();
        // A curved contact touches along the middle of the block: half the width, 14.6, is checked
        // for axial contact and half the length, 26.15, for circumferential contact.
        if (!std::isnan(c.centreX)) {
            EXPECT_NEAR(centre.x(), c.centreX, 1e-9);
        }
        if (!std::isnan(c.centreY)) {
            EXPECT_NEAR(centre.y(), c.centreY, 1e-9);
        }
        // The height of the centre is the sagitta for the same contact number, so the leaf and the
        // free function must agree on the numbering.
        EXPECT_NEAR(centre.z(), config::contactSagitta(int(c.contact), c.radius, 52.3, 29.2), 1e-12);
    }
    w->contactSurface()->setValue(enums::Wedge::ContactSurface::AxialConcave);
    w->radius()->setValue(100);
    EXPECT_NEAR(w->center()->value().z(), -1.07154, 1e-5);
    // A circumferential contact bounds the length by the diameter and the
    // x offset by half the radius.
    w->contactSurface()->setValue(enums::Wedge::ContactSurface::CircumferenceConcave);
    w->radius()->setValue(100);
    // With a radius of 100 the length may reach the diameter, 200, and the x offset 50.
    EXPECT_EQ(w->length()->max().value(), 200.0);
    EXPECT_EQ(w->xOffset()->max().value(), 50.0);
    EXPECT_FALSE(w->length()->isShown());
}

// The array probe's wedge takes a planar contact but refuses a concave one, while the
// single-element probe's wedge takes a curved contact. Shear waves need an angular wedge.
TEST_F(Wedges, CurvedContactAndShearNeedTheRightProbeAndKind)
{
    Probe* pa = list()->at(0);
    Probe* mono = addMono();
    Transaction guard;
    EXPECT_FALSE(pa->wedge()->contactSurface()->isValidValue(enums::Wedge::ContactSurface::AxialConcave));
    EXPECT_TRUE(pa->wedge()->contactSurface()->isValidValue(enums::Wedge::ContactSurface::Planar));
    EXPECT_TRUE(mono->wedge()->contactSurface()->isValidValue(enums::Wedge::ContactSurface::CircumferenceConvex));
    for (enums::Wedge::Type::E type : {enums::Wedge::Type::None, enums::Wedge::Type::Flat, enums::Wedge::Type::Angular}) {
        SCOPED_TRACE(int(type));
        // The pointer is taken afresh in each round since the kind, and with it the object,
        // changes.
        Wedge* w = setKind(mono, type);
        EXPECT_EQ(w->waveMode()->isValidValue(enums::WaveMode::SWVelocity), type == enums::Wedge::Type::Angular);
        EXPECT_TRUE(w->waveMode()->isValidValue(enums::WaveMode::LWVelocity));
        // An angular wedge starts in shear, 1, and the two other kinds in longitudinal, 0, the
        // wave mode that each of them accepts.
        EXPECT_EQ(w->waveMode()->defaultValue().toInt(), type == enums::Wedge::Type::Angular ? 1 : 0);
        EXPECT_EQ(w->contactSurface()->isUiEnabled(), type != enums::Wedge::Type::None);
        // Only an angular wedge calls its height the front height; a flat one has the same height
        // front and back, as the sizes in the next test show.
        EXPECT_EQ(w->height()->uiNameShort(),
                  type == enums::Wedge::Type::Angular ? QStringLiteral("Front Height") : QStringLiteral("Height"));
    }
}

// Goes through the kinds on a small single-element probe and on the array probe, to show which
// sizes come from the probe and which are the kind's own.
TEST_F(Wedges, KindsSizeTheWedgeFromTheProbe)
{
    Probe* mono = addMono();
    {
        Transaction guard;
        mono->elementSizeDim1()->setValue(12);
        mono->elementSizeDim2()->setValue(10);
        ASSERT_EQ(mono->length()->value().value(), 12.0);
        ASSERT_EQ(mono->width()->value().value(), 10.0);
    }
    Wedge* flat = setKind(mono, enums::Wedge::Type::Flat);
    {
        Transaction guard;
        EXPECT_FALSE(flat->customizeWedge()->value().value());
        // The flat block is 2 larger than the probe both ways: 10 + 2 = 12 in width and 12 + 2 =
        // 14 in length. Its three angles are 0, so the beam goes straight down.
        EXPECT_EQ(flat->width()->value().value(), 12.0);
        EXPECT_EQ(flat->length()->value().value(), 14.0);
        EXPECT_EQ(flat->height()->value().value(), 5.0);
        EXPECT_EQ(flat->backHeight()->value().value(), 5.0);
        EXPECT_EQ(flat->cutAngle()->value().value(), 0.0);
        EXPECT_EQ(flat->roofAngle()->value().value(), 0.0);
        EXPECT_EQ(flat->refractedAngle()->value().value(), 0.0);
        // The wedge follows the probe.
        mono->elementSizeDim1()->setValue(20);
        EXPECT_EQ(flat->length()->value().value(), 22.0);
        // Back to 12, because the minimum checked in the next block is the size of the element.
        mono->elementSizeDim1()->setValue(12);
    }
    {
        // A zero-cut block is at least as long as the element, however
        // narrow: only the length takes the element's size as its minimum.
        Transaction guard(true);
        EXPECT_EQ(flat->length()->min().value(), 12.0);
        EXPECT_EQ(flat->width()->min().value(), 0.0);
        // 11 lies between the two minima: it is above 0 for the width and below 12 for the length,
        // so one value shows the difference.
        EXPECT_TRUE(flat->width()->isValidValue(11.0));
        EXPECT_FALSE(flat->length()->isValidValue(11.0));
    }
    // An x offset on a flat block sizes it: length twice the offset, height
    // half the length, and the probe centre the rest of the length.
    {
        Transaction guard;
        // For an offset of 20 the length becomes 40, the height 20 and the probe centre 40 - 20 =
        // 20. Reading the offset last shows that the sizes derived from it lead back to the same
        // offset.
        EXPECT_TRUE(flat->xOffset()->setValue(20));
        EXPECT_EQ(flat->length()->value().value(), 40.0);
        EXPECT_EQ(flat->height()->value().value(), 20.0);
        EXPECT_EQ(valueOf(flat->probeCenterFromBack()), 20.0);
        EXPECT_EQ(flat->xOffset()->value().value(), 20.0);
    }
    Probe* pa = list()->at(0);
    Wedge* paFlat = setKind(pa, enums::Wedge::Type::Flat);
    {
        Transaction guard;
        EXPECT_EQ(paFlat->width()->value().value(), 29.2);
        EXPECT_EQ(paFlat->length()->value().value(), 52.3);
        EXPECT_EQ(paFlat->height()->value().value(), 26.0);
        EXPECT_EQ(paFlat->backHeight()->value().value(), 26.0);
    }
    Wedge* none = setKind(pa, enums::Wedge::Type::None);
    {
        // Without a wedge the block shrinks to the probe's own footprint: its width and length are
        // the probe's, and the height, the inset and the distances are 0. Leaves that describe a
        // shaped block, such as the radius and the cut angle, do not apply.
        Transaction guard;
        EXPECT_EQ(none->probeBackDistance()->value().value(), 0.0);
        EXPECT_EQ(none->probeSideDistance()->value().value(), 0.0);
        EXPECT_EQ(none->height()->value().value(), 0.0);
        EXPECT_EQ(none->probeInset()->value().value(), 0.0);
        EXPECT_EQ(none->width()->value().value(), pa->width()->value().value());
        EXPECT_EQ(none->length()->value().value(), pa->length()->value().value());
        EXPECT_FALSE(none->isApplicable(none->radius()));
        EXPECT_FALSE(none->isApplicable(none->cutAngle()));
    }
    Wedge* angular = setKind(pa, enums::Wedge::Type::Angular);
    Transaction guard;
    // On this wedge the reference point lies at the front edge, at the full length, and half way
    // across the width.
    EXPECT_EQ(angular->center()->value().x(), angular->length()->value().value());
    EXPECT_EQ(angular->center()->value().y(), angular->width()->value().value() * 0.5);
}

// Two leaves describe one position: the distance from the wedge's back to the probe's edge, and
// the one to the centre of its aperture. They differ by the aperture centre, and setting either
// moves the other.
TEST_F(Wedges, ProbeDistancesOnTheWedge)
{
    Probe* pa = list()->at(0);
    Probe* mono = addMono();
    {
        Transaction guard;
        // The aperture centre lies 6.875 from the probe's reference edge.
        pa->elementOffsetDim1()->setValue(0.0);
        // Eleven elements at a pitch of 1.25 span 10 x 1.25 = 12.5 from first centre to last; half
        // of that plus half an element, 6.25 + 0.625, gives the 6.875.
        pa->nbElementsDim1()->setValue(11u);
        pa->elementSizeDim1()->setValue(1.25);
        pa->elementPitchDim1()->setValue(1.25);
    }
    Wedge* w = setKind(pa, enums::Wedge::Type::Angular);
    struct Case
    {
        double centre;
        double back;
    };
    // 20 - 6.875 = 13.125. A centre of 3 would put the probe's edge 3.875 behind the wedge, so the
    // distance stops at 0; at 6.875 it is 0 exactly.
    const Case cases[] = {{20, 13.125}, {3, 0}, {6.875, 0}};
    Transaction guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centre);
        w->probeCenterFromBack()->setValue(c.centre);
        EXPECT_NEAR(w->probeBackDistance()->value().value(), c.back, 1e-12);
    }
    // The other direction: 10 + 6.875 = 16.875.
    EXPECT_TRUE(w->probeBackDistance()->setValue(10));
    EXPECT_NEAR(w->probeCenterFromBack()->value().value(), 16.875, 1e-12);
    // The same distance again changes nothing, and says so.
    EXPECT_FALSE(w->probeBackDistance()->setValue(10));
    EXPECT_TRUE(w->probeBackDistance()->isShown());
    EXPECT_TRUE(w->probeCenterFromBack()->isShown());
    // On the array probe's angular wedge the customisation is on and not offered as a choice,
    // which is why both distances are shown. On the single-element probe it is off and they are
    // hidden.
    EXPECT_TRUE(w->customizeWedge()->value().value());
    EXPECT_FALSE(w->customizeWedge()->isShown());

    EXPECT_EQ(ProbeBackDistance::apertureCentre(pa), 6.875);
    // A probe without elements has its centre at its offset: no wrap.
    pa->elementOffsetDim1()->setValue(1.5);
    // The count is unsigned, so 0 - 1 would wrap to a huge number and throw the centre far away.
    // With no elements the centre is the offset alone, 1.5, and the back distance becomes 16.875 -
    // 1.5 = 15.375.
    pa->nbElementsDim1()->setValue(0u);
    EXPECT_EQ(ProbeBackDistance::apertureCentre(pa), 1.5);
    EXPECT_EQ(w->probeBackDistance()->value().value(), 16.875 - 1.5);

    Wedge* monoWedge = mono->wedge();
    EXPECT_FALSE(monoWedge->probeBackDistance()->isShown());
    EXPECT_FALSE(monoWedge->probeCenterFromBack()->isShown());
    EXPECT_FALSE(monoWedge->customizeWedge()->value().value());
    const QString help = QStringLiteral("Allow specification of the entire wedge geometry (only useful for 3d representation).");
    EXPECT_EQ(monoWedge->customizeWedge()->helpString(), help);
    EXPECT_EQ(w->customizeWedge()->helpString(), help);
    // No wedge: the centre distance returns to 0 when the customisation changes.
    monoWedge->probeCenterFromBack()->setValue(12);
    // The wedge under this probe has no kind yet, so the 12 just entered is dropped as soon as the
    // customisation is switched.
    monoWedge->customizeWedge()->setValue(true);
    EXPECT_EQ(monoWedge->probeCenterFromBack()->value().value(), 0.0);
}

// Loads documents of versions 1 to 4 and checks what each old form turns into. The probe is set up
// first because the first migration calculates with its elements.
TEST_F(Wedges, OlderWedgeDocumentsMigrate)
{
    steel();
    Probe* pa = list()->at(0);
    {
        Transaction guard;
        pa->elementOffsetDim1()->setValue(0.0);
        pa->elementSizeDim1()->setValue(0.5);
        pa->elementPitchDim1()->setValue(0.6);
        // These figures put the aperture centre at 31 x 0.6 / 2 + 0.5 / 2 = 9.55. Version 1 stored
        // the back distance, 5, so the migrated centre distance is 5 + 9.55 = 14.55.
        pa->nbElementsDim1()->setValue(32u);
    }
    Wedge* w = setKind(pa, enums::Wedge::Type::Angular);
    const QString v1 = QStringLiteral(
        "<wedge ver=\"1\" class=\"config::WedgeAngular\"><lwVelocity leafValue=\"2.33\"/>"
        "<waveMode leafValue=\"SW Velocity\"/><refractedAngle leafValue=\"45\"/><backHeight leafValue=\"4\"/>"
        "<probeBackDistance leafValue=\"5\"/></wedge>");
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(v1));
    // A QDomElement shares its data with the document it comes from, so a migration that edited
    // the element in place would show here. The caller's document must read the same after the
    // load.
    const QString before = doc.toString();
    {
        Transaction guard;
        w->loadXml(doc.documentElement());
    }
    EXPECT_EQ(doc.toString(), before);
    {
        Transaction guard;
        EXPECT_NEAR(w->probeCenterFromBack()->value().value(), 14.55, 1e-12);
        EXPECT_TRUE(w->customizeWedge()->value().value());
        // The document holds no cut angle; it is worked out from the refracted angle, the wave
        // mode and the two velocities, as for a new wedge.
        EXPECT_NEAR(w->cutAngle()->value().value(), 30.5644, 1e-4);
    }
    // On lead the beam cannot enter: the steepest cut, and a warning.
    partValue(QStringLiteral("shearWaveVelocity"), 0.7);
    // The level is process-wide, so the old one is kept and put back once the captured text has
    // been fetched. The capture starts before the load, since the warning is written during it.
    const int level = logger::level();
    logger::setLevel(logger::LevelInfo);
    testing::internal::CaptureStderr();
    {
        Transaction guard;
        w->loadXml(element(v1));
        EXPECT_EQ(w->cutAngle()->value().value(), 89.0);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    logger::setLevel(level);
    EXPECT_NE(err.find("cannot enter the part"), std::string::npos) << err;
    // The warning has to name the wedge by its path, so that a reader of the log can find it in a
    // file with several probes.
    EXPECT_NE(err.find(w->path().toStdString()), std::string::npos) << err;

    Probe* mono = addMono();
    Wedge* m = setKind(mono, enums::Wedge::Type::Angular);
    struct Case
    {
        const char* what;
        const char* xml;
        double radius;
        bool customized;
    };
    // Version 2 called the leaf a diameter, but its number is taken over as the radius without
    // halving: 50 stays 50. Loading version 2 or 3 also switches the customisation on, which
    // version 4 does not do.
    const Case cases[] = {
        {"version 2 keeps the diameter as the radius", "<wedge ver=\"2\"><diameter leafValue=\"50\"/></wedge>", 50,
         true},
        {"version 3 without customisation", "<wedge ver=\"3\"><radius leafValue=\"60\"/></wedge>", 60, true},
        {"version 4 untouched", "<wedge ver=\"4\"><radius leafValue=\"70\"/></wedge>", 70, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transaction guard;
        // Reset for each row, as loading the earlier ones switches it on and the last row must
        // find it off.
        m->customizeWedge()->setValue(false);
        m->loadXml(element(QString::fromLatin1(c.xml)));
        EXPECT_EQ(m->radius()->value().value(), c.radius);
        EXPECT_EQ(m->customizeWedge()->value().value(), c.customized);
    }
}

namespace {

// Gives each help page under the context it is asked in, as a catalogue
// whose languages have pages of their own does.
class HelpPageTranslator : public QTranslator
{
public:
    // Puts the context in front of the page, so the returned text shows which context the leaf
    // asked in. For any other source it returns a null string, which Qt takes as no translation
    // and answers with the source text.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (!QByteArray(source).startsWith("help/en/"))
            return QString();
        return QString::fromLatin1(context) + QLatin1Char(':') + QString::fromLatin1(source).replace(
                   QStringLiteral("help/en/"), QStringLiteral("help/de/"));
    }
    // QTranslator calls itself empty when no catalogue has been loaded, as is the case here; the
    // override declares that it has something to offer.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(Wedges, ThePlacementLeavesHelpPagesAreTranslatedInTheirContexts)
{
    HelpPageTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Transaction guard(true);
    WedgePosition* pos = list()->at(0)->wedgePos();
    // The three translation leaves share a page, as do the two rotations, so the page alone could
    // not tell whether each leaf asks in its own context. The expected contexts are "Parameter::"
    // and the leaf's name, not the class name of the leaf.
    const struct
    {
        const param::Param* leaf;
        const char* page;
    } cases[] = {
        { pos->translateX(), "Parameter::TranslateX:help/de/geometry_probe_scan_index_offset.html" },
        { pos->translateY(), "Parameter::TranslateY:help/de/geometry_probe_scan_index_offset.html" },
        { pos->translateZ(), "Parameter::TranslateZ:help/de/geometry_probe_scan_index_offset.html" },
        { pos->rotationX(), "Parameter::RotationX:help/de/geometry_probe_rotation.html" },
        { pos->rotationY(), "Parameter::RotationY:help/de/geometry_probe_rotation.html" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(c.leaf->helpFile(), QLatin1String(c.page));
    }
    // The translator is a local object installed for the whole application; it is taken out before
    // it goes out of scope, so later tests read untranslated pages.
    QCoreApplication::removeTranslator(&translator);
}

// On a flat part the index offset is X and the scan offset is Y, with no height and no tilt. The
// rest pins the limits, names and flags that the position's leaves carry.
TEST_F(Wedges, PlacementOnAPlate)
{
    Probe* probe = list()->at(0);
    WedgePosition* pos = probe->wedgePos();
    Transaction guard;
    pos->indexOffset()->setValue(12);
    pos->scanOffset()->setValue(-5);
    EXPECT_EQ(pos->translateX()->value().value(), 12.0);
    EXPECT_EQ(pos->translateY()->value().value(), -5.0);
    EXPECT_EQ(pos->translateZ()->value().value(), 0.0);
    EXPECT_EQ(pos->rotationX()->value().value(), 0.0);
    EXPECT_EQ(pos->rotationY()->value().value(), 0.0);
    EXPECT_EQ(pos->rotationZ()->defaultValue().value(), 90.0);
    EXPECT_EQ(pos->rotationZ()->step().value(), 0.5);
    EXPECT_EQ(pos->rotationZ()->min().value(), -359.0);
    EXPECT_EQ(pos->rotationZ()->max().value(), 359.0);
    EXPECT_TRUE(pos->rotationZ()->isValidValue(-359.0));
    EXPECT_FALSE(pos->rotationZ()->isValidValue(360.0));
    // The wedge's turn has not been touched here, and its default of 90 degrees is the neutral
    // position: the matrix turns by 90 less the leaf's value.
    EXPECT_TRUE(pos->rotate()->value().isApprox(Eigen::Matrix4d::Identity()));
    EXPECT_EQ(pos->indexOffset()->max().value(), 1000.0);
    EXPECT_EQ(pos->uiNameShort().isEmpty(), false);
    EXPECT_EQ(pos->indexOffset()->uiNameShort(), QStringLiteral("W1 Index Off."));
    EXPECT_EQ(pos->scanOffset()->uiNameLong(), QStringLiteral("Wedge 1 Scan Offset"));
    EXPECT_EQ(pos->rotationZ()->uiNameShort(), QStringLiteral("W1 Rotation"));
    EXPECT_EQ(pos->probeCenterSpacing()->uiNameShort(), QStringLiteral("W1 Spacing/PCS"));
    EXPECT_EQ(pos->masterProbeName()->uiNameShort(), QStringLiteral("W1 Follows"));
    EXPECT_EQ(int(pos->translateZ()->widgetProperties()), 32);
    // 34 is 32 + 2: the index offset carries both the flag seen on translateZ and the one seen on
    // masterProbeName.
    EXPECT_EQ(int(pos->indexOffset()->widgetProperties()), 34);
    EXPECT_EQ(int(pos->masterProbeName()->widgetProperties()), 2);

    param::ParamDoc doc(pos, param::ParamDoc::normal);
    // Positions are saved as version 2. Version 1 stored the translations instead of the offsets,
    // and the migration test loads such a document.
    EXPECT_EQ(doc.documentElement().attribute(QStringLiteral("ver")), QStringLiteral("2"));
}

// With an axial weld the index offset runs round the pipe, so it is an arc length that has to be
// turned into a place and a tilt; the scan offset runs along the pipe and keeps its plain limit.
TEST_F(Wedges, PlacementOnAPipe)
{
    pipe(enums::Part::Geometry::OutsidePipe, enums::Weld::Direction::Axial);
    Probe* mono = addMono();
    WedgePosition* pos = mono->wedgePos();
    Transaction guard;
    mono->wedge()->contactSurface()->setValue(enums::Wedge::ContactSurface::AxialConcave);
    struct Case
    {
        double index;
        double x;
        double z;
        double rotationY;
    };
    // On a radius of 100 an arc of 50 pi is a quarter turn: x = 100 x sin 90 = 100, z = 100 x (1 -
    // cos 90) = 100, tilt -90. An arc of 100 pi is half a turn, at the far side: x = 0 and z =
    // 200, the diameter. The origin is the top of the pipe and z grows downwards.
    const Case cases[] = {{0, 0, 0, 0}, {100 * kPi, 0, 200, -180}, {50 * kPi, 100, 100, -90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        pos->indexOffset()->setValue(c.index);
        EXPECT_NEAR(pos->translateX()->value().value(), c.x, 1e-9);
        EXPECT_NEAR(pos->translateZ()->value().value(), c.z, 1e-9);
        EXPECT_NEAR(pos->rotationY()->value().value(), c.rotationY, 1e-9);
        EXPECT_EQ(pos->rotationX()->value().value(), 0.0);
    }
    // The largest index offset is once round, 2 pi x 100.
    EXPECT_NEAR(pos->indexOffset()->max().value(), 200 * kPi, 1e-9);
    EXPECT_EQ(pos->scanOffset()->max().value(), 1000.0);
    EXPECT_EQ(pos->rotationZ()->step().value(), 180.0);

    // On a curved surface the wedge turns by half or quarter turns.
    struct Turn
    {
        enums::Wedge::ContactSurface::E contact;
        std::vector<double> valid;
        std::vector<double> invalid;
        double max;
    };
    // An axial contact fits the pipe only when the wedge lies along it, at 0 or half a turn; a
    // circumferential one only across it, at a quarter or three quarters. A flat contact may be
    // turned freely up to 359 degrees. The maximum is the largest allowed turn in each row.
    const Turn turns[] = {
        {enums::Wedge::ContactSurface::AxialConvex, {0, 180, -180}, {90, 45, 270}, 180},
        {enums::Wedge::ContactSurface::CircumferenceConcave, {90, 270, -90, -270}, {0, 180, 45}, 270},
        {enums::Wedge::ContactSurface::Planar, {45, -359, 359}, {360}, 359},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(int(t.contact));
        mono->wedge()->contactSurface()->setValue(t.contact);
        for (double v : t.valid)
            EXPECT_TRUE(pos->rotationZ()->isValidValue(v)) << v;
        for (double v : t.invalid)
            EXPECT_FALSE(pos->rotationZ()->isValidValue(v)) << v;
        EXPECT_EQ(pos->rotationZ()->max().value(), t.max);
    }
    // The contact is still planar here, from the last row of the table, and its default turn is
    // 90. The convex circumferential contact set next has a default of 0 instead.
    EXPECT_EQ(pos->rotationZ()->defaultValue().value(), 90.0);
    mono->wedge()->contactSurface()->setValue(enums::Wedge::ContactSurface::CircumferenceConvex);
    EXPECT_EQ(pos->rotationZ()->defaultValue().value(), 0.0);
}

// Thickness equal to radius leaves an inner radius of 100 - 100 = 0, the radius a convex wedge
// refers to. Dividing by it would give infinite or undefined numbers; the leaves must stay finite
// and the position must say that it is invalid.
TEST_F(Wedges, APartAsThickAsItsRadiusLeavesNoNaN)
{
    pipe(enums::Part::Geometry::OutsidePipe, enums::Weld::Direction::Circumference);
    // After pipe(), which sets the thickness to 10.
    partValue(QStringLiteral("thickness"), 100);
    Probe* mono = addMono();
    WedgePosition* pos = mono->wedgePos();
    Transaction guard;
    Wedge* w = mono->wedge();
    w->contactSurface()->setValue(enums::Wedge::ContactSurface::CircumferenceConvex);
    pos->scanOffset()->setValue(10);
    for (const param::Param* leaf : pos->placementLeaves()) {
        SCOPED_TRACE(leaf->objectName().toStdString());
        EXPECT_TRUE(std::isfinite(leaf->variantValue().toDouble()));
    }
    EXPECT_TRUE(std::isfinite(w->center()->value().z()));
    EXPECT_EQ(reasonOf(pos).isEmpty(), false);
    EXPECT_FALSE(pos->isValid());
}

// Tries spacings with no geometric answer. Each must be turned down with a line in the log and
// leave the value and the placement exactly as they were.
TEST_F(Wedges, ASpacingThatCannotBePlacedIsRefusedAndNothingMoves)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        bool onPipe;
    };
    // Both rounds work in the same file: the second changes the part to a plate and adds a pair of
    // probes of its own, so the pair from the pipe plays no part in it.
    for (const Case& c : {Case {"around a pipe", true}, Case {"on a plate", false}}) {
        SCOPED_TRACE(c.what);
        if (c.onPipe) {
            pipe(enums::Part::Geometry::OutsidePipe, enums::Weld::Direction::Circumference);
        } else {
            Transaction guard;
            part()->geometry()->setValue(enums::Part::Geometry::Plate);
        }
        Probe* master = addMono();
        Probe* slave = addMono();
        WedgePosition* pos = slave->wedgePos();
        Transaction guard;
        // A master at 0 degrees looks along the scan offset, which goes round the pipe when the
        // weld is circumferential. The spacing is then a chord of the pipe, with the diameter as
        // its limit.
        master->wedgePos()->rotationZ()->setValue(0);
        pos->masterProbeName()->setValue(master->objectName());
        ASSERT_TRUE(pos->hasMaster());
        // A stopped file keeps the inputs its checks would refuse.
        EXPECT_EQ(cfg()->userState()->value().value(), enums::UserState::Stop);
        // The good value, to which the refused ones are compared. On the pipe, 2 x asin(50 / 100)
        // = 60 degrees, and a sixth of the circumference is 104.72.
        EXPECT_TRUE(pos->probeCenterSpacing()->setValue(100));
        if (c.onPipe) {
            EXPECT_EQ(pos->probeCenterSpacing()->max().value(), 200.0);
            // A chord of 100 on a radius of 100 spans a sixth of the turn.
            EXPECT_NEAR(pos->scanOffset()->value().value(), 100 * kPi / 3, 1e-9);
        }
        QList<double> placed;
        for (const param::Param* leaf : pos->placementLeaves())
            placed << leaf->variantValue().toDouble();
        // A NaN compares false with any limit, so a plain range check written as "too small or too
        // large" would let it through; it needs its own row beside the two infinities.
        std::vector<double> refused = {nan, inf, -inf};
        if (c.onPipe)
            refused.push_back(250); // a chord longer than the diameter
        for (double spacing : refused) {
            SCOPED_TRACE(spacing);
            // The log has to be started before the capture, otherwise nothing is written and the
            // search for the message would fail.
            logger::init();
            testing::internal::CaptureStderr();
            EXPECT_FALSE(pos->probeCenterSpacing()->setValue(spacing));
            const QString log = QString::fromStdString(testing::internal::GetCapturedStderr());
            EXPECT_TRUE(log.contains(QStringLiteral("cannot be placed"))) << log.toStdString();
            EXPECT_EQ(pos->probeCenterSpacing()->value().value(), 100.0);
            QList<double> now;
            for (const param::Param* leaf : pos->placementLeaves())
                now << leaf->variantValue().toDouble();
            // Compared exactly, without a tolerance: a refused spacing must not cause even a
            // recalculation that ends in slightly different digits.
            EXPECT_EQ(now, placed);
        }
        // No spacing at all puts the slave on its master: a finite place.
        pos->probeCenterSpacing()->setValue(0);
        for (const param::Param* leaf : pos->placementLeaves())
            EXPECT_TRUE(std::isfinite(leaf->variantValue().toDouble())) << leaf->objectName().toStdString();
    }
}

// The follower's offsets and turn come from the master's, the mode and the spacing. Facing puts it
// in front of the master and turns it by 180 degrees; the other mode puts it at the master's side
// with the same turn.
TEST_F(Wedges, AProbeFollowsItsMaster)
{
    Probe* master = list()->at(0);
    Probe* slave = add(config::Probe1d::staticClassName());
    ASSERT_TRUE(slave);
    WedgePosition* pos = slave->wedgePos();
    struct Case
    {
        const char* what;
        enums::Probe::SlavePositionMode::E mode;
        double masterTurn;
        double index;
        double scan;
        double turn;
    };
    // A master at 90 looks along the index, so a facing follower stands at index 50 and turns to
    // 90 + 180 = 270. At 0 the master looks along the scan, which gives scan 50 and turn 180. At
    // -90 it looks back along the index: -50, and -90 + 180 = 90.
    const Case cases[] = {
        {"facing", enums::Probe::SlavePositionMode::Facing, 90, 50, 0, 270},
        {"beside", enums::Probe::SlavePositionMode::Sider, 90, 0, 50, 90},
        {"facing a turned master", enums::Probe::SlavePositionMode::Facing, 0, 0, 50, 180},
        {"facing a master turned back", enums::Probe::SlavePositionMode::Facing, -90, -50, 0, 90},
    };
    {
        Transaction guard;
        pos->masterProbeName()->setValue(master->objectName());
        EXPECT_TRUE(pos->hasMaster());
        // Once a master is named the spacing is what the user enters; the follower's own offset
        // and turn are results and are hidden.
        EXPECT_TRUE(pos->probeCenterSpacing()->isShown());
        EXPECT_FALSE(pos->indexOffset()->isShown());
        EXPECT_FALSE(pos->rotationZ()->isShown());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transaction guard;
        master->wedgePos()->rotationZ()->setValue(c.masterTurn);
        pos->slavePositionMode()->setValue(c.mode);
        pos->probeCenterSpacing()->setValue(50);
        EXPECT_NEAR(pos->indexOffset()->value().value(), c.index, 1e-9);
        EXPECT_NEAR(pos->scanOffset()->value().value(), c.scan, 1e-9);
        EXPECT_NEAR(pos->rotationZ()->value().value(), c.turn, 1e-9);
    }
    {
        // Moving the master carries the slave at the same spacing.
        Transaction guard;
        master->wedgePos()->rotationZ()->setValue(90);
        pos->slavePositionMode()->setValue(enums::Probe::SlavePositionMode::Facing);
        // The spacing is what stays fixed: 10 + 50 = 60.
        master->wedgePos()->indexOffset()->setValue(10);
        EXPECT_NEAR(pos->indexOffset()->value().value(), 60, 1e-9);
        EXPECT_NEAR(pos->probeCenterSpacing()->value().value(), 50, 1e-9);
        Transaction::validateAndCommitOrCancel();
    }
    // Removing the master in a transaction ends the relation without a loop;
    // the follower keeps where it stands.
    Transaction guard;
    // The follower is told of the removal inside the open transaction. It must drop the master and
    // keep its last offsets, not fall back to those it had before it followed.
    list()->removeChild(master);
    EXPECT_FALSE(pos->hasMaster());
    EXPECT_FALSE(pos->probeCenterSpacing()->isShown());
    EXPECT_NEAR(pos->indexOffset()->value().value(), 60, 1e-9);
}

// A follower on a pipe stands where it stood however often the file is
// saved and opened: the spacing an opened file learns from the two probes'
// points places it where it already is.
TEST_F(Wedges, AFollowerOnAPipeStaysThroughSavesAndReopenings)
{
    pipe(enums::Part::Geometry::OutsidePipe, enums::Weld::Direction::Axial);
    Probe* master = addMono();
    Probe* follower = addMono();
    // The names are kept because the pointers do not outlive the first reopening; the lambda finds
    // the follower again by name in the current file.
    const QString masterName = master->objectName();
    const QString followerName = follower->objectName();
    for (Probe* p : {master, follower})
        setKind(p, enums::Wedge::Type::Angular);
    {
        Transaction guard;
        master->wedgePos()->rotationZ()->setValue(270);
        master->wedgePos()->indexOffset()->setValue(0.5);
        master->wedgePos()->scanOffset()->setValue(0.5);
        follower->wedgePos()->masterProbeName()->setValue(masterName);
        follower->wedgePos()->probeCenterSpacing()->setValue(0.5);
        ASSERT_TRUE(Transaction::finish());
    }
    // To the digits the file stores.
    const auto standing = [&] {
        // 15 significant digits are what a double keeps through a decimal text, so differences in
        // the last bits do not count. A follower that has vanished reads "missing", which fails
        // the comparison instead of crashing.
        Transaction guard(true);
        auto* p = static_cast<Probe*>(mFile->config()->probes()->findChild(followerName, 0));
        return p ? QStringLiteral("%1 %2 %3 %4")
                       .arg(p->wedgePos()->indexOffset()->value().value(), 0, 'g', 15)
                       .arg(p->wedgePos()->scanOffset()->value().value(), 0, 'g', 15)
                       .arg(p->wedgePos()->translateX()->value().value(), 0, 'g', 15)
                       .arg(p->wedgePos()->translateY()->value().value(), 0, 'g', 15)
                 : QStringLiteral("missing");
    };
    const QString placed = standing();
    // Each round saves what the round before loaded and is compared with the first placement, so a
    // small error that grows with every save shows up by the third at the latest.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        saveAndReopen(QStringLiteral("follower%1.utcfg").arg(i));
        EXPECT_EQ(standing().toStdString(), placed.toStdString());
    }
}

TEST_F(Wedges, AChainOfFollowersSettles)
{
    // An older document may chain followers, which the choices never offer:
    // moving the first carries the others along and then stops.
    Probe* a = list()->at(0);
    // The second and third probes are chained to the first: b follows a, and c follows b. Each one
    // starts with the default turn of 90.
    Probe* b = addMono();
    Probe* c = addMono();
    Transaction guard;
    b->wedgePos()->masterProbeName()->setValue(a->objectName());
    b->wedgePos()->probeCenterSpacing()->setValue(50);
    c->wedgePos()->masterProbeName()->setValue(b->objectName());
    c->wedgePos()->probeCenterSpacing()->setValue(20);
    // The move runs down the chain: b stands at 10 + 50 = 60 turned to 270, so it looks back along
    // the index, and c stands at 60 - 20 = 40, turned to 270 + 180 = 450, which is 90. The last
    // check shows that the spacing was not changed on the way.
    a->wedgePos()->indexOffset()->setValue(10);
    EXPECT_NEAR(b->wedgePos()->indexOffset()->value().value(), 60, 1e-9);
    EXPECT_NEAR(b->wedgePos()->rotationZ()->value().value(), 270, 1e-9);
    EXPECT_NEAR(c->wedgePos()->indexOffset()->value().value(), 40, 1e-9);
    EXPECT_NEAR(c->wedgePos()->rotationZ()->value().value(), 90, 1e-9);
    EXPECT_NEAR(c->wedgePos()->probeCenterSpacing()->value().value(), 20, 1e-9);
}

// A relation joins exactly two probes: a follower cannot be followed, a master has one follower,
// and nobody follows itself. With a single probe there is nothing to choose, so the leaf is hidden
// and offers "None" alone.
TEST_F(Wedges, MasterChoicesAndAcceptance)
{
    Probe* a = list()->at(0);
    {
        Transaction guard;
        EXPECT_FALSE(a->wedgePos()->masterProbeName()->isShown());
        EXPECT_FALSE(a->wedgePos()->masterProbeName()->acceptsProbe(a));
        const auto choices = a->wedgePos()->masterProbeName()->choices(true);
        ASSERT_EQ(choices.size(), 1);
        EXPECT_EQ(choices.first().name, QStringLiteral("None"));
        EXPECT_EQ(a->wedgePos()->masterProbeName()->defaultValue().value(), QString());
    }
    Probe* b = addMono();
    Probe* c = addMono();
    // Each question is asked in a transaction of its own, after the relations set before it have
    // been committed.
    auto accepts = [](Probe* owner, Probe* candidate) {
        Transaction guard;
        return owner->wedgePos()->masterProbeName()->acceptsProbe(candidate);
    };
    // While no relation exists either probe may follow the other; once b follows a, the reverse is
    // refused.
    EXPECT_TRUE(accepts(b, a));
    EXPECT_TRUE(accepts(a, b));
    {
        Transaction guard;
        EXPECT_TRUE(b->wedgePos()->masterProbeName()->isShown());
        b->wedgePos()->masterProbeName()->setValue(a->objectName());
    }
    struct Case
    {
        const char* what;
        Probe* owner;
        Probe* candidate;
        bool accepted;
    };
    // All rows are read with b following a and c free. The first one matters for editing: the
    // current choice must stay acceptable, or a follower would become invalid through its own
    // relation.
    const Case cases[] = {
        {"the follower keeps its master", b, a, true},
        {"a followed probe follows nobody", a, b, false},
        {"a followed probe follows nobody else", a, c, false},
        {"a master has one follower", c, a, false},
        {"a follower is no master", c, b, false},
        {"nobody follows itself", c, c, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(accepts(k.owner, k.candidate), k.accepted);
    }
    Transaction guard;
    WedgePosition* pos = c->wedgePos();
    // Setting the leaf from code is not stopped by acceptsProbe(); the value is taken and then
    // reported as invalid.
    pos->masterProbeName()->setValue(c->objectName());
    // Invalid, with no text of its own.
    EXPECT_EQ(reasonOf(pos->masterProbeName()), QString());
    EXPECT_FALSE(pos->masterProbeName()->isValid());
}

TEST_F(Wedges, OlderPositionDocumentsMigrate)
{
    WedgePosition* pos = list()->at(0)->wedgePos();
    const QString v1 = QStringLiteral(
        "<wedgePos ver=\"1\"><translateX leafValue=\"12.5\"/><translateY leafValue=\"3\"/>"
        "<rotationX leafValue=\"7\"/><translateZ leafValue=\"9\"/></wedgePos>");
    Transaction guard;
    // The two translations become the offsets, 12.5 and 3. The stored rotation of 7 and height of
    // 9 are not carried over: on a plate both are derived and read 0.
    pos->loadXml(element(v1));
    EXPECT_EQ(pos->indexOffset()->value().value(), 12.5);
    EXPECT_EQ(pos->scanOffset()->value().value(), 3.0);
    EXPECT_EQ(pos->translateZ()->value().value(), 0.0);
    EXPECT_EQ(pos->rotationX()->value().value(), 0.0);
    pos->loadXml(element(QStringLiteral("<wedgePos ver=\"2\"><indexOffset leafValue=\"4\"/></wedgePos>")));
    EXPECT_EQ(pos->indexOffset()->value().value(), 4.0);
}

// Follows one point by hand through each step from the probe to the part and compares the result
// with the transform chain, so a step left out or put in the wrong order shows as a wrong
// coordinate.
TEST_F(Wedges, TheChainMapsAProbePointOntoThePart)
{
    Probe* pa = list()->at(0);
    Wedge* w = setKind(pa, enums::Wedge::Type::Angular);
    Transaction guard;
    pa->wedgePos()->indexOffset()->setValue(10);
    pa->wedgePos()->scanOffset()->setValue(5);
    // Not the neutral 90, so that the turn about Z really takes part; the roof angle is set to 0
    // to keep the hand calculation to a single tilt.
    pa->wedgePos()->rotationZ()->setValue(0);
    w->roofAngle()->setValue(0);
    const double cut = w->cutAngle()->value().value() * kDegree;
    const double back = w->backHeight()->value().value();
    const double probeLength = pa->length()->value().value();
    const double probeWidth = pa->width()->value().value();
    const datatype::Point3d centre = w->center()->value();
    EXPECT_EQ(centre.x(), w->length()->value().value());

    // By hand: the point (1, 2, 0) of the probe on its seat, tilted by the
    // cut, raised by the back height, centred on the wedge, turned by
    // 90 - 0 degrees about Z and moved by the offsets.
    const double sx = 1 + probeLength / 2;
    const double sy = 2 + probeWidth / 2;
    const double tx = sx * std::cos(cut);
    const double tz = sx * std::sin(cut) + back;
    const double cx = tx - centre.x();
    const double cy = sy - centre.y();
    const double cz = tz - centre.z();
    // A turn by 90 degrees takes (x, y) to (-y, x); the index offset of 10 is then added to X and
    // the scan offset of 5 to Y. Z is not affected by either step.
    const Eigen::Vector3d expected(-cy + 10, cx + 5, cz);

    const Eigen::Vector3d mapped = pa->transform(nullptr).mapToReference(Eigen::Vector3d(1, 2, 0));
    EXPECT_NEAR(mapped.x(), expected.x(), 1e-9);
    EXPECT_NEAR(mapped.y(), expected.y(), 1e-9);
    EXPECT_NEAR(mapped.z(), expected.z(), 1e-9);
    // The probe centre is the seat's origin in wedge coordinates.
    const datatype::Point3d seat = w->probeCenter()->value();
    // The probe's own origin, half a length up the slope. The tolerance is wider than for the
    // mapped point, 1e-5 against 1e-9.
    EXPECT_NEAR(seat.x(), probeLength / 2 * std::cos(cut), 1e-5);
    EXPECT_NEAR(seat.z(), probeLength / 2 * std::sin(cut) + back, 1e-5);
}

// The geometry is computed when it is read, not when an input changes: a change only marks it
// dirty. The test checks that both the position and the wedge mark it.
TEST_F(Wedges, GeometryFollowsTheProbeAndItsWedge)
{
    Probe* pa = list()->at(0);
    Wedge* w = setKind(pa, enums::Wedge::Type::Angular);
    FlcProbeWedge3D* geometry = pa->flcProbeWedge3D();
    {
        Transaction guard;
        EXPECT_EQ(geometry->value().elements.size(), 32);
        EXPECT_TRUE(geometry->isValid());
        EXPECT_FALSE(geometry->isDirty());
        pa->wedgePos()->indexOffset()->setValue(3);
        EXPECT_TRUE(geometry->isDirty());
        // Read to clear the mark, so that the next check is about the change of height alone.
        geometry->value();
        w->height()->setValue(30);
        EXPECT_TRUE(geometry->isDirty());
    }
    logger::init(); // the log writes nothing before
    testing::internal::CaptureStderr();
    {
        // A size out of range: no computation, nothing logged.
        Transaction guard;
        // With an invalid input the reader returns the former 32 elements and does not go to the
        // calculator, so its error line must be absent from the log.
        pa->elementSizeDim1()->setValue(100.0);
        const int before = geometry->value().elements.size();
        EXPECT_EQ(before, 32);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("YFlcProbe"), std::string::npos);
    {
        Transaction guard;
        // A size within range makes the geometry valid again, with no error text left over.
        pa->elementSizeDim1()->setValue(0.5);
    }
    Transaction guard;
    EXPECT_TRUE(geometry->isValid());
    EXPECT_EQ(geometry->errorText(), QString());
}

TEST_F(Wedges, ACalculatorRefusalKeepsTheGeometryAndSaysWhy)
{
    MiscountedProbe* probe = nullptr;
    {
        Transaction guard;
        // Built directly with the configuration as its parent, since the probe list makes its
        // children by class name and could not make this local class.
        probe = new MiscountedProbe(cfg(), QStringLiteral("loose"));
    }
    Wedge* w = setKind(probe, enums::Wedge::Type::Angular);
    FlcProbeWedge3D* geometry = probe->flcProbeWedge3D();
    int before = 0;
    {
        Transaction guard;
        before = geometry->value().elements.size();
        // This first, successful reading provides the geometry that must survive the refusal.
        EXPECT_EQ(before, 32);
        EXPECT_TRUE(geometry->isValid());
    }
    logger::init(); // the log writes nothing before
    testing::internal::CaptureStderr();
    {
        // 33 elements on a 32 x 1 probe: the calculator refuses the record.
        Transaction guard;
        probe->miscount = true;
        // The switch is no parameter and notifies nobody, so this change of height is what marks
        // the geometry dirty and leads to a new computation.
        w->height()->setValue(30);
        geometry->value();
        // A second reading with nothing changed in between: the refusal must be remembered, so
        // that a view that reads the geometry again and again does not fill the log.
        geometry->value();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string line = "YFlcProbe ctor exception: ";
    const size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "one line, not one per read";
    Transaction guard;
    EXPECT_EQ(geometry->value().elements.size(), before) << "the last geometry is kept";
    EXPECT_FALSE(geometry->isValid());
    EXPECT_FALSE(geometry->errorText().isEmpty());
}

// Fills the calculator's records from a real configuration and passes them on for one beam, which
// shows that the two sides agree on units and on the meaning of the fields.
TEST_F(Wedges, RecordsFromTheConfigurationComputeFocalLaws)
{
    steel();
    Probe* pa = list()->at(0);
    Wedge* w = setKind(pa, enums::Wedge::Type::Angular);
    flc::ProbeWedgeInput input;
    {
        Transaction guard;
        ASSERT_TRUE(pa->fillFlcProbe(input.probe));
        ASSERT_TRUE(w->fillFlcWedge(input.wedge));
    }
    EXPECT_TRUE(input.wedge.hasWedge);
    EXPECT_EQ(input.wedge.spacing, 0.0);
    // The record holds radians, while the wedge's leaf holds degrees.
    EXPECT_NEAR(input.wedge.cutAngle, 35 * kDegree, 1e-12);
    EXPECT_EQ(input.wedge.height, 26.0);
    EXPECT_EQ(input.wedge.backHeight, 4.0);
    EXPECT_EQ(input.wedge.velocity, 2.33);
    EXPECT_EQ(input.wedge.center.x(), 52.3);
    const flc::ScanInput scan = zel::test::oneBeamAt45();
    QVector<flc::FocalLawTxRx> laws;
    flc::ProbeWedge3D geometry;
    EXPECT_EQ(flc::calculate(scan, input, &laws, &geometry, false).code, 0);
    EXPECT_EQ(laws.size(), 1);
    // An invalid wedge leaf leaves the rest of the record unwritten.
    Transaction guard;
    // The velocity is out of range. The height was written before it and is 26; the velocity keeps
    // the record's initial 0. After a false result the record is partly filled and must not be
    // passed on.
    w->lwVelocity()->setValue(100);
    flc::WedgeInput partial;
    EXPECT_FALSE(w->fillFlcRecord(partial));
    EXPECT_EQ(partial.velocity, 0.0);
    EXPECT_EQ(partial.height, 26.0);
}

// A tag strings together the names of a class and its bases, from QObject down to the class
// itself. Tags therefore change when a class gets another base: WedgeNone, for one, has WedgeFlat
// in its tag.
TEST(WedgeClasses, NamesAndTags)
{
    struct Case
    {
        QString name;
        QString tag;
        const char* expectedName;
        const char* tagEnd;
    };
    const Case cases[] = {
        {Wedge::staticClassName(), Wedge::staticClassTag(), "config::Wedge", "[config::Wedge]"},
        {config::WedgeAngular::staticClassName(), config::WedgeAngular::staticClassTag(), "config::WedgeAngular",
         "[config::Wedge][config::WedgeAngular]"},
        {config::WedgeNone::staticClassName(), config::WedgeNone::staticClassTag(), "config::WedgeNone",
         "[config::Wedge][config::WedgeFlat][config::WedgeNone]"},
        {Wedge::CutAngleInput::staticClassName(), Wedge::CutAngleInput::staticClassTag(),
         "config::Wedge::CutAngleInput", "[config::Wedge::CutAngleInput]"},
        {Wedge::CriticalAngle::staticClassName(), Wedge::CriticalAngle::staticClassTag(),
         "config::Wedge::CriticalAngle", "[config::Wedge::CriticalAngle]"},
        {Wedge::XOffset::staticClassName(), Wedge::XOffset::staticClassTag(), "config::Wedge::XOffset",
         "[config::Wedge::XOffset]"},
        {Wedge::ProbeMatrix::staticClassName(), Wedge::ProbeMatrix::staticClassTag(), "config::Wedge::ProbeMatrix",
         "[config::Wedge::ProbeMatrix]"},
        {WedgePosition::staticClassName(), WedgePosition::staticClassTag(), "config::WedgePosition",
         "[QObject][Param][config::WedgePosition]"},
        {WedgePosition::ScanOffset::staticClassName(), WedgePosition::ScanOffset::staticClassTag(),
         "config::WedgePosition::ScanOffset", "[config::WedgePosition::ScanOffset]"},
        {WedgePosition::TranslateX::staticClassName(), WedgePosition::TranslateX::staticClassTag(),
         "config::WedgePosition::TranslateX", "[config::WedgePosition::TranslateX]"},
        {WedgePosition::MasterProbeName::staticClassName(), WedgePosition::MasterProbeName::staticClassTag(),
         "config::WedgePosition::MasterProbeName", "[config::Probe::ItemSelection][config::WedgePosition::MasterProbeName]"},
        {WedgePosition::MatrixRot::staticClassName(), WedgePosition::MatrixRot::staticClassTag(),
         "config::WedgePosition::MatrixRot", "[config::WedgePosition::MatrixRot]"},
        {FlcProbeWedge3D::staticClassName(), FlcProbeWedge3D::staticClassTag(), "FlcProbeWedge3D",
         "[FlcProbeWedge3D]"},
        {ProbeBackDistance::staticClassName(), ProbeBackDistance::staticClassTag(), "ProbeBackDistance",
         "[ProbeBackDistance]"},
        {ProbeCenterFromBack::staticClassName(), ProbeCenterFromBack::staticClassTag(), "ProbeCenterFromBack",
         "[ProbeCenterFromBack]"},
        {CustomizeWedgeInput::staticClassName(), CustomizeWedgeInput::staticClassTag(), "CustomizeWedgeInput",
         "[CustomizeWedgeInput]"},
        {CustomizeWedgeOutput::staticClassName(), CustomizeWedgeOutput::staticClassTag(), "CustomizeWedgeOutput",
         "[CustomizeWedgeOutput]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedName);
        EXPECT_EQ(c.name, QString::fromLatin1(c.expectedName));
        EXPECT_TRUE(c.tag.startsWith(QStringLiteral("[QObject][Param]"))) << qPrintable(c.tag);
        // Start and end are checked separately, which leaves room for whatever base classes stand
        // between Param and the part given in the table.
        EXPECT_TRUE(c.tag.endsWith(QString::fromLatin1(c.tagEnd))) << qPrintable(c.tag);
    }
}

// A single-element probe's wedge that follows the probe comes back sized as
// it was saved, whatever was changed before the save, and so does the probe
// centre of a TOFD scan between two such probes.
TEST_F(Wedges, AFollowingWedgeOfASingleElementProbeKeepsItsSizesThroughSaveAndReopen)
{
    // Six rounds: three kinds of wedge, each with one probe that sends and receives and then with
    // a pair for a TOFD scan.
    for (const bool tofd : {false, true})
    for (const auto type : {enums::Wedge::Type::None, enums::Wedge::Type::Flat, enums::Wedge::Type::Angular}) {
        SCOPED_TRACE(tofd ? "TOFD" : "mono");
        SCOPED_TRACE(int(type));
        mFile = newFile(QStringLiteral("%1-%2.utcfg").arg(tofd ? "tofd" : "mono").arg(int(type)));
        {
            Transaction guard;
            for (const uint connector : {uint(enums::Probe::Connector::ChATxRx), uint(enums::Probe::Connector::ChARx)}) {
                // The receiving probe is needed for the pair only.
                if (!tofd && connector == enums::Probe::Connector::ChARx)
                    continue;
                Probe* p = add(config::ProbeMono::staticClassName());
                p->connector()->setVariantValue(QVariant(connector));
                p->wedge()->wedgeType()->setValue(type);
            }
            cfg()->scans()->at(0)->userType()->setValue(enums::Scan::UserType::Value(
                enums::Scan::UserType::E(tofd ? enums::Scan::UserType::TOFD : enums::Scan::UserType::MonoPE)));
            // The array probe of a new file goes last, after the single-element probes are there
            // and the scan has its new type. From then on index 0 is the first probe added here.
            list()->removeChild(list()->at(0));
            part()->component()->setValue(QStringLiteral("nozzle"));
            ASSERT_TRUE(Transaction::finish());
        }
        QStringList before;
        QString centreBefore;
        {
            Transaction guard(true);
            for (int i = 0; i < list()->count(); ++i) {
                // The test is about wedges that follow their probe; a customized one would store
                // its sizes and pass for another reason.
                ASSERT_FALSE(list()->at(i)->wedge()->isCustomized());
                before << placementOf(list()->at(i)->wedge());
            }
            if (tofd)
                centreBefore = static_cast<config::TOFD*>(cfg()->scans()->at(0))->probeCenter3d()->toString();
        }
        saveAndReopen(QStringLiteral("%1-%2-saved.utcfg").arg(tofd ? "tofd" : "mono").arg(int(type)));
        Transaction guard(true);
        // Fatal, because the loop uses the index in both the new list and the saved texts.
        ASSERT_EQ(list()->count(), before.size());
        for (int i = 0; i < list()->count(); ++i)
            EXPECT_EQ(placementOf(list()->at(i)->wedge()), before.at(i));
        if (tofd) {
            EXPECT_EQ(static_cast<config::TOFD*>(cfg()->scans()->at(0))->probeCenter3d()->toString(), centreBefore);
        }
        files()->removeChild(mFile);
    }
}

// An array probe without a wedge stays at its own size and where it was
// on it through Save and reopen, whatever its elements or shape became.
TEST_F(Wedges, AnArrayProbeStaysWhereItWasOnItsWedgeThroughSaveAndReopen)
{
    struct Case { const char* leaf; QVariant value; };
    // One changed leaf for each round, in a file of its own, so a failure names the leaf that
    // caused it.
    const Case cases[] = { {"elementOffsetDim1", 1.0}, {"elementPitchDim1", 2.0}, {"elementSizeDim1", 1.5},
                           {"nbElementsDim1", QVariant::fromValue(qulonglong(15))},
                           {"shape", QVariant::fromValue(enums::Probe::Shape::E(enums::Probe::Shape::Circular))} };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaf);
        mFile = newFile(QStringLiteral("array-%1.utcfg").arg(QLatin1String(c.leaf)));
        QString before;
        {
            Transaction guard;
            auto* leaf = qobject_cast<param::Leaf*>(list()->at(0)->findChild(QLatin1String(c.leaf), 0));
            ASSERT_TRUE(leaf);
            const QString was = leaf->toString();
            leaf->setVariantValue(c.value);
            ASSERT_TRUE(Transaction::finish());
            // Makes sure that the value was taken: had the leaf refused it, the file would be
            // saved unchanged and the comparison would prove nothing.
            ASSERT_NE(leaf->toString(), was);
            // Taken after the transaction has finished, so it holds the settled placement and not
            // one in the middle of an update.
            before = placementOf(list()->at(0)->wedge());
        }
        saveAndReopen(QStringLiteral("array-%1-saved.utcfg").arg(QLatin1String(c.leaf)));
        Transaction guard(true);
        EXPECT_EQ(placementOf(list()->at(0)->wedge()), before);
        files()->removeChild(mFile);
    }
}

// The x offset is not stored: a reopened file derives it again from the
// wedge's dimensions, and the sizes an entered offset gave a wedge that is
// not customized come back with it.
TEST_F(Wedges, AnEnteredXOffsetComesBackThroughSaveAndReopen)
{
    // Four rounds: flat and angular wedges, each following its probe and customized.
    for (const auto type : {enums::Wedge::Type::Flat, enums::Wedge::Type::Angular})
    for (const bool customized : {false, true}) {
        SCOPED_TRACE(int(type));
        SCOPED_TRACE(customized ? "customized" : "following");
        const QString name = QStringLiteral("offset-%1-%2").arg(int(type)).arg(int(customized));
        mFile = newFile(name + QStringLiteral(".utcfg"));
        QString before;
        {
            Transaction guard;
            Probe* mono = addMono();
            Wedge* w = setKind(mono, type);
            w->customizeWedge()->setVariantValue(customized);
            // Setting the offset must report a change. For a flat block this also sizes the wedge:
            // an offset of 20 gives a length of 40 and a height of 20.
            ASSERT_TRUE(w->xOffset()->setValue(20));
            ASSERT_TRUE(Transaction::finish());
            // Read again after the transaction has finished, since the derived sizes could have
            // pushed the offset to another value.
            EXPECT_EQ(w->xOffset()->value().value(), 20.0);
            before = placementOf(w);
        }
        saveAndReopen(name + QStringLiteral("-saved.utcfg"));
        Transaction guard(true);
        ASSERT_EQ(list()->count(), 2);
        // Index 1, because the probe was added behind the one a new file already holds.
        EXPECT_EQ(placementOf(list()->at(1)->wedge()), before);
        files()->removeChild(mFile);
    }
}
