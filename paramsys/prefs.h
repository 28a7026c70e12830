// The system preferences: the root's branch "prefs" (as zel::config::Prefs,
// which adds the program's further preferences).
//
// Holds the interface palette, the language, the unit system, the date format
// and power saving, and stores the whole branch as one parameter document in
// the settings store under "prefs/doc". The colour resolution of the
// enumerations and the TOFD depth axes read the palette and the unit system
// through readers that this class installs, since those libraries lie below
// the parameter tree. The screen brightness, which needs the local device,
// is added by the branch's subclass.
#pragma once

#include "paramsys/leafinput.h"
#include "paramsys/leafref.h"

#include "enums/catalogue.h"

#include <QRgb>

class QDateTime;

namespace zel {
namespace param {

class Prefs : public Param
{
    Q_OBJECT
public:
    // The preference leaves are user input leaves, each its own interface
    // leaf, with the vocabulary of its class.
    template <class T>
    using InputLeaf = LeafInput<T>;

    class UIPalette : public InputLeaf<enums::Prefs::UIPalette::Value>
    {
    public:
        using Base = InputLeaf<enums::Prefs::UIPalette::Value>;
        UIPalette(Param* parent, const QString& name);
        using LeafT::setValue;
        bool setValue(const enums::Prefs::UIPalette::Value& value) override;

        // Named from the pen's side, the reverse of the theme's own look:
        // "Normal" (dark views, light pens) gives an opaque white background
        // colour and an opaque black foreground colour, "High Contrast" the
        // opposite, any other value 0. The view frames fill with the
        // foreground colour and rulers and curves draw with the background
        // colour: callers rely on these values.
        static QRgb backgroundColor(int palette);
        static QRgb foregroundColor(int palette);
        QRgb backgroundColor() const { return backgroundColor(value().toInt()); }
        QRgb foregroundColor() const { return foregroundColor(value().toInt()); }

        QString uiNameShort() const override;
        QString uiNameLong() const override;
        QString helpString() const override;
        QString helpFile() const override;
        WidgetProps widgetProperties() const override;
        QString className() const override;
        QString classTag() const override;
    };

    // Setting it (even to its value) loads the three catalogues of the
    // language into the application's translators.
    class Language : public InputLeaf<enums::Prefs::Language::Value>
    {
    public:
        using Base = InputLeaf<enums::Prefs::Language::Value>;
        Language(Param* parent, const QString& name);
        using LeafT::setValue;
        bool setValue(const enums::Prefs::Language::Value& value) override;
        // A rolled-back change reloads the restored language, so that the
        // interface never speaks another language than the preference.
        void rollback() override;
        // Loads the catalogues of the current value; a missing one posts a
        // box and leaves that translator and those after it empty.
        void loadTranslations();
        // "en_US", "zh_CN", "fr", ...; empty for a value outside the table.
        static QString localeCode(int language);
        // The language's name in itself ("Deutsch", "Русский"); empty for a
        // value outside the table.
        static QString ownName(int language);
        // English, and each language whose catalogues the build found
        // finished enough to show; the others stay values of the leaf (a
        // stored one still loads) but are not offered as choices.
        static bool isOffered(int language);
        ChoiceList choices(bool validOnly) const override;
        QString uiNameShort() const override;
        QString uiNameLong() const override;
        QString helpString() const override;
        QString helpFile() const override;
        WidgetProps widgetProperties() const override;
        QString className() const override;
        QString classTag() const override;
    };

    class UnitSystem : public InputLeaf<enums::Prefs::UnitSystem::Value>
    {
    public:
        using Base = InputLeaf<enums::Prefs::UnitSystem::Value>;
        UnitSystem(Param* parent, const QString& name);
        QString uiNameShort() const override;
        QString uiNameLong() const override;
        QString helpString() const override;
        QString helpFile() const override;
        WidgetProps widgetProperties() const override;
        QString className() const override;
        QString classTag() const override;
    };

