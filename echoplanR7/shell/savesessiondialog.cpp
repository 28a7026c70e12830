/*
 * Shows a message over three buttons, each with a slot that stores its choice in mResult and then
 * closes the dialog. mResult starts as Cancel, so Escape, which runs none of these slots, reads as
 * Cancel too.
 */
#include "echoplanR7/shell/savesessiondialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

SaveSessionDialog::SaveSessionDialog(QWidget* parent)
    : QDialog(parent)
    , mLabel(new QLabel(this))
    , mButtons(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Ignore | QDialogButtonBox::Cancel,
                                   Qt::Horizontal, this))
    , mResult(QMessageBox::Cancel)
{
    setWindowTitle(tr("Save Session..."));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mLabel);
    layout->addWidget(mButtons);
    QPushButton* save = mButtons->button(QDialogButtonBox::Save);
    save->setDefault(true);
    save->setFocus();
    mButtons->button(QDialogButtonBox::Ignore)->setText(tr("Do not Save"));
    // Connected button by button: Save and Ignore share the accept role, so the box's accepted()
    // could not tell them apart.
    connect(save, &QPushButton::clicked, this, &SaveSessionDialog::saveClicked);
    connect(mButtons->button(QDialogButtonBox::Ignore), &QPushButton::clicked, this,
            &SaveSessionDialog::ignoreClicked);
    connect(mButtons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &SaveSessionDialog::cancelClicked);
}

SaveSessionDialog::~SaveSessionDialog() = default;

void SaveSessionDialog::setMessage(const QString& text)
{
    mLabel->setText(text);
}

void SaveSessionDialog::saveClicked()
{
    mResult = QMessageBox::Save;
    accept();
}

void SaveSessionDialog::ignoreClicked()
{
    // Stored before reject(), which Cancel uses as well: callers have to read result(), not the
    // value exec() returns.
    mResult = QMessageBox::Ignore;
    reject();
}

void SaveSessionDialog::cancelClicked()
{
    mResult = QMessageBox::Cancel;
    reject();
}
