// The leaves cursors publish as measurements: differences of two leaves and
// values that can have no data, and the class identity of every class of the
// preferences and measurement leaves.
#include "config/inspection/leafmeasurementdiff.h"
#include "config/inspection/materiallossvalue.h"
#include "config/inspection/measureitemselection.h"
#include "config/inspection/measvalue.h"
#include "config/prefs.h"

#include "paramsys/leafinput.h"
#include "paramsys/paramlistt.h"
#include "paramsys/transaction.h"

#include <gmock/gmock.h>

#include <memory>

using namespace zel;
using param::Transaction;

namespace {

using Pool = param::ParamListT<param::Leaf>;
template <class T> using Input = param::LeafInput<T>;
using PositionDiff = config::LeafMeasurementDiff<datatype::Position>;
using PositionAbs = config::LeafMeasurementDiffAbsolute<datatype::Position>;

// A position input that counts how often its validity is asked.
class CountingInput : public Input<datatype::Position>
{
public:
    using Input<datatype::Position>::LeafInput;
    // The count goes up before the base class answers, so a question counts even when the answer
    // is false. The result is the base's own, which lets a difference built on this input judge it
    // exactly as it would a plain Input.
    bool isValid(QString& reason) const override
    {
        ++asked;
        return Input<datatype::Position>::isValid(reason);
    }
    // It has to be mutable because isValid is const and still counts. It is public so that a test
    // can set it back to 0 just before the call it wants to measure.
    mutable int asked = 0;
};

// Operands and differences live in two separate lists. A test can therefore remove an operand from
// inputs and then look at pool alone to see what became of the difference built on it.
class MeasurementLeavesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transaction guard;
        inputs = std::make_unique<Pool>(nullptr, QStringLiteral("inputs"));
        pool = std::make_unique<Pool>(nullptr, QStringLiteral("measurementsPool"));
    }
    void TearDown() override
    {
        Transaction guard;
        // The differences go before the operands they were built from. In the other order they
        // would outlive their inputs for a moment, which is the special situation
        // InputDestroyedOutsideATransaction sets up on purpose.
        pool.reset();
        inputs.reset();
    }
    // Makes an operand and hands back a plain pointer for the test to work with. The list is its
    // parent and the tests do not delete it; they take it out with removeChild. The helper opens
    // and closes its own Transaction, so the operand is complete before the test opens one for the
    // differences.
    template <class T> Input<T>* input(const QString& name, const T& value)
    {
        Transaction guard;
        inputs->beginChildrenChange();
        auto* leaf = new Input<T>(inputs.get(), name, value);
        inputs->endChildrenChange();
        return leaf;
    }
    // Turns the leaf's typed value into a double, so one helper serves positions and other number
    // types. It opens a Transaction of its own and is also called while the test already holds
    // one, so the two nest. What comes back is a plain number that stays good after the guard is
    // gone.
    template <class T> static double read(const param::LeafT<T>& leaf)
    {
        Transaction guard(true);
        return double(leaf.value().value());
    }

    // Declared before pool because members are destroyed in reverse order: without TearDown, too,
    // the differences would go first and their operands last.
    std::unique_ptr<Pool> inputs;
    std::unique_ptr<Pool> pool;
};

} // namespace

