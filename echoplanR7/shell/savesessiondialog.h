#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;

// Asks whether to save the session; records the button that ended it
// (QMessageBox::Save, Ignore or Cancel).
class SaveSessionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SaveSessionDialog(QWidget* parent);
    ~SaveSessionDialog() override;

    void setMessage(const QString& text);
    int result() const { return mResult; }
    QDialogButtonBox* buttonBox() const { return mButtons; }

public slots:
    void saveClicked();
    void ignoreClicked();
    void cancelClicked();

private:
    QLabel* mLabel;
    QDialogButtonBox* mButtons;
    int mResult;
};
