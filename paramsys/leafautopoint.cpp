#include "paramsys/leafautopoint.h"

namespace zel {
namespace param {

namespace {
// The number a leaf holds: its value variant, which keeps every digit of a
// double (the stored text keeps only 15); the text for values that are no
// number as a variant.
double numberOf(const Leaf* leaf)
{
    if (!leaf)
        return 0.0;
    bool ok = false;
    const double number = leaf->variantValue().toDouble(&ok);
    return ok ? number : leaf->toString().toDouble();
}
} // namespace

LeafAutoPoint::LeafAutoPoint(Param* parent, const QString& name, Leaf* x, Leaf* y, Leaf* z, bool withUiLeaf)
    : LeafOutput<datatype::Point3d>(parent, name, withUiLeaf), mX(x), mY(y), mZ(z)
{
    Transaction guard(false);
    for (Leaf* input : {x, y, z}) {
        if (input)
            addDependency(input);
    }
}

LeafAutoPoint::~LeafAutoPoint() = default;

bool LeafAutoPoint::recalculate()
{
    const double x = numberOf(mX);
    const double y = numberOf(mY);
    const double z = numberOf(mZ);
    mValue = datatype::Point3d(x, y, z);
    return true;
}

QString LeafAutoPoint::className() const
{
    return staticClassName();
}

QString LeafAutoPoint::classTag() const
{
    return staticClassTag();
}

const QString& LeafAutoPoint::staticClassName()
{
    static const QString name = QStringLiteral("param::LeafAutoPoint");
    return name;
}

const QString& LeafAutoPoint::staticClassTag()
{
    static const QString tag =
        LeafOutput<datatype::Point3d>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel
