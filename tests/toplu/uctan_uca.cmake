# orva-hesap run as a user runs it, in the folder of the air tables.
# Variables: PROGRAM (the executable), DIZIN (this folder: girdi.txt and the
# expected outputs), GECICI (a folder for files the program writes),
# CALISTIRICI (what runs a cross-built program here, such as wine; empty for a
# native one). With -DYAZ=1 the expected outputs are written from what
# the program prints instead of compared; only for a table that grows.

function(calistir)
  cmake_parse_arguments(C "" "GIRDI;DURUM;CIKTI;HATA;DIZIN;CIKTI_DOSYASI;BAYT_SINIRI" "ARGUMANLAR" ${ARGN})
  if(C_DIZIN)
    set(dizin WORKING_DIRECTORY ${C_DIZIN})
  else()
    set(dizin "")
  endif()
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
  if(C_BAYT_SINIRI) # the size a file may grow to (ulimit -f)
    set(sinir ${PRLIMIT} --fsize=${C_BAYT_SINIRI})
  else()
    set(sinir "")
  endif()
  execute_process(COMMAND ${sinir} ${CALISTIRICI} ${PROGRAM} ${C_ARGUMANLAR} ${girdi} ${dizin} ${cikis}
                  RESULT_VARIABLE durum ERROR_VARIABLE hata)
  set(${C_DURUM} "${durum}" PARENT_SCOPE)
  set(${C_CIKTI} "${cikti}" PARENT_SCOPE)
  set(${C_HATA} "${hata}" PARENT_SCOPE)
endfunction()

# Compares `gelen` with the expected output file `dosya`.
function(tablo_ayni ne dosya gelen)
  if(YAZ)
    file(WRITE ${dosya} "${gelen}")
    return()
  endif()
  file(READ ${dosya} beklenen)
  ayni("${ne}" "${beklenen}" "${gelen}")
endfunction()

function(ayni ne beklenen gelen)
  if(NOT "${gelen}" STREQUAL "${beklenen}")
    message(FATAL_ERROR "${ne} differs.\n--- expected:\n${beklenen}\n--- got:\n${gelen}")
  endif()
endfunction()

# The messages in English, whatever the machine's language (a Turkish run
# comes below).
set(ENV{LC_ALL} C)

# A batch with a decimal comma, written for the old product codes: two bad
# lines among good ones, each with its result line.
calistir(ARGUMANLAR --ayirici , --eski-kodlar GIRDI ${DIZIN}/girdi.txt DURUM durum CIKTI cikti HATA hata)
tablo_ayni("standard output" ${DIZIN}/beklenen.txt "${cikti}")
ayni("exit status" "1" "${durum}")
ayni("standard error"
  "orva-hesap: line 6: unknown product \"13\" (give a code 1 to 12 or a product name): 13;20;1000;;200\norva-hesap: line 10: expected 5 fields product;T;Q;V;D, found 4: 1;20;1000;200\n"
  "${hata}")

# The same kinds of calculation with a decimal point and havaen.csv.
calistir(ARGUMANLAR --ayirici . GIRDI ${DIZIN}/girdi_nokta.txt DURUM durum CIKTI cikti HATA hata)
tablo_ayni("standard output with a decimal point" ${DIZIN}/beklenen_nokta.txt "${cikti}")
ayni("exit status with a decimal point" "0" "${durum}")
# Its numbers follow the buttons; the first that named another product in
# the old codes says so.
ayni("standard error with a decimal point"
  "orva-hesap: line 5: product codes follow the window's buttons: 9 is RIZODAVAD-EZERI (DOVAVUVAV-ERIDADIVORA in the old codes); give --eski-kodlar for files written for them\n"
  "${hata}")

# Sized as installed, 15 % at 1000 m for the run, some lines with their own
# conditions, some out of range: the header gains the conditions' columns,
# every line keeps its row, each warning is said once.
calistir(ARGUMANLAR --ayirici , --sikisma 15 --rakim 1000 GIRDI ${DIZIN}/girdi_kosullu.txt
         DURUM durum CIKTI cikti HATA hata)
tablo_ayni("standard output with installed conditions" ${DIZIN}/beklenen_kosullu.txt "${cikti}")
ayni("exit status with installed conditions" "1" "${durum}")
ayni("standard error with installed conditions"
  "orva-hesap: line 10: Uyarı: Sıkışma yüzde 45'in üzerinde. Yayımlanmış ölçümler yüzde 0 - 45 arasını kapsar; sonuç bu aralığın dışında bir tahmindir.
orva-hesap: line 10: Uyarı: Kanal çapı 150 - 400 mm aralığının dışında. Yayımlanmış ölçümler bu aralığı kapsar; sonuç bu aralığın dışında bir tahmindir.
orva-hesap: line 11: Sıkışma değeri uygun değil. Sıkışma yüzde 0 ile yüzde 100 arasında olmalıdır.: DAREROR;20;1000;;200;101
orva-hesap: line 12: Rakım değeri uygun değil. Rakım -500 m ile 5000 m arasında olmalıdır.: DAREROR;20;1000;;200;;abc
orva-hesap: line 15: expected 5 to 7 fields product;T;Q;V;D;Kc;Z, found 8: DAREROR;20;1000;;200;1;2;3
"
  "${hata}")
