# Registriert ein Testprogramm: mh_test(NAME quelle.cpp ...)
function(mh_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE mh_testhilfe)
  add_dependencies(${name} mh mh_sperrhalter)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=de_DE.UTF-8;LC_ALL=de_DE.UTF-8;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 600)
endfunction()

# Testprogramm, das Dateiaufrufe zählt: läuft mit der Zählbibliothek (LD_PRELOAD), außer im
# Sanitizer-Bau; dort überspringen sich die Zählfälle (IoZaehler::vorhanden() ist false).
function(mh_zaehltest name)
  mh_test(${name} ${ARGN})
  if(TARGET mh_io_zaehler)
    add_dependencies(${name} mh_io_zaehler)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=$<TARGET_FILE:mh_io_zaehler>")
  endif()
endfunction()
