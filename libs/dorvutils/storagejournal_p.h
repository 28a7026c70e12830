#pragma once

#include "dorvutils/storage.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zel {

// The open crash journal of a container. Checkpoints are written by a
// thread of their own, so that the writer does not wait for the disk: it
// syncs the container's data, then appends the records of that checkpoint
// and syncs the journal.
struct Storage::Journal
{
    QString path;
    QFile file;
    QHash<QString, QVariant> headerValues;
    QByteArray pending; // records since the last checkpoint (under the storage's lock)
    int pendingRecords = 0;
    qint64 pendingBytes = 0; // the frames' bytes behind those records
    QElapsedTimer sinceCheckpoint; // since the journal began or the last checkpoint
    bool headerQueued = false;
    // A frame whose bytes a record handed to a checkpoint describes is never
    // overwritten: its rewrite goes elsewhere, and its old place waits here
    // until a checkpoint holding the newer record is on disk. Ids written
    // since the last checkpoint have no such record and are rewritten in
    // place. All of it under the storage's lock.
    QSet<quint64> unqueuedIds;
    quint64 handedRecords = 0; // records handed to checkpoints so far
    struct Retired
    {
        quint64 releasedAt; // free once this many records are on disk
        qint64 begin;
        qint64 end;
    };
    QList<QPair<qint64, qint64>> retiring; // since the last checkpoint
    QList<Retired> retired; // waiting for their checkpoint to reach the disk

    std::thread syncer;
    std::mutex mutex; // guards what follows
    std::condition_variable wake;
    std::condition_variable done;
    QByteArray queued; // a header and records waiting for the syncer
    quint64 queuedRecords = 0;
    bool busy = false;
    bool stopping = false;
    QString error; // the first failure of the syncer
    int containerFd = -1;
    std::atomic<quint64> written { 0 }; // records on disk

    ~Journal() { stop(); }
    void run();
    // Waits until everything handed over is on disk; the error, if any.
    QString drain();
    void stop();
};

} // namespace zel
