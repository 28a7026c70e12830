// Loads arbitrary bytes as a parameter document into the preferences branch,
// either directly or from the text and byte values of a container holding
// them (the way configuration files carry their documents).
#include "paramsys/paramdoc.h"
#include "paramsys/prefs.h"
#include "paramsys/transaction.h"

#include "dorvutils/storage.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir* gDir = nullptr;
zel::param::Prefs* gPrefs = nullptr;

void loadDocument(const QByteArray& bytes)
{
    try {
        zel::param::Transaction guard;
        zel::param::ParamDoc doc;
        doc.parse(bytes);
        doc.restore(gPrefs);
    } catch (const zel::Exception&) {
        // Refusing a damaged document is a right answer.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_paramdoc-XXXXXX"));
    if (!gDir->isValid())
        gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    zel::param::Transaction guard;
    gPrefs = new zel::param::Prefs(nullptr, QStringLiteral("prefs"));
    // ECHOPLAN_FUZZ_SEED=file writes the branch's own document as a seed.
    const QString seed = qEnvironmentVariable("ECHOPLAN_FUZZ_SEED");
    if (!seed.isEmpty()) {
        QFile file(seed);
        if (file.open(QIODevice::WriteOnly))
            file.write(zel::param::ParamDoc(gPrefs, zel::param::ParamDoc::normal).toByteArray(1));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    static const QByteArray magic = QByteArray::fromHex("a33dfa861e94e4d1");
    if (!bytes.startsWith(magic)) {
        loadDocument(bytes);
        return 0;
    }
    const QString input = gDir->filePath(QStringLiteral("input.utdata"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    QHash<QString, QVariant> values;
    try {
        zel::Storage storage(input, zel::Storage::ReadOnly);
        values = storage.values();
    } catch (const zel::Exception&) {
        return 0;
    }
    for (const QVariant& value : values) {
        if (value.userType() == QMetaType::QByteArray || value.userType() == QMetaType::QString)
            loadDocument(value.toByteArray());
    }
    return 0;
}
