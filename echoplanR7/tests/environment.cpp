// The logger writes nothing until it is started; failures of the tests show
// its lines.
#include "ylib/logger.h"

#include <gtest/gtest.h>

namespace {

class LoggerEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { zel::logger::setLevel(zel::logger::LevelWarn); }
};

[[maybe_unused]] ::testing::Environment* const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new LoggerEnvironment);

} // namespace
