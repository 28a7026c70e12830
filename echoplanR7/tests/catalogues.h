// The interface language and what the program's catalogues of a locale say
// for a text, for the tests of every language's screens.
#pragma once

#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QLatin1String>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

namespace catalogues {

// Sets the interface language, as the preferences do.
inline void setLanguage(int language)
{
    zel::param::Transaction guard;
    auto* prefs = dynamic_cast<zel::param::Prefs*>(zel::param::System::instance()->prefs());
    ASSERT_NE(prefs, nullptr);
    prefs->language().setValue(zel::enums::Prefs::Language::Value(language));
}

// What the catalogues of a locale say for a text, read apart from the
// application's translators; empty when neither has a finished translation.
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
