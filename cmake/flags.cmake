# Flags for every file the trees compile, GoogleTest's sources among them.
# The project's warnings are not here but on its own targets (targets.cmake).
#
# The fades must round every operation exactly in single or double precision,
# so fused multiply-add is off everywhere and 32-bit x86 uses SSE2 instead of
# the x87 stack with its wider intermediates. These stay global, the simplest
# way for no file of ours to miss them; on GoogleTest they change no warning,
# and its own floating-point comparisons (EXPECT_NEAR's) then round as ours do.
add_compile_options(-ffp-contract=off)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86)$")
    add_compile_options(-msse2 -mfpmath=sse)
endif()
if(WIN32)
    # Ship self-contained executables: no MinGW runtime DLLs beside them.
    add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer over the whole tree: any
# report ends the program with an error, so a test that trips one fails.
if(FADER_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined)
endif()

# libFuzzer targets (clang only): the libraries carry the coverage
# instrumentation that guides the fuzzer; fuzz/ links the targets.
if(FADER_BUILD_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
