#pragma once

#include "views/class/yview.h"

#include <memory>

// Writes a test makes into a view's records to set a case up, where no
// named setter fits: the shape of a scan, a buffer's size, a mode.
struct YViewTestAccess
{
    static ViewRenderData& renderData(YView& view) { return view.mData; }
    static ViewRenderData& renderData(YView* view) { return view->mData; }
    template <class V> static ViewRenderData& renderData(const std::unique_ptr<V>& view) { return renderData(*view); }
};
