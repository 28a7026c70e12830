#pragma once

#include "views/class/yview.h"

#include <QTimer>

// What the test kinds set of a view that no real kind changes after its
// construction: the step types at both ends of its pipeline, its encoded
// flag and its data axes; and whether its delayed pass is due.
class YViewTestAccess
{
public:
    static void setStepTypes(YView& view, zel::datasource::ExtractorType first, zel::datasource::CumulatorType last)
    {
        view.mRenderer.setStepTypes(first, last);
    }
    static void setEncoded(YView& view, bool encoded) { view.mEncoded = encoded; }
    static void setHorizontalDataAxis(YView& view, const zel::cursor::Axis& axis)
    {
        view.mViewGeometry.setHorizontalDataAxis(axis);
    }
    static bool refreshTimerActive(const YView& view) { return view.mRenderer.refreshTimer()->isActive(); }
};
