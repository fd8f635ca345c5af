/*
 * Keeps the controls' texts in a map and records each access and error dialog, together with what
 * was held at that moment. Form::build fills the window through the add methods. The controls pass
 * their reads and writes on to get and set, which both go through access, the one place where a
 * failure is decided.
 */
#include "tests/unit/fake_window.h"

#include <cfenv>

using namespace runtime;

void runtime::endProgram() { FakeWindow::ended = true; }

class FakeWindow::FakeTextBox : public TextBox {
 public:
  FakeTextBox(FakeWindow& window, Name name) : TextBox(name), window_(window) {}

 private:
  ResultCode readText(std::u16string& text) const override { return window_.get(name(), text); }
  ResultCode writeText(std::u16string_view text) override { return window_.set(name(), text); }

  FakeWindow& window_;
};

class FakeWindow::FakeLabel : public Label {
 public:
  FakeLabel(FakeWindow& window, Name name) : Label(name), window_(window) {}

 private:
  ResultCode writeCaption(std::u16string_view text) override { return window_.set(name(), text); }

  FakeWindow& window_;
};

FakeWindow::FakeWindow(const Project& project) {
  ended = false;
  form_ = Form::build(project, *this);
}

void FakeWindow::click(Name button) {
  log.clear();
  holds.clear();
  clicks_.at(button)();
}

void FakeWindow::addButton(const ControlDescription& control, std::function<void()> onClick) {
  clicks_[control.name] = std::move(onClick);
}

std::shared_ptr<TextBox> FakeWindow::addTextBox(const ControlDescription& control) {
  auto textBox = std::make_shared<FakeTextBox>(*this, control.name);
  // Stored as a weak_ptr, so the window's own entry does not add to the use count that record
  // looks at.
  controls_[control.name] = textBox;
  return textBox;
}

std::shared_ptr<Label> FakeWindow::addLabel(const ControlDescription& control) {
  auto label = std::make_shared<FakeLabel>(*this, control.name);
  controls_[control.name] = label;
  return label;
}

void FakeWindow::showError(std::u16string_view text) { record(text); }

ResultCode FakeWindow::get(Name control, std::u16string& text) {
  // The text is handed over even if the access then fails, so only the code tells of the failure.
  text = texts[control];
  return access(u"get ", control);
}

ResultCode FakeWindow::set(Name control, std::u16string_view text) {
  const ResultCode code = access(u"set ", control);
  // A failed write is logged but leaves the old text, as the tests of partial results expect.
  if (code >= 0) texts[control] = text;
  return code;
}

// As awkward as a toolkit may be: it leaves float faults flagged, and succeeds with a code above 0.
ResultCode FakeWindow::access(std::u16string verb, Name control) {
  record(verb.append(control.text));
  std::feraiseexcept(FE_INVALID | FE_OVERFLOW);
  // The entry just recorded is compared whole, so "set Lbl1" would not match "set Lbl10".
  return log.back() == failingAccess ? -5 : 1;
}

void FakeWindow::record(std::u16string_view event) {
  log.emplace_back(event);
  // form_ itself accounts for one reference, so a second one must belong to the running command.
  std::u16string& held = holds.emplace_back(form_.use_count() > 1 ? u"form" : u"");
  for (const auto& [name, control] : controls_) {
    if (control.use_count() > 1) held.append(u" ").append(name.text);
  }
}
