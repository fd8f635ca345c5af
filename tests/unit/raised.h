#pragma once

#include <optional>

#include "runtime/error.h"

// The kind of error that `action` raises, if it raises one.
std::optional<runtime::ErrorKind> raised(const auto& action) {
  try {
    action();
  } catch (const runtime::RuntimeError& error) {
    return error.kind;
  }
  return std::nullopt;
}
