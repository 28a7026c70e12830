// The frame's tags bar and the options that show the bar, the envelope and
// the reference A-scan.
#include "views/class/yviewframe.h"

#include "views/class/framelookups.h"
#include "views/class/frame/yviewinfobar.h"
#include "views/class/frame/yviewtag.h"
#include "views/draw/cursors/yviewcursor.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "config/referenceascan.h"
#include "config/referenceascanlist.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanlist.h"
#include "enums/viewenums.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logger.h"

#include <QVector>

#include <algorithm>

using zel::param::Param;
using zel::param::Transaction;
namespace fl = framelookups;
using VT = zel::enums::View2dType;
using CT = zel::enums::CursorType;

namespace {

// These arrows tell a cursor's readings apart in the labels: right for x, down for z and for the
// thickness lengths, diagonal for the metal path.
const QChar kRight(0x21D2);
const QChar kDown(0x21D3);
const QChar kDiagonal(0x21D8);

using Flag = YViewTag::FlagLeaf;

using TagDescription = YViewFrame::TagDescription;

// The casts are unchecked, so T must be the value type the leaf really has. tagOn() and
// plainTagOn() ensure this by using one T for both the leaf lookup and the maker. The description
// stores the maker as a function pointer, and sameAs() compares that pointer, so a change of type
// also counts as a change of tag.
template <class T> YViewTag* makeTag(const TagDescription& tag)
{
    return new YViewTag(nullptr, tag.label, static_cast<zel::param::LeafT<T>*>(tag.leaf.data()),
        static_cast<Flag*>(tag.current.data()));
}

// A value tag over the leaf in the unit shown; made only if the bar changes.
template <class T> TagDescription tagOn(const QString& label, Param* leaf, Flag* current)
{
    return TagDescription(label, fl::uiLeaf<T>(leaf), current, &makeTag<T>);
}

// Unlike tagOn(), this binds the tag to the leaf itself and does not look up its user-interface
// leaf. The thickness readings from the measurements pool use it.
template <class T> TagDescription plainTagOn(const QString& label, Param* leaf, Flag* current)
{
    return TagDescription(label, fl::leaf<T>(leaf), current, &makeTag<T>);
}

// A gate's reading, with what it reads while live in its tooltip: the
// readings are published four times a second, the picture every frame.
template <class T> YViewTag* makeGatePeakTag(const TagDescription& tag)
{
    YViewTag* made = makeTag<T>(tag);
    made->setToolTip(YViewFrame::tr("While the file plays or records, this reading is the strongest echo in the "
                                    "gate over the last quarter-second, and the trace shows every frame. Stopped, "
                                    "paused or on recorded data, it is the echo on show."));
    return made;
}

template <class T> YViewTag* makeGateFlankTag(const TagDescription& tag)
{
    YViewTag* made = makeTag<T>(tag);
    made->setToolTip(YViewFrame::tr("While the file plays or records, this reading is the gate's latest flank "
                                    "over the last quarter-second, and the trace shows every frame. Stopped, "
                                    "paused or on recorded data, it is the flank on show."));
    return made;
}

// A gate's reading tag over the leaf in the unit shown.
template <class T> TagDescription gateTagOn(bool byPeak, const QString& label, Param* leaf, Flag* current)
{
    // Peak and flank readings differ only in the maker, which sets the matching tooltip.
    return TagDescription(label, fl::uiLeaf<T>(leaf), current, byPeak ? &makeGatePeakTag<T> : &makeGateFlankTag<T>);
}

// The text tag has no flag for the current cursor, so its description is made with a null one.
YViewTag* makeTextTag(const TagDescription& tag)
{
    return new YViewTag(nullptr, tag.label, static_cast<YViewTag::TextLeaf*>(tag.leaf.data()));
}

// The tags of one view cursor by view kind and cursor type; empty when the
// table has no row for them.
QList<TagDescription> cursorGroup(int viewType, int scanType, YViewCursor* viewCursor,
    zel::session::Cursor* cursor, zel::config::File* file)
{
    QList<TagDescription> tags;
    QString name;
    {
        Transaction read(true);
        name = cursor->shortName()->variantValue().toString();
    }
    // Every tag of the group shares this one flag, so they all follow the same cursor.
    Flag* current = fl::leaf<zel::BaseType<bool>>(cursor->isCurrent());
    const QList<Param*>& points = cursor->points()->children();
    // This is null for a cursor without points. The branches that read it test it first, and the
    // gate branch takes its position from the gate instead.
    auto* point0 = points.isEmpty() ? nullptr : static_cast<zel::session::CursorPos*>(points.first());
    const int cursorType = viewCursor->cursorType();
    if (viewType == VT::AScan && cursorType == CT::Gate) {
        auto* gate = dynamic_cast<zel::session::Gate*>(cursor);
        if (!gate)
            return tags;
        int trigger = 0;
        {
            Transaction read(true);
            trigger = gate->triggeredBy()->variantValue().toInt();
        }
        // Only trigger values 0 and 1 have a reading to show. Another value gives an empty group,
        // not an error.
        if (trigger != 0 && trigger != 1)
            return tags;
        // Trigger 0 reads the gate's peak and 1 its flank. Both are cursor positions, so the same
        // four tags serve either. For a gate named A the first label is A^ or A/, and the other
        // three carry just an arrow.
        zel::session::CursorPos* at
            = trigger == 0 ? static_cast<zel::session::CursorPos*>(cursor->peak()) : gate->flank();
        const bool byPeak = trigger == 0;
        tags << gateTagOn<zel::datatype::Amplitude>(
            byPeak, name + (byPeak ? QStringLiteral("^") : QStringLiteral("/")), at->amplitude(), current);
        tags << gateTagOn<zel::datatype::Position>(byPeak, QString(kRight), at->xUser(), current);
        tags << gateTagOn<zel::datatype::Position>(byPeak, QString(kDown), at->zUser(), current);
        tags << gateTagOn<zel::datatype::TravelLength>(byPeak, QString(kDiagonal), at->metalPath(), current);
    } else if (viewType == zel::enums::View2dType::SLScan && cursorType == CT::Angular && point0
        && (scanType == zel::enums::Scan::Type::Sectorial || scanType == zel::enums::Scan::Type::Linear)) {
        // A sectorial scan names its beam by angle, a linear one by focal law number. The caller
        // reads the scan type for SLScan views only, and this is the one branch that uses it.
        if (scanType == zel::enums::Scan::Type::Sectorial)
            tags << tagOn<zel::datatype::Angle>(QStringLiteral("%1").arg(name), point0->angle(), current);
        else
            tags << tagOn<zel::datatype::IntegerIndex>(
                YViewFrame::tr("# %1").arg(name), point0->focalLaw(), current);
        tags << tagOn<zel::datatype::TravelLength>(name + kDiagonal, point0->metalPath(), current);
    } else if (viewType == VT::SLScan && (cursorType == CT::Cartesian || cursorType == CT::CartesianExtractor)
        && point0) {
        tags << tagOn<zel::datatype::Position>(name + kRight, point0->xUser(), current);
        tags << tagOn<zel::datatype::Position>(name + kDown, point0->zUser(), current);
    } else if ((viewType == VT::ThicknessBScan || viewType == VT::ThicknessBScanEnc
                   || viewType == VT::ScrollingThicknessBScan)
        && cursorType == CT::CartesianExtractor && point0) {
        // The pool entries first: a missing one ends the rebuild.
        using Pool = zel::config::File::MeasurementsPool;
        using Entry = Pool::CursorEntry;
        Pool* pool = file->measurementsPool();
        const Entry kinds[] = { Entry::Min, Entry::Max, Entry::Avg, Entry::Cur, Entry::MaterialLoss };
        Param* entries[5];
        for (int i = 0; i < 5; ++i)
            entries[i] = fl::child(pool, Pool::entryName(name, kinds[i]));
        tags << tagOn<zel::datatype::IntegerIndex>(YViewFrame::tr("# FL"), point0->focalLaw(), current);
        const QString labels[] = { YViewFrame::tr(" Min"), YViewFrame::tr(" Max"), YViewFrame::tr(" Avg"),
            YViewFrame::tr(" Cur") };
        // Labels and entries run in the same order, so both arrays and the kinds above must be
        // changed together. The fifth entry, the material loss, is a percentage and not a length,
        // so it gets its own tag after the loop.
        for (int i = 0; i < 4; ++i)
            tags << plainTagOn<zel::datatype::Length>(name + labels[i] + kDown, entries[i], current);
        tags << plainTagOn<zel::datatype::Percent>(name + YViewFrame::tr(" ML"), entries[4], current);
    }
    return tags;
}

} // namespace

