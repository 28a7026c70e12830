/*
 * Carries a CSV export from the choice of a file name to a finished file, and leaves the content
 * to build(). save() asks for the name, writeFile() directs the output to a part file that
 * replaces the target at the end, and write() opens the device, runs build() and sums up the
 * outcome. That outcome travels in three flags, for a failed build, a device error and a cancel,
 * which writeFile() reads to keep or discard the part. Step-wise exports run startProgress(), then
 * runSteps(), which calls perform() until the steps are done and then finish().
 */
#include "config/csv/csvdoc.h"

#include "config/config.h"
#include "config/file.h"
#include "config/scans/scan.h"

#include "dorvutils/catchall.h"
#include "dorvutils/storage.h"
#include "dorvutils/writefailure.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/leafrtinput.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/filedialoglook.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"
#include "ylib/partialcopy.h"
#include "ylib/programsettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSettings>

#include <cerrno>
#include <cstring>

namespace zel::config {

namespace {

// QSettings cannot be copied. Returning the call's result directly builds it in place in the
// caller; going through a named local variable would not compile.
QSettings windowSettings()
{
    // The main window's store, where the shell keeps its other folders too.
    return zel::programSettings();
}

} // namespace

// --- the writer ---

CSVDoc::Writer::Writer()
    : mRow(new QStringList)
    , mSeparator(QStringLiteral(","))
    , mEscape(QStringLiteral("\\"))
    , mLineEnd(QStringLiteral("\n"))
{
}

CSVDoc::Writer::~Writer()
{
    delete mRow;
}

void CSVDoc::Writer::setDevice(QIODevice* device)
{
    mDevice = device;
    // The error flag sticks across rows, so it has to be cleared whenever a device is set, or one
    // failed export would spoil the next.
    mWriteError = false;
}

void CSVDoc::Writer::addCell(const QString& cell)
{
    bool quote = false;
    if (mEscape.size() == 1 && mLineEnd.size() == 1 && mSeparator.size() == 1) {
        // One pass over the cell: most cells are numbers and need none.
        const ushort escape = mEscape.at(0).unicode();
        const ushort lineEnd = mLineEnd.at(0).unicode();
        const ushort separator = mSeparator.at(0).unicode();
        const ushort* c = cell.utf16();
        for (const ushort* end = c + cell.size(); c != end; ++c) {
            if (*c == escape || *c == lineEnd || *c == separator) {
                quote = true;
                break;
            }
        }
    } else {
        // Reached when a separator, escape or line end is not exactly one character long, which
        // the single pass above cannot compare.
        quote = cell.contains(mEscape) || cell.contains(mLineEnd) || cell.contains(mSeparator);
    }
    if (!quote) {
        mRow->append(cell);
        return;
    }
    QString quoted = cell;
    quoted.replace(mLineEnd, mEscape + mEscape);
    mRow->append(mEscape + quoted + mEscape);
}

void CSVDoc::Writer::endRow()
{
    // Joined and converted before writing, so that the check below compares bytes with bytes; a
    // character outside ASCII takes more than one.
    QByteArray line = mRow->join(mSeparator).toUtf8();
    line += mLineEnd.toUtf8();
    // Emptied in place: the next row of a large export reuses the room.
    mRow->erase(mRow->begin(), mRow->end());
    if (!mDevice)
        return;
    if (mDevice->write(line) != line.size())
        mWriteError = true;
}

void CSVDoc::Writer::writeLine(const QString& label, const QString& value)
{
    addCell(label);
    // A comma inside the value starts a new cell: "10,20" fills two columns. An empty value still
    // gives one empty cell.
    for (const QString& piece : value.split(QLatin1Char(',')))
        addCell(piece);
    endRow();
}

void CSVDoc::Writer::writeLineWithUnit(const QString& label, const QString& value, const QString& unit)
{
    addCell(label);
    for (const QString& piece : value.split(QLatin1Char(',')))
        addCell(piece);
    addCell(unit);
    endRow();
}

void CSVDoc::Writer::writeTitle(const QString& text)
{
    addCell(text);
    endRow();
}

// --- the document ---

CSVDoc::CSVDoc(QWidget* parent)
    : QWidget(parent)
{
}

CSVDoc::~CSVDoc() = default;

QString CSVDoc::lastDirectoryKey()
{
    return QStringLiteral("lastdirectorycsv");
}

// Returns true only for a complete export. A build that stopped early can still leave its file at
// the target while the result is false.
bool CSVDoc::writeFile(const QString& path)
{
    mFailure.clear();
    mDeviceCause.clear();
    // A link is followed: the file it names is written and the link stays.
    const QFileInfo target = partialcopy::resolvedTarget(QFileInfo(path));
    const auto failed = [&](const QString& cause) {
        mFailure = tr("Could not write %1: %2").arg(QDir::toNativeSeparators(target.absoluteFilePath()), cause);
        logger::error(QStringLiteral("CSVDoc::writeFile: ") + mFailure);
    };
    // Something that exists but is no regular file, such as a device node, is written directly:
    // renaming a part file over it would replace the node.
    if (target.exists() && !target.isFile()) {
        QFile file(path);
        const bool ok = write(&file);
        if (mDeviceFailed)
            failed(mDeviceCause);
        return ok;
    }
    const QString part = partialcopy::besideTarget(target);
    bool ok = false;
    {
        QFile file(part);
        // The inner block destroys the QFile before the part is synced and renamed.
        ok = write(&file);
    }
    if (!mDeviceFailed && QFileInfo::exists(part) && !partialcopy::syncToDisk(part)) {
        mDeviceFailed = true;
        // errno has to be read right after the failed sync, before another call can change it.
        mDeviceCause = writeFailureCause(errno);
    }
    // A build that stopped (a file or scan not found) gives what it wrote,
    // as a direct write did; a device error or a cancel gives nothing.
    const bool keep = ok || (mBuildFailed && !mDeviceFailed && !mCancelled);
    if (keep && QFileInfo::exists(part) && partialcopy::renameOver(part, target.absoluteFilePath()))
        return ok && !mDeviceFailed;
    if (keep)
        failed(writeFailureCause(errno));
    else if (mDeviceFailed)
        failed(mDeviceCause);
    // Whatever stood at the target before is still there, since nothing but the rename touches it.
    partialcopy::discard(part);
    return false;
}

bool CSVDoc::write(QIODevice* device)
{
    if (!device || !device->open(QIODevice::WriteOnly)) {
        // A failed open is recorded as a device error for files; another kind of device just gives
        // false.
        if (auto* file = qobject_cast<QFileDevice*>(device)) {
            mDeviceFailed = true;
            mDeviceCause = writeFailureCause(*file);
        }
        return false;
    }
    // Cleared for each run, as the same document can be written more than once.
    mBuildFailed = false;
    mCancelled = false;
    mDeviceFailed = false;
    mWriter.setDevice(device);
    try {
        build(device);
    } catch (...) {
        // The exporting slot must never see it; a partial export is no export.
        zel::reportCaught(
            [](const QString& message) { logger::error(QStringLiteral("CSVDoc::write failed... ") + message); });
        dropProgress();
        removeOutput();
        mBuildFailed = true;
    }
    bool deviceOk = !mWriter.hasWriteError();
    // The file may be closed by now: removeOutput() calls QFile::remove(), which closes it first.
    // That is why flush() depends on isOpen().
    if (auto* file = qobject_cast<QFileDevice*>(device)) {
        // A full disk shows only when the buffered lines reach it.
        if (file->isOpen())
            file->flush();
        file->close();
        if (file->error() != QFileDevice::NoError)
            deviceOk = false;
        if (!deviceOk)
            mDeviceCause = writeFailureCause(*file);
    } else {
        device->close();
    }
    // The device belongs to the caller and may be gone after the return; writeFile() uses a local
    // QFile.
    mWriter.setDevice(nullptr);
    mDeviceFailed = !deviceOk;
    return deviceOk && !mBuildFailed && !mCancelled;
}

bool CSVDoc::readFile(const QString& path)
{
    QFile file(path);
    return read(&file);
}

bool CSVDoc::read(QIODevice* device)
{
    if (!device || !device->open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    try {
        ok = parse(device);
    } catch (const Exception& e) {
        logger::error(QStringLiteral("CSVDoc::read failed... ") + e.message());
    }
    // Reached after a parse error too, so the device is closed on every path once it was opened.
    device->close();
    return ok;
}

QString CSVDoc::safeFileNamePart(const QString& name)
{
    QString safe = name;
    // Replaces characters one for one, so the length stays the same: "plate/2" becomes "plate_2".
    for (QChar& c : safe) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return safe;
}

bool CSVDoc::save(const QString& suffix)
{
    QString proposed;
    {
        // The block ends the transaction before the dialog opens, so that it is not held while the
        // user chooses a name.
        param::Transaction guard(true);
        try {
            // For a file "block.dat" and the suffix "config" the proposal is "block_config.csv";
            // with a scan named "Scan 1" it is "block_Scan 1_config.csv".
            const File* file = findFile(windowFileId());
            QString namePart = suffix;
            if (!mScanName.isEmpty())
                namePart = findScan(file, mScanName)->uiNameLong() + QLatin1Char('_') + suffix;
            // The names come from the stored file: no folder or control
            // character of theirs may reach the proposed path.
            proposed = safeFileNamePart(QFileInfo(file->filePath()).completeBaseName() + QLatin1Char('_') + namePart)
                + QStringLiteral(".csv");
        } catch (const param::ChildNotFoundException& e) {
            logger::error(QStringLiteral("CSVDoc::save failed... ") + e.message());
            return false;
        }
    }
    const QString answer = askFileName(true, proposed);
    if (answer.isEmpty())
        return false;
    // Stored before writing, so the folder is remembered even if the export fails. open() uses the
    // same key, and both dialogs start there.
    windowSettings().setValue(lastDirectoryKey(), QFileInfo(answer).absolutePath());
    // False with an empty mFailure means a cancelled or stopped build rather than a write error;
    // no message box appears then.
    if (writeFile(answer))
        return true;
    // The user chose the name: the failure is told where they look.
    if (!mFailure.isEmpty())
        gui::MessageBox::postMessage(QMessageBox::Critical, mFailure, tr("Export CSV"));
    return false;
}

bool CSVDoc::open()
{
    const QString answer = askFileName(false, QString());
    if (answer.isEmpty())
        return false;
    windowSettings().setValue(lastDirectoryKey(), QFileInfo(answer).absolutePath());
    return readFile(answer);
}

QString CSVDoc::askFileName(bool forSaving, const QString& proposedName)
{
    const QString start
        = windowSettings().value(lastDirectoryKey(), qApp->property("MyFilesPath")).toString();
    const QString title = forSaving ? tr("Save to CSV file") : tr("Open CSV file");
    const QString startPath = forSaving ? start + QDir::separator() + proposedName : start;
    QFileDialog dialog(this, title, startPath, QStringLiteral("*.csv"));
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Linux dialogs do not add the filter's suffix themselves.
        dialog.setDefaultSuffix(QStringLiteral("csv"));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    gui::giveInterfaceLook(dialog, gui::interfaceLocale());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string for an empty list, which the callers take as a cancelled
    // dialog.
    return dialog.selectedFiles().value(0);
}

void CSVDoc::build(QIODevice* device)
{
    mWriter.setDevice(device);
    QString unitSerial;
    QString version;
    QString fileName;
    {
        // Everything the header needs is copied inside this block; the rows are written after the
        // transaction has ended.
        param::Transaction guard(true);
        try {
            const File* file = findFile(windowFileId());
            mFileId = file->objectName();
            if (mFileId.isEmpty())
                return;
            unitSerial = file->frameDataUnitSerial()->value().value();
            try {
                const Storage& storage = file->storage();
                // A missing entry counts as version 1. Data version 3 with frame version 2 is
                // written as "3.2" in analysis and as "3" otherwise.
                version = QString::number(storage.value(QStringLiteral("dataFileVersion"), 1).toUInt());
                if (file->isAnalysis())
                    version += QLatin1Char('.')
                        + QString::number(storage.value(QStringLiteral("frameVersion"), 1).toUInt());
                fileName = QFileInfo(file->filePath()).fileName();
            } catch (const Storage::Exception&) {
                // Both fields are overwritten, even if the version had been read before the
                // storage failed.
                version = QStringLiteral("N/A");
                fileName = QStringLiteral("N/A");
            }
        } catch (const param::ChildNotFoundException& e) {
            logger::error(QStringLiteral("CSVDoc::build failed... ") + e.message());
            // The empty id is the sign by which a derived build() sees that there is no file to go
            // on with.
            mFileId.clear();
            setBuildFailed();
            return;
        }
    }
    mWriter.writeLine(QStringLiteral("#Data export from file"), fileName);
    mWriter.writeLine(QStringLiteral("#Echoplan version"), QCoreApplication::applicationVersion());
    mWriter.writeLine(QStringLiteral("#Unit serial"), unitSerial);
    mWriter.writeLine(QStringLiteral("#UTDataFile"), version);
    mWriter.writeLine(QStringLiteral("#CSV File Version"), QStringLiteral("1.3"));
}

bool CSVDoc::parse(QIODevice*)
{
    return false;
}

void CSVDoc::perform()
{
    qDebug() << "CSVDoc::perform step:" << mStep;
}

void CSVDoc::finish()
{
    if (mProgress) {
        // Read before the dialog reaches its maximum: that resets it.
        const bool cancelled = mProgress->wasCanceled();
        mProgress->setValue(mProgress->maximum());
        if (cancelled) {
            // Makes write() return false and writeFile() drop the part file, so a cancelled export
            // leaves nothing behind.
            mCancelled = true;
            removeOutput();
        } else {
            mWriter.endRow();
        }
        dropProgress();
    } else {
        mWriter.endRow();
    }
}

File* CSVDoc::findFile(const QString& fileId)
{
    param::Param* files = param::System::instance()->files();
    if (!files)
        throw param::ChildNotFoundException(param::System::instance(), QStringLiteral("files"));
    // A child that exists but is no File is treated as not found. Callers can therefore use the
    // result without a null check, but have to expect the exception.
    auto* file = dynamic_cast<File*>((*files)[fileId]);
    if (!file)
        throw param::ChildNotFoundException(files, fileId);
    return file;
}

param::Param* CSVDoc::findScan(const File* file, const QString& scanName)
{
    param::Param* config = file->config();
    if (!config)
        throw param::ChildNotFoundException(file, QStringLiteral("config"));
    return (*(*config)[QStringLiteral("scans")])[scanName];
}

QString CSVDoc::windowFileId() const
{
    // The nearest ancestor that has the property wins, even if its value is an empty string;
    // property() gives an invalid QVariant where it is not set.
    for (const QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        const QVariant id = w->property("fileId");
        if (id.isValid())
            return id.toString();
    }
    return QString();
}

const param::Leaf* CSVDoc::scanLeaf(const param::Param* scan, const QString& name)
{
    const auto* leaf = dynamic_cast<const param::Leaf*>((*scan)[name]);
    if (!leaf)
        throw param::ChildNotFoundException(scan, name);
    return leaf;
}

unsigned CSVDoc::bucketsPerBeamOf(const param::Param* scan)
{
    // A computed count is brought up to date by reading its value.
    return scanLeaf(scan, QStringLiteral("bucketsPerBeam"))->variantValue().toUInt();
}

SampleAxis CSVDoc::sampleAxisOf(const param::Param* scan)
{
    // A real Scan supplies its own axis. Any other parameter must have the leaves "startPath",
    // "rangePath" and "bucketsPerBeam", or scanLeaf() throws.
    if (const auto* s = dynamic_cast<const Scan*>(scan))
        return SampleAxis::of(s);
    return SampleAxis::ofWindow(scanLeaf(scan, QStringLiteral("startPath"))->variantValue().toDouble(),
        scanLeaf(scan, QStringLiteral("rangePath"))->variantValue().toDouble(), bucketsPerBeamOf(scan));
}

void CSVDoc::startProgress(
    const QString& label, const QString& cancelText, const QString& title, int stepCount, bool show)
{
    // A dialog left from an earlier run is deleted first, as the pointer is about to be replaced.
    dropProgress();
    mStep = 0;
    mStepCount = stepCount;
    mProgress = new QProgressDialog(label, cancelText, 0, stepCount, this);
    // Window-modal: setting the value then processes events, which is how
    // Cancel is noticed between rows.
    mProgress->setWindowModality(Qt::WindowModal);
    mProgress->setWindowTitle(title);
    mProgress->setValue(0);
    if (show)
        mProgress->show();
}

void CSVDoc::runSteps()
{
    // An override of perform() has to raise mStep, normally through advanceStep(), for the loop to
    // end. With a step count of 0 it is skipped and finish() follows at once.
    while (mStep < mStepCount && mProgress && !mProgress->wasCanceled())
        perform();
    finish();
}

void CSVDoc::advanceStep()
{
    ++mStep;
    // Setting the value lets the window-modal dialog process events, so a click on Cancel is seen
    // by the next test in runSteps().
    if (mProgress)
        mProgress->setValue(mStep);
}

void CSVDoc::dropProgress()
{
    delete mProgress;
    // Deleting null does nothing, so with the pointer reset this can be called repeatedly, as when
    // write() cleans up after a build that has already dropped its dialog.
    mProgress = nullptr;
}

void CSVDoc::removeOutput()
{
    // Does nothing for a device that is no QFile, or when none is set. For a regular target the
    // file is the part, so an earlier export is not touched.
    if (auto* file = qobject_cast<QFile*>(mWriter.device()))
        file->remove();
}

} // namespace zel::config
