#pragma once

#include "config/prefs.h"
#include "dorvutils/exception.h"
#include "paramsys/leaf.h"
#include "paramsys/leaft.h"
#include "paramsys/param.h"
#include "paramsys/system.h"
#include "session/views/options/options2d.h"
#include "session/views/viewoptions2ddata.h"

#include <QString>
#include <QVariant>

#include <algorithm>
#include <initializer_list>

// The view frame's reads of the tree: an object the user or a document
// named (a file, a view, a scan, a cursor, a measurement) by that name, a
// leaf as its expected type and its interface companion. Each throws the
// tree's zel::Exception when the name is gone or a leaf has another type;
// call them inside a transaction. Also the test of a view type against a
// list, which the frame's option, ruler and palette tables use.
namespace framelookups {

// Whether a value (a view type, an axis kind) is one of `values`.
inline bool typeIn(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

inline zel::param::Param* child(zel::param::Param* parent, const QString& name)
{
    if (!parent)
        throw zel::Exception(
            QStringLiteral("no parent to look up \"%1\" in").arg(name), zel::Exception::SeverityMissing);
    return (*parent)[name];
}

template <class T> zel::param::LeafT<T>* leaf(zel::param::Param* param)
{
    auto* typed = dynamic_cast<zel::param::LeafT<T>*>(param);
    if (!typed)
        throw zel::Exception(QStringLiteral("\"%1\" is not a leaf of the expected type")
                                 .arg(param ? param->path() : QStringLiteral("null")),
            zel::Exception::SeverityMissing);
    return typed;
}

// The companion interface leaf of a leaf, which shows the value in the
// units of the interface; the leaf itself when it has none.
template <class T> zel::param::LeafT<T>* uiLeaf(zel::param::Param* param)
{
    auto* base = dynamic_cast<zel::param::Leaf*>(param);
    if (base) {
        if (auto* ui = dynamic_cast<zel::param::LeafT<T>*>(base->uiLeaf()))
            return ui;
    }
    return leaf<T>(param);
}

// A value through the option's own setter, which leaves a locked option and
// an equal value alone.
inline void setOptionValue(zel::param::Param* option, const QVariant& value)
{
    if (!option->isLocked() && option->variantValue() != value)
        option->setVariantValue(value);
}

// Names the preferred palette of the options' extraction mode (the
// preference "defaultPalette", or "defaultDepthPalette" in depth mode) when
// the options name none: an unnamed palette draws as Rainbow, but the
// palette menu and the properties can only show a palette that is named.
inline void namePreferredPalette(zel::param::Param* options)
{
    auto* typed = dynamic_cast<zel::session::ViewOptions2dData*>(options);
    if (!typed)
        throw zel::Exception(
            QStringLiteral("no 2D view options to name a palette in"), zel::Exception::SeverityMissing);
    zel::param::Param* palette = typed->palette();
    if (!palette->variantValue().toString().isEmpty())
        return;
    zel::param::Param* mode = typed->depthPathMode();
    const bool depth = mode->isApplicable()
        && mode->variantValue().toInt() == zel::enums::viewoptions::DepthAmplitude::DepthMode;
    zel::param::System* system = zel::param::System::instance();
    auto* prefs = system ? dynamic_cast<zel::config::Prefs*>(system->prefs()) : nullptr;
    if (!prefs)
        throw zel::Exception(
            QStringLiteral("no preferences to name a palette from"), zel::Exception::SeverityMissing);
    palette->setVariantValue(
        depth ? prefs->defaultDepthPalette.variantValue() : prefs->defaultPalette.variantValue());
}

} // namespace framelookups
