// The probes of a configuration: kinds and user type, element geometry and
// pulse, connectors, the element mask, the list's limits and migrations, the
// selections and the calculator's record.
#include "filefixture.h"
#include "onebeamscan.h"

#include "config/configproductid.h"
#include "config/geometry/flcprobewedge3d.h"
#include "config/geometry/probe1d.h"
#include "config/geometry/probe2d.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/probeelementactmask.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemonocircular.h"
#include "config/geometry/pulsetype.h"
#include "config/fullaperturepravailable.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "device/ut.h"
#include "device/utsubcircuit.h"
#include "flc/flc.h"
#include "flc/probewedgeinput.h"
#include "flc/scaninput.h"
#include "paramsys/model.h"
#include "paramsys/paramdoc.h"
#include "paramsys/paramitemdelegate.h"

#include <QDomDocument>
#include <QPointer>

using namespace filetest;
using config::Probe;
using config::ProbeList;

namespace {

// Gives a test a new file, whose configuration starts with one linear probe at position 0. The
// helpers open and close their own transactions, so what they did is settled when they return.
// Tests that must see an invalid state before it is rolled back open a guard themselves and check
// inside it.
class Probes : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        mFile = newFile(QStringLiteral("probes.utcfg"));
    }
    config::Config* cfg() const { return mFile->config(); }
    ProbeList* list() const { return cfg()->probes(); }
    Probe* add(const QString& cls)
    {
        // The class is chosen by name at run time, and the unchecked cast relies on the list
        // making nothing but probes. The transaction ends with the return, so the caller gets a
        // probe that has its channel already.
        Transaction guard;
        return static_cast<Probe*>(list()->addChild(cls));
    }
    // The limits of the list, the user types on offer and the default pulse type follow the
    // product, so tests call this before they add or read probes.
    void useProduct(const QString& id)
    {
        Transaction guard;
        cfg()->productId()->setValue(id);
    }
    // Drops the yes or no of isListValid() and returns the reason it wrote. A valid list leaves
    // the reason empty.
    QString listReason() const
    {
        QString reason(QLatin1String(""));
        list()->isListValid(true, reason);
        return reason;
    }
    // Runs the check on the value as it stands now, also inside an open transaction, which is how
    // a conflict can be read before it is undone.
    static QString reasonOf(const param::Param* p)
    {
        QString reason(QLatin1String(""));
        p->checkValue(reason);
        return reason;
    }
    File* mFile = nullptr;
};

QString mono() { return config::ProbeMono::staticClassName(); }
// The round single-element class. A probe made from it counts as dual crystal only once
// isMonoDualCrystal is set, so several tests set that flag right after adding one.
QString dual() { return config::ProbeMonoCircular::staticClassName(); }

// A change to a type of another class replaces the probe, and the pointer passed in must not be
// used after that. Look the new one up by its object name, which stays the same.
void setUserType(Probe* probe, enums::Probe::UserType::E type)
{
    Transaction guard;
    probe->userType()->setValue(type);
}

TEST_F(Probes, NewConfigurationHoldsOneLinearProbeOfThirtyTwoElements)
{
    Transaction guard;
    ASSERT_EQ(list()->count(), 1);
    auto* probe = dynamic_cast<config::Probe1d*>(list()->at(0));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->nbElementsDim1()->value().value(), 32u);
    // A linear probe is a matrix with one row: the second dimension has one element and no pitch,
    // and its count does not apply.
    EXPECT_EQ(probe->nbElementsDim2()->value().value(), 1u);
    EXPECT_EQ(probe->elementPitchDim2()->value().value(), 0.0);
    EXPECT_FALSE(probe->nbElementsDim2()->isApplicable());
    EXPECT_EQ(probe->name()->value().value(), QStringLiteral("P1 - Phased-Array 1D"));
    EXPECT_EQ(probe->wedge()->wedgeType()->value().toInt(), int(enums::Wedge::Type::None));
    EXPECT_EQ(probe->wedgePos()->rotationZ()->value().value(), 90.0);
    EXPECT_TRUE(probe->isValid());
    // Only the format this program writes is its own version; its wedge has
    // a format of its own.
    for (unsigned version : {1u, 3u, 4u, 5u}) {
        EXPECT_EQ(probe->isXmlVersion(version), version == 4u) << version;
        EXPECT_EQ(probe->wedge()->isXmlVersion(version), version == 3u) << version;
    }

    // This probe has a parent but no place in the list, so its name has no number: "P - " where
    // the first listed probe reads "P1 - ". It is left to its parent to delete.
    auto* loose = new config::Probe1d(cfg(), QStringLiteral("loose"));
    EXPECT_EQ(loose->uiNameShort(), QStringLiteral("P - Phased-Array 1D"));
    // The wedge comes with the probe itself and does not depend on being in the list.
    param::ParamList* wedges = loose->wedgeHolder();
    EXPECT_EQ(wedges->count(), 1);
}

TEST_F(Probes, KindsFixTheirElementCounts)
{
    Probe* matrix = add(config::Probe2d::staticClassName());
    Probe* single = add(mono());
    Transaction guard;
    // nbElements is the total over both dimensions.
    EXPECT_EQ(matrix->nbElements()->value().value(), 64u);
    EXPECT_TRUE(matrix->nbElementsDim2()->isApplicable());
    EXPECT_EQ(single->nbElements()->value().value(), 1u);
    // With a single element there is no neighbour to keep a distance from, so pitch and offset
    // stay at 0.
    EXPECT_EQ(single->elementPitchDim1()->value().value(), 0.0);
    EXPECT_EQ(single->elementOffsetDim1()->value().value(), 0.0);
    EXPECT_TRUE(single->isMonoDualCrystal()->isApplicable());
    EXPECT_TRUE(single->connector()->isApplicable());
    // The reverse of the two checks above: a phased-array probe has neither the dual-crystal flag
    // nor a single-element connector.
    EXPECT_FALSE(list()->at(0)->isMonoDualCrystal()->isApplicable());
    EXPECT_FALSE(list()->at(0)->connector()->isApplicable());
    // A linear probe refuses the column layouts; a matrix takes all eight.
    EXPECT_FALSE(list()->at(0)->elementLayout()->isValidValue(enums::Probe::ElementLayout::TopLeftRow));
    EXPECT_TRUE(matrix->elementLayout()->isValidValue(enums::Probe::ElementLayout::TopRightColumn));
    // Each class names its own value; the plain probe's is "Probe" (0).
    EXPECT_EQ(matrix->Probe::classEnum().toInt(), int(enums::Probe::Class::Probe));
    // The qualified call skips virtual dispatch and runs the base version on an object that is
    // really a Probe2d; the plain call below gives the matrix's own value.
    EXPECT_EQ(matrix->Probe::classEnum().toString(), QStringLiteral("Probe"));
    EXPECT_EQ(matrix->classEnum().toInt(), int(enums::Probe::Class::Probe2d));
    EXPECT_EQ(single->classEnum().toInt(), int(enums::Probe::Class::ProbeMono));
}

