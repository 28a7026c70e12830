// The parameter item delegate: editors per leaf kind, clicks, keys and live
// updates that stay one undo step.
#include "modeltree.h"

#include "paramsys/model.h"
#include "paramsys/modelsortfilter.h"
#include "paramsys/paramitemdelegate.h"
#include "paramsys/validationfailureemitter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QThread>
#include <QToolTip>
#include <QWidget>

#include <gmock/gmock.h>

using namespace zel::param;
using namespace modeltest;
using UnitSystemLeaf = LeafT<zel::enums::Prefs::UnitSystem::Value>;

namespace {

// Refuses "Imperial", which it holds: its value is not among its valid choices.
class Narrowed : public UnitSystemLeaf
{
public:
    // Starts on the one value that isValidValue() refuses, which is how the leaf comes to hold
    // something outside its choices.
    Narrowed(Param* parent, const QString& name)
        : UnitSystemLeaf(parent, name, zel::enums::Prefs::UnitSystem::Value(zel::enums::Prefs::UnitSystem::Imperial))
    {
    }
    // Leaves one valid choice, so the combo box ends up with two items: that one and N/A.
    bool isValidValue(const ValueType& v) const override { return v != zel::enums::Prefs::UnitSystem::Imperial; }
};

// Free text with suggestions.
class Suggested : public TextLeaf
{
public:
    using TextLeaf::TextLeaf;
    // Given with zeta before alpha, so the sorted order seen in the editor cannot come from here.
    // The first text of each pair is the one shown, the second the value written.
    Leaf::ChoiceList choices(bool) const override
    {
        return {Leaf::Choice(QStringLiteral("zeta"), QStringLiteral("z")),
                Leaf::Choice(QStringLiteral("alpha"), QStringLiteral("a"))};
    }
};

// A length whose writes take as long as the test says.
class Slow : public LengthLeaf
{
public:
    using LengthLeaf::LengthLeaf;
    // Length of the sleep in each write, in milliseconds. 0 means no added delay.
    int delayMs = 0;
    // Number of calls to setVariantValue(), counted whether or not the base class accepts the
    // value.
    mutable int writes = 0;
    // Sleeps in the calling thread, so whoever writes sees the delay as the duration of the write
    // itself.
    bool setVariantValue(const QVariant& value) override
    {
        ++writes;
        QThread::msleep(delayMs);
        return LengthLeaf::setVariantValue(value);
    }
};

// The reason a running acquisition gives for a crucial change.
int refuse(QString& reason)
{
    // A null string means that the caller wants no text. An empty but non-null one gets the reason
    // appended. The refusal itself is the 0 returned in both cases.
    if (!reason.isNull())
        reason += QStringLiteral("cannot change crucial settings while session is active");
    return 0;
}

// Refuses lengths above 50 mm.
class GuardedLength : public LengthLeaf
{
public:
    using LengthLeaf::LengthLeaf;
    // Looks at the value already held and not at a proposed one, so a refused value has to be
    // taken back after it was set. 50.0 itself still passes.
    int checkValue(QString& reason) const override
    {
        return value().value() > 50.0 ? refuse(reason) : LengthLeaf::checkValue(reason);
    }
};

// Refuses being turned on.
class GuardedFlag : public BoolLeaf
{
public:
    using BoolLeaf::BoolLeaf;
    // Only the on state is refused, so the leaf can be created with false and stays valid until a
    // click turns it on.
    int checkValue(QString& reason) const override
    {
        return value().value() ? refuse(reason) : BoolLeaf::checkValue(reason);
    }
};

// A length that cannot be negative, as a part's thickness.
class Thickness : public LengthLeaf
{
public:
    using LengthLeaf::LengthLeaf;
    // The lower limit lies above zero, so a typed -5 becomes 0.25 and not 0.
    zel::datatype::Length min() const override { return 0.25; }
    zel::datatype::Length max() const override { return 4000.0; }
    // Set: no valid value, as a gate's reading before the gate triggers.
    bool noReading = false;
    // With noReading set the value itself stays as it is and only the check fails. The reason
    // replaces the caller's text, where refuse() adds to it.
    int checkValue(QString& reason) const override
    {
        if (!noReading)
            return LengthLeaf::checkValue(reason);
        if (!reason.isNull())
            reason = QStringLiteral("no echo in the gate");
        return 0;
    }
};

// Adds its own leaves under h of the inherited tree and puts a model and a delegate on top. There
// is no view, so the tests play its part: they create and fill editors through open(), commit with
// setModelData() and close with closeEditor.
class DelegateTest : public ModelTree
{
protected:
    void SetUp() override
    {
        // Has to come first: it provides the tree and the branch h that the leaves below are added
        // to.
        ModelTree::SetUp();
        {
            Transaction guard;
            narrowed = new Narrowed(h, QStringLiteral("narrowed"));
            suggested = new Suggested(h, QStringLiteral("suggested"), QStringLiteral("free"));
            flag = new BoolLeaf(h, QStringLiteral("flag"), false);
            slow = new Slow(h, QStringLiteral("slow"), zel::datatype::Length(10.0));
            // Lets an open editor write before it is committed, which the undo and coalescing
            // tests on this leaf rely on.
            slow->setWidgetProperties(Param::WP_LIVE_UPDATED);
            guardedLength = new GuardedLength(h, QStringLiteral("guardedLength"), zel::datatype::Length(10.0));
            guardedFlag = new GuardedFlag(h, QStringLiteral("guardedFlag"), false);
            thickness = new Thickness(h, QStringLiteral("thickness"), zel::datatype::Length(10.0));
        }
        // The undo tests compare stack depths on h. The call comes after the block, when the new
        // leaves are already committed.
        Transaction::enableUndoOnBranch(*h);
        model = std::make_unique<Model>(tree, nullptr, QStringLiteral("m"));
        // Puts the value in column 1, the column that cell() and the filter test ask for.
        model->setPropertyColumns({"uiNameLong", "value"});
        // The 28 comes back as the row height from sizeHint(), which the test on numbers checks.
        delegate = std::make_unique<ParamItemDelegate>(nullptr, 28);
        parent = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // Taken down from the top: the delegate, then parent with the editors still open in it,
        // then the model, and last the tree that the model shows.
        delegate.reset();
        parent.reset();
        model.reset();
        ModelTree::TearDown();
    }
    // Gives the value cell of the parameter at a path. A path that is not found is recorded as a
    // failure, but the test goes on with the index returned.
    QModelIndex cell(const QString& path)
    {
        bool ok = false;
        const QModelIndex index = model->indexFromPath(path, &ok, 1);
        EXPECT_TRUE(ok);
        return index;
    }
    // Does what a view does when editing starts: creates the editor, installs the delegate as its
    // event filter and fills it from the model. Returns null, with a failure recorded, if the
    // editor is not a W, so callers assert the pointer before they use it.
    template <class W> W* open(const QModelIndex& index)
    {
        QWidget* editor = delegate->createEditor(parent.get(), QStyleOptionViewItem(), index);
        auto* typed = qobject_cast<W*>(editor);
        EXPECT_NE(typed, nullptr);
        if (!typed)
            return nullptr;
        // Key presses in the editor, such as Escape, reach the delegate through this filter.
        editor->installEventFilter(delegate.get());
        delegate->setEditorData(editor, index);
        return typed;
    }
    QString displayText(const QModelIndex& index)
    {
        // The using declaration makes initStyleOption accessible, so that a pointer to it can be
        // formed. That pointer has the type of a ParamItemDelegate member and can be applied to
        // the real delegate.
        struct Access : ParamItemDelegate {
            using ParamItemDelegate::initStyleOption;
            using ParamItemDelegate::ParamItemDelegate;
        };
        QStyleOptionViewItem option;
        // Through a member pointer: a downcast to a class the object is not
        // of would be undefined.
        (delegate.get()->*(&Access::initStyleOption))(&option, index);
        return option.text;
    }

