// The published interface of the parameter system: members that callers and
// documents reach by name, slots and signals reached by meta-object index,
// virtual operations in the order subclasses and peers rely on. A clean-up
// that removes or reorders one of them fails here.
#include "paramsys/factory.h"
#include "paramsys/itemselection.h"
#include "paramsys/leaf.h"
#include "paramsys/model.h"
#include "paramsys/modelsortfilter.h"
#include "paramsys/outputbase.h"
#include "paramsys/paramdoc.h"
#include "paramsys/paramitemdelegate.h"
#include "paramsys/paramlist.h"
#include "paramsys/paramlistt.h"
#include "paramsys/prefs.h"
#include "paramsys/proxy.h"
#include "paramsys/transform.h"
#include "paramsys/watcher.h"

#include "testsupport/publishedinterface.h"

#include <QComboBox>
#include <QDoubleSpinBox>

#include <gtest/gtest.h>

using namespace zel::param;
using namespace zel::test;

namespace {

using Selection = ParamList::ItemSelection;
using TypedSelection = ParamListT<Param>::ItemSelection;
using WatchedPaths = QList<QStringList>;

} // namespace

// Each entry spells out class, return type, name, parameter list and constness, so changing any of
// them shows here even where ordinary callers would still compile through a conversion. The number
// closing each group is the count of its entries and has to be changed together with the list.
TEST(PublishedInterface, ParameterMembersKeepTheirNamesAndSignatures)
{
    // The parameter lists stand in parentheses because the preprocessor splits macro arguments at
    // bare commas: without them, the list and position of insertColumns would count as two
    // arguments. Of these seven, indexFromPath is the one const member.
    EXPECT_EQ(pinned(ZEL_PIN(Model, void, setRootParam, (Param*)), ZEL_PIN(Model, void, setColumns, (const QList<Model::Column*>&)),
                     ZEL_PIN(Model, void, setPropertyColumns, (const QList<QByteArray>&)),
                     ZEL_PIN(Model, void, insertColumns, (const QList<Model::Column*>&, int)),
                     ZEL_PIN(Model, void, insertColumn, (Model::Column*, int)), ZEL_PIN(Model, void, clearColumns, ()),
                     ZEL_PIN(Model, QModelIndex, indexFromPath, (const QString&, bool*, int), const)),
              7);
    // setParams is overloaded, so its name alone would be ambiguous. The parameter list picks the
    // overload, and the two need an entry each: dropping the QString form would leave the
    // QStringList form in place and many callers none the wiser.
    EXPECT_EQ(pinned(ZEL_PIN(ModelSortFilter, void, addParams, (const QStringList&)),
                     ZEL_PIN(ModelSortFilter, void, setParams, (QStringList)),
                     ZEL_PIN(ModelSortFilter, void, setParams, (QString)),
                     ZEL_PIN(ModelSortFilter, void, srcChangeNotSupported, ()),
                     ZEL_PIN(ModelSortFilter, void, setSourceModel, (QAbstractItemModel*))),
              5);
    // Every member of this group is held a second time below: the palette, the two live-update
    // operations and the combo commit by their place among the slots, the other three by their
    // place among the virtuals. Renaming one therefore means changing two tests.
    EXPECT_EQ(pinned(ZEL_PIN(ParamItemDelegate, void, setEditorPalette, (QPalette)),
                     ZEL_PIN(ParamItemDelegate, void, scheduleLiveUpdate, ()),
                     ZEL_PIN(ParamItemDelegate, void, liveUpdate, ()),
                     ZEL_PIN(ParamItemDelegate, void, commitComboSelection, ()),
                     ZEL_PIN(ParamItemDelegate, bool, isBoolLeaf, (Param*), const),
                     ZEL_PIN(ParamItemDelegate, QComboBox*, createComboBox, (QWidget*), const),
                     ZEL_PIN(ParamItemDelegate, QDoubleSpinBox*, createDoubleSpinBox, (QWidget*), const)),
              7);
    // The inputs are handed over as plain Param pointers, not as a narrower type. Narrowing the
    // argument would break callers that hold no more than a Param.
    EXPECT_EQ(pinned(ZEL_PIN(OutputBase, void, addInput, (Param*)), ZEL_PIN(OutputBase, void, removeInput, (Param*)),
                     ZEL_PIN(OutputBase, bool, areInputsValid, (), const)),
              3);
    // registryAddWatcher and registerWatcher take the same arguments, as do registryRemoveWatcher
    // and unregisterWatcher. The compiler would accept one in place of the other, so the name is
    // what keeps the pairs apart. isItemValid is virtual too, and its position is checked further
    // down.
    EXPECT_EQ(pinned(ZEL_PIN(Selection, void, enableWatchers, (bool)), ZEL_PIN(Selection, void, forgetInRegistry, ()),
                     ZEL_PIN(Selection, void, registryRemoveWatcher, (Param*)),
                     ZEL_PIN(Selection, void, registryAddWatcher, (Param*, const WatchedPaths&)),
                     ZEL_PIN(Selection, void, registerWatcher, (Param*, const WatchedPaths&)),
                     ZEL_PIN(Selection, void, unregisterWatcher, (Param*)),
                     ZEL_PIN(Selection, bool, isItemValid, (Param*), const),
                     ZEL_PIN(Selection, bool, isSelectable, (const Param*), const),
                     ZEL_PIN(Selection, Param*, item, (), const), ZEL_PIN(Selection, ParamList*, list, (), const)),
              10);
    // creatorOf and findCreator have the same signature, and both must stay, even if one looks
    // like a duplicate of the other. The argument order of newInstance is parent, object name,
    // class name; the last two are both strings, so swapping them would go unnoticed by the
    // compiler.
    EXPECT_EQ(pinned(ZEL_PIN(Factory, void, Register, (const QString&, Factory::Creator)),
                     ZEL_PIN(Factory, Param*, newInstance, (Param*, const QString&, const QString&), const),
                     ZEL_PIN(Factory, Factory::Creator, creatorOf, (const QString&), const),
                     ZEL_PIN(Factory, Factory::Creator, findCreator, (const QString&), const)),
              4);
    // The two ways of adding a child differ in name only, not in signature, so merging them would
    // be caught here and not at a call. uniqueChildName takes its string by value and is not
    // const, and both facts belong to the signature.
    EXPECT_EQ(pinned(ZEL_PIN(ParamList, Param*, addNamedChild, (const QString&, const QString&)),
                     ZEL_PIN(ParamList, Param*, addUniquelyNamedChild, (const QString&, const QString&)),
                     ZEL_PIN(ParamList, QString, uniqueChildName, (QString))),
              3);
    // One group may mix classes, since each entry names its own. Proxy::update appears again among
    // the slots, because connections reach it by its text as well as by a direct call.
    EXPECT_EQ(pinned(ZEL_PIN(Proxy, void, createChildren, ()), ZEL_PIN(Proxy, void, deleteChildren, ()),
                     ZEL_PIN(Proxy, void, update, ()), ZEL_PIN(Watcher, void, acknowledge, (quint64))),
              4);
}

