// Display units and texts of data sizes (bytes up to terabytes) and data rates
// (bytes per second up to gigabytes per second), in steps of 1024. The unit
// switches once the value reaches 1500 of the smaller one (about 1.46 of the
// larger). Values that are not numbers count as 0.
#pragma once

#include <QString>

namespace zel {
namespace param {

// Unit codes 30 ("B") to 34 ("TB").
int dataSizeUnit(const double& bytes);
// Unit codes 35 ("B/s") to 38 ("GB/s"): rates have no terabyte unit.
int dataRateUnit(const double& bytesPerSecond);
// "1499 B", "1.46 KB": bytes without decimals, larger units with two.
QString dataSizeText(const double& bytes);
QString dataRateText(const double& bytesPerSecond);

} // namespace param
} // namespace zel
