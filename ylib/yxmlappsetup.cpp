/*
 * Moves the application setup between an AppSetupValues record and its XML document by way of the
 * integer parameters kept in group "1". Loading parses the document into the groups and then
 * copies the parameters to the record; saving fills the parameters from the record, builds the
 * document and writes it. The key enum ties both directions together, as it indexes the name
 * table, the group entries and the record's fields. Failures of the parser are passed on as
 * exceptions with one common prefix and severity.
 */
#include "ylib/yxmlappsetup.h"

#include "ylib/appsetupvalues.h"
#include "ylib/yparameterint.h"

#include "dorvutils/exception.h"

#include <QFile>

namespace {

constexpr zel::Exception::Severity severity = zel::Exception::SeverityMissing;
const QString setupGroup = QStringLiteral("1");

// Indexed by the key enum, so the order here must match it: an entry out of place would store a
// value under another key's name.
const char* const keyNames[YXmlAppSetup::KeyCount] = {
    "APPSETUP_CURSORSSETUP_TARGETPIXELSIZE",
    "APPSETUP_CURSORSSETUP_TARGETSTYLE",
    "APPSETUP_CURSORSSETUP_LINEWIDTH",
    "APPSETUP_CURSORSSETUP_AUTOSHOWCURPOS",
    "APPSETUP_ENVELOPEMODESETUP_LINEWIDTH",
    "APPSETUP_ENVELOPEMODESETUP_ENVELOPE",
    "APPSETUP_ASCAN_LINEWIDTH",
    "APPSETUP_ASCAN_ASCAN",
    "APPSETUP_ASCAN_ASCANHC",
    "APPSETUP_RULER_AAXISBACKGROUND",
    "APPSETUP_RULER_XAXISBACKGROUND",
    "APPSETUP_RULER_YAXISBACKGROUND",
    "APPSETUP_RULER_ZAXISBACKGROUND",
    "APPSETUP_RULER_MPAXISBACKGROUND",
    "APPSETUP_RULER_FLAXISBACKGROUND",
    "APPSETUP_RULER_GRID",
};

// The plain int fields, by key; the four cursor keys are bit fields.
int AppSetupValues::*intField(int key)
{
    switch (key) {
    case YXmlAppSetup::EnvelopeLineWidth: return &AppSetupValues::envelopeLineWidth;
    case YXmlAppSetup::EnvelopeColor: return &AppSetupValues::envelopeColor;
    case YXmlAppSetup::AscanLineWidth: return &AppSetupValues::ascanLineWidth;
    case YXmlAppSetup::AscanColor: return &AppSetupValues::ascanColor;
    case YXmlAppSetup::AscanColorHighContrast: return &AppSetupValues::ascanColorHighContrast;
    case YXmlAppSetup::RulerAAxisBackground: return &AppSetupValues::rulerAAxisBackground;
    case YXmlAppSetup::RulerXAxisBackground: return &AppSetupValues::rulerXAxisBackground;
    case YXmlAppSetup::RulerYAxisBackground: return &AppSetupValues::rulerYAxisBackground;
    case YXmlAppSetup::RulerZAxisBackground: return &AppSetupValues::rulerZAxisBackground;
    case YXmlAppSetup::RulerMPAxisBackground: return &AppSetupValues::rulerMPAxisBackground;
    case YXmlAppSetup::RulerFLAxisBackground: return &AppSetupValues::rulerFLAxisBackground;
    case YXmlAppSetup::RulerGrid: return &AppSetupValues::rulerGrid;
    // The cursor keys get null because C++ has no pointers to bit fields; callers must not
    // dereference the result for them.
    default: return nullptr;
    }
}

} // namespace

YXmlAppSetup::YXmlAppSetup()
    : YXmlParameters(QStringLiteral("Application"), QStringLiteral("AppSetup"))
{
    // During construction this virtual call reaches this class's own version, and the base
    // constructor could not have reached it.
    registerNames();
}

YXmlAppSetup::~YXmlAppSetup() = default;

