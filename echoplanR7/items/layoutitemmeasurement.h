#pragma once

#include "layout/items/layoutitem.h"

#include <QModelIndex>
#include <QStringList>

class ParamTreeView;
class QPushButton;

namespace zel::config {
class MeasureItemSelection;
}
namespace zel::param {
class Param;
}

// The measurement table of one file: chosen leaves of the file's measurement
// pool with their current values, and the controls to add one (through a
// selection leaf), remove, reorder and drop them. The layout stores the
// choice as the measurement names joined by ";".
class LayoutItemMeasurement : public LayoutItem
{
    Q_OBJECT
public:
    explicit LayoutItemMeasurement(QWidget* parent = nullptr);
    ~LayoutItemMeasurement() override;

    void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context) override;
    void saveViewInfo(StViewInfo* viewInfo) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const QStringList& chosenPaths() const { return mPaths; }
    ParamTreeView* poolView() const { return mPoolView; }
    zel::config::MeasureItemSelection* selectionLeaf() const { return mSelection; }

public slots:
    void addSelected();
    void removeSelected();
    void moveSelectedUp();
    void moveSelectedDown();
    void selectionChanged(QModelIndex index);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void moveSelected(int direction);
    void showPaths();
    void deleteSelectionParent();
    QString poolPrefix() const;

    ParamTreeView* mPoolView = nullptr;
    ParamTreeView* mSelectionView = nullptr;
    QStringList mPaths;
    zel::param::Param* mSelectionParent = nullptr;
    zel::config::MeasureItemSelection* mSelection = nullptr;
    QPushButton* mAddButton = nullptr;
    QPushButton* mRemoveButton = nullptr;
    QPushButton* mUpButton = nullptr;
    QPushButton* mDownButton = nullptr;
};