TEST_F(Probes, KindsHideTheChildrenThatDoNotApplyToThem)
{
    using Child = param::Param* (*)(const Probe*);
    // The getters return different leaf types, so their member pointers have no type in common. A
    // lambda without captures converts to a plain function pointer, and its stated return type
    // lifts the result to Param.
    const struct {
        const char* name;
        Child child;
    } children[] = {
        {"nbElementsDim1", [](const Probe* p) -> param::Param* { return p->nbElementsDim1(); }},
        {"nbElementsDim2", [](const Probe* p) -> param::Param* { return p->nbElementsDim2(); }},
        {"elementPitchDim1", [](const Probe* p) -> param::Param* { return p->elementPitchDim1(); }},
        {"elementPitchDim2", [](const Probe* p) -> param::Param* { return p->elementPitchDim2(); }},
        {"elementLayout", [](const Probe* p) -> param::Param* { return p->elementLayout(); }},
        {"firstElement", [](const Probe* p) -> param::Param* { return p->firstElement(); }},
        {"elementOffsetDim1", [](const Probe* p) -> param::Param* { return p->elementOffsetDim1(); }},
        {"elementOffsetDim2", [](const Probe* p) -> param::Param* { return p->elementOffsetDim2(); }},
        {"elementSizeDim1", [](const Probe* p) -> param::Param* { return p->elementSizeDim1(); }},
        {"elementSizeDim2", [](const Probe* p) -> param::Param* { return p->elementSizeDim2(); }},
        {"shape", [](const Probe* p) -> param::Param* { return p->shape(); }},
        {"isMonoDualCrystal", [](const Probe* p) -> param::Param* { return p->isMonoDualCrystal(); }},
    };
    const QStringList linearHidden{"nbElementsDim2", "elementPitchDim2", "isMonoDualCrystal"};
    // What makes sense only with several elements. The round probe below adds the second size and
    // the shape, since its element is described by a diameter alone.
    const QStringList monoHidden{"nbElementsDim2", "elementPitchDim2",  "nbElementsDim1",   "elementPitchDim1",
                                 "elementLayout",  "firstElement",      "elementOffsetDim1", "elementOffsetDim2"};
    // Two phased-array probes, so that the first element applies to both.
    const struct {
        Probe* probe;
        QStringList hidden;
    } kinds[] = {
        {list()->at(0), linearHidden},
        {add(config::Probe2d::staticClassName()), {"isMonoDualCrystal"}},
        {add(mono()), monoHidden},
        {add(dual()), monoHidden + QStringList{"elementSizeDim2", "shape"}},
    };
    Transaction guard;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.probe->className().toStdString());
        for (const auto& c : children) {
            SCOPED_TRACE(c.name);
            const param::Param* child = c.child(kind.probe);
            // The table names the exceptions; a child that is not listed as hidden is expected to
            // apply.
            const bool applies = !kind.hidden.contains(QLatin1String(c.name));
            // Three questions with one answer: the probe's own rule, whether the child is shown,
            // and whether it can be edited. None of these children may be visible but locked, or
            // the other way round.
            EXPECT_EQ(kind.probe->isApplicable(child), applies);
            EXPECT_EQ(child->isShown(), applies);
            EXPECT_EQ(child->isUiEnabled(), applies);
        }
    }
}

TEST_F(Probes, UserTypeReplacesTheProbeAndKeepsItsChannel)
{
    Probe* first = add(mono());
    Probe* second = add(mono());
    // The channels are handed out in order, so the second mono probe has 2. The first keeps 1, and
    // the checks below make sure the exchange leaves it alone.
    ASSERT_EQ(second->connector()->value().toInt(), 2);
    // Taken before the change, because the probe behind the pointer is about to be replaced by one
    // with the same name.
    const QString name = second->objectName();
    setUserType(second, enums::Probe::UserType::DualCrystal);
    Transaction guard;
    // The dynamic cast proves the new class; a changed flag on the old object would not pass.
    auto* round = dynamic_cast<config::ProbeMonoCircular*>((*list())[name]);
    ASSERT_TRUE(round);
    EXPECT_TRUE(round->isMonoDualCrystal()->value().value());
    EXPECT_EQ(round->shape()->value().toInt(), int(enums::Probe::Shape::Circular));
    // The channel is carried over from the old probe. A newly added mono probe could have been
    // given another one.
    EXPECT_EQ(round->connector()->value().toInt(), 2);
    EXPECT_EQ(round->userType()->value().toInt(), int(enums::Probe::UserType::DualCrystal));
    EXPECT_EQ(first->connector()->value().toInt(), 1);

    // From here on the round probe is gone as well, and the linear one is fetched by the same
    // name.
    setUserType(round, enums::Probe::UserType::PhasedArray1D);
    auto* linear = dynamic_cast<config::Probe1d*>((*list())[name]);
    ASSERT_TRUE(linear);
    EXPECT_FALSE(linear->isMono());
    EXPECT_FALSE(linear->isMonoDualCrystal()->value().value());
    EXPECT_EQ(linear->shape()->value().toInt(), int(enums::Probe::Shape::Rectangular));
    // A phased-array probe holds no single-element channel, so the value falls back to 0.
    EXPECT_EQ(linear->connector()->value().toInt(), 0);
}

TEST_F(Probes, UserTypesOfferedFollowTheUnitAndTheProduct)
{
    // Asks anew at each call, in a transaction of its own, so the second call sees the product set
    // in between.
    auto offered = [&] {
        Transaction guard;
        QStringList names;
        for (const auto& c : list()->at(0)->userType()->choices(true))
            names << c.name;
        return names;
    };
    // No matrix type here; the next test shows what the unit needs for that.
    EXPECT_EQ(offered(), QStringList({"Phased-Array 1D", "Mono Circular", "Mono Square", "Dual Crystal"}));
    useProduct(QStringLiteral("probes_no_ut"));
    EXPECT_EQ(offered(), QStringList({"Phased-Array 1D"}));
}

