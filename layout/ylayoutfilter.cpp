/*
 * Reads the layout files of a folder, works out which scan types each is made for, and picks those
 * that suit a given inspection. The constructor loads the entries, filterForFile describes an open
 * file as a filter, and filter() then fills the result list from the entries that pass matches().
 * matchesDocument puts a single document through the same tests. Layouts under a resource path are
 * kept in a cache shared by all instances and guarded by a mutex. The functions at the end
 * translate stored names and descriptions for display, leaving texts that are not built in as they
 * are.
 */
#include "layout/ylayoutfilter.h"

#include "layout/yxmlviewlayout.h"

#include "config/config.h"
#include "config/file.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/lscan.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMultiMap>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

namespace {

using T = zel::enums::View2dType;

// Scans per kind. Sectorial scans are counted twice, in pa and in sectorial: the kinds are
// compared by pa alone, while the C-scan rules need to know about sectorial scans.
struct Counts
{
    int pa = 0;
    int sectorial = 0;
    int conventional = 0;
    int tofd = 0;
};

Counts countTypes(const QVector<int>& types, int count)
{
    Counts c;
    // Stops at the shorter of count and the list, so a count larger than the list reads nothing
    // past its end. Sectorial, Linear, TOFD with count 3 gives pa 2, sectorial 1, tofd 1.
    for (int i = 0; i < count && i < types.size(); ++i) {
        using Type = zel::enums::Scan::Type;
        switch (types[i]) {
        case Type::Sectorial:
            ++c.sectorial;
            ++c.pa;
            break;
        case Type::Linear:
            ++c.pa;
            break;
        case Type::Conventional:
            ++c.conventional;
            break;
        case Type::TOFD:
            ++c.tofd;
            break;
        // Other types are counted nowhere and so have no part in the comparison of kinds; they
        // still add to the scan count that matches() checks.
        default:
            break;
        }
    }
    return c;
}

bool isZero(double value)
{
    // Compares with a tiny tolerance, so that an angle that is zero but for rounding still counts
    // as zero.
    return std::fabs(value) <= 1e-12;
}

// The titles the built-in layouts are made with, after their scan mix.
const char* const kBuiltinTitles[] = {
    QT_TRANSLATE_NOOP("YLayoutFilter", "S/A"), QT_TRANSLATE_NOOP("YLayoutFilter", "S/A/B"),
    QT_TRANSLATE_NOOP("YLayoutFilter", "S/A/B/C"), QT_TRANSLATE_NOOP("YLayoutFilter", "S/A/Top"),
    QT_TRANSLATE_NOOP("YLayoutFilter", "A/TOFD"), QT_TRANSLATE_NOOP("YLayoutFilter", "3D/Summary"),
    QT_TRANSLATE_NOOP("YLayoutFilter", "S/A/D"), QT_TRANSLATE_NOOP("YLayoutFilter", "Thickness"),
    QT_TRANSLATE_NOOP("YLayoutFilter", "A/C"), QT_TRANSLATE_NOOP("YLayoutFilter", "Calibration"),
    QT_TRANSLATE_NOOP("YLayoutFilter", "S/Merged"), QT_TRANSLATE_NOOP("YLayoutFilter", "S/Merged Top"),
};

// The descriptions the built-in layouts are made with, one per title, as
// the generator of the built-in layouts writes them.
const char* const kBuiltinDescriptions[] = {
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan."),
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan."),
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan."),
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan."),
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans."),
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "The main view of each scan beside the 3D overall view, the summary page and the measurement table."),
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections."),
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam."),
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "A-scan and C-scan of each conventional scan, with no sectorial view."),
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams."),
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several."),
    QT_TRANSLATE_NOOP("YLayoutFilter",
        "The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan."),
};

// The translation of text when it is one of the known ones; else text.
QString translatedIfKnown(const QString& text, const char* const* begin, const char* const* end)
{
    // The comparison is exact and made against the source text, which is also the key for the
    // translation. The translation is looked up at each call, so it follows the translators
    // installed at that time.
    const char* const* known = std::find_if(begin, end, [&](const char* t) { return text == QLatin1String(t); });
    return known == end ? text : QCoreApplication::translate("YLayoutFilter", *known);
}

} // namespace

