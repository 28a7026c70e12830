#pragma once

// The floor of the container's write benches: the least work that leaves
// the file a container writes, done with plain system calls. Each frame is
// one pwrite(2) at the place the container gives it (back to back from the
// 32-byte header); at the end the index (every frame's id and offset, and
// the frame size) goes after the frames and is synced, then the header that points
// at it, synced too. As a recording (`Recording`), it also does what the
// recorder does for crash safety and speed: the file's blocks are reserved
// 64 MiB ahead of the frames with fallocate(FALLOC_FL_KEEP_SIZE), given back
// at the end, and the frames are made durable by fdatasync on a thread of
// its own whenever 16 MiB are written since the last or a second has passed
// with frames waiting; the writer never waits for it.

#include "dorvutils/storage.h"

#include <QElapsedTimer>
#include <QMetaType>
#include <QtEndian>

#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

class RecorderFloor
{
public:
    enum Kind { Container, Recording };

    RecorderFloor(const char* path, Kind kind)
        : mKind(kind)
    {
        mFd = ::open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        mOk = mFd >= 0;
        if (mOk && kind == Recording) {
            mSyncer = std::thread([this] { syncLoop(); });
            mSinceSync.start();
        }
    }
    RecorderFloor(const RecorderFloor&) = delete;
    RecorderFloor& operator=(const RecorderFloor&) = delete;
    ~RecorderFloor()
    {
        stopSyncer();
        if (mFd >= 0)
            ::close(mFd);
    }

    // Frame ids follow each other from 0.
    void write(const char* data, qint64 size)
    {
        const qint64 at = kHeaderSize + qint64(mOffsets.size()) * size;
        if (mKind == Recording && at + size > mReservedEnd && mReservedEnd >= 0) {
            const qint64 to = (at + size + kReserveStep + 4095) / 4096 * 4096;
            mReservedEnd = ::fallocate(mFd, FALLOC_FL_KEEP_SIZE, off_t(mReservedEnd), off_t(to - mReservedEnd)) == 0
                ? to
                : -1;
        }
        mOk = mOk && pwriteAll(data, size, at);
        mOffsets.push_back(at);
        mEnd = at + size;
        mFrameSize = size;
        if (mKind == Recording) {
            mUnsynced += size;
            if (mUnsynced >= zel::Storage::CheckpointBytes || mSinceSync.elapsed() >= zel::Storage::CheckpointMs) {
                {
                    std::lock_guard<std::mutex> lock(mMutex);
                    ++mSyncsAsked;
                }
                mWake.notify_one();
                mUnsynced = 0;
                mSinceSync.restart();
            }
        }
    }

    // The index and the header, each made durable; false when any write
    // or sync failed.
    bool finish()
    {
        stopSyncer();
        // The one value a reader needs, "fixedFrameSize", as the data stream
        // writes it: the key's UTF-16 bytes, then an unsigned variant.
        static const char16_t kKey[] = u"fixedFrameSize";
        constexpr size_t kKeyUnits = sizeof kKey / 2 - 1;
        std::vector<uchar> index(4 + mOffsets.size() * 16 + 4 + 4 + 2 * kKeyUnits + 9);
        uchar* p = index.data();
        qToBigEndian(quint32(mOffsets.size()), p);
        p += 4;
        for (size_t i = 0; i < mOffsets.size(); ++i, p += 16) {
            qToBigEndian(quint64(i), p);
            qToBigEndian(quint64(mOffsets[i]), p + 8);
        }
        qToBigEndian(quint32(1), p);
        qToBigEndian(quint32(2 * kKeyUnits), p + 4);
        p += 8;
        for (size_t i = 0; i < kKeyUnits; ++i, p += 2)
            qToBigEndian(quint16(kKey[i]), p);
        qToBigEndian(quint32(QMetaType::UInt), p);
        p[4] = 0;
        qToBigEndian(quint32(mFrameSize), p + 5);
        const qint64 indexAt = mEnd;
        mOk = mOk && pwriteAll(reinterpret_cast<const char*>(index.data()), qint64(index.size()), indexAt)
            && ::fdatasync(mFd) == 0;
        uchar header[kHeaderSize] = {};
        qToBigEndian(Q_UINT64_C(0xA33DFA861E94E4D1), header);
        qToBigEndian(quint64(3), header + 8);
        qToBigEndian(quint64(indexAt), header + 24);
        mOk = mOk && pwriteAll(reinterpret_cast<const char*>(header), kHeaderSize, 0) && ::fdatasync(mFd) == 0;
        if (mKind == Recording && mReservedEnd > 0)
            mOk = mOk && ::ftruncate(mFd, off_t(indexAt + qint64(index.size()))) == 0;
        return mOk;
    }

private:
    static constexpr qint64 kHeaderSize = 32;
    static constexpr qint64 kReserveStep = 64 * 1024 * 1024;

    bool pwriteAll(const char* data, qint64 size, qint64 at)
    {
        for (qint64 done = 0; done < size;) {
            const ssize_t n = ::pwrite(mFd, data + done, size_t(size - done), off_t(at + done));
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }

    void syncLoop()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        for (;;) {
            mWake.wait(lock, [this] { return mStop || mSyncsAsked > 0; });
            if (mSyncsAsked == 0)
                return;
            mSyncsAsked = 0;
            lock.unlock();
            const bool synced = ::fdatasync(mFd) == 0;
            lock.lock();
            mSyncFailed = mSyncFailed || !synced;
        }
    }

    void stopSyncer()
    {
        if (!mSyncer.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mWake.notify_one();
        mSyncer.join();
        mOk = mOk && !mSyncFailed;
    }

    const Kind mKind;
    int mFd = -1;
    bool mOk = false;
    std::vector<qint64> mOffsets;
    qint64 mEnd = kHeaderSize;
    qint64 mFrameSize = 0;
    qint64 mReservedEnd = 0;
    qint64 mUnsynced = 0;
    QElapsedTimer mSinceSync;
    std::thread mSyncer;
    std::mutex mMutex;
    std::condition_variable mWake;
    int mSyncsAsked = 0;
    bool mStop = false;
    bool mSyncFailed = false;
};