// Moc numbers the methods of a class in the order of their declaration, signals before slots, so
// moving a line in a header or adding a signal shifts the indexes behind it without any compile
// error. The texts are in Qt's normalized form: no spaces, and a const reference written as the
// plain type.
TEST(PublishedInterface, ParameterSlotsAndSignalsStandInTheirOrder)
{
    // Exchanging these two declarations would keep both names and all source callers working, yet
    // it would fail here, because each index would then mean the other signal.
    expectMethods(Param::staticMetaObject, {"affected()", "affectedRecursive()"}, Extent::Leading, Clones::Listed);
    // rootChanged and setRoot both take one string. If their indexes were exchanged, a call by
    // index would still find fitting arguments and simply run the wrong method.
    expectMethods(Model::staticMetaObject, {"rootChanged(QString)", "setRoot(QString)", "emitRefreshAll()"}, Extent::Leading, Clones::Listed);
    // The three forms of srcDataChanged, with two, one and no arguments, hold an index each. This
    // is also how moc records a slot with two default arguments, so removing a default would take
    // entries away and move all those that follow. The two setParams overloads likewise count
    // separately.
    expectMethods(ModelSortFilter::staticMetaObject,
                        {"paramsChanged(QString)", "setParams(QStringList)", "setParams(QString)",
                         "srcDataChanged(QModelIndex,QModelIndex)", "srcDataChanged(QModelIndex)", "srcDataChanged()",
                         "updateAllRecursive()", "srcColumnAboutToBeInserted(QModelIndex,int,int)",
                         "srcColumnInserted()", "srcColumnAboutToBeRemoved(QModelIndex,int,int)", "srcColumnRemoved()",
                         "srcChangeNotSupported()", "modelDestroyed()"}, Extent::Leading, Clones::Listed);
    // Moc keeps an argument type as it is written in the header. The hint of notifyEditorClosing
    // must therefore stay qualified with its class: the shorter spelling is the same type to the
    // compiler but a different text in the meta-object.
    expectSlots(ParamItemDelegate::staticMetaObject,
                         {"setEditorPalette(QPalette)", "scheduleLiveUpdate()", "liveUpdate()",
                          "notifyEditorClosing(QWidget*,QAbstractItemDelegate::EndEditHint)", "commitComboSelection()"}, Extent::Leading, Clones::Listed);
    // tst_proxy.cpp connects to this one with SLOT(update()). Such a text is looked up at run
    // time, so a rename would still compile and the connection would merely fail with a warning.
    expectSlots(Proxy::staticMetaObject, {"update()"}, Extent::Leading, Clones::Listed);
    expectSlots(Prefs::staticMetaObject, {"savePrefs()"}, Extent::Leading, Clones::Listed);
}

