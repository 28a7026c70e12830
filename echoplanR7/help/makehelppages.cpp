// Writes the help resource's pages: the hand-written ones of resources/help,
// then one page per help page that a parameter names, made from the display
// names, help texts, units and limits of the parameters of a file of every
// product in every class of its probes, wedges, scans, parts and welds, and
// of the preferences; and the .qrc that lists them all. Every page is written
// under "help/" and under "<family>/help/" for each product family, the path
// the configuration's item model asks for; the made pages once in English
// ("help/en/") and once in each other offered language ("help/<code>/").
//   makehelppages <hand-written folder> <output folder>
#include "echoplanR7/shell/helppagecatalogue.h"

#include "paramsys/prefs.h"
#include "ylib/logger.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPair>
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


// Writes the pages of one language (a Prefs::Language value) under
// "help/<folder>/" and under each family, adding their paths to entries;
// false after a failure, told. The English hand-written pages are the set:
// a language's own page ("<written>/<folder>/<page>") stands in for the
// English one where there is one, the English one elsewhere, so that links
// hold. The other languages' folders (folders) are theirs alone.
bool writeLanguage(const QString& written, const QString& out, int language, const QString& folder,
                   const QStringList& folders, const QString& scratch, QStringList& entries)
{
    HelpPageCatalogue catalogue;
    catalogue.collectFromEveryProduct(scratch, language);
    const QString english = QStringLiteral("help/en/");
    const QString own = QStringLiteral("help/") + folder + QLatin1Char('/');
    QDirIterator it(written, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString source = it.next();
        QString page = QStringLiteral("help/") + QDir(written).relativeFilePath(source);
        const QString top = page.section(QLatin1Char('/'), 1, 1);
        if (top != QLatin1String("en") && folders.contains(top))
            continue;
        if (page.startsWith(english)) {
            const QString rest = page.mid(english.size());
            const QString translated = written + QLatin1Char('/') + folder + QLatin1Char('/') + rest;
            if (QFileInfo(translated).isFile())
                source = translated;
            page = own + rest;
        }
        for (const QString& family : catalogue.families()) {
            const QString prefix = family.isEmpty() ? QString() : family + QLatin1Char('/');
            const QString relative = prefix + page;
            if (entries.contains(relative))
                continue;
            const QString target = out + QLatin1Char('/') + relative;
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::remove(target);
            if (!QFile::copy(source, target)) {
                std::fprintf(stderr, "makehelppages: cannot copy %s\n", qPrintable(source));
                return false;
            }
            entries << relative;
        }
    }
    const QMap<QString, QList<HelpPageCatalogue::Topic>> pages = catalogue.resourcePages();
    for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
        QString relative = page.key();
        const int at = relative.indexOf(english);
        if (at >= 0 && (at == 0 || relative.at(at - 1) == QLatin1Char('/')))
            relative.replace(at, english.size(), own);
        else if (folder != QLatin1String("en"))
            continue;
        if (entries.contains(relative))
            continue;
        if (!writeText(out + QLatin1Char('/') + relative, HelpPageCatalogue::pageHtml(page.value()))) {
            std::fprintf(stderr, "makehelppages: cannot write %s\n", qPrintable(relative));
            return false;
        }
        entries << relative;
    }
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
    // Quiet: the walk puts cursors in files without acquisition, whose
    // positions cannot be placed, and tries the probe family's abstract
    // class; both are reported and refused, and neither changes a page.
    zel::logger::setLevel(zel::logger::LevelNone);
    QTemporaryDir scratch;
    app.setProperty("MyFilesPath", scratch.path());

    // English first, then each offered language under "help/<code>/" with
    // the program's catalogues of that language and its own hand-written
    // pages where it has them.
    QList<QPair<int, QString>> languages;
    for (int language = 0;; ++language) {
        const QString code = zel::param::Prefs::Language::localeCode(language);
        if (code.isEmpty())
            break;
        if (language != 0 && !zel::param::Prefs::Language::isOffered(language))
            continue;
        languages << qMakePair(language, language == 0 ? QStringLiteral("en") : code);
    }
    QStringList folders;
    for (const auto& language : qAsConst(languages))
        folders << language.second;
    QStringList entries;
    for (const auto& language : qAsConst(languages)) {
        if (!writeLanguage(written, out, language.first, language.second, folders, scratch.path(), entries))
            return 1;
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