    // These point at the leaves that SetUp() puts under h; TearDown() does not delete them one by
    // one.
    Narrowed* narrowed = nullptr;
    Suggested* suggested = nullptr;
    BoolLeaf* flag = nullptr;
    Slow* slow = nullptr;
    GuardedLength* guardedLength = nullptr;
    GuardedFlag* guardedFlag = nullptr;
    Thickness* thickness = nullptr;
    std::unique_ptr<Model> model;
    std::unique_ptr<ParamItemDelegate> delegate;
    std::unique_ptr<QWidget> parent;
};

TEST(InvalidIcon, IsASixteenPixelResource)
{
    QIcon icon(QStringLiteral(":/icons/invalid.png"));
    ASSERT_FALSE(icon.isNull());
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
        const QPixmap pixmap = icon.pixmap(QSize(16, 16), mode, QIcon::Off);
        EXPECT_EQ(pixmap.size(), QSize(16, 16));
    }
    // QIcon scales a larger picture down to the size asked for, so the pixmaps above do not prove
    // the size of the resource. Loading it as an image does.
    const QImage image(QStringLiteral(":/icons/invalid.png"));
    EXPECT_EQ(image.size(), QSize(16, 16));
}

TEST_F(DelegateTest, AValueWithoutValidChoiceGetsAnNAItem)
{
    const QModelIndex index = cell(QStringLiteral("h/narrowed"));
    auto* combo = open<QComboBox>(index);
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("N/A"));
    // The item shows N/A but carries the real value as its data, so the refused value is not lost
    // in the editor.
    EXPECT_EQ(combo->itemData(1), narrowed->variantValue());
    // lineEdit() is null on a combo box that is not editable, so this one is editable and only its
    // text is locked.
    EXPECT_TRUE(combo->lineEdit()->isReadOnly());
    EXPECT_EQ(displayText(index), QStringLiteral("N/A"));
    // The list is as wide as its longest choice, not as the cell.
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_GT(combo->view()->minimumWidth(), combo->view()->fontMetrics().horizontalAdvance(combo->itemText(i)));
    combo->hidePopup();
}

