# Writes OUT, a C++ source holding the compiled translations QM_DIR/cubilon_<language>.qm for
# each of LANGUAGES (separated by commas) as byte arrays, with the table shell/translation.cpp
# looks them up in. Run at build time, after lrelease, by shell/CMakeLists.txt.
#   cmake -DOUT=... -DQM_DIR=... -DLANGUAGES=de,es,... -P embed_translations.cmake
string(REPLACE "," ";" languages "${LANGUAGES}")
set(text "// Made by shell/embed_translations.cmake from the compiled translations: not edited.\n")
string(APPEND text "#include \"shell/translation_data.h\"\n\nnamespace {\n\n")
set(table "")
foreach(language ${languages})
  file(READ "${QM_DIR}/cubilon_${language}.qm" bytes HEX)
  string(LENGTH "${bytes}" digits)
  if(digits EQUAL 0)
    message(FATAL_ERROR "${QM_DIR}/cubilon_${language}.qm is empty")
  endif()
  # Sixteen bytes a line.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
  string(MAKE_C_IDENTIFIER "${language}" id)
  string(APPEND text "CUBILON_RARELY_READ const unsigned char k_${id}[] = {\n${bytes}\n};\n\n")
  string(APPEND table "    {\"${language}\", k_${id}, sizeof k_${id}},\n")
endforeach()
string(APPEND text "}  // namespace\n\nconst EmbeddedTranslation kEmbeddedTranslations[] = {\n")
string(APPEND text "${table}    {nullptr, nullptr, 0},\n};\n")
# Written only when it changed, so a rebuild of an unchanged translation compiles nothing.
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
