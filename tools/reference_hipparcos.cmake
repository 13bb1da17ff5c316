# Regenerates the star catalogue's Hipparcos places and proper motions from
# PyEphem's star list (Debian's python3-ephem) and the Swiss Ephemeris star
# file (Debian's swe-basic-data), and checks that the committed table is what
# the generator gives.
set(PELMORA_PYEPHEM_ETOILES /usr/lib/python3/dist-packages/ephem/stars.py CACHE FILEPATH
    "PyEphem's list of bright stars (Hipparcos 1997)")
set(PELMORA_SEFSTARS /usr/share/libswe/ephe/sefstars.txt CACHE FILEPATH
    "Swiss Ephemeris star file (SIMBAD places)")
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_custom_target(verifie_reference_hipparcos
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/reference_hipparcos.py ${PELMORA_BSC}
            ${PELMORA_PYEPHEM_ETOILES} ${PELMORA_SEFSTARS}
            > ${CMAKE_CURRENT_BINARY_DIR}/ReferenceEtoilesHipparcos.h
    COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_CURRENT_BINARY_DIR}/ReferenceEtoilesHipparcos.h
            ${CMAKE_SOURCE_DIR}/tests/stars/ReferenceEtoilesHipparcos.h
    COMMENT "Checking the star catalogue's Hipparcos places")
endif()
