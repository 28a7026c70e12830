// Arbitrary bytes as the user's hardware-profile override
// (~/vorl/hwprofiles/<hw>.xml, read at every start): read the way the
// library reads an override and restored into a unit entry as the device
// agent does. A damaged override is refused with an error, never a crash.
#include "device/list.h"
#include "device/ut.h"

#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "vorl/device.h"
#include "vorl/vorl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
QTemporaryDir* gDir = nullptr;
const QString kHardware = QStringLiteral("mirel1664");
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_hwprofile-XXXXXX"));
    if (!gDir->isValid())
        gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    zel::vorl::Device::hwProfileHomeDirPath = gDir->path();
    zel::vorl::init();
    zel::param::Transaction guard;
    new zel::device::List(nullptr, QStringLiteral("dev"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(QDir(gDir->path()).filePath(kHardware + QStringLiteral(".xml")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QByteArray profile = zel::vorl::hwProfile(kHardware);
    if (profile != QByteArray(reinterpret_cast<const char*>(data), int(size)))
        std::abort();
    try {
        zel::param::Transaction guard;
        auto unit = std::make_unique<zel::device::UT>(nullptr, QStringLiteral("unit"));
        zel::param::ParamDoc doc;
        doc.parse(profile);
        doc.restore(unit.get());
    } catch (const zel::Exception&) {
        // Refusing a damaged profile is a right answer.
    }
    return 0;
}
