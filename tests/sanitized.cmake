# The sanitizer build's test of the program's end (scripts/run-fuzz.sh runs it with ctest in
# build-fuzz/): tests/shell/tst_quit.cpp with the quit probe, which stands a window of its own
# in for the main document, and the fake titrator.
enable_testing()
include(${CMAKE_SOURCE_DIR}/tests/testsupport.cmake)
add_subdirectory(tests/tools/fake-titrator)
add_subdirectory(tests/tools/quitprobe)
add_executable(tst_quit ${CMAKE_SOURCE_DIR}/tests/shell/tst_quit.cpp $<TARGET_OBJECTS:zzprivatenetworkguard>)
target_link_libraries(tst_quit PRIVATE zztestsupport-model Qt5::Test Qt5::Sql Qt5::Network)
set_target_properties(tst_quit PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(tst_quit quitprobe)
add_test(NAME tst_quit COMMAND ${CMAKE_SOURCE_DIR}/tests/run-one.sh $<TARGET_FILE:tst_quit>)
set_tests_properties(tst_quit PROPERTIES LABELS shell TIMEOUT 1500)
