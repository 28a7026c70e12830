/*
 * Shows either an HTML text or a page of the help resource in one text browser. setHtml decides
 * which, and swaps a page's path for the one from localisedPage when the resource holds that
 * translation. Pages are looked up through ":/" and loaded through "qrc:/", two spellings of the
 * same resource root.
 */
#include "echoplanR7/shell/helpdisplaydock.h"

#include "ylib/logexceptions.h"
#include "ylib/translators.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTextBrowser>
#include <QUrl>

HelpDisplayDock::HelpDisplayDock(QWidget* parent, const QString& name)
    : QDockWidget(parent)
    , mBrowser(new QTextBrowser(this))
{
    setObjectName(name);
    mBrowser->setObjectName(name + QStringLiteral("_browser"));
    setWindowTitle(tr("Help"));
    setWidget(mBrowser);
    mBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mBrowser->setReadOnly(true);
    mBrowser->setAlignment(Qt::AlignCenter);
    mBrowser->setSearchPaths({QDir::currentPath()});
    mBrowser->setLineWidth(2);
    toggleViewAction()->setIcon(QIcon(QStringLiteral(":/icons/22x22/Aide/help_manual22.png")));
    toggleViewAction()->setShortcut(QKeySequence(QKeySequence::HelpContents));
}

HelpDisplayDock::~HelpDisplayDock() = default;

QString HelpDisplayDock::localisedPage(const QString& page)
{
    const QString code = zel::gui::appTranslator.language();
    const QString english = QStringLiteral("help/en/");
    const int at = page.indexOf(english);
    // The folder must stand at the start or right after a slash: with code "de",
    // "X/help/en/gate.html" becomes "X/help/de/gate.html", while "myhelp/en/gate.html" gives an
    // empty text.
    if (code.isEmpty() || code == QLatin1String("en_US") || at < 0 || (at > 0 && page.at(at - 1) != QLatin1Char('/')))
        return QString();
    return QString(page).replace(at, english.size(), QStringLiteral("help/%1/").arg(code));
}

void HelpDisplayDock::setHtml(const QString& htmlPageURL)
{
    zel::logger::logExceptions(QStringLiteral("HelpDisplayDock::setHtml"), [&] {
        if (htmlPageURL.startsWith(QLatin1String("<html>"))) {
            mBrowser->setHtml(htmlPageURL);
            return;
        }
        // An item without a page, or a page the resource lacks, would leave
        // the browser blank: the index or a line saying so instead.
        const QString index = QStringLiteral("help/en/index.html");
        QString page = htmlPageURL;
        if (page.isEmpty() && QFile::exists(QStringLiteral(":/") + index))
            page = index;
        // The interface language's page where the resource has one.
        const QString language = localisedPage(page);
        // The index chosen for an empty path passes through here too, so it is translated like any
        // other page. Without a translated file the English path stays.
        if (!language.isEmpty() && QFile::exists(QStringLiteral(":/") + language))
            page = language;
        if (!page.isEmpty() && QFile::exists(QStringLiteral(":/") + page)) {
            mBrowser->setSource(QUrl(QStringLiteral("qrc:/") + page));
            return;
        }
        // Drops the address of the page shown before, so that the browser does not keep it as the
        // source of the message.
        mBrowser->setSource(QUrl());
        mBrowser->setHtml(QStringLiteral("<p><i>%1</i></p>").arg(tr("This item has no help page.").toHtmlEscaped()));
    });
}
