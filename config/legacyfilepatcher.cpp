/*
 * Renumbers the frame index of an old encoded file from positions stored in the frames, and later
 * has the result written. newConfigApplied resets the state and calls repair, which builds a
 * complete new index before it replaces the one in the open storage. The outcome stays in
 * mRepaired and mPending, from which applyToSave and applyToCopy work; without a pending repair
 * both do nothing. The index is reached through FrameIdMapLock, and a file that fails a test
 * midway keeps its index unchanged.
 */
#include "config/legacyfilepatcher.h"

#include "config/config.h"
#include "config/file.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"

#include "dorvutils/storage.h"
#include "ylib/logger.h"

#include <QtEndian>

#include <algorithm>

namespace zel::config {

namespace {

// Pairs getFrameIdMap with putFrameIdMap on every way out, exceptions
// included.
class FrameIdMapLock
{
public:
    explicit FrameIdMapLock(Storage* storage)
        : mStorage(storage)
        , mMap(storage->getFrameIdMap())
    {
    }
    // The flag tells the storage whether the map counts as changed; it stays false until
    // setModified is called, even if map() was assigned to.
    ~FrameIdMapLock() { mStorage->putFrameIdMap(mModified); }
    // A copy would hand the map back twice.
    FrameIdMapLock(const FrameIdMapLock&) = delete;
    FrameIdMapLock& operator=(const FrameIdMapLock&) = delete;

    QHash<quint64, qint64>& map() { return mMap; }
    void setModified() { mModified = true; }

private:
    Storage* mStorage;
    QHash<quint64, qint64>& mMap;
    bool mModified = false;
};

constexpr quint64 kLastLegacyVersion = 4;

} // namespace

LegacyFilePatcher::LegacyFilePatcher(File* file)
    : QObject(file)
{
    // A direct connection runs the repair inside the emit, so code after the signal already sees
    // the new index.
    connect(file, &File::newConfigApplied, this, &LegacyFilePatcher::newConfigApplied, Qt::DirectConnection);
}

LegacyFilePatcher::~LegacyFilePatcher() = default;

const QString& LegacyFilePatcher::fixedKey()
{
    static const QString key = QStringLiteral("FrameIdHashFixed");
    return key;
}

void LegacyFilePatcher::newConfigApplied(zel::Storage* storage, zel::config::Config* cfg)
{
    mPending = false;
    mRepaired.clear();
    mFramesRead = 0;
    if (!storage || !cfg)
        return;
    repair(storage, cfg);
}

void LegacyFilePatcher::repair(Storage* storage, Config* cfg)
{
    if (storage->frameQty() == 0)
        return;
    if (!cfg->parentParam() || !cfg->parentParam()->parentParam())
        return;
    // A missing version counts as 1 and is examined; 5 and up is left alone.
    if (storage->value(QStringLiteral("configFileVersion"), 1).toULongLong() > kLastLegacyVersion)
        return;
    if (storage->value(fixedKey(), false).toBool())
        return;
    const EncodersConfig* encoders = cfg->encoders();
    if (!encoders || !encoders->setup()->isEncoded())
        return;

    FrameIdMapLock lock(storage);
    const QHash<quint64, qint64> stored = lock.map();
    // Ascending ids: the same file gives the same walk at every load.
    QList<quint64> ids = stored.keys();
    std::sort(ids.begin(), ids.end());

    // Built apart from the stored map because a new id may equal another frame's old one: 1 and 2
    // can swap without either offset being lost.
    QHash<quint64, qint64> repaired;
    QHash<quint64, quint64> storedIdOf;
    repaired.reserve(stored.size());
    for (quint64 id : ids) {
        const QByteArray bytes = storage->frame(id);
        ++mFramesRead;
        // An entry without a frame (offset 0) has nothing to keep.
        if (bytes.isNull())
            continue;
        if (bytes.size() < 16)
            return;
        const auto* header = reinterpret_cast<const uchar*>(bytes.constData());
        const quint32 scanCount = qFromLittleEndian<quint32>(header + 4);
        if (scanCount == 0 || scanCount > 8)
            return;
        // Positions are signed thousandths: a raw -2500 is -2.5.
        const double scanPos = qFromLittleEndian<qint32>(header + 8) / 1000.0;
        const double indexPos = qFromLittleEndian<qint32>(header + 12) / 1000.0;
        const quint64 newId = encoders->frameIdAt(scanPos, indexPos);
        if (repaired.contains(newId)) {
            // Keeping either frame would lose the other for good.
            logger::warn(QStringLiteral("Legacy encoded file '%1' not repaired: frames %2 and %3 map to frame %4")
                             .arg(storage->filePath())
                             .arg(storedIdOf.value(newId))
                             .arg(id)
                             .arg(newId));
            return;
        }
        repaired.insert(newId, stored.value(id));
        storedIdOf.insert(newId, id);
    }
    if (repaired == stored)
        return;

    logger::warn(QStringLiteral("\n\nPATCHING LEGACY ENCODED FILE '%1'\n\n").arg(storage->filePath()));
    // No setModified here: the change stays in memory until a save asks for it.
    lock.map() = repaired;
    mRepaired = repaired;
    mPending = true;
}

void LegacyFilePatcher::applyToSave(Storage* storage)
{
    if (!mPending || !storage || !storage->isOpen() || !storage->isWritable())
        return;
    {
        FrameIdMapLock lock(storage);
        // The map already holds the repaired index, so flagging it is enough.
        lock.setModified();
    }
    storage->setValue(fixedKey(), true);
}

void LegacyFilePatcher::applyToCopy(Storage* copy) const
{
    if (!mPending || !copy)
        return;
    {
        FrameIdMapLock lock(copy);
        // The copy carries the old index, so flagging alone would not do; the repaired one is put
        // in first.
        lock.map() = mRepaired;
        lock.setModified();
    }
    copy->setValue(fixedKey(), true);
}

} // namespace zel::config