TEST_F(DelegateTest, SuggestionsAreSortedAndTheTextStays)
{
    const QModelIndex index = cell(QStringLiteral("h/suggested"));
    auto* combo = open<QComboBox>(index);
    ASSERT_TRUE(combo);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_FALSE(combo->lineEdit()->isReadOnly());
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("alpha"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("zeta"));
    // free matches no suggestion, so no item is current and the edit text alone carries the value.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("free"));

    // A chosen suggestion writes its value; a typed text is written as text.
    combo->setCurrentIndex(1);
    delegate->setModelData(combo, model.get(), index);
    EXPECT_EQ(suggested->variantValue().toString(), QStringLiteral("z"));
    // setEditText() leaves the current index on zeta, so the delegate cannot go by the index
    // alone: it would write z again instead of own.
    combo->setEditText(QStringLiteral("own"));
    delegate->setModelData(combo, model.get(), index);
    EXPECT_EQ(suggested->variantValue().toString(), QStringLiteral("own"));
}

TEST_F(DelegateTest, NumbersGetLimitsStepDecimalsAndUnit)
{
    const QModelIndex index = cell(QStringLiteral("g/len"));
    auto* spin = open<QDoubleSpinBox>(index);
    ASSERT_TRUE(spin);
    // The expected numbers are asked of the leaf, so this test keeps holding if the limits of a
    // length change.
    const Leaf::Traits traits = Leaf::Traits::fromVariant(len->traits(true));
    EXPECT_EQ(spin->suffix(), QStringLiteral(" mm"));
    EXPECT_DOUBLE_EQ(spin->maximum(), traits.max().toDouble());
    EXPECT_DOUBLE_EQ(spin->minimum(), traits.min().toDouble());
    EXPECT_DOUBLE_EQ(spin->singleStep(), traits.step().toDouble());
    EXPECT_EQ(spin->decimals(), traits.precision().toInt());
    EXPECT_DOUBLE_EQ(spin->value(), 10.0);

    // Out of range is written as the nearest limit.
    spin->setMaximum(traits.max().toDouble() * 10);
    spin->setValue(traits.max().toDouble() * 2);
    delegate->setModelData(spin, model.get(), index);
    EXPECT_DOUBLE_EQ(len->value().value(), traits.max().toDouble());
    EXPECT_EQ(delegate->sizeHint(QStyleOptionViewItem(), index).height(), 28);
}

