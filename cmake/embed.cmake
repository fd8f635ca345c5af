# Compiles the bytes of `file` into `target`, as the `assets::<name>` that assets.h declares.
function(embed target name file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE ".." "0x\\0," bytes "${hex}")
  file(CONFIGURE OUTPUT "${name}.cpp" CONTENT [[
#include "assets/assets.h"
static constexpr unsigned char bytes[] = {@bytes@};
constinit const std::span<const unsigned char> assets::@name@ = bytes;
]] @ONLY)
  target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
endfunction()
