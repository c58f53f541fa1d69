# Writes a text file into a C++ header as one raw string literal named NAME:
#   cmake -DINPUT=file.txt -DOUTPUT=file.h -DNAME=kText -P EmbedText.cmake
file(READ ${INPUT} text)
string(FIND "${text}" ")tavrix\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds the literal's closing delimiter")
endif()
get_filename_component(file_name ${INPUT} NAME)
file(WRITE ${OUTPUT}.part
     "#pragma once\n// Generated from ${file_name} while building.\n#include <string_view>\n\n"
     "inline constexpr std::string_view ${NAME} = R\"tavrix(${text})tavrix\";\n")
file(RENAME ${OUTPUT}.part ${OUTPUT})
