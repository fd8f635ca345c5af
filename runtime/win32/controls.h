#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>

#include "runtime/controls.h"
#include "runtime/win32/drawing.h"

namespace runtime::win32 {

// What the parent keeps about a control, in order to paint it and to deliver its clicks.
struct Child {
  const ControlDescription& control;
  OwnedFont font{};
  std::function<void()> onClick{};
};

struct Parent {
  HWND handle = nullptr;
  std::map<HWND, Child> children;
};

void createButton(Parent& parent, const ControlDescription& control, std::function<void()> onClick);
std::shared_ptr<TextBox> createTextBox(Parent& parent, const ControlDescription& control);
std::shared_ptr<Label> createLabel(Parent& parent, const ControlDescription& control);
void createPictureBox(Parent& parent, const ControlDescription& control);

}  // namespace runtime::win32
