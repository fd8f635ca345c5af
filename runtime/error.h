#pragma once

#include <cstdint>
#include <string>

namespace runtime {

// The outcome of a property access or of a command; negative on failure.
using ResultCode = std::int32_t;
inline constexpr ResultCode success = 0;
inline constexpr ResultCode failure = -1;

enum class Interface { TextBox, Label };
enum class Member { GetText, SetText, SetCaption };

struct FailedAccess {
  ResultCode code;
  Interface interfaceId;
  Member member;

  bool operator==(const FailedAccess&) const = default;
};

enum class ErrorKind {
  NotANumber,
  NumberOutOfRange,
  IntegerOutOfRange,
  DivisionByZero,
  DivisionOverflow,
  FloatFault,
  AccessFailed,
};

// The one exception type. It stops a command, and only guardCommand catches it.
struct RuntimeError {
  ErrorKind kind;
  std::u16string subject{};  // the text, number or control at fault, where there is one
  FailedAccess access{};     // for AccessFailed only
};

[[noreturn]] inline void raiseFloatFault() { throw RuntimeError{ErrorKind::FloatFault}; }

[[noreturn]] inline void raiseAccessError(ResultCode code, std::u16string_view control,
                                          Interface interfaceId, Member member) {
  throw RuntimeError{ErrorKind::AccessFailed, std::u16string(control), {code, interfaceId, member}};
}

}  // namespace runtime
