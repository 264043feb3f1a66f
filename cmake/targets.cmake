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

# Makes `target` one of the project's: its sources get the warnings, and the
# headers of `folder` (from the repository's root, such as core or
# platform/win32), when given, become visible to it and, from a library, to
# the targets that link it. A target sees no other headers than those and
# the ones of the libraries it links, so an include across the layers of
# CONTRIBUTING.md does not compile. A folder's headers are published as
# links in <build>/headers/<target>/<folder>/, its files only: platform/'s
# interfaces come without platform/fake/ and platform/win32/. Every build
# looks at the folder again, so a new header needs no cmake run.
function(fader_target target)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL INTERFACE_LIBRARY)
        target_link_libraries(${target} PRIVATE fader_warnings)
    endif()
    if(NOT ARGN)
        return()
    endif()
    set(folder ${ARGN})
    get_filename_component(root ${CMAKE_CURRENT_FUNCTION_LIST_DIR} DIRECTORY)
    set(published ${PROJECT_BINARY_DIR}/headers/${target})
    file(REMOVE_RECURSE ${published})
    file(MAKE_DIRECTORY ${published}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS ${root}/${folder}/*.h ${root}/${folder}/*.inc)
    foreach(header IN LISTS headers)
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${published}/${folder}/${name} SYMBOLIC)
    endforeach()
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${target} INTERFACE ${published})
    elseif(type MATCHES "^(STATIC|OBJECT)_LIBRARY$")
        target_include_directories(${target} PUBLIC ${published})
    else()
        target_include_directories(${target} PRIVATE ${published})
    endif()
endfunction()
