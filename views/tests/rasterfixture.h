// A synthetic two-axis raster recording: `scanPositions` x `indexPositions`
// frames of one sectorial scan on the grid of both encoders, each frame's
// header carrying its encoder positions, every sample a function of the
// frame, beam and sample, written through the frame codec.
#pragma once

#include "views/tests/boxmaster.h"
#include "views/tests/viewfixture.h"

#include "views/class/kinds/mergedsupport.h"

#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/scans/lscan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/tofd.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "enums/catalogue.h"

#include <QSet>

namespace viewtest {

// The sample of (frame id, beam, sample).
using RasterFill = std::function<qint16(int frame, quint32 beam, quint32 sample)>;

// One frame at the encoder positions (in millimetres) of its cell.
inline QByteArray rasterFrameOf(
    quint32 beams, quint32 samples, double scanMm, double indexMm, const std::function<qint16(quint32, quint32)>& fill)
{
    QByteArray bytes = frameOf(beams, samples, fill);
    vorl::ScanHeader h;
    h.scanQty = 1;
    h.beamQty = beams;
    h.scanIndex = 0;
    h.samplesPerBeam = samples;
    h.headerMarker = 1;
    h.scanAxisPosition = qint32(std::lround(scanMm * 1000.0));
    h.indexAxisPosition = qint32(std::lround(indexMm * 1000.0));
    h.write(bytes.data());
    return bytes;
}

class RasterFixture : public ViewFixture
{
protected:
    // Replaces the file's sectorial scan by a linear one of `beams` beams of
    // 8 elements, one element apart, of `samples` samples.
    static void makeLinear(config::File* file, quint32 beams, quint32 samples)
    {
        Transaction guard;
        config::Config* cfg = file->config();
        auto* probe = static_cast<config::Probe*>(
            cfg->probes()->addNamedChild(QStringLiteral("linear"), QStringLiteral("config::Probe1d")));
        probe->nbElementsDim1()->setValue(32u);
        param::Param* sectorial = cfg->scans()->children().first();
        auto* s = static_cast<config::LScan*>(
            cfg->scans()->addNamedChild(QStringLiteral("linear"), QStringLiteral("config::LScan")));
        s->elements().probeNameTx()->setValue(BaseType<QString>(QStringLiteral("linear")));
        s->elements().probeNameRx()->setValue(BaseType<QString>(QStringLiteral("linear")));
        s->elements().lastActiveElementTx()->setValue(datatype::Index(beams + 6));
        s->elements().firstActiveElementTx()->setValue(datatype::Index(0));
        s->elements().activatedElements()->setValue(8u);
        s->angle()->setValue(datatype::Angle(0.0));
        s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
        const double clock = s->sampling().acquisitionFreq()->value().value();
        s->paths().rangePath()->setValue(datatype::TravelLength((samples - 4) * 5.9 * 1000000.0 / (2.0 * clock)));
        cfg->scans()->removeChild(sectorial);
    }

    // Replaces the file's sectorial scan by a TOFD scan (one beam) whose
    // window of `samples` samples starts at time 0.
    static void makeTofd(config::File* file, quint32 samples)
    {
        Transaction guard;
        config::Config* cfg = file->config();
        auto* probes = cfg->probes();
        probes->addNamedChild(QStringLiteral("tx"), config::ProbeMono::staticClassName());
        probes->addNamedChild(QStringLiteral("rx"), config::ProbeMono::staticClassName());
        param::Param* sectorial = cfg->scans()->children().first();
        auto* tofd = static_cast<config::TOFD*>(
            cfg->scans()->addNamedChild(QStringLiteral("tofd"), QStringLiteral("config::TOFD")));
        tofd->elements().probeNameTx()->setValue(QStringLiteral("tx"));
        tofd->elements().probeNameRx()->setValue(QStringLiteral("rx"));
        tofd->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
        tofd->paths().startPath()->setVariantValue(0.0);
        // Two samples short of the count: the window's samples, one more,
        // to a multiple of 4.
        const double clock = tofd->sampling().acquisitionFreq()->value().value();
        const double velocity = tofd->paths().velocity()->value().value();
        tofd->paths().rangePath()->setValue(datatype::TravelLength((samples - 2) * velocity * 1000000.0 / (2.0 * clock)));
        cfg->scans()->removeChild(sectorial);
    }

