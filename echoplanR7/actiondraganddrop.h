#pragma once

#include <QList>
#include <QPointer>
#include <QWidgetAction>

class QPushButton;

// An action shown as a push button inside a menu: it highlights on hover and,
// when pressed, triggers and asks the menu to close.
class ActionDragAndDrop : public QWidgetAction
{
    Q_OBJECT
public:
    ActionDragAndDrop();
    // Connects signalHideMenu() to the menu's hide() and adds itself to the
    // container.
    ActionDragAndDrop(const QIcon& icon, const QString& toolTip, const QString& text, QWidget* container,
                      QObject* menu);
    ~ActionDragAndDrop() override;

signals:
    void signalHideMenu();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    QWidget* createWidget(QWidget* parent) override;
    void deleteWidget(QWidget* widget) override;

private:
    QList<QPointer<QPushButton>> mButtons;
};
