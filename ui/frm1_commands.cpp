#include "runtime/conversions.h"
#include "ui/frm1.h"

namespace ui {

using namespace core;
using namespace runtime;

void Frm1::exit() { endProgram(); }

void Frm1::calculate() {
  press_.S1 = textToNumber(textBox(Txt1)->text());
  press_.S2 = textToNumber(textBox(Txt2)->text());
  press_.m1 = textToNumber(textBox(Txt3)->text());
  press_.m2 = textToNumber(textBox(Txt4)->text());

  if (hasNoSolution(press_.S1, press_.m1)) {
    label(Lbl9)->setCaption(u"Решения");
    label(Lbl10)->setCaption(u"нет");
    return;
  }

  computeLoadPerArea(press_);
  label(Lbl9)->setCaption(numberToText(force(press_.p, press_.S1)));
  label(Lbl10)->setCaption(numberToText(force(press_.S2, press_.p)));
}

void Frm1::clear() {
  for (auto field : {Txt1, Txt2, Txt3, Txt4}) textBox(field)->setText(u"");
  for (auto box : {Lbl9, Lbl10}) label(box)->setCaption(u"");
}

}  // namespace ui
