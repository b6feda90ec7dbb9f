# bake_sounds(baker) adds the target `sounds`, which synthesises assets/Sounds into the build's baked content.
#
# The bake depends on the synthesiser's sources rather than on its program, which every change to the engine relinks.
function(bake_sounds baker)
    set(audio ${CMAKE_SOURCE_DIR}/src/engine/audio)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Sounds/*.json ${audio}/synth/*)
    set(baked ${CMAKE_BINARY_DIR}/baked)
    add_custom_command(OUTPUT ${baked}/Sounds.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${baked}/Sounds
        COMMAND ${baker} ${CMAKE_SOURCE_DIR}/assets ${baked}
        COMMAND ${CMAKE_COMMAND} -E touch ${baked}/Sounds.stamp
        DEPENDS ${inputs} ${audio}/SoundRecipe.h ${audio}/Wave.h ${audio}/Wave.cpp
        COMMENT "Baking sounds")
    add_custom_target(sounds ALL DEPENDS ${baked}/Sounds.stamp)
endfunction()
