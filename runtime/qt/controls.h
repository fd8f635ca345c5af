#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "runtime/controls.h"

// The parent owns the widgets that these create.
namespace runtime::qt {

void createButton(QWidget& parent, const ControlDescription& control,
                  std::function<void()> onClick);
std::shared_ptr<TextBox> createTextBox(QWidget& parent, const ControlDescription& control);
std::shared_ptr<Label> createLabel(QWidget& parent, const ControlDescription& control);
void createPictureBox(QWidget& parent, const ControlDescription& control);

}  // namespace runtime::qt
