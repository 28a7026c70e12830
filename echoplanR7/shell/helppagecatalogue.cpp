#include "echoplanR7/shell/helppagecatalogue.h"

#include "config/file.h"
#include "paramsys/param.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "vorl/vorl.h"

#include <QDir>

#include <QStringList>

bool HelpPageCatalogue::isHelpPath(const QString& page)
{
    return page.startsWith(QLatin1String("help/")) && !page.contains(QLatin1String(".."))
        && !page.contains(QLatin1Char('\\')) && !page.endsWith(QLatin1Char('/'));
}

void HelpPageCatalogue::collect(const zel::param::Param* root)
{
    if (!root)
        return;
    const QString page = root->helpFile();
    if (isHelpPath(page)) {
        QList<Topic>& topics = mPages[page];
        const Topic topic{root->uiNameLong(), root->helpString()};
        if (!topics.contains(topic))
            topics << topic;
    }
    for (const zel::param::Param* child : root->children())
        collect(child);
}

QString HelpPageCatalogue::pageHtml(const QList<Topic>& topics)
{
    QStringList body;
    const QString title = topics.isEmpty() ? QStringLiteral("Help") : topics.first().name.toHtmlEscaped();
    for (const Topic& topic : topics) {
        body << QStringLiteral("<h2>%1</h2>").arg(topic.name.toHtmlEscaped());
        QString help = topic.help.toHtmlEscaped();
        help.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
        body << QStringLiteral("<p>%1</p>").arg(help);
    }
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/><title>%1</title></head>\n<body>\n%2\n"
                          "<p><a href=\"index.html\">Contents</a></p>\n</body></html>\n")
        .arg(title, body.join(QLatin1Char('\n')));
}

void HelpPageCatalogue::collectFromNewConfiguration(const QString& scratchFolder)
{
    zel::vorl::init();
    zel::param::System::init();
    {
        zel::param::Transaction guard;
        auto* files = static_cast<zel::param::ParamList*>(zel::param::System::instance()->files());
        auto* file = static_cast<zel::config::File*>(files->addNamedChild(QStringLiteral("config_File000")));
        file->startAsNewFile(QDir(scratchFolder).filePath(QStringLiteral("help.utcfg")));
        collect(zel::param::System::instance());
        files->removeChild(file);
    }
    zel::param::System::deInit();
    zel::vorl::deInit();
}