# A value out of range in an option: said, status 2, no output at all.
foreach(secenek --sikisma=100,5 --rakim=5001 --sikisma=x)
  calistir(ARGUMANLAR --ayirici , ${secenek} GIRDI ${DIZIN}/girdi_kosullu.txt DURUM durum CIKTI cikti HATA hata)
  ayni("exit status with ${secenek}" "2" "${durum}")
  ayni("standard output with ${secenek}" "" "${cikti}")
  if(NOT hata MATCHES "^orva-hesap: --(sikisma|rakim) takes ")
    message(FATAL_ERROR "${secenek}: ${hata}")
  endif()
endforeach()

# Damaged, short, long, repeating and missing air tables, each in a folder of its own:
# every table runs the same few lines, and the outputs are compared together.
set(tablolar eksik baslik dar bozuk_sonu sifir_aralik sifir_viskozite
    negatif_yogunluk bosluklu eksik_alan bos uzun uzun_son uzun_satir
    tekrar)
set(hepsi "")
foreach(tablo IN LISTS tablolar)
  calistir(ARGUMANLAR --ayirici , GIRDI ${DIZIN}/hava/girdi.txt DIZIN ${DIZIN}/hava/${tablo}
           DURUM durum CIKTI cikti HATA hata)
  string(APPEND hepsi "== ${tablo}: ${durum}\n${cikti}${hata}")
endforeach()
# The folder without havatur.csv has havaen.csv, which a decimal point reads.
calistir(ARGUMANLAR --ayirici . GIRDI ${DIZIN}/hava/girdi.txt DIZIN ${DIZIN}/hava/eksik
         DURUM durum CIKTI cikti HATA hata)
string(APPEND hepsi "== eksik, decimal point: ${durum}\n${cikti}${hata}")
tablo_ayni("output over the air tables" ${DIZIN}/hava/beklenen.txt "${hepsi}")

# Without --ayirici the locale decides; the C locale has a decimal point.
set(ENV{LC_ALL} C)
calistir(GIRDI ${DIZIN}/girdi.txt DURUM durum CIKTI cikti HATA hata)
if(NOT cikti MATCHES "\n1;20;1000;8\\.84194128288307;200\\.00;20;1000\\.00;8\\.84;200\\.00;10\\.48;")
  message(FATAL_ERROR "with LC_ALL=C the decimal point was not used:\n${cikti}")
endif()
# Under wine the locale is the Windows user's regional settings: a Turkish
# one has the decimal comma.
if(CALISTIRICI)
  set(ENV{LC_ALL} tr_TR.UTF-8)
  calistir(GIRDI ${DIZIN}/girdi.txt DURUM durum CIKTI cikti HATA hata)
  if(NOT cikti MATCHES "\n1;20;1000;8,84194128288307;200,00;20;1000,00;8,84;200,00;10,48;")
    message(FATAL_ERROR "with Turkish regional settings the decimal comma was not used:\n${cikti}")
  endif()
  set(ENV{LC_ALL} C)
endif()

calistir(ARGUMANLAR --help DURUM durum CIKTI cikti HATA hata)
ayni("exit status of --help" "0" "${durum}")
if(NOT cikti MATCHES "^Usage: orva-hesap" OR NOT hata STREQUAL "")
  message(FATAL_ERROR "--help:\n${cikti}\n${hata}")
endif()
# In a Turkish locale (under wine, Turkish regional settings) the help and
# the messages are Turkish; the results are the same.
set(ENV{LC_ALL} tr_TR.UTF-8)
calistir(ARGUMANLAR --help DURUM tr_durum CIKTI tr_cikti HATA tr_hata)
if(NOT tr_cikti MATCHES "^Kullanım: orva-hesap" OR NOT tr_cikti MATCHES "\n +7  DAREROR +5\n")
  message(FATAL_ERROR "--help in a Turkish locale:\n${tr_cikti}\n${tr_hata}")
endif()
calistir(ARGUMANLAR --ayirici . GIRDI ${DIZIN}/girdi_nokta.txt DURUM tr_durum CIKTI tr_cikti HATA tr_hata)
if(NOT YAZ)
  file(READ ${DIZIN}/beklenen_nokta.txt beklenen)
  ayni("standard output in a Turkish locale" "${beklenen}" "${tr_cikti}")
