// Unit symbols: the table's texts, their spacing and their translation.
#include "paramsys/unit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace zel::param;

namespace {

// Checks unitToString() against a table of expected texts with and without spacing, then under
// right-to-left layout and with a translator installed. Both tests change application-wide state,
// so each sets it back before ending; EXPECT failures don't return early and skip that.
struct Case
{
    Unit unit;
    const char* plain;
    const char* spaced;
};

TEST(UnitSymbols, TextsAndSpacing)
{
    // UnitNoSymbol still yields the space when spacing is asked for; UnitNone yields nothing.
    const Case cases[] = {
        {UnitNone, "", ""},
        {UnitNoSymbol, "", " "},
        {UnitMillimetre, "mm", " mm"},
        {UnitPercent, "%", "%"},
        {UnitDegree, "°", "°"},
        {UnitDegreeCelsius, "°C", "°C"},
        {UnitKilobyte, "KB", " KB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.unit));
        EXPECT_EQ(unitToString(c.unit, false), QString::fromUtf8(c.plain));
        EXPECT_EQ(unitToString(c.unit, true), QString::fromUtf8(c.spaced));
    }
    EXPECT_EQ(unitToString(UnitMicrosecond, false), QString::fromUtf8("\u00b5s"));
    // The micro sign is two bytes in UTF-8 but one QChar: with "s" that makes 2, where a Latin-1
    // decoding would give 3.
    EXPECT_EQ(unitToString(UnitMicrosecond, false).size(), 2);
    EXPECT_EQ(unitToString(UnitOhm, false), QString(QChar(0x03a9)));

    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Right-to-left layout moves the space behind the symbol.
    EXPECT_EQ(unitToString(UnitMillimetre, true), QStringLiteral("mm "));
    EXPECT_EQ(unitToString(UnitPercent, true), QStringLiteral("%"));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Translates "mm" of the context "Unit" only.
class UnitTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "Unit" && QByteArray(source) == "mm")
            return QStringLiteral("MM");
        // A null string means "not translated", so Qt falls back to the source text.
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(UnitSymbols, ATranslationReplacesTheSymbol)
{
    UnitTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(unitToString(UnitMillimetre, true), QStringLiteral(" MM"));
    EXPECT_EQ(unitToString(UnitMillimetre, false), QStringLiteral("MM"));
    QCoreApplication::removeTranslator(&translator);
    // Passes only if the text is looked up anew on each call.
    EXPECT_EQ(unitToString(UnitMillimetre, false), QStringLiteral("mm"));
}

} // namespace
