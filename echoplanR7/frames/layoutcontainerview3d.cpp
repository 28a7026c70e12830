#include "echoplanR7/frames/layoutcontainerview3d.h"

LayoutContainerView3D::LayoutContainerView3D(QWidget* parent)
    : LayoutFrame(parent)
{
    setTitle(tr(" View 3D "));
}

LayoutContainerView3D::~LayoutContainerView3D() = default;
