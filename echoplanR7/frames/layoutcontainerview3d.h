#pragma once

#include "echoplanR7/frames/layoutframe.h"

// The container of a pane that shows the 3D model item: a frame titled by
// the item. GUI thread only.
class LayoutContainerView3D : public LayoutFrame
{
    Q_OBJECT
public:
    explicit LayoutContainerView3D(QWidget* parent = nullptr);
    ~LayoutContainerView3D() override;
};
