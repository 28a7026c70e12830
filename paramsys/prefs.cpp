/*
 * Keeps the interface preferences as leaves of one parameter branch and moves that branch between
 * the tree and the settings store as a single document. A load applies a legacy file or the stored
 * document under one write transaction, commits it if valid, and otherwise puts the former values
 * back and keeps the refused bytes aside. A save serialises under a read transaction and writes
 * after releasing it. The language leaf also drives the application's shared translators, so
 * setting it has effects outside the tree. Static readers look the branch up at each call and fall
 * back to fixed defaults when there is none.
 */
#include "paramsys/prefs.h"

#include "paramsys/paramdoc.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include "dorvutils/catchall.h"
#include "dorvutils/writefailure.h"
#include "enums/uipalettesource.h"
#include "ylib/demangledname.h"
#include "ylib/interpolation.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"
#include "ylib/scriptfonts.h"
#include "ylib/translators.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <exception>

#include <unistd.h>

namespace zel {
namespace param {

namespace {

constexpr int kShortMenuProps = Param::WP_UNLOCKED | Param::WP_SHORTMENU_VISIBLE | Param::WP_PLAYMODE_ENABLED |
                                Param::WP_PAUSEMODE_ENABLED | Param::WP_ANALYSISMODE_ENABLED;
// Same flags with the short-menu bit cleared, so a flag added to kShortMenuProps reaches both sets
// of leaves.
constexpr int kMenuProps = kShortMenuProps & ~Param::WP_SHORTMENU_VISIBLE;

// Tags nest from base to derived: a base tag "A" and the name "param::Prefs" give
// "A[param::Prefs]".
QString tagOf(const QString& baseTag, const QString& name)
{
    return baseTag + QLatin1Char('[') + name + QLatin1Char(']');
}

// The context is part of the lookup key, so both strings must match the catalogue entry exactly;
// when no installed translator has the pair, Qt returns the source text.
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

// Base inside the expanded bodies resolves to the alias of the leaf class itself, so each class
// must declare its own Base for its tag to build on the right parent.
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
    // False opens the transaction for changing values; the methods here that merely read pass
    // true.
    Transaction guard(false);
    return LeafT::setValue(v);
}

QRgb Prefs::UIPalette::backgroundColor(int palette)
{
    // Colours are 0xAARRGGBB. The fallback 0 has alpha 0, so it is fully transparent and stays
    // distinct from opaque black, 0xff000000.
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
    // Mirror image of backgroundColor(): the two switches must change together, or text and ground
    // could end up in the same colour.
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
    // The initial value gets its catalogues here, since construction does not pass through
    // setValue().
    loadTranslations();
}

bool Prefs::Language::setValue(const enums::Prefs::Language::Value& v)
{
    // Declared outside the inner block so that the write guard ends before the catalogues are
    // loaded; loadTranslations() takes its own read guard.
    bool changed;
    {
        Transaction guard(false);
        changed = LeafT::setValue(v);
    }
    // Runs even when the value did not change, which lets a caller retry the catalogues by setting
    // the same language again. The result still reports just the change of value.
    loadTranslations();
    return changed;
}

void Prefs::Language::rollback()
{
    // Taken before the base restores the old value. Comparing afterwards avoids reloading three
    // catalogues, and perhaps repeating an error box, when the rollback left the language as it
    // was.
    const int before = mValue.toInt();
    Base::rollback();
    if (mValue.toInt() != before)
        loadTranslations();
}

QString Prefs::Language::localeCode(int language)
{
    // Indexed by the numeric value of the language enumeration, so the order is fixed by it and
    // must match the table in ownName(). For example, 3 gives "de", while -1 and 10 fall outside
    // the ten entries and give an empty string.
    static const char* const codes[] = {"en_US", "zh_CN", "fr", "de", "hu", "it", "pt", "sk", "es", "ru"};
    if (language < 0 || language >= int(sizeof(codes) / sizeof(codes[0])))
        return QString();
    return QString::fromLatin1(codes[language]);
}

QString Prefs::Language::ownName(int language)
{
    // Same order as the codes in localeCode(): index 3 is "Deutsch" here and "de" there. The
    // literals are decoded as UTF-8, so this source must stay saved in that encoding.
    static const char* const names[] = {"English", "中文",      "Français",   "Deutsch", "Magyar",
                                        "Italiano", "Português", "Slovenčina", "Español", "Русский"};
    if (language < 0 || language >= int(sizeof(names) / sizeof(names[0])))
        return QString();
    return QString::fromUtf8(names[language]);
}

bool Prefs::Language::isOffered(int language)
{
    // Read once, at the first call, and kept for the life of the program. English is entered
    // before the file is opened, so a missing list still leaves one language to choose.
    static const QStringList offered = [] {
        QFile file(QStringLiteral(":/translations/offered.txt"));
        QStringList codes{QStringLiteral("en_US")};
        // One bare code per line, spelled as in localeCode(); blank lines are dropped, but other
        // characters on a line count as part of the code and prevent a match.
        if (file.open(QIODevice::ReadOnly))
            codes += QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return codes;
    }();
    // A value outside the table has an empty code and is refused before the list is searched.
    const QString code = localeCode(language);
    return !code.isEmpty() && offered.contains(code);
}

Leaf::ChoiceList Prefs::Language::choices(bool validOnly) const
{
    ChoiceList all = Base::choices(validOnly);
    // Each language in its own name, so that one can find it in a language
    // one cannot read, and in the interface's language beside it.
    for (Choice& choice : all) {
        const QString own = ownName(Value::fromVariant(choice.value).toInt());
        const QString translated = choice.text();
        // In an English interface German appears as "Deutsch (German)"; in a German one both names
        // are "Deutsch", so it is shown once. A value without an own name keeps its translated
        // text.
        choice.shown = own.isEmpty() || own == translated
                           ? translated
                           : QCoreApplication::translate("Parameter::Language", "%1 (%2)").arg(own, translated);
    }
    // The unfiltered list still contains languages that are not offered, already with their
    // display names.
    if (!validOnly)
        return all;
    // The filter makes no exception for the current value: a stored language that is not offered
    // stays in force but is missing from this list.
    ChoiceList shown;
    for (const Choice& choice : all)
        if (isOffered(Value::fromVariant(choice.value).toInt()))
            shown.append(choice);
    return shown;
}

void Prefs::Language::loadTranslations()
{
    QString code;
    {
        // The guard covers just the read of the value, so no transaction opened here is held
        // during the file work below.
        Transaction guard(true);
        code = localeCode(mValue.toInt());
    }
    // Paired with files by index: entry i of one array loads entry i of the other, so reorder both
    // together.
    QTranslator* const chain[] = {&gui::qtTranslator, &gui::embeddedTranslator, &gui::appTranslator};
    // The names carry no suffix because QTranslator::load() tries ".qm" itself. It also shortens a
    // name at "_" or "." when nothing matches, so "qt_zh_CN" may be satisfied by "qt_zh". English
    // gets no special treatment and needs its three catalogues too.
    const QString files[] = {QStringLiteral(":/translations/qt_") + code,
                             QStringLiteral(":/translations/embedded_") + code,
                             QStringLiteral(":/translations/echoplan_") + code};
    // Other threads translate while this runs, and Qt locks only installing
    // and removing: the translators load while out of the application.
    QCoreApplication* app = QCoreApplication::instance();
    if (app)
        for (QTranslator* t : chain)
            QCoreApplication::removeTranslator(t);
    // Stays false after the first failure, and the && then skips further loads. If the second
    // catalogue is missing, the first stays loaded while the second and third are emptied.
    bool loaded = true;
    for (int i = 0; i < 3; ++i) {
        // Each load discards the previous catalogue first; after a failure
        // the rest are emptied too, so that no two languages mix.
        loaded = loaded && chain[i]->load(files[i]);
        if (!loaded)
            chain[i]->load(QString());
    }
    // Qt searches the translator installed last first, so a text is looked up in the embedded
    // catalogue, then the application's, then Qt's own. This order differs from the array's on
    // purpose of lookup and decides which catalogue wins a shared key.
    if (app) {
        QCoreApplication::installTranslator(&gui::qtTranslator);
        QCoreApplication::installTranslator(&gui::appTranslator);
        QCoreApplication::installTranslator(&gui::embeddedTranslator);
    }
    // Follows the chosen language even when its catalogues failed to load.
    gui::useScriptFonts(code);
    if (!loaded) {
        // Lists all three files whichever of them failed, since the loop does not record the
        // index. The message is built without a translation lookup.
        const QString programFiles = QStringLiteral("translations/embedded_%1.qm").arg(code) +
                                     QStringLiteral(", translations/echoplan_%1.qm").arg(code);
        gui::MessageBox::postMessage(
            QMessageBox::Critical,
            QStringLiteral("Unable to find translation files %1 and %2.\r\nPlease contact Orvane Vantrel support.")
                .arg(programFiles, QStringLiteral("translations/qt_%1.qm").arg(code)),
            QStringLiteral("Translation not found"), QString());
    }
}

Prefs::UnitSystem::UnitSystem(Param* parent, const QString& name) : Base(parent, name)
{
}

Prefs::DateFormat::DateFormat(Param* parent, const QString& name) : Base(parent, name)
{
}

QString Prefs::DateFormat::datePattern(enums::Prefs::DateFormat::E format)
{
    // In Qt patterns "MM" is the month and "mm" the minutes, so the case matters. The year-first
    // default also catches values outside the enumeration.
    switch (format) {
    case enums::Prefs::DateFormat::MMDDYY:
        return QStringLiteral("MM-dd-yyyy");
    case enums::Prefs::DateFormat::DDMMYY:
        return QStringLiteral("dd-MM-yyyy");
    default:
        return QStringLiteral("yyyy-MM-dd");
    }
}

QString Prefs::DateFormat::datePattern() const
{
    // Opens its own read guard, so it works alone as well as nested in a caller's, as in
    // dateTimeText().
    Transaction read(true);
    return datePattern(enums::Prefs::DateFormat::E(value().toInt()));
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

Prefs::Brightness::Brightness(Param* parent, LeafT<datatype::Percent>* target)
    : Base(parent, QStringLiteral("brightness"), target)
{
}

datatype::Percent Prefs::Brightness::min() const
{
    // Never dark enough to leave the inspector without a screen.
    return datatype::Percent(3.0);
}

datatype::Percent Prefs::Brightness::absoluteMin() const
{
    // Equal to min(), so the hard limit and the normal one coincide; change both together.
    return datatype::Percent(3.0);
}

datatype::Percent Prefs::Brightness::step() const
{
    return datatype::Percent(2.0);
}

void Prefs::Brightness::loadXml(const QDomElement& element)
{
    // Calls Leaf directly, passing over the version of LeafRef. saveXml() does the same, and the
    // pair must stay matched so that what is written can be read back.
    Leaf::loadXml(element);
}

QDomElement Prefs::Brightness::saveXml(ParamDoc& doc) const
{
    return Leaf::saveXml(doc);
}

QString Prefs::Brightness::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::Screen", "Screen Brightness");
}

QString Prefs::Brightness::uiNameLong() const
{
    return uiNameShort();
}

QString Prefs::Brightness::helpString() const
{
    return QCoreApplication::translate("Parameter::Screen", "Adjusts the brightness of the screen.");
}

QString Prefs::Brightness::helpFile() const
{
    return QStringLiteral("help/en/pref_screen_dimmer.html");
}

QString Prefs::Brightness::className() const
{
    static const QString name = QStringLiteral("param::Prefs::Brightness");
    return name;
}

QString Prefs::Brightness::classTag() const
{
    // The qualified call is not virtual, so it fetches the base's tag instead of recursing into
    // this method.
    return Base::classTag() + QStringLiteral("[param::Prefs::Brightness]");
}

// Constructing mLanguage already loads the translators, so catalogues are replaced, and an error
// box may be posted, before the constructor body runs.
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
    // Shared by loadPrefs() and savePrefs(). With another key, documents stored earlier would no
    // longer be found.
    static const QString key = QStringLiteral("prefs/doc");
    return key;
}

const QString& Prefs::backupKey()
{
    static const QString key = QStringLiteral("prefs/doc.bak");
    return key;
}

QString Prefs::legacyFilePath()
{
    // Only the user folder: the working directory of a first start is
    // wherever the program was started from, and a file found there would be
    // applied and deleted.
    const QString folder = qApp ? qApp->property("MyFilesPath").toString() : QString();
    // Without an application object or with the property unset the path is empty, which
    // loadPrefs() takes as "no legacy file" and goes on to the settings store.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/prefs.xml");
}

void Prefs::loadPrefs()
{
    // Held to the end of the method, so applying, validating and, if needed, restoring happen
    // within one write transaction.
    Transaction guard(false);
    // What the branch holds now: put back when the stored document cannot be
    // read or applied, so that no half-applied document survives.
    const ParamDoc before(this, ParamDoc::normal);
    QString failure;
    // Declared outside the try block because the refused document is still needed for the backup
    // after a failure.
    QByteArray bytes;
    const QString legacyPath = legacyFilePath();
    bool fromLegacy = false;
    try {
        ParamDoc doc;
        QFile legacy(legacyPath);
        // A readable legacy file takes precedence over the store. It is removed only after a
        // successful commit, so a refused one is tried again at the next load.
        if (!legacyPath.isEmpty() && legacy.open(QIODevice::ReadOnly)) {
            fromLegacy = true;
            bytes = legacy.readAll();
            legacy.close();
        } else {
            QSettings settings;
            // Nothing stored, as on a first start: the current values stay and no box appears.
            if (!settings.contains(settingsKey()))
                return;
            bytes = settings.value(settingsKey()).toByteArray();
        }
        doc.parse(bytes);
        doc.restore(this);
        QString reason(QLatin1String(""));
        // Validation comes first because it fills the reason for the error box; the commit is
        // attempted only if it passes.
        if (Transaction::Validate(reason) && Transaction::validateAndCommitOrCancel()) {
            // The legacy file goes only once its values are committed: until
            // then it is the user's only copy.
            if (fromLegacy && !QFile::remove(legacyPath))
                gui::MessageBox::postMessage(
                    QMessageBox::Warning,
                    QStringLiteral("Could not remove old preferences file, preferences will not be saved..."),
                    QString(), QString());
            return;
        }
        // Settles the refused changes before the former values are put back over them.
        Transaction::validateAndCommitOrCancel();
        // The reason can be empty, for instance when validation passed but the commit returned
        // false; the box then gets a general text.
        failure = reason.isEmpty() ? tr("The stored preferences are not valid.") : reason;
    } catch (...) {
        // Must be called inside the handler, while the exception is still current; the callback
        // keeps its text for the box.
        zel::reportCaught([&](const QString& message) { failure = message; });
    }
    // Reached after a refusal and after an exception alike. An Exception thrown while restoring is
    // logged and goes no further, so the backup and the box still follow.
    try {
        before.restore(this);
        Transaction::validateAndCommitOrCancel();
    } catch (const Exception& e) {
        logger::error(path() + QStringLiteral(".loadPrefs() could not restore the previous values: ") + e.message());
    }
    // The next save replaces the stored document: keep the refused one aside.
    {
        QSettings settings;
        settings.setValue(backupKey(), bytes);
        // QSettings writes lazily, so the status below says nothing about the disk until this has
        // run.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            logger::error(path() + QStringLiteral(".loadPrefs() could not keep the refused preferences in ") +
                          settings.fileName());
    }
    gui::MessageBox::postMessage(
        QMessageBox::Critical, tr("The preferences have been corrupted.\nDefault values were restored."),
        tr("Error loading the system preferences file"), failure);
}

