// The fonts of the scripts beyond Latin: a family that has the script stands
// behind the interface and report fonts, and draws the language's letters.
#include "ylib/scriptfonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>

namespace {

TEST(ScriptFonts, ChineseAndCyrillicGetAFamilyWithTheirScript)
{
    struct Case
    {
        const char* code;
        QFontDatabase::WritingSystem script;
        const char* letters;
    };
    const Case cases[] = {
        { "zh_CN", QFontDatabase::SimplifiedChinese, "扫描增益" },
        { "ru", QFontDatabase::Cyrillic, "Усиление" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        if (QFontDatabase().families(c.script).isEmpty())
            GTEST_SKIP() << "no font of the script is installed (debian-packages.txt lists one)";
        const QString family = zel::gui::useScriptFonts(QLatin1String(c.code));
        ASSERT_FALSE(family.isEmpty());
        EXPECT_TRUE(QFontDatabase().writingSystems(family).contains(c.script));
        // Qt keeps the substitutes in lower case.
        EXPECT_TRUE(QFont::substitutes(QStringLiteral("Arial")).contains(family, Qt::CaseInsensitive));
        // Every letter has a glyph in the family behind the report font.
        const QRawFont raw = QRawFont::fromFont(QFont(family, 12));
        for (const QChar letter : QString::fromUtf8(c.letters))
            EXPECT_TRUE(raw.supportsCharacter(letter)) << QString(letter).toStdString();
    }
    // Latin scripts need nothing more.
    EXPECT_TRUE(zel::gui::useScriptFonts(QStringLiteral("hu")).isEmpty());
    EXPECT_TRUE(zel::gui::useScriptFonts(QStringLiteral("fr")).isEmpty());
}

} // namespace
