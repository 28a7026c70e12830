#pragma once

#include "config/geometry/weld.h"

#include "paramsys/leafoutput.h"
#include "paramsys/transaction.h"

// The groove width of an asymmetric double weld (V or U) at one surface:
// the widths of that surface's left and right bevels together, the root gap
// included. A template over the weld, which holds the bevels; the frame the
// two welds share (WeldAsymetricalDouble) names its classes on it.

namespace zel::config {

template <class W> class WeldGrooveWidth : public param::LeafOutput<datatype::Length>
{
public:
    enum Surface { Top, Bottom };

    datatype::Length step() const override { return 0.5; }
    WidgetProps widgetProperties() const override { return Weld::bevelLeafProperties(); }

protected:
    WeldGrooveWidth(param::Param* parent, const QString& name, Surface surface, const char* where)
        : param::LeafOutput<datatype::Length>(parent, name, true)
        , mWeld(Weld::ownerOf<W>(this, where))
        , mSurface(surface)
    {
        param::Transaction guard(false);
        addDependency(leftBevel()->width());
        addDependency(rightBevel()->width());
    }

    bool recalculate() override
    {
        param::Transaction guard(true);
        mValue = datatype::Length(
            leftBevel()->width()->value().value() + rightBevel()->width()->value().value());
        return true;
    }

private:
    auto* leftBevel() const { return mSurface == Top ? mWeld->topLeftBevel() : mWeld->bottomLeftBevel(); }
    auto* rightBevel() const { return mSurface == Top ? mWeld->topRightBevel() : mWeld->bottomRightBevel(); }

    W* mWeld;
    const Surface mSurface;
};

} // namespace zel::config
