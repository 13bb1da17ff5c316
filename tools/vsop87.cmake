# Check target of the VSOP87D series (not part of the default build):
#   cmake --build build --target verifie_series_vsop87
# regenerates the series sources from the published tables into a temporary
# folder and fails on any difference with the committed src/planets/series/.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
  set(PELMORA_VSOP87_DONNEES "${PELMORA_SHARED_DIR}/data/vsop87d"
      CACHE PATH "Folder of the published VSOP87D tables (VSOP87D.ear ...)")
  set(vsop87_temporaire "${CMAKE_BINARY_DIR}/vsop87_regenere")
  add_custom_target(verifie_series_vsop87
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${vsop87_temporaire}"
    COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/tools/vsop87/genere_series.py"
            --donnees "${PELMORA_VSOP87_DONNEES}" --sortie "${vsop87_temporaire}"
    COMMAND ${CMAKE_COMMAND} -DREGENERE=${vsop87_temporaire}
            -DCOMMIS=${CMAKE_SOURCE_DIR}/src/planets/series
            -P "${CMAKE_SOURCE_DIR}/tools/vsop87/compare.cmake"
    COMMENT "Regenerating the VSOP87D series and comparing them with src/planets/series"
    VERBATIM)
endif()
