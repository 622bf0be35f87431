# Writes the SHA-256 of every data sheet the build wrote into a header the
# catalogue compiles in: bytes with one of these digests are the build's own
# and need no check before the view opens them.
#   cmake -DLISTE=<list of written files> -DKLASOR=<folder they are in> -DCIKTI=<header> -P BelgeOzetleri.cmake
file(STRINGS ${LISTE} belgeler)
set(metin "// Written by the build (cmake/BelgeOzetleri.cmake): the SHA-256 of the data\n")
string(APPEND metin "// sheets it wrote, in hex. Not to be edited.\n#pragma once\n\n")
string(APPEND metin "namespace katalog {\n\ninline constexpr const char* kYapimBelgeOzetleri[] = {\n")
foreach(belge IN LISTS belgeler)
  file(SHA256 ${KLASOR}/${belge} ozet)
  string(APPEND metin "    \"${ozet}\", // ${belge}\n")
endforeach()
string(APPEND metin "    nullptr,\n};\n\n} // namespace katalog\n")
# Rewritten only when it changes, so that the catalogue is not rebuilt for nothing.
file(WRITE ${CIKTI}.yeni "${metin}")
file(COPY_FILE ${CIKTI}.yeni ${CIKTI} ONLY_IF_DIFFERENT)
file(REMOVE ${CIKTI}.yeni)
