// Opens arbitrary bytes as a configuration or data file the way File > Open
// does: into a new item of the root's file list, which is then closed. The
// first byte picks the suffix, the rest is the file. Refused files are
// expected; a crash, a hang or a huge allocation is a finding.
#include "config/file.h"
#include "config/filelist.h"
#include "device/list.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "dorvutils/storage.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/versioncheckscope.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
QTemporaryDir* gDir = nullptr;

// ECHOPLAN_FUZZ_SEED=folder writes there a new configuration file and a
// data file of two frames, as the program saves them, behind their byte.
void writeSeeds(const QString& folder)
{
    auto* files = static_cast<zel::config::FileList*>(zel::param::System::instance()->files());
    zel::param::Transaction guard;
    auto* units = zel::device::List::local()->ut();
    static_cast<zel::device::UT*>(units->addNamedChild(QStringLiteral("ut0")))->hwId()->setValue(QStringLiteral("seed"));
    auto* file = static_cast<zel::config::File*>(files->addUniquelyNamedChild(QStringLiteral("seed")));
    file->startAsNewFile(gDir->filePath(QStringLiteral("seed.utcfg")));
    file->saveAs(gDir->filePath(QStringLiteral("seed.utcfg")), false);
    zel::Storage& recording = file->beginTempRecording();
    for (quint64 i = 0; i < 2; ++i)
        recording.setFrame(i, QByteArray(32, char('a' + i)));
    file->concludeTmpRecording();
    recording.close(true);
    file->saveAs(gDir->filePath(QStringLiteral("seed.utdata")), false);
    files->removeChild(file);
    for (const auto& [name, byte] : {std::make_pair("seed.utcfg", '\x00'), std::make_pair("seed.utdata", '\x01')}) {
        QFile in(gDir->filePath(QLatin1String(name)));
        QFile out(folder + QLatin1Char('/') + QLatin1String(name));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(QByteArray(1, byte) + in.readAll());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Values of GUI types are created only with the GUI module loaded.
    new QGuiApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_configfile-XXXXXX"));
    if (!gDir->isValid())
        gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    qApp->setProperty("MyFilesPath", gDir->filePath(QStringLiteral("myfiles")));
    zel::param::System::init();
    const QString seeds = qEnvironmentVariable("ECHOPLAN_FUZZ_SEED");
    if (!seeds.isEmpty()) {
        try {
            writeSeeds(seeds);
        } catch (const zel::Exception& e) {
            std::fprintf(stderr, "no seeds: %s\n", qPrintable(e.message()));
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool dataFile = data[0] & 1;
    // Files of earlier versions open after the user's consent: both ways.
    const bool strict = data[0] & 2;
    const QString path = gDir->filePath(dataFile ? QStringLiteral("input.utdata") : QStringLiteral("input.utcfg"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data) + 1, qint64(size - 1));
    }
    auto* files = static_cast<zel::config::FileList*>(zel::param::System::instance()->files());
    zel::config::File* file = nullptr;
    try {
        zel::param::Transaction guard;
        file = static_cast<zel::config::File*>(files->addUniquelyNamedChild(QStringLiteral("fuzz")));
    } catch (const zel::Exception&) {
        std::abort();
    }
    try {
        zel::VersionCheckScope scope(strict);
        zel::param::Transaction guard;
        file->load(path);
    } catch (const zel::Exception&) {
    }
    try {
        zel::param::Transaction guard;
        files->removeChild(file);
    } catch (const zel::Exception&) {
    }
    QFile::remove(path);
    return 0;
}
