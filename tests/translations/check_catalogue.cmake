# Runs lupdate over the sources into a copy of the catalogue TS_FILE, and fails when the copy
# differs from the catalogue (texts added, changed or gone since it was last updated) or holds
# an entry without a finished translation. The catalogue itself is never written.
#   cmake -DLUPDATE=... -DLUPDATE_OPTIONS=... -DSOURCE_DIR=src -DTS_FILE=... -DWORK_DIR=... -P this
get_filename_component(ts_name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${ts_name}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(
    COMMAND "${LUPDATE}" ${LUPDATE_OPTIONS} -I "${SOURCE_DIR}" "${SOURCE_DIR}" -ts "${copy}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

set(how_to_fix "Update the catalogue with `cmake --build <build folder> --target update_translations`,\
 translate its unfinished entries in Qt Linguist (`linguist ${TS_FILE}`), and commit it.")
file(READ "${copy}" updated)
# One list element per line: the texts' own ";", "[" and "]" would split or join elements.
string(REPLACE ";" "&#59;" lines "${updated}")
string(REPLACE "[" "&#91;" lines "${lines}")
string(REPLACE "]" "&#93;" lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")
set(problems "")
set(source "")
foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)")
        string(REPLACE "</source>" "" source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
        string(APPEND problems "  ${CMAKE_MATCH_1}: ${source}\n")
    elseif(line MATCHES "<translation></translation>|<translation/>")
        string(APPEND problems "  empty: ${source}\n")
    endif()
endforeach()
if(NOT problems STREQUAL "")
    message(FATAL_ERROR "${ts_name}: entries without a finished translation:\n${problems}${how_to_fix}")
endif()
file(READ "${TS_FILE}" committed)
if(NOT committed STREQUAL updated)
    execute_process(COMMAND diff -u "${TS_FILE}" "${copy}" OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "${ts_name} is not what lupdate makes of the sources:\n${difference}${how_to_fix}")
endif()
message(STATUS "${ts_name}: every text translated, up to date with the sources")
