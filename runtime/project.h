#pragma once

#include "runtime/description.h"

namespace runtime {

// Builds and shows the project's form, serves it on the calling thread, and ends the process.
[[noreturn]] void runProject(const Project& project);

}  // namespace runtime
