#include "echoplanR7/echoplanmainwindow.h"

EchoplanMainWindow::EchoplanMainWindow(QWidget* parent)
    : QMainWindow(parent)
{
}

EchoplanMainWindow::~EchoplanMainWindow() = default;

EchoplanMainWindow* EchoplanMainWindow::mainWindowOf(QWidget* widget)
{
    for (QObject* o = widget ? widget->parent() : nullptr; o; o = o->parent()) {
        if (auto* window = qobject_cast<EchoplanMainWindow*>(o))
            return window;
    }
    return nullptr;
}

zel::gui::Actions* EchoplanMainWindow::actionsOf(QWidget* widget)
{
    EchoplanMainWindow* window = mainWindowOf(widget);
    return window ? window->actions() : nullptr;
}
