#pragma once

#include "device/storage.h"

// True when a storage has less free space than a recording needs to start:
// the readiness check of the recording storage reads it.

namespace zel::device {

class Storage::LowDiskSpace : public param::LeafOutput<BaseType<bool>>
{
public:
    // Below this many free bytes a storage counts as full.
    static constexpr double threshold = 100.0 * 1024 * 1024;

    LowDiskSpace(Storage* storage, const QString& name);
    ~LowDiskSpace() override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

protected:
    bool recalculate() override;

private:
    Storage* mStorage;
};

} // namespace zel::device
