// A refresh of the local machine's storages while files are open: the
// figures change under the inspection's recording device, yet no file gains
// an undo step or becomes modified.
#include "filefixture.h"

#include "config/fileconfigismodified.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionrecordingdeviceready.h"
#include "device/storage.h"
#include "device/storagesource.h"
#include "device/platformfiller.h"
#include "device/systemplatform.h"
#include "config/prefs.h"

#include <QTemporaryDir>

using namespace filetest;

namespace {

// Stands in for the platform's storage query. Both fields are public so that the test can edit
// them between refreshes.
class FakeStorageSource : public device::StorageSource
{
public:
    // The path is ignored, so a lookup for any folder resolves to the one internal volume.
    Volume volumeOf(const QString&) const override { return internal; }
    QList<Volume> removableMedia() const override { return media; }
    Volume internal{QStringLiteral("/"), QString(), 5e11, 2e11, false, true};
    QList<Volume> media;
};

} // namespace

// Takes a saved, unmodified file as the baseline, then compares its undo depth and modified flags
// after three refreshes.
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
        // A file that was already modified would make the later checks fail for a reason unrelated
        // to the refresh.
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
        // Round 0 has no medium, round 1 plugs the stick in and round 2 removes it, so both the
        // arrival and the departure are covered.
        source.media = round == 1 ? QList<device::StorageSource::Volume>{stick} : QList<device::StorageSource::Volume>{};
        {
            // The refresh gets a transaction of its own, which has ended before the checks below
            // open theirs.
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

TEST_F(FileFixture, TheBrightnessPreferenceNeedsABacklightOfTheLocalUnit)
{
    device::Device* local = device::List::local();
    // The machine running the test may have a real backlight. The preference is expected to be
    // absent only when the list is empty, so this half is skipped otherwise.
    if (local->backlight()->count() == 0) {
        Transaction guard;
        config::Prefs bare(nullptr, QStringLiteral("bare"));
        EXPECT_EQ(bare.findChild(QStringLiteral("brightness"), 0), nullptr);
    }

    // A backlight folder as sysfs gives it: half of its maximum.
    QTemporaryDir sysfs;
    ASSERT_TRUE(sysfs.isValid());
    ASSERT_TRUE(QDir(sysfs.path()).mkpath(QStringLiteral("panel0")));
    // Naming the pair type in the first element lets the list's type be deduced, which a bare
    // brace could not supply.
    for (const auto& [name, text] : {std::pair<const char*, const char*>{"brightness", "60\n"}, {"max_brightness", "120\n"}}) {
        // The file object dies at the end of each pass, which flushes and closes it, so both
        // values are on disk before the filler reads them.
        QFile f(sysfs.filePath(QStringLiteral("panel0/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // The root is a process-wide static. It is put back right after the fill, with no assertion in
    // between that could return early and leave it changed.
    const QString savedRoot = device::SystemPlatform::sBacklightRoot;
    device::SystemPlatform::sBacklightRoot = sysfs.path();
    device::PlatformFiller::fill(local);
    device::SystemPlatform::sBacklightRoot = savedRoot;

    Transaction guard;
    // A real backlight may come before panel0, so the preference is compared with whatever entry
    // is first and not with a fixed 50.
    ASSERT_GE(local->backlight()->count(), 1);
    auto* first = local->backlight()->at(0);
    config::Prefs lit(nullptr, QStringLiteral("lit"));
    // The cast gives null for an absent child as well as for one of another type, so the assertion
    // below covers both.
    auto* brightness = dynamic_cast<param::Prefs::Brightness*>(lit.findChild(QStringLiteral("brightness"), 0));
    ASSERT_NE(brightness, nullptr);
    EXPECT_EQ(brightness->uiNameShort(), QStringLiteral("Screen Brightness"));
    EXPECT_EQ(brightness->helpFile(), QStringLiteral("help/en/pref_screen_dimmer.html"));
    EXPECT_DOUBLE_EQ(brightness->value().value(), first->value().value());
    EXPECT_DOUBLE_EQ(brightness->min().value(), 3.0);
    EXPECT_DOUBLE_EQ(brightness->step().value(), 2.0);
    // Looked up by name because its position is not fixed: 60 of 120 gives 50 percent.
    if (auto* panel = local->backlight()->findChild(QStringLiteral("panel0"), 0)) {
        EXPECT_DOUBLE_EQ(static_cast<param::LeafT<datatype::Percent>*>(panel)->value().value(), 50.0);
    }
}
