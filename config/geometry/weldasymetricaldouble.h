#pragma once

#include "config/geometry/weld.h"
#include "config/geometry/weldgroovewidth.h"
#include "config/geometry/weldrootface.h"

#include "paramsys/leafinput.h"

// What the asymmetric double welds share, the U and the V alike: a root gap,
// four bevels of the weld's own shape (`W::Bevel`, built on BevelBase), the
// root face of each side and the groove width at both surfaces. `W` is the
// weld that derives from it. The classes declared here are named as if `W`
// declared them ("config::WeldAsymetricalDoubleU::RootGap"), since class
// names and tags are what documents and their readers know.

namespace zel::config {

template <class W> class WeldAsymetricalDouble : public Weld
{
public:
    class RootGap;
    class BevelBase;
    class RootFaceRight;
    class RootFaceLeft;
    class TopBevelWidth;
    class BottomBevelWidth;

    RootGap* rootGap() const { return mRootGap; }
    auto* topLeftBevel() const { return bevel(mTopLeft); }
    auto* topRightBevel() const { return bevel(mTopRight); }
    auto* bottomLeftBevel() const { return bevel(mBottomLeft); }
    auto* bottomRightBevel() const { return bevel(mBottomRight); }
    RootFaceRight* faceRight() const { return mFaceRight; }
    RootFaceLeft* faceLeft() const { return mFaceLeft; }
    BottomBevelWidth* bottomWidth() const { return mBottomWidth; }
    TopBevelWidth* topWidth() const { return mTopWidth; }
    Part* part() const { return mPart; }

protected:
    WeldAsymetricalDouble(param::Param* parent, const QString& name)
        : Weld(parent, name)
    {
    }
    // The whole of W's constructor: the leaves in their stored order, then
    // the class announced. W calls it, so that the leaves find a W as their
    // owner.
    void addLeaves();

private:
    static auto* bevel(BevelBase* b) { return static_cast<typename W::Bevel*>(b); }

    Part* mPart = nullptr;
    RootGap* mRootGap = nullptr;
    BevelBase* mTopLeft = nullptr;
    BevelBase* mTopRight = nullptr;
    BevelBase* mBottomLeft = nullptr;
    BevelBase* mBottomRight = nullptr;
    RootFaceRight* mFaceRight = nullptr;
    RootFaceLeft* mFaceLeft = nullptr;
    BottomBevelWidth* mBottomWidth = nullptr;
    TopBevelWidth* mTopWidth = nullptr;
};

template <class W> class WeldAsymetricalDouble<W>::RootGap : public param::LeafInput<datatype::Length>
{
public:
    RootGap(param::Param* parent, const QString& name);
    datatype::Length defaultValue() const override { return 2.0; }
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 10000.0; }
    datatype::Length step() const override { return 0.5; }
    WidgetProps widgetProperties() const override { return Weld::bevelLeafProperties(); }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// One bevel's location, its first leaf, which the names of the others show.
// The bevel's own class takes its identity from `W`, not from here.
template <class W> class WeldAsymetricalDouble<W>::BevelBase : public param::Param
{
public:
    class Location;

    Location* location() const { return mLocation; }
    // The display text of the location, for the names of the leaves.
    QString locationText() const;
    // A leaf's name: `text` translated in `context`, "%1" standing for the
    // location of the leaf's bevel.
    static QString locatedName(const param::Param* leaf, const char* context, const char* text);

protected:
    using param::Param::Param;
    // The first step of the bevel's constructor.
    void addLocation(int location);

private:
    Location* mLocation = nullptr;
};

template <class W>
class WeldAsymetricalDouble<W>::BevelBase::Location : public param::LeafInput<enums::Weld::BevelLocation::Value>
{
public:
    Location(param::Param* parent, const QString& name, int location);
    bool isShown() const override { return false; }
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpString() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// The thickness left between the bevel tips of one side; never below 0.
template <class W> class WeldAsymetricalDouble<W>::RootFaceRight : public WeldRootFace<W>
{
public:
    RootFaceRight(param::Param* parent, const QString& name);
    int checkValue(QString& reason) const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

template <class W> class WeldAsymetricalDouble<W>::RootFaceLeft : public WeldRootFace<W>
{
public:
    RootFaceLeft(param::Param* parent, const QString& name);
    int checkValue(QString& reason) const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

template <class W> class WeldAsymetricalDouble<W>::TopBevelWidth : public WeldGrooveWidth<W>
{
public:
    TopBevelWidth(param::Param* parent, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

template <class W> class WeldAsymetricalDouble<W>::BottomBevelWidth : public WeldGrooveWidth<W>
{
public:
    BottomBevelWidth(param::Param* parent, const QString& name);
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
