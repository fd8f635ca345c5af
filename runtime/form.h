#pragma once

#include <functional>
#include <map>
#include <memory>

#include "runtime/controls.h"
#include "runtime/description.h"
#include "runtime/window.h"

namespace runtime {

// The base of a program's window class, whose member functions are the commands.
class Form : public std::enable_shared_from_this<Form> {
 public:
  // Creates the project's form, fills `window` with its controls and wires their clicks.
  // `project` and `window` must outlive the form.
  static std::shared_ptr<Form> build(const Project& project, Window& window);

  virtual ~Form() = default;

 protected:
  // A command takes a control afresh in each statement, and keeps none.
  std::shared_ptr<TextBox> textBox(ControlName name) const { return textBoxes_.at(name); }
  std::shared_ptr<Label> label(ControlName name) const { return labels_.at(name); }

 private:
  void add(const ControlDescription& control, const Project& project, Window& window);

  std::map<ControlName, std::shared_ptr<TextBox>> textBoxes_;
  std::map<ControlName, std::shared_ptr<Label>> labels_;
};

// Runs a command with its form held. An error that stops it reaches `report` only after the
// command has let go of everything.
ResultCode guardCommand(Form& form, Command command,
                        const std::function<void(const RuntimeError&)>& report);

}  // namespace runtime
