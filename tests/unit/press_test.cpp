/*
 * Checks the press arithmetic without any window: the test for no solution, the load per area and
 * the forces. Float faults show up as sticky status flags, so the fixture clears them before each
 * test, and tests that provoke faults in a loop clear them for each row as well.
 */
#include "core/press.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/float_status.h"
#include "tests/unit/raised.h"

namespace {

using namespace core;
using namespace runtime;

class Press : public testing::Test {
  void SetUp() override { clearFloatStatus(); }
};

TEST_F(Press, HasNoSolutionOnlyWhenS1ExceedsM1) {
  EXPECT_TRUE(hasNoSolution(5, 3));
  EXPECT_FALSE(hasNoSolution(3, 3));
  EXPECT_FALSE(hasNoSolution(-8, -7));
}

TEST_F(Press, GivesTheLoadPerAreaAndBothForces) {
  struct Case {
    const char* name;
    double S1, S2, m1, m2, p, F1, F2;
  };
  // In the third row -7 / 2 = -3.5 becomes -3, not -4. In the fourth, 2.8 rounds to 3 and 0.75 to
  // 1, so p is 3; rounding the terms first would give 2 / 0.
  const std::vector<Case> cases = {
      {"exact quotient", 2, 8, 10, 40, 5, 98.10000000000001, 392.40000000000003},
      {"remainder dropped", 5, 10, 20, 30, 3, 147.15, 294.3},
      {"truncated toward zero", -8, 10, -7, 0, -3, 235.44, -294.3},
      {"sums rounded, not their terms", 0.25, 0.5, 1.4, 1.4, 3, 7.3575, 14.715},
      {"gravity multiplied last", 0.6, 0.4, 1, 2, 3, 17.657999999999998, 11.772000000000002},
      {"most negative p", 0, 1, 0, -2147483648.0, -2147483648.0, 0, -21066814586.88},
      {"underflow is no fault", 5e-324, 1, 1, 0, 1, 5e-323, 9.81},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    PressState press{.m1 = row.m1, .m2 = row.m2, .S1 = row.S1, .S2 = row.S2};
    computeLoadPerArea(press);
    EXPECT_EQ(press.p, row.p);
    EXPECT_EQ(force(press.p, press.S1), row.F1);
    EXPECT_EQ(force(press.S2, press.p), row.F2);
  }
}

TEST_F(Press, KeepsTheOldLoadPerAreaOnAnError) {
  struct Case {
    const char* name;
    double S1, S2, m1, m2;
    ErrorKind error;
  };
  // An area sum of 0.5 is a tie and rounds to the even 0, hence the division by zero. Where both
  // sums are bad, the load sum decides the error, since it is rounded first.
  const std::vector<Case> cases = {
      {"all zero", 0, 0, 0, 0, ErrorKind::DivisionByZero},
      {"area sum rounds to zero", 0.25, 0.25, 5, 1, ErrorKind::DivisionByZero},
      {"quotient does not fit", -5, 4, 0, -2147483648.0, ErrorKind::DivisionOverflow},
      {"load sum does not fit", 1, 1, 2e9, 2e9, ErrorKind::IntegerOutOfRange},
      {"area sum does not fit", 1, 3e9, 1, 1, ErrorKind::IntegerOutOfRange},
      {"load sum overflows", 1, 1, 1e308, 1e308, ErrorKind::FloatFault},
      {"area sum overflows", -1e308, -1e308, 1, 1, ErrorKind::FloatFault},
      {"load sum fails first", -1e308, -1e308, 3e9, 0, ErrorKind::IntegerOutOfRange},
      {"S1 is not a number", std::nan(""), 1, 1, 1, ErrorKind::FloatFault},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    clearFloatStatus();
    // No row could compute this 7, so finding it afterwards proves that p was not written.
    PressState press{.m1 = row.m1, .m2 = row.m2, .S1 = row.S1, .S2 = row.S2, .p = 7};
    // Shows that the row would get past the check for no solution. A comparison with NaN is false,
    // so NaN gets past it too.
    EXPECT_FALSE(hasNoSolution(press.S1, press.m1));
    EXPECT_EQ(raised([&] { computeLoadPerArea(press); }), row.error);
    EXPECT_EQ(press.p, 7);
  }
}

TEST_F(Press, FaultsOnAForceThatOverflows) {
  EXPECT_EQ(raised([] { force(1, 1e308); }), ErrorKind::FloatFault);
}

// A flag left over from earlier work counts as a fault of the calculation, even for 1 * 1. Whoever
// calls force has to clear the status beforehand.
TEST_F(Press, FaultsOnAFlagThatWasAlreadySet) {
  for (const int flag : {FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW}) {
    clearFloatStatus();
    std::feraiseexcept(flag);
    EXPECT_EQ(raised([] { force(1, 1); }), ErrorKind::FloatFault) << flag;
  }
}

}  // namespace
