// Arbitrary bytes as the file the program reads at start from its own
// folder: the help pages' resource file (help.rcc), taken only when every
// entry lies under the help folders. A damaged file is refused or read as
// far as it goes, never a crash; a help file that is taken adds nothing
// outside the help folders, so the translation catalogues, which load from
// the program's built-in resources only, cannot come from outside and are
// not fuzzed.
//
// Input: one byte (kept so that the stored seeds keep their meaning), then
// the file.
#include "echoplanR7/platform/helpresource.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* gDir = nullptr;
QStringList gRootBefore;

QStringList rootEntries()
{
    QStringList entries = QDir(QStringLiteral(":/")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.removeAll(QStringLiteral("help"));
    for (const QString& family : zel::platform::productFamilies()) {
        // A family's own folder may gain "help"; its other entries are the program's.
        entries.removeAll(family);
    }
    entries.sort();
    return entries;
}

void readHelp()
{
    // What the help dock does with a page: open and read it. Only the help
    // folders: walking every built-in resource would take most of the time.
    QStringList folders{QStringLiteral(":/help")};
    for (const QString& family : zel::platform::productFamilies())
        folders << QStringLiteral(":/") + family + QStringLiteral("/help");
    int read = 0;
    for (const QString& folder : qAsConst(folders)) {
        QDirIterator pages(folder, QDir::Files, QDirIterator::Subdirectories);
        while (pages.hasNext() && read < 2000) {
            QFile page(pages.next());
            if (page.open(QIODevice::ReadOnly))
                page.readAll();
            ++read;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir;
    std::atexit([] { delete gDir; });
    QDir().mkpath(gDir->filePath(QStringLiteral("bin")));
    gRootBefore = rootEntries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const QString rcc = gDir->filePath(QStringLiteral("bin/help.rcc"));
    {
        QFile file(rcc);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(bytes);
    }
    const QString registered = zel::platform::registerHelpResource(gDir->filePath(QStringLiteral("bin")));
    if (!registered.isEmpty()) {
        if (rootEntries() != gRootBefore)
            std::abort();
        readHelp();
        QResource::unregisterResource(registered);
    }
    return 0;
}
