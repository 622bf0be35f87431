# orva-hesap run as a user runs it, in the folder of the air tables.
# Variables: PROGRAM (the executable), DIZIN (this folder: girdi.txt and the
# expected outputs).

function(calistir)
  cmake_parse_arguments(C "" "GIRDI;DURUM;CIKTI;HATA;CIKTI_DOSYASI" "ARGUMANLAR" ${ARGN})
  if(C_GIRDI)
    set(girdi INPUT_FILE ${C_GIRDI})
  else()
    set(girdi INPUT_FILE /dev/null)
  endif()
  if(C_CIKTI_DOSYASI)
    set(cikis OUTPUT_FILE ${C_CIKTI_DOSYASI})
  else()
    set(cikis OUTPUT_VARIABLE cikti)
  endif()
  execute_process(COMMAND ${PROGRAM} ${C_ARGUMANLAR} ${girdi} ${cikis}
                  RESULT_VARIABLE durum ERROR_VARIABLE hata)
  set(${C_DURUM} "${durum}" PARENT_SCOPE)
  set(${C_CIKTI} "${cikti}" PARENT_SCOPE)
  set(${C_HATA} "${hata}" PARENT_SCOPE)
endfunction()

function(ayni ne beklenen gelen)
  if(NOT "${gelen}" STREQUAL "${beklenen}")
    message(FATAL_ERROR "${ne} differs.\n--- expected:\n${beklenen}\n--- got:\n${gelen}")
  endif()
endfunction()

# A batch with a decimal comma: two bad lines among good ones.
calistir(ARGUMANLAR --ayirici , GIRDI ${DIZIN}/girdi.txt DURUM durum CIKTI cikti HATA hata)
file(READ ${DIZIN}/beklenen.txt beklenen)
ayni("standard output" "${beklenen}" "${cikti}")
ayni("exit status" "1" "${durum}")
ayni("standard error"
  "orva-hesap: line 6: unknown product \"13\" (give a code 1 to 12 or a product name): 13;20;1000;;200\norva-hesap: line 10: expected 5 fields product;T;Q;V;D, found 4: 1;20;1000;200\n"
  "${hata}")

# Without --ayirici the locale decides; the C locale has a decimal point.
set(ENV{LC_ALL} C)
calistir(GIRDI ${DIZIN}/girdi.txt DURUM durum CIKTI cikti HATA hata)
if(NOT cikti MATCHES "\n1;20;1000;8\\.84194128288307;200\\.00;20;1000\\.00;8\\.84;200\\.00;10\\.48;")
  message(FATAL_ERROR "with LC_ALL=C the decimal point was not used:\n${cikti}")
endif()

calistir(ARGUMANLAR --help DURUM durum CIKTI cikti HATA hata)
ayni("exit status of --help" "0" "${durum}")
if(NOT cikti MATCHES "^Usage: orva-hesap" OR NOT hata STREQUAL "")
  message(FATAL_ERROR "--help:\n${cikti}\n${hata}")
endif()
# Every exit status the program gives is in it.
foreach(d 0 1 2 3)
  if(NOT cikti MATCHES "\nEXIT STATUS\n.*\n  ${d}  [a-z]")
    message(FATAL_ERROR "--help does not state exit status ${d}:\n${cikti}")
  endif()
endforeach()

# Input that cannot be read is no end of input, and output that cannot be
# written ends the batch.
calistir(ARGUMANLAR --ayirici , GIRDI ${DIZIN} DURUM durum CIKTI cikti HATA hata)
ayni("exit status for a directory as input" "3" "${durum}")
ayni("standard error for a directory as input" "orva-hesap: cannot read the input: Is a directory\n" "${hata}")
if(EXISTS /dev/full)
  calistir(ARGUMANLAR --ayirici , GIRDI ${DIZIN}/girdi.txt CIKTI_DOSYASI /dev/full DURUM durum HATA hata)
  ayni("exit status for a full disk" "3" "${durum}")
  ayni("standard error for a full disk" "orva-hesap: cannot write the results: No space left on device\n" "${hata}")
endif()

calistir(ARGUMANLAR --ayirici ";" DURUM durum CIKTI cikti HATA hata)
ayni("exit status of a wrong option" "2" "${durum}")
if(NOT cikti STREQUAL "" OR NOT hata MATCHES "^orva-hesap: .*\nUsage: orva-hesap")
  message(FATAL_ERROR "a wrong option:\n${cikti}\n${hata}")
endif()
