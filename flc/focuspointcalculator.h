#pragma once

#include "flc/focalisationcontext.h"
#include "flc/focalisator.h"
#include "flc/result.h"

#include <QSharedPointer>

namespace zel::flc {

// The strategy for the context's scan: by tandem, scan type, focalisation and
// whether the receiving probe sits on a wedge. Raises Error::InvalidFocalisation,
// Error::TofdProbesMustBeOnWedges or Error::InvalidScanType.
QSharedPointer<Focalisator> createFocalisator(const FocalisationContext& context);

// The focus point stage of a calculation: chooses the strategy, runs it over
// the law list and gives every transmit half its receive half's focus.
class FocusPointCalculator
{
public:
    FocusPointCalculator(QSharedPointer<FocalisationContext> context, QVector<FocalLawTxRx>* focalLaws);
    virtual ~FocusPointCalculator();

    Result compute();
    void copyReceiveFocusToTransmit();

    QSharedPointer<Focalisator> focalisator() const { return mFocalisator; }

private:
    QSharedPointer<FocalisationContext> mContext;
    QVector<FocalLawTxRx>* mFocalLaws;
    QSharedPointer<Focalisator> mFocalisator;
};

} // namespace zel::flc
