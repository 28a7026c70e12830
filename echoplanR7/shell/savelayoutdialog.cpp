/*
 * Shows a two-field form whose Ok button follows the name field. The constructor builds the
 * widgets, fills in the given texts and then connects the name field to updateOkBtnState(), which
 * judges what layoutName() returns. Both getters read the fields live, so they still answer after
 * the dialog has closed, as long as the object exists.
 */
#include "echoplanR7/shell/savelayoutdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Only points to the widgets; the dialog owns them as their parent, so the destructor deletes this
// object alone.
class Ui_SaveLayoutDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* formGroupBox = nullptr;
    QFormLayout* formLayout = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameLineEdit = nullptr;
    QLabel* descriptionLabel = nullptr;
    QLineEdit* descriptionLineEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("SaveLayoutDialog"));
        dialog->resize(400, 134);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        formGroupBox = new QGroupBox(dialog);
        formGroupBox->setObjectName(QStringLiteral("formGroupBox"));
        formLayout = new QFormLayout(formGroupBox);
        formLayout->setObjectName(QStringLiteral("formLayout"));
        // Lets both text fields widen with the dialog whatever the platform style; the default of
        // some styles keeps them at their size hint.
        formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        nameLabel = new QLabel(formGroupBox);
        nameLabel->setObjectName(QStringLiteral("nameLabel"));
        formLayout->setWidget(0, QFormLayout::LabelRole, nameLabel);
        nameLineEdit = new QLineEdit(formGroupBox);
        nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
        formLayout->setWidget(0, QFormLayout::FieldRole, nameLineEdit);
        descriptionLabel = new QLabel(formGroupBox);
        descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
        formLayout->setWidget(1, QFormLayout::LabelRole, descriptionLabel);
        descriptionLineEdit = new QLineEdit(formGroupBox);
        descriptionLineEdit->setObjectName(QStringLiteral("descriptionLineEdit"));
        formLayout->setWidget(1, QFormLayout::FieldRole, descriptionLineEdit);
        verticalLayout->addWidget(formGroupBox);
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        verticalLayout->addWidget(buttonBox);
        formGroupBox->setTitle(QCoreApplication::translate("SaveLayoutDialog", "Layout Properties"));
        nameLabel->setText(QCoreApplication::translate("SaveLayoutDialog", "Name"));
        descriptionLabel->setText(QCoreApplication::translate("SaveLayoutDialog", "Description"));
        // Ok is the only button with the accept role, so the box's own signals are enough and no
        // slot has to record which button was pressed.
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    }
};

SaveLayoutDialog::SaveLayoutDialog(QWidget* parent, const QString& title, const QString& name,
                                   const QString& description)
    : QDialog(parent)
    , mUi(new Ui_SaveLayoutDialog)
{
    mUi->setupUi(this);
    setWindowTitle(title);
    // Enter in a field presses the default button, but not while it is disabled, so an empty name
    // cannot be accepted that way.
    mUi->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    mUi->nameLineEdit->setText(name);
    mUi->descriptionLineEdit->setText(description);
    connect(mUi->nameLineEdit, &QLineEdit::textChanged, this, &SaveLayoutDialog::updateOkBtnState);
    // The texts were set before the connection, so nothing has judged the initial name yet:
    // without this call Ok would be enabled for an empty one.
    updateOkBtnState();
}

SaveLayoutDialog::~SaveLayoutDialog()
{
    delete mUi;
}

QString SaveLayoutDialog::layoutName() const
{
    return mUi->nameLineEdit->text().trimmed();
}

QString SaveLayoutDialog::layoutDescription() const
{
    return mUi->descriptionLineEdit->text().trimmed();
}

void SaveLayoutDialog::updateOkBtnState()
{
    // Judges the same trimmed text the caller will get: a name of three spaces leaves Ok disabled.
    // The description is not checked and may be empty.
    mUi->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!layoutName().isEmpty());
}