// This object is the tag now wanted and the argument is the one the bar was built from. A tag made
// without a current flag and a tag whose flag leaf has since gone both hold a null pointer, and
// hasCurrent tells them apart: the first can still match, the second cannot.
bool YViewFrame::TagDescription::sameAs(const TagDescription& made) const
{
    // A leaf gone since never matches, even where a new one took its
    // address: its tag would show nothing.
    return label == made.label && make == made.make && leaf && made.leaf == leaf
        && hasCurrent == made.hasCurrent && made.current == current && (!made.hasCurrent || made.current);
}

// The wanted tags are first gathered as plain descriptions, then compared with those the bar was
// built from, and widgets are made only if the two differ. Views of type BScan are left out.
void YViewFrame::UpdateViewTagsBar()
{
    if (!mView || !mInfoBar || mView->viewType() == zel::enums::View2dType::BScan)
        return;
    // The list is declared outside the try so that the groups read before an exception can still
    // be shown.
    QList<QList<TagDescription>> groups;
    bool failed = false;
    try {
        Transaction guard;
        auto* file = static_cast<zel::config::File*>(fl::child(zel::param::System::instance()->files(), mFileId));
        auto* scan = static_cast<zel::config::Scan*>(fl::child(file->config()->scans(), mView->scanRefId()));
        const int type = mView->viewType();
        // The gain text comes before the cursor groups, and appears only in an SLScan view that
        // made its own master cursor.
        if (type == VT::SLScan && mView->cursors().ownsMasterCursor()) {
            const QString dB = zel::param::unitToString(zel::param::Unit(13), false);
            groups << QList<TagDescription> { TagDescription(
                dB, fl::leaf<zel::BaseType<QString>>(scan->gain().gainInfo()), nullptr, &makeTextTag) };
        }
        if (type == VT::AScan || type == VT::SLScan || type == VT::ThicknessBScan
            || type == VT::ThicknessBScanEnc || type == VT::ScrollingThicknessBScan) {
            int scanType = -1;
            if (type == VT::SLScan) {
                Transaction read(true);
                scanType = scan->scanType()->variantValue().toInt();
            }
            auto* session = static_cast<zel::session::Session*>(file->session());
            YViewCursorManager& manager = mView->cursorManager();
            for (int i = 0; i < manager.cursorCount(); ++i) {
                YViewCursor* viewCursor = manager.cursorAt(i);
                // A cursor the view still draws may no longer be in the session. It is skipped
                // here, so the lookup below does not end the whole rebuild for it.
                if (!viewCursor || !session->cursors()->hasChild(viewCursor->name()))
                    continue;
                auto* cursor = dynamic_cast<zel::session::Cursor*>(fl::child(session->cursors(), viewCursor->name()));
                if (!cursor)
                    continue;
                // A cursor with no row in the table still adds its empty group, which counts in
                // the comparison below.
                groups << cursorGroup(type, scanType, viewCursor, cursor, file);
            }
        }
    } catch (const zel::Exception& e) {
        // The bar shows the tags read before the failure.
        zel::logger::warn(QStringLiteral("Exception received in YViewFrame::UpdateViewInfoBar : ") + e.message());
        failed = true;
    }
    // The tags are widgets, and each one cleared is an event to come: the
    // bar keeps them while they would show the same leaves under the same
    // labels, and only lays them out again for the size.
    const bool same = !failed && groups.size() == mTagDescriptions.size()
        && std::equal(groups.cbegin(), groups.cend(), mTagDescriptions.cbegin(),
            [](const QList<TagDescription>& a, const QList<TagDescription>& b) {
                return a.size() == b.size()
                    && std::equal(a.cbegin(), a.cend(), b.cbegin(),
                        [](const TagDescription& wanted, const TagDescription& made) {
                            return wanted.sameAs(made);
                        });
            });
    // Turning updates back on repaints the whole frame, its view included:
    // only a bar made anew needs to hide its building.
    if (!same) {
        setUpdatesEnabled(false);
        mInfoBar->clearTagGroups();
        mTagDescriptions.clear();
        for (const QList<TagDescription>& group : groups) {
            QList<YViewTag*> tags;
            // Each description builds its own widget through the maker chosen when it was
            // described.
            for (const TagDescription& tag : group)
                tags << tag.make(tag);
            mInfoBar->addTagGroup(tags);
        }
        // After a failure the descriptions stay empty, so a partial bar is not remembered as
        // complete, and the next call that reads at least one group builds the bar again.
        if (!failed)
            mTagDescriptions = groups;
    }
    // The layout is redone even when the tags are kept. For a new bar it runs before updates are
    // turned back on, so the tags are first painted in their places.
    mInfoBar->createLayout();
    if (!same)
        setUpdatesEnabled(true);
}

