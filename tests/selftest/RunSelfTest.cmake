# ctest: "trivenko /selftest" on the committed sample races, as a race secretary starts it:
# no display and no Qt platform set, a dotted work folder, the XML baselines given, the ski
# cross checks asked for and a home folder of its own. It must end with 0, pass every
# check, leave the sample folder as it was and leave no file under its home that names the
# work folder (the settings stay the operator's).
# Arguments: -DPROGRAM=<trivenko> -DDATA=<tests/data/selftest> -DWORK=<dotted folder>
#            -DHOME=<folder made fresh for the run>

# The sample races of the race checks; a new one is added here.
set(races SLNAT GSNAT SLINC GSFIS SLLGR)
# The lines every run must hold besides each race's.
set(ski_cross_lines "PASS SXLDR SXLADDER:" "PASS SXTIE:" "PASS SXRANK:")

file(REMOVE_RECURSE ${WORK} ${HOME})
file(MAKE_DIRECTORY ${WORK} ${HOME})
file(GLOB_RECURSE before RELATIVE ${DATA} ${DATA}/*)
set(hashes_before)
foreach(f ${before})
  file(SHA256 ${DATA}/${f} h)
  list(APPEND hashes_before "${f}=${h}")
endforeach()
list(JOIN races " " race_list)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM
          --unset=XDG_CONFIG_HOME HOME=${HOME}
          QVX_SELFTEST_RACEDIR=${DATA}/races QVX_SELFTEST_OUT=${WORK} QVX_SELFTEST_WORK=${WORK}
          QVX_SELFTEST_GOLDEN=${DATA}/golden "QVX_SELFTEST_RACES=${race_list}"
          QVX_SELFTEST_SXLDR=1
          ${PROGRAM} /selftest
  RESULT_VARIABLE code)
file(READ ${WORK}/result.txt result)
message("${result}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "trivenko /selftest ended with ${code}")
endif()
set(required ${ski_cross_lines})
foreach(race ${races})
  list(APPEND required "PASS CALC ${race}" "PASS OFFICIAL ${race}" "PASS XML ${race}"
       "XML ${race}: compared with baseline")
endforeach()
foreach(line ${required})
  string(FIND "${result}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "result.txt has no line \"${line}\"")
  endif()
endforeach()
file(GLOB_RECURSE home_files ${HOME}/*)
foreach(f ${home_files})
  file(READ ${f} content)
  string(FIND "${content}" "${WORK}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${f} names the work folder ${WORK}")
  endif()
endforeach()
file(GLOB_RECURSE after RELATIVE ${DATA} ${DATA}/*)
set(hashes_after)
foreach(f ${after})
  file(SHA256 ${DATA}/${f} h)
  list(APPEND hashes_after "${f}=${h}")
endforeach()
if(NOT hashes_before STREQUAL hashes_after)
  message(FATAL_ERROR "the sample folder changed")
endif()
