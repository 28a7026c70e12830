// The operations of a layout document that reach beyond its records: its XML
// form, its completion from the session cursors, and its re-targeting to a
// configuration and to the open files.
#include "layout/ylayoutdoc.h"

#include "layout/yxmlviewlayout.h"

#include "config/config.h"
#include "config/file.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "ylib/logger.h"

#include <QFileInfo>

namespace {

YLayoutDoc::CursorLinkCollector& linkCollector()
{
    // Starts as an empty function, which endSave takes as the sign to ask the cursor itself for
    // its links.
    static YLayoutDoc::CursorLinkCollector collector;
    return collector;
}

// The kind a scan counts as when documents and configurations are matched:
// phased array (sectorial and linear alike), conventional, TOFD; -1 else.
enum ScanFamily { PhasedArray, Conventional, Tofd, FamilyCount };

// Sectorial and linear scans share a family, so a view made for one can be mapped onto the other.
int familyOf(int scanType)
{
    using Type = zel::enums::Scan::Type;
    switch (scanType) {
    case Type::Sectorial:
    case Type::Linear:
        return PhasedArray;
    case Type::Conventional:
        return Conventional;
    case Type::TOFD:
        return Tofd;
    default:
        return -1;
    }
}

QList<int> scanTypesOf(const zel::config::Config* config)
{
    // The types are in the order of the configuration's scan list, so a position in the result is
    // a scan index.
    QList<int> types;
    zel::param::Transaction guard(true);
    for (const zel::param::Param* child : config->scans()->children()) {
        types.append(static_cast<const zel::config::Scan*>(child)->scanType()->value().toInt());
    }
    return types;
}

} // namespace

void YLayoutDoc::load(const QString& fileName)
{
    clear();
    YXmlViewLayout reader;
    reader.load(*this, fileName);
    // Set last: when the reader throws, the name stays empty as clear() left it.
    mFileName = fileName;
}

YLayoutDoc& YLayoutDoc::loadFromByteArray(const QByteArray& bytes)
{
    clear();
    // Empty input is no error here; it gives an empty document without running the reader.
    if (!bytes.isEmpty()) {
        YXmlViewLayout reader;
        reader.loadFromByteArray(*this, bytes);
    }
    mFileName.clear();
    return *this;
}

void YLayoutDoc::save(const QString& fileName)
{
    YXmlViewLayout writer;
    writer.save(*this, fileName);
    // Reached only when the writer has not thrown, so a failed save keeps the earlier name.
    mFileName = fileName;
}

QByteArray YLayoutDoc::toByteArray() const
{
    YXmlViewLayout writer;
    return writer.saveToByteArray(*this);
}

void YLayoutDoc::setCursorLinkCollector(CursorLinkCollector collector)
{
    linkCollector() = std::move(collector);
}

void YLayoutDoc::endSave()
{
    if (mWindows.isEmpty())
        return;
    {
        zel::param::Transaction guard;
        zel::param::Param* files = zel::param::System::instance()->files();
        // Every window: a session holds the sheets of each of its windows.
        for (const QVector<StSheetInfo>& window : qAsConst(mWindows)) {
            for (const StSheetInfo& sheet : window) {
                for (const StViewInfo* view : sheet.views) {
                    // The first pass takes the view's cursors and the second its annotations; both
                    // share the look-up below and differ only in the session list they search.
                    for (const bool annotations : { false, true }) {
                        for (const StCursorInfo* entry : annotations ? view->annotations : view->cursors) {
                            // The try sits inside the innermost loop, so a child that is not found
                            // costs the links of this one entry and the others are still
                            // collected. Exceptions of other types leave endSave.
                            try {
                                auto* file = static_cast<zel::config::File*>((*files)[view->fileName]);
                                auto* session = static_cast<zel::session::Session*>(file->session());
                                const zel::session::CursorList* list
                                    = annotations ? session->annotations() : session->cursors();
                                const zel::session::Cursor* cursor = list->cursorByLayoutId(entry->id);
                                // Either way the records are appended to mCursorLinks, which owns
                                // them from then on; clear() deletes them.
                                if (linkCollector())
                                    linkCollector()(*cursor, mCursorLinks);
                                else
                                    cursor->appendCursorLinks(mCursorLinks);
                            } catch (const zel::param::ChildNotFoundException& e) {
                                zel::logger::error(e.message());
                            }
                        }
                    }
                }
            }
        }
    }
    // A document that fails the checks of a read could never be read back:
    // the callers report it and write nothing.
    YXmlViewLayout checker;
    checker.validate(*this);
}

