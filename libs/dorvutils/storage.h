#pragma once

#include "dorvutils/exception.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>

namespace zel {

// The container file behind configuration files, data files and live
// recordings: fixed-size frames addressed by a 64-bit id, and a table of
// named values. One object is shared by the recorder, view and interface
// threads; every operation runs under the container's own recursive lock.
class Q_DECL_EXPORT Storage : public QObject
{
    Q_OBJECT

public:
    enum OpenMode : int {
        ReadWrite = 0, // created when missing
        ReadWriteTruncate = 1, // an existing file is emptied first
        ReadOnly = 2,
        ReadWriteNoCreate = 3 // a missing file is an error
    };

    // Every failure of a container raises this, severity 4.
    class Q_DECL_EXPORT Exception : public zel::Exception
    {
    public:
        Exception(const QString& filePath, const QString& error);
        Exception(const Exception&) = default;
        Exception& operator=(const Exception&) = default;
        ~Exception() override;
    };

    explicit Storage(QObject* parent = nullptr);
    Storage(const QString& path, OpenMode mode, QObject* parent = nullptr);
    ~Storage() override;

    void setFilePath(const QString& path);
    QString filePath() const;

    void open(OpenMode mode);
    void open(const QString& path, OpenMode mode);
    void close(bool flushFirst);
    void flush();

    bool isOpen() const;
    bool isWritable() const;
    bool isModified() const;
    // Whether another process had the file open for writing when this one
    // opened it (writers hold an advisory lock while they have it open).
    bool isWrittenElsewhere() const;
    // The size of a file of frames that ends inside the values of its index
    // (a copy that stopped short), or -1. Such a file opens for reading
    // only, in any mode, with its frames and the values read before its end.
    qint64 cutShortAt() const;
    // Whether filePath() still names the file that is open; false once that
    // file was deleted or renamed (or another took its name), when a flush
    // would reach no file at that path. True while nothing is open.
    bool isAtItsPath() const;
    // Copies the bytes of the open file into the new file `destination` and
    // puts them on disk, also when its path is gone; false with the cause
    // in `error` on any failure. `progress` hears the bytes copied of the
    // total after each piece; answering false stops the copy as a failure.
    bool copyTo(const QString& destination, QString* error,
                const std::function<bool(qint64 done, qint64 total)>& progress = {}) const;

    // The largest frame a container holds: a frame is handed out as one
    // byte array, and Qt's hold a little less than 2 GiB. A stored file that
    // asks for more is damaged.
    static constexpr qint64 MaxFrameSize = 0x7FFFF000;

    // A copy of the frame's bytes (it stays valid whatever happens to the
    // container), or a null array for an unknown id.
    QByteArray frame(quint64 id) const;

    // A frame's bytes kept alive by the view and its copies, whatever
    // happens to the container meanwhile (closed, reopened, deleted).
    class Q_DECL_EXPORT FrameView
    {
    public:
        FrameView() = default;

        // Null for an unknown id; an empty frame is not null.
        bool isNull() const { return mData == nullptr; }
        const char* data() const { return mData; }
        qint64 size() const { return mSize; }
        // Whether the bytes are the container's mapping, not a copy.
        bool isLent() const { return mLent; }
        // What keeps the bytes valid: a holder of it may keep them past the
        // view (the mapping is then pinned, or the copy kept).
        const std::shared_ptr<const void>& owner() const { return mOwner; }

    private:
        friend class Storage;
        std::shared_ptr<const void> mOwner;
        const char* mData = nullptr;
        qint64 mSize = 0;
        bool mLent = false;
    };
    // The frame's bytes without a copy when the container is read-only and
    // holds them mapped (nothing in this process writes them then), a copy
    // as frame() makes otherwise. For readers that walk a frame and let it
    // go: a lent view pins the whole mapping while it lives.
    //
    // This and frame() throw when another process has cut the file short,
    // since it was opened, before the frame's end; no read touches the file
    // past its end then. A lent view read again after such a read finds zeros where the
    // file's bytes are gone (never a bus error); one walked in the instant
    // between its read and the cut is not guarded.
    FrameView frameView(quint64 id) const;
    void setFrame(quint64 id, const QByteArray& bytes);
    int frameQty() const;
    QList<quint64> frameIds() const;

    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);
    QHash<QString, QVariant> values();
    QHash<QString, QVariant> values() const;

    // Locks the container and hands out the live frame index for editing in
    // place; the lock stays held until putFrameIdMap().
    QHash<quint64, qint64>& getFrameIdMap();
    void putFrameIdMap(bool modified);

