/*
 * Loads a filter setting and works out its centre frequency when the document has none. The centre
 * is added to a copy of the element, which the base class then loads like any other document. The
 * displayed name is translated unless the setting has a translation index, in which case the base
 * class supplies it.
 */
#include "device/utfiltersetting.h"

#include <QCoreApplication>
#include <QDomElement>

#include <limits>

namespace zel::device {

namespace {
constexpr double kNoLimit = std::numeric_limits<double>::max();

// A bound's stored value as an integer; anything unreadable counts as 0.
qint64 boundOf(const QDomElement& element, const QString& name)
{
    bool ok = false;
    // Text such as "1e6", or a number beyond the int range, fails to parse and so counts as 0.
    const int value = element.firstChildElement(name).attribute(QStringLiteral("leafValue")).toInt(&ok);
    return ok ? value : 0;
}
} // namespace

UT::FilterSetting::FilterSetting(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mPrioritize(new param::LeafT<BaseType<bool>>(this, QStringLiteral("prioritize"), false))
    , mLowCutFreq(new param::LeafT<datatype::Frequency>(this, QStringLiteral("lowCutFreq"), -kNoLimit, true))
    , mCenterFreq(new param::LeafT<datatype::Frequency>(this, QStringLiteral("centerFreq"), 0.0, true))
    , mHighCutFreq(new param::LeafT<datatype::Frequency>(this, QStringLiteral("highCutFreq"), kNoLimit, true))
{
}

UT::FilterSetting::~FilterSetting() = default;

QString UT::FilterSetting::uiNameShort() const
{
    if (!trIndex().isNull())
        return param::Param::uiNameShort();
    const QString name = defaultUiName();
    const QString shown = QCoreApplication::translate("List_Member", name.toUtf8().constData());
    return shown.isEmpty() ? name : shown;
}

void UT::FilterSetting::loadXml(const QDomElement& element)
{
    QDomElement copy = element.cloneNode(true).toElement();
    if (copy.firstChildElement(QStringLiteral("centerFreq")).isNull()) {
        const qint64 low = boundOf(copy, QStringLiteral("lowCutFreq"));
        const qint64 high = boundOf(copy, QStringLiteral("highCutFreq"));
        // An absent bound is 0 here, not the leaf's default of plus or minus kNoLimit. Integer
        // division drops the half: bounds 1 and 4 give 3 / 2 + 1 = 2.
        const qint64 centre = (high - low) / 2 + low;
        QDomElement centreElement = copy.ownerDocument().createElement(QStringLiteral("centerFreq"));
        centreElement.setAttribute(QStringLiteral("leafValue"), QString::number(centre));
        copy.appendChild(centreElement);
    }
    param::Param::loadXml(copy);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(UT::FilterSetting, param::Param)

} // namespace zel::device
