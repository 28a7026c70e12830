#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;

// The modal "Layout Properties" dialog that asks for the name and the
// description of a sheet layout (saving a sheet, renaming a user layout).
// It only collects the two texts; the caller checks and writes them.
class SaveLayoutDialog : public QDialog
{
    Q_OBJECT
public:
    SaveLayoutDialog(QWidget* parent, const QString& title, const QString& name, const QString& description);
    ~SaveLayoutDialog() override;

    // The fields without leading and trailing white space.
    QString layoutName() const;
    QString layoutDescription() const;

    QLineEdit* nameEdit() const { return mName; }
    QLineEdit* descriptionEdit() const { return mDescription; }
    QDialogButtonBox* buttonBox() const { return mButtons; }

public slots:
    void updateOkBtnState();

private:
    QLineEdit* mName = nullptr;
    QLineEdit* mDescription = nullptr;
    QDialogButtonBox* mButtons = nullptr;
};
