// Feature selections: rebuilt from the offered features, keeping earlier
// choices, and their map for the device.
#include "device/featuresselections.h"
#include "device/utfeature.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zel;
using device::UT;

namespace {

// Lets a test decide what the selections are offered: the list in offered, or a failed lookup when
// none is set. The inherited constructors keep it creatable under a parent like the real class.
class Offered : public device::FeaturesSelections
{
public:
    using FeaturesSelections::FeaturesSelections;
    QList<UT::Feature*> availableFeatures() const override
    {
        // The exception wins over the list, so a test can leave offered filled and still have the
        // lookup fail.
        if (none)
            throw param::ChildNotFoundException(this, QStringLiteral("unit"));
        return offered;
    }
    QList<UT::Feature*> offered;
    bool none = false;
};

class Selections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        param::Transaction guard;
        mHolder = std::make_unique<param::Param>(nullptr, QStringLiteral("holder"));
        // The holder is the parent, so this raw pointer is valid only until TearDown resets
        // mHolder.
        mSelections = new Offered(mHolder.get(), QStringLiteral("selections"));
    }
    void TearDown() override
    {
        param::Transaction guard;
        mHolder.reset();
    }
    // The order of settings matters: a new selection starts at the first one, so {"a1", "a2"}
    // begins at a1.
    UT::Feature* feature(const QString& name, const QStringList& settings, bool isVolatile = false)
    {
        auto* f = new UT::Feature(mHolder.get(), name);
        for (const QString& s : settings)
            new param::Param(f->settings(), s);
        f->isVolatile()->setValue(isVolatile);
        return f;
    }
    // Names in child order. Entries marked for removal can still be among the children while a
    // transaction is open, so they are left out here.
    QStringList items() const
    {
        QStringList names;
        for (param::Param* child : mSelections->children())
            if (!child->isOnDeathRow())
                names << child->objectName();
        return names;
    }
    // A name missing from the map gives an empty string, not a failure.
    QString choice(const QString& name) const { return mSelections->selectionMap().value(name); }
    void choose(const QString& name, const QString& setting)
    {
        // The cast is unchecked: name must be that of a selection made by an earlier
        // syncWithFeatures().
        static_cast<param::ParamList::ItemSelection*>(mSelections->findChild(name, 0))->setValue(setting);
    }

    std::unique_ptr<param::Param> mHolder;
    Offered* mSelections = nullptr;
};

} // namespace

// Three transactions, so that each step works on the committed result of the one before. A and B
// start at a1 and b0, are set to a2 and b1, then the offer changes from {A, B} to {B, C}.
TEST_F(Selections, RebuildKeepsEarlierChoices)
{
    UT::Feature *a, *b, *c;
    {
        param::Transaction guard;
        a = feature(QStringLiteral("A"), {QStringLiteral("a1"), QStringLiteral("a2")});
        b = feature(QStringLiteral("B"), {QStringLiteral("b0"), QStringLiteral("b1")});
        c = feature(QStringLiteral("C"), {QStringLiteral("c1"), QStringLiteral("c2")});
        mSelections->offered = {a, b};
        mSelections->syncWithFeatures();
    }
    {
        param::Transaction guard;
        EXPECT_EQ(items(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(choice(QStringLiteral("A")), QStringLiteral("a1"));
        choose(QStringLiteral("A"), QStringLiteral("a2"));
        choose(QStringLiteral("B"), QStringLiteral("b1"));
    }
    {
        param::Transaction guard;
        mSelections->offered = {b, c};
        mSelections->syncWithFeatures();
    }
    param::Transaction guard;
    EXPECT_EQ(items(), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    // b1 is not B's first setting, so finding it here shows that the choice was kept and not made
    // anew.
    EXPECT_EQ(choice(QStringLiteral("B")), QStringLiteral("b1"));
    EXPECT_EQ(choice(QStringLiteral("C")), QStringLiteral("c1"));
    // A's choice of a2 has left the map together with its entry.
    EXPECT_EQ(mSelections->selectionMap().size(), 2);
}

TEST_F(Selections, VolatileFeatureReturnsToItsFirstSetting)
{
    param::Transaction guard;
    UT::Feature* damp = feature(QStringLiteral("dampFilter"), {QStringLiteral("on"), QStringLiteral("off")}, true);
    UT::Feature* damping = feature(QStringLiteral("damping"), {QStringLiteral("_50_OHM"), QStringLiteral("_400_OHM")});
    UT::Feature* encoder = feature(QStringLiteral("encoder"), {QStringLiteral("DIFF"), QStringLiteral("SE")});
    mSelections->offered = {damp, damping, encoder};
    mSelections->syncWithFeatures();
    choose(QStringLiteral("dampFilter"), QStringLiteral("off"));
    choose(QStringLiteral("damping"), QStringLiteral("_400_OHM"));
    choose(QStringLiteral("encoder"), QStringLiteral("SE"));
    // The offer is the same as before, yet the volatile dampFilter goes from off back to on, while
    // damping and encoder keep their second settings. The names dampFilter and damping share their
    // start, so a match by prefix would show up here.
    mSelections->syncWithFeatures();
    const QHash<QString, QString> expected{{QStringLiteral("dampFilter"), QStringLiteral("on")},
        {QStringLiteral("damping"), QStringLiteral("_400_OHM")}, {QStringLiteral("encoder"), QStringLiteral("SE")}};
    EXPECT_EQ(mSelections->selectionMap(), expected);
}

TEST_F(Selections, NothingOfferedLeavesThemEmptyAndAcknowledged)
{
    param::Transaction guard;
    mSelections->offered = {feature(QStringLiteral("A"), {QStringLiteral("a1")})};
    mSelections->syncWithFeatures();
    // offered still holds A, so the empty result below comes from the exception alone, which
    // syncWithFeatures() must not let through.
    mSelections->none = true;
    mSelections->syncWithFeatures();
    EXPECT_TRUE(items().isEmpty());
    // A failed lookup still counts as a finished sync.
    EXPECT_TRUE(mSelections->syncWatcher()->isUpToDate());
    EXPECT_TRUE(mSelections->selectionMap().isEmpty());
}
