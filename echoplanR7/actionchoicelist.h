#pragma once

#include <QAction>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class QMenu;

// An action with a submenu of choices, the current one marked with a dot.
// Choosing an entry stores the entry's value in the action and triggers it;
// whoever listens to triggered() reads value() afterwards.
class ActionChoiceList : public QAction
{
    Q_OBJECT
public:
    ActionChoiceList(const QIcon& icon, const QString& text, QObject* parent);
    ActionChoiceList(const QString& text, QObject* parent);
    explicit ActionChoiceList(QObject* parent);
    ~ActionChoiceList() override;

    // Replaces the submenu by one entry per name (values pairs up with names;
    // extra entries of the longer list are ignored). currentIndex -1 marks none.
    void setChoices(int currentIndex, const QStringList& names, const QVariantList& values);
    // Drops the submenu and the value.
    void clear();
    QVariant value() const { return mValue; }

    static const char* currentIconPath() { return ":/icons/22x22/Others/dot.png"; }

public slots:
    void menuItemTriggered(QAction* item);

private:
    QPointer<QMenu> mMenu;
    QVariant mValue;
};
