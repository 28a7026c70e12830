#pragma once

#include "echoplanR7/actions.h"

#include <QMainWindow>

class QAction;

// A main window: one per open file, with the window's registry of named
// commands. Widgets of other subsystems find their window, and through it the
// registry, by walking up their parents.
class EchoplanMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit EchoplanMainWindow(QWidget* parent = nullptr);
    ~EchoplanMainWindow() override;

    zel::gui::Actions* actions() { return &mActions; }

    // The nearest EchoplanMainWindow above the widget, starting at its
    // parent; null when there is none.
    static EchoplanMainWindow* mainWindowOf(QWidget* widget);
    // The registry of that window; null when there is none.
    static zel::gui::Actions* actionsOf(QWidget* widget);

    // Look-ups by name in the registry of the window that contains the widget.
    static QAction* actionOf(const QString& name, QWidget* widget)
    {
        return zel::gui::Actions::actionOf(name, widget);
    }
    static void setActionEnabled(const QString& name, QWidget* widget, bool enabled)
    {
        zel::gui::Actions::setEnabledOf(name, widget, enabled);
    }

private:
    zel::gui::Actions mActions;
};
