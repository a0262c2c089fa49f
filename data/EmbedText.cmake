# embed_text(OUTPUT NAME FILE): at build time, write OUTPUT (a .cpp in the
# binary folder) defining `extern const std::string_view NAME` with the exact
# bytes of FILE. Rebuilt whenever FILE changes.
function(embed_text output name file)
  add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/${output}
            -DNAME=${name} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedTextScript.cmake
    DEPENDS ${file} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedTextScript.cmake
    COMMENT "Embedding ${file} as ${name}"
    VERBATIM)
endfunction()
