#pragma once

#include "layout/items/layoutitem.h"
#include "model3d/model3dbox.h"

#include <QPixmap>
#include <QString>

#include <memory>

namespace zel::param {
class Breaker;
}
namespace zel::session {
class View3dModel;
class ViewOptions3dModel;
}

// The layout item that shows the inspection set-up of one open file in 3D,
// in one of seven display modes, with two boxes: the inspection box (Beam,
// Geometry and Overall View) and the measurements box (Wedge, Probe, Plan
// and Part View), one visible at a time. Its settings are the options of a
// 3D view entry that it keeps in the file's session "views" list while it
// lives; it follows them, the part geometry and the interface palette, turns
// and zooms the camera for the arrow keys, and renders one-off pictures for
// reports. Its record's sub-type is the display mode. GUI thread only.
class Q_DECL_EXPORT LayoutItemModel3D : public LayoutItem
{
    Q_OBJECT
public:
    explicit LayoutItemModel3D(QWidget* parent = nullptr);
    ~LayoutItemModel3D() override;

    // Where the boxes of items made from now on come from; an empty factory
    // restores the boxes of the 3D scene.
    static void setBoxFactory(Model3DBox::Factory factory);

    // Binds the item and both boxes to the open file and creates or
    // refreshes the 3D view entry.
    void connectToConfig(const QString& fileId);
    // Into the entry's "displayMode", or only remembered while there is no
    // entry.
    void setDisplayMode(int mode);
    void setPlanViewOnly(bool on);

    void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context) override;
    void saveViewInfo(StViewInfo* viewInfo) override;

    // Which options a display mode offers, and "axis" and "viewOrientation"
    // by mode; sets the shown mode from "displayMode".
    void applyModeAvailability(zel::session::ViewOptions3dModel* options);
    // The start values of a new entry by its display mode.
    void applyModeDefaults(zel::session::ViewOptions3dModel* options);

    // A temporary item of 400 x 400 in the parent (shown first when hidden),
    // drawn once in the display mode and returned as a picture; the file's
    // session keeps no entry of it.
    static QPixmap snapshot(const QString& fileId, const QString& scanName, int displayMode, QWidget* parent);

    Model3DBox* inspectionBox() const { return mInspectionBox.get(); }
    Model3DBox* measurementsBox() const { return mMeasurementsBox.get(); }
    int displayMode() const { return mDisplayMode; }
    bool isLookAround() const { return mLookAround; }

public slots:
    void sessionListChanged();
    void refreshOptions();
    // The visible box's scene centred on black, of the item's size.
    QPixmap getPicture() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The item's entry (file mFileId, its session's "views", entry mViewId);
    // null when it is of another class. Inside a transaction; throws the
    // look-up's exception.
    zel::session::View3dModel* viewEntry() const;
    Model3DBox* visibleBox() const;
    void showBox(Model3DBox* box);
    void refreshBoxes(zel::session::View3dModel* entry);

    std::unique_ptr<Model3DBox> mInspectionBox;
    std::unique_ptr<Model3DBox> mMeasurementsBox;
    zel::param::Breaker* mBreaker = nullptr;
    int mDisplayMode = 0;
    int mRefreshedMode = 0;
    bool mLookAround = false;
    bool mPlanViewOnly = false;
};