YLayoutFilter::YLayoutFilter(const QString& folder)
{
    if (folder.isEmpty())
        return;
    // The built-in layouts never change while the program runs; folders on
    // disk do, and are read again every time.
    if (!folder.startsWith(QLatin1Char(':'))) {
        mEntries = loadFolder(folder);
        return;
    }
    // The lock is held while the folder is loaded, so two threads that ask for the same folder at
    // once load it only one time. Files that fail are logged at that load and not again for later
    // instances.
    static std::mutex mutex;
    static QHash<QString, QList<LayoutEntry>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(folder);
    if (it == cache.end())
        it = cache.insert(folder, loadFolder(folder));
    mEntries = it.value();
}

YLayoutFilter::~YLayoutFilter()
{
    mFiltered.clear();
    mEntries.clear();
}

QList<YLayoutFilter::LayoutEntry> YLayoutFilter::loadFolder(const QString& folder)
{
    QList<LayoutEntry> entries;
    QStringList folders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // The folder itself is read first, then its direct subfolders by name without regard to case;
    // deeper levels are not visited.
    folders.prepend(QStringLiteral("."));
    for (const QString& sub : folders) {
        const QString path = folder + QLatin1Char('/') + sub + QLatin1Char('/');
        const QStringList files = QDir(path).entryList(
            { QStringLiteral("*.xml") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : files) {
            LayoutEntry entry;
            // One unreadable file must not cost the rest of the folder: it is logged and left out.
            // Only zel::Exception is handled so; other exceptions leave the constructor.
            try {
                YXmlViewLayout reader;
                reader.load(entry.document, path + name);
            } catch (const zel::Exception& e) {
                // One line, the cause after the colon.
                zel::logger::error(
                    QStringLiteral("Layout file %1 failed to load properly: %2").arg(name, e.message().simplified()));
                continue;
            }
            // readEntry refuses workspaces, which therefore never enter the list.
            if (readEntry(entry))
                entries.append(entry);
        }
    }
    return entries;
}

// Derives the scan count and the scan types of an entry from its document. It must run before
// matches(), which reads both and not the document's configurations.
bool YLayoutFilter::readEntry(LayoutEntry& entry)
{
    const YLayoutDoc& doc = entry.document;
    if (doc.mKind == WorkspaceLayout) {
        zel::logger::error(
            QStringLiteral("Layout file %1 can't be loaded: WorkspaceLayout is not supported by YLayoutFilter")
                .arg(doc.mFileName));
        return false;
    }
    // Only the first configuration entry counts; without one the layout has no scans.
    entry.scanCount = doc.mConfigs.isEmpty() ? 0 : doc.mConfigs.first().scanCount;
    // Every scan starts with type value 2 and keeps it unless a 2D view below shows another. The
    // qMax keeps a negative count from the file from becoming a vector size.
    entry.scanTypes = QVector<int>(qMax(0, entry.scanCount), 2);
    // A document without a sheet is still accepted, with the starting types.
    if (doc.mWindows.isEmpty() || doc.mWindows.first().isEmpty())
        return true;
    for (const StViewInfo* view : doc.mWindows.first().first().views) {
        // Scan ids come from the file: those outside the profile take no part.
        if (!view->is2dView() || view->scanId < 0 || view->scanId >= entry.scanTypes.size())
            continue;
        // A negative value means that the view does not tell the scan's type. When several views
        // of one scan do tell it, the last one wins. With two scans and one view that shows type 1
        // for scan 1, the types become 2, 1.
        const int type = view->scanTypeShown();
        if (type >= 0)
            entry.scanTypes[view->scanId] = type;
    }
    return true;
}

bool YLayoutFilter::matches(const LayoutEntry& entry, const Filter& filter)
{
    // Each test below can only turn the result to false, so their order does not affect the
    // outcome.
    bool result = true;
    const Counts wanted = countTypes(filter.scanTypes, filter.scanCount);
    const int n = entry.scanCount;
    // A layout with no scans passes this test and the next one; it is the comparison with
    // filter.scanCount that rejects it when the filter asks for a number of scans.
    if (filter.type == MultiScanLayout && n == 1)
        result = false;
    if (filter.type == SingleScanLayout && n >= 2)
        result = false;
    if (filter.scanCount > 0 && n != filter.scanCount)
        result = false;
    const Counts offered = countTypes(entry.scanTypes, n);
    // Compares how many scans there are of each kind, not their order, and does not tell sectorial
    // from linear: a layout for Sectorial, TOFD fits a filter with TOFD, Linear.
    if (offered.pa != wanted.pa || offered.tofd != wanted.tofd || offered.conventional != wanted.conventional)
        result = false;

    const YLayoutDoc& doc = entry.document;
    if (doc.mWindows.isEmpty() || doc.mWindows.first().isEmpty())
        return result;
    const bool twoAxes = filter.encoderSetup == zel::enums::Encoder::Setup::ScanAndIndexAxes;
    // A single 2D view that the inspection cannot fill is enough to reject the whole layout. Views
    // of other kinds set no condition.
    for (const StViewInfo* view : doc.mWindows.first().first().views) {
        if (!view->is2dView())
            continue;
        switch (view->subType) {
        case T::BScan:
        case T::BScanCorrected:
        case T::ScrollingBScan:
        case T::EncodedBScan:
            result = result && filter.bScanAllowed;
            break;
        case T::ThicknessBScan:
        case T::ThicknessBScanEnc:
        case T::ScrollingThicknessBScan:
            result = result && filter.bScanAllowed && filter.zeroDegreeBeam;
            break;
        case T::DScan:
        case T::ScrollingDScan:
        case T::EncodedDScan:
            result = result && filter.dScanAllowed;
            break;
        case T::CScan:
        case T::ScrollingCScan:
        case T::EncodedCScan:
            // This looks at the filter's scans, not at the scan of the view: one sectorial scan in
            // the inspection rules out each layout that has a C-scan.
            result = result && wanted.sectorial == 0;
            break;
        case T::MergedCScan:
        case T::MergedCScanEncoded:
            // The merged C-scan needs both encoder axes on top of the C-scan rule, but not an
            // analysis file.
            result = result && wanted.sectorial == 0 && twoAxes;
            break;
        case T::MergedTop:
        case T::MergedEnd:
        case T::MergedTopEncoded:
        case T::MergedEndEncoded:
            // The merged top and end views are allowed with sectorial scans, unlike the merged
            // C-scan, but only for a two-axis setup in an analysis file.
            result = result && twoAxes && filter.analysis;
            break;
        default:
            break;
        }
    }
    return result;
}

void YLayoutFilter::filter(Filter filter)
{
    // Cleared before the type is checked, so a refused filter leaves an empty result and not the
    // previous one.
    mFiltered.clear();
    if (filter.type == WorkspaceLayout) {
        zel::logger::error(QStringLiteral("filter.type == WorkspaceLayout is not supported as a filter"));
        return;
    }
    // The map sorts the matches by name, with case counting, and keeps layouts of equal name side
    // by side. Its pointers refer into mEntries, which must not change until the loop below has
    // copied the documents.
    QMultiMap<QString, const YLayoutDoc*> byName;
    for (const LayoutEntry& entry : std::as_const(mEntries)) {
        if (matches(entry, filter))
            byName.insert(entry.document.mName, &entry.document);
    }
    for (const YLayoutDoc* doc : byName)
        mFiltered.append(*doc);
}

bool YLayoutFilter::matchesDocument(const YLayoutDoc& document, const Filter& filter)
{
    // Checked first, as the tests below look only at the first sheet and the first configuration
    // and would pass over the rest.
    if (!document.isSingleSheetLayout())
        return false;
    LayoutEntry entry;
    entry.document = document;
    // The order matters: readEntry fills the scan count and types that matches() then compares.
    return readEntry(entry) && matches(entry, filter);
}

// Sets every filter field that matches() reads, so nothing of the caller's earlier values remains
// in them.
void YLayoutFilter::filterForFile(Filter& filter, const QString& fileName)
{
    zel::param::Transaction guard(true);
    const auto* file = static_cast<const zel::config::File*>((*zel::param::System::instance()->files())[fileName]);
    const zel::config::Config* config = file->config();
    filter.analysis = file->isAnalysis();
    filter.encoderSetup = config->encoders()->setup()->value().toInt();
    filter.bScanAllowed = true;
    // D-scans are offered only for a setup with both scan and index axes; B-scans are always
    // allowed here.
    filter.dScanAllowed = filter.encoderSetup == zel::enums::Encoder::Setup::ScanAndIndexAxes;
    const QList<zel::param::Param*>& scans = config->scans()->children();
    filter.scanCount = scans.size();
    // A configuration without scans also gets the multi-scan type.
    filter.type = filter.scanCount == 1 ? SingleScanLayout : MultiScanLayout;
    filter.scanTypes.clear();
    for (const zel::param::Param* child : scans)
        filter.scanTypes.append(static_cast<const zel::config::Scan*>(child)->scanType()->value().toInt());
    filter.zeroDegreeBeam = false;
    // Stops at the first scan with a zero degree beam, as one is enough to allow the thickness
    // views.
    for (int i = 0; i < scans.size() && !filter.zeroDegreeBeam; ++i) {
        const auto* scan = static_cast<const zel::config::Scan*>(scans[i]);
        // The type value decides the cast, so only scans of type 1 are read as LScan and asked for
        // their single angle. Types other than 1 and 2 never set the flag.
        if (filter.scanTypes[i] == 1) {
            filter.zeroDegreeBeam
                = isZero(static_cast<const zel::config::LScan*>(scan)->angle()->value().value());
        } else if (filter.scanTypes[i] == 2) {
            const QVector<zel::flc::FocalLawTxRx>& laws = scan->focalLaws().focalLawList()->value();
            // Only the transmit angle of the first focal law is tested, and a scan without laws
            // has no zero degree beam.
            filter.zeroDegreeBeam = !laws.isEmpty() && isZero(laws.first().tx.beamAngle);
        }
    }
}

QString YLayoutFilter::shownName(const QString& storedName)
{
    static const QRegularExpression builtin(
        QStringLiteral("^(\\d+ (?:PA|Conv|TOFD)(?: \\+ \\d+ (?:PA|Conv|TOFD))*) \u2013 (.+)$"));
    // For "2 PA + 1 TOFD – S/A" the first capture is "2 PA + 1 TOFD" and the second "S/A".
    const QRegularExpressionMatch match = builtin.match(storedName);
    if (!match.hasMatch())
        return storedName;
    const QString title = match.captured(2);
    // A name that has the built-in form but another title is returned whole, so that it is not
    // shown half translated.
    if (!isBuiltinSheetName(title))
        return storedName;
    QStringList parts;
    // Each part is translated on its own with the number as an argument: "2 PA" becomes the count
    // 2 and the text "%1 PA", so one translation serves all counts.
    for (const QString& part : match.captured(1).split(QStringLiteral(" + "))) {
        const QString count = part.section(QLatin1Char(' '), 0, 0);
        const QString kind = part.section(QLatin1Char(' '), 1);
        // The last branch can stand for TOFD without a test, because the expression above admits
        // just these three kinds.
        const char* text = kind == QLatin1String("PA")     ? QT_TRANSLATE_NOOP("YLayoutFilter", "%1 PA")
                           : kind == QLatin1String("Conv") ? QT_TRANSLATE_NOOP("YLayoutFilter", "%1 Conv")
                                                           : QT_TRANSLATE_NOOP("YLayoutFilter", "%1 TOFD");
        parts << QCoreApplication::translate("YLayoutFilter", text).arg(count);
    }
    return parts.join(QStringLiteral(" + ")) + QStringLiteral(" \u2013 ") + shownSheetName(title);
}

QString YLayoutFilter::shownSheetName(const QString& storedName)
{
    return translatedIfKnown(storedName, std::begin(kBuiltinTitles), std::end(kBuiltinTitles));
}

bool YLayoutFilter::isBuiltinSheetName(const QString& name)
{
    // Compares with the untranslated titles and with case counting, so a name must be passed as
    // stored and not as shown.
    return std::any_of(std::begin(kBuiltinTitles), std::end(kBuiltinTitles),
                       [&](const char* t) { return name == QLatin1String(t); });
}

QString YLayoutFilter::shownDescription(const QString& storedDescription)
{
    // The whole text must be equal to a built-in description; one that was edited, even by a
    // character, is shown as stored.
    return translatedIfKnown(storedDescription, std::begin(kBuiltinDescriptions), std::end(kBuiltinDescriptions));
}
