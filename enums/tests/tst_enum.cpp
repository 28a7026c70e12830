/*
 * Checks the typed wrapper around an enumeration: its texts, exact text lookup, comparisons, size
 * and translated texts. A wrapper can hold a number outside its enumeration, and its text then
 * names the type and the number instead of failing. Lookup writes its result through the first
 * argument and reports success separately. The translation test installs a translator for the
 * whole application and removes it before it ends.
 */
#include "enums/catalogue.h"
#include "enums/enum.h"
#include "enums/enumvalue.h"
#include "enums/viewenums.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <atomic>
#include <limits>
#include <thread>

using namespace zel::enums;

// 17 is the first number past the last cursor type. The type name appears without its leading
// "zel::", and the number keeps its sign down to the smallest 32-bit integer.
TEST(Enum, outOfRangeValuesNameTheTypeAndNumber)
{
    EXPECT_EQ(CursorType::Value(CursorType::CrossHair).toString(), QStringLiteral("Cross hair"));
    EXPECT_EQ(CursorType::Value(17).toString(), QStringLiteral("enums::CursorType::E::17(BAD)"));
    EXPECT_EQ(CursorType::Value(-1).toString(), QStringLiteral("enums::CursorType::E::-1(BAD)"));
    EXPECT_EQ(CursorType::Value(std::numeric_limits<int>::min()).toString(),
        QStringLiteral("enums::CursorType::E::-2147483648(BAD)"));
}

TEST(Enum, fromStringIsExactAndLeavesMissesUnchanged)
{
    // Spaces, letter case and doubled blanks all count. "6" misses too, although it is the number
    // of Box, because lookup goes by text only.
    const char* const misses[] = { "Box ", " Box", "box", "BOX", "", "6", "Angular  Box" };
    for (const char* text : misses) {
        SCOPED_TRACE(text);
        CursorType::E out = CursorType::Gate;
        EXPECT_FALSE(CursorType::Value::fromString(out, QString::fromLatin1(text)));
        EXPECT_EQ(out, CursorType::Gate);
    }
    CursorType::E out = CursorType::Gate;
    EXPECT_TRUE(CursorType::Value::fromString(out, QStringLiteral("Angular Box")));
    EXPECT_EQ(out, CursorType::AngularBox);
}

// Two values share this text. Writing either gives the same text, but reading it back gives
// ThicknessBScanEnc, so ThicknessBScan doesn't survive a round trip through text.
TEST(Enum, sharedTextReadsAsTheLaterValue)
{
    View2dType::E out = View2dType::AScan;
    ASSERT_TRUE(View2dType::Value::fromString(out, QStringLiteral("Thickness B-Scan")));
    EXPECT_EQ(out, View2dType::ThicknessBScanEnc);
    EXPECT_EQ(View2dType::Value(View2dType::ThicknessBScan).toString(), QStringLiteral("Thickness B-Scan"));
    EXPECT_EQ(
        View2dType::Value(View2dType::ThicknessBScanEnc).toString(), QStringLiteral("Thickness B-Scan"));
}

TEST(Enum, valueSemantics)
{
    using V = Scan::Type::Value;
    const V conventional(Scan::Type::Conventional);
    EXPECT_EQ(conventional, Scan::Type::Conventional);
    EXPECT_EQ(Scan::Type::Conventional, conventional);
    EXPECT_NE(conventional, V(Scan::Type::TOFD));
    // The comparison is signed and accepts numbers outside the enumeration, so -1 sorts before the
    // first value.
    EXPECT_LT(V(-1), V(Scan::Type::Sectorial));
    EXPECT_GT(conventional, Scan::Type::Linear);
    EXPECT_EQ(V(2).toInt(), 2);
    const Scan::Type::E e = conventional;
    EXPECT_EQ(e, Scan::Type::Conventional);
    EXPECT_EQ(V().value(), Scan::Type::Sectorial);
    static_assert(sizeof(V) == sizeof(qint32), "one signed 32-bit integer");
}

TEST(Enum, averagingClassBehavesAsItsInstance)
{
    using C = Scan::Averaging::EClass;
    EXPECT_EQ(C(Scan::Averaging::Over16).toString(), QStringLiteral("over 16"));
    EXPECT_EQ(C(6).toString(), QStringLiteral("enums::Scan::Averaging::E::6(BAD)"));
    Scan::Averaging::E out = Scan::Averaging::Disabled;
    EXPECT_TRUE(C::fromString(out, QStringLiteral("over 32")));
    EXPECT_EQ(out, Scan::Averaging::Over32);
    // Being a separate type, EClass can have overloads or specialisations of its own, while the
    // size check keeps it as small as the plain wrapper.
    static_assert(!std::is_same<C, Scan::Averaging::Value>::value, "a type of its own");
    static_assert(sizeof(C) == sizeof(qint32), "same layout");
}

TEST(Enum, firstLookupFromTwoThreadsAgrees)
{
    // No other test looks texts of this enumeration up, so both threads race
    // on building its table.
    std::atomic<bool> go { false };
    Prefs::BrowserFilter::E results[2] = { Prefs::BrowserFilter::AllFiles, Prefs::BrowserFilter::AllFiles };
    bool found[2] = { false, false };
    auto lookUp = [&](int i) {
        // Both threads wait here until the flag is set, so that their lookups start as close
        // together as possible. Each writes only its own array element, and the results are read
        // only after both joins.
        while (!go.load())
            std::this_thread::yield();
        found[i] = Prefs::BrowserFilter::Value::fromString(results[i], QStringLiteral("Ref. A-Scan"));
    };
    std::thread a(lookUp, 0);
    std::thread b(lookUp, 1);
    go = true;
    a.join();
    b.join();
    EXPECT_TRUE(found[0]);
    EXPECT_TRUE(found[1]);
    EXPECT_EQ(results[0], Prefs::BrowserFilter::RefAScan);
    EXPECT_EQ(results[1], Prefs::BrowserFilter::RefAScan);
}

namespace {

// Marks every text translated in the enumerations' context.
class ListMemberTranslator : public QTranslator
{
public:
    // Texts from other contexts get a null string, which tells Qt that there is no translation.
    // The angle brackets make it visible that a text passed through the translator.
    QString translate(
        const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "List_Member") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // The base class reports a translator without a loaded file as empty. This one produces its
    // texts in code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(Enum, uiTextsAreTranslatedAsListMembers)
{
    // These values are created before the translator is installed, so the later checks show that
    // the translation is looked up on each call and not stored at construction.
    const CursorType::Value box(CursorType::Box);
    const zel::enums::EnumValue boxValue(QVariant::fromValue(CursorType::Box));
    const zel::enums::EnumValue badValue(QVariant::fromValue(static_cast<CursorType::E>(17)));
    EXPECT_EQ(box.toUiString(), QStringLiteral("Box"));
    EXPECT_EQ(boxValue.uiText(), QStringLiteral("Box"));

    ListMemberTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(box.toUiString(), QStringLiteral("<Box>"));
    // The wrapper sends even its text for a bad number through translation, whereas EnumValue
    // gives an empty text for the same number.
    EXPECT_EQ(CursorType::Value(17).toUiString(), QStringLiteral("<enums::CursorType::E::17(BAD)>"));
    EXPECT_EQ(boxValue.uiText(), QStringLiteral("<Box>"));
    EXPECT_EQ(badValue.uiText(), QString());
    QCoreApplication::removeTranslator(&translator);
}
