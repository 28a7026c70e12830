/*
 * Runs the view's stages in list order, either as a chain over one slice's samples or with the
 * same slice list handed to each.
 */
#include "views/class/yviewrenderer.h"

#include <QTimer>

YViewRenderer::YViewRenderer()
    : mRefreshTimer(new QTimer)
{
    mRefreshTimer->setSingleShot(true);
}

// Defined here because unique_ptr needs the complete QTimer type to delete it, and the header only
// declares it.
YViewRenderer::~YViewRenderer() = default;

void YViewRenderer::setStepTypes(zel::datasource::ExtractorType first, zel::datasource::CumulatorType last)
{
    mFirstStepType = first;
    mLastStepType = last;
}

void YViewRenderer::run(const ViewScanData& scan, ViewRenderData& data, const void* samples, quint32 count,
    const SliceInfo* info) const
{
    for (RenderStage stage : mStages) {
        const void* out = nullptr;
        quint32 outCount = 0;
        stage(scan, data, samples, count, &out, &outCount, info);
        // A stage that leaves its outputs unset hands null and 0 to the next one.
        samples = out;
        count = outCount;
    }
}

void YViewRenderer::run(const ViewScanData& scan, ViewRenderData& data, const zel::datasource::SliceList& list) const
{
    const void* scratch = nullptr;
    quint32 scratchCount = 0;
    for (RenderStage stage : mStages)
        stage(scan, data, &list, 0, &scratch, &scratchCount, nullptr);
}