// In the usual C++ ABIs a virtual call goes through a table position given by declaration order. A
// subclass or peer built against a different order would call the wrong operation with neither a
// compile nor a link error. New virtuals therefore belong after the existing ones, and the lists
// here follow the headers from top to bottom.
TEST(PublishedInterface, ParameterVirtualsStandInTheirOrder)
{
    // Neighbours with equal signatures carry the greatest risk: uiNameShort, uiNameLong and
    // uiNameAbbrev, or rollback, commit and the death-row operations after them. Swapping two of
    // these would leave every call valid in form but with another effect. The list ends with
    // xmlVersion, which Leaf and ParamList override and which therefore opens their lists.
    expectVirtualOrder(
        "Param",
        {ZEL_VIRTUAL(Param, QString, uiNameShort, (), const), ZEL_VIRTUAL(Param, QString, uiNameLong, (), const),
         ZEL_VIRTUAL(Param, QString, uiNameAbbrev, (), const),
         ZEL_VIRTUAL(Param, Param::WidgetProps, widgetProperties, (), const),
         ZEL_VIRTUAL(Param, void, loadXml, (const QDomElement&)),
         ZEL_VIRTUAL(Param, QDomElement, saveXml, (ParamDoc&), const),
         ZEL_VIRTUAL(Param, bool, isValid, (QString&), const),
         ZEL_VIRTUAL(Param, bool, isApplicable, (const Param*), const), ZEL_VIRTUAL(Param, bool, isShown, (), const),
         ZEL_VIRTUAL(Param, bool, isUiEnabled, (), const), ZEL_VIRTUAL(Param, QString, helpFile, (), const),
         ZEL_VIRTUAL(Param, QString, helpString, (), const), ZEL_VIRTUAL(Param, int, variantType, (), const),
         ZEL_VIRTUAL(Param, QVariant, variantValue, (), const),
         ZEL_VIRTUAL(Param, bool, setVariantValue, (const QVariant&)),
         ZEL_VIRTUAL(Param, QString, uiNamePlusContents, (), const), ZEL_VIRTUAL(Param, Param::TypeE, type, (), const),
         ZEL_VIRTUAL(Param, bool, isStorable, (), const), ZEL_VIRTUAL(Param, QString, typeString, (), const),
         ZEL_VIRTUAL(Param, void, notifyDependencyAffected, (const Param*)),
         ZEL_VIRTUAL(Param, int, checkValue, (QString&), const),
         ZEL_VIRTUAL(Param, bool, validateChildren, (QString&), const),
         ZEL_VIRTUAL(Param, void, uncacheChild, (Param*)), ZEL_VIRTUAL(Param, void, clearChildCache, (Param*)),
         ZEL_VIRTUAL(Param, void, rollback, ()), ZEL_VIRTUAL(Param, void, commit, ()),
         ZEL_VIRTUAL(Param, void, putOnDeathRow, ()), ZEL_VIRTUAL(Param, void, leaveDeathRow, ()),
         ZEL_VIRTUAL(Param, void, die, ()), ZEL_VIRTUAL(Param, QString, className, (), const),
         ZEL_VIRTUAL(Param, QString, classTag, (), const),
         ZEL_VIRTUAL(Param, TransformStack, transform, (const Transform*), const),
         ZEL_VIRTUAL(Param, unsigned, xmlVersion, (), const)});
    // The leaf's own, after the parameter's last.
    expectVirtualOrder(
        "Leaf",
        {ZEL_VIRTUAL(Leaf, unsigned, xmlVersion, (), const), ZEL_VIRTUAL(Leaf, bool, fromString, (const QString&)),
         ZEL_VIRTUAL(Leaf, QString, toString, (), const), ZEL_VIRTUAL(Leaf, QString, oldValueString, (), const),
         ZEL_VIRTUAL(Leaf, int, precision, (), const), ZEL_VIRTUAL(Leaf, Unit, unit, (), const),
         ZEL_VIRTUAL(Leaf, bool, operator==, (const QVariant&), const),
         ZEL_VIRTUAL(Leaf, bool, isEnumerable, (), const), ZEL_VIRTUAL(Leaf, QString, contentsString, (), const),
         ZEL_VIRTUAL(Leaf, QString, valueString, (), const), ZEL_VIRTUAL(Leaf, QVariant, traits, (bool), const),
         ZEL_VIRTUAL(Leaf, Leaf::ChoiceList, choices, (bool), const),
         ZEL_VIRTUAL(Leaf, const Leaf*, uiLeaf, (), const), ZEL_VIRTUAL(Leaf, Leaf*, uiLeaf, ()),
         ZEL_VIRTUAL(Leaf, Leaf::TypeE, leafType, (), const)});
    // xmlVersion comes first because it overrides the parameter's last virtual and so keeps that
    // earlier position; the four after it are not in the parameter's list and come behind.
    // itemClassName and defaultItemClassName have the same signature, so exchanging them would
    // show up nowhere but in the order.
    expectVirtualOrder("ParamList",
                       {ZEL_VIRTUAL(ParamList, unsigned, xmlVersion, (), const),
                        ZEL_VIRTUAL(ParamList, QString, itemClassName, (), const),
                        ZEL_VIRTUAL(ParamList, Factory*, itemFactory, (), const),
                        ZEL_VIRTUAL(ParamList, QString, defaultItemClassName, (), const),
                        ZEL_VIRTUAL(ParamList, bool, isListValid, (bool, QString&), const)});
    // Overrides keep the slots of the operations they override.
    expectVirtualOrder("Watcher", {ZEL_VIRTUAL(Watcher, bool, isApplicable, (const Param*), const),
                                   ZEL_VIRTUAL(Watcher, QVariant, variantValue, (), const),
                                   ZEL_VIRTUAL(Watcher, void, notifyDependencyAffected, (const Param*)),
                                   ZEL_VIRTUAL(Watcher, void, commit, ()), ZEL_VIRTUAL(Watcher, void, putOnDeathRow, ()),
                                   ZEL_VIRTUAL(Watcher, void, leaveDeathRow, ()), ZEL_VIRTUAL(Watcher, void, die, ()),
                                   ZEL_VIRTUAL(Watcher, QString, className, (), const),
                                   ZEL_VIRTUAL(Watcher, QString, classTag, (), const)});
    // The first seven repeat operations from the parameter's list, in the same relative order,
    // although not next to each other there: isApplicable stands well before type, and type before
    // notifyDependencyAffected. recalculate is not in that list, so it has to come after
    // xmlVersion, the last inherited one.
    expectVirtualOrder("OutputBase", {ZEL_VIRTUAL(OutputBase, bool, isApplicable, (const Param*), const),
                                      ZEL_VIRTUAL(OutputBase, Param::TypeE, type, (), const),
                                      ZEL_VIRTUAL(OutputBase, void, notifyDependencyAffected, (const Param*)),
                                      ZEL_VIRTUAL(OutputBase, int, checkValue, (QString&), const),
                                      ZEL_VIRTUAL(OutputBase, QString, className, (), const),
                                      ZEL_VIRTUAL(OutputBase, QString, classTag, (), const),
                                      ZEL_VIRTUAL(OutputBase, unsigned, xmlVersion, (), const),
                                      ZEL_VIRTUAL(OutputBase, bool, recalculate, (), const)});
    // The selection appends its item test after the text leaf's operations,
    // the typed selection its item-class test after that.
    expectVirtualOrder("ParamList::ItemSelection",
                       {ZEL_VIRTUAL(Selection, bool, isShown, (), const),
                        ZEL_VIRTUAL(Selection, void, notifyDependencyAffected, (const Param*)),
                        ZEL_VIRTUAL(Selection, int, checkValue, (QString&), const),
                        ZEL_VIRTUAL(Selection, void, rollback, ()), ZEL_VIRTUAL(Selection, void, die, ()),
                        ZEL_VIRTUAL(Selection, QString, className, (), const),
                        ZEL_VIRTUAL(Selection, QString, classTag, (), const),
                        ZEL_VIRTUAL(Selection, bool, isEnumerable, (), const),
                        ZEL_VIRTUAL(Selection, QString, contentsString, (), const),
                        ZEL_VIRTUAL(Selection, Leaf::ChoiceList, choices, (bool), const),
                        ZEL_VIRTUAL(Selection, bool, setValue, (const zel::BaseType<QString>&)),
                        ZEL_VIRTUAL(Selection, zel::BaseType<QString>, defaultValue, (), const),
                        ZEL_VIRTUAL(Selection, bool, isValidValue, (const zel::BaseType<QString>&), const),
                        ZEL_VIRTUAL(Selection, bool, isItemValid, (Param*), const),
                        ZEL_VIRTUAL(TypedSelection, bool, isSelectableItem, (const Param*), const)});
    // Qt's own delegate virtuals, such as paint and createEditor, are not listed.
    // notifyEditorClosing is a slot as well as a virtual, so moving its declaration can upset both
    // this order and the slot order above.
    expectVirtualOrder("ParamItemDelegate",
                       {ZEL_VIRTUAL(ParamItemDelegate, void, notifyEditorClosing,
                                    (QWidget*, QAbstractItemDelegate::EndEditHint)),
                        ZEL_VIRTUAL(ParamItemDelegate, bool, isBoolLeaf, (Param*), const),
                        ZEL_VIRTUAL(ParamItemDelegate, QComboBox*, createComboBox, (QWidget*), const),
                        ZEL_VIRTUAL(ParamItemDelegate, QDoubleSpinBox*, createDoubleSpinBox, (QWidget*), const)});
}
