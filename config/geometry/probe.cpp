/*
 * Builds a probe with its leaves, wedge position and wedge, and answers what depends on several of
 * them: the name shown, validity, place in space and the calculator's input. The constructor's
 * order matters, because the pitches take the size leaves and the default rotation needs the
 * wedge. The wedge list can be empty, so wedge() throws while transform() falls back to the group.
 * Older single-element documents are rewritten by loadXml() before the group loads them.
 */
#include "config/geometry/probe.h"

#include "config/geometry/flcprobewedge3d.h"
#include "config/geometry/probe1d.h"
#include "config/geometry/probe2d.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/probeelementactmask.h"
#include "paramsys/classidentity.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemonocircular.h"
#include "config/geometry/pulsetype.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"

#include "flc/probewedgeinput.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leafindex.h"
#include "paramsys/system.h"

#include <QCoreApplication>
#include <QLocale>

namespace zel {
namespace param {

// Maps the stored class value to the name of the class it stands for. A new probe class needs a
// case here, or its value ends in the default branch.
template <>
const QString& PolymorphicParamGroup<enums::Probe::Class::Value>::classNameOf(const enums::Probe::Class::Value& value)
{
    switch (value.toInt()) {
    case enums::Probe::Class::Probe:
        return config::Probe::staticClassName();
    case enums::Probe::Class::Probe1d:
        return config::Probe1d::staticClassName();
    case enums::Probe::Class::Probe2d:
        return config::Probe2d::staticClassName();
    case enums::Probe::Class::ProbeMono:
        return config::ProbeMono::staticClassName();
    case enums::Probe::Class::ProbeMonoCircular:
        return config::ProbeMonoCircular::staticClassName();
    default:
        // Must not return: nothing follows it that could supply the reference the function
        // promises.
        noClassDefined(Q_FUNC_INFO, value);
    }
}

} // namespace param

namespace config {

using param::LeafInput;
using param::Transaction;

Probe::Probe(param::Param* parent, const QString& name, bool mono)
    : ProbeGroup(parent, name)
    , mMono(mono)
{
    // One guard spans the whole construction. In this file code that changes the tree passes
    // false, and code that only reads it passes true.
    Transaction guard(false);
    mIndex = new param::ParamList::LeafIndex(this, QStringLiteral("index"));
    mType = new ProbeGroup::LeafType(this, QStringLiteral("type"));
    mIsMonoDualCrystal = new LeafInput<BaseType<bool>>(this, QStringLiteral("isMonoDualCrystal"), false);
    mShape = new LeafInput<enums::Probe::Shape::Value>(this, QStringLiteral("shape"),
                                                       enums::Probe::Shape::Rectangular);
    mUserType = new UserType(this, QStringLiteral("userType"));
    mConnector = new Connector(this, QStringLiteral("connector"));
    mManufacturer = new Manufacturer(this, QStringLiteral("manufacturer"));
    mFrequency = new Frequency(this, QStringLiteral("frequency"));
    mModel = new Model(this, QStringLiteral("model"));
    mSerial = new Serial(this, QStringLiteral("serial"));
    mLastCalibration = new LastCalibration(this, QStringLiteral("lastCalibration"));
    mPulseType = new PulseType(this, QStringLiteral("pulseType"));
    mPulseType->setValue(mPulseType->defaultValue());
    mPulseWidth = new PulseWidth(this, QStringLiteral("pulseWidth"));
    mElementSizeDim1 = new ElementSizeDim1(this, QStringLiteral("elementSizeDim1"));
    mElementSizeDim2 = new ElementSizeDim2(this, QStringLiteral("elementSizeDim2"));
    mElementOffsetDim1 = new ElementOffsetDim1(this, QStringLiteral("elementOffsetDim1"));
    mElementOffsetDim2 = new ElementOffsetDim2(this, QStringLiteral("elementOffsetDim2"));
    // The pitch is given the size leaf of its own dimension, so both sizes have to be made before
    // the pitches.
    mElementPitchDim1 = new ElementPitchDim1(this, QStringLiteral("elementPitchDim1"), mElementSizeDim1);
    mElementPitchDim2 = new ElementPitchDim2(this, QStringLiteral("elementPitchDim2"), mElementSizeDim2);
    mNbElementsDim1 = new NbElementsDim1(this, QStringLiteral("nbElementsDim1"));
    mNbElementsDim2 = new NbElementsDim2(this, QStringLiteral("nbElementsDim2"));
    mNbElements = new NbElements(this, QStringLiteral("nbElements"));
    mFirstElement = new FirstElement(this, QStringLiteral("firstElement"));
    mWidth = new Width(this, QStringLiteral("width"));
    mLength = new Length(this, QStringLiteral("length"));
    mElementLayout = new ElementLayout(this, QStringLiteral("elementLayout"));
    mElementActMask = new ElementActMask(this, QStringLiteral("elementActMask"));
    mWedgePos = new WedgePosition(this, QStringLiteral("wedgePos"));
    mFlcProbeWedge3D = new FlcProbeWedge3D(this, QStringLiteral("flcProbeWedge3D"));
    mName = new Name(this, QStringLiteral("name"));
    mWedgeHolder = new param::ParamListT<Wedge>(this, QStringLiteral("wedge"), 0, 1);
    // Adds a wedge only if the list came up empty. The single try means that an addChild() which
    // adds nothing leaves the list empty and cannot loop forever.
    for (int tries = 0; mWedgeHolder->count() == 0 && tries < 1; ++tries)
        mWedgeHolder->addChild();
    // The 3D output is made before the wedge list, so the list can be joined to it as an input
    // only here.
    mFlcProbeWedge3D->addInput(mWedgeHolder);
    // uiNameShort() prints the index, so a move within the list has to reach the probe.
    addDependency(mIndex);
    // The default rotation follows the wedge, which exists only now.
    mWedgePos->rotationZ()->setValue(mWedgePos->rotationZ()->defaultValue());
    // Comes last, when the children exist that anything reacting to the announcement may read.
    announceClass();
}

Probe::~Probe() = default;

// Marks the type leaf as out of date before the probe reports itself affected, so that those who
// react find the type due for a fresh reading.
void Probe::announceClass()
{
    Transaction guard(false);
    mType->markDirty();
    markAffected();
}

// Never returns null for an empty list but throws with SeverityMissing; callers that can do
// without a wedge test the count first, as transform() does.
Wedge* Probe::wedge() const
{
    Transaction guard(true);
    if (mWedgeHolder->count() == 0)
        throw Exception(
            QStringLiteral("Probe %1 currently has no wedge!").arg(objectName()), Exception::SeverityMissing);
    return mWedgeHolder->at(0);
}

ProbeList* Probe::probeList() const
{
    // The const_cast leads to a modifiable list from a const probe. The result is null when the
    // parent is not a ProbeList.
    return dynamic_cast<ProbeList*>(const_cast<Probe*>(this)->parentParam());
}

// The index counts from 0 and the name from 1: index 2 gives "P3", followed by " - " and the kind
// where one is named. Outside a list the number is left out and only "P" remains.
QString Probe::uiNameShort() const
{
    Transaction guard(true);
    const bool listed = dynamic_cast<const param::ParamList*>(parentParam()) != nullptr;
    const QString n = listed ? QString::number(mIndex->value().value() + 1) : QString();
    // The kind is named unless it is not one; a kind that only meets the
    // other technique in the list keeps its name, which the selections and
    // their messages show.
    QString noReason;
    // The qualified call bypasses any override in UserType and runs only the base check, which is
    // why a clash with the rest of the list does not hide the kind.
    if (mUserType->param::LeafOutput<enums::Probe::UserType::Value>::checkValue(noReason) != 0)
        return QCoreApplication::translate("Parameter::Probe", "P%1 - %2").arg(n, mUserType->contentsString());
    return QCoreApplication::translate("Parameter::Probe", "P%1").arg(n);
}

// Converts only single-element probes of version 2 or less. The work is done on a deep clone, so
// the caller's document stays as it was.
void Probe::loadXml(const QDomElement& element)
{
    if (xmlVersionOf(element) > 2 || !mMono) {
        ProbeGroup::loadXml(element);
        return;
    }
    // Older single-element probes kept their second offset on the probe; it
    // now belongs to the wedge's probe side distance.
    QDomElement copy = element.cloneNode(true).toElement();
    // The C locale reads and writes a decimal point whatever the user's language, as stored
    // numbers require.
    const QLocale c = QLocale::c();
    // The first offset is dropped and not carried over; only the second moves to the wedge.
    copy.removeChild(copy.firstChildElement(QStringLiteral("elementOffsetDim1")));
    QDomElement offsetElement = copy.firstChildElement(QStringLiteral("elementOffsetDim2"));
    // Read before the element is removed below. A missing element or attribute counts as 0, which
    // leaves the side distance unchanged.
    const double offset = c.toDouble(offsetElement.attribute(QStringLiteral("leafValue"), QStringLiteral("0.0")));
    copy.removeChild(offsetElement);
    QDomElement side = copy.firstChildElement(QStringLiteral("wedge"))
                           .firstChildElement()
                           .firstChildElement(QStringLiteral("probeSideDistance"));
    if (!side.isNull()) {
        // The offset is added to what is stored: a side distance of 12.5 and an offset of 1.5 give
        // 14.
        const double old = c.toDouble(side.attribute(QStringLiteral("leafValue"), QStringLiteral("0.0")));
        side.setAttribute(QStringLiteral("leafValue"), c.toString(old + offset, 'g', 15));
    }
    // Marked 3, the version this conversion leads to, and not the present 4, so that the group's
    // loader sees the true age of the rest.
    copy.setAttribute(QStringLiteral("ver"), QStringLiteral("3"));
    ProbeGroup::loadXml(copy);
}

bool Probe::isApplicable(const Param* child) const
{
    // The dual crystal flag is never applicable on this class, whatever the group would say; a
    // null child goes on to the group.
    if (child && child == mIsMonoDualCrystal)
        return false;
    return ProbeGroup::isApplicable(child);
}

// Returns 0 to refuse. The reason is appended to what the caller passed, and only if that string
// is not null: a default QString asks for no text, while an empty but non-null one receives it.
int Probe::checkValue(QString& reason) const
{
    const bool mono = isMono();
    const QString key = mono ? QStringLiteral("limits/UT/scanQtyMax") : QStringLiteral("limits/PA/scanQtyMax");
    // A product limit of zero means that the technique is not offered at all, so it is tested
    // before anything about the probe itself.
    if (ProbeList::productLimit(this, key, mono ? 2 : 4) == 0) {
        if (!reason.isNull())
            reason += mono ? QCoreApplication::translate("Product", "This product does not support Mono Element setups.")
                           : QCoreApplication::translate("Product", "This product does not support Phased Array setups.");
        return 0;
    }
    // The connector, the mask and the calculator hold 128 elements.
    if (!mono && mNbElements->value().value() > unsigned(MaxElements)) {
        if (!reason.isNull())
            reason += QCoreApplication::translate("Parameter::Probe", "A phased-array probe uses at most 128 elements.");
        return 0;
    }
    return ProbeGroup::checkValue(reason);
}

unsigned Probe::xmlVersion() const
{
    // Raise this when the stored form changes; loadXml() compares a document's own number with 2
    // to decide on its conversion.
    return 4;
}

// With a wedge the probe is placed by the wedge's matrix. Without one it takes the group's
// transform, where wedge() would throw.
param::TransformStack Probe::transform(const param::Transform* reference) const
{
    Transaction guard(true);
    if (mWedgeHolder && mWedgeHolder->count() > 0)
        return param::TransformStack(mWedgeHolder->at(0)->matrixProbeTranslate(), reference);
    return ProbeGroup::transform(reference);
}

// All the checks come before the first assignment, so on false the caller's structure is untouched
// and on true every field set here is filled.
bool Probe::fillFlcProbe(flc::ProbeInput& r) const
{
    Transaction guard(true);
    const param::Param* geometry[] = {mNbElements,        mElementSizeDim1,   mElementSizeDim2, mElementLayout,
                                      mNbElementsDim1,    mElementPitchDim1,  mElementOffsetDim1,
                                      mElementOffsetDim2, mNbElementsDim2,    mElementPitchDim2, mFrequency};
    for (const param::Param* leaf : geometry) {
        if (!leaf->isValid())
            return false;
    }
    r.userType = mUserType->value().toInt();
    r.nbElements = int(mNbElements->value().value());
    r.nbElementsDim1 = int(mNbElementsDim1->value().value());
    r.nbElementsDim2 = int(mNbElementsDim2->value().value());
    // The calculator wants the gap between elements and the probe stores the pitch from one to the
    // next: a pitch of 0.6 with a size of 0.5 gives a gap of 0.1.
    r.elementGapDim1 = mElementPitchDim1->value().value() - mElementSizeDim1->value().value();
    r.elementGapDim2 = mElementPitchDim2->value().value() - mElementSizeDim2->value().value();
    r.elementSizeDim1 = mElementSizeDim1->value().value();
    r.elementSizeDim2 = mElementSizeDim2->value().value();
    r.elementOffsetDim1 = mElementOffsetDim1->value().value();
    r.elementOffsetDim2 = mElementOffsetDim2->value().value();
    // Scaled down by a million, from hertz to megahertz: 5000000 becomes 5.
    r.frequency = mFrequency->value().value() / 1e6;
    r.elementLayout = mElementLayout->value().toInt();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe, ProbeGroup)

} // namespace config
} // namespace zel
