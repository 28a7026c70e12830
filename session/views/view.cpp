/*
 * Builds the base entry of a view and links view types to the class names under which the factory
 * keeps its creators. The factory is set up during static initialisation and knows just the plain
 * entry at that point. The constructor makes the leaves inside one transaction, announces the
 * class and then locks the type leaf.
 */
#include "session/views/view.h"

#include "paramsys/factory.h"
#include "paramsys/transaction.h"
#include "session/views/view2ddata.h"
#include "session/views/view3dmodel.h"

namespace zel {
namespace param {

template <>
const QString& PolymorphicParamGroup<enums::ViewType::Value>::classNameOf(const enums::ViewType::Value& value)
{
    switch (value.toInt()) {
    case enums::ViewType::NoType:
        return session::View::staticClassName();
    case enums::ViewType::View:
        return session::View2dData::staticClassName();
    case enums::ViewType::View3D:
        return session::View3dModel::staticClassName();
    default:
        noClassDefined(Q_FUNC_INFO, value);
    }
}

} // namespace param

namespace session {

namespace {
// The factory of view entries exists from static initialisation on, with
// the plain entry; the 2D and 3D classes register at start-up.
const bool gFactory = [] {
    auto* factory = new param::FactoryT<View>(QStringLiteral("session::View"));
    param::FactoryT<View>::sFactory = factory;
    factory->Register(QStringLiteral("session::View"), &param::createParam<View>);
    return true;
}();
} // namespace

View::View(param::Param* parent, const QString& name)
    : ViewGroup(parent, name)
{
    param::Transaction guard(false);
    mType = new Type(this, QStringLiteral("type"));
    mTitle = new param::LeafInput<BaseType<QString>>(this, QStringLiteral("title"), BaseType<QString>(QStringLiteral("")));
    mIndex = new param::ParamList::LeafIndex(this, QStringLiteral("index"));
    mScanRefId = new param::LeafInput<BaseType<QString>>(this, QStringLiteral("scanRefId"), BaseType<QString>(QStringLiteral("")));
    // Virtual calls resolve to View while this constructor runs, so classEnum gives NoType here. A
    // derived class has to call announceClass again at the end of its own constructor, as
    // View2dData does.
    announceClass();
    mType->setLockState(LOCKED);
}

View::~View() = default;

enums::ViewType::Value View::classEnum() const
{
    return enums::ViewType::Value(enums::ViewType::NoType);
}

bool View::isUpstreamOf(const View*) const
{
    // A plain entry feeds no other view; View2dData overrides this with a walk along its gates.
    return false;
}

void View::announceClass()
{
    param::Transaction guard(false);
    // The type leaf is marked dirty because the class it reports changes as construction moves
    // from base to derived class.
    mType->markDirty();
    markAffected();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(View, ViewGroup)

View::Type::Type(param::Param* parent, const QString& name)
    : ViewGroup::LeafType(parent, name)
{
}

View::Type::~Type() = default;

param::Param::WidgetProps View::Type::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

ZEL_PARAM_VOCABULARY_DEFINE(View::Type, ViewGroup::LeafType, "Type", "View Type", "", "", "")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(View::Type, ViewGroup::LeafType)

} // namespace session
} // namespace zel
