#include "echoplanR7/shell/helpdisplaydock.h"

#include "ylib/logexceptions.h"

#include <QAction>
#include <QDir>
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

void HelpDisplayDock::setHtml(const QString& htmlPageURL)
{
    zel::logger::logExceptions(QStringLiteral("HelpDisplayDock::setHtml"), [&] {
        if (htmlPageURL.startsWith(QLatin1String("<html>")))
            mBrowser->setHtml(htmlPageURL);
        else
            mBrowser->setSource(QUrl(QStringLiteral("qrc:/") + htmlPageURL));
    });
}
