/*
 * Reads the blocks of one level from the level file, or just counts them. Both walks try block ids
 * from 0 upward and stop at the first id without a section, so ids must have no gap: with blocks
 * 0, 1 and 3, block 3 is not seen. Shapes are looked up in `content.blockShapes`, which must be
 * filled before blocks are read.
 */
#include <memory>

#include "content/Content.hpp"
#include "content/ContentReading.hpp"
#include "content/SectionNames.hpp"
#include "core/ContentFiles.hpp"

namespace tessera {

namespace {

// The block's "shape_id"; one that is missing or not a whole number reads as -1, which names
// no shape.
int ReadShapeId(const ContentSection& section) {
    std::string problem;
    std::optional<int> id = section.wholeNumber("shape_id", &problem);
    if (!id) {
        section.report("shape_id", problem + "; no shape");
        return -1;
    }
    return *id;
}

BlockRef ReadBlock(const ContentSource& content, const ContentSection& section) {
    auto block = std::make_shared<BlockTransfer>();
    block->color = section.color();
    // A failed lookup leaves `shapeInfo` null but the block stays in the list, so the list and
    // CountBlocks agree on the number of blocks.
    block->shapeInfo = GetShapeTransferObj(content, ReadShapeId(section));
    return block;
}

}  // namespace

std::vector<BlockRef> LoadBlocks(const ContentSource& content, int worldId, int levelId) {
    std::vector<BlockRef> blocks;
    for (int id = 0;; ++id) {
        ContentSection section(content, kLevelsFile, BlockSection(worldId, levelId, id));
        if (!section.exists()) {
            break;
        }
        blocks.push_back(ReadBlock(content, section));
    }
    return blocks;
}

int CountBlocks(const ContentSource& content, int worldId, int levelId, int atMost) {
    const ContentFile& file = content.files.file(kLevelsFile);
    int count = 0;
    // The limit is passed by one so that the caller can tell "too many" from "exactly full": with
    // `atMost` 5 and nine blocks the result is 6.
    while (count <= atMost && file.has(BlockSection(worldId, levelId, count))) {
        ++count;
    }
    return count;
}

}  // namespace tessera
