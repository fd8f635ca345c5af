#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/controls.h"
#include "runtime/description.h"

// The seam: a back end implements this file and the accessors in controls.h, for one thread.
namespace runtime {

class Window {
 public:
  virtual ~Window() = default;

  // Each new control lies beneath the earlier ones and follows them in the tab round.
  // Its description outlives the window. A label's caption is set by the form.
  virtual void addButton(const ControlDescription& control, std::function<void()> onClick) = 0;
  virtual std::shared_ptr<TextBox> addTextBox(const ControlDescription& control) = 0;
  virtual std::shared_ptr<Label> addLabel(const ControlDescription& control) = 0;
  virtual void addPictureBox(const ControlDescription& control) = 0;

  // Shows the window with the focus on its first control, and serves it until the program ends.
  virtual void run() = 0;

  // Shows plain text in a modal dialog that bears the window's caption.
  virtual void showError(std::u16string_view text) = 0;
};

std::unique_ptr<Window> createWindow(const FormDescription& form);

// Makes Window::run return once the current command has finished.
void endProgram();

}  // namespace runtime
