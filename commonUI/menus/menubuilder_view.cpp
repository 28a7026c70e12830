// The view panel: per view kind and 2D view type, the options it lists. The
// options a view does not use stay hidden through their enabled flags.
#include "commonUI/menus/menubuilder.h"

#include "commonUI/menus/menubuildersupport.h"

#include "config/file.h"
#include "dorvutils/exception.h"
#include "enums/viewenums.h"
#include "paramsys/param.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/options/options3d.h"
#include "session/views/options/palettethreshold.h"
#include "session/views/view.h"
#include "session/views/view2ddata.h"
#include "session/views/view3dmodel.h"
#include "session/views/viewoptions2ddata.h"
#include "session/views/viewoptions3dmodel.h"
#include "ylib/logger.h"

#include <iterator>

using namespace menubuilder;

namespace {

// The titles are only marked for the translation tools under the context "Menu_Category"; the
// table keeps the source text, so translating is left to the code that shows it. The keys must
// match those spelled in common2d, model3d and the reference block of menuView, because a heading
// row is built from the key alone. The whole table is registered for each view, whichever headings
// its list ends up using.
const Category viewCategories[] = {
    { QT_TRANSLATE_NOOP("Menu_Category", "Data Extraction"), "view_data_extraction", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Overlays"), "view_overlays", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Rulers & Grids"), "view_rulers", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "Palette Properties"), "view_palette_properties", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Scroll & Zoom"), "view_scroll_zoom", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Graph Options"), "view_graph_option", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Display"), "view_display", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Beams"), "view_beams", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Measurements"), "view_measurements", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Reference A-Scan"), "view_references", true },
};

// A group of option rows: its category key (null for plain top-level rows)
// and the rows, each the leaf it shows of a view of class V.
template <class V> struct Group
{
    const char* category;
    // Plain function pointers, so a row can hold no state and gets the view as its argument. An
    // initializer_list does not own its elements: the rows stay valid because the tables below are
    // namespace-scope objects, whose backing arrays live as long as they do. A Group copied out of
    // a temporary would be left dangling.
    std::initializer_list<const zel::param::Param* (*)(const V*)> options;
};

// A row of the view's options, and one of the view itself.
#define MENU_OPTION(name) [](const auto* v) -> const zel::param::Param* { return v->options()->name(); }
// The lambda captures nothing, so it converts to the function pointer type in Group, and auto is
// deduced from that group's V. The return type is spelled out because the conversion needs exactly
// this signature, whatever leaf class the accessor returns.
#define MENU_OF_VIEW(name) [](const auto* v) -> const zel::param::Param* { return v->name(); }

// The order here is the order in the menu. All 2D types get the same 31 rows under 6 headings, so
// 37 entries; nothing is filtered by type at this point.
const Group<zel::session::View2dData> common2d[] = {
    { "view_palette_properties",
        { MENU_OPTION(palette), MENU_OPTION(palettePos), MENU_OPTION(lowAmplitudeThreshold),
            MENU_OPTION(highAmplitudeThreshold), MENU_OPTION(lowDepthThreshold),
            MENU_OPTION(highDepthThreshold) } },
    { "view_data_extraction",
        { MENU_OPTION(depthPathMode), MENU_OPTION(iftCulling), MENU_OF_VIEW(masterCursor),
            MENU_OF_VIEW(referenceCursor) } },
    { "view_graph_option",
        { MENU_OPTION(showBScan), MENU_OPTION(curLineColor), MENU_OPTION(minLineColor),
            MENU_OPTION(maxLineColor), MENU_OPTION(avgLineColor) } },
    { "view_overlays",
        { MENU_OPTION(envelopeMode), MENU_OPTION(viewTag), MENU_OPTION(dacShow), MENU_OPTION(dgsShow),
            MENU_OPTION(tcgShow), MENU_OPTION(partOverlay), MENU_OPTION(nbSkips) } },
    { "view_rulers",
        { MENU_OPTION(rulers), MENU_OPTION(depthPath), MENU_OPTION(circularRuler), MENU_OPTION(grids) } },
    { "view_scroll_zoom",
        { MENU_OPTION(scrollingMode), MENU_OPTION(encodedScrollingMode), MENU_OPTION(frameStart),
            MENU_OPTION(zoom), MENU_OPTION(aspectRatioModeToggle) } },
};

// The group without a key comes first: its three rows must precede the first heading to read as
// top-level rows. With the three headed groups the table yields 25 entries, 22 rows and 3
// headings.
const Group<zel::session::View3dModel> model3d[] = {
    { nullptr, { MENU_OPTION(displayMode), MENU_OPTION(viewOrientation), MENU_OPTION(scanItem) } },
    { "view_display",
        { MENU_OPTION(probeItem), MENU_OPTION(part), MENU_OPTION(haz), MENU_OPTION(wedge), MENU_OPTION(axis),
            MENU_OPTION(element), MENU_OPTION(wireOnly), MENU_OPTION(scanAxis),
            MENU_OPTION(streamDirection) } },
    { "view_beams",
        { MENU_OPTION(nbSkips), MENU_OPTION(beam), MENU_OPTION(beamIndex), MENU_OPTION(beamDivergence),
            MENU_OPTION(window), MENU_OPTION(nearField), MENU_OPTION(delay) } },
    { "view_measurements", { MENU_OPTION(dimension), MENU_OPTION(pcs), MENU_OPTION(legend) } },
};

