// A refresh of the local machine's storages while files are open: the
// figures change under the inspection's recording device, yet no file gains
// an undo step or becomes modified.
#include "filefixture.h"

#include "config/inspection/fileconfigismodified.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionrecordingdeviceready.h"
#include "device/storage.h"
#include "device/storagesource.h"

using namespace filetest;

namespace {

class FakeStorageSource : public device::StorageSource
{
public:
    Volume volumeOf(const QString&) const override { return internal; }
    QList<Volume> removableMedia() const override { return media; }
    Volume internal{QStringLiteral("/"), QString(), 5e11, 2e11, false, true};
    QList<Volume> media;
};

} // namespace

TEST_F(FileFixture, StorageRefreshAddsNoUndoStepAndMarksNoFileModified)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    {
        Transaction guard;
        file->saveAs(path(QStringLiteral("a.utcfg")), true);
    }
    unsigned depth = 0;
    {
        Transaction guard;
        ASSERT_FALSE(file->isModified()->value().value());
        depth = Transaction::undoStackDepth(*file->config());
    }
    device::Device::StorageList* storages = device::List::local()->storage();
    FakeStorageSource source;
    const device::StorageSource::Volume stick{
        QStringLiteral("/media/u/STICK"), QStringLiteral("STICK"), 4e9, 3e9, false, true};
    // Free space falls, a medium comes and goes: every kind of change.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        source.internal.bytesAvailable -= 1e9;
        source.media = round == 1 ? QList<device::StorageSource::Volume>{stick} : QList<device::StorageSource::Volume>{};
        {
            Transaction guard;
            storages->refresh(source);
        }
        Transaction guard;
        EXPECT_EQ(storages->internal()->available()->value().value(), source.internal.bytesAvailable);
        // The inspection reads the refreshed figures.
        EXPECT_TRUE(file->config()->inspection()->recordingDeviceReady()->value().value());
        EXPECT_FALSE(file->isModified()->value().value());
        EXPECT_FALSE(file->configIsModified()->value().value());
        EXPECT_EQ(Transaction::undoStackDepth(*file->config()), depth);
    }
}
