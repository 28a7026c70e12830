/*
 * Builds the parameter tree of an acquisition unit and loads it from XML of several format
 * versions. Version 3 goes straight to the base loader; other versions are handled on a copy.
 * Upgrades are chained: a flat document of version 0 or 1 is first laid over a built-in profile
 * and regrouped into "pa" and "ut", then takes the version 2 step like a document that started
 * there. A static initialiser registers the class with the parameter factory, and vorlDeviceOf
 * links a unit to its library device by name.
 */
#include "device/ut.h"
#include "device/utfeature.h"
#include "device/utfirmwareversion.h"
#include "device/utsubcircuit.h"

#include "paramsys/factory.h"
#include "paramsys/paramdoc.h"
#include "vorl/device.h"
#include "vorl/vorl.h"
#include "ylib/demangledname.h"

#include <QDomDocument>
#include <QDomElement>

#include <limits>

// Pairs with the extern template declaration in the header; without this one instantiation, users
// of the type leaf would not link.
template class ::zel::param::LeafT<::zel::enums::Device::Type::Value>;

namespace zel::device {

using param::LeafT;

namespace {

// Renames the first child `from` of `doc` to `to` and moves it to the end of
// `target`; an absent element is skipped.
void moveInto(QDomElement& doc, const QString& from, const QString& to, QDomElement& target)
{
    QDomElement element = doc.firstChildElement(from);
    if (element.isNull())
        return;
    element.setTagName(to);
    target.appendChild(element);
}

// Adds the element without looking for an existing one, so a circuit with its own duty cycle then
// holds two, its own first. A circuit absent from the document is skipped, not created.
void appendDutyCycle(QDomElement& doc, const QString& circuit)
{
    QDomElement target = doc.firstChildElement(circuit);
    if (target.isNull())
        return;
    QDomElement duty = doc.ownerDocument().createElement(QStringLiteral("maxDutyCycle"));
    duty.setAttribute(QStringLiteral("leafValue"), QStringLiteral("100"));
    target.appendChild(duty);
}

} // namespace

// The child names given here are also the element names in unit documents, so renaming one would
// break the reading of stored files.
UT::UT(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mHwId(new LeafT<BaseType<QString>>(this, QStringLiteral("hwId")))
    , mProductId(new LeafT<BaseType<QString>>(this, QStringLiteral("productId")))
    , mBucketSize(new LeafT<datatype::DataSize>(this, QStringLiteral("bucketSize"), 2.0, true))
    , mPa(new SubCircuit(this, QStringLiteral("pa")))
    , mUt(new SubCircuit(this, QStringLiteral("ut")))
    , mFeatures(new param::ParamListT<Feature>(this, QStringLiteral("features")))
    , mType(new TypeLeaf(this, QStringLiteral("type"), enums::Device::Type::Emulator))
    , mFirmwareVersion(new FirmwareVersion(this, QStringLiteral("firmwareVersion")))
    , mFrameVersion(new LeafT<BaseType<unsigned int>>(this, QStringLiteral("frameVersion"), unsigned(vorl::frameVersion())))
    , mSerial(new LeafT<BaseType<QString>>(this, QStringLiteral("serial")))
    , mBufferSize(new LeafT<datatype::DataSize>(this, QStringLiteral("bufferSize"),
          std::numeric_limits<double>::max(), true))
    , mHolder(new param::LeafRTInput<BaseType<QString>>(this, QStringLiteral("holder")))
{
}

UT::~UT() = default;

// A version above 3 skips both upgrade steps and is loaded as written, though from the copy.
void UT::loadXml(const QDomElement& element)
{
    unsigned version = xmlVersionOf(element);
    if (version == 3) {
        param::Param::loadXml(element);
        return;
    }
    // The caller's document stays untouched.
    QDomElement copy = element.cloneNode(true).toElement();
    if (version <= 1) {
        // The old flat layout: everything it does not name comes from the
        // profile it was written for.
        param::ParamDoc base(QStringLiteral(":/hwprofiles/mirel1664.xml"));
        // Restored before the document is loaded, so that the document's values are applied last
        // and win.
        base.restore(this);
        QDomDocument owner = copy.ownerDocument();
        QDomElement pa = owner.createElement(QStringLiteral("pa"));
        QDomElement ut = owner.createElement(QStringLiteral("ut"));
        // Both circuits must be children of the copy before the version 2 step, which finds them
        // by name.
        copy.appendChild(pa);
        copy.appendChild(ut);
        struct Move
        {
            const char* from;
            const char* to;
            bool toPa;
        };
        // Both circuits use the same names after the move, so the flag decides where an element
        // lands: "gainMaxUT" becomes "gainMax" in ut, "gainMaxPA" becomes "gainMax" in pa.
        static const Move moves[] = {
            {"activeChannelQtyPA", "activeChannelQty", true},
            {"muxPosQtyPA", "muxPosQty", true},
            {"gainMaxPA", "gainMax", true},
            {"gainMaxUT", "gainMax", false},
            {"voltageMinUT", "voltageMin", false},
            {"voltageMaxUT", "voltageMax", false},
            {"voltageMinPA", "voltageMin", true},
            {"voltageMaxPA", "voltageMax", true},
            {"acqFreqsStrUT", "acqFreqsStr", false},
            {"acqFreqsStrPA", "acqFreqsStr", true},
            {"powerUT", "power", false},
            {"powerPA", "power", true},
        };
        for (const Move& move : moves)
            moveInto(copy, QLatin1String(move.from), QLatin1String(move.to), move.toPa ? pa : ut);
        QDomElement bfSerial = copy.firstChildElement(QStringLiteral("bfSerial"));
        if (!bfSerial.isNull()) {
            bfSerial.setTagName(QStringLiteral("serial"));
            // The serial is needed in two places and a DOM node has just one parent, so pa gets a
            // clone while the renamed original stays with the unit.
            pa.appendChild(bfSerial.cloneNode(true));
        }
        moveInto(copy, QStringLiteral("monoSerial"), QStringLiteral("serial"), ut);
        setXmlVersionAttribute(copy, 2);
        // The local variable has to follow the attribute, because it is what lets the next step
        // run.
        version = 2;
    }
    if (version == 2) {
        appendDutyCycle(copy, QStringLiteral("pa"));
        appendDutyCycle(copy, QStringLiteral("ut"));
    }
    param::Param::loadXml(copy);
}

bool UT::isApplicable(const param::Param*) const
{
    return true;
}

QString UT::className() const
{
    return staticClassName();
}

QString UT::classTag() const
{
    return staticClassTag();
}

const QString& UT::staticClassName()
{
    static const QString name = demangledName<UT>();
    return name;
}

const QString& UT::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

vorl::Device* vorlDeviceOf(const QObject* unit)
{
    if (!unit)
        return nullptr;
    // The lookup goes by exact object name, so a unit whose name differs from the library's gets
    // null.
    return vorl::Device::list().value(unit->objectName(), nullptr);
}

namespace {
// Runs during static initialisation. The name comes from a function-local static, which is built
// on first use and so is ready whatever the initialisation order.
const bool gRegistered = [] {
    param::FactoryT<UT>::sFactory = new param::FactoryT<UT>(UT::staticClassName());
    param::FactoryT<UT>::sFactory->Register(UT::staticClassName(), &param::createParam<UT>);
    return true;
}();
} // namespace

} // namespace zel::device
