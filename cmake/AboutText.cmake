# The About text of an edition: data/about.txt with the version put in, and with the paragraphs
# that differ between the desktop program and the web page (what the edition needs to run, and how
# its lists are used) taken from data/about/EDITION-PART.txt.
#   tavrix_about_text(desktop|web OUTPUT)
# It also runs as a script, for the tests:
#   cmake -DTAVRIX_ROOT=... -DTAVRIX_VERSION=... -DEDITION=... -DOUTPUT=... -P AboutText.cmake
function(tavrix_about_text edition output)
    foreach(part requirements use)
        set(file ${TAVRIX_ROOT}/data/about/${edition}-${part}.txt)
        file(READ ${file} text)
        string(REGEX REPLACE "\n$" "" text "${text}")  # the placeholder stands on its own line
        string(TOUPPER ${part} key)
        set(ABOUT_${key} "${text}")
        if(NOT CMAKE_SCRIPT_MODE_FILE)  # a build reconfigures when a piece changes
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        endif()
    endforeach()
    configure_file(${TAVRIX_ROOT}/data/about.txt ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    tavrix_about_text(${EDITION} ${OUTPUT})
endif()
