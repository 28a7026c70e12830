#pragma once

#include "flc/focallaw.h"
#include "flc/interfacepositioncalculator.h"
#include "flc/probegeometry.h"
#include "flc/scaninput.h"

#include <QSharedPointer>
#include <QVector>

namespace zel::flc {

// What the focus point stage of one calculation works on: the scan record,
// the law list being computed, the probe pair and the shared interface
// calculator. Owns only its reference to the interface calculator.
struct FocalisationContext
{
    FocalisationContext(const ScanInput* scanInput, QVector<FocalLawTxRx>* focalLaws, const ProbePair* probes,
        QSharedPointer<InterfacePositionCalculator> interfaceCalculator)
        : scanInput(scanInput)
        , focalLaws(focalLaws)
        , probes(probes)
        , interfaceCalculator(interfaceCalculator)
    {
    }

    const ScanInput* scanInput;
    QVector<FocalLawTxRx>* focalLaws;
    const ProbePair* probes;
    QSharedPointer<InterfacePositionCalculator> interfaceCalculator;
};

// A linear tandem scan: one probe transmitting and receiving through
// apertures that start at different elements.
bool isTandem(const FocalisationContext& context);

} // namespace zel::flc
