#pragma once

#include <string>

#include "runtime/error.h"

namespace ui {

// What the user is told about an error that stopped a command.
std::u16string errorText(const runtime::RuntimeError& error);

}  // namespace ui
