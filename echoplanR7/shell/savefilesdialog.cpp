/*
 * Turns the user's row selection into the ids of the files to save. Both constructors go through
 * build(), which lays out the widgets, adds a row for each file that hasUnsavedWork() accepts and
 * selects them all; a row carries its file's id, which saveClicked() reads back. The result starts
 * as Cancel and changes only in the button slots, so leaving by Escape counts as Cancel. The
 * static queries need no dialog and look the file up by id on each call.
 */
#include "echoplanR7/shell/savefilesdialog.h"

#include "echoplanR7/shell/recordingrecovery.h"

#include "config/file.h"
#include "config/fileconfigismodified.h"
#include "config/fileismodified.h"
#include "config/filelist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Holds only pointers: the widgets are children of the dialog, which deletes them, so the
// destructor frees just this object.
class Ui_SaveFilesDialog
{
public:
    QVBoxLayout* vboxLayout = nullptr;
    QLabel* msgLabel = nullptr;
    QTreeWidget* treeWidget = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("SaveFilesDialog"));
        dialog->resize(457, 200);
        vboxLayout = new QVBoxLayout(dialog);
        vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
        msgLabel = new QLabel(dialog);
        msgLabel->setObjectName(QStringLiteral("msgLabel"));
        msgLabel->setWordWrap(true);
        vboxLayout->addWidget(msgLabel);
        treeWidget = new QTreeWidget(dialog);
        treeWidget->setObjectName(QStringLiteral("treeWidget"));
        treeWidget->setColumnCount(3);
        treeWidget->header()->setVisible(false);
        treeWidget->setIndentation(0);
        treeWidget->setRootIsDecorated(false);
        treeWidget->setUniformRowHeights(true);
        treeWidget->setSelectionMode(QAbstractItemView::MultiSelection);
        treeWidget->setTextElideMode(Qt::ElideLeft);
        vboxLayout->addWidget(treeWidget);
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Save | QDialogButtonBox::Ignore | QDialogButtonBox::Cancel);
        vboxLayout->addWidget(buttonBox);
        dialog->setWindowTitle(QCoreApplication::translate("SaveFilesDialog", "Save Changes"));
        msgLabel->setText(QCoreApplication::translate(
            "SaveFilesDialog", "The following files have unsaved changes.  Select files to save:"));
        // Only rejected() is wired here. Save and Ignore both have the accept role, so accepted()
        // could not tell them apart; build() connects each button's own click instead.
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    }
};

SaveFilesDialog::SaveFilesDialog(QWidget* parent)
    : QDialog(parent)
    , mUi(new Ui_SaveFilesDialog)
    , mResult(QMessageBox::Cancel)
{
    build(nullptr);
}

SaveFilesDialog::SaveFilesDialog(QWidget* parent, const QStringList& fileIds)
    : QDialog(parent)
    , mUi(new Ui_SaveFilesDialog)
    , mResult(QMessageBox::Cancel)
{
    build(&fileIds);
}

SaveFilesDialog::~SaveFilesDialog()
{
    delete mUi;
}

QTreeWidget* SaveFilesDialog::tree() const
{
    return mUi->treeWidget;
}

QPushButton* SaveFilesDialog::saveButton() const
{
    return mUi->buttonBox->button(QDialogButtonBox::Save);
}

zel::config::File* SaveFilesDialog::fileById(const QString& fileId)
{
    if (fileId.isEmpty() || !zel::param::System::exists())
        return nullptr;
    zel::param::Param* files = zel::param::System::instance()->files();
    return files ? dynamic_cast<zel::config::File*>(files->findChild(fileId, 0)) : nullptr;
}

bool SaveFilesDialog::hasUnsavedRecording(const QString& fileId)
{
    zel::config::File* file = fileById(fileId);
    if (!file || file->isAnalysis())
        return false;
    const QString recording = file->tmpRecordingPath();
    // A path alone is not enough: when the temporary recording is no longer on disk, there is
    // nothing left to save.
    return !recording.isEmpty() && QFile::exists(recording);
}

bool SaveFilesDialog::hasUnsavedWork(const QString& fileId)
{
    zel::config::File* file = fileById(fileId);
    if (!file)
        return false;
    // The two flags are read first, so the disk is looked at only when neither is set. A live file
    // without any edit still counts while its recording exists.
    return file->isModified()->value().value() || file->configIsModified()->value().value()
        || hasUnsavedRecording(fileId);
}

