// Writes the help resource's pages: the hand-written ones of resources/help,
// then one page per help page that a parameter names, made from the display
// names and help texts of the parameters of a new configuration file and of
// the preferences; and the .qrc that lists them all.
//   makehelppages <hand-written folder> <output folder>
#include "echoplanR7/shell/helppagecatalogue.h"

#include "config/file.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "vorl/vorl.h"
#include "ylib/logger.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

bool writeText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: makehelppages <hand-written folder> <output folder>\n");
        return 2;
    }
    const QString written = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    zel::logger::setLevel(zel::logger::LevelError);
    QTemporaryDir scratch;
    app.setProperty("MyFilesPath", scratch.path());

    HelpPageCatalogue catalogue;
    catalogue.collectFromNewConfiguration(scratch.path());

    QStringList entries;
    QDirIterator it(written, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QStringLiteral("help/") + QDir(written).relativeFilePath(source);
        const QString target = out + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        if (!QFile::copy(source, target)) {
            std::fprintf(stderr, "makehelppages: cannot copy %s\n", qPrintable(source));
            return 1;
        }
        entries << relative;
    }
    for (auto page = catalogue.pages().cbegin(); page != catalogue.pages().cend(); ++page) {
        if (entries.contains(page.key()))
            continue;
        if (!writeText(out + QLatin1Char('/') + page.key(), HelpPageCatalogue::pageHtml(page.value()))) {
            std::fprintf(stderr, "makehelppages: cannot write %s\n", qPrintable(page.key()));
            return 1;
        }
        entries << page.key();
    }
    entries.sort();
    QString qrc = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
    for (const QString& entry : qAsConst(entries))
        qrc += QStringLiteral("    <file>%1</file>\n").arg(entry);
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    if (!writeText(out + QStringLiteral("/help.qrc"), qrc))
        return 1;
    std::printf("%d help pages\n", int(entries.size()));
    return 0;
}
