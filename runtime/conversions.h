#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// No conversion depends on the locale. Each gives its result or raises a RuntimeError.
namespace runtime {

// Reads such texts as "-12 500,5" and "1.5e3"; a blank text is 0. A text that is not wholly a
// number is an error, and so is a number that no double can stand for.
double textToNumber(std::u16string_view text);

// Writes as "%.15G" does, but with a decimal comma and without a sign on zero.
std::u16string numberToText(double value);

// Ties go to the even neighbour, so that halves do not drift upward on average.
std::int32_t roundToInt32(double value);

}  // namespace runtime
