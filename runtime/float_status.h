#pragma once

#include <cfenv>

#include "runtime/error.h"

namespace runtime {

// The compiler does not know that arithmetic sets the status flags, so it may fold an operation or
// move it across a test. It can do neither past this volatile copy.
inline double pinned(double value) {
  const volatile double copy = value;
  return copy;
}

inline void clearFloatStatus() { std::feclearexcept(FE_ALL_EXCEPT); }

// Gives `result` back, unless a fault has been flagged since the status was last cleared.
// Pin the first operand, so that the operation cannot start early: tested(pinned(a) + b).
inline double tested(double result) {
  const double formed = pinned(result);
  if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0) raiseFloatFault();
  return formed;
}

}  // namespace runtime
