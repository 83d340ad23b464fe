# Run by the windows_packages target: puts the stripped program and its
# licence in STAGE, then makes the NSIS installer SETUP and the zip ZIP of
# the same files.
if(NOT MAKENSIS)
  message(FATAL_ERROR "makensis not found: install the nsis package")
endif()
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
execute_process(COMMAND ${STRIP} -o ${STAGE}/ferquil.exe ${PROGRAM} COMMAND_ERROR_IS_FATAL ANY)
# Windows' own line ends, so that Notepad shows the licence as it should.
file(READ ${LICENSE} text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${STAGE}/LICENSE.txt "${text}")

execute_process(COMMAND ${MAKENSIS} -V2 -WX -DSTAGE=${STAGE} -DOUTFILE=${SETUP} ${SCRIPT}
                COMMAND_ERROR_IS_FATAL ANY)

get_filename_component(stage_parent ${STAGE} DIRECTORY)
get_filename_component(stage_name ${STAGE} NAME)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${stage_name}
                WORKING_DIRECTORY ${stage_parent} COMMAND_ERROR_IS_FATAL ANY)
foreach(file ${SETUP} ${ZIP})
  file(SIZE ${file} bytes)
  math(EXPR kib "${bytes} / 1024")
  message(STATUS "${file}: ${kib} KiB")
endforeach()
