/*
 * Keeps a configuration's probes within the limits of the product and reads probe lists stored in
 * earlier formats. Limits and texts come from the product description found for a parameter, with
 * a caller's fallback where the description or the key is absent. Validation counts the probes by
 * kind, compares them with those limits and leaves the remaining checks to the base list. Loading
 * renames old item classes in a copy of the XML before the base list reads it.
 */
#include "config/geometry/probelist.h"

#include "config/geometry/probe1d.h"
#include "config/geometry/probeconnector.h"
#include "config/geometry/productreadings.h"

#include "ylib/demangledname.h"

#include <QCoreApplication>

namespace zel::config {

ProbeList::ProbeList(param::Param* parent, const QString& name)
    : param::ParamListT<Probe>(parent, name, 0, 6)
{
}

// The items go after this body, with the registry already gone: their
// connectors must no longer reach it.
ProbeList::~ProbeList()
{
    for (auto& entry : mConnectors)
        entry.first->forgetList();
}

int ProbeList::paProbeQty() const
{
    param::Transaction guard(true);
    int pa = 0;
    for (const param::Param* child : children()) {
        const auto* probe = dynamic_cast<const Probe*>(child);
        if (probe && !probe->isMono())
            ++pa;
    }
    return pa;
}

namespace {
QVariant productValue(const param::Param* param, const QString& key)
{
    const QHash<QString, QVariant>* map = ProductReadings::descriptionOf(param);
    return map ? map->value(key) : QVariant();
}
} // namespace

int ProbeList::productLimit(const param::Param* param, const QString& key, int fallback)
{
    // A missing description, a missing key and a value that does not convert to an integer all
    // leave ok false and give the fallback. A stored 0 converts, so it is returned as a real
    // limit.
    bool ok = false;
    const int value = productValue(param, key).toInt(&ok);
    return ok ? value : fallback;
}

QString ProbeList::productText(const param::Param* param, const QString& key, const QString& fallback)
{
    const QVariant value = productValue(param, key);
    return value.isValid() ? value.toString() : fallback;
}

// The first limit exceeded decides the text, kinds before total. With the fallbacks 6, 4 and 4,
// three phased-array and four mono probes pass both kind checks but fail the total, as 7 exceeds
// 6.
bool ProbeList::isListValid(bool recursive, QString& reason) const
{
    const int total = productLimit(this, QStringLiteral("limits/probeQtyTotalMax"), 6);
    const int paMax = productLimit(this, QStringLiteral("limits/PA/probeQtyMax"), 4);
    const int utMax = productLimit(this, QStringLiteral("limits/UT/probeQtyMax"), 4);
    const int pa = paProbeQty();
    const int mono = count() - pa;
    QString text;
    if (pa > paMax)
        text = QCoreApplication::translate("Product", "Quantity of PA probes is over the limit of %1.").arg(paMax);
    else if (mono > utMax)
        text = QCoreApplication::translate("Product", "Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.")
                   .arg(utMax);
    else if (count() > total)
        text = QCoreApplication::translate("Product", "Quantity of probes is over the limit of %1.").arg(total);
    else
        return param::ParamListT<Probe>::isListValid(recursive, reason);
    // The text is written only into a non-null string, so a caller passing a default-constructed
    // QString gets just the result.
    if (!reason.isNull())
        reason = text;
    return false;
}

void ProbeList::loadXml(const QDomElement& element)
{
    const unsigned version = xmlVersionOf(element);
    if (version >= 3) {
        param::ParamListT<Probe>::loadXml(element);
        return;
    }
    // The deep clone keeps the renames out of the caller's document.
    QDomElement copy = element.cloneNode(true).toElement();
    const QString classKey = QStringLiteral("class");
    for (QDomElement item = copy.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        QString cls = item.attribute(classKey);
        // Each rename applies to the class as rewritten so far, so that a
        // first-format matrix probe comes back as one.
        if (version == 1) {
            if (cls == QLatin1String("config::ProbeMonoSquare"))
                cls = QStringLiteral("config::ProbeMono");
            else if (cls == QLatin1String("config::ProbeMonoRound"))
                cls = QStringLiteral("config::ProbeMonoCircular");
            else if (cls == QLatin1String("config::Probe2d"))
                cls = QStringLiteral("config::Probe");
        }
        // Outside the version 1 block, so version 2 items named config::Probe also become
        // config::Probe2d.
        if (cls == QLatin1String("config::Probe"))
            cls = QStringLiteral("config::Probe2d");
        // An item without a class attribute stays without one instead of gaining an empty one.
        if (item.hasAttribute(classKey) || !cls.isEmpty())
            item.setAttribute(classKey, cls);
    }
    // The copy now carries current class names, so its version must say so before the base list
    // reads it.
    setXmlVersionAttribute(copy, xmlVersion());
    param::ParamListT<Probe>::loadXml(copy);
}

QString ProbeList::defaultItemClassName() const
{
    return Probe1d::staticClassName();
}

QString ProbeList::className() const
{
    return staticClassName();
}

QString ProbeList::classTag() const
{
    return staticClassTag();
}

const QString& ProbeList::staticClassName()
{
    static const QString name = demangledName<ProbeList>();
    return name;
}

const QString& ProbeList::staticClassTag()
{
    static const QString tag = param::ParamListT<Probe>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
