# The test support of the first two levels (tests/support and tests/support/model) and the
# private network guard of every test executable: made by tests/CMakeLists.txt and by the
# sanitizer build (tests/sanitized.cmake).
set(ZZ_SUPPORT ${CMAKE_SOURCE_DIR}/tests/support)
# zlib makes the compressed answers of the fake titrator.
find_package(ZLIB REQUIRED)
zz_add_layer(zztestsupport DIRS ${ZZ_SUPPORT} LIBS zzplatform Qt5::Test Qt5::Gui Qt5::Sql Qt5::Network Qt5::Qml
    ZLIB::ZLIB)
get_target_property(zz_support_type zztestsupport TYPE)
if(zz_support_type STREQUAL "INTERFACE_LIBRARY")
    set(zz_support_scope INTERFACE)
else()
    set(zz_support_scope PUBLIC)
endif()
target_compile_definitions(zztestsupport ${zz_support_scope}
    ZZ_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    ZZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZZ_BINARY_DIR="${CMAKE_BINARY_DIR}")
zz_add_layer(zztestsupport-model DIRS ${ZZ_SUPPORT}/model LIBS zztestsupport zzmodel)

# Every test executable checks, before it runs, that it is on a private network.
add_library(zzprivatenetworkguard OBJECT ${CMAKE_SOURCE_DIR}/tests/guard/privatenetworkguard.cpp)
