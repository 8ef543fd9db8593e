# Every shipped level passes the validator: its shapes, its tiling, its colours, the game's own
# layout on every checked display, and the rules of the levels as a whole (difficulty by the
# person model rising within and across worlds, shapes in use, no look-alike levels, no section
# the game never reads).
add_test(NAME tools.levels_validate COMMAND validate_levels ${CMAKE_SOURCE_DIR}/data)

# The shipped level file is exactly what generate_levels writes from the committed cuts, which
# plan_levels made from the committed plan.
add_test(NAME tools.levels_match_generator
         COMMAND sh -c "\"$0\" \"$1\" --quiet --shapes \"$2\" --cuts \"$3\" && cmp \"$1\" \"$4\""
                 $<TARGET_FILE:generate_levels>
                 ${CMAKE_BINARY_DIR}/generated_levels.ini
                 ${CMAKE_SOURCE_DIR}/data/block_shapes.ini
                 ${CMAKE_SOURCE_DIR}/tools/level_cuts.txt
                 ${CMAKE_SOURCE_DIR}/data/levels.ini)
