#pragma once

#include "config/scans/sampleaxis.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QIODevice;
class QProgressDialog;

namespace zel::param {
class Leaf;
class Param;
} // namespace zel::param

namespace zel::config {

class File;

// The base of every CSV document of the program: the configuration export,
// the exports of a view's data, the annotation table and the data export and
// reference A-scan import of the session. A document is made on the stack by
// the exporting operation, used for one file operation and destroyed; it is a
// widget only to parent its progress dialog and to find the window (and so
// the file) it exports from. It is never shown.
//
// A document finds its file through the Qt property "fileId" of the nearest
// ancestor widget that declares one (the main window does), so that this
// library never needs the shell.
class Q_DECL_EXPORT CSVDoc : public QWidget
{
    Q_OBJECT
public:
    // The line-oriented writer the documents build their rows with. Cells
    // that hold the separator, the escape or a line end are wrapped in the
    // escape (a backslash), which is not doubled inside: stored exports and
    // their readers rely on that form.
    class Q_DECL_EXPORT Writer
    {
    public:
        Writer();
        ~Writer();
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;

        void setDevice(QIODevice* device);
        QIODevice* device() const { return mDevice; }

        void addCell(const QString& cell);
        // Writes the current row as one UTF-8 line and empties it.
        void endRow();
        // The label, then the value split at every comma (empty pieces
        // kept), then the end of the row.
        void writeLine(const QString& label, const QString& value);
        // As writeLine, with the unit as a last cell even when it is empty.
        void writeLineWithUnit(const QString& label, const QString& value, const QString& unit);
        void writeTitle(const QString& text);

        // A device write failed or came up short since the device was set.
        bool hasWriteError() const { return mWriteError; }

    private:
        QStringList* mRow;
        QIODevice* mDevice = nullptr;
        QString mSeparator;
        QString mEscape;
        QString mLineEnd;
        bool mWriteError = false;
    };

    explicit CSVDoc(QWidget* parent);
    ~CSVDoc() override;

    // Writes the document to the path: into a new file beside it, renamed
    // over it once whole, so that a failed export (a full disk) leaves an
    // earlier file at the path as it was and no file cut mid-line. A build
    // that stops (a file not found) still gives the lines it wrote. Devices and other non-regular files are written
    // directly.
    bool writeFile(const QString& path);
    // Why the last writeFile failed to write ("Could not write <path>:
    // <cause>"), translated; empty after a success, a cancel or a build
    // that stopped.
    const QString& failureMessage() const { return mFailure; }
    // Opens the device write-only and builds the document into it. False
    // when it cannot be opened, when the build failed, stopped early or was
    // cancelled, and when the device reports an error once closed.
    bool write(QIODevice* device);
    bool readFile(const QString& path);
    // Opens the device read-only and answers what parse answers.
    bool read(QIODevice* device);
    // Asks for a file name (proposing "<file>_<scan>_<suffix>.csv" in the
    // folder used last) and writes there; false when cancelled or when the
    // file or the scan is not found. A failed write is told in a box.
    bool save(const QString& suffix);
    // `name` with path separators and control characters replaced by "_".
    static QString safeFileNamePart(const QString& name);
    // Asks for a CSV file and reads it.
    bool open();

    const QString& fileId() const { return mFileId; }
    const QString& scanName() const { return mScanName; }
    void setScanName(const QString& name) { mScanName = name; }

    // Writes the common header and sets the file id; an empty file id after
    // it means the file was not found. Overrides call it first.
    virtual void build(QIODevice* device);
    // Import documents read the opened device; the base reads nothing.
    virtual bool parse(QIODevice* device);
    // One row of a document that writes one row per step.
    virtual void perform();
    // Ends the row loop: removes the output after a cancel, else ends the
    // row; deletes the progress dialog.
    virtual void finish();

    // The settings store and key of the folder the CSV dialogs start in.
    static QString lastDirectoryKey();

protected:
    // The file a main window shows, found by its id in the root's file list;
    // throws param::ChildNotFoundException when there is none. Callers hold
    // the transaction.
    static File* findFile(const QString& fileId);
    // The scan of that name in the file configuration's "scans" list; throws
    // param::ChildNotFoundException.
    static param::Param* findScan(const File* file, const QString& scanName);
    // The "fileId" of the nearest ancestor widget that has one.
    QString windowFileId() const;
    // A scan's leaf by object name (brought up to date when it is computed);
    // throws param::ChildNotFoundException when there is no such leaf.
    static const param::Leaf* scanLeaf(const param::Param* scan, const QString& name);
    // The scan's "bucketsPerBeam".
    static unsigned bucketsPerBeamOf(const param::Param* scan);
    // Where the digitiser puts the scan's samples along the sound path (mm),
    // as every reading of a sample's path takes it. A record that is no
    // scan has no clock: its range over its sample count.
    static SampleAxis sampleAxisOf(const param::Param* scan);
    // Amplitude codes above full scale mark a missing value.
    static bool hasAmplitude(qint16 sample) { return sample <= 32752; }

    // The step protocol: a window-modal progress dialog (a child of this
    // document, so an aborted run cannot leak it) with the label, the
    // button text, the title and a range of stepCount steps, shown; step 0.
    // The texts come translated in the document's own context.
    void startProgress(const QString& label, const QString& cancelText, const QString& title, int stepCount,
        bool show = true);
    // Calls perform until the steps are done or the dialog was cancelled,
    // then finish.
    void runSteps();
    // Ends a perform: the step count grows and the dialog shows it (which
    // lets the user cancel between rows).
    void advanceStep();
    QProgressDialog* progressDialog() const { return mProgress; }
    // Deletes the progress dialog, if any.
    void dropProgress();
    // The build did not complete; write answers false.
    void setBuildFailed() { mBuildFailed = true; }
    // Removes the output file (the writer's device, when it is a file).
    void removeOutput();

    Writer mWriter;
    QString mFileId;
    int mScanIndex = -1;
    QString mScanName;
    int mStep = 0;
    int mStepCount = 0;
    QProgressDialog* mProgress = nullptr;

private:
    // Asks for a file name with the save or open dialog; empty when cancelled.
    QString askFileName(bool forSaving, const QString& proposedName);

    bool mBuildFailed = false;
    bool mCancelled = false;
    bool mDeviceFailed = false;
    QString mDeviceCause;
    QString mFailure;
};

} // namespace zel::config
