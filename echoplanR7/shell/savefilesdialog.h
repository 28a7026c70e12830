#pragma once

#include <QDialog>
#include <QStringList>

namespace zel::config {
class File;
}
class QPushButton;
class QTreeWidget;
class Ui_SaveFilesDialog;

// Asks which of the open files with unsaved work to save before they close.
// Records the button that ended it (QMessageBox::Save, Ignore or Cancel) and,
// for Save, the ids of the chosen files.
class SaveFilesDialog : public QDialog
{
    Q_OBJECT
public:
    // Lists every open file with unsaved work.
    explicit SaveFilesDialog(QWidget* parent);
    // Lists those of the given files (ids in the file list) with unsaved work.
    SaveFilesDialog(QWidget* parent, const QStringList& fileIds);
    ~SaveFilesDialog() override;

    int result() const { return mResult; }
    QStringList filesToSave() const { return mFilesToSave; }
    QTreeWidget* tree() const;
    QPushButton* saveButton() const;

    // Whether closing the file would lose work: changes not saved, or the
    // recording of a live file not saved yet (it cannot be made again). The
    // caller holds a transaction.
    static bool hasUnsavedWork(const QString& fileId);
    // The open file of that id, or null; the caller holds a transaction.
    static zel::config::File* fileById(const QString& fileId);
    // Whether the file is a live file holding a recording not saved yet.
    static bool hasUnsavedRecording(const QString& fileId);

public slots:
    void saveClicked();
    void ignoreClicked();
    void cancelClicked();
    void updateSaveBtnText();

private:
    void build(const QStringList* fileIds);

    Ui_SaveFilesDialog* mUi;
    QStringList mFilesToSave;
    int mResult;
};