TEST_F(Probes, FullApertureUnitOffersTheMatrixProbe)
{
    // The unit is set up before the second file is made, because a new file takes up the unit at
    // hand. The ASSERT on the device name makes sure this happened.
    device::UT* unit = addUnit(QStringLiteral("matrixunit"));
    {
        Transaction guard;
        unit->hwId()->setValue(QStringLiteral("mirel1664"));
        unit->pa()->fullAperturePR()->setValue(true);
    }
    File* file = newFile(QStringLiteral("matrix.utcfg"));
    Transaction guard;
    Probe* probe = file->config()->probes()->at(0);
    ASSERT_EQ(file->config()->inspection()->device()->value().value(), QStringLiteral("matrixunit"));
    QStringList names;
    for (const auto& c : probe->userType()->choices(true))
        names << c.name;
    EXPECT_EQ(names, QStringList({"Phased-Array 1D", "Phased-Array 2D", "Mono Circular", "Mono Square", "Dual Crystal"}));
    EXPECT_TRUE(probe->userType()->setValue(enums::Probe::UserType::PhasedArray2D));
    // Asked of the list again and not of the old pointer: going from linear to matrix replaces the
    // probe.
    EXPECT_EQ(file->config()->probes()->at(0)->className(), QStringLiteral("config::Probe2d"));
}

TEST_F(Probes, RolledBackRemovalBringsTheProbeBackWhole)
{
    // A QPointer turns null when its object is deleted, so the test can tell a probe that was kept
    // from one that was rebuilt.
    QPointer<Probe> removed = add(mono());
    // Validate in Stop too, so that the invalid frequency rolls the whole
    // transaction back, the removal with it.
    mFile->setValidationMode(0);
    {
        Transaction guard;
        list()->removeChild(removed);
        // This makes the transaction invalid at its end. Nothing is wrong with the removal itself,
        // but both steps stand or fall together.
        list()->at(0)->frequency()->setValue(-5.0);
    }
    Transaction guard;
    ASSERT_EQ(list()->count(), 2);
    ASSERT_TRUE(removed);
    // The very same object, at its old place in the list.
    EXPECT_EQ(list()->at(1), removed.data());
    EXPECT_GT(list()->at(0)->frequency()->value().value(), 0.0);
    EXPECT_EQ(removed->connector()->value().toInt(), 1) << "its channel came back with it";
    EXPECT_TRUE(removed->wedge() != nullptr);
}

TEST_F(Probes, ChannelsAreSharedOutAndConflictsShowOnBoth)
{
    {
        Probe* a = add(mono());
        Probe* b = add(mono());
        Probe* c = add(mono());
        Transaction guard;
        // The linear probe holds no channel, so the three mono probes get 1, 2 and 3 in the order
        // they were added.
        EXPECT_EQ(list()->at(0)->connector()->value().toInt(), 0);
        EXPECT_EQ(a->connector()->value().toInt(), 1);
        EXPECT_EQ(b->connector()->value().toInt(), 2);
        EXPECT_EQ(c->connector()->value().toInt(), 3);
        // Frees the channels again so that the second part starts with one linear probe.
        list()->removeChild(c);
        list()->removeChild(b);
        list()->removeChild(a);
    }
    Probe* crystal = add(dual());
    {
        Transaction guard;
        crystal->isMonoDualCrystal()->setValue(true);
    }
    Probe* next = add(mono());
    Transaction guard;
    EXPECT_EQ(crystal->connector()->value().toInt(), 1);
    // A dual-crystal probe takes two channels: it holds 1 and also uses up 2, so the next mono
    // probe gets 3.
    EXPECT_EQ(next->connector()->value().toInt(), 3);
    EXPECT_EQ(crystal->connector()->choices(false).size(), 2);
    // A channel another probe holds stays offered (the check names the
    // conflict): a mono probe is offered the four channels; a dual-crystal
    // probe always "Ch. A" and "Ch. B", so two of them can swap.
    const auto offered = [](const Probe* p) {
        // The choices carry variants, which are turned back into connector values so that the
        // lists compare by channel and not by display text.
        QList<int> values;
        for (const param::Leaf::Choice& choice : p->connector()->choices(true))
            values << param::LeafValue<enums::Probe::Connector::Value>::fromVariant(choice.value).toInt();
        return values;
    };
    using Ch = enums::Probe::Connector;
    EXPECT_EQ(offered(next), (QList<int>{ Ch::ChATxRx, Ch::ChARx, Ch::ChBTxRx, Ch::ChBRx }));
    EXPECT_EQ(offered(crystal), (QList<int>{ Ch::ChATxRx, Ch::ChBTxRx }));
    EXPECT_EQ(crystal->connector()->choices(true).at(0).name, QStringLiteral("Ch. A"));
    EXPECT_EQ(crystal->connector()->choices(true).at(1).name, QStringLiteral("Ch. B"));
    // The number is the place in the list, second after the linear probe, not the channel.
    EXPECT_EQ(crystal->uiNameShort(), QStringLiteral("P2 - Dual Crystal Ch. A"));
    EXPECT_EQ(crystal->elementSizeDim1()->uiNameShort(), QStringLiteral("Elmt Diameter"));
    crystal->elementSizeDim1()->setValue(10.0);
    // A round element has one diameter, so setting the first size sets the second with it.
    EXPECT_EQ(crystal->elementSizeDim2()->value().value(), 10.0);

    // Within one transaction, so that the conflict is seen before rollback.
    next->connector()->setValue(enums::Probe::Connector::ChATxRx);
    const QString message = QStringLiteral("Only one probe is allowed per mono-element connector.");
    // The same message on both probes, although only one of them was changed: the check compares a
    // connector with those of the other probes and not with its own past.
    EXPECT_EQ(reasonOf(next->connector()), message);
    EXPECT_EQ(reasonOf(crystal->connector()), message);
    // Both in conflict, each still offers (and names) the channel it holds.
    EXPECT_EQ(offered(next), (QList<int>{ Ch::ChATxRx, Ch::ChARx, Ch::ChBTxRx, Ch::ChBRx }));
    EXPECT_EQ(offered(crystal), (QList<int>{ Ch::ChATxRx, Ch::ChBTxRx }));
    // Moving one of the two clears both. This is how two probes can swap channels: the clash in
    // the middle is allowed as long as it is gone when the transaction ends.
    crystal->connector()->setValue(enums::Probe::Connector::ChBTxRx);
    EXPECT_TRUE(next->connector()->isValid());
    EXPECT_TRUE(crystal->connector()->isValid());
}

