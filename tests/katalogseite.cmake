# Compares the catalogue page with what the program writes from the model's tables.
#   cmake -DPROGRAMM=kavento_katalogseite -DSEITE=docs/KATALOG.md -P katalogseite.cmake
execute_process(COMMAND ${PROGRAMM} OUTPUT_VARIABLE erwartet RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "${PROGRAMM} failed: ${ergebnis}")
endif()
file(READ ${SEITE} seite)
if(NOT seite STREQUAL erwartet)
  message(FATAL_ERROR "${SEITE} differs from the catalogue; write it again with\n"
                      "  ${PROGRAMM} > ${SEITE}")
endif()