// Builds signed and absolute differences from the same operands in both orders, so that sign and
// order show. With a = 10.5 and b = 3.25, A-B is 7.25, B-A is -7.25 and |B-A| is 7.25 again. The
// position operands are exact in binary, so no rounding enters the results.
TEST_F(MeasurementLeavesTest, DifferencesOfTwoInputs)
{
    auto* a = input(QStringLiteral("a"), datatype::Position(10.5));
    auto* b = input(QStringLiteral("b"), datatype::Position(3.25));
    auto* c = input(QStringLiteral("c"), datatype::Position(12.5));
    auto* d = input(QStringLiteral("d"), datatype::Position(20.0));
    auto* i3 = input(QStringLiteral("i3"), datatype::IntegerIndex(3));
    auto* i10 = input(QStringLiteral("i10"), datatype::IntegerIndex(10));
    // Declared ahead of the differences, which are locals with pool as their parent. Locals go in
    // reverse order, so each difference is destroyed while this Transaction is still open.
    Transaction guard;
    PositionDiff ab(pool.get(), QStringLiteral("ab"), a, b, QStringLiteral("A-B"));
    PositionDiff ba(pool.get(), QStringLiteral("ba"), b, a, QStringLiteral("B-A"));
    PositionAbs absBa(pool.get(), QStringLiteral("absBa"), b, a, QStringLiteral("|B-A|"));
    PositionDiff cd(pool.get(), QStringLiteral("cd"), c, d, QStringLiteral("C-D"));
    PositionAbs absCd(pool.get(), QStringLiteral("absCd"), c, d, QStringLiteral("|C-D|"));
    // The same template on an integer type: 3 - 10 gives -7 and the absolute variant 7. The
    // results are compared as integers further down, without the detour over double that read
    // takes.
    config::LeafMeasurementDiff<datatype::IntegerIndex> fl(pool.get(), QStringLiteral("fl"), i3, i10,
                                                           QStringLiteral("FL"));
    config::LeafMeasurementDiffAbsolute<datatype::IntegerIndex> distFl(pool.get(), QStringLiteral("distFL"), i3, i10,
                                                                       QStringLiteral("|FL|"));
    EXPECT_DOUBLE_EQ(read(ab), 7.25);
    EXPECT_DOUBLE_EQ(read(ba), -7.25);
    EXPECT_DOUBLE_EQ(read(absBa), 7.25);
    EXPECT_DOUBLE_EQ(read(cd), -7.5);
    EXPECT_DOUBLE_EQ(read(absCd), 7.5);
    EXPECT_EQ(fl.value().value(), -7);
    EXPECT_EQ(distFl.value().value(), 7);

    // Follows its inputs lazily, and never takes a value of its own.
    a->setValue(datatype::Position(4.25));
    // 4.25 - 3.25 = 1.0, although nothing was called on ab since its input changed. The change and
    // the read happen inside the same open Transaction, so the new result does not wait for a
    // commit.
    EXPECT_DOUBLE_EQ(read(ab), 1.0);
    EXPECT_FALSE(ab.setValue(datatype::Position(99.0)));
    EXPECT_FALSE(ab.isUiEnabled());

    // Presentation: the creator's name, the first input's unit, precision and help.
    EXPECT_EQ(ab.uiNameShort(), QStringLiteral("A-B"));
    EXPECT_EQ(ab.uiNameLong(), QStringLiteral("A-B"));
    EXPECT_EQ(ab.uiNameAbbrev(), QStringLiteral("A-B"));
    EXPECT_EQ(ab.unit(), a->unit());
    EXPECT_EQ(ab.precision(), a->precision());
    EXPECT_EQ(ab.helpString(), a->helpString());
    EXPECT_EQ(ab.widgetProperties(), a->widgetProperties());
    // Code that tells leaves apart by className sees no difference between the two variants. The
    // name table in NamesAndTags relies on this: its absolute differences are listed under
    // LeafMeasurementDiff.
    EXPECT_EQ(absBa.className(), ba.className()) << "the absolute variant keeps the signed name";
}

