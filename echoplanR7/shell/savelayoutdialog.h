#pragma once

#include <QDialog>

class Ui_SaveLayoutDialog;

// Asks for the name and the description of a sheet layout, for saving a
// sheet as a user layout or renaming a stored one. It only collects the two
// texts; the caller checks and writes them.
class SaveLayoutDialog : public QDialog
{
    Q_OBJECT
public:
    SaveLayoutDialog(QWidget* parent, const QString& title, const QString& name, const QString& description);
    ~SaveLayoutDialog() override;

    // The fields without leading and trailing white space.
    QString layoutName() const;
    QString layoutDescription() const;

public slots:
    // Ok is enabled exactly when the trimmed name is not empty.
    void updateOkBtnState();

private:
    Ui_SaveLayoutDialog* mUi;
};
