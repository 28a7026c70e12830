// Arbitrary bytes as the parameter paths dropped onto a measurement item
// ("application/x-layout-parampath", which another process can hand over):
// damaged data gives nothing, and what reads writes back to the same paths.
#include "paramsys/model.h"

#include "dorvutils/storedvariant.h"

#include <QCoreApplication>
#include <QDataStream>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    bool ok = false;
    const QStringList paths = zel::param::Model::pathsOfMimeData(bytes, &ok);
    if (!ok) {
        if (!paths.isEmpty())
            std::abort();
        return 0;
    }
    // Written the way the model writes them, they read back the same.
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        zel::useStoredFormat(out);
        out << paths;
    }
    bool againOk = false;
    if (zel::param::Model::pathsOfMimeData(again, &againOk) != paths || !againOk)
        std::abort();
    return 0;
}