// Three differences share their operands: both valid, second without data, first without data.
// They show that a refusal brings the operand's own text with it, and that the first refusal ends
// the questioning.
TEST_F(MeasurementLeavesTest, ValidityComesFromTheInputsInOrder)
{
    CountingInput* first;
    CountingInput* second;
    config::MeasValue* empty;
    {
        Transaction guard;
        first = new CountingInput(inputs.get(), QStringLiteral("first"), datatype::Position(1.0));
        second = new CountingInput(inputs.get(), QStringLiteral("second"), datatype::Position(2.0));
        // A MeasValue serves as the faulty operand because its validity can be switched off
        // directly with setNoData, without having to find a number that is out of range.
        empty = new config::MeasValue(inputs.get(), QStringLiteral("empty"));
        empty->setNoData(true);
    }
    Transaction guard;
    config::LeafMeasurementDiff<datatype::Position> good(pool.get(), QStringLiteral("good"), first, second,
                                                         QStringLiteral("good"));
    config::LeafMeasurementDiff<datatype::Position> noData(pool.get(), QStringLiteral("noData"), first, empty,
                                                           QStringLiteral("noData"));
    config::LeafMeasurementDiff<datatype::Position> badFirst(pool.get(), QStringLiteral("badFirst"), empty, second,
                                                             QStringLiteral("badFirst"));
    // Empty but not null, and that matters: a leaf without data writes its text into an empty
    // string and leaves a null one untouched, as ValuesWithoutData checks. With a plain QString
    // the text comparison below would find nothing.
    QString reason(QLatin1String(""));
    EXPECT_TRUE(good.isValid(reason));
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_FALSE(noData.isValid(reason));
    EXPECT_EQ(reason, QStringLiteral("No data available for measure calculation."));
    // The check of good has already asked this input, so the count starts again from 0. Otherwise
    // the final comparison would see the earlier question.
    second->asked = 0;
    // Clears the text that noData left behind, again to an empty string and not to a null one.
    reason = QLatin1String("");
    EXPECT_FALSE(badFirst.isValid(reason));
    EXPECT_EQ(second->asked, 0) << "the second input is not asked";
}

// Follows a difference through two attempts to remove one of its operands. The first is refused
// and must leave everything as it was; the second is committed and must take the difference away
// while the other operand stays.
TEST_F(MeasurementLeavesTest, DeletedInputsTakeTheDifferenceAlong)
{
    auto* a = input(QStringLiteral("a"), datatype::Position(10.5));
    auto* b = input(QStringLiteral("b"), datatype::Position(3.25));
    PositionAbs* diff;
    {
        // The difference gets a commit of its own, so it belongs to the state that the refused
        // transaction below returns to. Were it made in that transaction, the rollback would have
        // its creation to undo as well.
        Transaction guard;
        // As its creator does: inside the list's children change.
        pool->beginChildrenChange();
        diff = new PositionAbs(pool.get(), QStringLiteral("distScan"), a, b, QStringLiteral("dScan"));
        pool->endChildrenChange();
        ASSERT_TRUE(Transaction::validateAndCommitOrCancel());
    }
    {
        // Refused in the same transaction: the rollback puts both back.
        Transaction guard;
        // Removal does not destroy anything yet. The difference is marked as being on death row
        // and can still be dereferenced until the transaction is decided, which the next check
        // depends on.
        inputs->removeChild(b);
        EXPECT_TRUE(diff->isOnDeathRow());
        // A value the validation turns down, set on the operand that is not being removed. It
        // makes the commit fail, and the removal of b has to be undone together with it.
        a->setValue(datatype::Position(2e9));
        EXPECT_FALSE(Transaction::validateAndCommitOrCancel());
    }
    EXPECT_FALSE(diff->isOnDeathRow());
    EXPECT_TRUE(pool->children().contains(diff));
    // 10.5 - 3.25 again. The number comes out right only if b is back as an operand and a has lost
    // the 2e9 as well.
    EXPECT_DOUBLE_EQ(read(*diff), 7.25);
    {
        Transaction guard;
        inputs->removeChild(b);
        EXPECT_TRUE(Transaction::validateAndCommitOrCancel());
    }
    // From here on diff points to a deleted object, so the list is asked whether it is empty and
    // the pointer is not used again.
    EXPECT_TRUE(pool->children().isEmpty()) << "the commit deleted the difference";
    EXPECT_TRUE(inputs->children().contains(a)) << "the surviving input stays";
}