// A minus sign is a key like any other: a length that cannot be negative
// takes "-5" as typed and says what it was limited to, as it does for a
// number above its maximum; it is never read as "5" without a word.
TEST_F(DelegateTest, ANegativeNumberForAPositiveLeafIsLimitedWithTheSameMessage)
{
    const QModelIndex index = cell(QStringLiteral("h/thickness"));
    struct Case
    {
        const char* typed;
        double written;
        const char* message;
    };
    // One number below the range and one above it. Each is limited to the nearer end, and the
    // message gives the typed number, both limits and the result with two decimals.
    const Case cases[] = {
        {"-5", 0.25, "thickness: -5.00 mm is out of range (min: 0.25 mm, max: 4000.00 mm), limited to 0.25 mm"},
        {"99999", 4000.0, "thickness: 99999.00 mm is out of range (min: 0.25 mm, max: 4000.00 mm), limited to 4000.00 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* spin = open<QDoubleSpinBox>(index);
        ASSERT_TRUE(spin);
        // With everything selected, the keys replace the number shown instead of being added to
        // it.
        spin->selectAll();
        QTest::keyClicks(spin, QLatin1String(c.typed));
        EXPECT_EQ(spin->cleanText(), QLatin1String(c.typed));
        // Created after the typing, so the single message counted below belongs to the commit.
        QSignalSpy said(&transactionPrivate::ValidationFailureEmitter::instance(),
                        &transactionPrivate::ValidationFailureEmitter::failReason);
        delegate->setModelData(spin, model.get(), index);
        EXPECT_DOUBLE_EQ(thickness->value().value(), c.written);
        ASSERT_EQ(said.count(), 1);
        EXPECT_EQ(said.at(0).at(0).toString().toStdString(), c.message);
        delete spin;
    }
}

// A table of readings says "--" for a reading without a valid value, as the
// view's header does, where a parameter page shows the value and its mark.
TEST_F(DelegateTest, AReadingWithoutAValidValueReadsDashesInATableOfReadings)
{
    const QModelIndex index = cell(QStringLiteral("h/thickness"));
    thickness->noReading = true;
    // Without the switch an invalid reading still shows its number. This text is kept to prove
    // that the dashes go away again once the reading is valid.
    const QString number = displayText(index);
    EXPECT_NE(number, QStringLiteral("--"));
    delegate->setInvalidReadingsAsDashes(true);
    EXPECT_EQ(displayText(index), QStringLiteral("--"));
    thickness->noReading = false;
    EXPECT_EQ(displayText(index), number);
}

TEST_F(DelegateTest, ATypedValueOutsideTheLimitsIsKeptAndTheLimitSaid)
{
    const QModelIndex index = cell(QStringLiteral("g/len"));
    const Leaf::Traits traits = Leaf::Traits::fromVariant(len->traits(true));
    const double minimum = traits.min().toDouble();
    const double maximum = traits.max().toDouble();
    struct Case
    {
        double typed;
        double written;
    };
    const Case cases[] = {{maximum + 1000.0, maximum}, {minimum - 1000.0, minimum}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* spin = open<QDoubleSpinBox>(index);
        ASSERT_TRUE(spin);
        // No decimals, so the keys are just digits and perhaps a minus sign, and the text left in
        // the editor can be compared exactly.
        const QString number = QString::number(c.typed, 'f', 0);
        spin->selectAll();
        QTest::keyClicks(spin, number);
        // The user's text stays in the editor, not cut to what fits.
        EXPECT_EQ(spin->cleanText(), number);

        QSignalSpy said(&transactionPrivate::ValidationFailureEmitter::instance(),
                        &transactionPrivate::ValidationFailureEmitter::failReason);
        delegate->setModelData(spin, model.get(), index);
        EXPECT_DOUBLE_EQ(len->value().value(), c.written);
        ASSERT_EQ(said.count(), 1);
        const QString message = said.at(0).at(0).toString();
        // Numbers as the editor and the page write them, without group
        // separators ("1000001000.00", not "1,000,001,000.00").
        const QString grouped = spin->locale().toString(c.typed, 'f', spin->decimals());
        ASSERT_NE(grouped, spin->textFromValue(c.typed));
        EXPECT_FALSE(message.contains(grouped)) << message.toStdString();
        EXPECT_THAT(message.toStdString(), ::testing::HasSubstr((spin->textFromValue(c.typed) +
                                                               QStringLiteral(" mm is out of range"))
                                                                  .toStdString()));
        EXPECT_THAT(message.toStdString(),
                    ::testing::EndsWith(("limited to " + spin->textFromValue(c.written) +
                                         QStringLiteral(" mm"))
                                            .toStdString()));
        delete spin;
    }

    // A value within the limits is written as it is, without a word.
    auto* spin = open<QDoubleSpinBox>(index);
    ASSERT_TRUE(spin);
    QSignalSpy said(&transactionPrivate::ValidationFailureEmitter::instance(),
                    &transactionPrivate::ValidationFailureEmitter::failReason);
    spin->setValue(12.0);
    delegate->setModelData(spin, model.get(), index);
    EXPECT_DOUBLE_EQ(len->value().value(), 12.0);
    EXPECT_EQ(said.count(), 0);
    delete spin;
}

// A value the tree refuses goes back, and the reason is shown beside the
// cell it was written from: typed in an editor or toggled by a click.
TEST_F(DelegateTest, ARefusedValueGoesBackWithItsReasonBesideTheCell)
{
    // Shown, and large enough for both the editor at (10, 40) and the clicked cell at (10, 80),
    // since the tooltip has to appear beside them.
    parent->resize(300, 200);
    parent->show();
    QSignalSpy refused(delegate.get(), &ParamItemDelegate::editRefused);
    const QString reason = QStringLiteral("cannot change crucial settings while session is active");

    const QModelIndex length = cell(QStringLiteral("h/guardedLength"));
    auto* spin = open<QDoubleSpinBox>(length);
    ASSERT_TRUE(spin);
    spin->setGeometry(10, 40, 100, 20);
    // 60 gets past the editor and is turned down by checkValue(), which accepts up to 50, so the
    // leaf must return to 10.
    spin->setValue(60.0);
    delegate->setModelData(spin, model.get(), length);
    EXPECT_DOUBLE_EQ(guardedLength->value().value(), 10.0);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toModelIndex(), length);
    EXPECT_TRUE(refused.at(0).at(1).toString().contains(reason)) << refused.at(0).at(1).toString().toStdString();
    EXPECT_TRUE(QToolTip::text().contains(reason)) << QToolTip::text().toStdString();
    // Hides this text, so that the later tooltip check is not answered by the tooltip of the first
    // refusal.
    QToolTip::hideText();

    // An accepted value says nothing.
    spin->setValue(20.0);
    delegate->setModelData(spin, model.get(), length);
    EXPECT_DOUBLE_EQ(guardedLength->value().value(), 20.0);
    EXPECT_EQ(refused.count(), 1);
    delete spin;

    const QModelIndex flagCell = cell(QStringLiteral("h/guardedFlag"));
    QStyleOptionViewItem option;
    option.widget = parent.get();
    option.rect = QRect(10, 80, 100, 20);
    // The point (12, 82) lies within the cell, which spans x 10 to 109 and y 80 to 99.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(12, 82), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The click counts as handled although the value is refused: the result says that the event
    // was used, not that something was written.
    EXPECT_TRUE(delegate->editorEvent(&release, model.get(), option, flagCell));
    EXPECT_FALSE(guardedFlag->variantValue().toBool());
    ASSERT_EQ(refused.count(), 2);
    EXPECT_EQ(refused.at(1).at(0).toModelIndex(), flagCell);
    EXPECT_TRUE(QToolTip::text().contains(reason)) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

TEST_F(DelegateTest, ABoolToggleOnClickOnlyWhenEditable)
{
    const QModelIndex index = cell(QStringLiteral("h/flag"));
    // A flag has no editor and no text. The click itself is the edit, so a null editor is the
    // expected result here.
    EXPECT_EQ(delegate->createEditor(parent.get(), QStyleOptionViewItem(), index), nullptr);
    EXPECT_EQ(displayText(index), QString());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_TRUE(delegate->editorEvent(&release, model.get(), QStyleOptionViewItem(), index));
    EXPECT_TRUE(flag->variantValue().toBool());
    {
        Transaction guard;
        flag->setLockState(Param::LOCKED);
    }
    // On a locked leaf the same click is left unhandled, and the flag keeps the true from the
    // first one.
    EXPECT_FALSE(delegate->editorEvent(&release, model.get(), QStyleOptionViewItem(), index));
    EXPECT_TRUE(flag->variantValue().toBool());
}

TEST_F(DelegateTest, EscapeInALiveEditRestoresTheValueAsOneUndoStep)
{
    // Taken before the editor opens, so the checks below count only the steps that this edit adds.
    const unsigned depth = Transaction::undoStackDepth(*h);
    const QModelIndex index = cell(QStringLiteral("h/slow"));
    auto* spin = open<QDoubleSpinBox>(index);
    ASSERT_TRUE(spin);
    // A write that took long (a loaded machine) makes the next ones wait for
    // the coalescing timer: wait for the value rather than for one event pass.
    spin->setValue(12.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return slow->value().value() == 12.0; }, 2000));
    EXPECT_DOUBLE_EQ(slow->value().value(), 12.0) << "written live";
    spin->setValue(13.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return slow->value().value() == 13.0; }, 2000));
    EXPECT_DOUBLE_EQ(slow->value().value(), 13.0);
    EXPECT_EQ(Transaction::undoStackDepth(*h), depth) << "held while editing";

    // The value from the start of the edit, 10, must come back over both live writes, 12 and 13.
    QTest::keyClick(spin, Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(slow->value().value(), 10.0);
    // Going back to the old value may leave one step or none, so both are accepted. Two would mean
    // that the live writes were recorded singly.
    const unsigned after = Transaction::undoStackDepth(*h);
    EXPECT_LE(after, depth + 1) << "at most one step for the whole edit";

    // The branch is no longer held: a later change is its own step.
    {
        Transaction guard;
        slow->setValue(zel::datatype::Length(11.0));
    }
    EXPECT_EQ(Transaction::undoStackDepth(*h), after + 1);
}

