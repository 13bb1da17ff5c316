# Check target of the map layers and cities (not part of the default build):
#   cmake --build build --target verifie_cartes
# runs tools/cartes/convertit.py on the Natural Earth 10m shapefiles (Debian's
# libmagics++-data ships them) into a temporary folder and fails on any
# difference with the files committed in data/.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
  set(PELMORA_NATURAL_EARTH_10M /usr/share/magics/10m
      CACHE PATH "Folder of the Natural Earth 10m shapefiles (ne_10m_land.shp ...)")
  set(cartes_temporaire "${CMAKE_BINARY_DIR}/cartes_regenerees")
  set(cartes_comparaisons)
  foreach(fichier Contours.Asc Totale.asc Iles.Asc Rivieres.Asc Lacs.Asc Villes.txt NOTICE-NaturalEarth.txt)
    list(APPEND cartes_comparaisons
      COMMAND ${CMAKE_COMMAND} -E compare_files "${cartes_temporaire}/${fichier}"
              "${CMAKE_SOURCE_DIR}/data/${fichier}")
  endforeach()
  add_custom_target(verifie_cartes
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${cartes_temporaire}"
    COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/tools/cartes/convertit.py"
            --source "${PELMORA_NATURAL_EARTH_10M}" --sortie "${cartes_temporaire}"
    ${cartes_comparaisons}
    COMMENT "Regenerating the map layers and cities and comparing them with data/"
    VERBATIM)
endif()
