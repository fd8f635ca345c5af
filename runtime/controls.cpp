#include "runtime/controls.h"

#include "runtime/float_status.h"

namespace runtime {

void Control::check(ResultCode code, Interface interfaceId, Member member) const {
  // The toolkit's own arithmetic must not count as a fault of the command.
  clearFloatStatus();
  if (code < 0) raiseAccessError(code, name().text, interfaceId, member);
}

std::u16string TextBox::text() const {
  std::u16string text;
  check(readText(text), Interface::TextBox, Member::GetText);
  return text;
}

void TextBox::setText(std::u16string_view text) {
  check(writeText(text), Interface::TextBox, Member::SetText);
}

void Label::setCaption(std::u16string_view caption) {
  check(writeCaption(caption), Interface::Label, Member::SetCaption);
}

}  // namespace runtime
