// The "Warning Messages" table: the texts of every warning rule in warning,
// for the whole configuration, each scan and each probe.
#include "yreports/yreportmaker.h"

#include "config/config.h"
#include "config/file.h"
#include "config/inspection/rulesgroup.h"
#include "config/scans/scanlist.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

using namespace zel;

// Joins the messages of the failing rules into one string. The selectors are tried in order:
// general wins over a probe name, and a probe name over a scan name. With none of them set, or
// with null rules, the result is empty.
QString YReportMaker::warningTexts(const config::RulesGroup* rules, bool general, const QString& probeName,
                                   const QString& scanName)
{
    QString texts;
    if (!rules)
        return texts;
    for (const config::Rule* rule : rules->failingRules()) {
        QStringList list;
        if (general)
            list = rule->generalMessages();
        else if (!probeName.isEmpty())
            list = rule->probeMessages(probeName);
        else if (!scanName.isEmpty())
            list = rule->scanMessages(scanName);
        // Each text is closed by a semicolon, the mark at which warningsTable splits the string
        // again.
        for (const QString& text : list)
            texts += text + QLatin1Char(';');
    }
    return texts;
}

YReportMaker::ReportTable YReportMaker::warningsTable()
{
    QStringList subjects{QCoreApplication::translate("ReportMsg", "Warning Messages")};
    QStringList texts{QCoreApplication::translate("ReportMsg", "Value")};
    auto add = [&](const QString& subject, const QString& joined) {
        // "A;B;" becomes two rows with the same subject; the empty piece after the last semicolon
        // is skipped.
        for (const QString& part : joined.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            subjects << subject;
            texts << part;
        }
    };
    try {
        param::Transaction guard(true);
        config::File* f = file();
        // If the cast gives null, warningTexts returns empty strings and the table keeps only its
        // header.
        auto* rules = dynamic_cast<config::RulesGroup*>(f->generalRulesGroup());
        add(QString(), warningTexts(rules, true, QString(), QString()));
        for (const QString& scan : mScanNames) {
            const QString joined = warningTexts(rules, false, QString(), scan);
            // The scan is looked up for its short name only when it has something to report.
            if (!joined.isEmpty())
                add(QCoreApplication::translate("ReportMsg", "Scan %1").arg((*config()->scans())[scan]->uiNameShort()),
                    joined);
        }
        for (int i = 0; i < mProbeNames.size(); ++i)
            add(QCoreApplication::translate("ReportMsg", "Probe %1").arg(i + 1),
                warningTexts(rules, false, mProbeNames.at(i), QString()));
    } catch (const param::ChildNotFoundException&) {
        // A file or scan gone from the tree ends the gathering; what was
        // gathered is still shown.
    }
    return {subjects, texts};
}

bool YReportMaker::drawWarnings(int width, int& height, int x, int y)
{
    // Set first, so that a report without warnings takes up no height.
    height = 0;
    const ReportTable table = warningsTable();
    // The header counts as one entry, so fewer than two means no warnings. That is a success with
    // nothing drawn, hence true.
    if (table.first().size() < 2)
        return true;
    return drawTable(table, width, height, x, y, true, true);
}
