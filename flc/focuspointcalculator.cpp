/*
 * Chooses a focalisation strategy from the scan settings, runs it and reports the outcome as a
 * Result. The choice and the strategies signal failure by throwing an Error code, which compute()
 * turns into a return value. Strategies work on the context, while the law list passed to the
 * constructor is only needed afterwards, to copy receive foci to the transmit halves. That list is
 * held by plain pointer and must outlive the calculator.
 */
#include "flc/focuspointcalculator.h"

#include "flc/monofocalisators.h"
#include "flc/pafocalisators.h"

namespace zel::flc {

QSharedPointer<Focalisator> createFocalisator(const FocalisationContext& context)
{
    const ScanInput& scan = *context.scanInput;
    const bool wedge = (*context.probes)[1]->input().wedge.hasWedge;
    const int focalisation = scan.focalisation;
    // Gives both branches of each conditional below the same type; two raw pointers to sibling
    // classes would have no common one.
    auto make = [&](auto* focalisator) { return QSharedPointer<Focalisator>(focalisator); };

    // Tested before the scan type, so a tandem scan never reaches the switch and has just one
    // valid combination: focalisation 2 on a wedge.
    if (isTandem(context)) {
        if (focalisation == 2 && wedge)
            return make(new TandemPaLinearConstantDepthFocalisator(context));
        throw Error::InvalidFocalisation;
    }
    switch (scan.scanType) {
    case 0:
        switch (focalisation) {
        case 1:
            return wedge ? make(new PaSectorialConstantPathWithWedgeFocalisator(context))
                         : make(new PaSectorialConstantPathFocalisator(context));
        case 2:
            return wedge ? make(new PaSectorialConstantDepthWithWedgeFocalisator(context))
                         : make(new PaSectorialConstantDepthFocalisator(context));
        case 3:
            return wedge ? make(new PaSectorialConstantOffsetWithWedgeFocalisator(context))
                         : make(new PaSectorialConstantOffsetFocalisator(context));
        default:
            throw Error::InvalidFocalisation;
        }
    case 1:
        switch (focalisation) {
        case 1:
            return wedge ? make(new PaLinearConstantPathWithWedgeFocalisator(context))
                         : make(new PaLinearConstantPathFocalisator(context));
        case 2:
            return wedge ? make(new PaLinearConstantDepthWithWedgeFocalisator(context))
                         : make(new PaLinearConstantDepthFocalisator(context));
        case 3:
            return wedge ? make(new PaLinearConstantOffsetWithWedgeFocalisator(context))
                         : make(new PaLinearConstantOffsetFocalisator(context));
        default:
            throw Error::InvalidFocalisation;
        }
    case 2:
        if (focalisation != 0)
            throw Error::InvalidFocalisation;
        return wedge ? make(new MonoConventionalWithWedgeFocalisator(context))
                     : make(new MonoConventionalFocalisator(context));
    case 3:
        if (focalisation != 0)
            throw Error::InvalidFocalisation;
        if (!wedge)
            throw Error::TofdProbesMustBeOnWedges;
        return make(new MonoTofdFocalisator(context));
    default:
        throw Error::InvalidScanType;
    }
}

FocusPointCalculator::FocusPointCalculator(
    QSharedPointer<FocalisationContext> context, QVector<FocalLawTxRx>* focalLaws)
    : mContext(context)
    , mFocalLaws(focalLaws)
{
}

FocusPointCalculator::~FocusPointCalculator()
{
    // The strategy holds the interface calculator too: release it first.
    mFocalisator.reset();
    mContext.reset();
}

Result FocusPointCalculator::compute()
{
    try {
        // If the choice itself throws, the strategy of an earlier run stays in place.
        mFocalisator = createFocalisator(*mContext);
        mFocalisator->compute();
    } catch (Error::E code) {
        // Laws already written keep their values, and the copy to the transmit halves is skipped.
        return Result(code);
    }
    copyReceiveFocusToTransmit();
    return Result();
}

void FocusPointCalculator::copyReceiveFocusToTransmit()
{
    // The tandem strategy sets a transmit focus at its own depth, which the copy would overwrite.
    if (isTandem(*mContext))
        return;
    for (FocalLawTxRx& law : *mFocalLaws)
        law.tx.focusPoint = law.rx.focusPoint;
}

} // namespace zel::flc
