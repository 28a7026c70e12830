#pragma once

#include "i3d/scan/scanwindowvtk.h"

// The near field of one scan's beams: each central ray from its aperture
// centre up to the near-field length, or the two near-field edge lines of a
// single-element scan.

namespace zel::i3d {

class NearFieldWindowVTK : public ScanWindowVTK
{
    Q_OBJECT
public:
    explicit NearFieldWindowVTK(ScanVTK* scan);
    ~NearFieldWindowVTK() override;

    bool refresh() override;
    void phasedArrayRays(QVector<ReboundRay>& rays) override;
    void conventionalRays(QVector<ReboundRay>& rays) override;

    // The beam from its aperture centre on, up to the near-field length; a
    // path not longer than that is kept whole.
    static ReboundRay nearFieldPath(const QVector3D& apertureCentre, const ReboundRay& beam, double length);
};

} // namespace zel::i3d