const char* YXmlAppSetup::keyName(int key)
{
    // A key out of range gives an empty string, never a null pointer.
    return key >= 0 && key < KeyCount ? keyNames[key] : "";
}

void YXmlAppSetup::registerNames()
{
    for (int key = 0; key < KeyCount; ++key)
        mNames.insert(QLatin1String(keyNames[key]), key);
}

void YXmlAppSetup::createParameters(Group& group)
{
    // Each key gets a YParameterInt, which the casts in readValues() and writeValues() rely on.
    for (int key = 0; key < KeyCount; ++key)
        group.insert(key, new YParameterInt(QLatin1String(keyNames[key])));
}

void YXmlAppSetup::load(AppSetupValues& values, const QString& fileName)
{
    QFile file(fileName);
    try {
        YXmlParser::load(file);
    } catch (const zel::Exception& e) {
        throw zel::Exception(QStringLiteral("YXmlAppSetup error: %1").arg(e.message()), severity);
    }
    // parseXml() reports failure by its result, which becomes an exception here like the file
    // errors above.
    if (!parseXml())
        throw zel::Exception(QStringLiteral("YXmlAppSetup error in parseXml()"), severity);
    // Other groups are read alike but give no values: without group "1" the
    // document defines no setup at all.
    if (mGroups.isEmpty() || !mGroups.contains(setupGroup))
        throw zel::Exception(QStringLiteral("YXmlAppSetup: No app setup definition found"), severity);
    // Comes after every check that throws, so a rejected document never leaves a half-filled
    // record.
    readValues(values);
}

void YXmlAppSetup::save(const AppSetupValues& values, const QString& fileName)
{
    // The parameters must hold the record's values before the document is built.
    writeValues(values);
    buildXml();
    QFile file(fileName);
    try {
        YXmlParser::save(file);
    } catch (const zel::Exception& e) {
        throw zel::Exception(QStringLiteral("YXmlAppSetup error: %1").arg(e.message()), severity);
    }
}

void YXmlAppSetup::readValues(AppSetupValues& values) const
{
    const auto group = mGroups.constFind(setupGroup);
    if (group == mGroups.constEnd())
        return;
    auto valueOf = [&](int key) {
        const auto* parameter = static_cast<const YParameterInt*>(group.value().value(key, nullptr));
        // A key without a parameter reads as 0, so the record's former value is replaced rather
        // than kept.
        return parameter ? parameter->value() : 0;
    };
    // Assigning to a bit field keeps the value's low bits, as the format asks.
    values.cursorSetup.targetPixelSize = quint32(valueOf(CursorTargetPixelSize));
    values.cursorSetup.targetStyle = quint32(valueOf(CursorTargetStyle));
    values.cursorSetup.lineWidth = quint32(valueOf(CursorLineWidth));
    values.cursorSetup.autoShowCurPos = quint32(valueOf(CursorAutoShowCurPos));
    // Starts after the four cursor keys, for which intField() returns null. A new plain key needs
    // a case there, or this loop would dereference null.
    for (int key = EnvelopeLineWidth; key < KeyCount; ++key)
        values.*intField(key) = valueOf(key);
}

void YXmlAppSetup::writeValues(const AppSetupValues& values)
{
    // Creates the parameters only once; later saves, or a save after a load, update those already
    // in the group. The test must precede operator[], which would itself insert an empty group.
    if (!mGroups.contains(setupGroup))
        createParameters(mGroups[setupGroup]);
    Group& group = mGroups[setupGroup];
    auto set = [&](int key, int value) {
        // A key the group lacks is skipped, not added.
        if (auto* parameter = static_cast<YParameterInt*>(group.value(key, nullptr)))
            parameter->setValue(value);
    };
    set(CursorTargetPixelSize, int(values.cursorSetup.targetPixelSize));
    set(CursorTargetStyle, int(values.cursorSetup.targetStyle));
    set(CursorLineWidth, int(values.cursorSetup.lineWidth));
    set(CursorAutoShowCurPos, int(values.cursorSetup.autoShowCurPos));
    for (int key = EnvelopeLineWidth; key < KeyCount; ++key)
        set(key, values.*intField(key));
}
