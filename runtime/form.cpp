#include "runtime/form.h"

namespace runtime {

std::shared_ptr<Form> Form::build(const Project& project, Window& window) {
  auto form = project.form.create();
  // Labels come last, so that they lie beneath the rest. They are not in the tab round.
  for (const bool labels : {false, true}) {
    for (const auto& control : project.form.controls) {
      if ((control.kind == ControlKind::Label) == labels) form->add(control, project, window);
    }
  }
  return form;
}

void Form::add(const ControlDescription& control, const Project& project, Window& window) {
  switch (control.kind) {
    case ControlKind::Button:
      window.addButton(control, [this, &control, &project, &window] {
        guardCommand(*this, control.click, [&](const RuntimeError& error) {
          window.showError(project.errorText(error));
        });
      });
      break;
    case ControlKind::TextBox: textBoxes_[control.name] = window.addTextBox(control); break;
    case ControlKind::Label:
      labels_[control.name] = window.addLabel(control);
      label(control.name)->setCaption(control.caption);
      break;
    case ControlKind::PictureBox: window.addPictureBox(control); break;
  }
}

ResultCode guardCommand(Form& form, Command command,
                        const std::function<void(const RuntimeError&)>& report) {
  try {
    const auto hold = form.shared_from_this();
    std::invoke(command, hold);
    return success;
  } catch (const RuntimeError& error) {
    report(error);
    return failure;
  }
}

}  // namespace runtime
