#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace zel {
namespace param {
class Leaf;
}
} // namespace zel

// Keeps one action and one parameter leaf in step in both directions: the
// action shows the leaf's value (a bool leaf as the checked state, an
// enumerable leaf as an ActionChoiceList, an int or unsigned leaf as an
// ActionSpinBox), is enabled only while the leaf applies, and a click writes
// the leaf. It owns neither end; its creator deletes it when the binding
// ends, which leaves the action disabled and neutral. GUI thread.
class BridgeParamAndAction : public QObject
{
    Q_OBJECT
public:
    BridgeParamAndAction(zel::param::Leaf* leaf, QAction* action);
    ~BridgeParamAndAction() override;

public slots:
    // Shows the leaf's value on the action.
    void slotParamSysChanged();
    // Writes the action's state into the leaf, then shows what the leaf holds.
    void slotActionTriggered();

private:
    void refresh();
    void write();

    QPointer<zel::param::Leaf> mLeaf;
    QPointer<QAction> mAction;
};
