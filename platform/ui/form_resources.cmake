# Embeds the form resources (*.form) found in the given folders into a target: each file becomes a
# registration of its text under its base name, made when the module loads and undone when it unloads.
# Editing a resource or adding one re-runs the configuration, which rewrites only what changed.
# Folders after EXCLUDE are left out (a fixture module's resources, which only that module carries).
function(valmo_embed_forms target)
  cmake_parse_arguments(F "" "" "EXCLUDE" ${ARGN})
  set(forms)
  foreach(dir ${F_UNPARSED_ARGUMENTS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.form)
    list(APPEND forms ${found})
  endforeach()
  foreach(skip ${F_EXCLUDE})
    list(FILTER forms EXCLUDE REGEX "/${skip}/")
  endforeach()
  foreach(form ${forms})
    get_filename_component(name ${form} NAME_WE)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${form})
    file(READ ${form} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    set(cpp ${CMAKE_BINARY_DIR}/forms/${target}/${relative}.cpp)
    file(CONFIGURE OUTPUT ${cpp} CONTENT
"// Generated from @relative@: the form resource @name@, built into this module.
#include \"platform/ui/form_registry.h\"

namespace {
const unsigned char kText[] = {@bytes@0x00};
// Registered before the module's other static objects, so that what a module creates at its load finds it.
__attribute__((init_priority(1000))) const ui::FormResourceRegistration kRegistration(\"@name@\", kText,
                                                                                    sizeof kText - 1);
} // namespace
" @ONLY)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${form})
    target_sources(${target} PRIVATE ${cpp})
  endforeach()
endfunction()
