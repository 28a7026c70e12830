// Writes the emulator's sample file: deterministic A-scans of a steel plate
// seen through a wedge, one line per beam angle (the middle line is 0
// degrees), with reflectors that move from record to record.
#include "vorl/rawdatafile.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr quint32 LineQty = 512;
constexpr quint32 LineLength = 4096;
constexpr quint32 RecordQty = 9;
constexpr double FullScreen = 32752.0;
constexpr double Pi = 3.14159265358979323846;

// One echo: a bipolar 5 MHz burst sampled at 100 MHz (20 samples a cycle).
void addEcho(double* line, double centre, double amplitude)
{
    const int first = std::max(0, int(centre) - 60);
    const int last = std::min(int(LineLength) - 1, int(centre) + 60);
    for (int s = first; s <= last; ++s) {
        const double t = s - centre;
        line[s] += amplitude * FullScreen * std::exp(-(t * t) / (2.0 * 12.0 * 12.0)) * std::sin(2.0 * Pi * t / 20.0);
    }
}

// Repeatable noise without a library generator (xorshift of the position).
double noise(quint32 record, quint32 line, quint32 sample)
{
    quint32 x = record * 73856093u ^ line * 19349663u ^ sample * 83492791u ^ 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return (double(x % 2001u) / 1000.0 - 1.0) * 0.01 * FullScreen;
}

void fillLine(quint32 record, quint32 line, qint16* samples)
{
    double values[LineLength] = {};
    const double angle = std::min(std::fabs(double(line) - LineQty / 2.0), 70.0) * Pi / 180.0;
    const double stretch = 1.0 / std::cos(angle);
    const double interfaceAt = 180.0;
    addEcho(values, interfaceAt, 0.85);
    addEcho(values, interfaceAt + 1100.0 * stretch, 0.8 - 0.25 * angle / (70.0 * Pi / 180.0));
    addEcho(values, interfaceAt + 2200.0 * stretch, 0.5);
    // A reflector that drifts across the lines and deepens record by record.
    const double centreLine = LineQty / 2.0 - 40.0 + 10.0 * record;
    const double off = std::fabs(double(line) - centreLine);
    if (off <= 16.0)
        addEcho(values, interfaceAt + (500.0 + 25.0 * record) * stretch, 0.9 - 0.4 * off / 16.0);
    for (quint32 s = 0; s < LineLength; ++s) {
        const double v = values[s] + noise(record, line, s);
        samples[s] = qint16(std::lround(std::clamp(v, -(FullScreen - 1.0), FullScreen - 1.0)));
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    QString error;
    if (!zel::vorl::RawDataFile::write(
            QString::fromLocal8Bit(argv[1]), LineQty, LineLength, RecordQty, &fillLine, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
