# The developer's tools, and the scenario tests that playtest runs.

# All of playtest but its command line is a library, through which the unit tests drive the real game too.
find_package(CLI11 REQUIRED)
file(GLOB_RECURSE playtest_sources CONFIGURE_DEPENDS tools/playtest/*.cpp)
list(FILTER playtest_sources EXCLUDE REGEX "/Main\\.cpp$")
add_library(playtest_library OBJECT ${playtest_sources})
target_include_directories(playtest_library PUBLIC tools)
target_link_libraries(playtest_library PUBLIC game)
acorn_target(playtest_library)

add_executable(playtest tools/playtest/Main.cpp)
target_include_directories(playtest PRIVATE tests)
target_link_libraries(playtest PRIVATE engine game playtest_library CLI11::CLI11)

add_executable(gallery tools/gallery/Main.cpp)
target_include_directories(gallery PRIVATE tests)
target_link_libraries(gallery PRIVATE engine)

add_executable(frame_floor tools/bench/FrameFloor.cpp)
target_link_libraries(frame_floor PRIVATE PkgConfig::Backend)

add_test(NAME Saves.SurviveKills
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/kills.py --playtest $<TARGET_FILE:playtest> --kills 20)
set_tests_properties(Saves.SurviveKills PROPERTIES LABELS long)

add_test(NAME SignIn.ClockSetAhead
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/clock_ahead.py --game $<TARGET_FILE:acorn-junction>
            --playtest $<TARGET_FILE:playtest>)
set_tests_properties(SignIn.ClockSetAhead PROPERTIES LABELS long)

add_test(NAME Saves.SurviveTheDisplayGoingAway
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/display_lost.py --game $<TARGET_FILE:acorn-junction>
            --playtest $<TARGET_FILE:playtest>)

add_test(NAME Saves.UnreadableStopsTheStartInTheWindow
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/unreadable_save.py --game $<TARGET_FILE:acorn-junction>)

add_test(NAME Content.TownPreview
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/content/preview_town.py 0 0 town-preview.png --paths)

# A scenario's pictures land in scenarios/ in the build folder.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/scenarios)
file(GLOB scenarios CONFIGURE_DEPENDS tests/scenarios/*.play)
foreach(scenario ${scenarios})
    cmake_path(GET scenario STEM name)
    add_test(NAME Scenario.${name} COMMAND playtest ${scenario} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/scenarios)
    # One with the line "# long" runs in the optimised build only.
    file(STRINGS ${scenario} long REGEX "^# long$")
    string(REPLACE "# " "" long "${long}")
    set_tests_properties(Scenario.${name} PROPERTIES LABELS "scenario;${long}")

    # The tours of the panels also check that the Chinese texts fit their boxes.
    if(name MATCHES "^panels-")
        foreach(language zh-CN zh-TW)
            set(pictures ${PROJECT_BINARY_DIR}/scenarios/${language})
            file(MAKE_DIRECTORY ${pictures})
            add_test(NAME Scenario.${name}.${language} COMMAND playtest --lang ${language} ${scenario}
                     WORKING_DIRECTORY ${pictures})
            set_tests_properties(Scenario.${name}.${language} PROPERTIES LABELS "scenario;long")
        endforeach()
    endif()
endforeach()
