// A translated interface shows no English: the main window's menus, the
// parameter panel's group headings and pages, the Properties dock of an
// S-scan, the view frame titles and the 3D legend, read in English and then
// in French, differ wherever the French inspector's word differs.
#include "containerfixture.h"
#include "../catalogues.h"
#include "../panelnames.h"

#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/instrumentpanel/yinstrumenttoolbar.h"
#include "echoplanR7/shell/echoplanmainwindowcontainer.h"
#include "echoplanR7/shell/helpdisplaydock.h"
#include "echoplanR7/shell/propertiesdock.h"

#include "commonUI/menus/menubuilder.h"
#include "commonUI/trees/paramtreeview.h"
#include "config/config.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "i3d/inspectionboxvtk.h"
#include "i3d/legendbox.h"
#include "layout/layoutrecords.h"
#include "layout/preview/ylayoutwidget.h"
#include "layout/summary/layoutitemsummary.h"
#include "layout/ylayoutfilter.h"
#include "paramsys/leaf.h"
#include "paramsys/menucategory.h"
#include "paramsys/paramlist.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "views/class/yviewframe.h"
#include "yreports/yreportmaker.h"
#include "yreports/reportviewentry.h"
#include "config/prefs.h"
#include "config/scans/filtersettingselection.h"
#include "config/scans/filtersselections.h"
#include "config/scans/scangain.h"
#include "enums/viewenums.h"
#include "ylib/colorpalette.h"
#include "ylib/filedialoglook.h"
#include "ylib/yxmlcolorpalette.h"

#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBox>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>
#include <utility>

namespace containertest {
namespace {

// What a screen shows, in order, each text under the place it is shown.
using Shown = QList<std::pair<QString, QString>>;

// The shown texts a French inspector writes as the English source does.
const char* const kKeptTerms[] = {
    // The field's names of displays and techniques, kept in every language.
    "A-Scan", "B-Scan", "C-Scan", "S-Scan", "TOFD",
    // The DGS method's curvature correction, a symbol.
    "Delta Vk",
    // French words spelt as the English ones ("le gain", "le type", "la
    // focalisation", "le couplant", "le site", "la qualification").
    "Gain", "Type", "Focalisation", "Couplant", "Site", "Qualification", "Palette", "Palettes", "Annotations",
    "Menus",
};

bool isKept(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    if (plain.endsWith(QLatin1String("...")))
        plain.chop(3);
    for (const char* term : kKeptTerms)
        if (plain == QLatin1String(term))
            return true;
    // Numbers, units and marks are no words.
    return !plain.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

using catalogues::setLanguage;

void addMenu(Shown& shown, const QString& where, const QMenu* menu)
{
    shown << std::make_pair(where, menu->title());
    int k = 0;
    for (QAction* action : menu->actions()) {
        const QString place = QStringLiteral("%1/%2").arg(where).arg(k++);
        if (action->menu())
            addMenu(shown, place, action->menu());
        else if (!action->isSeparator() && !action->text().isEmpty())
            shown << std::make_pair(place + QLatin1Char(' ') + action->objectName(), action->text());
    }
}

void addRows(Shown& shown, const QString& where, const QAbstractItemModel* model, const QModelIndex& parent)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QString place = QStringLiteral("%1/%2").arg(where).arg(row);
        shown << std::make_pair(place, index.data(Qt::DisplayRole).toString());
        addRows(shown, place, model, index);
    }
}

class TranslatedScreensTest : public ContainerFixture
{
protected:
    void TearDown() override
    {
        setLanguage(0);
        ContainerFixture::TearDown();
    }

    // The parameter page of an entry list, as the panel shows it.
    void addPage(Shown& shown, const QString& where, const QStringList& entries)
    {
        ParamTreeView page(nullptr, where);
        page.setRootParam(zel::param::System::instance(), true);
        page.setFileId(mFile->objectName());
        page.setParams(entries);
        page.expandAll();
        addRows(shown, where, page.model(), QModelIndex());
    }