// A null list means every open file, an empty one means none: then no row is added and Save stays
// disabled.
void SaveFilesDialog::build(const QStringList* fileIds)
{
    mUi->setupUi(this);
    setSizeGripEnabled(true);
    QPushButton* save = saveButton();
    save->setMinimumWidth(130);
    save->setDefault(true);
    save->setFocus();
    mUi->buttonBox->button(QDialogButtonBox::Ignore)->setText(tr("Do not Save"));

    bool recovered = false;
    if (zel::param::System::exists()) {
        // Held over the whole loop, as hasUnsavedWork() requires of its caller;
        // isRecoveredAndUnsaved() opens a further one inside it.
        zel::param::Transaction guard(true);
        for (zel::param::Param* child : zel::param::System::instance()->files()->children()) {
            auto* file = dynamic_cast<zel::config::File*>(child);
            const QString id = child->objectName();
            if (!file || (fileIds && !fileIds->contains(id)) || !hasUnsavedWork(id))
                continue;
            const QString path = file->filePath();
            const QFileInfo info(path);
            auto* item = new QTreeWidgetItem(mUi->treeWidget);
            item->setText(0, path.isEmpty() ? tr("<New File>") : info.fileName());
            item->setText(1, path.isEmpty() ? QString() : QDir::toNativeSeparators(info.absolutePath()));
            // The id identifies the row, not the shown name: two files without a path show the
            // same text.
            item->setData(0, Qt::UserRole, id);
            // A recovered recording is a new file, not one with changes.
            if (RecordingRecovery::isRecoveredAndUnsaved(id)) {
                item->setText(2, tr("recovered, not yet saved"));
                recovered = true;
            }
        }
    }
    // Moving the section changes only the visual order, to name, note, folder; the column numbers
    // in the code still mean 0 name, 1 folder, 2 note.
    if (recovered) {
        mUi->msgLabel->setText(tr("The following files are not saved yet or have unsaved changes.  Select files to save:"));
        // The note beside the name: a long folder would push it out of sight.
        mUi->treeWidget->header()->moveSection(2, 1);
    }
    for (int column = 0; column < mUi->treeWidget->columnCount(); ++column)
        mUi->treeWidget->resizeColumnToContents(column);
    // Selected before the signal is connected, so this selection does not reach
    // updateSaveBtnText(); the call at the end sets the button for it.
    mUi->treeWidget->selectAll();

    connect(save, &QPushButton::clicked, this, &SaveFilesDialog::saveClicked);
    connect(mUi->buttonBox->button(QDialogButtonBox::Ignore), &QPushButton::clicked, this,
            &SaveFilesDialog::ignoreClicked);
    connect(mUi->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &SaveFilesDialog::cancelClicked);
    connect(mUi->treeWidget, &QTreeWidget::itemSelectionChanged, this, &SaveFilesDialog::updateSaveBtnText);
    updateSaveBtnText();
}

// The result and the ids are stored before accept(), because that ends the dialog and its caller
// may read them at once. The list is cleared first so that a repeated call does not add the ids
// twice.
void SaveFilesDialog::saveClicked()
{
    mResult = QMessageBox::Save;
    mFilesToSave.clear();
    for (QTreeWidgetItem* item : mUi->treeWidget->selectedItems())
        mFilesToSave << item->data(0, Qt::UserRole).toString();
    accept();
}

void SaveFilesDialog::ignoreClicked()
{
    // Ends in reject() just as Cancel does, so the dialog code is the same for both and only
    // mResult tells them apart.
    mResult = QMessageBox::Ignore;
    reject();
}

void SaveFilesDialog::cancelClicked()
{
    mResult = QMessageBox::Cancel;
    reject();
}

void SaveFilesDialog::updateSaveBtnText()
{
    const int selected = mUi->treeWidget->selectedItems().size();
    const int rows = mUi->treeWidget->topLevelItemCount();
    QPushButton* save = saveButton();
    // Tested first because an empty list would otherwise read as Save All, 0 of 0. With 3 rows, 2
    // selected give Save Selected and 3 give Save All.
    if (selected == 0) {
        save->setText(tr("Save"));
        save->setEnabled(false);
    } else {
        save->setText(selected == rows ? tr("Save All") : tr("Save Selected"));
        save->setEnabled(true);
    }
}
