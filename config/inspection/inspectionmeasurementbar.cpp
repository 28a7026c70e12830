#include "config/inspection/inspectionmeasurementbar.h"

#include "config/inspection/filecontext.h"

#include "ylib/logger.h"

#include <QCoreApplication>

namespace zel::config {

namespace {

unsigned positionOf(const param::ParamList::LeafIndex* index)
{
    const unsigned position = index->value().value();
    return position == param::ParamList::LeafIndex::NoIndex ? 0u : position;
}

param::ParamListT<param::Leaf>* poolOf(const param::Param* param)
{
    try {
        return FileContext::fileOf(param)->measurementList();
    } catch (const FileContext::NotOnFileException&) {
        return nullptr;
    }
}

} // namespace

// --- item ---

Inspection::MeasurementBarItem::MeasurementBarItem(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    param::Transaction guard(false);
    mIndex = new param::ParamList::LeafIndex(this, QStringLiteral("index"));
    const unsigned position = positionOf(mIndex);
    mSelect = new Select(this, QStringLiteral("select"), position);
    mValue = new TextValue(this, QStringLiteral("value"), position, mSelect);
}

// The children go last to first: "value", "select", "index".
Inspection::MeasurementBarItem::~MeasurementBarItem() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::MeasurementBarItem, param::Param)

// --- selection ---

Inspection::MeasurementBarItem::Select::Select(param::Param* parent, const QString& name, unsigned position)
    : Base(parent, name, poolOf(parent), true, false)
    , mPosition(position)
{
}

Inspection::MeasurementBarItem::Select::~Select() = default;

void Inspection::MeasurementBarItem::Select::loadXml(const QDomElement& element)
{
    param::Transaction guard(false);
    if (xmlVersionOf(element) >= 2) {
        Base::loadXml(element);
        return;
    }
    QDomElement copy = element.cloneNode(true).toElement();
    const QString attribute = QStringLiteral("leafValue");
    QString text = copy.attribute(attribute);
    if (text.endsWith(QLatin1String("indicationRating")))
        text.replace(QStringLiteral("indicationRating"), QStringLiteral("awsD"));
    else if (text.endsWith(QLatin1String("TrueDepth")))
        text.replace(QStringLiteral("TrueDepth"), QStringLiteral("DepthCorr"));
    else if (text.endsWith(QLatin1String("Depth")))
        text.replace(QStringLiteral("Depth"), QStringLiteral("DepthNonCorr"));
    if (copy.hasAttribute(attribute))
        copy.setAttribute(attribute, text);
    Base::loadXml(copy);
}

unsigned Inspection::MeasurementBarItem::Select::xmlVersion() const
{
    return 2;
}

param::Leaf::ChoiceList Inspection::MeasurementBarItem::Select::choices(bool validOnly) const
{
    param::Transaction guard(true);
    ChoiceList list;
    if (const param::ParamList* pool = this->list()) {
        for (param::Param* measure : pool->children()) {
            if (validOnly && (!isItemValid(measure) || !measure->isShown()))
                continue;
            list.append(Choice(measure->uiNameShort(), QVariant(measure->objectName())));
        }
    }
    list.append(Choice(QStringLiteral("None"), QVariant(QString())));
    return list;
}

param::Param::WidgetProps Inspection::MeasurementBarItem::Select::widgetProperties() const
{
    return WidgetProps(WP_UNLOCKED | WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_PAUSEMODE_ENABLED
                       | WP_ANALYSISMODE_ENABLED);
}

QString Inspection::MeasurementBarItem::Select::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::Select", "Measurement %1").arg(mPosition + 1);
}

QString Inspection::MeasurementBarItem::Select::uiNameLong() const
{
    return QCoreApplication::translate("Parameter::Select", "Measurement %1 select").arg(mPosition + 1);
}

ZEL_PARAM_TEXT(Inspection::MeasurementBarItem::Select, helpFile, "Select", "help/en/inspection_select_measures.html")

QString Inspection::MeasurementBarItem::Select::helpString() const
{
    return QCoreApplication::translate("Parameter::Select",
                                       "Select which measurement you want at position %1 in the measurement bar.")
        .arg(mPosition + 1);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::MeasurementBarItem::Select, Inspection::MeasurementBarItem::Select::Base)

// --- text ---

Inspection::MeasurementBarItem::TextValue::TextValue(param::Param* parent, const QString& name, unsigned position,
                                                     Select* select)
    : Base(parent, name)
    , mPosition(position)
    , mSelect(select)
{
    param::Transaction guard(false);
    select->registerWatcher(&inputWatcher(), QStringList{QStringLiteral(".")});
}

Inspection::MeasurementBarItem::TextValue::~TextValue()
{
    try {
        param::Transaction guard(false);
        if (mSelect)
            mSelect->unregisterWatcher(&inputWatcher());
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

bool Inspection::MeasurementBarItem::TextValue::recalculate()
{
    try {
        if (!mSelect)
            throw Exception(path() + QStringLiteral(" has no selection"), Exception::SeverityError);
        const auto* measure = dynamic_cast<const param::Leaf*>(mSelect->item());
        if (!measure)
            throw Exception(path() + QStringLiteral(" selects no value"), Exception::SeverityError);
        mValue = measure->isValid() && measure->isShown() ? measure->uiLeaf()->contentsString() : QStringLiteral("--");
        return true;
    } catch (const Exception&) {
        mValue = QString();
        return false;
    }
}

QString Inspection::MeasurementBarItem::TextValue::uiNameShort() const
{
    param::Transaction guard(true);
    if (!mSelect || mSelect->value().value().isEmpty())
        return QString();
    try {
        return mSelect->item()->uiNameShort();
    } catch (const Exception&) {
        return QCoreApplication::translate("Parameter::MeasurementBarItem", "N/A",
                                           "text shown when the measure in the measurement bar is unavailable");
    }
}

QString Inspection::MeasurementBarItem::TextValue::uiNameLong() const
{
    return uiNameShort();
}

bool Inspection::MeasurementBarItem::TextValue::isValid(QString&) const
{
    return true;
}

param::Param::WidgetProps Inspection::MeasurementBarItem::TextValue::widgetProperties() const
{
    return WidgetProps(WP_UNLOCKED | WP_SHORTMENU_VISIBLE | WP_PAUSEMODE_ENABLED | WP_ANALYSISMODE_ENABLED);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::MeasurementBarItem::TextValue,
                                Inspection::MeasurementBarItem::TextValue::Base)

// --- list ---

Inspection::MeasurementBarList::MeasurementBarList(param::Param* parent, const QString& name)
    : Base(parent, name)
{
}

Inspection::MeasurementBarList::~MeasurementBarList() = default;

void Inspection::MeasurementBarList::loadXml(const QDomElement& element)
{
    try {
        FileContext::fileOf(this);
    } catch (const FileContext::NotOnFileException&) {
        return;
    }
    Base::loadXml(element);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::MeasurementBarList, Inspection::MeasurementBarList::Base)

} // namespace zel::config
