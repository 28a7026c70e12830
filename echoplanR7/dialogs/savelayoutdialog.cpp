/*
 * Builds a small form with two text fields and keeps Ok disabled while the name is blank. Each
 * change of the name runs updateOkBtnState(), which tests the same trimmed text that layoutName()
 * returns, so a caller gets a name that is not empty after Ok. The description may be empty.
 */
#include "echoplanR7/dialogs/savelayoutdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SaveLayoutDialog::SaveLayoutDialog(QWidget* parent, const QString& title, const QString& name,
                                   const QString& description)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SaveLayoutDialog"));
    resize(400, 134);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* group = new QGroupBox(tr("Layout Properties"), this);
    group->setObjectName(QStringLiteral("formGroupBox"));
    auto* form = new QFormLayout(group);
    form->setObjectName(QStringLiteral("formLayout"));
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* nameLabel = new QLabel(tr("Name"), group);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    mName = new QLineEdit(group);
    mName->setObjectName(QStringLiteral("nameLineEdit"));
    auto* descriptionLabel = new QLabel(tr("Description"), group);
    descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    mDescription = new QLineEdit(group);
    mDescription->setObjectName(QStringLiteral("descriptionLineEdit"));
    form->addRow(nameLabel, mName);
    form->addRow(descriptionLabel, mDescription);
    mButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    mButtons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(group);
    layout->addWidget(mButtons);
    connect(mButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setWindowTitle(title);
    // Return in either field then presses Ok, as long as the button is enabled.
    mButtons->button(QDialogButtonBox::Ok)->setDefault(true);
    mName->setText(name);
    mDescription->setText(description);
    // Connected after the fields are filled, so the initial name sends no signal to this slot. The
    // direct call below sets the first state instead, and it is also needed for an empty initial
    // name, for which textChanged() would not fire.
    connect(mName, &QLineEdit::textChanged, this, &SaveLayoutDialog::updateOkBtnState);
    updateOkBtnState();
}

SaveLayoutDialog::~SaveLayoutDialog() = default;

QString SaveLayoutDialog::layoutName() const
{
    return mName->text().trimmed();
}

QString SaveLayoutDialog::layoutDescription() const
{
    return mDescription->text().trimmed();
}

void SaveLayoutDialog::updateOkBtnState()
{
    // A name of blanks only trims to an empty text and keeps Ok disabled, while " A " enables it
    // and is returned as "A".
    mButtons->button(QDialogButtonBox::Ok)->setEnabled(!layoutName().isEmpty());
}