endif()
if(NOT tr_hata MATCHES "^orva-hesap: satır 5: ürün kodları pencerenin düğme sırasını izler")
  message(FATAL_ERROR "messages in a Turkish locale:\n${tr_hata}")
endif()
set(ENV{LC_ALL} C)
# Every exit status the program gives is in it.
foreach(d 0 1 2 3)
  if(NOT cikti MATCHES "\nEXIT STATUS\n.*\n  ${d}  [a-z]")
    message(FATAL_ERROR "--help does not state exit status ${d}:\n${cikti}")
  endif()
endforeach()

# Input that cannot be read is no end of input, and output that cannot be
# written ends the batch.
# (Windows cannot give a program a directory as its input; wine, handed one,
# waits for ever.)
if(NOT CALISTIRICI)
  calistir(ARGUMANLAR --ayirici , GIRDI ${DIZIN} DURUM durum CIKTI cikti HATA hata)
  ayni("exit status for a directory as input" "3" "${durum}")
  ayni("standard error for a directory as input" "orva-hesap: cannot read the input: Is a directory\n" "${hata}")
endif()
if(EXISTS /dev/full)
  calistir(ARGUMANLAR --ayirici , GIRDI ${DIZIN}/girdi.txt CIKTI_DOSYASI /dev/full DURUM durum HATA hata)
  ayni("exit status for a full disk" "3" "${durum}")
  ayni("standard error for a full disk" "orva-hesap: cannot write the results: No space left on device\n" "${hata}")
endif()
# A file that may not grow past 2000 bytes, reached inside the fourth result
# line: the file keeps the header and three whole results, not a cut number.
find_program(PRLIMIT prlimit)
if(PRLIMIT AND GECICI AND NOT CALISTIRICI) # wine would take the limit itself
  set(dosya ${GECICI}/uctan_uca_sinir.txt)
  calistir(ARGUMANLAR --ayirici . GIRDI ${DIZIN}/girdi_nokta.txt CIKTI_DOSYASI ${dosya} BAYT_SINIRI 2000
           DURUM durum HATA hata)
  ayni("exit status at the file size limit" "3" "${durum}")
  ayni("standard error at the file size limit" "orva-hesap: cannot write the results: File too large\n" "${hata}")
  file(READ ${dosya} kesik)
  file(REMOVE ${dosya})
  file(READ ${DIZIN}/beklenen_nokta.txt beklenen)
  string(LENGTH "${kesik}" n)
  string(SUBSTRING "${beklenen}" 0 ${n} bas)
  string(SUBSTRING "${beklenen}" ${n} -1 kalan)
  string(FIND "${kalan}" "\n" sonraki)
  math(EXPR sonraki_ile "${n} + ${sonraki} + 1")
  if(NOT bas STREQUAL kesik OR NOT kesik MATCHES "\n$" OR sonraki_ile LESS_EQUAL 2000)
    message(FATAL_ERROR "at the file size limit, not the whole lines that fit:\n${kesik}")
  endif()
endif()

# Started by hand on a terminal, it says what it waits for; its input from a
# file or a pipe (every run above) gets no such word. `script` gives it a
# terminal for its standard streams.
find_program(SCRIPT script)
if(SCRIPT AND NOT CALISTIRICI)
  string(ASCII 4 ctrl_d) # the end of input typed on a terminal
  file(WRITE ${GECICI}/uctan_uca_ucbirim.txt "1;20;1000;;200\n${ctrl_d}")
  execute_process(COMMAND ${SCRIPT} -qec "${PROGRAM} --ayirici ," /dev/null
                  INPUT_FILE ${GECICI}/uctan_uca_ucbirim.txt OUTPUT_VARIABLE ucbirim RESULT_VARIABLE durum
                  TIMEOUT 60)
  file(REMOVE ${GECICI}/uctan_uca_ucbirim.txt)
  if(NOT ucbirim MATCHES "orva-hesap: type lines product;T;Q;V;D \\(e.g. 1;20;1000;;200\\); Ctrl\\+D to end"
     OR NOT ucbirim MATCHES "\n1;20;1000;8,84194128288307;200,00;")
    message(FATAL_ERROR "on a terminal (${durum}):\n${ucbirim}")
  endif()
endif()

# The version is the project's, as the build knows it.
calistir(ARGUMANLAR --version DURUM durum CIKTI cikti HATA hata)
ayni("--version" "0;orva-hesap ${SURUM}\n;" "${durum};${cikti};${hata}")

calistir(ARGUMANLAR --ayirici ";" DURUM durum CIKTI cikti HATA hata)
ayni("exit status of a wrong option" "2" "${durum}")
if(NOT cikti STREQUAL "" OR NOT hata MATCHES "^orva-hesap: .*\nUsage: orva-hesap")
  message(FATAL_ERROR "a wrong option:\n${cikti}\n${hata}")
endif()
