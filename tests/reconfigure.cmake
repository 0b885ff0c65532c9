# Run by CTest in the test build folder (tests/CMakeLists.txt, `cmake -P`): configuring the
# folder again with nothing changed must leave the program built, since scripts/run.sh
# configures and builds at every start. It asks make for a dry run of the program before and
# after a configure of the folder; a step other than make's checks of every target (automatic
# moc, "Built target") after the configure is work that the configure alone caused.
#
# Variables: ZZ_SOURCE (source folder), ZZ_BUILD (build folder, Unix Makefiles), ZZ_MAKE
# (its make program), ZZ_TARGET (the program's target).

# The steps that make would run for the program, one message each ("Generating ...",
# "Building CXX object ...", "Linking ...").
function(zz_pending_steps out)
    execute_process(COMMAND ${ZZ_MAKE} -n ${ZZ_TARGET}
        WORKING_DIRECTORY ${ZZ_BUILD}
        OUTPUT_VARIABLE dry ERROR_VARIABLE dry RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The dry run of make failed (${result}):\n${dry}")
    endif()
    string(REPLACE ";" "," dry "${dry}")
    string(REPLACE "\n" ";" lines "${dry}")
    set(steps)
    foreach(line IN LISTS lines)
        if(line MATCHES "cmake_echo_color .*\"([^\"]*)\"$")
            set(step ${CMAKE_MATCH_1})
            if(NOT step MATCHES "^(Built target|Automatic MOC for target) ")
                list(APPEND steps "${step}")
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES steps)
    set(${out} ${steps} PARENT_SCOPE)
endfunction()

zz_pending_steps(before)
if(before)
    list(JOIN before "\n  " text)
    message("SKIPPED: the program in ${ZZ_BUILD} is not built; build it first. make would run:\n  ${text}")
    return()
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${ZZ_SOURCE} -B ${ZZ_BUILD}
    OUTPUT_VARIABLE configure ERROR_VARIABLE configure RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Configuring ${ZZ_BUILD} again failed (${result}):\n${configure}")
endif()

zz_pending_steps(after)
if(after)
    list(JOIN after "\n  " text)
    message(FATAL_ERROR "Configuring ${ZZ_BUILD} again with nothing changed (unless a CMake file "
        "changed since the last build) makes the build of ${ZZ_TARGET} run:\n  ${text}")
endif()
message("A second configure leaves ${ZZ_TARGET} built.")
