# What makes the executable a Windows program in one file.
add_subdirectory(runtime/win32)

enable_language(RC)
configure_file(assets/resources.rc.in resources.rc @ONLY)
configure_file(assets/icon/icon.ico icon.ico COPYONLY)
add_library(resources OBJECT "${PROJECT_BINARY_DIR}/resources.rc")
set_property(SOURCE "${PROJECT_BINARY_DIR}/resources.rc"
             PROPERTY OBJECT_DEPENDS "${PROJECT_BINARY_DIR}/icon.ico")

set_target_properties(torvenika PROPERTIES OUTPUT_NAME "${PROGRAM_NAME}" WIN32_EXECUTABLE ON)
target_link_libraries(torvenika PRIVATE resources)
target_link_options(torvenika PRIVATE -s LINKER:--gc-sections,--dynamicbase,--nxcompat)
