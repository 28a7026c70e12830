#pragma once

#include <QVector3D>

namespace zel::i3d {

// The ray of a caster: from a start towards an aim point, with the sound
// path to spend in millimetres.
struct Ray
{
    Ray() = default;
    Ray(const QVector3D& from, const QVector3D& to, float length)
        : from(from)
        , to(to)
        , length(length)
    {
    }

    QVector3D from;
    QVector3D to;
    float length = 0.0f;
};

} // namespace zel::i3d
