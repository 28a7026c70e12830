/*
 * Turns a weld's type into lists of its parameters. The constructor reads the type, checks by
 * dynamic_cast that the object belongs to the matching family and lets describe() fill the lists;
 * the queries then work from those. The pointers still belong to the weld, so a shape must not be
 * used after its weld is gone.
 */
#include "config/geometry/weldshape.h"

#include "config/geometry/weld.h"
#include "config/geometry/weldasymetricaldoubleu.h"
#include "config/geometry/weldasymetricaldoublev.h"

namespace zel::config {

namespace {

using Type = enums::Weld::Type;

// The own dimensions and the bevels set by a weld of the U or V family.
template <class W>
void describe(const W* weld, int type, QList<WeldShape::OwnLeaf>& own, QList<param::Param*>& set,
              QList<param::Param*>& all)
{
    // A type that is neither single nor custom is described as a symmetrical double: DoubleV gives
    // root gap, top width, bottom width and left face, with two set bevels.
    const bool single = type == Type::SingleV || type == Type::SingleU;
    const bool custom = type == Type::CustomVBevel || type == Type::CustomUJ;
    own << WeldShape::OwnLeaf { WeldShape::RootGap, weld->rootGap() }
        << WeldShape::OwnLeaf { WeldShape::TopWidth, weld->topWidth() };
    if (!single)
        own << WeldShape::OwnLeaf { WeldShape::BottomWidth, weld->bottomWidth() };
    own << WeldShape::OwnLeaf { WeldShape::FaceLeft, weld->faceLeft() };
    if (custom)
        own << WeldShape::OwnLeaf { WeldShape::FaceRight, weld->faceRight() };
    set << weld->topLeftBevel();
    if (!single)
        set << weld->bottomLeftBevel();
    if (custom)
        set << weld->topRightBevel() << weld->bottomRightBevel();
    // All four go in whatever the type sets, because copied and pinned bevels are still part of
    // the outline.
    all << weld->topLeftBevel() << weld->topRightBevel() << weld->bottomRightBevel() << weld->bottomLeftBevel();
}

} // namespace

WeldShape::WeldShape(const Weld* weld)
{
    const int type = weld ? weld->weldType()->value().toInt() : int(Type::None);
    if (type == Type::None)
        return;
    mCurved = isCurved(type);
    if (mCurved) {
        if (const auto* u = dynamic_cast<const WeldAsymetricalDoubleU*>(weld)) {
            describe(u, type, mOwn, mSetBevels, mBevels);
            mRootGap = u->rootGap();
        }
    } else if (const auto* v = dynamic_cast<const WeldAsymetricalDoubleV*>(weld)) {
        describe(v, type, mOwn, mSetBevels, mBevels);
        mRootGap = v->rootGap();
    }
}

bool WeldShape::isCurved(int weldType)
{
    return weldType == Type::SingleU || weldType == Type::DoubleU || weldType == Type::CustomUJ;
}

QList<param::Param*> WeldShape::dimensionsOf(const param::Param* bevel) const
{
    // Membership is what makes the static_casts below valid: the list was filled from a weld of
    // the family that mCurved names.
    if (!bevel || !mBevels.contains(const_cast<param::Param*>(bevel)))
        return {};
    if (mCurved) {
        const auto* b = static_cast<const WeldAsymetricalDoubleU::CurveBevel*>(bevel);
        return { b->width(), b->radius(), b->height(), b->offset(), b->offsetX() };
    }
    const auto* b = static_cast<const WeldAsymetricalDoubleV::Bevel*>(bevel);
    return { b->width(), b->angle(), b->height() };
}

QList<param::Param*> WeldShape::outlineLeaves() const
{
    QList<param::Param*> leaves;
    // An empty shape has a null mRootGap, which must not get into the list.
    if (isEmpty())
        return leaves;
    // A V shape yields 1 + 4 * 3 = 13 leaves, a U shape 1 + 4 * 5 = 21.
    leaves << mRootGap;
    for (const param::Param* bevel : mBevels)
        leaves << dimensionsOf(bevel);
    return leaves;
}

} // namespace zel::config
