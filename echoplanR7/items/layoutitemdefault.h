#pragma once

#include "layout/items/layoutitem.h"

class QLabel;

// The placeholder of an empty pane: the logo and a hint to drop a view. A
// sheet counts the panes that show it as empty; it is replaced, never loaded.
class LayoutItemDefault : public LayoutItem
{
    Q_OBJECT
public:
    explicit LayoutItemDefault(QWidget* parent = nullptr);
    ~LayoutItemDefault() override;

    QLabel* hintLabel() const { return mHint; }
    QLabel* logoLabel() const { return mLogo; }

private:
    QLabel* mHint = nullptr;
    QLabel* mLogo = nullptr;
};
