// What the program's catalogues of a locale say for a text, read apart from
// the application's translators, for the tests of every language's screens.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

namespace catalogues {

// Empty when neither catalogue has a finished translation.
inline QString catalogueText(const QString& code, const char* context, const char* source)
{
    for (const char* kind : { "embedded_", "echoplan_" }) {
        QTranslator catalogue;
        EXPECT_TRUE(catalogue.load(QStringLiteral(":/translations/") + QLatin1String(kind) + code));
        const QString text = catalogue.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

} // namespace catalogues
