// A point-valued computed leaf made of three number leaves (x, y, z), such as
// the position of an element or of a cursor point.
#pragma once

#include "paramsys/leafoutput.h"

namespace zel {
namespace param {

class LeafAutoPoint : public LeafOutput<datatype::Point3d>
{
public:
    // With withUiLeaf the point gets its world-coordinate companion.
    LeafAutoPoint(Param* parent, const QString& name, Leaf* x, Leaf* y, Leaf* z, bool withUiLeaf);
    ~LeafAutoPoint() override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    bool recalculate() override;

private:
    Leaf* mX;
    Leaf* mY;
    Leaf* mZ;
};

} // namespace param
} // namespace zel