// The operand disappears without a removal that could be rolled back. The difference stays in its
// pool with one operand gone, and must go on answering questions about itself.
TEST_F(MeasurementLeavesTest, InputDestroyedOutsideATransaction)
{
    auto* a = input(QStringLiteral("a"), datatype::Position(10.5));
    // An input whose owner is not a list: its owner simply deletes it.
    std::unique_ptr<Input<datatype::Position>> b;
    PositionDiff* diff;
    {
        Transaction guard;
        b = std::make_unique<Input<datatype::Position>>(nullptr, QStringLiteral("b"), datatype::Position(3.25));
        diff = new PositionDiff(pool.get(), QStringLiteral("d"), a, b.get(), QStringLiteral("d"));
        EXPECT_DOUBLE_EQ(diff->value().value(), 7.25);
    }
    {
        // The owner's teardown: no death row, the object simply goes.
        Transaction guard;
        // Destroys the operand directly, not through removeChild as in the test above. The
        // difference is expected to notice this and not to follow a pointer to freed memory.
        b.reset();
    }
    Transaction guard;
    QString reason(QLatin1String(""));
    // With one operand missing the difference reports itself invalid, gives some reason, hides
    // itself and reads as 0.0. Its unit still comes from the first operand, which is alive.
    EXPECT_FALSE(diff->isValid(reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(diff->isShown());
    EXPECT_DOUBLE_EQ(diff->value().value(), 0.0);
    EXPECT_EQ(diff->unit(), a->unit());
}

// Takes two kinds of measurement leaf from valid to without data, and one of them back again. The
// flag alone decides: a leaf that was given no number counts as valid before it is set.
TEST_F(MeasurementLeavesTest, ValuesWithoutData)
{
    Transaction guard;
    config::MeasValue value(pool.get(), QStringLiteral("max"));
    config::MaterialLossValue loss(pool.get(), QStringLiteral("loss"));
    // The casts give the braced list one element type. Without them the two pointer types differ
    // and the list cannot be deduced.
    for (param::Leaf* leaf : {static_cast<param::Leaf*>(&value), static_cast<param::Leaf*>(&loss)}) {
        SCOPED_TRACE(leaf->className().toStdString());
        EXPECT_FALSE(leaf->isUiEnabled());
        EXPECT_FALSE(leaf->isStorable());
        QString reason(QLatin1String(""));
        EXPECT_NE(leaf->checkValue(reason), 0);
        EXPECT_TRUE(reason.isEmpty());
    }
    value.setNoData(true);
    loss.setNoData(true);
    // A new number does not lift the flag. The loop below still expects value to be refused after
    // this call, and setNoData(false) is what makes it valid again.
    value.setValue(datatype::Length(5.0));
    for (const param::Leaf* leaf : {static_cast<param::Leaf*>(&value), static_cast<param::Leaf*>(&loss)}) {
        SCOPED_TRACE(leaf->className().toStdString());
        QString reason(QLatin1String(""));
        EXPECT_EQ(leaf->checkValue(reason), 0);
        EXPECT_EQ(reason, QStringLiteral("No data available for measure calculation."));
        QString none;
        EXPECT_EQ(leaf->checkValue(none), 0);
        EXPECT_TRUE(none.isNull()) << "a null reason gets no text";
    }
    value.setNoData(false);
    QString reason(QLatin1String(""));
    EXPECT_NE(value.checkValue(reason), 0);
    EXPECT_TRUE(reason.isEmpty());

    param::Param holder(nullptr, QStringLiteral("parentMeasure"));
    Pool empty(nullptr, QStringLiteral("measurementsPool"));
    // The holder is the parent and the list to choose from is passed separately. With nothing in
    // that list, both the selected value and the choices must come out empty.
    config::MeasureItemSelection selection(&holder, QStringLiteral("measureItemSelection"), &empty);
    EXPECT_TRUE(selection.value().value().isEmpty());
    EXPECT_TRUE(selection.choices(true).isEmpty());
    EXPECT_EQ(selection.uiNameShort(), QStringLiteral("Measurement Selection"));
    EXPECT_EQ(int(selection.widgetProperties()), 127);
}

// Runs without the fixture and builds everything as locals. The Transaction comes first and the
// operands come before the differences, so destruction goes from the differences back to the
// operands with the Transaction still open.
TEST(MeasurementAndPrefsClasses, NamesAndTags)
{
    Transaction guard;
    config::Prefs prefs(nullptr, QStringLiteral("prefs"));
    Pool pool(nullptr, QStringLiteral("pool"));
    Input<datatype::Position> p(&pool, QStringLiteral("p"));
    Input<datatype::TravelLength> t(&pool, QStringLiteral("t"));
    Input<datatype::Amplitude> amp(&pool, QStringLiteral("amp"));
    Input<datatype::IntegerIndex> i(&pool, QStringLiteral("i"));
    // Both operands are the same leaf and the display name is empty. That is enough here, because
    // the table asks about the class identity of these objects and not about their values.
    config::LeafMeasurementDiffAbsolute<datatype::Position> dp(&pool, QStringLiteral("dp"), &p, &p, QString());
    config::LeafMeasurementDiffAbsolute<datatype::TravelLength> dt(&pool, QStringLiteral("dt"), &t, &t, QString());
    config::LeafMeasurementDiffAbsolute<datatype::Amplitude> da(&pool, QStringLiteral("da"), &amp, &amp, QString());
    config::LeafMeasurementDiff<datatype::IntegerIndex> di(&pool, QStringLiteral("di"), &i, &i, QString());
    config::MeasValue mv(&pool, QStringLiteral("mv"));
    config::MaterialLossValue ml(&pool, QStringLiteral("ml"));
    param::Param holder(nullptr, QStringLiteral("parentMeasure"));
    config::MeasureItemSelection sel(&holder, QStringLiteral("sel"), &pool);

    struct Case
    {
        const param::Param* object;
        const char* name;
        const char* tagStart;
    };
    const auto& groups = prefs.annotationPrefs;
    // The names are what the classes report, letter for letter, and not always what the C++ name
    // suggests. MeasValue, MaterialLossValue and MeasureItemSelection come without a config::
    // prefix, and the spelling AnnotationdefectZonePrefs is part of the expected name.
    const Case cases[] = {
        {&prefs, "config::Prefs", "[QObject][Param][param::Prefs]"},
        {&prefs.encoderCalibDistance(), "config::Prefs::EncoderCalibDistance", "[QObject][Param][param::Leaf]"},
        {&prefs.defaultPalette, "config::Prefs::DefaultPalette", "[QObject][Param][param::Leaf]"},
        {&prefs.defaultDepthPalette, "config::Prefs::DefaultDepthPalette", "[QObject][Param][param::Leaf]"},
        {&prefs.lastCalibration, "config::Prefs::LastCalibration", "[QObject][Param][param::Leaf]"},
        {&prefs.keepMeasBar, "config::Prefs::KeepMeasurementBar", "[QObject][Param][param::Leaf]"},
        {&prefs.browserFilter, "config::Prefs::BrowserFilter", "[QObject][Param][param::Leaf]"},
        {&prefs.browserOrder, "config::Prefs::BrowserOrder", "[QObject][Param][param::Leaf]"},
        {&prefs.autoHideMenus, "config::Prefs::AutoHideMenus", "[QObject][Param][param::Leaf]"},
        {&prefs.nameGeneration, "config::Prefs::NameGeneration", "[QObject][Param][param::Leaf]"},
        {&prefs.reportType, "config::Prefs::ReportType", "[QObject][Param][param::Leaf]"},
        {&prefs.cursorsInfo, "config::Prefs::CursorsInfo", "[QObject][Param][param::Leaf]"},
        {&prefs.annotationsInfo, "config::Prefs::AnnotationsInfo", "[QObject][Param][param::Leaf]"},
        {&prefs.inspectionInfo, "config::Prefs::InspectionInfo", "[QObject][Param][param::Leaf]"},
        {&prefs.probeInfo, "config::Prefs::ProbeInfo", "[QObject][Param][param::Leaf]"},
        {&prefs.wedgeInfo, "config::Prefs::WedgeInfo", "[QObject][Param][param::Leaf]"},
        {&prefs.scanInfo, "config::Prefs::ScanInfo", "[QObject][Param][param::Leaf]"},
        {&prefs.encoderInfo, "config::Prefs::EncoderInfo", "[QObject][Param][param::Leaf]"},
        {&prefs.dacInfo, "config::Prefs::DACInfo", "[QObject][Param][param::Leaf]"},
        {&prefs.dgsInfo, "config::Prefs::DGSInfo", "[QObject][Param][param::Leaf]"},
        {&prefs.view3DInfo, "config::Prefs::View3DInfo", "[QObject][Param][param::Leaf]"},
        {&prefs.logo, "config::Prefs::ReportLogoFile", "[QObject][Param][param::Leaf]"},
        {&prefs.warningInfo, "config::Prefs::WarningInfo", "[QObject][Param][param::Leaf]"},
        {&prefs.csvMode, "config::Prefs::CsvExportMode", "[QObject][Param][param::Leaf]"},
        {&prefs.halfSkip, "config::Prefs::OverlayNbSkips", "[QObject][Param][param::Leaf]"},
        {&prefs.nbBounceMax, "config::Prefs::BounceNbSkips", "[QObject][Param][param::Leaf]"},
        {&prefs.analysisReplayFrameRate, "config::Prefs::AnalysisReplayFrameRate", "[QObject][Param][param::Leaf]"},
        {&prefs.aScanDisplayRange, "config::Prefs::AScanDisplayRange", "[QObject][Param][param::Leaf]"},
        {&groups, "config::Prefs::AnnotationPrefs", "[QObject][Param][config::Prefs::AnnotationPrefs]"},
        {&groups.generalPrefs, "config::Prefs::AnnotationGeneralPrefs", "[QObject][Param][config::"},
        {&groups.cursorPosPrefs, "config::Prefs::AnnotationCursorPosPrefs", "[QObject][Param][config::"},
        {&groups.cursorMeasPrefs, "config::Prefs::AnnotationDefectPrefs", "[QObject][Param][config::"},
        {&groups.defectZonePrefs, "config::Prefs::AnnotationdefectZonePrefs", "[QObject][Param][config::"},
        {&groups.cursorMeasPrefs.defectMaxPref, "config::Prefs::AnnotationPrefsItem", "[QObject][Param][param::Leaf]"},
        {&dp, "config::LeafMeasurementDiff<datatype::Position>", "[QObject][Param][param::Leaf]"},
        {&dt, "config::LeafMeasurementDiff<datatype::TravelLength>", "[QObject][Param][param::Leaf]"},
        {&da, "config::LeafMeasurementDiff<datatype::Amplitude>", "[QObject][Param][param::Leaf]"},
        {&di, "config::LeafMeasurementDiff<datatype::IntegerIndex>", "[QObject][Param][param::Leaf]"},
        {&mv, "MeasValue", "[QObject][Param][param::Leaf]"},
        {&ml, "MaterialLossValue", "[QObject][Param][param::Leaf]"},
        {&sel, "MeasureItemSelection", "[QObject][Param][param::Leaf]"},
    };
    // A tag is checked at both ends: it starts with the listed ancestors and ends with the
    // object's own name in brackets. What stands between the two is left open, so a class between
    // param::Leaf and the object's own does not need a place in the table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.object->className(), QString::fromUtf8(c.name));
        EXPECT_TRUE(c.object->classTag().startsWith(QString::fromUtf8(c.tagStart))) << c.object->classTag().toStdString();
        EXPECT_TRUE(c.object->classTag().endsWith(QStringLiteral("[%1]").arg(QString::fromUtf8(c.name))));
    }
}
