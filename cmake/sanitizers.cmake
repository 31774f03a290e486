# Instrumented builds for the deeper checks of scripts/check.sh. DISCONE_SANITIZE builds every
# target with AddressSanitizer and UndefinedBehaviorSanitizer; any undefined behaviour stops the
# program at once rather than printing and going on. DISCONE_FUZZ adds the libFuzzer targets of
# fuzz/, which need clang.
option(DISCONE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DISCONE_FUZZ "Build the libFuzzer targets (clang only; implies DISCONE_SANITIZE)" OFF)

if(DISCONE_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DISCONE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(DISCONE_SANITIZE OR DISCONE_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
