#pragma once

// Start-up and shut-down of the configuration library.

namespace zel::config {

// Enters the configuration classes in their class factories, under their
// class names and the names older files use. Runs once, when the library is
// loaded; later calls do nothing.
void registerClasses();

// Closes every open file, last first; called after the event loop ends.
void deInit();

} // namespace zel::config
