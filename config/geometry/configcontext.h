#pragma once

#include "dorvutils/exception.h"
#include "enums/basetype.h"

#include <QHash>
#include <QString>
#include <QVariant>

// What the parts of a configuration below its root (probes, wedges, their
// positions, the readings of the product) ask of the configuration they lie
// in, without knowing the root's class: the root implements it, so that
// the lower sub-folders need not include what stands above them.

class QObject;

namespace zel::param {
class Transform;
template <class T> class LeafT;
} // namespace zel::param

namespace zel::config {

class Part;

class ConfigContext
{
public:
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

protected:
    ~ConfigContext() = default;

public:
    // What the part readings ask: the configuration `object` lies in
    // (severity 5 for null, NotOnConfigException when it lies in none) and
    // the part it inspects.
    static const ConfigContext& requiredOf(const QObject* object);
    virtual Part* part() const = 0;
};

// The error of requiredOf() (and Config::configOf()) for an object on no
// configuration.
class NotOnConfigException : public Exception
{
public:
    explicit NotOnConfigException(const QString& path);
};

} // namespace zel::config