// The panel names the channel a probe holds in conflict and marks it, on
// both probes; a dual-crystal probe reads "Ch. A".
TEST_F(Probes, AConflictingChannelIsPaintedByNameWithTheInvalidMark)
{
    Probe* crystal = add(dual());
    {
        Transaction guard;
        crystal->isMonoDualCrystal()->setValue(true);
    }
    Probe* next = add(mono());
    param::Model model(list(), nullptr, QStringLiteral("probes"));
    // The value sits in column 1, which is the column painted() asks for.
    model.setPropertyColumns({ "uiNameLong", "value" });
    const auto painted = [&](const Probe* p) {
        bool ok = false;
        const QModelIndex cell = model.indexFromPath(p->objectName() + QStringLiteral("/connector"), &ok, 1);
        EXPECT_TRUE(ok);
        // Pairs the text the delegate would paint with the cell's valid mark, so that a lost name
        // and a missing mark both show.
        return std::make_pair(param::ParamItemDelegate::shownChoice(cell),
                              cell.data(param::Model::ValidRole).toBool());
    };
    EXPECT_EQ(painted(crystal), std::make_pair(QStringLiteral("Ch. A"), true));
    EXPECT_EQ(painted(next), std::make_pair(QStringLiteral("Ch. B TX/RX"), true));
    // Within one transaction, so that the conflict is seen before rollback.
    Transaction guard;
    // Only this probe's connector is changed. The crystal's cell must turn invalid as well, while
    // its text keeps naming the channel it holds.
    next->connector()->setValue(enums::Probe::Connector::ChATxRx);
    EXPECT_EQ(painted(crystal), std::make_pair(QStringLiteral("Ch. A"), false));
    EXPECT_EQ(painted(next), std::make_pair(QStringLiteral("Ch. A TX/RX"), false));
}

