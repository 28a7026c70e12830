/*
 * Builds a probe's wedge as a set of leaves wired by dependencies, so that a changed size, angle,
 * probe or part value reaches the leaves derived from it and the probe's 3D geometry. The
 * customize leaf decides whether the wedge's own sizes apply: without it isApplicable withholds
 * them, and for single-element probes saveXml and loadXml carry width, height and back height by a
 * path of their own. loadXml first rewrites older elements to the current layout and then gives
 * the result to the base class.
 */
#include "config/geometry/wedge.h"

#include "config/geometry/flcprobewedge3d.h"
#include "config/geometry/part.h"
#include "config/geometry/partreadings.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedgeangular.h"
#include "config/geometry/wedgeflat.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgenone.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"

#include "flc/probewedgeinput.h"
#include "paramsys/leafindex.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace zel {
namespace param {

// Each wedge type needs a case here. The default branch has no return statement, so noClassDefined
// must not come back.
template <>
const QString& PolymorphicParamGroup<enums::Wedge::Type::Value>::classNameOf(const enums::Wedge::Type::Value& value)
{
    switch (value.toInt()) {
    case enums::Wedge::Type::None:
        return config::WedgeNone::staticClassName();
    case enums::Wedge::Type::Angular:
        return config::WedgeAngular::staticClassName();
    case enums::Wedge::Type::Flat:
        return config::WedgeFlat::staticClassName();
    default:
        noClassDefined(Q_FUNC_INFO, value);
    }
}

} // namespace param

