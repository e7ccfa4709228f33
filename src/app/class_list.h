// Prints the class registry: every component class scene data can name,
// with its fields and its operations callable by name.
#pragma once

namespace app {
void printClasses();
}  // namespace app
