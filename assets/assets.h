#pragma once

#include <span>

// Files of this folder, compiled into the program.
namespace assets {

extern const std::span<const unsigned char> diagram;
extern const std::span<const unsigned char> icon16;
extern const std::span<const unsigned char> icon32;

}  // namespace assets
