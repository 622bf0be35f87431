# Runs the generator into a scratch folder and compares its output, byte for
# byte, with the tables in the data folder.
# Variables: URETICI (generator), CIKTI (scratch folder), VERI (data folder).
file(REMOVE_RECURSE ${CIKTI})
file(MAKE_DIRECTORY ${CIKTI})
execute_process(COMMAND ${URETICI} ${CIKTI} RESULT_VARIABLE sonuc)
if(NOT sonuc EQUAL 0)
  message(FATAL_ERROR "orva-havatablosu failed: ${sonuc}")
endif()
foreach(f havatur.csv havaen.csv)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${CIKTI}/${f} ${VERI}/${f}
                  RESULT_VARIABLE farkli)
  if(NOT farkli EQUAL 0)
    message(FATAL_ERROR "${VERI}/${f} differs from the generator's output; "
                        "regenerate with: orva-havatablosu ${VERI}")
  endif()
endforeach()
