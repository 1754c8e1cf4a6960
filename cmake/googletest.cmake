# Provides GTest::gtest and GTest::gmock, cross-built from the sources that Debian's package installs.

set(QV_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest's source folder")

block()
    set(CMAKE_POLICY_DEFAULT_CMP0077 NEW) # lets these variables override GoogleTest's options
    set(INSTALL_GTEST OFF)
    set(gtest_disable_pthreads ON)
    set(CMAKE_CXX_FLAGS_RELEASE "-O0") # optimising it would take longer than it ever saves
    add_subdirectory("${QV_GOOGLETEST_SOURCE}" googletest EXCLUDE_FROM_ALL SYSTEM)
endblock()
