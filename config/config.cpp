#include "config/config.h"

#include "config/configanalysis.h"
#include "config/configmatrix.h"
#include "config/configproductid.h"
#include "config/configproductmap.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/fullaperturepravailable.h"
#include "config/geometry/part.h"
#include "config/geometry/probelist.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/inspection.h"
#include "config/paut.h"
#include "config/referenceascanlist.h"
#include "config/scans/scanlist.h"

#include "device/device.h"
#include "device/list.h"
#include "paramsys/childnotfoundexception.h"
#include "ylib/demangledname.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QSettings>

template class ::zel::param::LeafT<::zel::enums::UserState::Value>;
template class ::zel::param::LeafRTInput<::zel::enums::UserState::Value>;

namespace zel::config {

using param::LeafT;

Config::NotOnConfigException::NotOnConfigException(const QString& path)
    : Exception(QStringLiteral("Config::configOf(%1) is not on a config in the tree").arg(path), 3)
{
}

const QString& Config::defaultProductId()
{
    static const QString id = QStringLiteral("mirel1664");
    return id;
}

Config::Config(param::Param* parent, const QString& name, const QString& productId)
    : param::Param(parent, name)
{
    param::Transaction guard(false);
    mAnalysis = new Analysis(this, QStringLiteral("analysis"));
    mProductId = new ProductId(this, QStringLiteral("productId"), productId);
    mProductMap = new ProductMap(this, QStringLiteral("productMap"));
    mMatrix = new Matrix(this, QStringLiteral("matrix"));
    mUserState = new UserState(this, QStringLiteral("userState"));
    mPart = new Part(this, QStringLiteral("part"));
    mEncoders = new EncodersConfig(this, QStringLiteral("encoders"));
    mProbes = new ProbeList(this, QStringLiteral("probes"));
    mScans = new ScanList(this, QStringLiteral("scans"));
    mPaut = new PAUT(this, QStringLiteral("paut"), mProbes);
    mInspection = new Inspection(this, QStringLiteral("inspection"));
    // Its watcher needs the inspection's device selection.
    mFullAperturePrAvailable = new FullAperturePrAvailable(this, QStringLiteral("fullAperturePrAvailable"), mInspection);
    moveChildToEnd(*mFullAperturePrAvailable);
    mReferences = new ReferenceAScanList(this, QStringLiteral("referencesAScansList"));
    mMatrix->addDependency(mInspection);
    // Children in document order: the root leaves, then part, encoders,
    // probes, paut, inspection, the reference A-scans, and the scans last.
    for (param::Param* child : {static_cast<param::Param*>(mPart), static_cast<param::Param*>(mEncoders),
                                static_cast<param::Param*>(mProbes), static_cast<param::Param*>(mPaut),
                                static_cast<param::Param*>(mInspection), static_cast<param::Param*>(mReferences),
                                static_cast<param::Param*>(mScans)})
        moveChildToEnd(*child);
    if (mProbes->count() == 0)
        mProbes->addChild();
    if (mScans->count() == 0)
        mScans->addChild();
}

Config::~Config()
{
    param::Transaction guard(false);
    delete mScans;
    delete mInspection;
    delete mProbes;
    delete mPart;
    delete mEncoders;
    delete mFullAperturePrAvailable;
    delete mUserState;
    delete mMatrix;
    delete mAnalysis;
    delete mReferences;
}

QString Config::limitsPrefix() const
{
    static const QString pa = QStringLiteral("limits/PA/");
    static const QString ut = QStringLiteral("limits/UT/");
    static const QString both = QStringLiteral("limits/");
    switch (mPaut->value().value()) {
    case enums::PAUT::PA:
        return pa;
    case enums::PAUT::UT:
        return ut;
    default:
        return both;
    }
}

Config* Config::configOf(const QObject* object)
{
    if (!object)
        throw Exception(QStringLiteral("Config::configOf(NULL) invalid argument \"NULL\""), 5);
    param::Transaction guard(true);
    const auto* start = qobject_cast<const param::Param*>(object);
    for (const param::Param* p = start; p; p = p->parentParam()) {
        if (p->type() == CONFIG)
            return static_cast<Config*>(const_cast<param::Param*>(p));
    }
    throw NotOnConfigException(start ? start->path() : object->objectName());
}

void Config::loadXml(const QDomElement& element)
{
    param::Transaction guard(false);
    // Old documents predate the product choice: they were written for the
    // default product, and a stored "productId" still wins.
    if (xmlVersionOf(element) == 1)
        mProductId->setValue(defaultProductId());
    param::Param::loadXml(element);
}

param::Param::TypeE Config::type() const
{
    return CONFIG;
}

unsigned Config::xmlVersion() const
{
    return 2;
}

QString Config::className() const
{
    return staticClassName();
}

QString Config::classTag() const
{
    return staticClassTag();
}

const QString& Config::staticClassName()
{
    static const QString name = demangledName<Config>();
    return name;
}

const QString& Config::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
// --- analysis ---

Config::Analysis::Analysis(param::Param* parent, const QString& name)
    : param::LeafRTInput<BaseType<bool>>(parent, name, false)
{
}

Config::Analysis::~Analysis() = default;

QString Config::Analysis::className() const
{
    return staticClassName();
}

QString Config::Analysis::classTag() const
{
    return staticClassTag();
}

const QString& Config::Analysis::staticClassName()
{
    static const QString name = demangledName<Config::Analysis>();
    return name;
}

const QString& Config::Analysis::staticClassTag()
{
    static const QString tag = param::LeafRTInput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
// --- productId ---

Config::ProductId::ProductId(param::Param* parent, const QString& name, const QString& productId)
    : param::LeafInput<BaseType<QString>>(parent, name, productId.isEmpty() ? defaultProductId() : productId)
    , mDefault(productId.isEmpty() ? defaultProductId() : productId)
{
    param::Transaction guard(false);
    addDependency(static_cast<Config*>(parent)->analysis());
}

Config::ProductId::~ProductId() = default;

BaseType<QString> Config::ProductId::defaultValue() const
{
    return mDefault;
}

QString Config::ProductId::className() const
{
    return staticClassName();
}

QString Config::ProductId::classTag() const
{
    return staticClassTag();
}

const QString& Config::ProductId::staticClassName()
{
    static const QString name = demangledName<Config::ProductId>();
    return name;
}

const QString& Config::ProductId::staticClassTag()
{
    static const QString tag = param::LeafInput<BaseType<QString>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
// --- productMap ---

namespace {
void readProductElement(const QDomElement& element, const QString& key, QSettings::SettingsMap& map)
{
    bool hasChildElements = false;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        hasChildElements = true;
        readProductElement(child, key.isEmpty() ? child.tagName() : key + QLatin1Char('/') + child.tagName(), map);
    }
    if (!hasChildElements && !key.isEmpty())
        map.insert(key, element.text());
}

// Product descriptions are XML: each nested element is a key ("limits/PA/x"),
// its text the value.
bool readProductSettings(QIODevice& device, QSettings::SettingsMap& map)
{
    QDomDocument document;
    if (!document.setContent(&device))
        return false;
    readProductElement(document.documentElement(), QString(), map);
    return true;
}

bool writeProductSettings(QIODevice&, const QSettings::SettingsMap&)
{
    return false; // built-in resources are never written
}

QSettings::Format productSettingsFormat()
{
    static const QSettings::Format format
        = QSettings::registerFormat(QStringLiteral("xml"), &readProductSettings, &writeProductSettings);
    return format;
}
} // namespace

Config::ProductMap::ProductMap(Config* config, const QString& name)
    : param::Output<QHash<QString, QVariant>>(config, name)
    , mConfig(config)
{
    param::Transaction guard(false);
    addDependency(config->productId());
}

Config::ProductMap::~ProductMap() = default;

bool Config::ProductMap::recalculate() const
{
    const QString id = mConfig->productId()->value().value();
    QHash<QString, QVariant>& map = storedValue();
    map.clear();
    const QString path = QStringLiteral(":/products/%1.xml").arg(id);
    const QSettings settings(path, productSettingsFormat());
    for (const QString& key : settings.allKeys())
        map.insert(key, settings.value(key));
    return true;
}

QString Config::ProductMap::className() const
{
    return staticClassName();
}

QString Config::ProductMap::classTag() const
{
    return staticClassTag();
}

const QString& Config::ProductMap::staticClassName()
{
    static const QString name = demangledName<Config::ProductMap>();
    return name;
}

const QString& Config::ProductMap::staticClassTag()
{
    static const QString tag = param::Output<QHash<QString, QVariant>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
// --- matrix ---

Config::Matrix::Matrix(param::Param* parent, const QString& name)
    : param::Transform(parent, name)
{
}

Config::Matrix::~Matrix() = default;

QString Config::Matrix::className() const
{
    return staticClassName();
}

QString Config::Matrix::classTag() const
{
    return staticClassTag();
}

const QString& Config::Matrix::staticClassName()
{
    static const QString name = demangledName<Config::Matrix>();
    return name;
}

const QString& Config::Matrix::staticClassTag()
{
    static const QString tag = param::Transform::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
// --- userState ---

namespace {
// The user-state leaf whose start check is running: the check validates the
// whole configuration, which asks this leaf again.
const Config::UserState* gCheckingUserState = nullptr;
} // namespace

Config::UserState::UserState(param::Param* parent, const QString& name)
    : param::LeafRTInput<enums::UserState::Value>(parent, name, enums::UserState::Stop)
{
    param::Transaction guard(false);
    try {
        addDependency(device::List::local()->serial());
    } catch (const Exception&) {
        // Outside the root there is no local device.
    }
    applyValidationMode(enums::UserState::Stop);
}

Config::UserState::~UserState() = default;

void Config::UserState::applyValidationMode(enums::UserState::E state)
{
    try {
        File::fileOf(this)->setValidationMode(state == enums::UserState::Stop ? 2 : 0);
    } catch (const File::NotOnFileException&) {
        // A configuration on no file has no validation mode to set.
    }
}

bool Config::UserState::setValue(const enums::UserState::Value& value)
{
    param::Transaction guard(false);
    applyValidationMode(value.value());
    return param::LeafRTInput<enums::UserState::Value>::setValue(value);
}

void Config::UserState::rollback()
{
    param::LeafRTInput<enums::UserState::Value>::rollback();
    applyValidationMode(mValue.value());
}

int Config::UserState::checkValue(QString& reason) const
{
    param::Transaction guard(true);
    if (gCheckingUserState == this)
        return 2;
    if (mValue.value() != enums::UserState::Stop) {
        auto* config = static_cast<const Config*>(parentParam());
        gCheckingUserState = this;
        QString configReason = QStringLiteral("");
        bool valid = false;
        try {
            valid = config->isValid(configReason);
        } catch (...) {
            gCheckingUserState = nullptr;
            throw;
        }
        gCheckingUserState = nullptr;
        if (!valid) {
            if (!reason.isNull()) {
                const bool analysing = config->analysis()->value().value();
                reason += (analysing ? QCoreApplication::translate("Parameter::UserState", "Cannot start analysis: ")
                                     : QCoreApplication::translate("Parameter::UserState", "Cannot start acquisition: "))
                          + configReason;
            }
            return 0;
        }
    }
    return param::LeafRTInput<enums::UserState::Value>::checkValue(reason);
}

QString Config::UserState::className() const
{
    return staticClassName();
}

QString Config::UserState::classTag() const
{
    return staticClassTag();
}

const QString& Config::UserState::staticClassName()
{
    static const QString name = demangledName<Config::UserState>();
    return name;
}

const QString& Config::UserState::staticClassTag()
{
    static const QString tag = param::LeafRTInput<enums::UserState::Value>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
// --- fullAperturePrAvailable ---

FullAperturePrAvailable::FullAperturePrAvailable(param::Param* parent, const QString& name, Inspection* inspection)
    : param::LeafOutput<BaseType<bool>>(parent, name)
    , mInspection(inspection)
{
    param::Transaction guard(false);
    inspection->device()->watchItemPaths(&inputWatcher(), {QStringLiteral("pa/fullAperturePR")});
    markDirty();
}

FullAperturePrAvailable::~FullAperturePrAvailable() = default;

bool FullAperturePrAvailable::recalculate()
{
    try {
        param::Param* unit = mInspection->device()->item();
        param::Param* pa = (*unit)[QStringLiteral("pa")];
        mValue = (*pa)[QStringLiteral("fullAperturePR")]->variantValue().toBool();
    } catch (const param::ChildNotFoundException&) {
        mValue = false;
    }
    return true;
}

QString FullAperturePrAvailable::className() const
{
    return staticClassName();
}

QString FullAperturePrAvailable::classTag() const
{
    return staticClassTag();
}

const QString& FullAperturePrAvailable::staticClassName()
{
    static const QString name = demangledName<FullAperturePrAvailable>();
    return name;
}

const QString& FullAperturePrAvailable::staticClassTag()
{
    static const QString tag = param::LeafOutput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
// --- paut ---

PAUT::PAUT(param::Param* parent, const QString& name, ProbeList* probes)
    : param::LeafOutput<enums::PAUT::Value>(parent, name)
    , mProbes(probes)
{
    param::Transaction guard(false);
    addDependency(probes);
}

PAUT::~PAUT() = default;

bool PAUT::recalculate()
{
    bool phasedArray = false;
    bool conventional = false;
    for (param::Param* child : mProbes->children()) {
        if (const auto* probe = dynamic_cast<const Probe*>(child))
            (probe->isMono() ? conventional : phasedArray) = true;
    }
    mValue = phasedArray && !conventional ? enums::PAUT::PA
             : conventional && !phasedArray ? enums::PAUT::UT
                                            : enums::PAUT::PAandUT;
    return true;
}

QString PAUT::className() const
{
    return staticClassName();
}

QString PAUT::classTag() const
{
    return staticClassTag();
}

const QString& PAUT::staticClassName()
{
    static const QString name = demangledName<PAUT>();
    return name;
}

const QString& PAUT::staticClassTag()
{
    static const QString tag = param::LeafOutput<enums::PAUT::Value>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
