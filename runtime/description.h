#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// What a program tells the runtime about itself. It is plain data, built once.
namespace runtime {

class Form;
struct RuntimeError;

using Bytes = std::span<const unsigned char>;
using Command = void (Form::*)();

struct Rect {
  int left, top, width, height;
};

// 0x00BBGGRR, or a system colour's index with the top bit set.
using Colour = std::uint32_t;
inline constexpr Colour systemColourBit = 0x80000000;
inline constexpr Colour black = 0x00000000;
inline constexpr Colour white = 0x00FFFFFF;
inline constexpr Colour formColour = 0x00F0F0F0;

enum class FontStyle { Regular, Bold, Italic };
enum class CharacterSet { Ansi = 0, Default = 1, Russian = 204 };

struct Font {
  std::u16string_view face{};     // empty for the platform's own
  std::u16string_view standIn{};  // used where the face is not installed
  double points = 9;
  FontStyle style = FontStyle::Regular;
  CharacterSet characterSet = CharacterSet::Default;
};

// The elements of a control array share a name and differ in their index.
struct ControlName {
  constexpr ControlName(const char16_t* name, int element = 0) : text(name), index(element) {}
  // NOLINTNEXTLINE(modernize-use-nullptr): it takes the implicit comparison with 0 for a pointer.
  auto operator<=>(const ControlName&) const = default;

  std::u16string_view text;
  int index;
};

enum class ControlKind { Button, TextBox, Label, PictureBox };

struct ControlDescription {
  ControlKind kind;
  ControlName name;
  Rect box;  // twips, from the top-left corner of the client area
  std::u16string_view caption{};
  Colour textColour = black;
  Colour backColour = white;
  Font font{};
  Bytes picture{};  // a BMP file
  Command click = nullptr;
};

struct FormDescription {
  std::u16string_view name;
  std::u16string_view caption;
  std::span<const Bytes> icon;                   // a PNG file for each size
  Rect clientArea;                               // twips
  std::span<const ControlDescription> controls;  // in tab order; the first has the first focus
  std::shared_ptr<Form> (*create)();
};

struct Project {
  FormDescription form;
  std::u16string (*errorText)(const RuntimeError&);
};

template <class ItsForm>
constexpr ControlDescription button(ControlName name, std::u16string_view caption, Rect box,
                                    Colour face, Font font, void (ItsForm::*click)()) {
  return {.kind = ControlKind::Button,
          .name = name,
          .box = box,
          .caption = caption,
          .backColour = face,
          .font = font,
          .click = static_cast<Command>(click)};
}

constexpr ControlDescription textBox(ControlName name, Rect box) {
  return {.kind = ControlKind::TextBox, .name = name, .box = box};
}

constexpr ControlDescription label(ControlName name, std::u16string_view caption, Rect box,
                                   Colour text, Font font) {
  return {.kind = ControlKind::Label,
          .name = name,
          .box = box,
          .caption = caption,
          .textColour = text,
          .backColour = formColour,
          .font = font};
}

constexpr ControlDescription filledLabel(ControlName name, Rect box, Colour back) {
  return {.kind = ControlKind::Label, .name = name, .box = box, .backColour = back};
}

constexpr ControlDescription pictureBox(ControlName name, Rect box, Bytes picture) {
  return {.kind = ControlKind::PictureBox, .name = name, .box = box, .picture = picture};
}

}  // namespace runtime