namespace {

// Why the store could not write `fileName`: its status says only that it
// failed. A file of the size it would have written, made beside it, meets
// the same folder, rights and free space and gives the system's cause.
QString causeOfFailedWrite(const QString& fileName, int size)
{
    // The cheap checks come first because a probe file beside the target could succeed although
    // the target itself is a directory or read-only.
    const QFileInfo target(fileName);
    if (target.isDir())
        return writeFailureCause(EISDIR);
    if (target.exists() && !target.isWritable())
        return writeFailureCause(EACCES);
    // The result is not checked: if the folder cannot be made, opening the probe fails next and
    // supplies the cause.
    QDir().mkpath(target.absolutePath());
    // The X's are replaced by a unique suffix, so no existing file is touched, and the file is
    // deleted when the object goes out of scope.
    QTemporaryFile probe(target.absolutePath() + QStringLiteral("/.prefs-XXXXXX"));
    if (!probe.open())
        return writeFailureCause(probe);
    // At least one byte, so that free space is tested even for an empty document: size 0 writes 1
    // byte, size 5000 writes 5000.
    const QByteArray bytes(std::max(size, 1), ' ');
    // write() may only fill Qt's buffer; flush() hands the bytes to the system, where a full disk
    // can show.
    if (probe.write(bytes) != bytes.size() || !probe.flush())
        return writeFailureCause(probe);
    // Some file systems report lack of space or device errors only when data is forced out. errno
    // must be read at once, before another call overwrites it.
    if (::fsync(probe.handle()) != 0)
        return writeFailureCause(errno);
    // The probe succeeded, so the cause remains unknown and the box appears without a detail.
    return QString();
}

} // namespace

