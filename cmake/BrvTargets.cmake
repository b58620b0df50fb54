# Helpers that give every target of the project the same warnings and layout.

# The warnings every target of ours builds with; third-party headers come in as system includes.
function(brv_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# brv_add_library(<target> SOURCES ... [LIBS ...] [QT])
# A static library whose public include root is the repository root, so that code includes
# "library/core/lib/settings.h" and the like. QT turns on moc, uic and rcc.
function(brv_add_library target)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    if(ARG_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    endif()
    brv_set_warnings(${target})
endfunction()

# brv_add_test(<target> SOURCES ... [LIBS ...] [GUI])
# A GoogleTest binary registered test by test with ctest. GUI tests get a main that makes one
# QApplication (on the offscreen platform) for the whole binary.
function(brv_add_test target)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
    if(ARG_GUI)
        target_link_libraries(${target} PRIVATE brv_test_gui_main)
    else()
        target_link_libraries(${target} PRIVATE brv_test_main)
    endif()
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} brv_test_support GTest::gmock)
    brv_set_warnings(${target})
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    # gtest_discover_tests splits a list of environment values into separate properties, so the repository
    # root reaches the tests through the test mains instead (BRV_TEST_SOURCE_DIR, see tests/support).
endfunction()

# brv_add_benchmark(<target> SOURCES ... [LIBS ...])
function(brv_add_benchmark target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark)
    brv_set_warnings(${target})
endfunction()
