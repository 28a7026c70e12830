// A small file system for the full-disk cases: a tmpfs of a given size
// mounted over a folder for the test's lifetime (root only), and a filler
// that takes what room is left.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

class SmallFileSystem
{
public:
    SmallFileSystem(const QString& folder, int kib)
        : mFolder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        if (::geteuid() != 0) {
            mWhy = "a small file system can only be mounted as root";
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        if (::mount("tmpfs", mFolder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
            mWhy = std::string("tmpfs could not be mounted: ") + std::strerror(errno);
        else
            mMounted = true;
    }
    ~SmallFileSystem()
    {
        if (mMounted)
            ::umount2(mFolder.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mMounted; }
    // Why it is not mounted: the message of the test's skip.
    std::string why() const { return mWhy; }

    // Mounts it again read-only, as a write-protected disk with room: every
    // write then fails with EROFS, for root too.
    bool makeReadOnly() const
    {
        return mMounted
            && ::mount("tmpfs", mFolder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr)
            == 0;
    }

    // Writes a file of `name` until the disk is full; false when it never
    // filled.
    bool fill(const QString& name = QStringLiteral("filler")) const
    {
        QFile filler(QDir(QFile::decodeName(mFolder)).filePath(name));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, 'f');
        for (int i = 0; i < 1 << 20; ++i) {
            if (filler.write(block) != block.size())
                return true;
        }
        return false;
    }

private:
    QByteArray mFolder;
    std::string mWhy;
    bool mMounted = false;
};

} // namespace testsupport
