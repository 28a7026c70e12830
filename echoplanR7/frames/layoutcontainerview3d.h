#pragma once

#include "echoplanR7/frames/layoutframe.h"

#include <QPair>
#include <QString>

class QMenu;

namespace zel::param {
class Leaf;
}
namespace zel::session {
class View3dModel;
class ViewOptions3dModel;
}

// The container of a pane that shows the 3D model item: a frame titled by
// the item, with a bar stepping the beam index of a Beam View. While active
// it binds eleven window actions to the 3D view's display options, enables
// the 3D options and the view properties, and follows the display mode in
// its title. GUI thread only.
class LayoutContainerView3D : public LayoutFrame
{
    Q_OBJECT
public:
    explicit LayoutContainerView3D(QWidget* parent = nullptr);
    ~LayoutContainerView3D() override;

    void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context) override;
    void enableAction() override;
    void disableAction() override;

    // The window actions bound to the view's options, in order, with the
    // option each is bound to.
    using OptionOf = zel::param::Leaf* (*)(const zel::session::ViewOptions3dModel*);
    static const QList<QPair<QString, OptionOf>>& bridgedOptions();
    // Fills the context menu (without running it).
    void buildContextMenu(QMenu& menu);

public slots:
    void slotWindowTitleChanged();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The item's entry; null for an entry of another kind. Inside a
    // transaction; throws the look-up's exception.
    zel::session::View3dModel* viewEntry();
};
