# The programs look for an asset beside their bin/ folder: first in generated/, then in assets/.

set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

add_custom_target(gorvane_assets ALL)

# Runs COMMAND to fill part of generated/ whenever a file matching one of the INPUTS patterns changes.
function(generate_assets name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;INPUTS;DEPENDS")
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${arg_INPUTS})
  set(stamp ${CMAKE_BINARY_DIR}/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${arg_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${inputs} ${arg_DEPENDS}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Generating ${name}" VERBATIM)
  add_custom_target(generate_${name} DEPENDS ${stamp})
  add_dependencies(gorvane_assets generate_${name})
endfunction()

# Each generator under tools/ describes its own step.
file(GLOB generators CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*/Generate.cmake)
foreach(generator ${generators})
  include(${generator})
endforeach()