TEST_F(DelegateTest, TheHeldUndoIsReleasedOnEveryPath)
{
    // Three ways for an edit to end without a commit or Escape: the editor is deleted, the filter
    // is given its source model anew, or the delegate goes.
    enum Path { EditorDeleted, ModelReset, DelegateDeleted };
    for (Path path : {EditorDeleted, ModelReset, DelegateDeleted}) {
        SCOPED_TRACE(int(path));
        if (!delegate)
            delegate = std::make_unique<ParamItemDelegate>(nullptr, 28);
        // The editor sits on an index of this filter and not of the model itself, so setting the
        // source model again can reset the filter under an open editor. The filter shows slow
        // alone, which makes row 0 its cell.
        ModelSortFilter filter(nullptr, QStringLiteral("f"), model.get());
        filter.setParams(QStringLiteral("h/slow"));
        const unsigned depth = Transaction::undoStackDepth(*h);
        auto* spin = open<QDoubleSpinBox>(filter.index(0, 1));
        ASSERT_TRUE(spin);
        // Relative to the current value, because each round leaves the leaf higher than it found
        // it and a fixed number might change nothing.
        spin->setValue(spin->value() + 1.0);
        QCoreApplication::processEvents();
        EXPECT_EQ(Transaction::undoStackDepth(*h), depth) << "held";
        if (path == EditorDeleted)
            delete spin;
        else if (path == ModelReset)
            filter.setSourceModel(model.get());
        else
            delegate.reset();
        // When the hold ends, the live write turns into exactly one undo step.
        EXPECT_EQ(Transaction::undoStackDepth(*h), depth + 1);
        {
            Transaction guard;
            slow->setValue(zel::datatype::Length(slow->value().value() + 1.0));
        }
        EXPECT_EQ(Transaction::undoStackDepth(*h), depth + 2) << "no longer held";
        // In the first path the editor is already gone. In the other two it outlives the reset or
        // the delegate, and the test deletes it.
        if (path != EditorDeleted)
            delete spin;
    }
}

