#pragma once

#include "dorvutils/exception.h"
#include "enums/basetype.h"
#include "enums/catalogue.h"
#include "enums/configenums.h"
#include "enums/datatype.h"
#include "paramsys/paramlist.h"

#include <QHash>
#include <QString>
#include <QVariant>

// What the parts of a configuration below its root (probes, wedges, their
// positions, the readings of the product) ask of the configuration they lie
// in, without knowing the root's class: the root implements it, so that
// the lower sub-folders need not include what stands above them.

class QObject;

namespace zel::device {
class UT;
} // namespace zel::device

namespace zel::param {
class Transform;
template <class T> class LeafT;
} // namespace zel::param

namespace zel::config {

class EncodersConfig;
class Part;
class ProbeList;
class ScanList;

class ConfigContext
{
public:
    class NotOnConfigException : public Exception
    {
    public:
        explicit NotOnConfigException(const QString& path);
    };

    // The configuration `object` lies in; null for null or outside one.
    static const ConfigContext* of(const QObject* object);

    // The settings of the product the configuration targets.
    virtual const QHash<QString, QVariant>& productDescription() const = 0;
    // Whether the unit fires its full aperture at the pulse repetition
    // rate; null until the configuration has built it.
    virtual param::LeafT<BaseType<bool>>* fullAperturePrLeaf() const = 0;
    // The frame the wedge positions are placed in: the first transform of
    // the encoder area's chain above `reference`; `reference` itself
    // without encoders.
    virtual const param::Transform* encoderFrame(const param::Transform* reference) const = 0;

    // The root parameter of the configuration `object` lies in: severity 5
    // for null, NotOnConfigException when it lies in none.
    static const param::Param* rootOf(const QObject* object);
    // The configuration of a part that never lies outside one; throws as
    // rootOf() does.
    static const ConfigContext& in(const QObject* object);

    // What the part readings and the scans ask of the configuration they
    // lie in.
    virtual Part* part() const = 0;
    virtual ProbeList* probes() const = 0;
    virtual ScanList* scans() const = 0;
    // Whether the configuration analyses recorded data instead of
    // acquiring.
    virtual param::LeafT<BaseType<bool>>* analysisLeaf() const = 0;
    // The leaf productDescription() is read from, for those that depend on
    // it.
    virtual param::Param* productMapLeaf() const = 0;
    virtual param::LeafT<enums::Encoder::Setup::Value>* encoderSetupLeaf() const = 0;
    // The step of the index axis encoder.
    virtual param::LeafT<datatype::Length>* indexStepLeaf() const = 0;
    // The selection of the acquisition unit, and the unit it selects (which
    // throws as the selection does when it names no existing unit).
    virtual param::ParamList::ItemSelection* deviceSelection() const = 0;
    virtual device::UT* selectedDevice() const = 0;
    // The pulser voltage of phased-array or of single-element scans.
    virtual param::LeafT<datatype::ElectricPotential>* voltageLeaf(bool phasedArray) const = 0;
    virtual param::LeafT<enums::DataResolution::Value>* dataResolutionLeaf() const = 0;
    // The list of leaves the sheets' measurement items use, of the file the
    // configuration lies in: null on no file, and with `openInTree` on a
    // file that is not one of the open files.
    virtual param::ParamList* measurementsPool(bool openInTree) const = 0;

    // What the inspection's encoders, voltages, budget and unit selection
    // ask of the configuration they lie in.
    virtual EncodersConfig* encoders() const = 0;
    // Whether the probes are phased-array, single-element or both.
    virtual param::LeafT<enums::PAUT::Value>* pautLeaf() const = 0;
    // The file the configuration lies in; null on none.
    virtual const param::Param* owningFile() const = 0;

protected:
    ~ConfigContext() = default;
};

} // namespace zel::config
