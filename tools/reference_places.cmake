# Regenerates the places of the Sun, the Moon and the planets from the Swiss
# Ephemeris (Debian's libswe2.0 and swe-basic-data) and ERFA (python3-erfa),
# and checks that the committed table is what the generator gives.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_custom_target(verifie_reference_places
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/reference_places.py
            > ${CMAKE_CURRENT_BINARY_DIR}/ReferencePlacesEphemeride.h
    COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_CURRENT_BINARY_DIR}/ReferencePlacesEphemeride.h
            ${CMAKE_SOURCE_DIR}/tests/reduction/ReferencePlacesEphemeride.h
    COMMENT "Checking the reference places of the Sun, the Moon and the planets")
endif()