    // Crash journal of a recording (opt-in; other containers never have
    // one). A container is readable only after its flush, so a live
    // recording keeps an append-only journal beside it: a header with the
    // values the finished file will hold (known at the start) and one
    // record per frame write (id, offset, CRC-32 of the bytes). Records go
    // to disk at checkpoints, after the container's data is synced, so
    // every journalled frame is on disk. recoverJournal() turns a leftover
    // container and its journal into a complete container.
    static QString journalPathOf(const QString& containerPath);
    // Starts journalling into journalPathOf(filePath()); the container must
    // be open for writing and still hold no frame.
    void beginJournal(const QHash<QString, QVariant>& headerValues);
    // Hands the pending records to the journal's own thread, which syncs
    // the container's data, then appends them and syncs the journal; the
    // writer does not wait. Throws when an earlier checkpoint failed.
    void checkpoint();
    // Waits until every checkpoint handed over is on disk.
    void waitForCheckpoints();
    // Stops journalling; with removeFile the journal is deleted (after the
    // final flush has succeeded, it is no longer needed).
    void endJournal(bool removeFile);
    // Frame records on disk, and those not yet handed to a checkpoint.
    quint64 journalledRecords() const;
    int pendingJournalRecords() const;
    // The bytes of the frames behind the records not yet handed over.
    qint64 pendingJournalBytes() const;
    // The journal's rhythm: a checkpoint is due once the frames waiting for
    // one hold CheckpointBytes, or CheckpointMs have passed since the last
    // one with frames waiting. Each checkpoint costs two syncs whatever it
    // holds, so the rhythm follows bytes, not frames: small frames do not
    // sync more often, and time bounds what a crash can leave unjournalled.
    static constexpr qint64 CheckpointBytes = 16 * 1024 * 1024;
    static constexpr int CheckpointMs = 1000;
    bool journalCheckpointDue() const;
    // The disk blocks a recording holds ahead of its frames, reserved for
    // them and not written yet: used space to the file system, the
    // recording's own room to write in. 0 when none is reserved.
    qint64 reservedUnwrittenBytes() const;

    struct RecoveryReport
    {
        int frames = 0; // frames in the recovered container
        int recordsRead = 0; // valid records replayed
        // Records whose frame's bytes no longer match, with no later record
        // of that frame that does: lost frames.
        int framesSkipped = 0;
        // Records replaced by a later record of the same frame (a cell of an
        // encoded scan written again): nothing is lost.
        int framesSuperseded = 0;
        qint64 damagedBytes = 0; // journal bytes after the header that hold no valid record
        bool stoppedEarly = false; // the journal ends inside a record (a torn last write)
        // Neither copy of the header read, or its frame size is one the
        // container cannot hold: the frame size was found from the frames
        // and the values are those that read before the damage.
        bool headerDamaged = false;
        // The progress answered false: nothing was written.
        bool cancelled = false;
    };
    // Tells how far a recovery is (done of total bytes: the journal's, then
    // the container's it checks); answering false cancels it.
    using RecoveryProgress = std::function<bool(qint64 done, qint64 total)>;
    // Writes the index and then the header of the container at
    // containerPath from its journal, so that it opens as any container.
    // Every record whose check holds is replayed, also past damaged ones.
    // The work is linear in the sizes of both files, whatever they hold.
    // Throws Storage::Exception when no frame can be recovered (an empty or
    // foreign journal, or one too large to read) or the container cannot be
    // read or written; both files are then left as they were, as they are
    // when `progress` cancels (the report says so, and holds nothing else).
    static RecoveryReport recoverJournal(const QString& containerPath, const QString& journalPath,
                                         const RecoveryProgress& progress = {});

private:
    static RecoveryReport recoverJournalFrom(const QString& containerPath, const QString& journalPath,
                                             const RecoveryProgress& progress);
    struct FrameRead
    {
        QByteArray copy;
        FrameView view;
    };
    // Lent or copied into the view with lend, copied into copy otherwise.
    FrameRead readFrame(quint64 id, bool lend) const;
    // The open file's size now, or -1 when the system cannot tell.
    qint64 currentFileSize() const;
    [[noreturn]] void failCutShortWhileOpen(qint64 fileSize) const;
    void openLocked(OpenMode mode);
    void readIndexSection(qint64 indexOffset);
    void findFreeRanges();
    void addFreeRange(qint64 begin, qint64 end);
    [[noreturn]] void fail(const QString& error) const;
    [[noreturn]] void failAndClose(const QString& error);
    void unmap();
    void resetState();
    bool writeAt(qint64 position, const char* data, qint64 size, QString* error);
    bool syncData(QString* error);
    qint64 placeNewFrame(qint64 size) const;

    QFile mFile;
    QHash<quint64, qint64> mFrameIds;
    QHash<QString, QVariant> mValues;
    // Where the index section of the last completed flush (or of the file
    // as opened) lies; mIndexEnd is 0 while there is none on disk. Those
    // bytes are never overwritten until a newer index is on disk.
    qint64 mIndexOffset = 32;
    qint64 mIndexEnd = 0;
    // The end of the frames: new frames go here unless that would overlap
    // the index on disk, and the next index goes here or past that index.
    qint64 mFrameEnd = 32;
    // Byte ranges inside the frame area that no frame uses (indexes that
    // are no longer the one on disk), reused for new frames.
    QList<QPair<qint64, qint64>> mFreeRanges;
    bool mWritable = false;
    bool mModified = false;
    bool mWrittenElsewhere = false;
    qint64 mCutShortAt = -1;
    // A standard mutex, not Qt's: ThreadSanitizer sees through it.
    mutable std::recursive_mutex mMutex;
    quint32 mFixedFrameSize = 0;
    // The mapping is shared with the frame views lent from it, so that it
    // outlives a close while a reader still walks one of its frames.
    std::shared_ptr<const uchar> mMapping;
    const uchar* mMap = nullptr;
    qint64 mMapSize = 0;
    // The crash journal, when one was begun (see beginJournal()).
    struct Journal;
    std::unique_ptr<Journal> mJournal;
    void journalFrame(quint64 id, qint64 offset, const QByteArray& bytes);
    // A recording's file is given its disk blocks ahead of its frames, past
    // its end (the size stays that of what is written), up to here (-1 once
    // the file system refused); the blocks left past the end go when it
    // closes.
    qint64 mReservedEnd = 0;
    void reserveFor(qint64 end);
    void releaseReserve();
    // Frees the old places of rewritten frames whose newer records are on disk.
    void releaseRetiredFrames();
};

} // namespace zel