    // The view's master cursor: a box over [x0, x1] along the scan's x and
    // [z0, z1] in depth.
    static session::Cursor* useBoxAsMaster(YView* view, double x0, double x1, double z0, double z1)
    {
        return viewtest::useBoxAsMaster(view, x0, x1, z0, z1, view->viewName() + QStringLiteral("box"));
    }

    struct Raster
    {
        int scanPositions = 10;
        int indexPositions = 3;
        quint32 beams = 16;
        quint32 samples = 64;
        double scanStep = 1.0;
        double indexStep = 1.0;
        // The index step is the width the beams cover, so that the passes
        // abut: their exit cells' for a linear scan, their sound paths' for
        // a sectorial one (whose beams leave from one point).
        bool indexStepIsCoverage = false;
        // A linear scan whose beams step along the index axis (the beams of
        // a sectorial scan leave from one point, covering no index width).
        bool linear = false;
        // A TOFD scan of one beam instead (`beams` is then 1).
        bool tofd = false;
        // Frame ids left out of the recording: cells no frame reaches.
        QSet<int> missing;
    };

    // The raster recorded on a live file set to both encoder axes, saved and
    // opened for analysis. Frame id = scan position + index position x the
    // scan positions.
    config::File* encodedRaster(const QString& name, const Raster& r, const RasterFill& fill)
    {
        config::File* live = openFile(QStringLiteral("live_") + name, int(r.beams), r.samples);
        Raster shape = r;
        if (r.linear)
            makeLinear(live, r.beams, r.samples);
        if (r.tofd) {
            makeTofd(live, r.samples);
            shape.beams = 1;
        }
        {
            Transaction guard;
            if (r.indexStepIsCoverage) {
                auto* scan = static_cast<config::Scan*>(live->config()->scans()->children().first());
                const auto& points = scan->focalLaws().interExitPointList()->value();
                shape.indexStep = (r.linear || r.tofd ? mergedsupport::exitCoverage(points)
                                                      : mergedsupport::pathCoverage(points))
                                      .width();
            }
            config::EncodersConfig* encoders = live->config()->encoders();
            encoders->setup()->setValue(enums::Encoder::Setup::ScanAndIndexAxes);
            const std::pair<config::EncodersConfig::Encoder*, std::pair<double, int>> axes[] = {
                {encoders->scanAxis(), {r.scanStep, r.scanPositions}},
                {encoders->indexAxis(), {shape.indexStep, r.indexPositions}}};
            for (const auto& axis : axes) {
                (*axis.first)[QStringLiteral("start")]->setVariantValue(0.0);
                (*axis.first)[QStringLiteral("step")]->setVariantValue(axis.second.first);
                (*axis.first)[QStringLiteral("distance")]->setVariantValue(axis.second.first * (axis.second.second - 1));
            }
        }
        const QString path = mDir.filePath(name + QStringLiteral(".utdata"));
        {
            Transaction guard;
            Storage& recording = live->beginTempRecording();
            for (int j = 0; j < r.indexPositions; ++j) {
                for (int i = 0; i < r.scanPositions; ++i) {
                    const int id = i + j * r.scanPositions;
                    if (r.missing.contains(id))
                        continue;
                    recording.setFrame(quint64(id),
                        rasterFrameOf(shape.beams, r.samples, i * r.scanStep, j * shape.indexStep,
                            [&](quint32 beam, quint32 sample) { return fill(id, beam, sample); }));
                }
            }
            live->concludeTmpRecording();
            recording.close(true);
        }
        return reopenedAs(live, path, name);
    }
};

} // namespace viewtest
