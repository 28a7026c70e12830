#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leaft.h"
#include "paramsys/param.h"

// The sizing curves of one kind that a scan keeps, one curve per focal law,
// governed by a calibration status and driven by an interpolation and a
// split setting. The curves themselves and their table come with the sizing
// curves; this is the list as the scan builds it.

namespace zel::config {

class CalibrationStatus;

template <class CurveT> class CurveList : public param::Param
{
public:
    // One record of the device's split gain table.
    struct GainTableRecord;

    CurveList(param::Param* parent, const QString& name, CalibrationStatus* status,
        param::LeafT<BaseType<bool>>* interpolation, param::LeafT<BaseType<bool>>* split)
        : param::Param(parent, name)
        , mCalStatus(status)
        , mInterpolateLeaf(interpolation)
        , mSplitLeaf(split)
    {
    }
    ~CurveList() override = default;

    CalibrationStatus* calStatus() const { return mCalStatus; }
    param::LeafT<BaseType<bool>>* interpolateLeaf() const { return mInterpolateLeaf; }
    param::LeafT<BaseType<bool>>* splitLeaf() const { return mSplitLeaf; }

    // The device's gain table of the curves; none while no curve is built.
    virtual const GainTableRecord* gainTable() { return nullptr; }

    unsigned xmlVersion() const override { return 2; }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    // "config::CurveList<" + the curve class + ">", one per curve kind.
    static const QString& staticClassName();
    static const QString& staticClassTag()
    {
        static const QString tag
            = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }

private:
    CalibrationStatus* mCalStatus;
    param::LeafT<BaseType<bool>>* mInterpolateLeaf;
    param::LeafT<BaseType<bool>>* mSplitLeaf;
};

} // namespace zel::config
