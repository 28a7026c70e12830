#pragma once

// The kind of wedge under a probe, 0 to 9: which wedge object draws it and
// with which contact surface. The probe object keeps it to notice when its
// wedge object must be replaced.

namespace zel::config {
class Probe;
}

namespace zel::i3d {

class WedgeKind
{
public:
    enum : int {
        None = 0,
        Angular = 1,
        CircularFlat = 4,
        Flat = 7,
    };

    explicit WedgeKind(int value = None) : mValue(value) {}
    // Reads the probe's wedge under the transaction guard; throws what the
    // look-up of the wedge throws.
    explicit WedgeKind(const config::Probe* probe);

    int value() const { return mValue; }
    bool operator==(const WedgeKind& other) const { return mValue == other.mValue; }
    bool operator!=(const WedgeKind& other) const { return mValue != other.mValue; }

private:
    int mValue = None;
};

} // namespace zel::i3d
