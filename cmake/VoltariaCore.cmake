# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt-free core, the same for the desktop build and the page: the field
# in its rooms (field/CMakeLists.txt) and the languages. It links nothing
# from Qt. Needs voltaria_layer, Threads::Threads and ICU::uc.
macro(voltaria_add_core source_root)
  add_subdirectory(${source_root}/field ${PROJECT_BINARY_DIR}/field)
  add_library(voltaria_core STATIC)
  voltaria_layer(voltaria_core lang)
  target_link_libraries(voltaria_core PUBLIC voltaria_field_view PRIVATE ICU::uc)
  add_subdirectory(${source_root}/lang ${PROJECT_BINARY_DIR}/lang)
endmacro()
