// 5,000 leaves in 100 groups, all fetched, behind a filter of 300 paths: a
// unit-system refresh (until every signal is delivered) and the change of a
// single leaf. The reference is a QStandardItemModel of the same shape behind
// a QSortFilterProxyModel, given the same dataChanged signals. The ratio of
// each pair is the cost of the parameter models over Qt's own.
#include "paramsys/factory.h"
#include "paramsys/leaft.h"
#include "paramsys/model.h"
#include "paramsys/modelsortfilter.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zel::param;
using IntLeaf = LeafT<zel::BaseType<int>>;

constexpr int kGroups = 100;
constexpr int kLeaves = 50;
const int kListed[] = {0, 17, 33};

QString groupName(int g)
{
    return QStringLiteral("g%1").arg(g, 3, 10, QLatin1Char('0'));
}

QString leafName(int l)
{
    return QStringLiteral("l%1").arg(l, 2, 10, QLatin1Char('0'));
}

// The parameter tree, its model and filter, built once.
struct ParamSide
{
    ParamSide()
    {
        for (const QString& name : {System::devClassName(), System::prefsClassName(), System::filesClassName()})
            FactoryT<Param>::instance()->Register(name, &createParam<Param>);
        System::init();
        {
            Transaction guard;
            unitSystem = new IntLeaf(System::instance()->prefs(), QStringLiteral("unitSystem"), 0);
            auto* tree = new Param(System::instance()->files(), QStringLiteral("tree"));
            for (int g = 0; g < kGroups; ++g) {
                auto* group = new Param(tree, groupName(g));
                for (int l = 0; l < kLeaves; ++l) {
                    auto* leaf = new IntLeaf(group, leafName(l), l);
                    if (g == 50 && l == 17)
                        single = leaf;
                }
            }
            root = tree;
        }
        model = std::make_unique<Model>(root, nullptr, QStringLiteral("bench sourceModel"));
        model->setPropertyColumns({"uiNameLong", "value"});
        model->fetchMore(QModelIndex());
        for (int g = 0; g < kGroups; ++g)
            model->fetchMore(model->index(g, 0));
        QStringList paths;
        for (int g = 0; g < kGroups; ++g) {
            for (int l : kListed)
                paths << groupName(g) + QLatin1Char('/') + leafName(l);
        }
        filter = std::make_unique<ModelSortFilter>(nullptr, QStringLiteral("bench proxyModel"), model.get());
        filter->setParams(paths);
        if (filter->rowCount() != kGroups * 3)
            std::abort();
        QCoreApplication::processEvents();
    }

    Param* root = nullptr;
    IntLeaf* unitSystem = nullptr;
    IntLeaf* single = nullptr;
    std::unique_ptr<Model> model;
    std::unique_ptr<ModelSortFilter> filter;
};

ParamSide& paramSide()
{
    static ParamSide side;
    return side;
}

struct ReferenceSide
{
    ReferenceSide() : model(kGroups, 2)
    {
        for (int g = 0; g < kGroups; ++g) {
            QStandardItem* group = model.item(g, 0);
            if (!group) {
                group = new QStandardItem(groupName(g));
                model.setItem(g, 0, group);
            }
            for (int l = 0; l < kLeaves; ++l)
                group->appendRow({new QStandardItem(leafName(l)), new QStandardItem(QString::number(l))});
        }
        proxy.setSourceModel(&model);
    }

    QStandardItemModel model;
    QSortFilterProxyModel proxy;
};

ReferenceSide& referenceSide()
{
    static ReferenceSide side;
    return side;
}

void refreshParamModel(benchmark::State& state)
{
    ParamSide& side = paramSide();
    int value = 0;
    for (auto _ : state) {
        {
            Transaction guard;
            side.unitSystem->setValue(++value % 2);
        }
        // The queued notification, then every dataChanged and the filter's work.
        QCoreApplication::processEvents();
    }
}

void refreshReference(benchmark::State& state)
{
    ReferenceSide& side = referenceSide();
    QStandardItemModel& m = side.model;
    for (auto _ : state) {
        emit m.dataChanged(m.index(0, 0), m.index(kGroups - 1, 1));
        for (int g = 0; g < kGroups; ++g) {
            const QModelIndex parent = m.index(g, 0);
            emit m.dataChanged(m.index(0, 0, parent), m.index(kLeaves - 1, 1, parent));
        }
        QCoreApplication::processEvents();
    }
}

void singleLeafParamModel(benchmark::State& state)
{
    ParamSide& side = paramSide();
    int value = 0;
    for (auto _ : state) {
        {
            Transaction guard;
            side.single->setValue(++value);
        }
        QCoreApplication::processEvents();
    }
}

void singleLeafReference(benchmark::State& state)
{
    ReferenceSide& side = referenceSide();
    QStandardItemModel& m = side.model;
    const QModelIndex parent = m.index(50, 0);
    for (auto _ : state) {
        emit m.dataChanged(m.index(17, 0, parent), m.index(17, 1, parent));
        QCoreApplication::processEvents();
    }
}

BENCHMARK(refreshParamModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(refreshReference)->Unit(benchmark::kMicrosecond);
BENCHMARK(singleLeafParamModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(singleLeafReference)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
