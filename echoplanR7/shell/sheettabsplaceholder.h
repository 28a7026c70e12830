#pragma once

#include <QTabWidget>

// The window's central sheet tabs until the sheets library installs its own
// tab widget (EchoplanMainWindow::setTabWidgetFactory): empty sheets named
// "Sheet N", with the two sheet commands the shell calls by name.
class SheetTabsPlaceholder : public QTabWidget
{
    Q_OBJECT
public:
    explicit SheetTabsPlaceholder(QWidget* parent);
    ~SheetTabsPlaceholder() override;

public slots:
    void slotAddTab();
    // Removes every sheet but the first and empties the first.
    void clearSheets();

private:
    int mNextNumber = 1;
};