void YViewFrame::RebuildViewTagsBar()
{
    // The unit system, the language or the axis reference: the same leaves
    // may read in other units and under other labels.
    mTagDescriptions.clear();
    // With the stored descriptions gone, every group read counts as a difference, and the widgets
    // are made again even over the same leaves.
    UpdateViewTagsBar();
}

// Without an entry, or after a failure, mInfoBarVisible keeps the value it had.
void YViewFrame::readViewTagOption()
{
    try {
        Transaction guard;
        if (zel::session::View2dData* entry = viewEntry()) {
            Transaction read(true);
            mInfoBarVisible = entry->options()->viewTag()->variantValue().toBool();
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("SlotViewTagOptionChanged error: ") + e.message());
    }
}

void YViewFrame::SlotViewTagOptionChanged()
{
    if (!mView)
        return;
    readViewTagOption();
    // The bar is made on first need: an option that is off creates nothing, but a bar made earlier
    // is hidden below. Its tags are updated in both cases, so they are current when it is shown
    // again.
    if (mInfoBarVisible)
        ensureInfoBar();
    if (mInfoBar) {
        mInfoBar->setVisible(mInfoBarVisible);
        UpdateViewTagsBar();
    }
}

// A missing entry or a failed read turns the envelope off, whereas the tag option keeps its last
// state.
void YViewFrame::SlotEnvelopeOptionChanged()
{
    if (!mView)
        return;
    bool envelope = false;
    try {
        Transaction guard;
        if (zel::session::View2dData* entry = viewEntry()) {
            Transaction read(true);
            envelope = entry->options()->envelopeMode()->variantValue().toBool();
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("SlotEnvelopeOptionChanged error: ") + e.message());
        envelope = false;
    }
    mView->setEnvelopeDisplay(envelope);
}

