#pragma once

// A recorded data file for the benchmarks: a sectorial scan of `beams` beams
// (one degree apart) of `samples` samples acquired on the emulated device,
// `frames` frames of `frame` recorded, saved into `folder` and opened for
// analysis under the name. Call after param::System::init and vorl::init,
// once the device is listed.

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "dorvutils/storage.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "vorl/framedata.h"

#include <QByteArray>
#include <QtEndian>
#include <QString>

// One frame of a single scan part: `beams` beams of `samples` samples, each
// beam the ramp 0, 64, 128, ...
inline QByteArray rampFrame(int beams, unsigned samples)
{
    QByteArray bytes(int(zel::vorl::ScanHeader::partSize(beams, samples, 0)), '\0');
    zel::vorl::ScanHeader h;
    h.scanQty = 1;
    h.beamQty = beams;
    h.scanIndex = 0;
    h.samplesPerBeam = samples;
    h.headerMarker = 1;
    h.write(bytes.data());
    char* out = bytes.data() + zel::vorl::ScanHeader::Size + zel::vorl::ScanHeader::BeamHeaderSize * beams;
    for (quint32 beam = 0; beam < quint32(beams); ++beam)
        for (quint32 k = 0; k < samples; ++k)
            qToLittleEndian<qint16>(qint16(k * 64), out + 2 * (beam * samples + k));
    return bytes;
}

inline zel::config::File* recordedSectorialFile(const QString& folder, const QString& name, const char* device,
                                                int beams, unsigned samples, int frames, const QByteArray& frame)
{
    using namespace zel;
    using param::Transaction;
    auto* files = static_cast<config::FileList*>(param::System::instance()->files());
    config::File* live = nullptr;
    {
        Transaction guard;
        live = static_cast<config::File*>(files->addNamedChild(name + QStringLiteral("_live")));
        live->startAsNewFile(folder + QLatin1Char('/') + name + QStringLiteral("_live.utcfg"));
        config::Config* cfg = live->config();
        cfg->inspection()->device()->setValue(BaseType<QString>(QString::fromLatin1(device)));
        cfg->inspection()->maxFrameRate()->setValue(datatype::Frequency(100.0));
        auto* scan = static_cast<config::SScan*>(cfg->scans()->children().first());
        scan->angularResolution()->setValue(datatype::Angle(1.0));
        scan->startAngle()->setValue(datatype::Angle(35.0));
        scan->stopAngleUser()->setValue(datatype::Angle(35.0 + beams - 1));
        cfg->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        scan->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
        // The samples of the two-way path, one more, to a multiple of 4.
        const double clock = scan->sampling().acquisitionFreq()->value().value();
        scan->paths().rangePath()->setValue(datatype::TravelLength((samples - 4) * 5.9 * 1000000.0 / (2.0 * clock)));
    }
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".utdata");
    {
        Transaction guard;
        Storage& recording = live->beginTempRecording();
        for (int i = 0; i < frames; ++i)
            recording.setFrame(quint64(i), frame);
        live->concludeTmpRecording();
        recording.close(true);
    }
    {
        Transaction guard;
        static_cast<session::Session*>(live->session())->stopAcquisition(true);
        live->saveAs(path, false);
        files->removeChild(live);
    }
    Transaction guard;
    auto* file = static_cast<config::File*>(files->addNamedChild(name));
    file->load(path);
    return file;
}
