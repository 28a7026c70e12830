// The working state of a file kept in the settings store and brought back
// after a restart.
#include "filefixture.h"

#include "config/fileconfigismodified.h"
#include "config/geometry/part.h"
#include "paramsys/breaker.h"

#include <QFileInfo>

using namespace filetest;

namespace {

class FileState : public FileFixture
{
protected:
    File* savedFile(const QString& name)
    {
        File* file = addFile(name);
        Transaction guard;
        file->saveAs(path(name), true);
        return file;
    }
};

QStringList stateKeys()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("state"));
    QStringList keys = settings.childKeys();
    keys.sort();
    return keys;
}

} // namespace

TEST_F(FileState, UnchangedFileStoresOnlyItsPath)
{
    QSettings().setValue(QStringLiteral("state/config"), QByteArray("<old/>"));
    QSettings().setValue(QStringLiteral("state/layout"), QByteArray("<old/>"));
    File* file = savedFile(QStringLiteral("a.utcfg"));
    file->storeState();
    EXPECT_EQ(stateKeys(), (QStringList{QStringLiteral("file"), QStringLiteral("ver")}));
    EXPECT_EQ(QSettings().value(QStringLiteral("state/ver")).toULongLong(), 8u);
    EXPECT_EQ(QSettings().value(QStringLiteral("state/file")).toString(), path(QStringLiteral("a.utcfg")));
    EXPECT_TRUE(file->hasRestorableState());

    File* unnamed = addFile(QStringLiteral("unnamed"));
    unnamed->storeState();
    EXPECT_EQ(QSettings().value(QStringLiteral("state/file")).toString(), path(QStringLiteral("a.utcfg")));

    QSettings().setValue(QStringLiteral("state/sessionLayout"), QByteArray("<s/>"));
    file->clearState();
    EXPECT_EQ(stateKeys(), QStringList{QStringLiteral("sessionLayout")});
    EXPECT_FALSE(file->hasRestorableState());
}

TEST_F(FileState, ChangedFileComesBackWithItsChanges)
{
    File* file = savedFile(QStringLiteral("a.utcfg"));
    {
        Transaction guard;
        file->config()->part()->thickness()->setValue(40.0);
        file->layout()->setValue("<changed/>");
    }
    file->storeState();
    EXPECT_EQ(stateKeys(),
              (QStringList{QStringLiteral("config"), QStringLiteral("file"), QStringLiteral("layout"),
                           QStringLiteral("ver")}));

    File* restored = addFile(QStringLiteral("b.utcfg"));
    const bool mediaDirBefore = QFileInfo::exists(QStringLiteral("/tmp/mediabrowser"));
    {
        Transaction guard;
        restored->restoreState();
    }
    Transaction guard;
    EXPECT_EQ(restored->value().absoluteFilePath(), path(QStringLiteral("a.utcfg")));
    EXPECT_DOUBLE_EQ(restored->config()->part()->thickness()->value().value(), 40.0);
    EXPECT_EQ(restored->layout()->value(), QByteArray("<changed/>"));
    EXPECT_TRUE(restored->isModified()->value().value());
    EXPECT_EQ(QSettings().value(QStringLiteral("lastMediaBrowserDir")).toString(), mDir.path());
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/tmp/mediabrowser")), mediaDirBefore);
}

TEST_F(FileState, DeletedConfigurationIsRecreatedInTheUserFolder)
{
    File* file = savedFile(QStringLiteral("a.utcfg"));
    {
        Transaction guard;
        file->config()->part()->thickness()->setValue(33.0);
    }
    file->storeState();
    QFile::remove(path(QStringLiteral("a.utcfg")));

    File* restored = addFile(QStringLiteral("b.utcfg"));
    const QString recreated = QDir(myFiles()).filePath(QStringLiteral("a.utcfg"));
    {
        Transaction guard;
        restored->restoreState();
        EXPECT_EQ(restored->value().absoluteFilePath(), recreated);
        EXPECT_DOUBLE_EQ(restored->config()->part()->thickness()->value().value(), 33.0);
        EXPECT_TRUE(restored->isModified()->value().value());
        restored->save();
        EXPECT_FALSE(restored->isModified()->value().value());
    }
    EXPECT_TRUE(QFileInfo(recreated).isFile());
}

TEST_F(FileState, RefusedRestoresChangeNothing)
{
    File* file = addFile(QStringLiteral("b.utcfg"));
    Transaction guard;
    EXPECT_EQ(messageOf([&] { file->restoreState(); }), QStringLiteral("No session found"));

    const QString data = writeDataFile(QStringLiteral("gone.utdata"), 1);
    QSettings().setValue(QStringLiteral("state/ver"), QVariant::fromValue<quint64>(8));
    QSettings().setValue(QStringLiteral("state/file"), data);
    QSettings().setValue(QStringLiteral("state/config"), QByteArray("<config/>"));
    QFile::remove(data);
    EXPECT_EQ(messageOf([&] { file->restoreState(); }), QStringLiteral("File not found: gone.utdata"));
    QSettings().setValue(QStringLiteral("state/file"), path(QStringLiteral("gone.UTDATA")));
    EXPECT_EQ(messageOf([&] { file->restoreState(); }), QStringLiteral("File not found: gone.UTDATA"));

    QSettings().setValue(QStringLiteral("state/ver"), QVariant::fromValue<quint64>(9));
    EXPECT_EQ(messageOf([&] { file->restoreState(); }),
              QStringLiteral("Version mismatch for Session State (loading: v9, current: v8)"));
    EXPECT_TRUE(file->value().fileName().isEmpty());
}
