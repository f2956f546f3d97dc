# Installs the build into an empty staging folder and checks that each file a desktop needs is
# there: the program, its menu entry pointing at it, the icon the entry names, the metainfo.
cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}/usr
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/zenobit lib/zenobit/zenobit-pdf.so lib/zenobit/zenobit-calendar.so
        lib/zenobit/zenobit-xlsx.so lib/zenobit/zenobit-zip.so lib/zenobit/zenobit-printer.so
        share/applications/zenobit.desktop
        share/icons/hicolor/scalable/apps/zenobit.svg share/metainfo/hu.zenobit.Zenobit.metainfo.xml)
  if(NOT EXISTS ${STAGE}/usr/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
execute_process(COMMAND test -x ${STAGE}/usr/bin/zenobit RESULT_VARIABLE notExecutable)
if(notExecutable)
  message(FATAL_ERROR "bin/zenobit is not executable")
endif()
# PDF, calendar and office files, workbooks and the printer load their libraries on first use:
# the client itself needs none of PoDoFo, libical, libxlsxwriter, libzip and Qt's print support,
# and a program in the installed bin/ finds the installed modules.
execute_process(COMMAND readelf -d ${STAGE}/usr/bin/zenobit OUTPUT_VARIABLE dynamic
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT dynamic MATCHES "NEEDED")
  message(FATAL_ERROR "readelf -d bin/zenobit failed: ${result}")
endif()
if(dynamic MATCHES "podofo|libical|xlsxwriter|libzip|PrintSupport")
  message(FATAL_ERROR "bin/zenobit needs PoDoFo, libical, libxlsxwriter, libzip or Qt's print support at start")
endif()
if(EXPORT_SMOKE)
  file(COPY ${EXPORT_SMOKE} DESTINATION ${STAGE}/usr/bin)
  get_filename_component(smoke ${EXPORT_SMOKE} NAME)
  execute_process(COMMAND ${STAGE}/usr/bin/${smoke} ${STAGE}/smoke.pdf ${STAGE}/smoke.ics
    ${STAGE}/smoke.xlsx RESULT_VARIABLE result ERROR_VARIABLE smokeError)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "no PDF, calendar or workbook made from the installed layout: ${smokeError}")
  endif()
  file(READ ${STAGE}/smoke.pdf pdfHead LIMIT 16)
  file(READ ${STAGE}/smoke.ics ics)
  if(NOT pdfHead MATCHES "^%PDF-" OR NOT ics MATCHES "BEGIN:VEVENT.*TZID=Europe/Budapest")
    message(FATAL_ERROR "the installed layout made a wrong PDF or calendar")
  endif()
endif()
file(STRINGS ${STAGE}/usr/share/applications/zenobit.desktop entry)
if(NOT "Exec=zenobit" IN_LIST entry OR NOT "Icon=zenobit" IN_LIST entry)
  message(FATAL_ERROR "the menu entry does not start the installed program with its icon")
endif()
file(READ ${STAGE}/usr/share/metainfo/hu.zenobit.Zenobit.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">zenobit.desktop</launchable>")
  message(FATAL_ERROR "the metainfo does not name the menu entry")
endif()
file(REMOVE_RECURSE ${STAGE})
message(STATUS "install layout ok")
