// Which display options apply to the hosted view kind.
#include "views/class/yviewframe.h"

#include "views/class/framelookups.h"

#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "paramsys/breaker.h"
#include "paramsys/transaction.h"
#include "session/views/view2ddata.h"
#include "session/views/options/options2d.h"
#include "session/views/viewoptions.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logger.h"

#include <algorithm>
#include <initializer_list>

using zel::param::Param;
using zel::param::Transaction;
namespace fl = framelookups;
using framelookups::typeIn;
using VT = zel::enums::View2dType;
using ST = zel::enums::Scan::Type;

namespace {

// Every option the table switches is a view option by its type: the flag
// is set directly, without trying each value type of an option in turn.
template <class T> void enable(zel::session::ViewOptions::LeafOption<T>* option, bool enabled)
{
    option->setEnabled(enabled);
}

// The fold takes the options from left to right, and each argument deduces its own value type, so
// one call can mix, say, boolean and text options.
template <class... Options> void enableAll(bool enabled, Options*... options)
{
    (enable(options, enabled), ...);
}

void setValue(Param* option, const QVariant& value)
{
    fl::setOptionValue(option, value);
}

} // namespace

// Works in layers: a group of options is switched off first, then later blocks switch on or
// override what the view type allows. Later lines win, so moving a block can change the result.
// With no view or no entry, nothing is changed.
void YViewFrame::SetOptionsAvailability()
{
    if (!mView)
        return;
    // A failure ends the step where it happened, as before, but is logged.
    try {
        // Spans the whole update, so all option changes below happen inside this one transaction.
        Transaction guard;
        zel::session::View2dData* entry = viewEntry();
        if (!entry) {
            zel::logger::error(QStringLiteral("View pointer is NULL."));
            return;
        }
        zel::session::ViewOptions2dData* o = entry->options();
        const int type = mView->viewType();
        // Baseline for options that some view types never reach again. For instance, an SLScan
        // view matches no later line that enables the depth path, so it stays off because of this
        // call.
        enableAll(false, o->scrollingMode(), o->encodedScrollingMode(), o->iftCulling(), o->frameStart(), o->zoom(),
            o->depthPath());

        zel::config::Scan* scan = mView->scan();
        int scanType = 0;
        bool pitchCatch = false;
        int travelMode = 0;
        {
            // The inner block ends this read before any option that depends on the three values is
            // changed.
            Transaction read(true);
            scanType = scan->scanType()->variantValue().toInt();
            pitchCatch = scan->elements().pitchCatch()->variantValue().toBool();
            travelMode = scan->paths().travelMode()->variantValue().toInt();
        }

        enable(o->scrollingMode(),
            typeIn(type,
                { VT::ScrollingThicknessBScan, VT::ScrollingBScan, VT::ScrollingCScan, VT::ScrollingEnd,
                    VT::ScrollingTop, VT::ScrollingDScan, VT::ScrollingTOFD }));
        enable(o->encodedScrollingMode(), typeIn(type, { VT::EncodedDScan, VT::EncodedTOFD }));
        // Scrolling and encoded kinds are absent here, so zoom and frame start keep the disabled
        // state of the baseline.
        const bool zoomed = typeIn(
            type, { VT::BScan, VT::ThicknessBScan, VT::CScan, VT::DScan, VT::Top, VT::End, VT::TOFD });
        enable(o->zoom(), zoomed);
        enable(o->frameStart(), zoomed);

        // An A-scan has no palette options, but it is the one kind that gets the DAC, DGS and TCG
        // curves and a free choice of culling.
        if (type == VT::AScan) {
            enable(o->palettePos(), false);
            enable(o->palette(), false);
            enableAll(
                true, o->dacShow(), o->dgsShow(), o->tcgShow(), o->iftCulling(), o->partOverlay(), o->nbSkips());
        } else {
            enable(o->palettePos(), true);
            enable(o->palette(), true);
            enableAll(false, o->dacShow(), o->dgsShow(), o->tcgShow(), o->iftCulling());
            // Outside the A-scan, culling is forced on while its option is disabled, so the user
            // cannot turn it off there.
            setValue(o->iftCulling(), true);
        }
        if (type == VT::SLScan) {
            zel::config::Scan* entryScan = entry->scan();
            // The value -1 stands for an entry without a scan. This type comes from the entry's
            // scan, whereas scanType above comes from the view's.
            const int entryScanType = entryScan ? entryScan->scanType()->variantValue().toInt() : -1;
            enable(o->circularRuler(), true);
            enable(o->partOverlay(), true);
            enable(o->nbSkips(), true);
            enable(o->aspectRatioModeToggle(), entryScanType == ST::Linear);
        } else {
            // The value is cleared as well as the option disabled, so a ruler switched on earlier
            // does not remain set in a view that cannot offer it.
            setValue(o->circularRuler(), false);
            enable(o->circularRuler(), false);
            enable(o->aspectRatioModeToggle(), false);
            // The A-scan is left out because its part overlay and skip count were enabled above,
            // and this block would turn them off again.
            if (type != VT::AScan) {
                setValue(o->partOverlay(), false);
                enable(o->partOverlay(), false);
                enable(o->nbSkips(), false);
                if (typeIn(type, { VT::ScrollingTOFD, VT::EncodedTOFD, VT::TOFD })) {
                    // Overrides the palette enabled above: TOFD views are tied to the palette of
                    // that name and the choice is locked.
                    setValue(o->palette(), QStringLiteral("TOFD"));
                    enable(o->palette(), false);
                }
            }
        }

        if (typeIn(type, { VT::AScan, VT::SensitivityCurve, VT::TCGCalibrationCurve, VT::WedgeDelayCurve })) {
            enable(o->envelopeMode(), true);
            enable(o->referenceAScan(), true);
            // The three curve views start with the envelope on, though it can still be changed. A
            // plain A-scan keeps the value it had.
            if (type != VT::AScan)
                setValue(o->envelopeMode(), true);
        } else {
            setValue(o->envelopeMode(), false);
            enable(o->envelopeMode(), false);
            setValue(o->referenceAScan(), QStringLiteral("None"));
            enable(o->referenceAScan(), false);
            // The tag is cleared only for kinds outside this list. The listed ones, like the
            // A-scan and curve views of the branch above, keep both its value and its
            // availability.
            if (!typeIn(type,
                    { VT::SLScan, VT::ThicknessBScan, VT::ThicknessBScanEnc, VT::ScrollingThicknessBScan,
                        VT::LScan })) {
                setValue(o->viewTag(), false);
                enable(o->viewTag(), false);
            }
        }

        enable(o->depthPathMode(),
            typeIn(type,
                { VT::ThicknessBScan, VT::ThicknessBScanEnc, VT::ScrollingThicknessBScan, VT::CScan, VT::Top,
                    VT::End, VT::ScrollingCScan, VT::ScrollingEnd, VT::ScrollingTop, VT::EncodedCScan,
                    VT::EncodedTop, VT::EncodedEnd, VT::MergedCScan, VT::MergedTop, VT::MergedCScanEncoded,
                    VT::MergedTopEncoded }));
        // There is no else branch: unlisted kinds keep the depth path disabled from the baseline.
        // A listed kind gets it only for a scan that is not pitch-catch and whose travel mode is
        // at most HalfPath, so a pitch-catch B-scan does not.
        if (typeIn(type,
                { VT::AScan, VT::BScan, VT::DScan, VT::ScrollingBScan, VT::ScrollingDScan,
                    VT::EncodedDScan }))
            enable(o->depthPath(), !pitchCatch && travelMode <= zel::enums::TravelMode::HalfPath);

        using TextOption = zel::session::options2d::Option<zel::session::options2d::Text>;
        TextOption* const lineColors[] = { o->minLineColor(), o->maxLineColor(), o->avgLineColor() };
        if (typeIn(type, { VT::ThicknessBScan, VT::ThicknessBScanEnc, VT::ScrollingThicknessBScan })) {
            enable(o->showBScan(), true);
            enable(o->curLineColor(), true);
            enable(o->depthPathMode(), true);
            // Thickness views run on a fixed depth path value, so the option is locked and the
            // value written here.
            enable(o->depthPath(), false);
            setValue(o->depthPath(), 1u);
            // Only a linear scan offers the minimum, maximum and average lines. For other scan
            // types the current line is set to white and the other three are disabled and set to
            // None.
            if (scanType == ST::Linear) {
                enableAll(true, lineColors[0], lineColors[1], lineColors[2]);
            } else {
                setValue(o->curLineColor(), QStringLiteral("White"));
                for (TextOption* color : lineColors) {
                    enable(color, false);
                    setValue(color, QStringLiteral("None"));
                }
            }
        } else {
            enableAll(false, o->showBScan(), o->curLineColor(), o->minLineColor(), o->maxLineColor(),
                o->avgLineColor());
        }

        // Comes last so that the mask is built from the final option values, and the breaker is
        // set only once the mask is in place. An exception above skips both.
        mRulersGridMask = maskFromOptions();
        mRulerOptionBreaker->setValue(zel::BaseType<bool>(true));
    } catch (const zel::Exception& e) {
        // Only zel exceptions end here; any other type passes on to the caller.
        zel::logger::warn(QStringLiteral("YViewFrame::SetOptionsAvailability stopped: ") + e.message());
    }
}
