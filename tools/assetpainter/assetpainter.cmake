# The interface's images are drawn at build time by a small program of the
# project and built into the resources beside the documents. Included from the
# top-level list, so the generated resource source belongs to its directory.
set(ZZ_PAINTER_DIR ${CMAKE_CURRENT_LIST_DIR})
add_executable(zzassetpainter
    ${ZZ_PAINTER_DIR}/main.cpp
    ${ZZ_PAINTER_DIR}/imagecatalogue.cpp ${ZZ_PAINTER_DIR}/imagecatalogue.h
    ${ZZ_PAINTER_DIR}/gifwriter.cpp ${ZZ_PAINTER_DIR}/gifwriter.h)
target_link_libraries(zzassetpainter PRIVATE Qt5::Gui)

set(ZZ_PAINTED_DIR ${CMAKE_BINARY_DIR}/generated/painted)
set(ZZ_PAINTED_QRC ${CMAKE_BINARY_DIR}/generated/painted.qrc)
set(ZZ_PAINTED_QRC_CPP ${CMAKE_BINARY_DIR}/generated/qrc_painted.cpp)
add_custom_command(OUTPUT ${ZZ_PAINTED_QRC}
    COMMAND zzassetpainter ${ZZ_PAINTED_DIR} ${ZZ_PAINTED_QRC} ${ZZ_ROBOTO_DIR}
    DEPENDS zzassetpainter
    COMMENT "Drawing the interface images"
    VERBATIM)
add_custom_command(OUTPUT ${ZZ_PAINTED_QRC_CPP}
    COMMAND Qt5::rcc --name zzpainted --output ${ZZ_PAINTED_QRC_CPP} ${ZZ_PAINTED_QRC}
    DEPENDS ${ZZ_PAINTED_QRC}
    VERBATIM)
