// One foldable category heading of the parameter panels: a boolean input leaf
// whose value is the category's expanded state. Every change is written at
// once to the settings store under "menuStates/" + the category's name (at
// the end of a write batch when one is open), so the panels open as the user
// left them.
#pragma once

#include "paramsys/leafinput.h"

namespace zel {
namespace param {

class MenuCategory : public LeafInput<BaseType<bool>>
{
public:
    using Base = LeafInput<BaseType<bool>>;

    // `text` is the untranslated heading (context "Menu_Category"); a "%1"
    // in it shows `argument` (a group number), filled in after translating.
    MenuCategory(Param* parent, const QString& name, const QString& text = QString(),
                 const QString& argument = QString());
    ~MenuCategory() override;

    // Applies the stored state (or `defaultExpanded` when none is stored)
    // through setValue(), as the menu builder does for a new category.
    void restoreState(bool defaultExpanded);
    // The settings key of a category name.
    static QString settingsKey(const QString& name);

    // While one lives on this thread, the states the categories store are
    // kept and written together, with one write of the settings file, when
    // the outermost one ends; the states read meanwhile include them. A
    // panel build opens one around the categories it creates, each of which
    // writes its state back: without it every category cost a write, a sync
    // and a rename of the whole file. Batches nest.
    class WriteBatch
    {
    public:
        WriteBatch();
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
    };

    using Base::setValue;
    // True means expanded; a change is stored at once, also inside an outer
    // transaction.
    bool setValue(const BaseType<bool>& value) override;

    QString uiNameShort() const override;
    WidgetProps widgetProperties() const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    QString mText;
    QString mArgument;
};

} // namespace param
} // namespace zel
