#pragma once

namespace zel {
namespace datasource {

// Kind codes of what travels on a step's input or output.
enum StepKind : int { KIND_OTHER = 0, KIND_SLICE = 1, KIND_SLICE_LIST = 2, KIND_FRAME = 3 };

// The type ids under which the extractor creators are known.
enum ExtractorType : int {
    ScanExtractorType = 0,
    BeamExtractorType = 1,
    DepthThresholdBeamExtractorType = 2,
    SpaceEnvelopeZoneExtractorType = 3,
    SpaceGatedZoneEnvelopeExtractorType = 4,
    TimeEnvelopeZoneExtractorType = 5,
    TimeAndSpaceEnvelopeZoneExtractorType = 6
};

// The type ids under which the cumulator creators are known.
enum CumulatorType : int {
    TimeBasedCumulatorType = 0,
    PositionBasedCumulatorType = 1,
    SingleCumulatorType = 2,
    StaticCumulatorType = 3,
    FunnelCumulatorType = 4
};

} // namespace datasource
} // namespace zel
