#include "core/press.h"

#include <cstdint>
#include <limits>

#include "runtime/conversions.h"
#include "runtime/error.h"
#include "runtime/float_status.h"

namespace core {
namespace {

using namespace runtime;

constexpr double gravity = 9.81;

std::int32_t divide(std::int32_t dividend, std::int32_t divisor) {
  if (divisor == 0) throw RuntimeError{ErrorKind::DivisionByZero};
  if (divisor == -1 && dividend == std::numeric_limits<std::int32_t>::min())
    throw RuntimeError{ErrorKind::DivisionOverflow};
  return dividend / divisor;
}

}  // namespace

// A NaN compares false and flags an invalid operation, which the next status test finds.
bool hasNoSolution(double S1, double m1) { return pinned(S1) > m1; }

void computeLoadPerArea(PressState& press) {
  const std::int32_t load = roundToInt32(tested(pinned(press.m2) + press.m1));
  const std::int32_t area = roundToInt32(tested(pinned(press.S2) + press.S1));
  press.p = divide(load, area);
}

double force(double left, double right) { return tested((pinned(left) * right) * gravity); }

}  // namespace core