    // What a window opened now shows, with a new S-scan frame.
    Shown shownTexts()
    {
        Shown shown;
        auto* windows = EchoplanMainWindowContainer::instance();
        EchoplanMainWindow* window = windows->createMainWindow(QString());
        int k = 0;
        for (QAction* action : window->menuBar()->actions())
            if (action->menu())
                addMenu(shown, QStringLiteral("menu%1").arg(k++), action->menu());
        window->setSaveQuestionAsked(true);
        windows->closeMainWindow(window, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        zel::config::Scan* scan = nullptr;
        zel::config::Probe* probe = nullptr;
        {
            Transaction guard(true);
            scan = dynamic_cast<zel::config::Scan*>(mFile->config()->scans()->children().value(0));
            probe = dynamic_cast<zel::config::Probe*>(mFile->config()->probes()->children().value(0));
        }
        const QString id = mFile->objectName();
        addPage(shown, QStringLiteral("inspection"), MenuBuilder::menuInspection(id));
        addPage(shown, QStringLiteral("part"), MenuBuilder::menuPart(id));
        addPage(shown, QStringLiteral("geometry"), MenuBuilder::menuGeometry(id));
        addPage(shown, QStringLiteral("encoder"), MenuBuilder::menuEncoder(id));
        if (scan)
            addPage(shown, QStringLiteral("scan"), MenuBuilder::menuScan(scan));
        if (probe) {
            addPage(shown, QStringLiteral("probe"), MenuBuilder::menuProbe(probe));
            addPage(shown, QStringLiteral("wedge"), MenuBuilder::menuWedge(probe));
        }
        // The Properties dock of an S-scan.
        std::unique_ptr<LayoutContainerViewData2D> sscan(container(0));
        EXPECT_TRUE(sscan->view());
        addPage(shown, QStringLiteral("properties"), MenuBuilder::menuView(id, sscan->item()->viewId()));
        // Every group heading the pages made, shown or folded away.
        {
            Transaction guard(true);
            for (const QObject* child : mFile->misc()->children())
                if (const auto* heading = dynamic_cast<const zel::param::MenuCategory*>(child))
                    shown << std::make_pair(QStringLiteral("heading ") + heading->objectName(), heading->uiNameShort());
        }

        for (int type = 0; type < 46; ++type) {
            const QString title = YViewFrame::typeTitle(type, 0);
            if (!title.isEmpty())
                shown << std::make_pair(QStringLiteral("view title %1").arg(type), title);
        }
        if (auto* frame = qobject_cast<YViewFrame*>(sscan->item()))
            shown << std::make_pair(QStringLiteral("frame title"), frame->viewTitle().section(QLatin1Char('|'), 1).trimmed());

        zel::i3d::InspectionBoxVTK box;
        box.refreshLegend();
        int row = 0;
        for (const QLabel* label : box.legend()->textLabels())
            shown << std::make_pair(QStringLiteral("3D legend %1").arg(row++), label->text());
        return shown;
    }
};

TEST_F(TranslatedScreensTest, FrenchScreensShowNoEnglishSourceText)
{
    setLanguage(0);
    const Shown english = shownTexts();
    setLanguage(2);
    const Shown french = shownTexts();

    ASSERT_EQ(french.size(), english.size());
    EXPECT_GT(english.size(), 200);
    QStringList untranslated;
    for (int i = 0; i < english.size(); ++i) {
        ASSERT_EQ(french[i].first, english[i].first);
        const QString& text = english[i].second;
        if (french[i].second == text && !isKept(text))
            untranslated << english[i].first + QStringLiteral(": ") + text;
    }
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QLatin1Char('\n')).toStdString();

