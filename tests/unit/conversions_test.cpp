/*
 * Checks how text becomes a number, how a number becomes text, and how a double is rounded to 32
 * bits, mostly at the edges of what is accepted. Each test walks through a table, and a failing
 * row is reported by its name or value. Results are compared exactly and not within a tolerance,
 * because the last bit counts.
 */
#include "runtime/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "tests/unit/raised.h"

namespace {

using namespace runtime;

// Serves both directions: the text is the input when reading and the expected output when writing.
struct Spelling {
  const char* name;
  std::u16string text;
  double number;
};

TEST(TextToNumber, ReadsNumbersAsPeopleWriteThem) {
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one, ending in
  // 992. A single 1 after 900 zeros lifts it above the half, to 994, so no digit may be ignored
  // however far out it stands.
  const std::vector<Spelling> cases = {
      {"empty", u"", 0},
      {"blank", u" \t\u00A0", 0},
      {"white space around", u"\u00A0 12\t\r\n", 12},
      {"comma", u"2,5", 2.5},
      {"point", u"2.5", 2.5},
      {"no whole part", u",5", 0.5},
      {"no fraction", u"5.", 5},
      {"leading zeros", u"007", 7},
      {"plus", u"+3", 3},
      {"hyphen", u"-3", -3},
      {"minus sign", u"\u22123", -3},
      {"exponent", u"1,5E+3", 1500},
      {"negative exponent", u"25e\u22122", 0.25},
      {"groups", u"12 500,5", 12500.5},
      {"groups with special spaces", u"1\u00A0000\u202F000\u2009000", 1e9},
      {"a tie rounds to even", u"9007199254740993", 9007199254740992.0},
      {"a far digit breaks the tie", u"9007199254740993," + std::u16string(900, u'0') + u"1",
       9007199254740994.0},
      {"largest", u"1,7976931348623157e308", 1.7976931348623157e308},
      {"smallest", u"5e-324", 5e-324},
      {"zero with a huge exponent", u"0e999", 0},
  };
  for (const auto& [name, text, number] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(textToNumber(text), number);
  }
}

TEST(TextToNumber, TakesNoSlipForANumber) {
  using namespace std::literals;
  // The s suffix keeps the null character in "1\0"; without it the text would be a plain, valid 1.
  // U+0131 has the low byte 0x31, the code of the digit 1, and would pass if characters were
  // narrowed first.
  const std::map<std::string, std::vector<std::u16string>> cases = {
      {"trailing letters", {u"12кг", u"1\0"s}},
      {"Cyrillic letters for 0 and e", {u"1О", u"1е5"}},
      {"a letter whose low byte is a digit", {u"\u0131"}},
      {"two separators", {u"1,2,3", u"1.000,5"}},
      {"no digits", {u"-", u",", u"e5"}},
      {"stray signs", {u"+-1", u"--1", u"5-"}},
      {"stray spaces", {u"- 500", u"1 ,5", u"1,000 5", u"1 e2", u"1  000", u"1\t000"}},
      {"wrong groups", {u"1 2", u"12 50", u"1 0000", u"1234 567", u"0 500"}},
      {"broken exponent", {u"1e", u"1e+", u"1e2,5"}},
      {"what only a programmer writes", {u"inf", u"nan", u"0x10"}},
  };
  for (const auto& [name, slips] : cases) {
    SCOPED_TRACE(name);
    for (const auto& text : slips) {
      EXPECT_EQ(raised([&] { textToNumber(text); }), ErrorKind::NotANumber)
          << testing::PrintToString(text);
    }
  }
}

TEST(TextToNumber, RefusesWhatNoDoubleCanStandFor) {
  // 2e-324 is less than half the smallest double and would round to zero, unlike the 5e-324
  // accepted above. The last exponent is 2^64 + 1, which a 64-bit counter that wraps would take
  // for 1.
  for (const std::u16string text : {u"1,8e308", u"-1e999", u"2e-324", u"1e18446744073709551617"}) {
    EXPECT_EQ(raised([&] { textToNumber(text); }), ErrorKind::NumberOutOfRange)
        << testing::PrintToString(text);
  }
}

TEST(NumberToText, WritesFifteenDigitsWithAComma) {
  // Fifteen significant digits hide the sixteenth of 98.10000000000001. The exponent form starts
  // at 1e15 and below 1e-4.
  const std::vector<Spelling> cases = {
      {"whole", u"981", 981},
      {"binary noise is hidden", u"98,1", 98.10000000000001},
      {"last digit is rounded", u"0,666666666666667", 2.0 / 3},
      {"negative zero", u"0", -0.0},
      {"largest without an exponent", u"999999999999999", 999999999999999},
      {"large", u"1E+15", 1e15},
      {"smallest without an exponent", u"0,0001", 1e-4},
      {"small", u"9,81E-05", 9.81e-5},
      {"longest", u"-1,23456789012345E-299", -1.23456789012345e-299},
  };
  for (const auto& [name, text, number] : cases) EXPECT_EQ(numberToText(number), text) << name;
}

TEST(RoundToInt32, RoundsToNearestWithTiesToEven) {
  // The last two rows lie outside the range but round into it: -2147483648.5 is a tie and goes to
  // the even -2147483648.
  const std::vector<std::pair<double, std::int32_t>> cases = {
      {2.4, 2},
      {2.6, 3},
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-3.5, -4},
      {2147483647.4, INT32_MAX},
      {-2147483648.5, INT32_MIN},
  };
  for (const auto& [value, whole] : cases) EXPECT_EQ(roundToInt32(value), whole) << value;
}

TEST(RoundToInt32, RefusesWhatDoesNotFit) {
  // 2147483647.5 is a tie too, but its even neighbour is 2147483648, one too many.
  for (const double value : {2147483647.5, -2147483648.6, HUGE_VAL, std::nan("")}) {
    EXPECT_EQ(raised([&] { roundToInt32(value); }), ErrorKind::IntegerOutOfRange) << value;
  }
}

}  // namespace