bool YLayoutDoc::reorderScanIds(int configIndex, const zel::config::Config* config)
{
    if (configIndex < 0 || configIndex >= mConfigs.size() || !config)
        return false;
    StConfigFile& entry = mConfigs[configIndex];
    const QList<int> current = scanTypesOf(config);
    if (entry.scanCount != current.size())
        return false;

    // Collects the configuration's scan indexes per family in ascending order: Sectorial, TOFD,
    // Linear gives 0 and 2 for phased array and 1 for TOFD.
    QList<int> available[FamilyCount];
    for (int i = 0; i < current.size(); ++i) {
        const int family = familyOf(current[i]);
        if (family >= 0)
            available[family].append(i);
    }
    // Counts the document's scans per family. An index without a recorded type gets the type value
    // 0 written into the entry, and that stays there even if the match fails below; the views are
    // not touched before the match is certain.
    int counts[FamilyCount] = {};
    for (int i = 0; i < entry.scanCount; ++i) {
        const int family = familyOf(entry.scanTypes.value(i, 0));
        if (!entry.scanTypes.contains(i))
            entry.scanTypes.insert(i, 0);
        if (family >= 0)
            ++counts[family];
    }
    // Equal counts per family are what make the pairing below complete: each document scan with a
    // family finds a partner, and no partner is left over.
    for (int f = 0; f < FamilyCount; ++f) {
        if (counts[f] != available[f].size())
            return false;
    }

    // Maps old scan index to new one, pairing within each family in order. A document with TOFD,
    // Sectorial against a configuration with Linear, TOFD gives 0 to 1 and 1 to 0.
    QHash<int, int> map;
    for (int i = 0; i < entry.scanCount; ++i) {
        const int family = familyOf(entry.scanTypes.value(i));
        if (family >= 0 && !available[family].isEmpty())
            map.insert(i, available[family].takeFirst());
    }
    for (QVector<StSheetInfo>& window : mWindows) {
        for (StSheetInfo& sheet : window) {
            // A scan id that has no pair, because its scan has no family or the id is outside the
            // entry, falls back to scan 0.
            for (StViewInfo* view : sheet.views)
                view->scanId = map.value(view->scanId, 0);
        }
    }
    // The recorded types must follow the new indexes. After this, a second call with the same
    // configuration maps every scan that has a family onto itself.
    entry.scanTypes.clear();
    for (int i = 0; i < entry.scanCount; ++i)
        entry.scanTypes.insert(i, current[i]);
    return true;
}

void YLayoutDoc::bindConfigFiles()
{
    {
        zel::param::Transaction guard(true);
        const QList<zel::param::Param*> files = zel::param::System::instance()->files()->children();
        for (StConfigFile& entry : mConfigs) {
            // Both paths are made absolute before comparing, so a relative and an absolute
            // spelling of one path still match. An entry that matches no open file keeps the file
            // name it had.
            const QString wanted = QFileInfo(entry.file).absoluteFilePath();
            for (const zel::param::Param* child : files) {
                const auto* file = static_cast<const zel::config::File*>(child);
                if (QFileInfo(file->filePath()).absoluteFilePath() == wanted)
                    entry.fileName = file->objectName();
            }
        }
    }
    // Runs after all entries are bound, since the views copy the name from their entry. A view
    // whose configId names no entry keeps its own file name.
    for (QVector<StSheetInfo>& window : mWindows) {
        for (StSheetInfo& sheet : window) {
            for (StViewInfo* view : sheet.views) {
                if (view->configId >= 0 && view->configId < mConfigs.size())
                    view->fileName = mConfigs[view->configId].fileName;
            }
        }
    }
}
