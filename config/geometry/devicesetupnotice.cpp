/*
 * Holds a single receiver for the whole process in an atomic pointer; send() loads it once, so the
 * test and the call use the same receiver.
 */
#include "config/geometry/devicesetupnotice.h"

#include <atomic>

namespace zel::config {

namespace {
std::atomic<DeviceSetupNotice::Receiver> gReceiver{nullptr};
} // namespace

void DeviceSetupNotice::install(Receiver receiver)
{
    gReceiver.store(receiver);
}

void DeviceSetupNotice::send(const param::Param* leaf)
{
    if (const Receiver receiver = gReceiver.load())
        receiver(leaf);
}

} // namespace zel::config
