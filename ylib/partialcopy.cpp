#include "ylib/partialcopy.h"

#include "dorvutils/writefailure.h"
#include "ylib/filehold.h"
#include "ylib/logger.h"
#include "ylib/programsettings.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <unistd.h>

namespace zel::partialcopy {

namespace {

// "." before the name, ".echoplan-" + 8 hex digits + ".part" after it: no
// user names a file so.
constexpr int kAddedBytes = 24;

// The settings key of the partial copies made since the last start.
const QString& notedKey()
{
    static const QString key = QStringLiteral("partialCopies");
    return key;
}

// Saves run on several threads; the note is read, changed and written back.
QMutex& notesMutex()
{
    static QMutex mutex;
    return mutex;
}

// The notes are shared by every running instance: each reads, changes and
// writes them back under this lock beside the settings, or two saves noting
// at once would lose one of the notes.
class NotesLock
{
public:
    explicit NotesLock(const QSettings& settings)
        : mPath(QFileInfo(settings.fileName()).absoluteFilePath() + QStringLiteral(".partialcopies.lock"))
        , mLock(mPath)
    {
        mLock.setStaleLockTime(0);
        QDir().mkpath(QFileInfo(settings.fileName()).absolutePath());
        // Held only for a read, a write and a hold taken: a wait this long
        // is a lock that cannot be made, and the notes are then used
        // without it. One that an instance killed under it left goes first.
        if (!FileHold::takeLock(mLock, mPath, 10000))
            logger::warn(QStringLiteral("The notes of partial copies are used without their lock %1 (error %2)")
                             .arg(mPath)
                             .arg(int(mLock.error())));
        // The settings' own lock, which an instance killed while it wrote
        // them may leave without its name: the settings would wait 30 s
        // on it before they take it over.
        const QString settingsLock = QFileInfo(settings.fileName()).absoluteFilePath() + QStringLiteral(".lock");
        if (FileHold::isStaleLock(settingsLock))
            QFile::remove(settingsLock);
    }

private:
    const QString mPath;
    QLockFile mLock;
};

// The holds on this process's partial copies, by path, from their name to
// their rename or removal.
QHash<QString, std::shared_ptr<FileHold>>& holds()
{
    static QHash<QString, std::shared_ptr<FileHold>> held;
    return held;
}

// Notes `path` for the next start, forgetting those already gone (the list
// holds only what a kill could have left), and then takes the hold on it.
// The note is on disk before the hold's lock file is made, and both happen
// under the notes' lock: whatever a kill leaves beside the target, its lock
// file included, a later start finds through the note, and no other
// instance forgets the note in between.
void noteAndHold(const QString& path)
{
    const QMutexLocker lock(&notesMutex());
    QSettings settings = programSettings();
    const NotesLock shared(settings);
    // What other instances noted since this one last read.
    settings.sync();
    QStringList noted;
    // A held copy may not be on disk yet: its writer notes it before it
    // makes it, and its hold's lock file stands from right after the note
    // until the copy is renamed or removed. Only a note with neither is
    // forgotten here; the lock is not probed, since a probe takes the lock
    // for a moment and would count another instance's copy as its own.
    for (const QString& earlier : settings.value(notedKey()).toStringList()) {
        if (QFileInfo::exists(earlier) || QFileInfo::exists(FileHold::lockPathOf(earlier)))
            noted << earlier;
    }
    noted << path;
    settings.setValue(notedKey(), noted);
    settings.sync();
    holds().insert(path, std::make_shared<FileHold>(path));
}

// Removes `path` when the notes show it is a partial copy of the program's
// that no running process holds. Answers whether the note can go: the copy
// is gone, or is no partial copy.
bool removeIfLeftOver(const QString& path, int* removed)
{
    const QFileInfo info(path);
    if (!info.exists())
        return !FileHold::isHeldByAnyProcess(path);
    if (!info.isFile() || !isPartialCopyName(info.fileName()))
        return true;
    if (FileHold::isHeldByAnyProcess(path))
        return false;
    if (!QFile::remove(path))
        return false;
    logger::info(QStringLiteral("Removed the partial copy %1 of an interrupted save").arg(path));
    ++*removed;
    return true;
}

// Removes the noted copies that `within` accepts and are left over, and
// keeps the notes of the others.
int removeNoted(const std::function<bool(const QFileInfo&)>& within)
{
    const QMutexLocker lock(&notesMutex());
    QSettings settings = programSettings();
    const NotesLock shared(settings);
    settings.sync();
    int removed = 0;
    QStringList kept;
    for (const QString& path : settings.value(notedKey()).toStringList()) {
        if (!within(QFileInfo(path)) || !removeIfLeftOver(path, &removed))
            kept << path;
    }
    if (kept.isEmpty())
        settings.remove(notedKey());
    else
        settings.setValue(notedKey(), kept);
    settings.sync();
    return removed;
}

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
        const QString candidate = folder.filePath(QStringLiteral(".%1.echoplan-%2.part")
                                                      .arg(name)
                                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (!QFileInfo::exists(candidate)) {
            noteAndHold(candidate);
            return candidate;
        }
    }
    const QString last = folder.filePath(QStringLiteral(".%1.echoplan-00000000.part").arg(name));
    noteAndHold(last);
    return last;
}

void release(const QString& part)
{
    std::shared_ptr<FileHold> held;
    {
        const QMutexLocker lock(&notesMutex());
        held = holds().take(part);
    }
}

void discard(const QString& part)
{
    QFile::remove(part);
    release(part);
}

QFileInfo resolvedTarget(const QFileInfo& named)
{
    QFileInfo target(named.absoluteFilePath());
    // A chain of links ends at the file they name; a loop at the last one.
    for (int depth = 0; depth < 40 && target.isSymLink(); ++depth)
        target = QFileInfo(target.symLinkTarget());
    return target;
}

QString replaceWithBytes(const QFileInfo& named, const QByteArray& bytes)
{
    const QFileInfo target = resolvedTarget(named);
    const QString part = besideTarget(target);
    QString cause;
    {
        // Unbuffered: the write that fails records the system's error.
        QFile out(part);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            const QString refused = writeFailureCause(out);
            release(part);
            return refused;
        }
        if (target.exists())
            out.setPermissions(target.permissions());
        if (!writeFully(out, bytes.constData(), bytes.size()))
            cause = writeFailureCause(out);
        else if (::fsync(out.handle()) != 0)
            cause = writeFailureCause(errno);
    }
    if (cause.isEmpty() && !renameOver(part, target.absoluteFilePath()))
        cause = writeFailureCause(errno);
    if (!cause.isEmpty())
        discard(part);
    return cause;
}

