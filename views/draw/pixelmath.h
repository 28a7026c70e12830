#pragma once

#include <QtGlobal>

#include <cmath>

// Every double that becomes a pixel, an index or a count goes through these:
// NaN and infinities give false (the caller draws nothing), other values are
// clamped to a range no pixel arithmetic overflows, then converted.
namespace pixelmath {

constexpr double kLimit = double(1 << 28);

// Truncated toward zero.
inline bool toInt(double v, int& out)
{
    if (!std::isfinite(v))
        return false;
    out = int(qBound(-kLimit, v, kLimit));
    return true;
}

// Nearest, halves away from zero.
inline bool roundToInt(double v, int& out)
{
    if (!std::isfinite(v))
        return false;
    out = int(std::round(qBound(-kLimit, v, kLimit)));
    return true;
}

// Nearest, halves up.
inline bool roundHalfUp(double v, int& out)
{
    if (!std::isfinite(v))
        return false;
    out = int(std::floor(qBound(-kLimit, v, kLimit) + 0.5));
    return true;
}

// Division of unsigned numbers by one divisor fixed for a pass: a multiply
// and a correction instead of a division per pixel.
class Divider
{
public:
    explicit Divider(quint32 divisor)
        : mDivisor(divisor)
        , mInverse(divisor ? (quint64(1) << 32) / divisor : 0)
    {
    }
    quint32 quotient(quint32 v) const
    {
        quint32 q = quint32((quint64(v) * mInverse) >> 32);
        while ((quint64(q) + 1) * mDivisor <= v)
            ++q;
        return q;
    }
    quint32 divisor() const { return mDivisor; }

private:
    quint32 mDivisor;
    quint64 mInverse;
};

} // namespace pixelmath
