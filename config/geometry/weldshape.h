#pragma once

#include <QList>

// The shape of a weld as its typed leaves: which of its own dimensions and
// which bevels its type sets, and the dimensions of a bevel of its family.
// Those who draw a weld, follow its changes or report it ask here, so that
// the shape of each weld type is stated once.

namespace zel::param {
class Param;
}

namespace zel::config {

class Weld;

class WeldShape
{
public:
    // The weld's own dimensions, in the order they are shown.
    enum Own { RootGap, TopWidth, BottomWidth, FaceLeft, FaceRight };
    struct OwnLeaf
    {
        Own kind;
        param::Param* leaf;
    };

    // An empty shape for a null weld, a weld of type None, and a weld object
    // that is not of the class its type names.
    explicit WeldShape(const Weld* weld);

    // The U family: bevels of a radius and offsets rather than an angle.
    static bool isCurved(int weldType);

    bool isEmpty() const { return mBevels.isEmpty(); }
    bool isCurved() const { return mCurved; }
    // The own dimensions that the type sets: the root gap, the top width, the
    // bottom width of a double weld, the left root face and the right one of
    // a custom weld.
    const QList<OwnLeaf>& own() const { return mOwn; }
    // The bevels that the type sets: the top left one, the bottom left one of
    // a double weld, and the right ones of a custom weld, in that order.
    const QList<param::Param*>& setBevels() const { return mSetBevels; }
    // All four bevels: top left, top right, bottom right, bottom left.
    const QList<param::Param*>& bevels() const { return mBevels; }
    // The dimensions of one of the bevels: width, angle and height for the V
    // family; width, radius, height, offset and offsetX for the U family.
    QList<param::Param*> dimensionsOf(const param::Param* bevel) const;
    // What an outline of the weld is drawn from: the root gap and the
    // dimensions of the four bevels.
    QList<param::Param*> outlineLeaves() const;

private:
    bool mCurved = false;
    param::Param* mRootGap = nullptr;
    QList<OwnLeaf> mOwn;
    QList<param::Param*> mSetBevels;
    QList<param::Param*> mBevels;
};

} // namespace zel::config
