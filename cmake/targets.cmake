# What makes a target one of the project's own.

# The project's warnings, on its own sources only: GoogleTest, which the
# cross builds compile from /usr/src/googletest, keeps its own.
add_library(fader_warnings INTERFACE)
target_compile_options(fader_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                -Wno-sign-conversion)
# GCC 12 reports false overlaps inside std::string concatenation (its bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(fader_warnings INTERFACE -Wno-restrict)
endif()
if(FADER_WERROR)
    target_compile_options(fader_warnings INTERFACE -Werror)
endif()

# Makes `target` one of the project's: its sources get the warnings.
function(fader_target target)
    target_link_libraries(${target} PRIVATE fader_warnings)
endfunction()
