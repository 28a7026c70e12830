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
#include "session/views/view.h"
#include "session/views/view2ddata.h"
#include "session/views/view3dmodel.h"
#include "session/views/viewoptions2ddata.h"
#include "session/views/viewoptions3dmodel.h"
#include "ylib/logger.h"

#include <iterator>

using namespace menubuilder;

namespace {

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
// and the option names. A name starting with "^" is a child of the view
// itself rather than of its options.
struct Group
{
    const char* category;
    std::initializer_list<const char*> options;
};

const Group common2d[] = {
    { "view_palette_properties",
      { "palette", "palettePos", "lowAmplitudeThreshold", "highAmplitudeThreshold", "lowDepthThreshold",
        "highDepthThreshold" } },
    { "view_data_extraction", { "depthPathMode", "iftCulling", "^masterCursor", "^referenceCursor" } },
    { "view_graph_option", { "showBScan", "curLineColor", "minLineColor", "maxLineColor", "avgLineColor" } },
    { "view_overlays", { "envelopeMode", "viewTag", "dacShow", "dgsShow", "tcgShow", "partOverlay", "nbSkips" } },
    { "view_rulers", { "rulers", "depthPath", "circularRuler", "grids" } },
    { "view_scroll_zoom",
      { "scrollingMode", "encodedScrollingMode", "frameStart", "zoom", "AspectRatioModeToggle" } },
};

const Group model3d[] = {
    { nullptr, { "displayMode", "viewOrientation", "scanItem" } },
    { "view_display",
      { "probeItem", "part", "haz", "wedge", "axis", "element", "wireOnly", "scanAxis", "streamDirection" } },
    { "view_beams", { "nbSkips", "beam", "beamIndex", "beamDivergence", "window", "nearField", "delay" } },
    { "view_measurements", { "dimension", "pcs", "legend" } },
};

const char* const referenceActions[] = {
    "/action/quickSaveRefAscan/@",   "/action/saveRefAscanFile/@",
    "/action/loadRefAscanFile/@",    "/action/saveEnvelopeToRefAscanAction/@",
    "/action/clearRefAscanList/@",
};

// The 2D types that export their data as CSV.
bool exportsCsv(int type)
{
    switch (type) {
    case 0: case 1: case 4: case 7: case 8: case 9: case 14: case 16: case 30: case 36: return true;
    default: return false;
    }
}

void appendGroups(QStringList& list, const QString& filePrefix, zel::param::Param* view, zel::param::Param* options,
                  const Group* first, const Group* last)
{
    for (const Group* g = first; g != last; ++g) {
        if (g->category)
            list << filePrefix + QStringLiteral("/misc/") + QLatin1String(g->category) + QStringLiteral("/@");
        for (const char* name : g->options) {
            const bool ofView = name[0] == '^';
            zel::param::Param* owner = ofView ? view : options;
            const QString path = companionPath((*owner)[QLatin1String(ofView ? name + 1 : name)]);
            list << (g->category ? QLatin1Char('>') + path : path);
        }
    }
}

} // namespace

QStringList MenuBuilder::menuView(const QString& fileId, const QString& viewName)
{
    zel::param::Transaction guard;
    addCategories(fileId, std::begin(viewCategories), std::end(viewCategories));
    const QString filePrefix = QStringLiteral("files/") + fileId;
    QStringList list { filePrefix + QStringLiteral("/action/enterlayout/@") };
    if (viewName.isEmpty())
        return list;
    try {
        auto* file = static_cast<zel::config::File*>(openFile(fileId));
        auto* views = static_cast<zel::session::Session*>(file->session())->views();
        auto* view = dynamic_cast<zel::session::View*>((*views)[viewName]);
        if (!view)
            return list;
        const int kind = view->viewType()->value().toInt();
        if (kind == zel::enums::ViewType::View) {
            auto* view2d = dynamic_cast<zel::session::View2dData*>(view);
            if (!view2d)
                return list;
            const int type = view2d->viewType2d()->value().toInt();
            zel::session::ViewOptions2dData* options = view2d->options();
            QStringList& rows = list;
            rows << companionPath(options->orientation())
                 << filePrefix + QStringLiteral("/action/cursoraddnew/@");
            if (exportsCsv(type))
                rows << filePrefix + QStringLiteral("/action/exportCSVFileAction/@");
            if (type == zel::enums::View2dType::AScan || type == zel::enums::View2dType::Conventional) {
                rows << filePrefix + QStringLiteral("/misc/view_references/@")
                     << QLatin1Char('>') + companionPath(options->referenceAScan());
                for (const char* action : referenceActions)
                    rows << QStringLiteral(">") + filePrefix + QLatin1String(action);
            }
            appendGroups(rows, filePrefix, view, options, std::begin(common2d), std::end(common2d));
        } else if (kind == zel::enums::ViewType::View3D) {
            auto* view3d = dynamic_cast<zel::session::View3dModel*>(view);
            if (!view3d)
                return list;
            appendGroups(list, filePrefix, view, view3d->options(), std::begin(model3d), std::end(model3d));
        }
    } catch (const zel::Exception& e) {
        zel::logger::warn(QStringLiteral("MenuBuilder::menuView: ") + e.message());
    }
    return list;
}