#undef MENU_OPTION
#undef MENU_OF_VIEW

// Tails of action paths: menuView puts ">" and the file prefix in front, so for a file "f1" the
// first becomes ">files/f1/action/quickSaveRefAscan/@".
const char* const referenceActions[] = {
    "/action/quickSaveRefAscan/@",   "/action/saveRefAscanFile/@",
    "/action/loadRefAscanFile/@",    "/action/saveEnvelopeToRefAscanAction/@",
    "/action/clearRefAscanList/@",
};

// The 2D types that export their data as CSV.
bool exportsCsv(int type)
{
    using VT = zel::enums::View2dType;
    // The type arrives as a plain int from the view's leaf, so a value outside the enum is
    // possible and ends in the default. A type added to the enum gets no CSV row until it is
    // listed here.
    switch (type) {
    case VT::SLScan: case VT::AScan: case VT::ThicknessBScan: case VT::CScan: case VT::DScan: case VT::LScan:
    case VT::Top: case VT::End: case VT::Conventional: case VT::MergedCScan: return true;
    default: return false;
    }
}

// Flattens the groups of [first, last) into the list, heading first and then its rows in table
// order. V ties the table to the view class, so a 3D table cannot be paired with a 2D view by
// mistake.
template <class V>
void appendGroups(
    QStringList& list, const QString& filePrefix, const V* view, const Group<V>* first, const Group<V>* last)
{
    for (const Group<V>* g = first; g != last; ++g) {
        if (g->category)
            list << filePrefix + QStringLiteral("/misc/") + QLatin1String(g->category) + QStringLiteral("/@");
        for (const auto row : g->options) {
            const QString path = companionPath(row(view));
            // Rows below a heading carry a leading ">", rows of a group without a key do not: a
            // leaf path P is listed as ">P" in the one case and as "P" in the other.
            list << (g->category ? QLatin1Char('>') + path : path);
        }
    }
}

} // namespace

// Builds the list in stages and returns what it has so far whenever a stage does not apply. The
// result is therefore never empty: its first entry is the file's enterlayout action, even for an
// unknown file or view.
QStringList MenuBuilder::menuView(const QString& fileId, const QString& viewName)
{
    // One transaction spans registering the categories and reading the view's leaves, and lasts
    // until the function returns.
    zel::param::Transaction guard;
    addCategories(fileId, std::begin(viewCategories), std::end(viewCategories));
    const QString filePrefix = QStringLiteral("files/") + fileId;
    QStringList list { filePrefix + QStringLiteral("/action/enterlayout/@") };
    // Without a view name the file is not even looked up, so an unknown file id passes here
    // without a warning. The categories have been registered by then.
    if (viewName.isEmpty())
        return list;
    try {
        auto* file = static_cast<zel::config::File*>(openFile(fileId));
        auto* views = static_cast<zel::session::Session*>(file->session())->views();
        // The cast yields null both for a null lookup result and for an object that is not a view,
        // so one test covers the two.
        auto* view = dynamic_cast<zel::session::View*>((*views)[viewName]);
        if (!view)
            return list;
        // The kind comes from a leaf and the C++ class from the casts below; both must agree
        // before any option is read. If they do not, the list keeps just its first entry.
        const int kind = view->viewType()->value().toInt();
        if (kind == zel::enums::ViewType::View) {
            auto* view2d = dynamic_cast<zel::session::View2dData*>(view);
            if (!view2d)
                return list;
            const int type = view2d->viewType2d()->value().toInt();
            zel::session::ViewOptions2dData* options = view2d->options();
            // Another name for the same list, not a copy: what is appended through it is in every
            // return below.
            QStringList& rows = list;
            rows << companionPath(options->orientation())
                 << filePrefix + QStringLiteral("/action/cursoraddnew/@");
            if (exportsCsv(type))
                rows << filePrefix + QStringLiteral("/action/exportCSVFileAction/@");
            // These two types get the reference block ahead of the common groups: a heading, the
            // reference leaf and the five actions, all but the heading marked with ">".
            if (type == zel::enums::View2dType::AScan || type == zel::enums::View2dType::Conventional) {
                rows << filePrefix + QStringLiteral("/misc/view_references/@")
                     << QLatin1Char('>') + companionPath(options->referenceAScan());
                for (const char* action : referenceActions)
                    rows << QStringLiteral(">") + filePrefix + QLatin1String(action);
            }
            appendGroups(rows, filePrefix, view2d, std::begin(common2d), std::end(common2d));
        } else if (kind == zel::enums::ViewType::View3D) {
            auto* view3d = dynamic_cast<zel::session::View3dModel*>(view);
            if (!view3d)
                return list;
            appendGroups(list, filePrefix, view3d, std::begin(model3d), std::end(model3d));
        }
    } catch (const zel::Exception& e) {
        // A failure is logged and not passed on. Entries appended before the exception stay in the
        // list, so the caller may get a menu that ends early.
        zel::logger::warn(QStringLiteral("MenuBuilder::menuView: ") + e.message());
    }
    return list;
}
