# Regenerates the star catalogue's reference places from the Bright Star
# Catalogue text (Debian's xplanet package ships it as stars/BSC) and checks
# that the committed table is what the generator gives.
set(PELMORA_BSC /usr/share/xplanet/stars/BSC CACHE FILEPATH "Bright Star Catalogue, 5th revised ed., as text")
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_custom_target(verifie_reference_etoiles
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/reference_etoiles.py ${PELMORA_BSC}
            > ${CMAKE_CURRENT_BINARY_DIR}/ReferenceEtoilesBsc.h
    COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_CURRENT_BINARY_DIR}/ReferenceEtoilesBsc.h
            ${CMAKE_SOURCE_DIR}/tests/stars/ReferenceEtoilesBsc.h
    COMMENT "Checking the star catalogue's reference places")
endif()
