#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/form.h"

// A back end without a screen, which keeps a record of what the commands do to it.
class FakeWindow : public runtime::Window {
 public:
  using Name = runtime::ControlName;
  using Log = std::vector<std::u16string>;

  explicit FakeWindow(const runtime::Project& project);

  void click(Name button);
  const runtime::Form& form() const { return *form_; }

  std::map<Name, std::u16string> texts;
  std::u16string failingAccess;  // such as "set Lbl9"
  Log log;                       // the accesses and error dialogs of the last click
  Log holds;                     // what the command held at each of those
  static inline bool ended = false;

 private:
  class FakeTextBox;
  class FakeLabel;

  void addButton(const runtime::ControlDescription&, std::function<void()> onClick) override;
  std::shared_ptr<runtime::TextBox> addTextBox(const runtime::ControlDescription&) override;
  std::shared_ptr<runtime::Label> addLabel(const runtime::ControlDescription&) override;
  void addPictureBox(const runtime::ControlDescription&) override {}
  void run() override {}
  void showError(std::u16string_view text) override;

  runtime::ResultCode get(Name control, std::u16string& text);
  runtime::ResultCode set(Name control, std::u16string_view text);
  runtime::ResultCode access(std::u16string verb, Name control);
  void record(std::u16string_view event);

  std::map<Name, std::function<void()>> clicks_;
  std::map<Name, std::weak_ptr<runtime::Control>> controls_;
  std::shared_ptr<runtime::Form> form_;
};