namespace config {

using param::Transaction;

// Depth of the contact curve over half the wedge: radius - sqrt(radius² - d²), with d half the
// width for surfaces 1 and 3 and half the length for the other curved ones. Radius 50 and width 60
// give d = 30 and 50 - 40 = 10; surface 1 returns -10, surface 3 returns 10.
double contactSagitta(int c, double radius, double length, double width)
{
    if (c == enums::Wedge::ContactSurface::Planar)
        return 0.0;
    double d = (c == 1 || c == 3) ? width / 2 : length / 2;
    // A half size beyond the radius is cut to it, which limits the depth to the radius: radius 20
    // with d = 30 gives 20.
    if (radius < d)
        d = radius;
    // A radius at or below 0 leaves nothing to bend: no curvature, no NaN.
    const double s = radius > 0 ? radius - std::sqrt(std::max(0.0, radius * radius - d * d)) : 0.0;
    return (c == 1 || c == 2) ? -s : s;
}

// The probe is the parent of the wedge's parent, and any other place throws before a leaf is made.
// mWedgePos is initialised from mProbe, so mProbe must be declared first in the class.
Wedge::Wedge(param::Param* parent, const QString& name, int type)
    : WedgeGroup(parent, name)
    , mProbe(parent ? dynamic_cast<Probe*>(parent->parentParam()) : nullptr)
    , mWedgePos(mProbe ? mProbe->wedgePos() : nullptr)
{
    if (!mProbe)
        throw Exception(QStringLiteral("%1: a wedge is made in a probe's wedge holder").arg(name),
            Exception::SeverityError);
    Transaction guard(false);
    const bool mono = mProbe->isMonoFlag();
    mIndex = new param::ParamList::LeafIndex(this, QStringLiteral("index"));
    mType = new Type(this, QStringLiteral("type"));
    mManufacturer = new Manufacturer(this, QStringLiteral("manufacturer"));
    mModel = new Model(this, QStringLiteral("model"));
    mSerial = new Serial(this, QStringLiteral("serial"));
    // The probe's kind decides which leaf is made, an input or an output; the other methods read
    // either through mCustomizeWedge.
    if (mono) {
        mCustomizeWedge = new CustomizeWedgeInput(this, QStringLiteral("customizeWedge"));
    } else {
        auto* output = new CustomizeWedgeOutput(this, QStringLiteral("customizeWedge"));
        output->markAffected();
        mCustomizeWedge = output;
    }
    mLwVelocity = new LWVelocity(this, QStringLiteral("lwVelocity"));
    // An angular wedge starts in shear waves, the other types in longitudinal waves.
    mWaveMode = new WaveMode(this, QStringLiteral("waveMode"),
                             type == enums::Wedge::Type::Angular ? enums::WaveMode::SWVelocity
                                                                  : enums::WaveMode::LWVelocity);
    mRefractedAngle = new RefractedAngle(this, QStringLiteral("refractedAngle"));
    mCriticalAngleLw = new CriticalAngle(this, QStringLiteral("criticalAngleLw"), false);
    mCriticalAngleSw = new CriticalAngle(this, QStringLiteral("criticalAngleSw"), true);
    mContactSurface = new ContactSurface(this, QStringLiteral("contactSurface"));
    mRadius = new Radius(this, QStringLiteral("radius"));
    mHeight = new Height(this, QStringLiteral("height"));
    mWidth = new Width(this, QStringLiteral("width"));
    mLength = new Length(this, QStringLiteral("length"));
    mBackHeight = new BackHeight(this, QStringLiteral("backHeight"));
    mCutAngle = new CutAngleInput(this, QStringLiteral("cutAngle"));
    mRoofAngle = new RoofAngle(this, QStringLiteral("roofAngle"));
    mProbeCenterFromBack = new ProbeCenterFromBack(this, QStringLiteral("probeCenterFromBack"));
    mProbeCenterFromBack->setValue(mProbeCenterFromBack->min());
    mProbeBackDistance = new ProbeBackDistance(this, QStringLiteral("probeBackDistance"));
    mProbeBackDistance->markAffected();
    mProbeSideDistance = new ProbeSideDistance(this, QStringLiteral("probeSideDistance"));
    mXOffset = new XOffset(this, QStringLiteral("xOffset"));
    mProbeInset = new ProbeInset(this, QStringLiteral("probeInset"));
    mCenterPrivate = new Center(this, QStringLiteral("centerPrivate"));
    mMatrix = new Matrix(this, QStringLiteral("matrix"));
    // Refers to mCenterPrivate, which therefore has to be made first.
    mCenter = new param::LeafRef<datatype::Point3d>(this, QStringLiteral("center"), mCenterPrivate, true);
    mMatrixProbeTranslate = new ProbeMatrix(this, QStringLiteral("matrixProbeTranslate"));
    mProbeCenter = new ProbeCenter(this, QStringLiteral("probeCenter"));

    // Dependencies, once every child exists.
    const Part* thePart = part();
    mContactSurface->addDependency(mProbe->userType());
    mRadius->addDependency(mContactSurface);
    PartReadings::addDependencyOn(mRadius, thePart, QStringLiteral("radius"));
    PartReadings::addDependencyOn(mRadius, thePart, QStringLiteral("thickness"));
    mWidth->addDependency(mProbe->shape());
    mWidth->addDependency(mContactSurface);
    mLength->addDependency(mContactSurface);
    mLength->addDependency(mRadius);
    if (mono) {
        PartReadings::addDependencyOn(mRefractedAngle, thePart, QStringLiteral("longWaveVelocity"));
        PartReadings::addDependencyOn(mRefractedAngle, thePart, QStringLiteral("shearWaveVelocity"));
        mRefractedAngle->addDependency(mLwVelocity);
        mRefractedAngle->addDependency(mWaveMode);
    }
    // Each critical angle follows the wedge velocity and one part velocity: longitudinal for the
    // first, shear for the second.
    for (CriticalAngle* critical : {mCriticalAngleLw, mCriticalAngleSw}) {
        critical->addDependency(mLwVelocity);
        PartReadings::addDependencyOn(critical, thePart,
                                      critical == mCriticalAngleLw ? QStringLiteral("longWaveVelocity")
                                                                   : QStringLiteral("shearWaveVelocity"));
    }
    mCutAngle->addDependency(mCriticalAngleLw);
    mCutAngle->addDependency(mCriticalAngleSw);
    for (param::Param* p : std::initializer_list<param::Param*>{
             mProbeCenterFromBack, mProbe->elementOffsetDim1(), mProbe->elementSizeDim1(),
             mProbe->elementPitchDim1(), mProbe->nbElementsDim1(), mCustomizeWedge})
        mProbeBackDistance->addDependency(p);
    for (param::Param* p : std::initializer_list<param::Param*>{mType, mCustomizeWedge, mWidth, mLength,
                                                               mProbe->elementSizeDim2(), mProbe->shape()})
        mProbeSideDistance->addDependency(p);
    for (param::Param* p : std::initializer_list<param::Param*>{
             mCustomizeWedge, mCutAngle, mLength, mBackHeight, mProbe->elementSizeDim1(), mProbeCenterFromBack,
             mContactSurface, mRadius})
        mXOffset->addDependency(p);
    // These links form a chain from x offset to private centre to matrix, so a new back height,
    // for example, reaches the matrix by way of the offset and the centre.
    for (param::Param* p : std::initializer_list<param::Param*>{
             mXOffset, mWidth, mLength, mType, mCutAngle, mRoofAngle, mProbeBackDistance, mProbeSideDistance,
             mProbeInset, mProbe->width(), mProbe->length(), mRadius, mContactSurface})
        mCenterPrivate->addDependency(p);
    mMatrix->addDependency(mCenterPrivate);
    for (param::Param* p : std::initializer_list<param::Param*>{
             mProbeBackDistance, mProbeSideDistance, mProbeInset, mBackHeight, mCutAngle, mRoofAngle,
             mProbe->length(), mProbe->width()})
        mMatrixProbeTranslate->addDependency(p);
    mProbeCenter->addDependency(mMatrixProbeTranslate);

    // A probe may have no 3D geometry. Where there is one, these inputs cover the leaves that
    // fillFlcRecord reads, the centre by way of mCenterPrivate; a leaf newly read there belongs in
    // this list too, or its changes would not be announced from here.
    if (FlcProbeWedge3D* geometry = mProbe->flcProbeWedge3D()) {
        for (param::Param* p : std::initializer_list<param::Param*>{
                 mType, mRadius, mContactSurface, mHeight, mWidth, mLength, mProbeSideDistance, mProbeBackDistance,
                 mLwVelocity, mProbeInset, mCenterPrivate, mBackHeight, mCutAngle, mRoofAngle})
            geometry->addInput(p);
    }
    for (param::Param* p : std::initializer_list<param::Param*>{mProbeCenterFromBack, mHeight, mWidth, mLength,
                                                               mBackHeight, mRoofAngle})
        p->addDependency(mCustomizeWedge);
    // The wedge position is optional as well; its placement leaves follow the contact surface.
    if (mWedgePos) {
        for (param::Param* p : mWedgePos->placementLeaves())
            p->addDependency(mContactSurface);
    }
    // The 45 degree start is for single-element probes; for phased-array probes isApplicable
    // withholds this leaf.
    if (mono) {
        mRefractedAngle->addDependency(mCutAngle);
        mRefractedAngle->setValue(45.0);
    }
}

Wedge::~Wedge() = default;

// Needs no null test, because the constructor throws when there is no probe.
bool Wedge::isMonoProbe() const
{
    return mProbe->isMonoFlag();
}

Part* Wedge::part() const
{
    return PartReadings::partOf(this);
}

bool Wedge::isCustomized() const
{
    Transaction guard(true);
    return mCustomizeWedge->value().value();
}

// Any mode other than shear reads the longitudinal velocity, the same rule loadXml applies to a
// stored mode.
double Wedge::partVelocityOfWaveMode() const
{
    Transaction guard(true);
    const Part* p = part();
    return mWaveMode->value().toInt() == enums::WaveMode::SWVelocity ? PartReadings::shearWaveVelocity(p)
                                                                     : PartReadings::longWaveVelocity(p);
}

// Makes the type leaf count as changed without assigning it a value. The new stamp is in place
// before the leaf is marked affected.
void Wedge::announceClass()
{
    Transaction guard(false);
    mType->markDirty();
    mType->setChangeStamp(nextChangeStamp());
    mType->markAffected();
}

// Reports that no centre was computed and leaves the caller's point untouched, so the result must
// be tested before the point is used.
bool Wedge::computeCenter(datatype::Point3d&) const
{
    return false;
}

// Copies the leaves into the record and stops at the first invalid one. After false the record is
// partly filled, since the fields before that leaf are already written, and must not be used as a
// whole.
bool Wedge::fillFlcRecord(flc::WedgeInput& r) const
{
    Transaction guard(true);
    if (!mContactSurface->isValid())
        return false;
    r.contactSurface = mContactSurface->value().toInt();
    if (!mHeight->isValid())
        return false;
    r.height = mHeight->value().value();
    if (!mWidth->isValid())
        return false;
    r.width = mWidth->value().value();
    if (!mLength->isValid())
        return false;
    r.length = mLength->value().value();
    // Both ends get the same height here; mBackHeight is not read.
    r.backHeight = r.height;
    // The pairs hold addresses of fields inside r, so the loop writes straight into the caller's
    // record.
    const std::pair<const param::LeafT<datatype::Length>*, double*> lengths[] = {
        {mProbeBackDistance, &r.probeBackDistance},
        {mProbeSideDistance, &r.probeSideDistance},
        {mRadius, &r.radius}};
    for (const auto& [leaf, field] : lengths) {
        if (!leaf->isValid())
            return false;
        *field = leaf->value().value();
    }
    if (!mLwVelocity->isValid())
        return false;
    r.velocity = mLwVelocity->value().value();
    if (!mProbeInset->isValid())
        return false;
    r.probeInset = mProbeInset->value().value();
    r.hasWedge = mType->value().toInt() != enums::Wedge::Type::None;
    if (!mCenter->isValid())
        return false;
    // Read through the reference leaf, whose validity was tested just above like that of the
    // others.
    r.center = mCenter->value();
    return true;
}

// The index counts from 0 and is shown from 1: index 2 gives "W3". A probe without an index leaf
// counts as 0 and gives "W1".
QString Wedge::uiNameShort() const
{
    Transaction guard(true);
    int index = 0;
    if (auto* probeIndex = dynamic_cast<const param::ParamList::LeafIndex*>(
            mProbe->findChild(QStringLiteral("index"), 0)))
        index = int(probeIndex->value().value());
    // Both texts go in with one arg call, so a "%1" inside the type's text is not replaced in
    // turn.
    return QCoreApplication::translate("Parameter::Wedge", "W%1 - %2")
        .arg(QString::number(index + 1), mType->contentsString());
}

// The tests here can only withhold a child; one that passes them still needs the base class's
// consent. A question about the wedge itself skips them. The probe's kind is tested first, so a
// single-element probe's back distance stays withheld even on a customized wedge.
bool Wedge::isApplicable(const Param* child) const
{
    if (!child || child == this)
        return WedgeGroup::isApplicable(child);
    if (isMonoProbe()) {
        if (child == mProbeBackDistance || child == mProbeInset)
            return false;
    } else if (child == mXOffset || child == mRefractedAngle) {
        return false;
    }
    if (!isCustomized()) {
        const param::Param* fixed[] = {mProbeInset, mProbeBackDistance, mProbeSideDistance, mHeight,
                                       mWidth,      mBackHeight,        mRoofAngle};
        for (const param::Param* p : fixed) {
            if (child == p)
                return false;
        }
    }
    return WedgeGroup::isApplicable(child);
}

param::TransformStack Wedge::transform(const param::Transform* reference) const
{
    return param::TransformStack(mMatrix, reference);
}

namespace {

// Stored numbers use the C locale, so a decimal point is read and written whatever the user's
// language settings are.
const QLocale& cLocale()
{
    static const QLocale c = QLocale::c();
    return c;
}

// A null element, a missing attribute and unreadable text all give 0.0, which a caller cannot tell
// from a stored zero.
double attributeNumber(const QDomElement& e, const QString& attribute = QStringLiteral("leafValue"))
{
    bool ok = false;
    const double v = cLocale().toDouble(e.attribute(attribute, QStringLiteral("0.0")), &ok);
    return ok ? v : 0.0;
}

// Fifteen significant digits write 0.1 as "0.1"; seventeen would give "0.10000000000000001".
QString numberText(double v)
{
    return cLocale().toString(v, 'g', 15);
}

// Copies of a QDomDocument share their content, so passing it by value still creates the element
// in the caller's document. The element has no parent until the caller inserts it.
QDomElement leafElement(QDomDocument doc, const QString& name, const QString& value)
{
    QDomElement e = doc.createElement(name);
    e.setAttribute(QStringLiteral("leafValue"), value);
    e.setAttribute(QStringLiteral("ver"), QStringLiteral("1"));
    return e;
}

// When the named child does not exist, the element goes to the end.
void insertBefore(QDomElement& parent, const QDomElement& e, const QString& before)
{
    const QDomElement next = parent.firstChildElement(before);
    if (next.isNull())
        parent.appendChild(e);
    else
        parent.insertBefore(e, next);
}

} // namespace

// The sizes of a following wedge, stored beside its other values.
QList<param::LeafT<datatype::Length>*> Wedge::followedSizes() const
{
    // saveXml and loadXml both walk this list, so a size added here is stored and restored without
    // further change.
    return {mWidth, mHeight, mBackHeight};
}

// True for a single-element probe with a wedge that is not customized. In that state isApplicable
// withholds the followed sizes, so saving and loading have to take care of them separately.
bool Wedge::keepsFollowedSizes() const
{
    Transaction guard(true);
    return isMonoProbe() && classType() != enums::Wedge::Type::None && !isCustomized();
}

// Adds the followed sizes to the base class's element in the normal and extended roles; for any
// other role, or a null element, the base result is returned unchanged.
QDomElement Wedge::saveXml(param::ParamDoc& doc) const
{
    QDomElement element = WedgeGroup::saveXml(doc);
    const auto role = doc.role();
    if (element.isNull() || (role != param::ParamDoc::normal && role != param::ParamDoc::extended)
        || !keepsFollowedSizes())
        return element;
    Transaction guard(true);
    for (const param::LeafT<datatype::Length>* leaf : followedSizes()) {
        // A size the base class has already written is reused, so it does not appear twice; its
        // text is then set from the leaf in both cases.
        QDomElement child = element.firstChildElement(leaf->objectName());
        if (child.isNull()) {
            child = leaf->saveXml(doc);
            element.appendChild(child);
        }
        child.setAttribute(QStringLiteral("leafValue"), leaf->toString());
    }
    return element;
}

// Upgrades in steps that build on each other: version 1 is converted first, then what versions 1
// and 2 share, then a missing customize flag is filled in. An element newer than this class knows
// goes to the base class as it is.
void Wedge::loadXml(const QDomElement& element)
{
    const unsigned v = xmlVersionOf(element);
    if (v > xmlVersion()) {
        WedgeGroup::loadXml(element);
        return;
    }
    // A deep copy, so the caller's element keeps its stored form while children are inserted and
    // removed.
    QDomElement copy = element.cloneNode(true).toElement();
    QDomDocument doc = copy.ownerDocument();
    if (v == 1) {
        // The wedge once kept the back distance and the refracted angle; it
        // now keeps the centre distance and the cut angle.
        const QDomElement back = copy.firstChildElement(QStringLiteral("probeBackDistance"));
        const double b = attributeNumber(back);
        // The conversion uses the probe's current offset, size, pitch and count, so the probe's
        // values must be loaded before its wedge.
        Transaction guard(true);
        const double o = mProbe->elementOffsetDim1()->value().value();
        const double s = mProbe->elementSizeDim1()->value().value();
        const double p = mProbe->elementPitchDim1()->value().value();
        // Held as a signed number, so that n - 1 is -1 for a count of 0 and cannot wrap to a huge
        // value.
        const long long n = mProbe->nbElementsDim1()->value().value();
        // A version 1 wedge becomes customized, so the sizes stored with it stay its own and do
        // not follow the probe.
        insertBefore(copy, leafElement(doc, QStringLiteral("customizeWedge"), QStringLiteral("true")),
                     QStringLiteral("lwVelocity"));
        // Back distance plus offset plus half the row of n crystals and n - 1 gaps. With b = 5, o
        // = 1, s = 0.5, p = 0.6 and n = 16 the row is 8 + 1.5 = 9.5, and the centre lies at 6 +
        // 4.75 = 10.75.
        const double centre = b + o + (s * double(n) + (p - s) * double(n - 1)) / 2;
        insertBefore(copy, leafElement(doc, QStringLiteral("probeCenterFromBack"), numberText(centre)),
                     QStringLiteral("probeBackDistance"));
        // Removed after the insertion above, which uses this child as its marker.
        copy.removeChild(copy.firstChildElement(QStringLiteral("probeBackDistance")));
        QDomElement refracted = copy.firstChildElement(QStringLiteral("refractedAngle"));
        if (!refracted.isNull() && refracted.hasAttribute(QStringLiteral("leafValue"))) {
            const QDomElement modeElement = copy.firstChildElement(QStringLiteral("waveMode"));
            // A wave mode without a stored value counts as the leaf's default.
            const QString modeText = modeElement.hasAttribute(QStringLiteral("leafValue"))
                                         ? modeElement.attribute(QStringLiteral("leafValue"))
                                         : mWaveMode->defaultValue().toString();
            enums::WaveMode::E mode = mWaveMode->defaultValue().value();
            enums::WaveMode::Value::fromString(mode, modeText);
            const Part* thePart = part();
            const double partVelocity = mode == enums::WaveMode::SWVelocity ? PartReadings::shearWaveVelocity(thePart)
                                                                            : PartReadings::longWaveVelocity(thePart);
            const double w = attributeNumber(copy.firstChildElement(QStringLiteral("lwVelocity")));
            const double r = attributeNumber(refracted);
            // Snell's law gives the sine of the cut angle. A 45 degree beam with 2330 in the wedge
            // and 3240 in the part gives 0.7071 * 2330 / 3240 = 0.5085, a cut angle of about 30.6
            // degrees.
            const double x = std::sin(r * M_PI / 180) * w / partVelocity;
            // Stays in place when x lies outside -1 to 1 or is not finite, as with a part velocity
            // of 0.
            double cut = 89.0;
            // A part slower than the wedge has no cut angle for this beam.
            if (std::isfinite(x) && x <= 1.0 && x >= -1.0) {
                cut = std::asin(x) * 180 / M_PI;
            } else {
                logger::warn(QStringLiteral("%1: the refracted angle %2 cannot enter the part; cut angle set to 89")
                                 .arg(path(), numberText(r)));
            }
            QDomElement cutElement = leafElement(doc, QStringLiteral("cutAngle"), numberText(cut));
            const QDomElement backHeight = copy.firstChildElement(QStringLiteral("backHeight"));
            // The cut angle goes right after the back height, the order in which the constructor
            // makes them, or to the front when there is no back height.
            if (backHeight.isNull())
                copy.insertBefore(cutElement, copy.firstChild());
            else
                copy.insertAfter(cutElement, backHeight);
            copy.removeChild(refracted);
        }
    }
    // Applies to version 1 elements too, after their own conversion.
    if (v <= 2) {
        const QDomElement diameter = copy.firstChildElement(QStringLiteral("diameter"));
        if (!diameter.isNull()) {
            // Stored as the radius itself, whatever the old name said.
            copy.appendChild(leafElement(doc, QStringLiteral("radius"),
                                         diameter.attribute(QStringLiteral("leafValue"), QStringLiteral("0.0"))));
            copy.removeChild(diameter);
        }
    }
    // Whatever its version, an element without the flag loads as customized, so its stored sizes
    // count.
    if (copy.firstChildElement(QStringLiteral("customizeWedge")).isNull()) {
        QDomElement customize = doc.createElement(QStringLiteral("customizeWedge"));
        customize.setAttribute(QStringLiteral("leafValue"), QStringLiteral("1"));
        copy.appendChild(customize);
    }
    // The copy now has the current layout and must say so before the base class reads it.
    copy.setAttribute(QStringLiteral("ver"), QStringLiteral("3"));
    // Has to come before keepsFollowedSizes is asked, since the answer depends on the customize
    // flag read here.
    WedgeGroup::loadXml(copy);
    // Last, over what following the probe gave while the rest was read.
    if (!keepsFollowedSizes())
        return;
    Transaction guard(false);
    // A size with no stored text keeps the value it got from following the probe.
    for (param::LeafT<datatype::Length>* leaf : followedSizes()) {
        const QDomElement child = copy.firstChildElement(leaf->objectName());
        if (child.hasAttribute(QStringLiteral("leafValue")))
            leaf->fromString(child.attribute(QStringLiteral("leafValue")));
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge, WedgeGroup)

} // namespace config
} // namespace zel
