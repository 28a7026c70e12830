/*
 * Keeps the active elements of a probe as one 128-bit value, reads and writes it as XML, and lays
 * a leaf over each bit. The mask holds the state: editing a Bit rewrites the whole mask, and the
 * Bits recompute from it through their dependency. Loading understands an older format of four
 * words and the present text of zeros and ones, and both end in store.
 */
#include "config/geometry/probeelementactmask.h"

#include "paramsys/classidentity.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/geometry/probeleaves.h"

#include "paramsys/leafinput.h"

#include <QCoreApplication>

namespace zel::config {

using param::Transaction;

Probe::ElementActMask::ElementActMask(Probe* probe, const QString& name)
    : Input(probe, name, std::bitset<128>().set())
    , mProbe(probe)
{
    Transaction guard(false);
    // Bits are made for the full 128 whatever the probe's element count, so a later change of the
    // count needs no new leaves; Bit::isApplicable leaves out those past the end.
    for (unsigned i = 0; i < unsigned(MaxElements); ++i)
        new Bit(this, i);
}

Probe::ElementActMask::~ElementActMask() = default;

std::bitset<128> Probe::ElementActMask::bits() const
{
    Transaction guard(true);
    return value();
}

void Probe::ElementActMask::store(const std::bitset<128>& bits)
{
    Transaction guard(false);
    // An equal mask is not set again, so loading the same value does not disturb the leaves that
    // depend on it.
    if (bits == value())
        return;
    setValue(bits);
}

void Probe::ElementActMask::loadXml(const QDomElement& element)
{
    Transaction guard(false);
    if (xmlVersionOf(element) == 1) {
        // Four 32-bit words, the lowest elements first; bits past the last
        // word read keep their value.
        std::bitset<128> bits = value();
        // A leaf without a parent serves as the parser of one word. Bit j of word k is element 32
        // * k + j + 1: a second word of 5 turns on elements 33 and 35.
        param::LeafInput<BaseType<unsigned int>> word(nullptr, QStringLiteral("temp"), 0u);
        int k = 0;
        for (QDomElement child = element.firstChildElement(); !child.isNull() && k < 4;
             child = child.nextSiblingElement(), ++k) {
            word.loadXml(child);
            const unsigned w = word.value().value();
            for (int j = 0; j < 32; ++j)
                bits.set(size_t(32 * k + j), (w >> j) & 1u);
        }
        store(bits);
        return;
    }
    const QString text = element.lastChild().nodeValue();
    const int n = std::min(int(MaxElements), int(text.size()));
    // A damaged text fails the load with its path and keeps the mask.
    for (int j = 0; j < n; ++j) {
        const QChar c = text.at(j);
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            throw Exception(QCoreApplication::translate("Parameter::ElementActMask",
                                "%1: the element mask \"%2\" holds a character other than "
                                "0 or 1")
                                .arg(path(), text.left(MaxElements)),
                Exception::SeverityMissing);
    }
    // The last character read is element 1, so "0011" turns on elements 1 and 2. Elements beyond a
    // shorter text end up off, unlike in the word format.
    std::bitset<128> bits;
    for (int j = 0; j < n; ++j) {
        if (text.at(j) == QLatin1Char('1'))
            bits.set(size_t(n - 1 - j));
    }
    // A single-element probe cannot work with its element off, so an empty mask, or an empty text,
    // becomes a full one.
    if (mProbe->isMonoFlag() && bits.none())
        bits.set();
    store(bits);
}

QDomElement Probe::ElementActMask::saveXml(param::ParamDoc& doc) const
{
    Transaction guard(true);
    QDomElement element = param::Param::saveXml(doc);
    if (element.isNull())
        return element;
    QString text(MaxElements, QLatin1Char('0'));
    const std::bitset<128>& bits = value();
    // Highest element first, the order loadXml expects; the text has 128 characters whatever the
    // element count.
    for (int j = 0; j < MaxElements; ++j) {
        if (bits.test(size_t(MaxElements - 1 - j)))
            text[j] = QLatin1Char('1');
    }
    element.appendChild(element.ownerDocument().createTextNode(text));
    return element;
}

int Probe::ElementActMask::checkValue(QString& reason) const
{
    Transaction guard(true);
    if (value().none()) {
        // The reason is worded only for a caller that passes a non-null string, and is appended to
        // what it holds.
        if (!reason.isNull())
            reason += QCoreApplication::translate("Parameter::ElementActMask", "All elements of the probe are disabled");
        return 0;
    }
    return Input::checkValue(reason);
}

ZEL_PARAM_TEXT(Probe::ElementActMask, uiNameShort, "ElementActMask", "Ele. Act. Mask")
ZEL_PARAM_TEXT(Probe::ElementActMask, uiNameLong, "ElementActMask", "Element Activation Mask")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementActMask, param::Input<std::bitset<128>>)

Probe::ElementActMask::Bit::Bit(ElementActMask* mask, unsigned index)
    : LeafOutput(mask, QStringLiteral("ele%1active").arg(index + 1))
    , mMask(mask)
    , mIndex(index)
{
    Transaction guard(false);
    setWidgetProperties(WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED);
    addDependency(mask);
}

bool Probe::ElementActMask::Bit::recalculate()
{
    mValue = mMask->value().test(mIndex);
    return true;
}

bool Probe::ElementActMask::Bit::isApplicable(const Param* child) const
{
    if (child)
        return LeafOutput::isApplicable(child);
    Transaction guard(true);
    // With 32 elements, the bits of index 0 to 31 apply.
    return mIndex < mMask->mProbe->nbElements()->value().value();
}

bool Probe::ElementActMask::Bit::isUiEnabled() const
{
    return isApplicable();
}

bool Probe::ElementActMask::Bit::setValue(const BaseType<bool>& b)
{
    Transaction guard(false);
    std::bitset<128> bits = mMask->value();
    if (bits.test(mIndex) == b.value())
        return false;
    // The notice goes out before the mask changes, and not at all when the bit already has the
    // wanted value. The leaf's own value is not written here; it follows from the mask.
    DeviceSetupNotice::send(mMask);
    bits.set(mIndex, b.value());
    mMask->setValue(bits);
    return true;
}

QString Probe::ElementActMask::Bit::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::Bit", "Ele. %1 Active").arg(mIndex + 1);
}

QString Probe::ElementActMask::Bit::uiNameLong() const
{
    return QCoreApplication::translate("Parameter::Bit", "Element %1 Active").arg(mIndex + 1);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::ElementActMask::Bit, param::LeafOutput<BaseType<bool>>)

} // namespace zel::config
