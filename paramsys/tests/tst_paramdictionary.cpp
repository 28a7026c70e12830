// The parameter dictionary: its fixed entries and what a parameter shows
// with a key.
#include "paramsys/param.h"
#include "paramsys/paramdictionary.h"
#include "paramsys/transaction.h"

#include <gtest/gtest.h>

using namespace zel::param;

namespace {

// Checks the fixed texts kept for known keys, first straight from the dictionary and then through
// a parameter that is given the key with setTrIndex(). The first test walks a table of keys in
// which a null pointer stands for a text that must be missing. The second sets one key after
// another on a single parameter, so each step also shows that nothing is left over from the key
// before.
TEST(ParamDictionary, HoldsTheFixedEntries)
{
    struct Case { const char* key; const char* name; const char* help; const char* page; };
    const Case cases[] = {
        {"monoDamping", "Mono Pulse Damping",
         "Decreases the ultrasonic wave amplitude to help isolate peak amplitudes.",
         "help/en/inspection_mono_pulse_damping.html"},
        {"digitalFir", "Digital Filter", nullptr, nullptr},
        {"Low (0.24-7.3 MHz)", "Low (0.24-7.3 MHz)", nullptr, nullptr},
        {"generalCommentDefaultPref", "More Comment", "Additionnal User Comment", nullptr},
        {"cursorPosDeltaScanPref", "Δ Scan", "Length of the annotation in Scan axis", nullptr},
        {"defectZoneDeltaScanPref", "Δ Scan", "Length of the defect zone in Scan axis", nullptr},
        {"defectZoneAreaPref", "Area", "Area occupied by samples of the defect", nullptr},
        // Other capitals, a trailing space, an unknown key: nothing.
        {"MonoDamping", nullptr, nullptr, nullptr},
        {"digitalFir ", nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromUtf8(c.key);
        // A missing text must come back as a null QByteArray; an empty but non-null one would fail
        // here.
        auto expect = [](const QByteArray& actual, const char* expected) {
            if (expected)
                EXPECT_EQ(actual, QByteArray(expected));
            else
                EXPECT_TRUE(actual.isNull());
        };
        expect(ParamDictionary::name(key), c.name);
        expect(ParamDictionary::helpText(key), c.help);
        expect(ParamDictionary::helpFile(key), c.page);
    }
    // The size counts UTF-8 bytes: two for Δ, one for the space and four for Scan make 7.
    EXPECT_EQ(ParamDictionary::name(QStringLiteral("cursorPosDeltaScanPref")).size(), 7) << "Δ is two bytes";
}

TEST(ParamDictionary, AKeyGivesAParameterItsTexts)
{
    // The texts are read while this transaction is still open, so a new key must show at once and
    // not only after the commit.
    Transaction guard;
    Param param(nullptr, QStringLiteral("damping_x"));
    param.setTrIndex(QStringLiteral("monoDamping"));
    EXPECT_EQ(param.uiNameShort(), QStringLiteral("Mono Pulse Damping"));
    EXPECT_EQ(param.helpFile(), QStringLiteral("help/en/inspection_mono_pulse_damping.html"));
    param.setTrIndex(QStringLiteral("cursorPosDeltaDepthPref"));
    EXPECT_EQ(param.uiNameShort(), QStringLiteral("Δ Depth"));
    EXPECT_EQ(param.helpFile(), QString()) << "the earlier page goes";
    // The lower-case d makes this an unknown key, so the name falls back to the parameter's own,
    // damping_x, shown with a space for the underscore.
    param.setTrIndex(QStringLiteral("monodamping"));
    EXPECT_EQ(param.uiNameShort(), QStringLiteral("damping x"));
    EXPECT_EQ(param.helpString(), QString());
    // Sets a known key first, so that the null key after it has texts to clear.
    param.setTrIndex(QStringLiteral("monoDamping"));
    param.setTrIndex(QString());
    EXPECT_EQ(param.uiNameShort(), QStringLiteral("damping x"));
    EXPECT_EQ(param.helpString(), QString());
    EXPECT_EQ(param.trIndex(), QString());
}

} // namespace
