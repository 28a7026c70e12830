#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

StepCreator::~StepCreator() = default;

} // namespace datasource
} // namespace zel
