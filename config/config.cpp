#include "config/config.h"

#include "config/configanalysis.h"
#include "config/configmatrix.h"
#include "config/configproductid.h"
#include "config/configproductmap.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "config/fullaperturepravailable.h"
#include "config/geometry/part.h"
#include "config/geometry/probelist.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionvoltage.h"
#include "config/paut.h"
#include "config/referenceascanlist.h"
#include "config/scans/scanlist.h"

#include "paramsys/classidentity.h"
#include "paramsys/system.h"
#include "ylib/demangledname.h"


namespace zel::config {

using param::LeafT;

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

const QHash<QString, QVariant>& Config::productDescription() const
{
    return mProductMap->value();
}

param::LeafT<BaseType<bool>>* Config::fullAperturePrLeaf() const
{
    return mFullAperturePrAvailable;
}

const param::Transform* Config::encoderFrame(const param::Transform* reference) const
{
    return mEncoders ? mEncoders->transform(reference).first() : reference;
}

param::LeafT<BaseType<bool>>* Config::analysisLeaf() const
{
    return mAnalysis;
}

param::LeafT<enums::UserState::Value>* Config::userStateLeaf() const
{
    return mUserState;
}

enums::UserState::E Config::committedUserState() const
{
    return mUserState->committedState();
}

param::LeafT<enums::PAUT::Value>* Config::pautLeaf() const
{
    return mPaut;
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
    return static_cast<Config*>(const_cast<param::Param*>(rootOf(object)));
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

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Config, param::Param)

// --- what the scans ask of their configuration

param::Param* Config::productMapLeaf() const
{
    return mProductMap;
}

param::LeafT<enums::Encoder::Setup::Value>* Config::encoderSetupLeaf() const
{
    return mEncoders->setup();
}

param::LeafT<datatype::Length>* Config::indexStepLeaf() const
{
    return mEncoders->indexAxis()->step();
}

param::ParamList::ItemSelection* Config::deviceSelection() const
{
    return mInspection->device();
}

device::UT* Config::selectedDevice() const
{
    return Inspection::selectedDevice(this);
}

param::LeafT<datatype::ElectricPotential>* Config::voltageLeaf(bool phasedArray) const
{
    if (phasedArray)
        return mInspection->voltagePA();
    return mInspection->voltageMono();
}

param::LeafT<enums::DataResolution::Value>* Config::dataResolutionLeaf() const
{
    return mInspection->dataRes();
}

param::ParamList* Config::measurementsPool(bool openInTree) const
{
    auto* file = static_cast<File*>(const_cast<param::Param*>(owningFile()));
    if (!file)
        return nullptr;
    if (openInTree) {
        const param::System* system = param::System::instance();
        if (!system || file->parentParam() != system->files())
            return nullptr;
    }
    return file->measurementsPool();
}

const param::Param* Config::owningFile() const
{
    try {
        return File::fileOf(this);
    } catch (const File::NotOnFileException&) {
        return nullptr;
    }
}

} // namespace zel::config
