#pragma once

#include <string>
#include <string_view>

#include "runtime/description.h"
#include "runtime/error.h"

// The controls as a command sees them. A back end supplies the private accessors; the public ones
// then clear the float status and raise an error for a negative result code.
namespace runtime {

class Control {
 public:
  explicit Control(ControlName name) : name_(name) {}
  virtual ~Control() = default;

 protected:
  ControlName name() const { return name_; }
  void check(ResultCode code, Interface interfaceId, Member member) const;

 private:
  ControlName name_;
};

class TextBox : public Control {
 public:
  using Control::Control;

  std::u16string text() const;
  void setText(std::u16string_view text);

 private:
  virtual ResultCode readText(std::u16string& text) const = 0;
  virtual ResultCode writeText(std::u16string_view text) = 0;
};

class Label : public Control {
 public:
  using Control::Control;

  void setCaption(std::u16string_view caption);

 private:
  virtual ResultCode writeCaption(std::u16string_view caption) = 0;
};

}  // namespace runtime
