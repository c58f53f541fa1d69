# A library exports its own folder and nothing else: its include path holds one link, named after
# the folder, so `#include "core/Text.h"` builds only where the core library is linked.
function(tavrix_library name folder)
    add_library(${name} ${ARGN})
    set(stage ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${stage})
    file(CREATE_LINK ${TAVRIX_ROOT}/${folder} ${stage}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${stage})
endfunction()

