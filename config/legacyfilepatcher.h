#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// Repairs old encoded data files whose frame index does not follow today's
// numbering: the id of every stored frame is recomputed from the encoder
// positions in its own header, with the file's encoder configuration.
//
// Loading writes nothing: the repaired index is applied to the open
// container in memory only. The owning file's next save writes it (with
// "FrameIdHashFixed"), and a save-as copy gets it before its header is
// written, so no file rewritten by the program keeps a legacy index. Until
// then the repair runs again at every load.

namespace zel {
class Storage;
}

namespace zel::config {

class Config;
class File;

class LegacyFilePatcher : public QObject
{
    Q_OBJECT
public:
    explicit LegacyFilePatcher(File* file);
    ~LegacyFilePatcher() override;

    static const QString& fixedKey();

    // A repair was applied in memory to the container last loaded and is
    // not yet on disk.
    bool hasPendingRepair() const { return mPending; }
    // The frames the last check read.
    int framesRead() const { return mFramesRead; }

    // For the file's save: marks the container repaired, so that its flush
    // writes the index held in memory. Nothing without a pending repair.
    void applyToSave(Storage* storage);
    // For a save-as copy of the loaded container (same bytes, same
    // offsets): puts the repaired index into it and marks it repaired.
    void applyToCopy(Storage* copy) const;

public slots:
    void newConfigApplied(zel::Storage* storage, zel::config::Config* cfg);

private:
    void repair(Storage* storage, Config* cfg);

    QHash<quint64, qint64> mRepaired;
    bool mPending = false;
    int mFramesRead = 0;
};

} // namespace zel::config
