# SPDX-License-Identifier: GPL-3.0-or-later
# Layers, each a library that sees only itself and the layers below it:
#   core (field in its rooms, lang) -> ui -> windows -> app (main window) -> programs
# A layer's headers are reached through a folder of the build tree that links
# to its source folders alone, so an include that reaches up finds no file.
# The desktop build and the page's build both take their layers from here.
function(voltaria_layer target)
  cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH source_root)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source_root}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
