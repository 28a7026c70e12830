#pragma once

#include <QDialog>
#include <QString>

class ParamTreeView;
class QLabel;
class QPushButton;

// The "Create Report" dialog: the report fields of the file's inspection, the
// report contents and the report logo, all parameters committed as they are
// edited, so the report maker reads what the dialog shows. The logo is a copy
// of the chosen image in the logo folder; the "logo" preference names it.
class ReportDialog : public QDialog
{
    Q_OBJECT
public:
    ReportDialog(const QString& fileId, QWidget* parent);
    ~ReportDialog() override;

    // The logo folder, created when missing.
    static QString logoFolder();

public slots:
    void changeIcon();
    void deleteIcon();
    void refreshIconLabel();

private:
    ParamTreeView* mOptionsTree = nullptr;
    QLabel* mIconLabel = nullptr;
    QPushButton* mDeleteButton = nullptr;
    QString mFileId;
};
