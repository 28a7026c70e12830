// Reads arbitrary bytes as View Layout XML, the form of layout files, of the
// "sessionLayout" a file carries and of session files. A document the reader
// accepts is written again and must read back: what the writer writes, the
// reader reads.
#include "layout/ylayoutdoc.h"
#include "dorvutils/exception.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // No bytes are no layout (a file saved without sheets); nothing is read.
    if (bytes.isEmpty())
        return 0;
    YLayoutDoc doc;
    try {
        doc.loadFromByteArray(bytes);
    } catch (const zel::Exception&) {
        return 0;
    }
    QByteArray written;
    try {
        written = doc.toByteArray();
    } catch (const zel::Exception&) {
        // A refused write loses nothing stored.
        return 0;
    }
    try {
        YLayoutDoc again;
        again.loadFromByteArray(written);
    } catch (const zel::Exception& e) {
        std::fprintf(stderr, "written layout refused: %s\n", qPrintable(e.message()));
        std::abort();
    }
    return 0;
}