bool isPartialCopyName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.echoplan-[0-9a-f]{8}\\.part$"));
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
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    // A partial copy renamed over its target is done.
    release(from);
    return true;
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
    if (folder.isEmpty())
        return 0;
    const QString absolute = QDir(folder).absolutePath();
    return removeNoted([&absolute](const QFileInfo& info) { return info.absolutePath() == absolute; });
}

int removeNotedCopies()
{
    return removeNoted([](const QFileInfo&) { return true; });
}

namespace {

// Whether the file holds a layout or a palette of the program that ends
// before its root element does: what a save killed half-way wrote.
bool isCutOffXmlOfOurs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    bool ours = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && !ours) {
            const QString root = reader.name().toString();
            ours = root.compare(QLatin1String("ViewLayout"), Qt::CaseInsensitive) == 0
                || root.compare(QLatin1String("ColorPalette"), Qt::CaseInsensitive) == 0;
            if (!ours)
                return false;
        }
    }
    return ours && reader.error() == QXmlStreamReader::PrematureEndOfDocumentError;
}

} // namespace

int removeInterruptedXmlSaves(const QString& folder)
{
    static const QRegularExpression oldTemporary(QStringLiteral("^.+\\.xml\\.[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    return removeInterruptedCopies(folder)
        + removeMatching(folder, {QStringLiteral("*.xml.??????")}, [&dir](const QString& name) {
              return oldTemporary.match(name).hasMatch() && isCutOffXmlOfOurs(dir.filePath(name));
          });
}

} // namespace zel::partialcopy
