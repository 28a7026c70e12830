#pragma once

// What the live benchmarks share: their start (the sample folder and the
// user's folder, the log, the palettes, the emulated devices, the parameter
// system and the view classes), the wait for the emulated device, and the
// shape of their sectorial scan.

#include "bench/waituntil.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "device/list.h"
#include "device/utlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/views/registerviewclasses.h"
#include "vorl/vorl.h"
#include "ylib/logger.h"
#include "ylib/yxmlcolorpalette.h"

#include <QCoreApplication>
#include <QString>

inline void startBenchSystem(const QString& folder)
{
    qputenv("DORV_DATADIR", BENCH_SAMPLE_DIR);
    qApp->setProperty("MyFilesPath", folder + QStringLiteral("/myfiles"));
    zel::logger::init();
    YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
    zel::vorl::init();
    zel::param::System::init();
    zel::session::registerViewClasses();
}

// False when the device does not appear within the time.
inline bool benchDeviceAppears(const char* device, int timeoutMs = 10000)
{
    return waitUntil(
        [device] {
            zel::param::Transaction guard(true);
            return zel::device::List::local()->ut()->hasChild(QLatin1String(device));
        },
        timeoutMs);
}

// The file's first scan, sectorial, shaped to beams x samples at full
// sampling.
inline void shapeBenchScan(zel::config::Config* cfg, int beams, unsigned samples)
{
    using namespace zel;
    auto* scan = static_cast<config::SScan*>(cfg->scans()->children().first());
    scan->angularResolution()->setValue(datatype::Angle(0.25));
    scan->startAngle()->setValue(datatype::Angle(35.0));
    scan->stopAngleUser()->setValue(datatype::Angle(35.0 + (beams - 1) * 0.25));
    cfg->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
    scan->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
    const double clock = scan->sampling().acquisitionFreq()->value().value();
    scan->paths().rangePath()->setValue(datatype::TravelLength((samples - 4) * 5.9 * 1000000.0 / (2.0 * clock)));
}
