# The shipped block shapes are exactly what make_block_shapes writes, byte for byte.
add_test(NAME tools.block_shapes_match_generator
         COMMAND sh -c "\"$0\" \"$1\" && cmp \"$1\" \"$2\""
                 $<TARGET_FILE:make_block_shapes>
                 ${CMAKE_BINARY_DIR}/generated_block_shapes.ini
                 ${CMAKE_SOURCE_DIR}/data/block_shapes.ini)
