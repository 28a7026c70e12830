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
    // The part the configuration inspects.
    virtual Part* part() const = 0;

    // The parts that cannot work outside a configuration find it with
    // configOf(), whose failure names the look-up they made.
    class NotOnConfigException : public Exception
    {
    public:
        explicit NotOnConfigException(const QString& path);
    };
    // The configuration `object` lies in: severity 5 for null,
    // NotOnConfigException when it lies in none.
    static ConfigContext* configOf(const QObject* object);

protected:
    ~ConfigContext() = default;
};

} // namespace zel::config
