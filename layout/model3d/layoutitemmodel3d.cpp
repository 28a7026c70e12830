/*
 * Adds the 3D item's sub-type and file to what the base class loads and saves, so that both
 * survive a round trip through the view record.
 */
#include "layout/model3d/layoutitemmodel3d.h"

LayoutItemModel3D::LayoutItemModel3D(QWidget* parent)
    : LayoutItem(parent)
{
    mClassName = QStringLiteral("LayoutItemModel3D");
    mContainerClassName = QStringLiteral("LayoutContainerView3D");
    setMinimumSize(20, 20);
}

LayoutItemModel3D::~LayoutItemModel3D() = default;

void LayoutItemModel3D::loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context)
{
    LayoutItem::loadViewInfo(viewInfo, context);
    if (!viewInfo)
        return;
    mSubType = viewInfo->subType;
    // A file named by the load context wins over the one stored in the record.
    mFileId = context.fileName.isEmpty() ? viewInfo->fileName : context.fileName;
}

void LayoutItemModel3D::saveViewInfo(StViewInfo* viewInfo)
{
    LayoutItem::saveViewInfo(viewInfo);
    if (!viewInfo)
        return;
    viewInfo->className = mClassName;
    viewInfo->subType = mSubType;
    viewInfo->fileName = mFileId;
}