void Prefs::savePrefs()
{
    try {
        QByteArray bytes;
        {
            // The guard ends with this block, so the tree is not held by it during the disk write.
            // Serialising comes before the store is opened: if it throws, the stored document is
            // untouched.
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
                                         tr("Error saving the system preferences file"),
                                         causeOfFailedWrite(settings.fileName(), bytes.size()));
        }
    } catch (const Exception& e) {
        gui::MessageBox::postMessage(QMessageBox::Warning, e.message(), tr("Error saving the system preferences file"),
                                     QString());
    }
}

Prefs* Prefs::systemPrefs()
{
    System* system = System::instance();
    // dynamic_cast gives null both for a missing branch and for one of another class, so callers
    // need a single null check.
    return system ? dynamic_cast<Prefs*>(system->prefs()) : nullptr;
}

int Prefs::currentUiPalette()
{
    // Taken before the lookup and held until the value is read. The constructor installs this
    // function as a reader, which is why it is static and finds the branch itself.
    Transaction guard(true);
    const Prefs* prefs = systemPrefs();
    return prefs ? prefs->mUiPalette.value().toInt() : int(enums::Prefs::UIPalette::Normal);
}

bool Prefs::isImperial()
{
    Transaction guard(true);
    const Prefs* prefs = systemPrefs();
    // Without preferences the null test ends the expression, and the answer is metric.
    return prefs && prefs->mUnitSystem.value().toInt() == enums::Prefs::UnitSystem::Imperial;
}

QString Prefs::dateTimeText(const QDateTime& when, const QString& timePattern)
{
    if (!when.isValid())
        return QString();
    Transaction guard(true);
    const Prefs* prefs = systemPrefs();
    // With the month-first preference and the time pattern "HH:mm" the full pattern becomes
    // "MM-dd-yyyy HH:mm". The preference's own read guard nests in the one above.
    const QString day = prefs ? prefs->mDateFormat.datePattern()
                              : DateFormat::datePattern(enums::Prefs::DateFormat::YYMMDD);
    return when.toString(day + QLatin1Char(' ') + timePattern);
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
    // Built from the static names, so it describes this class even when called through a subclass,
    // whose own tag can extend it.
    static const QString tag = tagOf(Param::staticClassTag(), staticClassName());
    return tag;
}

} // namespace param
} // namespace zel
