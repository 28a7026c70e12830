#pragma once

#include "config/inspection/filecontext.h"
#include "dorvutils/exception.h"
#include "enums/basetype.h"
#include "paramsys/param.h"
#include "paramsys/paramt.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>
#include <QUuid>

#include <memory>

// One open configuration (".utcfg") or data file (".utdata"): an item of the
// root's "files" list. It owns the file's container, its configuration
// "config", its session, its layouts, and the temporary container of a live
// recording; it loads, saves, saves under another name, and stores and
// restores its working state. Any parameter below it finds it with fileOf().
//
// Recordings cannot be made again: every operation here that replaces a file
// on disk writes a complete copy beside it first and swaps it in with one
// rename, and keeps the open container usable when a step fails.

namespace zel {
class Storage;
namespace param {
class Breaker;
class ParamList;
template <class T> class LeafRTInput;
} // namespace param
} // namespace zel

namespace zel::config {

class Config;
class DateOfRecording;
class LoadFailed;
struct FilePrivate;

class File : public param::ParamT<QFileInfo>, public FileContext
{
    Q_OBJECT
public:
    class IsModified;
    class ConfigIsModified;
    class MeasurementsPool;

    // Thrown by saveAs() when the user cancels the copy: the target and this
    // file are as they were. A choice of the user, not a failure.
    class SaveCancelled : public Exception
    {
    public:
        explicit SaveCancelled(const QString& path);
    };

    // The configuration format version this program writes.
    static constexpr quint64 currentConfigFileVersion = 8;

    File(param::Param* parent, const QString& name, const QString& productId = QString());
    ~File() override;

    // The file that `object` lies in: severity 5 for null,
    // NotOnFileException when it lies in none.
    static File* fileOf(const QObject* object);
    // The "session" child of the file that `object` lies in.
    static param::Param* sessionOf(const QObject* object);
    // Asks the session of the leaf's file to re-synchronise its acquisition
    // device, when that file is complete and lies in the root's file list.
    static void notifyDeviceSetupChanged(const param::Param* leaf);

    Storage& storage() const;
    QString tmpRecordingPath() const;
    Config* config() const { return mConfig; }
    param::Param* session() const { return mSession; }
    param::ParamT<QByteArray>* layout() const { return mLayout; }
    param::ParamT<QByteArray>* sessionLayout() const { return mSessionLayout; }
    param::ParamList* misc() const { return mMisc; }
    MeasurementsPool* measurementsPool() const { return mMeasurementsPool; }
    param::Param* generalRulesGroup() const { return mGeneralRulesGroup; }
    ConfigIsModified* configIsModified() const;
    param::Breaker* layoutIsModified() const;
    IsModified* isModified() const;
    DateOfRecording* dateOfRecording() const;
    param::LeafRTInput<BaseType<QString>>* frameDataUnitSerial() const;
    param::LeafRTInput<BaseType<QString>>* unitSerial() const;
    LoadFailed* loadFailed() const;
    QUuid uuid() const;
    bool isAnalysis() const;
    QString filePath() const;
    // Whether the open file was deleted or renamed (or another took its
    // name) since it was opened: save() would not reach its path.
    bool isMovedOrDeleted() const;
    // Why the open file cannot be saved in place (it was opened for reading
    // only: no permission, a read-only disk), in the user's words; empty
    // when it can, and for a file not yet on disk.
    QString readOnlyCause() const;

    // The header values ("appVersion", "unitSerial", "configFileVersion",
    // "config", "layout", "sessionLayout") into an open writable container.
    void writeHeader(Storage* storage) const;
    void writeHeaderToPath(const QString& path) const;
    // The container was written by this program's configuration format
    // ("configFileVersion" above 7); a file with no open container has no
    // stored version and counts as version 1.
    bool hasCurrentConfigFileVersion() const;

    // Replaces what this object holds with the file at `path`.
    void load(const QString& path, bool readOnly = false);
    // Writes this file to `path`, with its frames for a data file; with
    // `switchToTarget` the object then holds the target.
    void saveAs(const QString& path, bool switchToTarget);
    // Makes this a new, unsaved file at `path`.
    void startAsNewFile(const QString& path);

    // The temporary recording the recorder thread writes live frames into.
    Storage& beginTempRecording() const;
    void concludeTmpRecording() const;
    // Removes the temporary recording and the earlier ones it replaced.
    void discardTmpRecording() const;
    QString nextTmpRecordingPath(const QFileInfo& fileInfo) const;
    // The names of the set-up values changed since the concluded temporary
    // recording was made: a save of the recording keeps the values it was
    // recorded with. Empty when there is no such recording.
    QStringList recordedSetUpChanges() const;
    // Removes from `folder` the partial copies that a save-as interrupted
    // by a crash left beside its target; answers how many went.
    static int removeInterruptedCopies(const QString& folder);

    void removeRecordedDevice();

    bool setValue(const QFileInfo& info) override;
    QString uiNameShort() const override;
    QVariant variantValue() const override;
    void rollback() override;
    void commit() override;
    void putOnDeathRow() override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

    // The file as the inspection's parts ask for it.
    InspectionContext* configuration() const override;
    param::ParamListT<param::Leaf>* measurementList() const override;

signals:
    void openedFile(zel::Storage* storage);
    void newConfigApplied(zel::Storage* storage, zel::config::Config* cfg);

public slots:
    void save();
    void setSessionLayout(QByteArray layout);
    bool hasRestorableState();
    void clearState();
    void storeState();
    void restoreState();
    void transactionUndoStackChanged();

private:
    void writeHeaderWith(Storage* storage, const QByteArray& sessionLayout) const;
    // Keeps how the file's container was open before this transaction first
    // touched it, so that a rollback opens it again the same way.
    void rememberStorageState();
    void restoreStorageState();
    void markConfigModifiedForRecalculation();
    void resetUndoBase();
    void saveAsAnalysedData(const QFileInfo& target);
    void saveAsLiveRecording(const QFileInfo& target);
    void saveAsConfiguration(const QFileInfo& target);
    // The recorded configuration document with today's analysis work (what
    // a data file lets the user change) in it; empty when `recorded` is not
    // a document.
    QByteArray recordedSetUp(const QByteArray& recorded, QStringList* changed) const;

    std::unique_ptr<FilePrivate> d;
    param::ParamList* mMisc = nullptr;
    MeasurementsPool* mMeasurementsPool = nullptr;
    param::ParamT<QByteArray>* mLayout = nullptr;
    param::ParamT<QByteArray>* mSessionLayout = nullptr;
    Config* mConfig = nullptr;
    param::Param* mAction = nullptr;
    param::Param* mSession = nullptr;
    param::Param* mGeneralRulesGroup = nullptr;
};

} // namespace zel::config
