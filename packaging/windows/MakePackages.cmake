# Run by the windows_packages target: puts the stripped program and its
# licence in STAGE, then makes the NSIS installer SETUP and the zip ZIP of
# the same files.
if(NOT MAKENSIS)
  message(FATAL_ERROR "makensis not found: install the nsis package")
endif()
if(NOT ZIP_PROGRAM)
  message(FATAL_ERROR "zip not found: install the zip package")
endif()
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
# strip, like objcopy, writes the time of day into the program's header
# unless SOURCE_DATE_EPOCH names one.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${STRIP} -o ${STAGE}/ferquil.exe ${PROGRAM}
                COMMAND_ERROR_IS_FATAL ANY)
# Windows' own line ends, so that Notepad shows the licence as it should.
file(READ ${LICENSE} text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${STAGE}/LICENSE.txt "${text}")

# The same bytes from every build: each file has the release's date (NSIS
# keeps every file's time in the installer, zip in the archive) and one
# mode, whatever the umask.
foreach(file ferquil.exe LICENSE.txt)
  file(CHMOD ${STAGE}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  execute_process(COMMAND touch -d "${RELEASE_DATE} 00:00:00 UTC" ${STAGE}/${file}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

execute_process(COMMAND ${MAKENSIS} -V2 -WX -DSTAGE=${STAGE} -DOUTFILE=${SETUP} ${SCRIPT}
                COMMAND_ERROR_IS_FATAL ANY)

get_filename_component(stage_parent ${STAGE} DIRECTORY)
get_filename_component(stage_name ${STAGE} NAME)
file(REMOVE ${ZIP})
# zip rather than cmake -E tar, which stores each file's access and change
# times: -X leaves out such extra fields, and the files go in in a fixed
# order with their times read in UTC.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
                        ${ZIP_PROGRAM} -X -D -q ${ZIP} ${stage_name}/ferquil.exe ${stage_name}/LICENSE.txt
                WORKING_DIRECTORY ${stage_parent} COMMAND_ERROR_IS_FATAL ANY)
foreach(file ${SETUP} ${ZIP})
  file(SIZE ${file} bytes)
  math(EXPR kib "${bytes} / 1024")
  message(STATUS "${file}: ${kib} KiB")
endforeach()
