# What `cmake --install` and the package put where, in the GNU layout under the prefix: the two
# programs, the desktop entry with its icon and AppStream data, the manual pages, the bash
# completion for tavrix-cli, and the documents a Debian package carries.

# The texts that name the version, its date or the home page are made from their .in files with
# the values of cmake/Product.cmake: the manual pages, the AppStream data and the copyright file.
set(configured_dir ${CMAKE_BINARY_DIR}/configured)
string(REPLACE "-" "\\-" TAVRIX_RELEASE_DATE_ROFF "${TAVRIX_RELEASE_DATE}")  # roff's hyphen
foreach(file man/tavrix-cli.1 man/tavrix.1 desktop/${TAVRIX_ID}.metainfo.xml package/copyright)
    configure_file(${PROJECT_SOURCE_DIR}/data/${file}.in ${configured_dir}/${file} @ONLY)
endforeach()

# Manual pages and the changelog are installed compressed, as Debian keeps them; gzip -n stores
# no name or time, so the bytes depend on the text alone.
find_program(TAVRIX_GZIP gzip REQUIRED)
set(compressed_dir ${CMAKE_BINARY_DIR}/compressed)
set(compressed)
set(to_compress ${configured_dir}/man/tavrix-cli.1 ${PROJECT_SOURCE_DIR}/data/package/changelog)
if(TAVRIX_GUI)
    list(APPEND to_compress ${configured_dir}/man/tavrix.1)
endif()
foreach(file IN LISTS to_compress)
    get_filename_component(name ${file} NAME)
    add_custom_command(
        OUTPUT ${compressed_dir}/${name}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${compressed_dir}/${name}
        COMMAND ${TAVRIX_GZIP} -9nf ${compressed_dir}/${name}
        DEPENDS ${file}
        VERBATIM)
    list(APPEND compressed ${compressed_dir}/${name}.gz)
endforeach()
add_custom_target(tavrix_compressed ALL DEPENDS ${compressed})

set(data ${PROJECT_SOURCE_DIR}/data)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tavrix)  # named after the package, as Debian wants

install(TARGETS tavrix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${compressed_dir}/tavrix-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${data}/completion/tavrix-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${configured_dir}/package/copyright ${compressed_dir}/changelog.gz DESTINATION ${doc_dir})

if(TAVRIX_GUI)
    install(TARGETS tavrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${compressed_dir}/tavrix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${data}/desktop/${TAVRIX_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${configured_dir}/desktop/${TAVRIX_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${data}/icons/${TAVRIX_ID}.svg DESTINATION ${icons}/scalable/apps)
    foreach(size IN LISTS TAVRIX_ICON_SIZES)
        install(FILES ${TAVRIX_ICON_DIR}/${size}px/${TAVRIX_ID}.png
                DESTINATION ${icons}/${size}x${size}/apps)
    endforeach()
endif()
