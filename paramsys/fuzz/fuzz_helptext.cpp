// Arbitrary bytes as a help page found in the working folder (the fallback
// of a parameter's What's This text), read as the model reads it and laid
// out as rich text, as the What's This box shows it.
#include "paramsys/model.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* gDir = nullptr;
// Not a page of the program: the help-resource check reads page names
// from the sources.
const QString kPage = QStringLiteral("help/en/") + QStringLiteral("fuzz_page.html");
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_helptext-XXXXXX"));
    if (!gDir->isValid())
        gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    QDir::setCurrent(gDir->path());
    QDir().mkpath(QStringLiteral("help/en"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(kPage);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString text = zel::param::Model::helpPageText(kPage);
    QTextDocument document;
    document.setHtml(text);
    document.setTextWidth(300);
    (void)document.size();
    return 0;
}
