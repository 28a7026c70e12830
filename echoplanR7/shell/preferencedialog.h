#pragma once

#include <QDialog>
#include <QStringList>

class ParamTreeView;
class QCloseEvent;
class QEvent;
class QPushButton;

// The main preferences, edited in place in a parameter tree view; the one
// button closes. Closing after a change of the interface language tells the
// user that a restart is needed.
class PreferenceDialog : public QDialog
{
    Q_OBJECT
public:
    PreferenceDialog(QWidget* parent, const QString& name);
    ~PreferenceDialog() override;

    // The preference paths shown, relative to the "prefs" branch, in order.
    static const QStringList& preferencePaths();
    ParamTreeView* treeView() const { return mTree; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static int languageValue();
    void retranslate();

    ParamTreeView* mTree = nullptr;
    QPushButton* mClose = nullptr;
    int mLanguage = -1;
};
