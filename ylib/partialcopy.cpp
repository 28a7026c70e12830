#include "ylib/partialcopy.h"

#include "ylib/logger.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zel::partialcopy {

namespace {

// "." before the name, "." + 8 hex digits + ".part" after it.
constexpr int kAddedBytes = 15;

int nameLimitOf(const QString& folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > kAddedBytes ? int(limit) : 255;
}

QString shortenedTo(QString name, int bytes)
{
    while (!name.isEmpty() && QFile::encodeName(name).size() > bytes) {
        name.chop(1);
        // Never half of a surrogate pair.
        if (!name.isEmpty() && QChar(name.back()).isHighSurrogate())
            name.chop(1);
    }
    return name;
}

} // namespace

QString besideTarget(const QFileInfo& target)
{
    const QDir folder(target.absolutePath());
    const QString name = shortenedTo(target.fileName(), nameLimitOf(folder.absolutePath()) - kAddedBytes);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = folder.filePath(
            QStringLiteral(".%1.%2.part").arg(name).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return folder.filePath(QStringLiteral(".%1.part").arg(name));
}

bool isPartialCopyName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[0-9a-f]{8}\\.part$"));
    return pattern.match(name).hasMatch();
}

bool syncToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

namespace {

template <typename Match>
int removeMatching(const QString& folder, const QStringList& globs, Match matches)
{
    int removed = 0;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    for (const QString& name : dir.entryList(globs, QDir::Files | QDir::Hidden)) {
        if (matches(name) && QFile::remove(dir.filePath(name))) {
            logger::info(QStringLiteral("Removed the partial copy %1 of an interrupted save").arg(dir.filePath(name)));
            ++removed;
        }
    }
    return removed;
}

} // namespace

int removeInterruptedCopies(const QString& folder)
{
    return removeMatching(folder, {QStringLiteral(".*.part")}, isPartialCopyName);
}

int removeInterruptedXmlSaves(const QString& folder)
{
    static const QRegularExpression oldTemporary(QStringLiteral("^.+\\.xml\\.[A-Za-z0-9]{6}$"));
    return removeInterruptedCopies(folder) + removeMatching(folder, {QStringLiteral("*.xml.??????")}, [](const QString& name) {
               return oldTemporary.match(name).hasMatch();
           });
}

} // namespace zel::partialcopy
