#include "runtime/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/error.h"

namespace runtime {
namespace {

constexpr std::u16string_view whiteSpace =
    u" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009"
    u"\u200A\u2028\u2029\u202F\u205F\u3000";
constexpr std::u16string_view groupSeparators = u" \u00A0\u202F\u2009";
constexpr std::u16string_view minusSigns = u"-\u2212";

std::u16string_view trimmed(std::u16string_view text) {
  const auto first = text.find_first_not_of(whiteSpace);
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

// Checks a number as a person writes it, and respells it as std::from_chars reads it.
class NumberScanner {
 public:
  explicit NumberScanner(std::u16string_view text) : rest_(text) {}

  bool scan() { return mantissa() && exponent() && rest_.empty(); }
  const std::string& spelling() const { return spelling_; }

 private:
  bool mantissa() {
    sign();
    // "0 500" is a mistyped "0,500": nobody groups the digits of five hundred that way.
    const bool leadingZero = rest_.starts_with(u'0');
    const auto whole = digits();
    while (skip(groupSeparators)) {
      if (leadingZero || whole == 0 || whole > 3 || digits() != 3) return false;
    }
    if (!skip(u",.")) return whole > 0;
    spelling_ += '.';
    return whole + digits() > 0;
  }

  bool exponent() {
    if (!skip(u"eE")) return true;
    spelling_ += 'e';
    sign();
    return digits() > 0;
  }

  void sign() {
    if (!skip(u"+") && skip(minusSigns)) spelling_ += '-';
  }

  std::size_t digits() {
    const auto run = rest_.substr(0, rest_.find_first_not_of(u"0123456789"));
    for (const char16_t digit : run) spelling_ += static_cast<char>(digit);
    rest_.remove_prefix(run.size());
    return run.size();
  }

  bool skip(std::u16string_view anyOf) {
    if (rest_.empty() || anyOf.find(rest_.front()) == std::u16string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::u16string_view rest_;
  std::string spelling_;
};

}  // namespace

double textToNumber(std::u16string_view text) {
  text = trimmed(text);
  if (text.empty()) return 0;

  NumberScanner scanner(text);
  if (!scanner.scan()) throw RuntimeError{ErrorKind::NotANumber, std::u16string(text)};

  const std::string& spelling = scanner.spelling();
  double value = 0;
  if (std::from_chars(spelling.data(), spelling.data() + spelling.size(), value).ec != std::errc{})
    throw RuntimeError{ErrorKind::NumberOutOfRange, std::u16string(text)};
  return value;
}

std::u16string numberToText(double value) {
  if (value == 0) return u"0";

  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::general, 15);
  std::u16string text(buffer.data(), written.ptr);
  std::ranges::transform(text, text.begin(), [](char16_t symbol) {
    if (symbol == u'.') return u',';
    return symbol >= u'a' ? static_cast<char16_t>(symbol - u'a' + u'A') : symbol;
  });
  return text;
}

std::int32_t roundToInt32(double value) {
  using Limits = std::numeric_limits<std::int32_t>;
  const double whole = std::nearbyint(value);
  if (whole >= Limits::min() && whole <= Limits::max()) return static_cast<std::int32_t>(whole);
  throw RuntimeError{ErrorKind::IntegerOutOfRange, numberToText(value)};
}

}  // namespace runtime