TEST_F(Probes, ListLimitsNameTheLimit)
{
    struct Case
    {
        const char* product;
        QStringList classes;
        const char* message;
    };
    const QString pa = config::Probe1d::staticClassName();
    // The linear probe of the new file counts too: with four more there are five against a limit
    // of 4, and with two mono probes there are three against a total of 2. The middle case is two
    // mono probes against one.
    const Case cases[] = {
        {"", {pa, pa, pa, pa}, "Quantity of PA probes is over the limit of 4."},
        {"probes_ut_one", {mono(), mono()}, "Quantity of Mono-Element (incl. TOFD) probes is over the limit of 1."},
        {"probes_total_two", {mono(), mono()}, "Quantity of probes is over the limit of 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        Transaction guard;
        // A case without a product name runs on the product already set.
        if (*c.product)
            cfg()->productId()->setValue(QString::fromLatin1(c.product));
        for (const QString& cls : c.classes)
            list()->addChild(cls);
        EXPECT_EQ(listReason(), QString::fromLatin1(c.message));
        // Removes from the end and asks for the count anew each time, down to the first probe. The
        // transaction then ends on a list within its limits, and the check below shows that the
        // reason goes away with the surplus.
        while (list()->count() > 1)
            list()->removeChild(list()->at(unsigned(list()->count() - 1)));
        EXPECT_EQ(listReason(), QString());
    }
}

TEST_F(Probes, ProductWithoutPhasedArrayScansRefusesPhasedArrayProbes)
{
    useProduct(QStringLiteral("probes_no_pa_scans"));
    Transaction guard;
    // Nothing in the probe was changed; the linear probe of the new file is refused because of the
    // product alone.
    EXPECT_EQ(reasonOf(list()->at(0)), QStringLiteral("This product does not support Phased Array setups."));
}

// The list element of a document with one probe item of class `cls`.
QDomElement listElement(QDomDocument& doc, const char* version, const char* cls)
{
    // Builds a probes element with its version and one p0 item naming the class. The document
    // comes from the caller because the nodes belong to it and have to stay alive while the list
    // is loaded.
    QDomElement probes = doc.createElement(QStringLiteral("probes"));
    probes.setAttribute(QStringLiteral("ver"), QLatin1String(version));
    QDomElement item = doc.createElement(QStringLiteral("p0"));
    item.setAttribute(QStringLiteral("class"), QLatin1String(cls));
    probes.appendChild(item);
    doc.appendChild(probes);
    return probes;
}

TEST_F(Probes, OldListsRenameTheirProbeClasses)
{
    struct Case
    {
        const char* version;
        const char* stored;
        const char* loaded;
    };
    // The stored version decides what is renamed. Version 1 knew square and round probes, which
    // become ProbeMono and ProbeMonoCircular. In version 2 the plain Probe becomes Probe2d.
    // Version 3 already uses the present names and passes unchanged.
    const Case cases[] = {
        {"1", "config::ProbeMonoSquare", "config::ProbeMono"},
        {"1", "config::ProbeMonoRound", "config::ProbeMonoCircular"},
        {"1", "config::Probe2d", "config::Probe2d"},
        {"2", "config::Probe", "config::Probe2d"},
        {"3", "config::ProbeMono", "config::ProbeMono"},
        {"3", "config::Probe2d", "config::Probe2d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + c.stored);
        QDomDocument doc;
        const QDomElement element = listElement(doc, c.version, c.stored);
        Transaction guard;
        list()->loadXml(element);
        // Loading replaces what the list held: the linear probe of the new file is gone, not
        // joined by a second one.
        ASSERT_EQ(list()->count(), 1);
        EXPECT_EQ(list()->at(0)->className(), QString::fromLatin1(c.loaded));
        // The renaming must happen on a copy, for the element passed in still names the old class.
        EXPECT_EQ(element.firstChildElement().attribute(QStringLiteral("class")), QString::fromLatin1(c.stored));
    }
}

TEST_F(Probes, OldSingleElementProbeMovesItsOffsetToTheWedge)
{
    Probe* single = add(mono());
    // On a wedge of a kind where the side distance applies ("None" has none).
    for (Probe* p : {single, list()->at(0)}) {
        Transaction guard;
        p->wedge()->wedgeType()->setValue(enums::Wedge::Type::Angular);
    }
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("p"));
    // Version 2 is older than the 4 this program writes, and it is what sets the move going.
    e.setAttribute(QStringLiteral("ver"), QStringLiteral("2"));
    QDomElement offset = doc.createElement(QStringLiteral("elementOffsetDim2"));
    offset.setAttribute(QStringLiteral("leafValue"), QStringLiteral("5"));
    e.appendChild(offset);
    QDomElement wedge = doc.createElement(QStringLiteral("wedge"));
    // Name and class are taken from the live wedge, so that the stored item fits the wedge it is
    // loaded into.
    QDomElement item = doc.createElement(single->wedge()->objectName());
    item.setAttribute(QStringLiteral("class"), single->wedge()->className());
    QDomElement side = doc.createElement(QStringLiteral("probeSideDistance"));
    side.setAttribute(QStringLiteral("leafValue"), QStringLiteral("118.4567"));
    item.appendChild(side);
    wedge.appendChild(item);
    e.appendChild(wedge);
    doc.appendChild(e);
    Transaction guard;
    single->loadXml(e);
    // The offset is not lost but added to the side distance: 5 + 118.4567 = 123.4567, and the leaf
    // itself is left at 0.
    EXPECT_EQ(single->elementOffsetDim2()->value().value(), 0.0);
    // All the digits survive the move.
    EXPECT_EQ(single->wedge()->probeSideDistance()->value().value(), 123.4567);
    // The caller's element stays as it was.
    EXPECT_EQ(side.attribute(QStringLiteral("leafValue")), QStringLiteral("118.4567"));
    // A phased-array probe loads the same element as written.
    Probe* pa = list()->at(0);
    pa->loadXml(e);
    // With several elements the offset still has a meaning of its own, so neither number changes,
    // though the version is the same.
    EXPECT_EQ(pa->elementOffsetDim2()->value().value(), 5.0);
    EXPECT_EQ(pa->wedge()->probeSideDistance()->value().value(), 118.4567);
}

TEST_F(Probes, MaskReadsDigitsAndWords)
{
    Probe* single = add(mono());
    // Takes the mask as text and loads the root element in one transaction. If loadXml() throws,
    // the guard is closed on the way out.
    auto load = [](Probe* probe, const QString& xml) {
        QDomDocument doc;
        doc.setContent(xml);
        Transaction guard;
        probe->elementActMask()->loadXml(doc.documentElement());
    };
    Probe* pa = list()->at(0);
    load(pa, QStringLiteral("<elementActMask ver=\"2\">101</elementActMask>"));
    {
        Transaction guard;
        const auto bits = pa->elementActMask()->bits();
        // The digits count from the right as in a std::bitset, so "101" gives elements 1 and 3.
        // The leaf names count from 1 and the bits from 0, hence ele3active for bit 2.
        EXPECT_EQ(bits.count(), 2u);
        EXPECT_TRUE(bits.test(0) && bits.test(2));
        EXPECT_TRUE(static_cast<param::LeafT<BaseType<bool>>*>((*pa->elementActMask())[QStringLiteral("ele3active")])
                        ->value()
                        .value());
    }
    // 130 characters: the first 128 count, the first being element 128.
    load(pa, QStringLiteral("<elementActMask ver=\"2\">1") + QString(127, QLatin1Char('0')) + QStringLiteral("11</elementActMask>"));
    {
        Transaction guard;
        const auto bits = pa->elementActMask()->bits();
        // The two ones at the end are characters 129 and 130 and are cut off. Had the last 128
        // been taken instead, bits 0 and 1 would be set.
        EXPECT_EQ(bits.count(), 1u);
        EXPECT_TRUE(bits.test(127));
    }
    // A bad character fails the load and keeps the mask.
    EXPECT_THROW(load(pa, QStringLiteral("<elementActMask ver=\"2\">10x1</elementActMask>")), Exception);
    {
        Transaction guard;
        // Bit 127 is left from the load before. The refused text has valid digits in front of the
        // bad one, so a load that wrote digit by digit would have changed the mask.
        EXPECT_TRUE(pa->elementActMask()->bits().test(127));
    }
    // A probe with one element cannot have it switched off: zeros are read as a full mask.
    load(single, QStringLiteral("<elementActMask ver=\"2\">0000</elementActMask>"));
    {
        Transaction guard;
        EXPECT_TRUE(single->elementActMask()->bits().all());
    }
    // Words: elements 1 to 33 on, 34 to 64 off, 65 to 128 untouched.
    {
        Transaction guard;
        // Bit 40 lies within the two words loaded next and bit 100 beyond them, so one must be
        // cleared and the other kept.
        auto bits = pa->elementActMask()->bits();
        bits.reset();
        bits.set(100);
        bits.set(40);
        pa->elementActMask()->setValue(bits);
    }
    // A word covers 32 elements. w0 with all its 32 bits set switches on 1 to 32. In w1 the lowest
    // bit is element 33 and the other 31 are off, which clears bit 40. There is no w2 or w3.
    load(pa, QStringLiteral("<elementActMask ver=\"1\"><w0 leafValue=\"4294967295\"/><w1 leafValue=\"1\"/></elementActMask>"));
    Transaction guard;
    const auto bits = pa->elementActMask()->bits();
    // 33 from the two words and one, bit 100, that was there before.
    EXPECT_EQ(bits.count(), 34u);
    EXPECT_TRUE(bits.test(32) && bits.test(100) && !bits.test(40));
}

TEST_F(Probes, MaskWritesDigitsAndBitLeavesWriteThrough)
{
    // Saves the mask alone and returns the text in its last child node, which holds the digits.
    auto saved = [&](Probe* probe) {
        param::ParamDoc doc(probe->elementActMask(), param::ParamDoc::normal);
        return doc.documentElement().lastChild().nodeValue();
    };
    Probe* pa = list()->at(0);
    // The full width of 128 digits is written, although the probe has just 32 elements.
    EXPECT_EQ(saved(pa), QString(128, QLatin1Char('1')));
    auto bit = [&](int element) {
        // Takes an element number from 1, so bit(5) belongs to bits().test(4). The cast is
        // unchecked and needs a name that exists, 1 to 128.
        return static_cast<param::LeafT<BaseType<bool>>*>(
            (*pa->elementActMask())[QStringLiteral("ele%1active").arg(element)]);
    };
    {
        Transaction guard;
        // The leaf has no separate value: writing it changes the mask, and the count drops from
        // 128 to 127. Its neighbour stays on.
        EXPECT_TRUE(bit(5)->setValue(false));
        const auto bits = pa->elementActMask()->bits();
        EXPECT_EQ(bits.count(), 127u);
        EXPECT_FALSE(bits.test(4));
        EXPECT_TRUE(bit(6)->value().value());
        EXPECT_FALSE(bit(5)->value().value());
    }
    {
        Transaction guard;
        std::bitset<128> ends;
        ends.set(0).set(127);
        pa->elementActMask()->setValue(ends);
    }
    // The highest element comes first in the text, then 126 zeros, then element 1.
    EXPECT_EQ(saved(pa), QStringLiteral("1") + QString(126, QLatin1Char('0')) + QStringLiteral("1"));
    Transaction guard;
    // Leaves past the last element no longer apply: with 16 elements, 16 does and 17 does not. The
    // mask keeps its 128 bits all the same.
    pa->nbElementsDim1()->setValue(16u);
    EXPECT_TRUE(bit(16)->isApplicable());
    EXPECT_FALSE(bit(17)->isApplicable());
    EXPECT_FALSE(bit(128)->isUiEnabled());
    // No active element: invalid.
    pa->elementActMask()->setValue(std::bitset<128>());
    // At least one element has to stay active; the check is on the mask as a whole and not on a
    // single leaf.
    EXPECT_EQ(reasonOf(pa->elementActMask()), QStringLiteral("All elements of the probe are disabled"));
}

TEST_F(Probes, PulseWidthFollowsFrequencyAndPulseType)
{
    Probe* p = list()->at(0);
    Transaction guard;
    EXPECT_EQ(p->pulseType()->value().toInt(), int(enums::Probe::PulseType::SquareWave));
    // Frequency is held in hertz and the width in microseconds. Half a period of 5 MHz is 0.5 / 5
    // = 0.1, and the maximum of 0.15 is three quarters of a period.
    EXPECT_NEAR(p->pulseWidth()->value().value(), 0.1, 1e-12);
    EXPECT_NEAR(p->pulseWidth()->max().value(), 0.15, 1e-12);
    EXPECT_EQ(p->pulseWidth()->min().value(), 0.025);
    EXPECT_EQ(p->pulseWidth()->step().value(), 0.0025);
    // A width set by hand lasts until the frequency changes; after that it is half a period again,
    // 0.5 / 2.25 = 0.2222, and not 0.12.
    p->pulseWidth()->setValue(0.12);
    p->frequency()->setValue(2250000.0);
    // 0.75 / 2.25 is 0.33333 with no end; the maximum is held to five decimals, which the narrow
    // tolerance checks.
    EXPECT_NEAR(p->pulseWidth()->max().value(), 0.33333, 1e-12);
    EXPECT_NEAR(p->pulseWidth()->value().value(), 1.0 / 2.25 * 0.5, 1e-12);
    p->pulseType()->setValue(enums::Probe::PulseType::Spike);
    // A spike has a fixed width, the minimum of 0.025, and nothing to set, so the leaf is hidden.
    EXPECT_NEAR(p->pulseWidth()->value().value(), 0.025, 1e-12);
    EXPECT_FALSE(p->pulseWidth()->isShown());
}

// What the Probe page, the summary and the report print for the excitation.
TEST_F(Probes, FrequencyAndPulseWidthReadWithTheirOwnDecimals)
{
    Probe* p = list()->at(0);
    Transaction guard;
    // uiLeaf() gives the leaf in display units: 5000000 Hz is shown as 5.00 MHz and 0.1
    // microseconds as 100.00 ns.
    EXPECT_EQ(p->frequency()->uiLeaf()->contentsString(), QStringLiteral("5.00 MHz"));
    EXPECT_EQ(p->pulseWidth()->uiLeaf()->contentsString(), QString::fromUtf8("100.00 ns"));
    // A half pulse of 2.25 MHz, to the hundredth of a nanosecond.
    p->frequency()->setValue(2250000.0);
    EXPECT_EQ(p->frequency()->uiLeaf()->contentsString(), QStringLiteral("2.25 MHz"));
    EXPECT_EQ(p->pulseWidth()->uiLeaf()->contentsString(), QString::fromUtf8("222.22 ns"));
    // The editor's decimals and step are those of the text.
    const param::Leaf::Traits traits = param::Leaf::Traits::fromVariant(p->pulseWidth()->uiLeaf()->traits(false));
    EXPECT_EQ(traits.precision().toInt(), 2);
    // 0.0025 microseconds, the step of the stored value, is 2.5 in nanoseconds.
    EXPECT_DOUBLE_EQ(traits.step().toDouble(), 2.5);
}

// The editor steps a probe's frequency by a quarter megahertz and its element
// geometry by a hundredth of a millimetre, on every kind of probe (a step of
// 1 mm would take a 0.762 mm element to 1.762 mm).
TEST_F(Probes, FrequencyAndElementGeometryStepInProbeSizedSteps)
{
    for (const QString& cls : {config::Probe1d::staticClassName(), config::Probe2d::staticClassName(), mono(), dual()}) {
        SCOPED_TRACE(cls.toStdString());
        Probe* p = add(cls);
        Transaction guard;
        struct Case
        {
            const char* name;
            param::Leaf* leaf;
            // In the unit of the stored value, while editorStep is in the unit shown: 250000 Hz
            // against 0.25 MHz. Lengths are in millimetres in both, so their two steps are equal.
            double step;
            double editorStep;
        };
        const Case cases[] = {
            {"frequency", p->frequency(), 250000.0, 0.25},
            {"elementSizeDim1", p->elementSizeDim1(), 0.01, 0.01},
            {"elementSizeDim2", p->elementSizeDim2(), 0.01, 0.01},
            {"elementPitchDim1", p->elementPitchDim1(), 0.01, 0.01},
            {"elementPitchDim2", p->elementPitchDim2(), 0.01, 0.01},
            {"elementOffsetDim1", p->elementOffsetDim1(), 0.01, 0.01},
            {"elementOffsetDim2", p->elementOffsetDim2(), 0.01, 0.01},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const auto stored = param::Leaf::Traits::fromVariant(c.leaf->traits(false));
            EXPECT_DOUBLE_EQ(stored.step().toDouble(), c.step);
            const auto shown = param::Leaf::Traits::fromVariant(c.leaf->uiLeaf()->traits(false));
            EXPECT_DOUBLE_EQ(shown.step().toDouble(), c.editorStep);
        }
        // Each kind leaves the list before the next is added, so there are never more than two
        // probes here.
        list()->removeChild(p);
    }
}

TEST_F(Probes, PulseTypeDefaultComesFromTheProduct)
{
    struct Case
    {
        const char* product;
        enums::Probe::PulseType::E pa;
    };
    // The second product expects the same as a plain one: a pulse type that cannot be used falls
    // back to the square wave. The mono probe keeps the square wave with both products, since the
    // setting is for phased array.
    const Case cases[] = {{"probes_pa_spike", enums::Probe::PulseType::Spike},
                          {"probes_bad_pulse", enums::Probe::PulseType::SquareWave}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        useProduct(QString::fromLatin1(c.product));
        // Added after the switch, because the default is taken when a probe is made.
        Probe* pa = add(config::Probe1d::staticClassName());
        Probe* single = add(mono());
        Transaction guard;
        EXPECT_EQ(pa->pulseType()->value().toInt(), int(c.pa));
        EXPECT_EQ(single->pulseType()->value().toInt(), int(enums::Probe::PulseType::SquareWave));
        list()->removeChild(single);
        list()->removeChild(pa);
    }
}

TEST_F(Probes, ApertureAndFirstElement)
{
    Probe* p = list()->at(0);
    {
        Transaction guard;
        p->nbElementsDim1()->setValue(16u);
        p->elementSizeDim1()->setValue(0.5);
        p->elementPitchDim1()->setValue(0.6);
        p->elementOffsetDim1()->setValue(1.0);
        // 15 pitches of 0.6 are 9.0, plus one element of 0.5 and the offset of 1.0 on both ends:
        // 11.5.
        EXPECT_NEAR(p->length()->value().value(), 11.5, 1e-12);
        p->nbElementsDim1()->setValue(32u);
        // The connector has 128 elements, so a probe of 32 can start at 96 at most, counted from
        // 0.
        EXPECT_EQ(p->firstElement()->max().value(), 96u);
        // Raising the size above the pitch makes the pitch invalid.
        p->elementSizeDim1()->setValue(0.7);
        EXPECT_FALSE(p->elementPitchDim1()->isValid());
    }
    // A single phased-array probe starts at the first element, so there is nothing to choose until
    // a second one shares the connector.
    EXPECT_FALSE(p->firstElement()->isApplicable());
    Probe* second = add(config::Probe1d::staticClassName());
    {
        Transaction guard;
        EXPECT_TRUE(p->firstElement()->isApplicable());
        p->firstElement()->setValue(40u);
    }
    {
        Transaction guard;
        EXPECT_EQ(p->firstElement()->value().value(), 40u);
        list()->removeChild(second);
    }
    Transaction guard;
    // With the second probe gone the choice no longer applies, and the 40 goes back to 0 instead
    // of staying on as a hidden offset.
    EXPECT_EQ(p->firstElement()->value().value(), 0u);
    // A 16 x 16 matrix exceeds the connector: invalid, and the maximum stays 0.
    Probe* matrix = list()->addChild(config::Probe2d::staticClassName())
                        ? list()->at(unsigned(list()->count() - 1))
                        : nullptr;
    ASSERT_TRUE(matrix);
    matrix->nbElementsDim1()->setValue(16u);
    matrix->nbElementsDim2()->setValue(16u);
    // 16 x 16 is 256, more than 128. The values are unsigned, so a plain 128 - 256 would wrap to a
    // huge maximum; the limit has to stop at 0.
    EXPECT_EQ(matrix->firstElement()->max().value(), 0u);
    EXPECT_EQ(reasonOf(matrix), QStringLiteral("A phased-array probe uses at most 128 elements."));
}

TEST_F(Probes, RecordForTheCalculator)
{
    Probe* p = list()->at(0);
    flc::ProbeWedgeInput input;
    {
        Transaction guard;
        // Fills the probe half of the input; the wedge half is set by hand below.
        ASSERT_TRUE(p->fillFlcProbe(input.probe));
    }
    EXPECT_NEAR(input.probe.elementGapDim1, 0.038, 1e-12);
    // The record has the frequency in megahertz, while the leaf holds hertz.
    EXPECT_EQ(input.probe.frequency, 5.0);
    EXPECT_EQ(input.probe.nbElements, 32);
    EXPECT_EQ(input.probe.userType, 0);
    // The wedge section by hand: a 36-degree wedge.
    const double degree = 3.14159265358979323846 / 180;
    flc::WedgeInput& w = input.wedge;
    w.hasWedge = true;
    w.height = 55;
    w.backHeight = 10;
    w.length = 70;
    w.width = 30;
    // Angles go in as radians: 36 degrees are about 0.628.
    w.cutAngle = 36 * degree;
    w.probeBackDistance = 5;
    w.probeSideDistance = 10;
    w.velocity = 2.33;
    const flc::ScanInput scan = zel::test::oneBeamAt45();
    QVector<flc::FocalLawTxRx> laws;
    flc::ProbeWedge3D geometry;
    // Code 0 together with one law for one beam shows that the calculator accepts the record as it
    // was filled.
    EXPECT_EQ(flc::calculate(scan, input, &laws, &geometry, false).code, 0);
    EXPECT_EQ(laws.size(), 1);
    // An invalid geometry leaf leaves the record alone.
    Transaction guard;
    // One hertz, as the leaf is not in megahertz, and so an invalid value.
    p->frequency()->setValue(1.0);
    flc::ProbeInput untouched;
    EXPECT_FALSE(p->fillFlcProbe(untouched));
    // Still what a new record starts with: the leaves are checked before anything is written, so a
    // caller never gets a half-filled record.
    EXPECT_EQ(untouched.nbElements, 0);
}

TEST_F(Probes, SelectionsOfferOneKind)
{
    add(mono());
    Probe* crystal = add(dual());
    {
        Transaction guard;
        // The flag decides here: filter 4 offers a round probe as dual crystal.
        crystal->isMonoDualCrystal()->setValue(true);
    }
    add(config::Probe2d::staticClassName());
    struct Case
    {
        int filter;
        QStringList offered;
    };
    // What each number lets through: 8 the phased-array classes, 7 the single-element ones, 4 the
    // dual crystal and 6 all four. The lists are in the order in which the probes stand in the
    // list.
    const Case cases[] = {{8, {"config::Probe1d", "config::Probe2d"}},
                          {7, {"config::ProbeMono", "config::ProbeMonoCircular"}},
                          {4, {"config::ProbeMonoCircular"}},
                          {6, {"config::Probe1d", "config::ProbeMono", "config::ProbeMonoCircular", "config::Probe2d"}}};
    Transaction guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // Lives for one pass only, so it is gone before the configuration it was given as parent.
        Probe::ItemSelection selection(cfg(), QStringLiteral("sel%1").arg(c.filter), list(), c.filter, false);
        QStringList offered;
        for (param::Param* item : list()->children()) {
            if (selection.isItemValid(item))
                offered << item->className();
            EXPECT_EQ(selection.isSelectable(item), selection.isItemValid(item)) << "one test, two names";
        }
        EXPECT_EQ(offered, c.offered);
    }
}

