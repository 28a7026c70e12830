// The node kinds of the instrument panel's views tree, as QTreeWidgetItem
// types. Column 0 of a node is its text, column 1 the file id, column 2 the
// object name of the probe or scan it stands for, column 3 a layout's path.
// Headings, folders and per-scan nodes are plain items (type 0).
#pragma once

enum TreeItemType {
    TreeItemProbe = 1555,
    TreeItemScan = 1556,
    TreeItemPart = 1557,
    TreeItemPlan = 1558,
    TreeItemStandardLayout = 1565,
    TreeItemAcquisitionLayout = 1566,
    TreeItemOverall = 1567,
    TreeItemMeasurement = 1568,
    TreeItemSummary = 1569,
    TreeItemWedge = 1570,
    TreeItemGeometry = 1571,
};
