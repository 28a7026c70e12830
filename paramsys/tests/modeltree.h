// Shared fixture of the item-model tests: a System root with a small tree of
// groups, a list and leaves under /files/tree, and a unit-system leaf.
//   tree/g/{a (int), len (length, with "len_ui"), s (text)}
//   tree/lst/{i0, i1}
//   tree/h/{x}
#pragma once

#include "paramsys/leaft.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace modeltest {

using IntLeaf = zel::param::LeafT<zel::BaseType<int>>;
using TextLeaf = zel::param::LeafT<zel::BaseType<QString>>;
using BoolLeaf = zel::param::LeafT<zel::BaseType<bool>>;
using LengthLeaf = zel::param::LeafT<zel::datatype::Length>;

class ModelTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace zel::param;
        System::init();
        Transaction guard;
        unitSystem = new IntLeaf(System::instance()->prefs(), QStringLiteral("unitSystem"), 0);
        tree = new Param(System::instance()->files(), QStringLiteral("tree"));
        g = new Param(tree, QStringLiteral("g"));
        a = new IntLeaf(g, QStringLiteral("a"), 1);
        len = new LengthLeaf(g, QStringLiteral("len"), zel::datatype::Length(10.0), true);
        s = new TextLeaf(g, QStringLiteral("s"), QStringLiteral("text"));
        lst = new ParamList(tree, QStringLiteral("lst"), 0, 10);
        lst->addChild(new IntLeaf(nullptr, QStringLiteral("i0"), 0));
        lst->addChild(new IntLeaf(nullptr, QStringLiteral("i1"), 1));
        h = new Param(tree, QStringLiteral("h"));
        x = new IntLeaf(h, QStringLiteral("x"), 5);
    }
    void TearDown() override
    {
        settle();
        zel::param::System::deInit();
    }
    // Delivers the queued notifications (and what they queue in turn).
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    IntLeaf* unitSystem = nullptr;
    zel::param::Param* tree = nullptr;
    zel::param::Param* g = nullptr;
    IntLeaf* a = nullptr;
    LengthLeaf* len = nullptr;
    TextLeaf* s = nullptr;
    zel::param::ParamList* lst = nullptr;
    zel::param::Param* h = nullptr;
    IntLeaf* x = nullptr;
};

} // namespace modeltest
