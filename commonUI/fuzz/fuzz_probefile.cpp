// Loads arbitrary bytes as a probe or a wedge file onto the probe of a new
// file, the way the probe and wedge pages' Load buttons do. The first byte
// picks the reader (probe or wedge) and the answer to "Also load wedge";
// the rest is the file. A failed load leaves the probe as it was; after a
// load the file is made anew, so that every input meets the same probe.
#include "commonUI/dialogs/commondialog.h"
#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "enums/catalogue.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/messagebox.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace {

QTemporaryDir* gDir = nullptr;
QMessageBox::StandardButton gAnswer = QMessageBox::No;

struct Target
{
    QString fileId;
    QString probe;
};

Target newFile()
{
    zel::param::Transaction guard;
    auto* files = static_cast<zel::config::FileList*>(zel::param::System::instance()->files());
    auto* file = static_cast<zel::config::File*>(files->addUniquelyNamedChild(QStringLiteral("fuzz")));
    file->startAsNewFile(gDir->filePath(file->objectName() + QStringLiteral(".utcfg")));
    return {file->objectName(), file->config()->probes()->children().first()->objectName()};
}

void closeFile(const QString& fileId)
{
    zel::param::Transaction guard;
    zel::param::Param* files = zel::param::System::instance()->files();
    static_cast<zel::config::FileList*>(files)->removeChild((*files)[fileId]);
}

// ECHOPLAN_FUZZ_SEED=folder writes there what the pages save, for each kind
// of wedge: the probe with its wedge and the wedge alone, each behind its
// reader byte.
void writeSeeds(const QString& folder)
{
    const Target target = newFile();
    gAnswer = QMessageBox::Yes;
    using Type = zel::enums::Wedge::Type;
    for (const auto& [type, kind] : {std::make_pair(Type::None, "none"), std::make_pair(Type::Angular, "angular"),
                                     std::make_pair(Type::Flat, "flat")}) {
        {
            zel::param::Transaction guard;
            auto* probe = static_cast<zel::config::Probe*>(
                (*static_cast<zel::config::File*>((*zel::param::System::instance()->files())[target.fileId])
                      ->config()
                      ->probes())[target.probe]);
            probe->wedge()->wedgeType()->setValue(Type::Value(type));
        }
        const QString probe = gDir->filePath(QStringLiteral("seed.utprobe"));
        const QString wedge = gDir->filePath(QStringLiteral("seed.utwedge"));
        zel::gui::CommonDialog::saveProbeFile(probe, target.fileId, target.probe);
        zel::gui::CommonDialog::saveWedgeFile(wedge, target.fileId, target.probe);
        for (const auto& [path, byte, name] : {std::make_tuple(probe, '\x02', "probe-with-wedge-"),
                                               std::make_tuple(wedge, '\x01', "wedge-")}) {
            QFile in(path);
            QFile out(folder + QLatin1Char('/') + QLatin1String(name) + QLatin1String(kind));
            if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                out.write(QByteArray(1, byte) + in.readAll());
        }
    }
    closeFile(target.fileId);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_probefile-XXXXXX"));
    if (!gDir->isValid())
        gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    qApp->setProperty("MyFilesPath", gDir->filePath(QStringLiteral("myfiles")));
    // The boxes are answered here and shown nowhere.
    zel::gui::MessageBox::setMessageRecorder([](const zel::gui::MessageBox::Recorded&) {});
    zel::gui::MessageBox::setQuestionHook(
        [](const QString&, const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton) { return gAnswer; });
    zel::param::System::init();
    const QString seeds = qEnvironmentVariable("ECHOPLAN_FUZZ_SEED");
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static Target target = newFile();
    const bool wedge = data[0] & 1;
    gAnswer = (data[0] & 2) ? QMessageBox::Yes : QMessageBox::No;
    const QString path = gDir->filePath(wedge ? QStringLiteral("input.utwedge") : QStringLiteral("input.utprobe"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data) + 1, qint64(size - 1));
    }
    const bool loaded = wedge ? zel::gui::CommonDialog::loadWedgeFile(path, target.fileId, target.probe)
                              : zel::gui::CommonDialog::loadProbeFile(path, target.fileId, target.probe);
    if (loaded) {
        closeFile(target.fileId);
        target = newFile();
    }
    return 0;
}