    class DateFormat : public InputLeaf<enums::Prefs::DateFormat::Value>
    {
    public:
        using Base = InputLeaf<enums::Prefs::DateFormat::Value>;
        DateFormat(Param* parent, const QString& name);
        /// The date in the chosen order for QDateTime::toString, the year in
        /// full so that no date reads two ways: "yyyy-MM-dd", "MM-dd-yyyy"
        /// or "dd-MM-yyyy".
        QString datePattern() const;
        static QString datePattern(enums::Prefs::DateFormat::E format);
        QString uiNameShort() const override;
        QString uiNameLong() const override;
        QString helpString() const override;
        QString helpFile() const override;
        WidgetProps widgetProperties() const override;
        QString className() const override;
        QString classTag() const override;
    };

    // Always shown disabled.
    class PowerSaving : public InputLeaf<BaseType<bool>>
    {
    public:
        using Base = InputLeaf<BaseType<bool>>;
        PowerSaving(Param* parent, const QString& name);
        BaseType<bool> defaultValue() const override;
        bool isUiEnabled() const override;
        QString uiNameShort() const override;
        QString uiNameLong() const override;
        QString helpString() const override;
        QString helpFile() const override;
        WidgetProps widgetProperties() const override;
        QString className() const override;
        QString classTag() const override;
    };

    // The screen brightness: the local unit's first backlight, shown and
    // stored as a preference. Made by the subclass when there is a backlight.
    class Brightness : public LeafRef<datatype::Percent>
    {
    public:
        using Base = LeafRef<datatype::Percent>;
        Brightness(Param* parent, LeafT<datatype::Percent>* target);
        datatype::Percent min() const override;
        datatype::Percent absoluteMin() const override;
        datatype::Percent step() const override;
        // Stored with its value, as an input leaf is, though it forwards.
        void loadXml(const QDomElement& element) override;
        QDomElement saveXml(ParamDoc& doc) const override;
        QString uiNameShort() const override;
        QString uiNameLong() const override;
        QString helpString() const override;
        QString helpFile() const override;
        QString className() const override;
        QString classTag() const override;
    };

    Prefs(Param* parent, const QString& name);
    ~Prefs() override;

    UIPalette& uiPalette() { return mUiPalette; }
    const UIPalette& uiPalette() const { return mUiPalette; }
    Language& language() { return mLanguage; }
    const Language& language() const { return mLanguage; }
    UnitSystem& unitSystem() { return mUnitSystem; }
    const UnitSystem& unitSystem() const { return mUnitSystem; }
    DateFormat& dateFormat() { return mDateFormat; }
    const DateFormat& dateFormat() const { return mDateFormat; }
    PowerSaving& powerSaving() { return mPowerSaving; }
    const PowerSaving& powerSaving() const { return mPowerSaving; }

    // Once at start-up: a legacy "prefs.xml" of the user folder (the
    // application property "MyFilesPath"; applied, then removed), else the
    // settings store's "prefs/doc". A document that cannot be read, applied
    // or validated leaves every preference as it was, is kept under
    // "prefs/doc.bak" and posts the "corrupted" box. The caller may hold the
    // transaction.
    void loadPrefs();

    // The root's preferences branch, or null (before start-up, after teardown,
    // or when it is no Prefs).
    static Prefs* systemPrefs();
    // Read inside the transaction; "Normal" and metric without preferences.
    static int currentUiPalette();
    static bool isImperial();
    // A date and time as the pages show it: the date in the order of the
    // "dateFormat" preference (year first without preferences), a blank,
    // then the time by `timePattern` (QDateTime::toString); empty for an
    // invalid date. Read inside the transaction.
    static QString dateTimeText(const QDateTime& when, const QString& timePattern);

    Param::TypeE type() const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

    // The settings key of the stored document.
    static const QString& settingsKey();
    // Where a refused stored document is kept.
    static const QString& backupKey();
    // The legacy file of the user folder, or empty without a user folder.
    static QString legacyFilePath();

public slots:
    // Writes the branch to the settings store; on failure the store keeps its
    // previous document and a warning box is posted.
    void savePrefs();

private:
    UIPalette mUiPalette;
    Language mLanguage;
    UnitSystem mUnitSystem;
    DateFormat mDateFormat;
    PowerSaving mPowerSaving;
};

} // namespace param
} // namespace zel
