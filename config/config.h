#pragma once

#include "config/inspection/inspectioncontext.h"
#include "paramsys/classidentity.h"

#include "dorvutils/exception.h"
#include "paramsys/param.h"

// The root of one inspection configuration: the child "config" of every open
// file, and the branch its configuration document stores. Any parameter below
// it finds it with configOf().

namespace zel::config {

class EncodersConfig;
class FullAperturePrAvailable;
class Inspection;
class PAUT;
class Part;
class ProbeList;
class ReferenceAScanList;
class ScanList;

class Config : public param::Param, public InspectionContext
{
public:
    class Analysis;
    class ProductId;
    class ProductMap;
    class Matrix;
    class UserState;

    // The product a configuration targets when none is given.
    static const QString& defaultProductId();

    Config(param::Param* parent, const QString& name, const QString& productId = QString());
    ~Config() override;

    Analysis* analysis() const { return mAnalysis; }
    ProductId* productId() const { return mProductId; }
    ProductMap* productMap() const { return mProductMap; }
    Matrix* matrix() const { return mMatrix; }
    UserState* userState() const { return mUserState; }
    FullAperturePrAvailable* fullAperturePrAvailable() const { return mFullAperturePrAvailable; }
    Part* part() const override { return mPart; }
    EncodersConfig* encoders() const override { return mEncoders; }
    ProbeList* probes() const override { return mProbes; }
    PAUT* paut() const { return mPaut; }
    Inspection* inspection() const override { return mInspection; }
    ReferenceAScanList* referencesAScansList() const { return mReferences; }
    ScanList* scans() const override { return mScans; }

    // "limits/PA/", "limits/UT/" or "limits/" by the probe technology.
    QString limitsPrefix() const override;
    // The configuration as the sub-folders below the root ask for it.
    const QHash<QString, QVariant>& productDescription() const override;
    param::LeafT<BaseType<bool>>* fullAperturePrLeaf() const override;
    const param::Transform* encoderFrame(const param::Transform* reference) const override;

    // The configuration that `object` lies in: severity 5 for null,
    // NotOnConfigException when it lies in none.
    static Config* configOf(const QObject* object);

    void loadXml(const QDomElement& element) override;
    Param::TypeE type() const override;
    unsigned xmlVersion() const override;

    // What the scans ask of their configuration.
    param::LeafT<BaseType<bool>>* analysisLeaf() const override;
    param::Param* productMapLeaf() const override;
    param::LeafT<enums::Encoder::Setup::Value>* encoderSetupLeaf() const override;
    param::LeafT<datatype::Length>* indexStepLeaf() const override;
    param::ParamList::ItemSelection* deviceSelection() const override;
    device::UT* selectedDevice() const override;
    param::LeafT<datatype::ElectricPotential>* voltageLeaf(bool phasedArray) const override;
    param::LeafT<enums::DataResolution::Value>* dataResolutionLeaf() const override;
    param::ParamList* measurementsPool(bool openInTree) const override;
    // What the inspection's encoders, voltages, budget and unit selection
    // ask of their configuration.
    const param::Param* owningFile() const override;

    ZEL_PARAM_CLASS_IDENTITY

    // The root leaves as the inspection asks for them.
    param::LeafT<enums::PAUT::Value>* pautLeaf() const override;
    param::LeafT<enums::UserState::Value>* userStateLeaf() const override;
    enums::UserState::E committedUserState() const override;

private:
    Analysis* mAnalysis = nullptr;
    ProductId* mProductId = nullptr;
    ProductMap* mProductMap = nullptr;
    Matrix* mMatrix = nullptr;
    UserState* mUserState = nullptr;
    FullAperturePrAvailable* mFullAperturePrAvailable = nullptr;
    Part* mPart = nullptr;
    EncodersConfig* mEncoders = nullptr;
    ProbeList* mProbes = nullptr;
    PAUT* mPaut = nullptr;
    Inspection* mInspection = nullptr;
    ReferenceAScanList* mReferences = nullptr;
    ScanList* mScans = nullptr;
};

} // namespace zel::config
