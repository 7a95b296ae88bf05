# ctest: "trivenko /selftest" on the committed sample races, as a race secretary starts it:
# no display and no Qt platform set, a dotted work folder, the XML baselines given. It must
# end with 0, pass every check and leave the sample folder as it was.
# Arguments: -DPROGRAM=<trivenko> -DDATA=<tests/data/selftest> -DWORK=<dotted folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB_RECURSE before RELATIVE ${DATA} ${DATA}/*)
set(hashes_before)
foreach(f ${before})
  file(SHA256 ${DATA}/${f} h)
  list(APPEND hashes_before "${f}=${h}")
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM
          QVX_SELFTEST_RACEDIR=${DATA}/races QVX_SELFTEST_OUT=${WORK} QVX_SELFTEST_WORK=${WORK}
          QVX_SELFTEST_GOLDEN=${DATA}/golden "QVX_SELFTEST_RACES=SLNAT GSNAT SLINC GSFIS"
          ${PROGRAM} /selftest
  RESULT_VARIABLE code)
file(READ ${WORK}/result.txt result)
message("${result}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "trivenko /selftest ended with ${code}")
endif()
foreach(race SLNAT GSNAT SLINC GSFIS)
  foreach(line "PASS CALC ${race}" "PASS OFFICIAL ${race}" "PASS XML ${race}"
               "XML ${race}: compared with baseline")
    string(FIND "${result}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "result.txt has no line \"${line}\"")
    endif()
  endforeach()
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
