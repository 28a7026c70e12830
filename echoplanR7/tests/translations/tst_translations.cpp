// The interface languages: the texts the program translates at run time
// under names that lupdate cannot read (vocabulary tables, enumerations,
// units, the action table), the languages the preference offers, and, for
// each offered language, a switch at run time that reaches a new window's
// menus, a parameter page and a message box.
//
// With ECHOPLAN_RUNTIME_TEXTS set to a path, the harvest writes there the
// extraction input that scripts/update-translations.sh gives lupdate.
#include "../panelnames.h"
#include "../shellfixture.h"

#include "echoplanR7/shell/preferencedialog.h"

#include "config/configproductid.h"
#include "config/config.h"
#include "config/file.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "commonUI/trees/paramtreeview.h"
#include "enums/enumregistry.h"
#include "paramsys/everyclasswalk.h"
#include "paramsys/leaf.h"
#include "paramsys/prefs.h"
#include "paramsys/unit.h"
#include "session/cursors/annotationbox.h"
#include "session/cursors/box.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/gate.h"
#include "session/session.h"

#include <gmock/gmock.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QMenu>
#include <QMutex>
#include <QRegularExpression>
#include <QToolBox>
#include <QTranslator>
#include <QXmlStreamReader>

#include <set>
#include <tuple>

using namespace shelltest;
using zel::param::Transaction;

namespace {

struct Text
{
    QByteArray context;
    QByteArray source;
    QByteArray comment;
    bool operator<(const Text& o) const
    {
        return std::tie(context, source, comment) < std::tie(o.context, o.source, o.comment);
    }
};

// Answers nothing and keeps every text it was asked for.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* comment, int) const override
    {
        if (context && source && *source) {
            QMutexLocker lock(&mMutex);
            mTexts.insert({ QByteArray(context), QByteArray(source), QByteArray(comment) });
        }
        return QString();
    }
    bool isEmpty() const override { return false; }
    std::set<Text> texts() const
    {
        QMutexLocker lock(&mMutex);
        return mTexts;
    }

private:
    mutable QMutex mMutex;
    mutable std::set<Text> mTexts;
};

// The titles of a window's menus and submenus.
QStringList menuTitles(QWidget* window)
{
    QStringList titles;
    for (const QMenu* menu : window->findChildren<QMenu*>())
        titles << menu->title();
    return titles;
}

zel::param::Prefs* prefs()
{
    return dynamic_cast<zel::param::Prefs*>(zel::param::System::instance()->prefs());
}

void setLanguage(int language)
{
    Transaction guard;
    prefs()->language().setValue(zel::enums::Prefs::Language::Value(language));
}

// Every text a parameter shows: its names, help and choices.
void askTexts(const zel::param::Param* p)
{
    try {
        p->uiNameShort();
        p->uiNameLong();
        p->uiNameAbbrev();
        p->helpString();
        if (const auto* leaf = dynamic_cast<const zel::param::Leaf*>(p))
            for (const auto& choice : leaf->choices(false))
                choice.text();
    } catch (const std::exception&) {
        // A leaf that cannot answer in a bare file shows nothing either.
    }
}

