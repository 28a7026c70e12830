#pragma once

#include <QRandomGenerator>
#include <QtGlobal>

namespace zel {
namespace vorl {

/// Random numbers from 0 to 32767 for the emulator's timing jitter and its
/// encoder triggers; seedable so that a run can be repeated.
class RandomSource
{
public:
    static constexpr int Max = 32767;

    RandomSource()
        : mGenerator(QRandomGenerator::global()->generate())
    {
    }
    explicit RandomSource(quint32 seed)
        : mGenerator(seed)
    {
    }

    void seed(quint32 value) { mGenerator.seed(value); }
    int next() { return int(mGenerator.bounded(quint32(Max) + 1)); }

private:
    QRandomGenerator mGenerator;
};

} // namespace vorl
} // namespace zel
