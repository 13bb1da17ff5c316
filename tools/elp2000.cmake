# Check that the committed lunar and nutation tables are what the generator
# writes from the published files: cmake --build build --target verifie_tables_lune
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  set(_sortie ${CMAKE_BINARY_DIR}/genere_elp2000)
  add_custom_target(verifie_tables_lune
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/elp2000/genere_tables.py
            ${PELMORA_SHARED_DIR}/data ${_sortie}
    COMMAND ${CMAKE_COMMAND} -E compare_files ${_sortie}/src/moon/TablesLune.cpp
            ${CMAKE_SOURCE_DIR}/src/moon/TablesLune.cpp
    COMMAND ${CMAKE_COMMAND} -E compare_files ${_sortie}/src/planets/TableNutation.cpp
            ${CMAKE_SOURCE_DIR}/src/planets/TableNutation.cpp
    COMMENT "Lunar and nutation tables against their generator"
    VERBATIM)
endif()