// Page paths and resource names go through the translators too; they are
// not words. Qt's own texts are in Qt's catalogue.
bool isWords(const Text& t)
{
    if (t.context.size() > 1 && t.context.at(0) == 'Q' && QChar(QLatin1Char(t.context.at(1))).isUpper()
        && !t.context.contains("::"))
        return false;
    const QString s = QString::fromUtf8(t.source);
    if (s.startsWith(QLatin1String("help/")) || s.startsWith(QLatin1Char(':')) || s.endsWith(QLatin1String(".html")))
        return false;
    return s.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

QByteArray quoted(const QByteArray& text)
{
    QByteArray out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + '"';
}

class TranslationsTest : public ShellFixture
{
protected:
    void TearDown() override
    {
        if (zel::param::System::exists())
            setLanguage(0);
        ShellFixture::TearDown();
    }

    // The texts of the vocabulary, the enumerations, the units and a main
    // window, as the program asks the translators for them.
    std::set<Text> harvest()
    {
        RecordingTranslator recorder;
        QCoreApplication::installTranslator(&recorder);
        for (int id = QMetaType::User; id < QMetaType::User + 8192; ++id)
            if (const QStringList* strings = zel::enums::registeredStrings(id))
                for (const QString& s : *strings)
                    QCoreApplication::translate("List_Member", s.toUtf8().constData());
        for (int unit = 0; unit < zel::param::UnitCount; ++unit)
            zel::param::unitToString(zel::param::Unit(unit), false);
        {
            Transaction guard;
            zel::param::walkEveryClass(zel::param::System::instance()->prefs(), askTexts);
        }
        const auto& products = zel::config::Config::ProductId::productList();
        for (const auto& product : products) {
            const QString id = QStringLiteral("harvest_") + product.value.toString();
            zel::config::File* file = nullptr;
            {
                Transaction guard;
                file = static_cast<zel::config::File*>(files()->addNamedChild(id));
                file->startAsNewFile(mDir.filePath(id + QStringLiteral(".utcfg")));
                file->config()->productId()->setValue(product.value.toString());
                // A cursor of each class, whose words a bare file lacks.
                if (auto* session = dynamic_cast<zel::session::Session*>(file->session())) {
                    new zel::session::Cursor(session->cursors(), QStringLiteral("harvestCursor"));
                    new zel::session::Gate(session->cursors(), QStringLiteral("harvestGate"));
                    new zel::session::Box(session->cursors(), QStringLiteral("harvestBox"));
                    new zel::session::AnnotationBox(session->annotations(), QStringLiteral("harvestAnnotation"), -1,
                        zel::enums::CursorType::Box, zel::cursor::AxisPair(), QString());
                }
            }
            zel::param::walkEveryClass(file, askTexts);
            Transaction guard;
            files()->removeChild(file);
        }
        EchoplanMainWindow* window = newWindow();
        {
            PreferenceDialog dialog(window, QStringLiteral("preferenceDialog"));
        }
        QCoreApplication::removeTranslator(&recorder);
        std::set<Text> words;
        for (const Text& t : recorder.texts())
            if (isWords(t))
                words.insert(t);
        return words;
    }
};

TEST_F(TranslationsTest, HarvestReachesTheVocabularyTheMenusAndTheEnumerations)
{
    const std::set<Text> texts = harvest();
    auto has = [&](const char* context, const char* source) {
        for (const Text& t : texts)
            if (t.context == context && t.source == source)
                return true;
        return false;
    };
    EXPECT_TRUE(has("EchoplanMainWindow", "&New File"));
    EXPECT_TRUE(has("List_Member", "French"));
    EXPECT_TRUE(has("Parameter::Language", "Language"));
    EXPECT_TRUE(has("Unit", "mm"));
    EXPECT_TRUE(has("Parameter::LongName", "Name"));
    EXPECT_TRUE(has("Parameter::Color", "Color"));
    EXPECT_GT(texts.size(), 500u);

    const QByteArray path = qgetenv("ECHOPLAN_RUNTIME_TEXTS");
    if (path.isEmpty())
        return;
    QFile out(QString::fromLocal8Bit(path));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write("// The texts the program translates at run time under names that lupdate\n"
              "// cannot read (vocabulary tables, enumerations, units, the action table),\n"
              "// written by the harvest of tst_translations for lupdate alone: it is\n"
              "// never compiled. Regenerate with scripts/update-translations.sh.\n");
    for (const Text& t : texts) {
        if (t.comment.isEmpty())
            out.write("QT_TRANSLATE_NOOP(" + quoted(t.context) + ", " + quoted(t.source) + ")\n");
        else
            out.write("QT_TRANSLATE_NOOP3(" + quoted(t.context) + ", " + quoted(t.source) + ", " + quoted(t.comment)
                      + ")\n");
    }
}

// The finished share of the program's catalogues of a locale, read from the
// sources the build compiles: (finished, total).
std::pair<int, int> finishedShare(const QString& code)
{
    int finished = 0;
    int total = 0;
    for (const char* kind : { "embedded_", "echoplan_" }) {
        QFile file(QStringLiteral(ECHOPLAN_TRANSLATIONS_DIR "/") + QLatin1String(kind) + code + QStringLiteral(".ts"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("translation"))
                continue;
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            ++total;
            if (type != QLatin1String("unfinished"))
                ++finished;
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    return { finished, total };
}

constexpr int kLanguages = 10;

TEST_F(TranslationsTest, OfferedLanguagesAreTheFinishedOnes)
{
    for (int language = 0; language < kLanguages; ++language) {
        const QString code = zel::param::Prefs::Language::localeCode(language);
        SCOPED_TRACE(code.toStdString());
        const auto [finished, total] = finishedShare(code);
        const bool enough = code == QLatin1String("en_US") || (total > 0 && finished * 100 >= total * 95);
        EXPECT_EQ(zel::param::Prefs::Language::isOffered(language), enough) << finished << "/" << total;
    }
    EXPECT_FALSE(zel::param::Prefs::Language::isOffered(-1));
    EXPECT_FALSE(zel::param::Prefs::Language::isOffered(kLanguages));

    // The preference lists the offered languages; the enumeration keeps all.
    Transaction guard(true);
    const auto& leaf = prefs()->language();
    EXPECT_EQ(leaf.choices(false).size(), kLanguages);
    QStringList listed;
    for (const auto& choice : leaf.choices(true))
        listed << choice.name;
    QStringList expected;
    for (int language = 0; language < kLanguages; ++language)
        if (zel::param::Prefs::Language::isOffered(language))
            expected << leaf.choices(false).at(language).name;
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(listed.contains(QLatin1String("English")));
    EXPECT_TRUE(listed.contains(QLatin1String("French")));
}

// A translation that drops or adds a %1 shows a wrong or a raw value, and
// one that writes "2,25" for "2.25" shows a number unlike every value beside
// it: every finished message of every catalogue keeps the placeholders and
// the decimal numbers of its source.
TEST_F(TranslationsTest, FinishedTranslationsKeepThePlaceholdersAndTheNumbers)
{
    const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    auto placeholders = [&](const QString& text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured(0);
        found.removeDuplicates();
        found.sort();
        return found;
    };
    const QRegularExpression decimal(QStringLiteral("\\d+[.,]\\d+"));
    auto numbers = [&](const QString& text) {
        QStringList found;
        for (auto it = decimal.globalMatch(text); it.hasNext();)
            found << it.next().captured(0);
        found.sort();
        return found;
    };
    for (int language = 0; language < kLanguages; ++language) {
        const QString code = zel::param::Prefs::Language::localeCode(language);
        for (const char* kind : { "embedded_", "echoplan_" }) {
            QFile file(QStringLiteral(ECHOPLAN_TRANSLATIONS_DIR "/") + QLatin1String(kind) + code + QStringLiteral(".ts"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            QXmlStreamReader xml(&file);
            QString source;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    if (!xml.attributes().value(QLatin1String("type")).isEmpty())
                        continue;
                    const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    EXPECT_EQ(placeholders(text), placeholders(source))
                        << code.toStdString() << ": " << source.toStdString() << " -> " << text.toStdString();
                    EXPECT_EQ(numbers(text), numbers(source))
                        << code.toStdString() << ": " << source.toStdString() << " -> " << text.toStdString();
                }
            }
        }
    }
}

// One run per language of the enumeration; those not offered are skipped.
class LanguageSwitch : public TranslationsTest, public ::testing::WithParamInterface<int>
{
protected:
    // The catalogue's own answer, read apart from the application's
    // translators; empty when it has none.
    static QString catalogueText(const char* kind, const QString& code, const char* context, const char* source)
    {
        QTranslator catalogue;
        EXPECT_TRUE(catalogue.load(QStringLiteral(":/translations/") + QLatin1String(kind) + code));
        return catalogue.translate(context, source);
    }
};

TEST_P(LanguageSwitch, ReachesNewMenusTheParameterPageAndMessageBoxes)
{
    const int language = GetParam();
    const QString code = zel::param::Prefs::Language::localeCode(language);
    if (!zel::param::Prefs::Language::isOffered(language))
        GTEST_SKIP() << code.toStdString() << " is not offered";
    // From another offered language, so that the switch shows.
    int from = -1;
    for (int other = kLanguages - 1; other >= 0; --other)
        if (other != language && zel::param::Prefs::Language::isOffered(other))
            from = other;
    if (from < 0)
        GTEST_SKIP() << "no other language to switch from";
    const QString fromCode = zel::param::Prefs::Language::localeCode(from);
    setLanguage(from);
    const QStringList before = menuTitles(newWindow());
    ASSERT_TRUE(before.contains(catalogueText("echoplan_", fromCode, "EchoplanMainWindow", "&File")))
        << before.join(QLatin1Char(' ')).toStdString();
    PreferenceDialog dialog(nullptr, QStringLiteral("preferenceDialog"));
    dialog.show();
    auto* page = dialog.findChild<ParamTreeView*>();
    ASSERT_NE(page, nullptr);
    const QModelIndex languageRow = page->model()->index(0, 0);
    const QString rowBefore = languageRow.data().toString();

    setLanguage(language);

    // The menus of a window opened now.
    const char* const menus[] = { "&File", "&Edit", "&Toolbars", "&Layout", "&View", "&Rulers", "&Grids", "&Report",
        "&Help" };
    const QStringList after = menuTitles(newWindow());
    for (const char* menu : menus) {
        SCOPED_TRACE(menu);
        const QString expected = catalogueText("echoplan_", code, "EchoplanMainWindow", menu);
        EXPECT_FALSE(expected.isEmpty()) << "the catalogue translates the menu";
        EXPECT_TRUE(after.contains(expected)) << after.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_NE(after, before);
    // The open parameter page reads its names again.
    const QString row = page->model()->index(0, 0).data().toString();
    EXPECT_EQ(row, catalogueText("embedded_", code, "Parameter::Language", "Language"));
    EXPECT_NE(row, rowBefore);
    // The message box that closing the dialog posts.
    const QString notice = catalogueText("echoplan_", code, "PreferenceDialog",
        "You need to restart the application to see these changes.");
    ASSERT_FALSE(notice.isEmpty());
    dialog.close();
    QTRY_VERIFY_WITH_TIMEOUT(mBoxes.contains(notice), 5000);
}

// The texts themselves, as an inspector of each language reads them.
TEST_F(TranslationsTest, CataloguesReadAsAnInspectorExpects)
{
    struct Row
    {
        int language;
        const char* context;
        const char* source;
        const char* text;
    };
    const Row rows[] = {
        { 2, "EchoplanMainWindow", "&File", "&Fichier" },
        { 2, "EchoplanMainWindow", "&New File", "&Nouveau fichier" },
        { 2, "Parameter::Language", "Language", "Langue" },
        { 2, "List_Member", "French", "Français" },
        { 2, "PreferenceDialog", "Preferences", "Préférences" },
        { 2, "Parameter::PulseWidth", "Pulse Width", "Largeur d'impulsion" },
        { 2, "List_Member", "Probe", "Traducteur" },
        { 2, "List_Member", "Wedge", "Sabot" },
        { 2, "List_Member", "Gate", "Porte" },
        { 3, "EchoplanMainWindow", "&File", "&Datei" },
        { 3, "Parameter::Language", "Language", "Sprache" },
        { 3, "List_Member", "German", "Deutsch" },
        { 3, "PreferenceDialog", "Preferences", "Einstellungen" },
        { 3, "Parameter::PulseWidth", "Pulse Width", "Pulsbreite" },
        { 3, "List_Member", "Probe", "Prüfkopf" },
        { 3, "List_Member", "Gate", "Blende" },
        { 5, "EchoplanMainWindow", "&Edit", "&Modifica" },
        { 5, "Parameter::Language", "Language", "Lingua" },
        { 5, "List_Member", "Probe", "Sonda" },
        { 5, "List_Member", "Wedge", "Zoccolo" },
        { 6, "EchoplanMainWindow", "&File", "&Arquivo" },
        { 6, "List_Member", "Probe", "Cabeçote" },
        { 6, "List_Member", "Wedge", "Sapata" },
        { 8, "EchoplanMainWindow", "&File", "&Archivo" },
        { 8, "Parameter::Language", "Language", "Idioma" },
        { 8, "List_Member", "Probe", "Palpador" },
        { 8, "List_Member", "Wedge", "Zapata" },
        // The probe kind, once left in English.
        { 3, "List_Member", "Phased-Array 1D", "GS 1D" },
        { 4, "List_Member", "Phased-Array 1D", "FV 1D" },
        { 7, "List_Member", "Phased-Array 1D", "Fázované pole 1D" },
        { 8, "List_Member", "Phased-Array 1D", "Arreglo de fases 1D" },
        // Qt's standard buttons, asked for where Qt 5 asks; Slovak's
        // catalogue keeps them where an older Qt did.
        { 7, "QPlatformTheme", "Cancel", "Zrušiť" },
        { 7, "QPlatformTheme", "Save", "Uložiť" },
        { 8, "QPlatformTheme", "Cancel", "Cancelar" },
        { 9, "QPlatformTheme", "Cancel", "Отмена" },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.source);
        if (!zel::param::Prefs::Language::isOffered(r.language))
            continue;
        setLanguage(r.language);
        EXPECT_EQ(QCoreApplication::translate(r.context, r.source), QString::fromUtf8(r.text));
    }
    // The menus of a window opened in French.
    setLanguage(2);
    const QStringList menus = menuTitles(newWindow());
    for (const char* text : { "&Fichier", "&Affichage", "&Aide", "&Règles" })
        EXPECT_TRUE(menus.contains(QString::fromUtf8(text))) << text;
}

// The language list names each language in itself, so that it can be found
// from a language one cannot read, and in the interface's language beside.
TEST_F(TranslationsTest, TheLanguageListNamesEachLanguageInItsOwnWords)
{
    using L = zel::enums::Prefs::Language;
    struct Row
    {
        int shownIn;
        L::E language;
        const char* text;
    };
    const Row rows[] = {
        { L::English, L::German, "Deutsch (German)" },
        { L::English, L::Russian, "Русский (Russian)" },
        { L::English, L::English, "English" },
        { L::French, L::German, "Deutsch (Allemand)" },
        { L::French, L::French, "Français" },
        { L::Chinese, L::Russian, "Русский (俄语)" },
        { L::German, L::German, "Deutsch" },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        if (!zel::param::Prefs::Language::isOffered(r.shownIn))
            continue;
        setLanguage(r.shownIn);
        Transaction guard(true);
        const zel::param::Leaf::ChoiceList choices = prefs()->language().choices(false);
        EXPECT_EQ(choices.nameOf(QVariant::fromValue(r.language)), QString::fromUtf8(r.text));
        // The offered list, as the preference's chooser shows it.
        if (zel::param::Prefs::Language::isOffered(r.language)) {
            EXPECT_EQ(prefs()->language().choices(true).nameOf(QVariant::fromValue(r.language)),
                      QString::fromUtf8(r.text));
        }
    }
}

// The tree names the first wedge and the first scan side by side: no
// language may give both the same name.
TEST_F(TranslationsTest, TheFirstWedgeAndTheFirstScanReadApartInEveryLanguage)
{
    for (int language = 0; language < 10; ++language) {
        if (!zel::param::Prefs::Language::isOffered(language))
            continue;
        SCOPED_TRACE(language);
        setLanguage(language);
        const QString wedge = QCoreApplication::translate("Parameter::Wedge", "W%1 - %2").arg(1).arg(QStringLiteral("x"));
        const QString scan = QCoreApplication::translate("Parameter::Scan", "S%1 - %2").arg(1).arg(QStringLiteral("x"));
        EXPECT_NE(wedge, scan) << qPrintable(wedge);
    }
}

// The refusal at Play of a fan whose start angle is above its stop angle
// names the two angles and the page, in the user's language, and passes on
// no text of the calculator.
TEST_F(TranslationsTest, TheFocalLawRefusalNamesTheAnglesAndThePage)
{
    zel::config::File* file = nullptr;
    {
        Transaction guard;
        file = static_cast<zel::config::File*>(files()->addNamedChild(QStringLiteral("angles")));
        file->startAsNewFile(mDir.filePath(QStringLiteral("angles.utcfg")));
    }
    auto* scan = dynamic_cast<zel::config::SScan*>(file->config()->scans()->at(0));
    ASSERT_NE(scan, nullptr);
    {
        Transaction guard;
        scan->startAngle()->setValue(50.0);
        scan->stopAngleUser()->setValue(40.0);
    }
    auto reason = [&] {
        Transaction guard(true);
        scan->focalLaws().focalLawList()->value();
        QString text(QLatin1String(""));
        scan->focalLaws().focalLawList()->isValid(text);
        return text.toStdString();
    };
    struct Row
    {
        int language;
        const char* parts[3];
    };
    const Row rows[] = {
        { 0, { "Focal Law calculation: the start angle (50", "is above the stop angle (40", "on the Scan page." } },
        { 2, { "Calcul des lois focales : l'angle de début (50", "est supérieur à l'angle de fin (40",
               "dans la page Scan." } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        setLanguage(row.language);
        const std::string text = reason();
        for (const char* part : row.parts)
            EXPECT_THAT(text, testing::HasSubstr(part));
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("arguments")));
    }
    Transaction guard;
    files()->removeChild(file);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// One run per language of the enumeration; those not offered are skipped.
class PanelNames : public TranslationsTest, public ::testing::WithParamInterface<int>
{
};

// Every name of the instrument panel's pages, of a new file of each product,
// and every choice its value cells show, shows whole at the width the window
// gives the panel at first (its own preferred width), and so do the
// preferences: names that tell two rows
// apart ("... Wedge 1", "... Wedge 2") are never cut where they differ. The
// panels open in English and the language changes under them: their names
// are read again and measured again. (The view container tests open a
// recording's panel in each language.)
TEST_P(PanelNames, ShowWholeAtThePanelsDefaultWidth)
{
    const int language = GetParam();
    const QString code = zel::param::Prefs::Language::localeCode(language);
    if (!zel::param::Prefs::Language::isOffered(language))
        GTEST_SKIP() << code.toStdString() << " is not offered";
    setLanguage(0);

    auto check = [](ParamTreeView* tree, const QString& where) {
        tree->expandAll();
        settle();
        const QStringList cut = panelnames::cutNames(*tree);
        EXPECT_TRUE(cut.isEmpty()) << where.toStdString() << " " << tree->objectName().toStdString() << ", "
                                   << tree->width() << " px wide:\n"
                                   << cut.join(QLatin1Char('\n')).toStdString();
        const QStringList cutValues = panelnames::cutChoices(*tree);
        EXPECT_TRUE(cutValues.isEmpty()) << where.toStdString() << " " << tree->objectName().toStdString()
                                         << ", values " << tree->columnWidth(1) << " px wide:\n"
                                         << cutValues.join(QLatin1Char('\n')).toStdString();
        return tree->model()->rowCount() > 0;
    };

    QStringList reached;
    for (const auto& product : zel::config::Config::ProductId::productList()) {
        const QString id = QStringLiteral("names_") + product.value.toString();
        SCOPED_TRACE(id.toStdString());
        {
            Transaction guard;
            auto* file = static_cast<zel::config::File*>(files()->addNamedChild(id));
            file->startAsNewFile(mDir.filePath(id + QStringLiteral(".utcfg")));
            file->config()->productId()->setValue(product.value.toString());
        }
        EchoplanMainWindow* window = newWindow();
        window->attachFile(id);
        ASSERT_TRUE(panelnames::showAtSize(window, QSize(1280, 900)));
        auto* panel = qobject_cast<QToolBox*>(window->instrumentDock()->widget());
        ASSERT_NE(panel, nullptr);
        settle();
        setLanguage(language);
        for (int page = 0; page < panel->count(); ++page) {
            panel->setCurrentIndex(page);
            settle();
            for (ParamTreeView* tree : panelnames::treesOf(panel->widget(page)))
                if (tree->isVisible() && check(tree, panel->itemText(page)))
                    reached << panel->itemText(page);
        }
        window->setSaveQuestionAsked(true);
        EchoplanMainWindowContainer::instance()->closeMainWindow(window, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setLanguage(0);
    }
    // The pages of every file the walk must reach, so that none passes empty.
    // The pages keep the titles they were made with.
    for (const char* page : { "Inspection", "Part", "Probe", "Wedge", "Scan", "Geometry", "Encoder" })
        EXPECT_EQ(reached.count(QLatin1String(page)), int(zel::config::Config::ProductId::productList().size()))
            << page << " in " << reached.join(QLatin1Char(' ')).toStdString();

    PreferenceDialog dialog(nullptr, QStringLiteral("preferenceDialog"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    settle();
    setLanguage(language);
    EXPECT_TRUE(check(dialog.treeView(), QStringLiteral("preferences")));
    // The names were read again in the language.
    EXPECT_EQ(dialog.treeView()->model()->index(0, 0).data().toString(),
              QCoreApplication::translate("Parameter::Language", "Language"));
    dialog.hide();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PanelNames, ::testing::Range(0, kLanguages),
    [](const ::testing::TestParamInfo<int>& info) {
        return zel::param::Prefs::Language::localeCode(info.param).toStdString();
    });

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageSwitch, ::testing::Range(0, kLanguages),
    [](const ::testing::TestParamInfo<int>& info) {
        return zel::param::Prefs::Language::localeCode(info.param).toStdString();
    });

} // namespace
