#pragma once

#include <QtGlobal>

namespace zel {
namespace datasource {

// Sample values of every slice: valid amplitudes lie within +-SAMPLE_MAX
// (200 % of full screen height; 100 % is 16376); the three codes above it
// mark samples without an amplitude, and each has its own palette colour.
constexpr qint16 SAMPLE_MAX = 32752;
constexpr qint16 SAMPLE_NO_DATA = 32753;
constexpr qint16 SAMPLE_NO_INTERFACE = 32754;
constexpr qint16 SAMPLE_FILTERED = 32755;
constexpr qint16 SAMPLE_FULL_SCREEN = 16376;

} // namespace datasource
} // namespace zel
