#pragma once

// Whether a probe must sit on a wedge for what its configuration does with
// it (a TOFD scan places its beam only from one). The scans answer: the
// configuration library installs their answer when it registers its
// classes, so that the wedge's type check need not know the scans. Without
// an answer no probe needs a wedge.

namespace zel::config {

class Probe;

class WedgeRequirement
{
public:
    using Answer = bool (*)(const Probe* probe);

    static void install(Answer answer);
    static bool needsWedge(const Probe* probe);
};

} // namespace zel::config
