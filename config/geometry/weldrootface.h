#pragma once

#include "config/geometry/part.h"
#include "config/geometry/weld.h"

#include "paramsys/leafoutput.h"
#include "paramsys/transaction.h"

// The root face of one side of an asymmetric double weld (V or U): the part
// thickness less the heights of that side's top and bottom bevels; below 0
// it is invalid. A template over the weld, which holds the bevels; the frame
// the two welds share (WeldAsymetricalDouble) names its classes on it.

namespace zel::config {

template <class W> class WeldRootFace : public param::LeafOutput<datatype::Length>
{
public:
    enum Side { Left, Right };

    datatype::Length step() const override { return 0.5; }
    WidgetProps widgetProperties() const override { return Weld::bevelLeafProperties(); }

protected:
    WeldRootFace(param::Param* parent, const QString& name, Side side, const char* where)
        : param::LeafOutput<datatype::Length>(parent, name, true)
        , mWeld(Weld::ownerOf<W>(this, where))
        , mSide(side)
    {
        param::Transaction guard(false);
        addDependency(topBevel()->height());
        addDependency(bottomBevel()->height());
        addDependency(mWeld->part()->thickness());
    }

    bool recalculate() override
    {
        param::Transaction guard(true);
        mValue = datatype::Length(mWeld->part()->thickness()->value().value()
            - (topBevel()->height()->value().value() + bottomBevel()->height()->value().value()));
        return true;
    }

    // The ordinary check; when it fails (a face below 0), the weld's message,
    // translated in `context`.
    int checkFace(QString& reason, const char* context, const char* message) const
    {
        QString scratch(QLatin1String(""));
        const int ordinary = param::LeafOutput<datatype::Length>::checkValue(scratch);
        if (ordinary != 0)
            return ordinary;
        if (!reason.isNull())
            reason += QCoreApplication::translate(context, message);
        return 0;
    }

private:
    auto* topBevel() const { return mSide == Left ? mWeld->topLeftBevel() : mWeld->topRightBevel(); }
    auto* bottomBevel() const { return mSide == Left ? mWeld->bottomLeftBevel() : mWeld->bottomRightBevel(); }

    W* mWeld;
    const Side mSide;
};

} // namespace zel::config
