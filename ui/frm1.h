#pragma once

#include "core/press.h"
#include "runtime/form.h"

namespace ui {

// The controls that the commands touch.
inline constexpr runtime::ControlName Txt1 = u"Txt1", Txt2 = u"Txt2", Txt3 = u"Txt3",
                                      Txt4 = u"Txt4", Lbl9 = u"Lbl9", Lbl10 = u"Lbl10";

class Frm1 : public runtime::Form {
 public:
  static runtime::FormDescription description();

  void exit();
  void calculate();
  void clear();

  const core::PressState& press() const { return press_; }

 private:
  core::PressState press_;
};

}  // namespace ui
