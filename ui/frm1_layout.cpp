#include <array>

#include "assets/assets.h"
#include "ui/frm1.h"

namespace ui {
namespace {

using namespace runtime;

constexpr Colour red = 0x000000FF;
constexpr Colour green = 0x0000FF00;
constexpr Colour blue = 0x00FF0000;
constexpr Colour highlight = systemColourBit | 20;

constexpr Font calibri(double points, FontStyle style, CharacterSet set = CharacterSet::Russian) {
  return {u"Calibri", u"Carlito", points, style, set};
}

constexpr Font bold = calibri(15.75, FontStyle::Bold);
constexpr Font italic = calibri(14.25, FontStyle::Italic);
constexpr Font italicAnsi = calibri(14.25, FontStyle::Italic, CharacterSet::Ansi);
constexpr Font smallItalic = calibri(12, FontStyle::Italic);

// clang-format off
const std::array controls = {
  //          name           caption        left   top  width height
  button     (u"Cmd1",       u"Выход",     {7800, 7320, 2295,  495}, red,   bold, &Frm1::exit),
  pictureBox (u"Picture1",                 {   0,    0, 7455, 7215}, assets::diagram),
  label      (u"Lbl1",       u"S1=",       {8160,  960,  615,  615}, blue,  italicAnsi),
  textBox    (Txt1,                        {8760,  960,  855,  285}),
  textBox    (Txt2,                        {8760, 1560,  855,  285}),
  textBox    (Txt3,                        {8760, 2160,  855,  285}),
  textBox    (Txt4,                        {8760, 2760,  855,  285}),
  label      (u"Lbl2",       u"S2=",       {8160, 1560,  615,  615}, red,   italic),
  label      (u"Lbl3",       u"m1=",       {8160, 2160,  615,  615}, blue,  italic),
  label      (u"Lb4",        u"m2=",       {8160, 2760,  615,  495}, red,   italic),
  label      (u"Lbl5",       u"см2",       {9720,  960,  495,  255}, blue,  smallItalic),
  label      (u"Lbl6",       u"см2",       {9720, 1560,  495,  255}, red,   smallItalic),
  label      (u"Lbl7",       u"кг",        {9720, 2160,  375,  255}, blue,  smallItalic),
  label      (u"Lbl8",       u"кг",        {9720, 2760,  375,  255}, red,   smallItalic),
  button     (u"Cmd2",       u"Вычислить", {7800, 6480, 2295,  495}, green, bold, &Frm1::calculate),
  filledLabel(Lbl9,                        {8400, 3840, 1815,  975}, highlight),
  filledLabel(Lbl10,                       {8400, 5160, 1815,  975}, highlight),
  label      ({u"Lbl11", 0}, u"F1",        {7920, 4080,  375,  495}, black, bold),
  label      ({u"Lbl11", 1}, u"F1",        {   0,    0,  375,  495}, black, bold),
  label      (u"Lbl12",      u"F2",        {7920, 5400,  375,  495}, black, bold),
  button     (u"Cmd3",       u"Очистка",   {5160, 7320, 2295,  495}, blue,  bold, &Frm1::clear),
};
// clang-format on

const std::array icon = {assets::icon16, assets::icon32};

}  // namespace

FormDescription Frm1::description() {
  return {.name = u"Frm1",
          .caption = u"Торвеника",
          .icon = icon,
          .clientArea = {0, 0, 10215, 8100},
          .controls = controls,
          .create = []() -> std::shared_ptr<Form> { return std::make_shared<Frm1>(); }};
}

}  // namespace ui