TEST_F(Probes, RemovingAndDeletingProbesLeavesNoDanglingConnector)
{
    add(mono());
    Probe* second = add(mono());
    {
        Transaction guard;
        list()->removeChild(second);
        // Commits explicitly, so that the removal is final before the next probe asks for a
        // channel.
        Transaction::validateAndCommitOrCancel();
    }
    Transaction guard;
    ASSERT_EQ(list()->count(), 2);
    // The removed probe's channel is free again; the configuration's
    // deletion at the end runs through the list's destructor.
    Probe* third = list()->addChild(mono()) ? list()->at(2) : nullptr;
    ASSERT_TRUE(third);
    // The first mono probe still has 1, so 2 is the lowest free channel. A connector still counted
    // for the removed probe would push this one to 3.
    EXPECT_EQ(third->connector()->value().toInt(), 2);
}

TEST_F(Probes, UserTypeOfTheSameClassKeepsTheProbe)
{
    Probe* round = add(dual());
    const QString name = round->objectName();
    // Both round user types are one class: the probe stays, only its
    // dual-crystal flag moves; a linear probe asked to be linear stays too.
    setUserType(round, enums::Probe::UserType::MonoCircular);
    {
        Transaction guard;
        // Looked up by name, so the check would also hold for a new probe; that the object itself
        // stays is shown on the linear probe further down.
        auto* same = dynamic_cast<config::ProbeMonoCircular*>((*list())[name]);
        ASSERT_TRUE(same);
        EXPECT_FALSE(same->isMonoDualCrystal()->value().value());
        EXPECT_EQ(same->userType()->value().toInt(), int(enums::Probe::UserType::MonoCircular));
    }
    // The old pointer may be used again here because the step before stayed within one class.
    setUserType(round, enums::Probe::UserType::DualCrystal);
    Probe* linear = list()->at(0);
    setUserType(linear, enums::Probe::UserType::PhasedArray1D);
    Transaction guard;
    // Compares addresses: the same object, not an equal one made in its place.
    EXPECT_EQ(list()->at(0), linear);
    EXPECT_EQ(linear->userType()->value().toInt(), int(enums::Probe::UserType::PhasedArray1D));
    auto* crystal = dynamic_cast<config::ProbeMonoCircular*>((*list())[name]);
    ASSERT_TRUE(crystal);
    EXPECT_TRUE(crystal->isMonoDualCrystal()->value().value());
}

