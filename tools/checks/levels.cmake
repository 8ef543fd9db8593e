# Every shipped level passes the validator: its shapes, its tiling, its colours and the game's
# own layout on every checked display.
add_test(NAME tools.levels_validate COMMAND validate_levels ${CMAKE_SOURCE_DIR}/data)

# The shipped level file is exactly what generate_levels writes from the committed plan.
add_test(NAME tools.levels_match_generator
         COMMAND sh -c "\"$0\" \"$1\" --quiet --shapes \"$2\" && cmp \"$1\" \"$3\""
                 $<TARGET_FILE:generate_levels>
                 ${CMAKE_BINARY_DIR}/generated_levels.ini
                 ${CMAKE_SOURCE_DIR}/data/block_shapes.ini
                 ${CMAKE_SOURCE_DIR}/data/levels.ini)
