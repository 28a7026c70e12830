// The value leaf's change protocol (setValue, commit, rollback, locks,
// stamps), its stored text in parameter documents, and its class identity.
#include "tst_leaft.h"

#include "paramsys/paramdoc.h"

#include <gmock/gmock.h>

using namespace zel;
using namespace zel::param;
using leaftest::LeafTest;

namespace {

using CursorLeaf = LeafT<enums::CursorType::Value>;
using LengthLeaf = LeafT<datatype::Length>;

// A length leaf that refuses values above 10, so that a change can fail
// validation.
class BoundedLength : public LengthLeaf
{
public:
    using LengthLeaf::LengthLeaf;
    // setValue() does not apply this limit: 20 is taken and reported as a change, and validation
    // refuses it when the transaction ends.
    datatype::Length max() const override { return datatype::Length(10.0); }
};

// Adds nothing to the base fixture; it gives the tests of the change protocol a suite of their
// own.
class LeafTChange : public LeafTest
{
};

TEST_F(LeafTChange, EffectiveChangeStampsMarksAndCommits)
{
    // Created outside a transaction, so Gate is already the committed value when the one below
    // begins.
    auto* leaf = new CursorLeaf(root.get(), QStringLiteral("cursor"), enums::CursorType::Gate);
    const quint64 before = leaf->changeStamp();
    {
        Transaction guard;
        EXPECT_TRUE(leaf->setValue(enums::CursorType::Box));
        EXPECT_TRUE(leaf->isAffected());
        // The stamp moves with setValue() itself, so a reader who compares stamps sees the change
        // before the commit.
        EXPECT_GT(leaf->changeStamp(), before);
        // The committed value stays until the transaction ends.
        EXPECT_EQ(leaf->oldValueString(), QStringLiteral("Gate"));
        EXPECT_EQ(leaf->toString(), QStringLiteral("Box"));
    }
    // The end of the transaction clears the mark and makes Box the committed value, which
    // oldValueString() now returns.
    EXPECT_FALSE(leaf->isAffected());
    EXPECT_EQ(leaf->oldValueString(), QStringLiteral("Box"));
    EXPECT_TRUE(*leaf == enums::CursorType::Value(enums::CursorType::Box));
}

TEST_F(LeafTChange, EqualValueIsNoChange)
{
    // The tolerance grows with the value: at 1000 it is 1e-9, so a difference of 5e-10 counts as
    // equal.
    auto* leaf = new LengthLeaf(root.get(), QStringLiteral("length"), datatype::Length(1000.0));
    const quint64 before = leaf->changeStamp();
    Transaction guard;
    // 5e-10 apart is within 1000 x 1e-12.
    EXPECT_FALSE(leaf->setValue(datatype::Length(1000.0000000005)));
    EXPECT_FALSE(leaf->setValue(datatype::Length(1000.0)));
    // A write that is found equal leaves no trace: no new stamp and no place among the changes of
    // the transaction.
    EXPECT_EQ(leaf->changeStamp(), before);
    EXPECT_FALSE(leaf->isAffected());
}

TEST_F(LeafTChange, LockedLeafRefusesEveryWrite)
{
    auto* leaf = new CursorLeaf(root.get(), QStringLiteral("cursor"));
    leaf->setLockState(Param::LOCKED);
    // Taken after locking, so that the comparison at the end covers the three refused writes and
    // not the change of the lock state.
    const quint64 before = leaf->changeStamp();
    Transaction guard;
    // Typed value, text and variant are separate ways into the leaf, and the lock has to stop each
    // of them.
    EXPECT_FALSE(leaf->setValue(enums::CursorType::Box));
    EXPECT_FALSE(leaf->fromString(QStringLiteral("Box")));
    EXPECT_FALSE(leaf->setVariantValue(QVariant(1u)));
    // No value was passed to the constructor, so Master is what the leaf started with.
    EXPECT_EQ(leaf->toString(), QStringLiteral("Master"));
    EXPECT_EQ(leaf->changeStamp(), before);
    EXPECT_FALSE(leaf->isAffected());
}

TEST_F(LeafTChange, FailedValidationRestoresTheCommittedValue)
{
    auto* leaf = new BoundedLength(root.get(), QStringLiteral("length"), datatype::Length(2.0));
    const quint64 before = leaf->changeStamp();
    // Outside a transaction the change is its own transaction: it reports the
    // change, then validation takes it back.
    EXPECT_TRUE(leaf->setValue(datatype::Length(20.0)));
    EXPECT_DOUBLE_EQ(leaf->value().value(), 2.0);
    // The rollback restores the value but not the stamp. Someone who read 20.0 in between holds an
    // older stamp or a different value, so the stamp must not return to its former number.
    EXPECT_GT(leaf->changeStamp(), before);

    // A bystander with no change in the failing transaction: the rollback must leave both its
    // value and its stamp alone.
    auto* untouched = new LengthLeaf(root.get(), QStringLiteral("other"), datatype::Length(1.0));
    const quint64 untouchedStamp = untouched->changeStamp();
    {
        Transaction guard;
        EXPECT_TRUE(leaf->setValue(datatype::Length(3.0)));
        // 3.0 alone would pass, but 30.0 exceeds the limit of 10. The leaf returns to the
        // committed 2.0, not to the 3.0 set in between.
        EXPECT_TRUE(leaf->setValue(datatype::Length(30.0)));
    }
    EXPECT_DOUBLE_EQ(leaf->value().value(), 2.0);
    EXPECT_EQ(leaf->oldValueString(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(untouched->value().value(), 1.0);
    EXPECT_EQ(untouched->changeStamp(), untouchedStamp);
}

TEST_F(LeafTChange, ValueSetBackStillCountsAsChanged)
{
    auto* leaf = new LengthLeaf(root.get(), QStringLiteral("length"), datatype::Length(2.0));
    Transaction guard;
    EXPECT_TRUE(leaf->setValue(datatype::Length(3.0)));
    // Compared with the current 3.0 and not with the committed 2.0, so it counts as a change and
    // returns true. The leaf stays marked although the value is back where it began.
    EXPECT_TRUE(leaf->setValue(datatype::Length(2.0)));
    EXPECT_TRUE(leaf->isAffected());
}

TEST_F(LeafTChange, LeafWithoutCompanionIsItsOwnUiLeaf)
{
    auto* leaf = new LengthLeaf(root.get(), QStringLiteral("length"));
    // Callers can use uiLeaf() without a null check for such a leaf: it returns the leaf itself,
    // and no child is created for the purpose.
    EXPECT_EQ(leaf->uiLeaf(), leaf);
    EXPECT_TRUE(leaf->children().isEmpty());
    EXPECT_THROW(leaf->forceUiUnit(UnitMicrosecond), Exception);
    // EXPECT_THROW checks just the type, so the call is made again to look at the message and the
    // severity. The message starts with the path, which tells which leaf was asked.
    try {
        leaf->forceUiUnit(UnitMicrosecond);
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(leaf->path() + QStringLiteral(" has no LeafUI instance")));
        EXPECT_EQ(e.severity(), Exception::SeverityFatal);
    }
}

// Runs one value kind through a rollback and then a commit. The values a and b must differ both
// for the leaf's comparison and as text, or setValue(b) would return false and the last text check
// would fail.
template <class T> void commitAndRollBack(Param* root, const T& a, const T& b)
{
    // The instances share these lines, so a failure needs the class name to tell which value kind
    // it belongs to.
    SCOPED_TRACE(LeafT<T>::staticClassName().toStdString());
    // Both leaves are created outside a transaction, so a is committed and the rollback below does
    // not undo their creation.
    auto* leaf = new LeafT<T>(root, QStringLiteral("kind"), a);
    auto* spoiler = new BoundedLength(root, QStringLiteral("spoiler"), datatype::Length(1.0));
    const QString textOfA = leaf->toString();
    {
        // Another leaf's failed validation takes this change back too.
        Transaction guard;
        EXPECT_TRUE(leaf->setValue(b));
        // 99 is over the limit of 10, so validation fails although b is a valid value for the
        // other leaf.
        spoiler->setValue(datatype::Length(99.0));
    }
    EXPECT_TRUE(LeafValue<T>::same(leaf->value(), a));
    EXPECT_EQ(leaf->toString(), textOfA);
    {
        Transaction guard;
        // The same write as before, now without the spoiler: this time b is kept.
        EXPECT_TRUE(leaf->setValue(b));
    }
    EXPECT_TRUE(LeafValue<T>::same(leaf->value(), b));
    // Equal again after the commit, as the committed value has caught up with the current one.
    EXPECT_EQ(leaf->oldValueString(), leaf->toString());
    EXPECT_NE(leaf->toString(), textOfA);
    // The next call creates leaves with the same two names under the same root, so these must be
    // gone first.
    Transaction guard;
    delete leaf;
    delete spoiler;
}

TEST_F(LeafTChange, EveryValueKindCommitsAndRollsBack)
{
    Param* r = root.get();
    commitAndRollBack<enums::CursorType::Value>(r, enums::CursorType::Gate, enums::CursorType::Box);
    commitAndRollBack<BaseType<bool>>(r, false, true);
    commitAndRollBack<BaseType<int>>(r, -3, 4);
    // The largest 32-bit unsigned value, which a detour through a signed int would not preserve.
    commitAndRollBack<BaseType<unsigned int>>(r, 3u, 4294967295u);
    // Differ in case alone: a comparison that ignored case would find no change, and setValue()
    // would return false.
    commitAndRollBack<BaseType<QString>>(r, QStringLiteral("a"), QStringLiteral("A"));
    commitAndRollBack<BaseType<QHostAddress>>(
        r, QHostAddress(QStringLiteral("10.0.0.1")), QHostAddress(QStringLiteral("::1")));
    commitAndRollBack<datatype::Length>(r, datatype::Length(1.0), datatype::Length(1.5));
    commitAndRollBack<datatype::Angle>(r, datatype::Angle(-90.0), datatype::Angle(90.0));
    commitAndRollBack<datatype::Percent>(r, datatype::Percent(10.0), datatype::Percent(10.5));
    // The same two numbers swapped, so the comparison has to go component by component.
    commitAndRollBack<datatype::Size2d>(r, datatype::Size2d(1, 2), datatype::Size2d(2, 1));
    // Just the last component differs, so a comparison that stopped after two would miss the
    // change.
    commitAndRollBack<datatype::Point3d>(r, datatype::Point3d(1, 2, 3), datatype::Point3d(1, 2, 4));
    // One second apart, the smallest step that the stored text of a date shows.
    commitAndRollBack<datatype::DateTime>(
        r, QDateTime(QDate(2013, 5, 7), QTime(14, 3, 9)), QDateTime(QDate(2013, 5, 7), QTime(14, 3, 10)));
}

// --- stored text ---

class LeafTDocument : public LeafTest
{
protected:
    // Saves the root, sets every leaf to something else, restores: the leaves
    // come back with their saved values.
    void roundTrip(const QList<Leaf*>& leaves, const QStringList& others)
    {
        // Takes the values as they are now, so it has to be built before the leaves are changed.
        ParamDoc doc(root.get(), ParamDoc::normal);
        QStringList saved;
        for (Leaf* leaf : leaves)
            saved << leaf->toString();
        {
            Transaction guard;
            // Text i belongs to leaf i, so others must be at least as long as leaves. The result
            // of fromString() is not checked: a text the leaf can't read would leave the saved
            // value in place and the comparison without meaning.
            for (int i = 0; i < leaves.size(); ++i)
                leaves[i]->fromString(others.at(i));
        }
        {
            Transaction guard;
            doc.restore(root.get());
        }
        for (int i = 0; i < leaves.size(); ++i) {
            SCOPED_TRACE(leaves[i]->objectName().toStdString());
            // Compares text and not values: one third is stored with 15 digits, so the restored
            // number may differ from the original in its last bits while the text is the same.
            EXPECT_EQ(leaves[i]->toString(), saved.at(i));
        }
    }
};

TEST_F(LeafTDocument, LeafValueTextPerValueKind)
{
    struct Case
    {
        Leaf* leaf;
        const char* text;
    };
    Transaction guard;
    // Numbers are written with up to 15 significant digits: one third ends after 15 threes,
    // 1234567.891 stays as it is, and 1e16 and 1e-5 go over to exponents. Several components are
    // joined by commas without spaces. The smallest int is written as a subtraction because
    // 2147483648 does not fit into an int.
    const Case cases[] = {
        { new CursorLeaf(root.get(), QStringLiteral("cursor"), enums::CursorType::CrossHair), "Cross hair" },
        { new LeafT<BaseType<bool>>(root.get(), QStringLiteral("flag"), true), "true" },
        { new LeafT<BaseType<int>>(root.get(), QStringLiteral("count"), -2147483647 - 1), "-2147483648" },
        { new LeafT<BaseType<unsigned int>>(root.get(), QStringLiteral("qty"), 4294967295u), "4294967295" },
        { new LeafT<BaseType<QString>>(root.get(), QStringLiteral("name"), QStringLiteral("a b")), "a b" },
        { new LeafT<BaseType<QHostAddress>>(
              root.get(), QStringLiteral("host"), QHostAddress(QStringLiteral("10.0.0.2"))),
            "10.0.0.2" },
        { new LengthLeaf(root.get(), QStringLiteral("length"), datatype::Length(1.0 / 3.0)),
            "0.333333333333333" },
        { new LeafT<datatype::Angle>(root.get(), QStringLiteral("angle"), datatype::Angle(1e16)), "1e+16" },
        { new LeafT<datatype::Percent>(root.get(), QStringLiteral("percent"), datatype::Percent(12.5)),
            "12.5" },
        { new LeafT<datatype::Size2d>(root.get(), QStringLiteral("size"), datatype::Size2d(1234567.891, 0.5)),
            "1234567.891,0.5" },
        { new LeafT<datatype::Point3d>(root.get(), QStringLiteral("point"), datatype::Point3d(0.1, -2, 1e-5)),
            "0.1,-2,1e-05" },
        { new LeafT<datatype::DateTime>(
              root.get(), QStringLiteral("when"), QDateTime(QDate(2013, 5, 7), QTime(14, 3, 9))),
            "2013-05-07 14:03:09" },
    };
    // Built after the leaves, so that they are part of it. The transaction is still open, hence
    // the document shows current values and does not wait for a commit.
    ParamDoc doc(root.get(), ParamDoc::normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A leaf is stored as an element named after its object name, so the names above must be
        // distinct: firstChildElement() returns the first match. For a missing element attribute()
        // returns an empty string, and the comparison fails without a crash.
        const QDomElement element = doc.documentElement().firstChildElement(c.leaf->objectName());
        EXPECT_EQ(element.attribute(QStringLiteral("leafValue")), QString::fromUtf8(c.text));
    }
}

TEST_F(LeafTDocument, SavedValuesLoadBack)
{
    Transaction guard;
    // The string begins and ends with a space, which must survive both saving and loading.
    QList<Leaf*> leaves {
        new CursorLeaf(root.get(), QStringLiteral("cursor"), enums::CursorType::CrossHair),
        new LeafT<BaseType<bool>>(root.get(), QStringLiteral("flag"), true),
        new LeafT<BaseType<unsigned int>>(root.get(), QStringLiteral("qty"), 4294967295u),
        new LeafT<BaseType<QString>>(root.get(), QStringLiteral("name"), QStringLiteral(" padded ")),
        new LeafT<BaseType<QHostAddress>>(
            root.get(), QStringLiteral("host"), QHostAddress(QStringLiteral("::1"))),
        new LengthLeaf(root.get(), QStringLiteral("length"), datatype::Length(1.0 / 3.0)),
        new LeafT<datatype::Size2d>(root.get(), QStringLiteral("size"), datatype::Size2d(1234567.891, 0.5)),
        new LeafT<datatype::Point3d>(root.get(), QStringLiteral("point"), datatype::Point3d(0.1, -2, 1e-5)),
        new LeafT<datatype::DateTime>(
            root.get(), QStringLiteral("when"), QDateTime(QDate(2013, 5, 7), QTime(14, 3, 9))),
    };
    // Nine texts in the order of the nine leaves. Each is readable for its leaf and differs from
    // the saved text, so that the restore has something to bring back.
    roundTrip(leaves,
        { QStringLiteral("Box"), QStringLiteral("false"), QStringLiteral("7"), QStringLiteral("x"),
            QStringLiteral("10.1.1.1"), QStringLiteral("5"), QStringLiteral("1,2"), QStringLiteral("1,2,3"),
            QStringLiteral("2000-01-01 00:00:00") });
}

TEST_F(LeafTDocument, UnreadableTextKeepsTheValueAndTheLoadGoesOn)
{
    Transaction guard;
    auto* cursor = new CursorLeaf(root.get(), QStringLiteral("cursor"), enums::CursorType::Gate);
    auto* length = new LengthLeaf(root.get(), QStringLiteral("length"), datatype::Length(4.0));
    ParamDoc doc(root.get(), ParamDoc::normal);
    // A QDomElement is a handle to shared data, so the attributes set through it below change the
    // document itself.
    QDomElement rootElement = doc.documentElement();
    // Differs from the valid name Gate in its first letter alone: names are matched with regard to
    // case.
    rootElement.firstChildElement(QStringLiteral("cursor"))
        .setAttribute(QStringLiteral("leafValue"), QStringLiteral("gate"));
    // A unit without a number, which the length can't read.
    rootElement.firstChildElement(QStringLiteral("length"))
        .setAttribute(QStringLiteral("leafValue"), QStringLiteral("mm"));
    // Just the restore runs inside errorLines(), so the lines collected are those of the load.
    const QStringList lines = errorLines([&] { doc.restore(root.get()); });
    EXPECT_EQ(cursor->toString(), QStringLiteral("Gate"));
    // The length comes after the cursor, and its own error line below shows that the load did not
    // stop at the first unreadable text.
    EXPECT_DOUBLE_EQ(length->value().value(), 4.0);
    // An ASSERT because at(0) and at(1) below need both lines to exist.
    ASSERT_EQ(lines.size(), 2);
    // Compares the end of the line, which leaves room for a prefix. The lines come in the order of
    // the leaves: cursor first, then length.
    EXPECT_TRUE(lines.at(0).endsWith(unreadableLine(*cursor, QStringLiteral("gate"))));
    EXPECT_TRUE(lines.at(1).endsWith(unreadableLine(*length, QStringLiteral("mm"))));
}

} // namespace
