# Brings the Japanese catalogue up to date with the sources (MODE=update), or checks that
# every text the program translates has its translation there (MODE=check, run by ctest).
#   cmake -DMODE=update|check -DLUPDATE=lupdate -DSOURCE_DIR=<repository> [-DWORK_DIR=<scratch>] -P catalogue.cmake
#
# lupdate reads the tr() calls of the classes (window, command line, worker classes). What
# workers log goes through their WorkerIo (io.tr("..."), io.say("...")) in the context of whichever
# worker runs it; lupdate cannot see those calls, so this script lists their texts in the
# context "Workers", where a worker looks a text up when its own class's context lacks it.
# A text that reaches io.tr through a variable is marked where it is written, with
# QT_TR_NOOP("...") or QT_TRANSLATE_NOOP("Workers", "...").
cmake_minimum_required(VERSION 3.16)

set(catalogue ${SOURCE_DIR}/translations/pantograb_jpn.ts)
if(NOT WORK_DIR)
  set(WORK_DIR ${CMAKE_CURRENT_BINARY_DIR}/catalogue-work)
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# One C string literal, possibly continued by adjacent literals on the following lines.
set(literal "\"([^\"\\\\]|\\\\.)*\"([ \t\r\n]*\"([^\"\\\\]|\\\\.)*\")*")
file(GLOB_RECURSE worker_sources ${SOURCE_DIR}/workers/*.cpp ${SOURCE_DIR}/workers/*.h)
set(worker_texts)
foreach(source ${worker_sources})
  file(READ ${source} content)
  # lupdate reads a copy in which the WorkerIo calls and QT_TR_NOOP marks, listed here, no
  # longer look like tr(): it would file them under whatever class or namespace holds them.
  # The workers' own tr() calls (the worker classes, Q_DECLARE_TR_FUNCTIONS) it reads as usual.
  string(REGEX REPLACE "(\\.|->)tr\\(" "\\1workerText(" copy "${content}")
  string(REPLACE "QT_TR_NOOP(" "WORKER_TEXT_NOOP(" copy "${copy}")
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
  file(WRITE ${WORK_DIR}/${relative} "${copy}")
  # CMake lists split at ';', which texts may hold.
  string(REPLACE ";" "@semicolon@" content "${content}")
  # The text may start on the line after the parenthesis, where the formatter moves a long one.
  string(REGEX MATCHALL "(\\.|->)(tr|say)\\([ \t\r\n]*${literal}" calls "${content}")
  string(REGEX MATCHALL "QT_TR_NOOP\\([ \t\r\n]*${literal}|QT_TRANSLATE_NOOP\\(\"Workers\",[ \t\r\n]*${literal}" marked
                       "${content}")
  foreach(call ${calls} ${marked})
    string(FIND "${call}" "\"" quote)
    string(SUBSTRING "${call}" ${quote} -1 text)
    string(REGEX REPLACE "\"[ \t]*\r?\n[ \t\r\n]*\"" "" text "${text}")
    list(APPEND worker_texts "${text}")
  endforeach()
endforeach()
set(tr_sources ${WORK_DIR}/workers)
list(REMOVE_DUPLICATES worker_texts)
list(SORT worker_texts)
set(listing "static const char *const workerTexts[] = {\n")
foreach(text ${worker_texts})
  string(APPEND listing "    QT_TRANSLATE_NOOP(\"Workers\", ${text}),\n")
endforeach()
string(APPEND listing "};\n")
string(REPLACE "@semicolon@" ";" listing "${listing}")
file(WRITE ${WORK_DIR}/worker_texts.cpp "${listing}")

foreach(folder app gui cli front settings device)
  if(IS_DIRECTORY ${SOURCE_DIR}/${folder})
    list(APPEND tr_sources ${SOURCE_DIR}/${folder})
  endif()
endforeach()

if(MODE STREQUAL "update")
  set(target ${catalogue})
elseif(MODE STREQUAL "check")
  set(target ${WORK_DIR}/pantograb_jpn.ts)
  file(COPY_FILE ${catalogue} ${target})
else()
  message(FATAL_ERROR "MODE must be update or check")
endif()
execute_process(
  COMMAND ${LUPDATE} -silent -locations none -no-obsolete ${tr_sources} ${WORK_DIR}/worker_texts.cpp -ts ${target}
  RESULT_VARIABLE status
  ERROR_VARIABLE complaints)
if(NOT status EQUAL 0 OR complaints MATCHES "worker_texts")
  message(FATAL_ERROR "lupdate failed (${status}):\n${complaints}")
endif()
if(MODE STREQUAL "update")
  return()
endif()

# Every message of the updated copy must carry a finished translation.
file(READ ${target} ts)
string(REPLACE ";" "@semicolon@" ts "${ts}")
set(missing)
string(REGEX MATCHALL "<name>[^<]*</name>|<message[^>]*>([^<]|<[^/]|</[^m])*</message>" items "${ts}")
set(context "")
foreach(item ${items})
  if(item MATCHES "^<name>([^<]*)</name>$")
    set(context "${CMAKE_MATCH_1}")
  elseif(item MATCHES "type=\"unfinished\"" OR item MATCHES "<translation[^>]*></translation>"
         OR item MATCHES "<translation[^>]*/>")
    string(REGEX MATCH "<source>(([^<]|<byte[^>]*>)*)</source>" source "${item}")
    set(source "${CMAKE_MATCH_1}")
    string(REPLACE "&quot@semicolon@" "\"" source "${source}")
    string(REPLACE "&apos@semicolon@" "'" source "${source}")
    string(REPLACE "&lt@semicolon@" "<" source "${source}")
    string(REPLACE "&gt@semicolon@" ">" source "${source}")
    string(REPLACE "&amp@semicolon@" "&" source "${source}")
    list(APPEND missing "  ${context}: ${source}")
  endif()
endforeach()
if(missing)
  list(LENGTH missing count)
  string(REPLACE ";" "\n" missing "${missing}")
  string(REPLACE "@semicolon@" ";" missing "${missing}")
  message(FATAL_ERROR
          "${count} text(s) lack a Japanese translation (context: source):\n${missing}\n"
          "Run scripts/update-catalogue.sh, then fill in their <translation> elements in "
          "translations/pantograb_jpn.ts.")
endif()
message(STATUS "Every translated text has its Japanese translation.")
