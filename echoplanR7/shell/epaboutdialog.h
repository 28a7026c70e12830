#pragma once

#include <QDialog>

class Ui_EpAboutDialog;

// The program's logo, name and version (from the application object) and a
// page with the maker's notice and the licences of the libraries it links.
class EpAboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit EpAboutDialog(QWidget* parent);
    ~EpAboutDialog() override;

    // The rich-text page the dialog shows.
    static QString pageHtml();

private:
    Ui_EpAboutDialog* mUi;
};