TEST_F(DelegateTest, SlowLiveUpdatesWaitForQuiet)
{
    // At 30 ms a write, the delegate stops writing each change at once and holds back the ones
    // that follow.
    slow->delayMs = 30;
    auto* spin = open<QDoubleSpinBox>(cell(QStringLiteral("h/slow")));
    ASSERT_TRUE(spin);
    spin->setValue(11.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(slow->writes, 1) << "the first change is written at once";
    spin->setValue(12.0);
    QCoreApplication::processEvents();
    spin->setValue(13.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(slow->writes, 1) << "later ones wait";
    QElapsedTimer clock;
    clock.start();
    // Waits in short steps, so the event loop runs and the delayed write can fire. The limit of
    // 2000 ms turns a write that never comes into a failure instead of a hang.
    while (slow->writes < 2 && clock.elapsed() < 2000)
        QTest::qWait(10);
    // Three changes give two writes: 11 at once, then 13 after the pause. The 12 in between is
    // never written.
    EXPECT_EQ(slow->writes, 2);
    // The measured time includes the 30 ms that the second write itself takes, so about half of
    // the 60 is waiting.
    EXPECT_GE(clock.elapsed(), 60);
    EXPECT_DOUBLE_EQ(slow->value().value(), 13.0);
    slow->delayMs = 0;
    spin->setValue(14.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(slow->writes, 3) << "after the quiet write, at once again";
    // Ends the live edit through the delegate's own signal, emitted here by the test. Unlike
    // Escape, this puts no earlier value back.
    emit delegate->closeEditor(spin, QAbstractItemDelegate::NoHint);
    EXPECT_DOUBLE_EQ(slow->value().value(), 14.0) << "closing keeps the last live value";
}

TEST_F(DelegateTest, TypingWritesOnCommitArrowsAtOnce)
{
    const QModelIndex index = cell(QStringLiteral("h/slow"));
    auto* spin = open<QDoubleSpinBox>(index);
    ASSERT_TRUE(spin);
    spin->selectAll();
    // Typing must not write even on a live leaf, or unfinished numbers such as 2 and 25 would
    // reach it before 25.5 is complete.
    QTest::keyClicks(spin, QStringLiteral("25.5"));
    QCoreApplication::processEvents();
    EXPECT_EQ(slow->writes, 0);
    delegate->setModelData(spin, model.get(), index);
    EXPECT_DOUBLE_EQ(slow->value().value(), 25.5);
    // An arrow key steps to a complete number, so it is written without a commit and the leaf
    // moves above 25.5.
    QTest::keyClick(spin, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_GT(slow->value().value(), 25.5);
    emit delegate->closeEditor(spin, QAbstractItemDelegate::NoHint);
}

TEST_F(DelegateTest, InvalidCellsShowTheMark)
{
    // A plain Qt model with no parameter behind it and nothing but ValidRole set to false, so the
    // mark must come from that role alone.
    QStandardItemModel plain(1, 1);
    plain.setData(plain.index(0, 0), false, Model::ValidRole);
    QStyleOptionViewItem option;
    struct Access : ParamItemDelegate {
        using ParamItemDelegate::initStyleOption;
        using ParamItemDelegate::ParamItemDelegate;
    };
    (delegate.get()->*(&Access::initStyleOption))(&option, plain.index(0, 0));
    EXPECT_TRUE(option.features.testFlag(QStyleOptionViewItem::HasDecoration));
    EXPECT_EQ(option.decorationSize, QSize(16, 16));
    EXPECT_FALSE(option.state.testFlag(QStyle::State_Enabled)) << "not editable: drawn disabled";
}

} // namespace

// The palette given to the delegate is a copy: editors made afterwards take
// it, a later change to the caller's palette does not reach them, and editors
// made before keep their own.
TEST_F(DelegateTest, EditorsTakeTheCopiedPaletteGivenBeforeThey)
{
    const QModelIndex index = cell(QStringLiteral("g/len"));
    std::unique_ptr<QWidget> before(delegate->createEditor(parent.get(), QStyleOptionViewItem(), index));
    ASSERT_TRUE(before);
    // Kept as the reference: the first editor must still have this colour after the palette is
    // set.
    const QColor plain = before->palette().color(QPalette::Base);

    QPalette given;
    given.setColor(QPalette::Base, QColor(12, 34, 56));
    // Called by name, so setEditorPalette has to be a slot or invokable. Both sides live in one
    // thread, so the call is direct and the palette is in place when it returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(delegate.get(), "setEditorPalette", Q_ARG(QPalette, given)));
    // If the delegate held on to the caller's object instead of a copy, the next editor would show
    // this red.
    given.setColor(QPalette::Base, QColor(200, 0, 0));

    std::unique_ptr<QWidget> after(delegate->createEditor(parent.get(), QStyleOptionViewItem(), index));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->palette().color(QPalette::Base), QColor(12, 34, 56));
    EXPECT_EQ(before->palette().color(QPalette::Base), plain);
}