TEST(ProbeClasses, NamesAndTags)
{
    struct Case
    {
        QString name;
        QString tag;
        const char* expectedName;
        // The end of the tag, with the nearest base classes where they matter: a ProbeMonoCircular
        // is a ProbeMono, which is a Probe1d, while Probe2d comes straight from Probe.
        const char* tagEnd;
    };
    const Case cases[] = {
        {Probe::staticClassName(), Probe::staticClassTag(), "config::Probe", "[config::Probe]"},
        {config::Probe1d::staticClassName(), config::Probe1d::staticClassTag(), "config::Probe1d",
         "[config::Probe][config::Probe1d]"},
        {config::ProbeMonoCircular::staticClassName(), config::ProbeMonoCircular::staticClassTag(),
         "config::ProbeMonoCircular", "[config::Probe1d][config::ProbeMono][config::ProbeMonoCircular]"},
        {config::Probe2d::staticClassName(), config::Probe2d::staticClassTag(), "config::Probe2d",
         "[config::Probe][config::Probe2d]"},
        {Probe::ElementActMask::Bit::staticClassName(), Probe::ElementActMask::Bit::staticClassTag(),
         "config::Probe::ElementActMask::Bit", "[config::Probe::ElementActMask::Bit]"},
        {Probe::ElementActMask::staticClassName(), Probe::ElementActMask::staticClassTag(),
         "config::Probe::ElementActMask", "[config::Probe::ElementActMask]"},
        {Probe::NbElements::staticClassName(), Probe::NbElements::staticClassTag(), "config::Probe::NbElements",
         "[config::Probe::NbElements]"},
        {Probe::Connector::staticClassName(), Probe::Connector::staticClassTag(), "config::Probe::Connector",
         "[config::Probe::Connector]"},
        {Probe::UserType::staticClassName(), Probe::UserType::staticClassTag(), "config::Probe::UserType",
         "[config::Probe::UserType]"},
        {Probe::ItemSelection::staticClassName(), Probe::ItemSelection::staticClassTag(),
         "config::Probe::ItemSelection", "[config::Probe::ItemSelection]"},
        {PulseType::staticClassName(), PulseType::staticClassTag(), "PulseType", "[PulseType]"},
        {FlcProbeWedge3D::staticClassName(), FlcProbeWedge3D::staticClassTag(), "FlcProbeWedge3D",
         "[FlcProbeWedge3D]"},
        {config::ProbeList::staticClassName(), config::ProbeList::staticClassTag(), "config::ProbeList",
         "[config::ProbeList]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedName);
        EXPECT_EQ(c.name, QString::fromLatin1(c.expectedName));
        // A tag lists the classes from the base down to the class itself. Start and end are
        // checked and the middle is left open, so a class put in between does not break the table.
        EXPECT_TRUE(c.tag.startsWith(QStringLiteral("[QObject][Param]"))) << c.tag.toStdString();
        EXPECT_TRUE(c.tag.endsWith(QString::fromLatin1(c.tagEnd))) << c.tag.toStdString();
    }
}

} // namespace
