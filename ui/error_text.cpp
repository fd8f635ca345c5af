#include "ui/error_text.h"

#include "runtime/conversions.h"

namespace ui {
namespace {

using namespace runtime;

std::u16string quoted(std::u16string text) {
  constexpr std::size_t longest = 40;
  if (text.size() > longest) {
    const bool splitsSurrogatePair = (text[longest] & 0xFC00) == 0xDC00;
    text.resize(splitsSurrogatePair ? longest - 1 : longest);
    text += u'…';
  }
  return u"«" + text + u"»";
}

std::u16string accessText(const std::u16string& control, const FailedAccess& access) {
  std::u16string text = u"Не удалось ";
  text += access.member == Member::GetText ? u"прочитать текст " : u"изменить текст ";
  text += access.interfaceId == Interface::TextBox ? u"поля " : u"надписи ";
  return text + control + u" (код " + numberToText(access.code) + u").";
}

}  // namespace

std::u16string errorText(const RuntimeError& error) {
  switch (error.kind) {
    case ErrorKind::NotANumber: return quoted(error.subject) + u" — не число.";
    case ErrorKind::NumberOutOfRange:
      return quoted(error.subject) + u" — число слишком велико или слишком близко к нулю.";
    case ErrorKind::IntegerOutOfRange:
      return u"Сумма масс или площадей равна " + error.subject +
             u", а должна лежать в пределах от -2147483648 до 2147483647.";
    case ErrorKind::DivisionByZero:
      return u"Сумма площадей S1 + S2 округляется до нуля: деление невозможно.";
    case ErrorKind::DivisionOverflow:
      return u"Частное от деления m1 + m2 на S1 + S2 слишком велико.";
    case ErrorKind::FloatFault:
      return u"Числа слишком велики: при вычислении произошло переполнение.";
    case ErrorKind::AccessFailed: return accessText(error.subject, error.access);
  }
  return {};
}

}  // namespace ui
