#pragma once

#include "layout/items/layoutitem.h"

// The layout item that shows the 3D model of a file's setup, framed by the
// 3D view container. Its record's sub-type is the display mode.
class Q_DECL_EXPORT LayoutItemModel3D : public LayoutItem
{
    Q_OBJECT
public:
    explicit LayoutItemModel3D(QWidget* parent = nullptr);
    ~LayoutItemModel3D() override;

    void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context) override;
    void saveViewInfo(StViewInfo* viewInfo) override;
};