// The samples decide the outcome. They stay empty for the name None, for a missing entry and after
// an error, and empty samples switch the reference display off.
void YViewFrame::SlotReferenceOptionChanged()
{
    if (!mView)
        return;
    QVector<signed short> samples;
    try {
        Transaction guard;
        if (zel::session::View2dData* entry = viewEntry()) {
            QString name;
            {
                Transaction read(true);
                name = entry->options()->referenceAScan()->variantValue().toString();
            }
            if (name != QLatin1String("None")) {
                Param* list = mView->config()->referencesAScansList();
                auto* reference = dynamic_cast<zel::config::ReferenceAScan*>(fl::child(list, name));
                // An item of another type under that name is treated like a failed lookup: the
                // error is logged and no reference is shown.
                if (!reference)
                    throw zel::Exception(QStringLiteral("\"%1\" is not a reference A-scan").arg(name),
                        zel::Exception::SeverityMissing);
                samples = reference->value();
            }
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("SlotReferenceOptionChanged error: ") + e.message());
        samples.clear();
    }
    // New samples are loaded before the display is switched on. With none, the load is skipped and
    // the display is just turned off.
    if (!samples.isEmpty())
        mView->loadRefAScan(samples);
    mView->setReferenceDisplay(!samples.isEmpty());
}
