/*
 * Binds an item selection to the pool handed to its constructor and supplies the label, widget
 * flags and class names by which the selection presents itself.
 */
#include "config/inspection/measureitemselection.h"

#include <QCoreApplication>

namespace zel::config {

MeasureItemSelection::MeasureItemSelection(param::Param* parent, const QString& name,
                                           param::ParamListT<param::Leaf>* pool)
    : Base(parent, name, pool, true, false)
{
}

MeasureItemSelection::~MeasureItemSelection() = default;

QString MeasureItemSelection::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::MeasureItemSelection", "Measurement Selection");
}

param::Param::WidgetProps MeasureItemSelection::widgetProperties() const
{
    // These two flags replace the base class's set, since its result is not merged in.
    return WidgetProps(WP_ALWAYS_ENABLED | WP_LIVE_UPDATED);
}

const QString& MeasureItemSelection::staticClassName()
{
    static const QString name = QStringLiteral("MeasureItemSelection");
    return name;
}

const QString& MeasureItemSelection::staticClassTag()
{
    // A base tag X gives X[MeasureItemSelection], built at the first call and reused afterwards.
    static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
