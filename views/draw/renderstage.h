#pragma once

#include <QtGlobal>

class ViewScanData;
class ViewRenderData;
struct SliceInfo;

// A render stage: one step of a view's render pass, run on the view thread
// under the view's data lock. samples is a slice's 16-bit samples (count of
// them) or, for views of slice lists, the SliceList itself (count 0); the
// stage leaves what the next stage receives in *samplesOut and *countOut (its
// own input to pass it on, null and 0 to stop the pass). info is the slice's
// header, null for a slice list.
using RenderStage = void (*)(const ViewScanData& layout, ViewRenderData& state, const void* samples,
    quint32 count, const void** samplesOut, quint32* countOut, const SliceInfo* info);

// The parameter list of every stage, for the declarations.
#define RENDER_STAGE_ARGS                                                                                  \
    const ViewScanData &layout, ViewRenderData &state, const void *samples, quint32 count,              \
        const void **samplesOut, quint32 *countOut, const SliceInfo *info

// Ends the pass: the next stage receives nothing.
inline void stopPass(const void** samplesOut, quint32* countOut)
{
    *samplesOut = nullptr;
    *countOut = 0;
}

// Gives the next stage these samples.
inline void handOn(const void* samples, quint32 count, const void** samplesOut, quint32* countOut)
{
    *samplesOut = samples;
    *countOut = count;
}