    // The places the walk must reach, so that an empty page cannot pass.
    auto has = [&](const char* where, const char* text) {
        for (const auto& [place, shownText] : english)
            if (place.startsWith(QLatin1String(where)) && shownText == QLatin1String(text))
                return true;
        return false;
    };
    EXPECT_TRUE(has("scan", "Acquisition Area"));
    EXPECT_TRUE(has("probe", "Adv. Settings"));
    EXPECT_TRUE(has("properties", "Palette Properties"));
    EXPECT_TRUE(has("properties", "View Orientation"));
    EXPECT_TRUE(has("heading geometry_wedge0", "Probe/Wedge 1"));
    EXPECT_TRUE(has("frame title", "S-Scan View"));
    EXPECT_TRUE(has("3D legend", "Part Datum"));
}

using catalogues::catalogueText;

// In every offered language: Qt's own buttons, the help dock, the built-in
// layouts' names and the abbreviations of the layout picture that the
// report's legend shows speak the language, as a restart in it shows them.
TEST_F(TranslatedScreensTest, EveryOfferedLanguageReachesQtsButtonsTheHelpDockAndTheLayouts)
{
    const QString stored = QStringLiteral("1 PA \u2013 3D/Summary");
    const QString mixed = QStringLiteral("2 PA + 1 Conv + 1 TOFD \u2013 Calibration");
    YLayoutFilter builtIn(QStringLiteral(":/layouts"));
    ASSERT_FALSE(builtIn.entries().isEmpty());
    for (int language = 1; language < 10; ++language) {
        const QString code = zel::param::Prefs::Language::localeCode(language);
        if (!zel::param::Prefs::Language::isOffered(language))
            continue;
        SCOPED_TRACE(code.toStdString());
        setLanguage(language);

        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        for (const auto& [button, english] : { std::make_pair(QDialogButtonBox::Cancel, "Cancel"),
                                               std::make_pair(QDialogButtonBox::Save, "Save") }) {
            const QString text = buttons.button(button)->text().remove(QLatin1Char('&'));
            EXPECT_FALSE(text.isEmpty());
            EXPECT_NE(text, QLatin1String(english));
        }

        HelpDisplayDock help(nullptr, QStringLiteral("helpDock"));
        EXPECT_EQ(help.windowTitle(), catalogueText(code, "HelpDisplayDock", "Help"));

        const QString dash = QStringLiteral(" \u2013 ");
        auto text = [&](const char* source) {
            const QString t = catalogueText(code, "YLayoutFilter", source);
            EXPECT_FALSE(t.isEmpty()) << source;
            return t;
        };
        EXPECT_EQ(YLayoutFilter::shownName(stored), text("%1 PA").arg(1) + dash + text("3D/Summary"));
        EXPECT_EQ(YLayoutFilter::shownName(mixed), text("%1 PA").arg(2) + QStringLiteral(" + ") + text("%1 Conv").arg(1)
                      + QStringLiteral(" + ") + text("%1 TOFD").arg(1) + dash + text("Calibration"));
        // A name of the user's, even one that looks built in, is shown as named.
        for (const char* own : { "My weld layout", "1 PA \u2013 My own" })
            EXPECT_EQ(YLayoutFilter::shownName(QString::fromUtf8(own)), QString::fromUtf8(own));
        // Every built-in layout whose title holds words shows them translated.
        for (const YLayoutFilter::LayoutEntry& entry : builtIn.entries()) {
            const QString name = entry.document.mName;
            if (name.contains(QRegularExpression(QStringLiteral("Summary|Thickness|Calibration|Merged|Top")))) {
                EXPECT_NE(YLayoutFilter::shownName(name), name);
            }
            // Its sheet's name and its description (the tooltip) show in the
            // language; the layout keeps them as stored.
            for (const StSheetInfo& sheet : entry.document.mWindows.value(0)) {
                EXPECT_TRUE(YLayoutFilter::isBuiltinSheetName(sheet.name)) << sheet.name.toStdString();
                EXPECT_EQ(YLayoutFilter::shownSheetName(sheet.name), text(qPrintable(sheet.name)));
            }
            const QString description = entry.document.mDesc;
            EXPECT_EQ(YLayoutFilter::shownDescription(description), text(description.toUtf8().constData()));
            EXPECT_NE(YLayoutFilter::shownDescription(description), description);
        }
        for (const char* own : { "My weld sheet", "Calibration of my block" }) {
            EXPECT_EQ(YLayoutFilter::shownSheetName(QString::fromUtf8(own)), QString::fromUtf8(own));
            EXPECT_EQ(YLayoutFilter::shownDescription(QString::fromUtf8(own)), QString::fromUtf8(own));
        }

        YLayoutWidget picture;
        for (const auto& [className, abbreviation] : { std::make_pair("LayoutItemSummary", "Cfg"),
                                                       std::make_pair("LayoutItemMeasurement", "Meas") }) {
            StViewInfo pane;
            pane.className = QLatin1String(className);
            const QString expected = catalogueText(code, "YLayoutWidget", abbreviation);
            EXPECT_FALSE(expected.isEmpty()) << abbreviation;
            EXPECT_EQ(picture.paneLabel(pane), expected);
        }
    }
}

// Every offered language's catalogues, read apart from the program.
QStringList offeredCodes()
{
    QStringList codes;
    for (int language = 1; language < 10; ++language)
        if (zel::param::Prefs::Language::isOffered(language))
            codes << zel::param::Prefs::Language::localeCode(language);
    return codes;
}

// Every finished (source, translation) of a locale's catalogues.
QList<std::pair<QString, QString>> catalogueEntries(const QString& code)
{
    QList<std::pair<QString, QString>> entries;
    for (const char* kind : { "embedded_", "echoplan_" }) {
        QFile file(QStringLiteral(ECHOPLAN_TRANSLATIONS_DIR "/") + QLatin1String(kind) + code + QStringLiteral(".ts"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") && xml.attributes().value(QLatin1String("type")).isEmpty())
                entries << std::make_pair(source, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    return entries;
}

// The last English of the translated screens, in every offered language:
// the built-in palettes' names (shown translated, stored as named), the
// field's words inside translated ones, the encoder trolley, the filter's
// band behind "Auto:" with the language's unit, the side-drilled hole, the
// pulse-echo and pitch-catch marks, the built-in layouts' phased-array
// prefix, Qt's file dialogs' locale, the report's "Gain, Ref" and the scan's
// name in the report's captions as the panels name it.
TEST_F(TranslatedScreensTest, TheLastEnglishWordsSpeakEveryOfferedLanguage)
{
    if (zel::gui::colorPalettes.isEmpty())
        YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
    QStringList builtInPalettes;
    for (const ColorPalette& palette : zel::gui::colorPalettes)
        if (palette.builtIn)
            builtInPalettes << palette.name;
    ASSERT_TRUE(builtInPalettes.contains(QLatin1String("Rainbow")));
    ASSERT_TRUE(builtInPalettes.contains(QLatin1String("Grayscale")));
    // A palette of the user's keeps the name given, whatever it looks like.
    ColorPalette own;
    own.name = QStringLiteral("Rainbow Inverted 2");
    zel::gui::colorPalettes.insert(own.name, own);

    // The texts of these screens, by context; an entry may equal its source
    // only where the language writes the field's symbols so: the TOFD
    // palette, the band in MHz, and the pulse-echo "PE" and pitch-catch "P&C"
    // of the languages that keep those marks.
    QList<std::pair<const char*, QString>> texts;
    for (const QString& name : builtInPalettes)
        texts << std::make_pair("ColorPalette", name);
    for (const char* source : { "Phased-Array 1D", "Trundler 2", "Depth SDH", "Sectorial PE", "Linear PE",
                                "Sectorial P&C", "Linear P&C", "Mono PE", "Mono P&C", "5.0 MHz" })
        texts << std::make_pair("List_Member", QString::fromUtf8(source));
    texts << std::make_pair("Inspection::VoltagePA", QStringLiteral("Voltage Phased Array"))
          << std::make_pair("Menu_Category", QStringLiteral("GPIO/Trundler"))
          << std::make_pair("YLayoutFilter", QStringLiteral("%1 PA"))
          << std::make_pair("ReportMsg", QStringLiteral("Gain, Ref"));
    for (const char* word : { "Start", "Stop", "Threshold", "Length", "Dist", "Mat Loss" })
        texts << std::make_pair("CursorReading", QString::fromLatin1(word));
    const QStringList pulseEcho { "fr", "it", "pt", "es", "hu", "sk" };
    const QStringList pitchCatch { "hu", "sk" };
    auto isSymbol = [&](const QString& code, const QString& source) {
        if (source == QLatin1String("TOFD"))
            return true;
        if (source == QLatin1String("5.0 MHz"))
            return catalogueText(code, "Unit", "MHz") == QLatin1String("MHz");
        if (source.endsWith(QLatin1String(" PE")) && pulseEcho.contains(code))
            return true;
        return source.endsWith(QLatin1String(" P&C")) && pitchCatch.contains(code);
    };

    zel::config::Scan* scan = nullptr;
    {
        Transaction guard(true);
        scan = dynamic_cast<zel::config::Scan*>(mFile->config()->scans()->children().value(0));
    }
    ASSERT_NE(scan, nullptr);
    std::unique_ptr<LayoutContainerViewData2D> sscan(container(0));
    ASSERT_TRUE(sscan->view());
    ReportViewEntry view;
    view.viewType = zel::enums::View2dType::SLScan;
    view.viewName = sscan->item()->viewId();
    auto filterText = [&] {
        Transaction guard(true);
        auto* selection = dynamic_cast<zel::config::FilterSettingSelection*>(
            scan->gain().filtersSelections()->findChild(QStringLiteral("digitalFir"), 0));
        return selection ? selection->contentsString() : QString();
    };
    setLanguage(0);
    const QString englishFilter = filterText();
    // "Phased array" written out or cut short ("phased ar.").
    const QRegularExpression phasedArray(QStringLiteral("phased[- ]?ar"), QRegularExpression::CaseInsensitiveOption);

    for (const QString& code : offeredCodes()) {
        SCOPED_TRACE(code.toStdString());
        for (const auto& [context, source] : texts) {
            const QString text = catalogueText(code, context, source.toUtf8().constData());
            EXPECT_FALSE(text.isEmpty()) << context << " " << source.toStdString();
            if (text == source) {
                EXPECT_TRUE(isSymbol(code, source)) << context << " " << source.toStdString();
            }
        }
        // The report's short voltage name abbreviates the technique as the
        // layouts of the language do, not with the English "PA".
        const QString abbreviation = catalogueText(code, "YLayoutFilter", "%1 PA").remove(QLatin1String("%1")).trimmed();
        if (abbreviation != QLatin1String("PA")) {
            const QString voltage = catalogueText(code, "Inspection::VoltagePA", "Voltage Phased Ar.");
            EXPECT_FALSE(voltage.contains(QRegularExpression(QStringLiteral("\\bPA\\b")))) << voltage.toStdString();
        }
        // A scan's gain in the measurement lists says gain as the panel does.
        const QString gainName = catalogueText(code, "Parameter::Gain", "%1 Gain");
        EXPECT_TRUE(gainName.contains(QLatin1String("%1"))) << gainName.toStdString();
        EXPECT_TRUE(gainName.contains(catalogueText(code, "Parameter::Gain", "Gain"))) << gainName.toStdString();
        // No entry of the catalogues leaves the field's English words inside
        // its own, nor a blank before a comma its source lacks.
        for (const auto& [source, text] : catalogueEntries(code)) {
            EXPECT_FALSE(text.contains(phasedArray)) << source.toStdString() << " -> " << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1String("Trundler"))) << source.toStdString();
            if (!source.contains(QLatin1String(" ,"))) {
                EXPECT_FALSE(text.contains(QLatin1String(" ,"))) << source.toStdString() << " -> " << text.toStdString();
            }
        }

        int language = 0;
        for (int l = 0; l < 10; ++l)
            if (zel::param::Prefs::Language::localeCode(l) == code)
                language = l;
        setLanguage(language);
        // The palettes show in the language and keep their stored names,
        // in the preferences and the views' choices alike.
        {
            Transaction guard(true);
            auto* prefs = dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs());
            ASSERT_NE(prefs, nullptr);
            const zel::param::Leaf::ChoiceList choices = prefs->defaultPalette.choices(true);
            for (const QString& name : builtInPalettes) {
                const QString shown = catalogueText(code, "ColorPalette", name.toUtf8().constData());
                EXPECT_EQ(zel::gui::shownPaletteName(name), shown);
                EXPECT_EQ(choices.nameOf(name), shown);
                // A choice keeps the stored name, which a typed or saved name finds.
                EXPECT_EQ(choices.valueOf(name).toString(), name);
            }
            EXPECT_EQ(choices.nameOf(own.name), own.name);
            EXPECT_EQ(prefs->defaultPalette.value().value(), QStringLiteral("Rainbow"));
        }
        // The built-in layouts' prefix in the language's abbreviation.
        EXPECT_FALSE(YLayoutFilter::shownName(QStringLiteral("1 PA \u2013 3D/Summary")).startsWith(QLatin1String("1 PA ")));
        // Qt's file dialogs write dates and sizes in the language.
        EXPECT_EQ(zel::gui::interfaceLocale().name(), QLocale(code).name());
        // The filter's band speaks the language's unit, behind "Auto:" too.
        if (englishFilter.contains(QLatin1String("MHz"))) {
            const QString shown = filterText();
            EXPECT_TRUE(shown.contains(catalogueText(code, "Unit", "MHz"))) << shown.toStdString();
        }
        // The report's captions name the scan as the panels do.
        YReportMaker maker(mFile->objectName(), QString());
        const QString number = [&] {
            Transaction guard(true);
            return scan->numberedName();
        }();
        EXPECT_TRUE(maker.viewCaption(view).startsWith(number + QLatin1Char(' '))) << maker.viewCaption(view).toStdString();
        {
            Transaction guard(true);
            EXPECT_TRUE(scan->uiNameShort().startsWith(number)) << scan->uiNameShort().toStdString();
        }
        EXPECT_EQ(number, catalogueText(code, "Parameter::Scan", "S%1").arg(1));
    }
    zel::gui::colorPalettes.remove(own.name);
}

// The Properties dock's two tabs show whole in German, whose names are the
// longest, rather than one of them scrolled out of the bar.
TEST_F(TranslatedScreensTest, ThePropertiesTabsShowWholeInGerman)
{
    setLanguage(3);
    auto* windows = EchoplanMainWindowContainer::instance();
    EchoplanMainWindow* window = windows->createMainWindow(QString());
    window->resize(800, 600);
    window->show();
    QTabBar* bar = window->propertiesDock()->tabs()->tabBar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_EQ(bar->count(), 2);
    for (int tab = 0; tab < 2; ++tab) {
        SCOPED_TRACE(bar->tabText(tab).toStdString());
        EXPECT_NE(bar->tabText(tab), QStringLiteral("View Properties"));
        EXPECT_GE(bar->tabRect(tab).left(), 0);
        EXPECT_LE(bar->tabRect(tab).right(), bar->width());
        EXPECT_GE(bar->tabRect(tab).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(tab)));
    }
    window->setSaveQuestionAsked(true);
    windows->closeMainWindow(window, true);
}

// The names of a recorded file's instrument panel and of an S-scan's
// Properties dock, and the choices their value cells show, show whole at
// the widths a window gives the docks at first, in every offered language.
TEST_F(TranslatedScreensTest, PanelTextsOfARecordingShowWholeInEveryLanguage)
{
    std::unique_ptr<LayoutContainerViewData2D> sscan(container(0));
    ASSERT_TRUE(sscan->view());
    const QString viewId = sscan->item()->viewId();
    const QString fileId = mFile->objectName();
    auto* windows = EchoplanMainWindowContainer::instance();
    QStringList reached;
    for (int language = 0; language < 10; ++language) {
        if (!zel::param::Prefs::Language::isOffered(language))
            continue;
        SCOPED_TRACE(zel::param::Prefs::Language::localeCode(language).toStdString());
        setLanguage(language);
        EchoplanMainWindow* window = windows->createMainWindow(QString());
        // The panel of the fixture's file without handing the file to the
        // window, which would close it with the window.
        auto* dock = new YInstrumentToolbar(fileId, window, QStringLiteral("YInstrumentToolbar"));
        window->addDockWidget(Qt::LeftDockWidgetArea, dock);
        window->propertiesDock()->slotViewChanged(fileId, viewId);
        ASSERT_TRUE(panelnames::showAtSize(window, QSize(1280, 900)));
        auto check = [&](ParamTreeView* tree, const QString& where) {
            tree->expandAll();
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            const QStringList cut = panelnames::cutNames(*tree);
            EXPECT_TRUE(cut.isEmpty()) << where.toStdString() << ", " << tree->width() << " px wide:\n"
                                       << cut.join(QLatin1Char('\n')).toStdString();
            const QStringList cutValues = panelnames::cutChoices(*tree);
            EXPECT_TRUE(cutValues.isEmpty())
                << where.toStdString() << ", values " << tree->columnWidth(1) << " px wide:\n"
                << cutValues.join(QLatin1Char('\n')).toStdString();
            if (tree->model()->rowCount() > 0)
                reached << where;
        };
        auto* panel = qobject_cast<QToolBox*>(dock->widget());
        ASSERT_NE(panel, nullptr);
        for (int page = 0; page < panel->count(); ++page) {
            panel->setCurrentIndex(page);
            for (ParamTreeView* tree : panelnames::treesOf(panel->widget(page)))
                if (tree->isVisible())
                    check(tree, QStringLiteral("page %1").arg(page));
        }
        check(window->propertiesDock()->viewTree(), QStringLiteral("properties"));
        window->setSaveQuestionAsked(true);
        windows->closeMainWindow(window, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The walk reached the pages with parameters and the dock's tree.
    for (const char* where : { "page 1", "page 3", "page 4", "page 5", "page 6", "properties" })
        EXPECT_TRUE(reached.contains(QLatin1String(where))) << where;
}

// The Summary's velocity line names both waves in each language's own
// words, whole: a language that writes the velocity's name as one word
// (Chinese, Hungarian) still shows its two wave names.
TEST_F(TranslatedScreensTest, TheSummaryNamesBothWavesInEveryLanguage)
{
    struct Row
    {
        int language;
        const char* longWave;
        const char* shearWave;
    };
    const Row rows[] = {
        { 0, "LW", "SW" }, { 1, "纵波", "横波" }, { 2, "OL", "OT" }, { 3, "LW", "TW" }, { 4, "L", "T" },
        { 5, "OL", "OT" }, { 6, "OL", "OT" }, { 7, "L", "T" }, { 8, "OL", "OT" }, { 9, "L-волна", "T-волна" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(zel::param::Prefs::Language::localeCode(row.language).toStdString());
        if (!zel::param::Prefs::Language::isOffered(row.language))
            continue;
        setLanguage(row.language);
        QString longWave;
        QString shearWave;
        {
            Transaction guard(true);
            longWave = mFile->config()->part()->longWaveVelocity()->uiLeaf()->contentsString();
            shearWave = mFile->config()->part()->shearWaveVelocity()->uiLeaf()->contentsString();
        }
        LayoutItemSummary summary;
        summary.resize(500, 700);
        summary.setFile(mFile);
        QCoreApplication::processEvents();
        summary.grab();
        const QStringList page = summary.textEdit()->toPlainText().split(QLatin1Char('\n'));
        const int part = page.indexOf(QCoreApplication::translate("LayoutItemSummary", "Part"));
        ASSERT_GE(part, 0) << page.join(QLatin1Char('\n')).toStdString();
        const QString line = page.value(part + 1);
        const QRegularExpression velocity(QStringLiteral("\\( (\\S+) ?: (.+), (\\S+) ?: (.+) \\)$"));
        const QRegularExpressionMatch match = velocity.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        EXPECT_EQ(match.captured(1), QString::fromUtf8(row.longWave)) << line.toStdString();
        EXPECT_EQ(match.captured(2), longWave);
        EXPECT_EQ(match.captured(3), QString::fromUtf8(row.shearWave)) << line.toStdString();
        EXPECT_EQ(match.captured(4), shearWave);
    }
}

// Grabs, for a look, of a main window, the Scan page, an S-scan frame and
// the report's first page in each language of ECHOPLAN_SHOT_LANGUAGES
// (locale codes, "fr de" when unset), into ECHOPLAN_SHOT_DIR; skipped
// without that folder. The report page needs pdftoppm.
TEST_F(TranslatedScreensTest, GrabsForALook)
{
    const QString folder = qEnvironmentVariable("ECHOPLAN_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ECHOPLAN_SHOT_DIR is not set";
    QDir().mkpath(folder);
    QString codes = qEnvironmentVariable("ECHOPLAN_SHOT_LANGUAGES");
    if (codes.isEmpty())
        codes = QStringLiteral("fr de");
    for (const QString& code : codes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        int language = -1;
        for (int l = 0; l < 10; ++l)
            if (zel::param::Prefs::Language::localeCode(l) == code)
                language = l;
        ASSERT_GE(language, 0) << code.toStdString();
        setLanguage(language);
        auto save = [&](QWidget* widget, const char* what) {
            widget->show();
            QTest::qWait(300);
            EXPECT_TRUE(widget->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, QLatin1String(what), code)));
        };
        auto* windows = EchoplanMainWindowContainer::instance();
        EchoplanMainWindow* window = windows->createMainWindow(QString());
        ASSERT_TRUE(panelnames::showAtSize(window, QSize(1280, 900)));
        save(window, "main");
        window->setSaveQuestionAsked(true);
        windows->closeMainWindow(window, true);

        zel::config::Scan* scan = nullptr;
        {
            Transaction guard(true);
            scan = dynamic_cast<zel::config::Scan*>(mFile->config()->scans()->children().value(0));
        }
        ASSERT_NE(scan, nullptr);
        ParamTreeView page(nullptr, QStringLiteral("scanPage"));
        page.setRootParam(zel::param::System::instance(), true);
        page.setFileId(mFile->objectName());
        page.setParams(MenuBuilder::menuScan(scan));
        page.expandAll();
        page.resize(360, 900);
        save(&page, "scanpage");

        std::unique_ptr<LayoutContainerViewData2D> sscan(container(0));
        sscan->resize(700, 520);
        save(sscan.get(), "sscan");

        YReportMaker maker(mFile->objectName(), QString());
        maker.setContents({}, nullptr, YReportMaker::InspectionSection | YReportMaker::ProbeSections
                                           | YReportMaker::WedgeSections | YReportMaker::ScanSections
                                           | YReportMaker::EncoderSection | YReportMaker::PartSection
                                           | YReportMaker::Warnings);
        const QString pdf = QStringLiteral("%1/report-%2.pdf").arg(folder, code);
        ASSERT_TRUE(maker.makeReport(pdf)) << maker.errorMessage().toStdString();
        QProcess::execute(QStringLiteral("pdftoppm"), { QStringLiteral("-png"), QStringLiteral("-r"),
                                                         QStringLiteral("110"), QStringLiteral("-f"),
                                                         QStringLiteral("1"), QStringLiteral("-l"),
                                                         QStringLiteral("1"), pdf,
                                                         QStringLiteral("%1/report-%2").arg(folder, code) });
    }
}

} // namespace
} // namespace containertest
