// Imports arbitrary bytes as a CSV data file, the way a reference A-scan is
// read back from one column of it. The first byte picks the column.
#include "session/csv/datacsvdoc.h"

#include "dorvutils/exception.h"

#include <QApplication>
#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int column = data[0] % 8;
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    QVector<short> samples;
    try {
        zel::session::DataCSVDoc doc(nullptr, -1, 0, -1, column, -1, false);
        doc.setSamples(&samples);
        doc.read(&buffer);
    } catch (const zel::Exception&) {
        // Refusing a damaged file is a right answer.
    }
    return 0;
}
