#pragma once

// Plate (1) or pipe (2), from a configuration's part; the factory of the part
// objects chooses by it.

namespace zel::config {
class Part;
}

namespace zel::i3d {

class PartKind
{
public:
    enum Kind { Plate = 1, Pipe = 2 };

    PartKind() = default;
    explicit PartKind(int kind) : mKind(kind) {}
    // Read under the transaction guard; an unknown geometry keeps Plate.
    explicit PartKind(const config::Part* part);

    int value() const { return mKind; }
    bool operator==(const PartKind& other) const { return mKind == other.mKind; }
    bool operator!=(const PartKind& other) const { return mKind != other.mKind; }

private:
    int mKind = Plate;
};

} // namespace zel::i3d
