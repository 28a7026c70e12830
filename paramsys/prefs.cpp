#include "paramsys/prefs.h"

#include "paramsys/paramdoc.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include "enums/uipalettesource.h"
#include "ylib/demangledname.h"
#include "ylib/interpolation.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <exception>

namespace zel {
namespace param {

namespace {

constexpr int kShortMenuProps = Param::WP_UNLOCKED | Param::WP_SHORTMENU_VISIBLE | Param::WP_PLAYMODE_ENABLED |
                                Param::WP_PAUSEMODE_ENABLED | Param::WP_ANALYSISMODE_ENABLED;
constexpr int kMenuProps = kShortMenuProps & ~Param::WP_SHORTMENU_VISIBLE;

QString tagOf(const QString& baseTag, const QString& name)
{
    return baseTag + QLatin1Char('[') + name + QLatin1Char(']');
}

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

// The vocabulary of one preference leaf class: the name (short and long), the
// help text and page in its own translation context, its widget properties,
// its class name and tag.
#define ZEL_PREFS_LEAF_VOCABULARY(Class, context, name, help, page, props)                                      \
    QString Prefs::Class::uiNameShort() const { return translated(context, name); }                            \
    QString Prefs::Class::uiNameLong() const { return translated(context, name); }                             \
    QString Prefs::Class::helpString() const { return translated(context, help); }                             \
    QString Prefs::Class::helpFile() const { return translated(context, page); }                               \
    Param::WidgetProps Prefs::Class::widgetProperties() const { return WidgetProps(props); }                   \
    QString Prefs::Class::className() const                                                                    \
    {                                                                                                          \
        static const QString n = QStringLiteral("param::Prefs::" #Class);                                     \
        return n;                                                                                              \
    }                                                                                                          \
    QString Prefs::Class::classTag() const                                                                     \
    {                                                                                                          \
        static const QString t = tagOf(Base::staticClassTag(), QStringLiteral("param::Prefs::" #Class)); \
        return t;                                                                                              \
    }

ZEL_PREFS_LEAF_VOCABULARY(UIPalette, "Parameter::UIPalette", "Background Color", "Colors used in the user interface.",
                          "help/en/pref_ui_color.html", kShortMenuProps)
ZEL_PREFS_LEAF_VOCABULARY(Language, "Parameter::Language", "Language", "Language used by the user interface.",
                          "help/en/pref_language.html", kShortMenuProps)
ZEL_PREFS_LEAF_VOCABULARY(UnitSystem, "Parameter::UnitSystem", "Unit System",
                          "Measurement system used by the device.", "help/en/pref_unit_system.html", kShortMenuProps)
ZEL_PREFS_LEAF_VOCABULARY(DateFormat, "Parameter::DateFormat", "Date Format",
                          "Date format used in the Unit Status Indicator and in the reports.",
                          "help/en/pref_date_format.html", kMenuProps)
ZEL_PREFS_LEAF_VOCABULARY(PowerSaving, "Parameter::PowerSaving", "Power Saving", "Power saving options.",
                          "help/en/pref_power_saving.html", kMenuProps)

#undef ZEL_PREFS_LEAF_VOCABULARY

Prefs::UIPalette::UIPalette(Param* parent, const QString& name) : Base(parent, name)
{
}

bool Prefs::UIPalette::setValue(const enums::Prefs::UIPalette::Value& v)
{
    Transaction guard(false);
    return LeafT::setValue(v);
}

QRgb Prefs::UIPalette::backgroundColor(int palette)
{
    switch (palette) {
    case enums::Prefs::UIPalette::Normal:
        return 0xffffffff;
    case enums::Prefs::UIPalette::HighContrast:
        return 0xff000000;
    default:
        return 0;
    }
}

QRgb Prefs::UIPalette::foregroundColor(int palette)
{
    switch (palette) {
    case enums::Prefs::UIPalette::Normal:
        return 0xff000000;
    case enums::Prefs::UIPalette::HighContrast:
        return 0xffffffff;
    default:
        return 0;
    }
}

Prefs::Language::Language(Param* parent, const QString& name) : Base(parent, name)
{
}

Prefs::UnitSystem::UnitSystem(Param* parent, const QString& name) : Base(parent, name)
{
}

Prefs::DateFormat::DateFormat(Param* parent, const QString& name) : Base(parent, name)
{
}

Prefs::PowerSaving::PowerSaving(Param* parent, const QString& name) : Base(parent, name, false)
{
}

BaseType<bool> Prefs::PowerSaving::defaultValue() const
{
    return false;
}

bool Prefs::PowerSaving::isUiEnabled() const
{
    return false;
}

Prefs::Prefs(Param* parent, const QString& name)
    : Param(parent, name), mUiPalette(this, QStringLiteral("uiPalette")), mLanguage(this, QStringLiteral("language")),
      mUnitSystem(this, QStringLiteral("unitSystem")), mDateFormat(this, QStringLiteral("dateFormat")),
      mPowerSaving(this, QStringLiteral("powerSaving"))
{
    // The readers look the branch up at every call, so installing them more
    // than once is harmless, and they answer the defaults without a root.
    enums::setUiPaletteSource(&Prefs::currentUiPalette);
    interpolation::setImperialUnitsReader(&Prefs::isImperial);
}

Prefs::~Prefs() = default;

const QString& Prefs::settingsKey()
{
    static const QString key = QStringLiteral("prefs/doc");
    return key;
}

void Prefs::loadPrefs()
{
    Transaction guard(false);
    // What the branch holds now: put back when the stored document cannot be
    // read or applied, so that no half-applied document survives.
    const ParamDoc before(this, ParamDoc::normal);
    QString failure;
    try {
        ParamDoc doc;
        QFile legacy(QStringLiteral("prefs.xml"));
        if (legacy.open(QIODevice::ReadOnly)) {
            // Removed only once it has parsed: a broken file stays for the user.
            doc.parse(legacy.readAll());
            legacy.close();
            if (!legacy.remove())
                gui::MessageBox::postMessage(
                    QMessageBox::Warning,
                    QStringLiteral("Could not remove old preferences file, preferences will not be saved..."),
                    QString(), QString());
        } else {
            QSettings settings;
            if (!settings.contains(settingsKey()))
                return;
            doc.parse(settings.value(settingsKey()).toByteArray());
        }
        doc.restore(this);
        Transaction::validateAndCommitOrCancel();
        return;
    } catch (const Exception& e) {
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    try {
        before.restore(this);
        Transaction::validateAndCommitOrCancel();
    } catch (const Exception& e) {
        logger::error(path() + QStringLiteral(".loadPrefs() could not restore the previous values: ") + e.message());
    }
    gui::MessageBox::postMessage(
        QMessageBox::Critical, tr("The preferences have been corrupted.\nDefault values were restored."),
        tr("Error loading the system preferences file"), failure);
}

void Prefs::savePrefs()
{
    try {
        QByteArray bytes;
        {
            Transaction guard(true);
            bytes = ParamDoc(this, ParamDoc::normal).toByteArray(1);
        }
        QSettings settings;
        settings.setValue(settingsKey(), bytes);
        // The store only reports a failed write (a read-only folder, a full
        // disk) once it is written; the values stay in the tree regardless.
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            gui::MessageBox::postMessage(QMessageBox::Warning,
                                         tr("The preferences could not be written to \"%1\".").arg(settings.fileName()),
                                         tr("Error saving the system preferences file"), QString());
        }
    } catch (const Exception& e) {
        gui::MessageBox::postMessage(QMessageBox::Warning, e.message(), tr("Error saving the system preferences file"),
                                     QString());
    }
}

Prefs* Prefs::systemPrefs()
{
    System* system = System::instance();
    return system ? dynamic_cast<Prefs*>(system->prefs()) : nullptr;
}

int Prefs::currentUiPalette()
{
    Transaction guard(true);
    const Prefs* prefs = systemPrefs();
    return prefs ? prefs->mUiPalette.value().toInt() : int(enums::Prefs::UIPalette::Normal);
}

bool Prefs::isImperial()
{
    Transaction guard(true);
    const Prefs* prefs = systemPrefs();
    return prefs && prefs->mUnitSystem.value().toInt() == enums::Prefs::UnitSystem::Imperial;
}

Param::TypeE Prefs::type() const
{
    return GROUP;
}

QString Prefs::className() const
{
    return staticClassName();
}

QString Prefs::classTag() const
{
    return staticClassTag();
}

const QString& Prefs::staticClassName()
{
    static const QString name = QStringLiteral("param::Prefs");
    return name;
}

const QString& Prefs::staticClassTag()
{
    static const QString tag = tagOf(Param::staticClassTag(), staticClassName());
    return tag;
}

} // namespace param
} // namespace zel
