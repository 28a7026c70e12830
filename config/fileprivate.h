#pragma once

#include "config/fileconfigismodified.h"
#include "config/fileismodified.h"
#include "config/inspection/dateofrecording.h"
#include "config/inspection/loadfailed.h"

#include "dorvutils/storage.h"
#include "paramsys/breaker.h"
#include "ylib/filehold.h"

#include <QStringList>
#include <QUuid>

#include <memory>

// The private state block of a file: its identifier, its two containers and
// the leaves that say whether it was modified, when its data was recorded,
// which units wrote it and whether loading failed. The leaves are children of
// the file in the tree but live in the block, built before and destroyed
// after the file's other children.

namespace zel::config {

struct FilePrivate
{
    explicit FilePrivate(File* file);
    ~FilePrivate();

    QUuid uuid;
    param::Breaker layoutIsModified;
    File::ConfigIsModified configIsModified;
    File::IsModified isModified;
    // Held from the temporary recording's start until it is saved or
    // discarded, and let go only after the container closes (it is made
    // first): another instance starting meanwhile offers it as no leftover.
    std::unique_ptr<FileHold> recordingHold;
    Storage recording;
    Storage storage;
    DateOfRecording dateOfRecording;
    param::LeafRTInput<BaseType<QString>> frameDataUnitSerial;
    param::LeafRTInput<BaseType<QString>> unitSerial;
    LoadFailed loadFailed;

    // How the container was open when the current transaction first touched
    // it (see File::rememberStorageState).
    bool storageRemembered = false;
    QString rememberedStoragePath;
    bool rememberedOpen = false;
    bool rememberedWritable = false;

    bool constructed = false;
};

} // namespace zel::config
