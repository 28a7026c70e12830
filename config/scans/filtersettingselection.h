#pragma once

#include "device/utfiltersetting.h"

#include "paramsys/classidentity.h"
#include "paramsys/itemselection.h"
#include "paramsys/leafoutput.h"
#include "paramsys/paramlistt.h"

#include <QMap>
#include <QPair>

// A scan's choice of one setting of one filter stage of its unit, or "auto":
// then its companion "autoSelected" picks the setting that fits the
// transmitting probe's frequency best. Items of the scan's
// "filtersSelections".

namespace zel::config {

class Scan;

class FilterSettingSelection : public param::ParamListT<device::UT::FilterSetting>::ItemSelection
{
public:
    using Base = param::ParamListT<device::UT::FilterSetting>::ItemSelection;
    // A frequency band in Hz, {low, high}.
    using Band = QPair<double, double>;

    class AutoSelected;

    FilterSettingSelection(param::Param* parent, const QString& name);
    ~FilterSettingSelection() override;

    // The choice that asks for the automatic pick.
    static const QString& autoName();
    // The bands older documents named, by key in key order; the filter name
    // is the key without its first letter.
    static const QMap<QString, Band>& legacyFilterBands();
    // The filter name of the first legacy band holding `frequency`; empty when
    // none does.
    static QString legacyBandFor(double frequency);

    AutoSelected* autoSelected() const { return mAutoSelected; }
    bool isAutomatic() const { return value().value() == autoName(); }

    // --- Param ---
    WidgetProps widgetProperties() const override { return WP_PLAYMODE_ENABLED; }
    void loadXml(const QDomElement& element) override;
    QDomElement saveXml(param::ParamDoc& doc) const override;
    QString helpFile() const override;
    QString helpString() const override;
    int checkValue(QString& reason) const override;
    unsigned xmlVersion() const override { return 2; }

    // --- Leaf ---
    QString contentsString() const override;
    ChoiceList choices(bool validOnly) const override;

    // --- LeafT ---
    using Base::setValue;
    // Asks the file to set the device up again before the base checks the
    // name.
    bool setValue(const BaseType<QString>& name) override;

    ZEL_PARAM_CLASS_IDENTITY

private:
    // "Auto: <pick>", or the plain contents text with an error line.
    QString automaticText() const;

    AutoSelected* mAutoSelected = nullptr;
};

class FilterSettingSelection::AutoSelected : public param::LeafOutput<BaseType<QString>>
{
public:
    AutoSelected(FilterSettingSelection* selection, const QString& name);
    ~AutoSelected() override;

    // Scores of the settings for a probe frequency, in list order: the pick
    // is the smallest, the first of equals.
    struct Pick
    {
        QString name;
        QList<double> scores;
    };
    static Pick pick(const param::ParamList* settings, double frequency);

    // --- Param ---
    void loadXml(const QDomElement& element) override;
    QDomElement saveXml(param::ParamDoc& doc) const override;
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;

    // --- Leaf ---
    // Stores a loaded pick as it is, up to date until an input changes.
    bool fromString(const QString& text) override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    const FilterSettingSelection* selection() const;
    bool inAnalysis() const;

    bool mBusy = false;
    // Guarded: the selection may be destroyed before this leaf.
    QPointer<param::ParamList::ItemSelection> mProbeSelection;
};

} // namespace zel::config
