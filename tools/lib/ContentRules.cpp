/*
 * Judges a whole set of measured levels against the content rules and puts each breach into words.
 * `JudgeContent` boils each world down to figures, runs the checks that concern one world, then
 * those that compare worlds, count shapes over the whole set or compare pairs of levels. The
 * checks append to one shared problem list, so its order follows the order of the calls.
 * `FiguresReport` turns the same verdict into a text table without judging anything.
 */
#include "tools/lib/ContentRules.hpp"

#include <algorithm>
#include <cstdio>
#include <set>

#include "tools/lib/SilhouetteLikeness.hpp"
#include "tools/lib/Statistics.hpp"

namespace tessera::tools {

namespace {

std::string Place(const MeasuredLevel& level) {
    return "world " + std::to_string(level.worldId) + " level " + std::to_string(level.levelId);
}

std::string Named(const MeasuredLevel& level) {
    return level.name.empty() ? Place(level) : Place(level) + " (" + level.name + ")";
}

std::string WorldName(const MeasuredWorld& world) {
    return "world " + std::to_string(world.worldId) + " (" + world.name + ")";
}

std::string Fixed(double value, int decimals = 2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A search that was cut short or found no solution has no usable guess count, so such a level
// stays out of its world's median, range and correlation.
bool Measured(const MeasuredLevel& level) {
    return level.effort && level.effort->solvable && level.effort->complete;
}

// An unmeasured level counts as 0 here, so callers for which 0 would mean "easy" have to ask
// `Measured` as well.
double Guesses(const MeasuredLevel& level) {
    return Measured(level) ? level.effort->guesses : 0;
}

WorldFigures Figures(const MeasuredWorld& world) {
    WorldFigures f;
    f.worldId = world.worldId;
    f.name = world.name;
    f.levels = static_cast<int>(world.levels.size());
    std::vector<double> positions;
    std::set<int> shapes;
    int five = 0;
    for (const MeasuredLevel& level : world.levels) {
        // `positions` and `guesses` grow together, because the rank correlation pairs them by
        // index.
        if (Measured(level)) {
            positions.push_back(level.levelId);
            f.guesses.push_back(level.effort->guesses);
        }
        shapes.insert(level.shapeIds.begin(), level.shapeIds.end());
        f.blocks += static_cast<int>(level.blockSquares.size());
        // `blockSquares` holds one square count per block, so this counts the blocks of exactly
        // five squares: 12 of 40 blocks make a share of 0.3.
        five +=
            static_cast<int>(std::count(level.blockSquares.begin(), level.blockSquares.end(), 5));
    }
    f.median = Median(f.guesses);
    if (!f.guesses.empty()) {
        f.least = *std::min_element(f.guesses.begin(), f.guesses.end());
        f.most = *std::max_element(f.guesses.begin(), f.guesses.end());
    }
    f.rankCorrelation = RankCorrelation(positions, f.guesses);
    f.shapesUsed = static_cast<int>(shapes.size());
    f.fiveSquareShare = f.blocks > 0 ? static_cast<double>(five) / f.blocks : 0;
    return f;
}

void CheckMeasured(const MeasuredWorld& world, std::vector<std::string>* problems) {
    for (const MeasuredLevel& level : world.levels) {
        // Only a solvable level whose search ended early, or one with no effort at all, is
        // reported; a level found unsolvable adds nothing here.
        if (level.effort && level.effort->solvable && !level.effort->complete) {
            problems->push_back(Place(level) + ": the person model gave up after " +
                                std::to_string(level.effort->positions) + " positions");
        } else if (!level.effort) {
            problems->push_back(Place(level) + ": its silhouette is too large to measure");
        }
    }
}

void CheckTeaching(const MeasuredWorld& world, const ContentRules& rules,
                   std::vector<std::string>* problems) {
    // A world with fewer levels than the rule names is checked as far as it goes, and a rule of 0
    // checks none.
    int count = std::min<int>(rules.teachingLevels, static_cast<int>(world.levels.size()));
    for (int i = 0; i < count; ++i) {
        const MeasuredLevel& level = world.levels[static_cast<size_t>(i)];
        size_t blocks = level.blockSquares.size();
        if (blocks < 2 || blocks > 3 || Guesses(level) > 0) {
            problems->push_back(Place(level) + " should teach, as the first " +
                                std::to_string(rules.teachingLevels) +
                                " levels do, with 2 or 3 blocks and no guess; it has " +
                                std::to_string(blocks) + " blocks and needs " +
                                Fixed(Guesses(level)) + " guesses");
        }
    }
}

void CheckCurve(const MeasuredWorld& world, const WorldFigures& f, const ContentRules& rules,
                std::vector<std::string>* problems) {
    // One measured level has no trend, so at least two are needed; a minimum of 0 switches the
    // check off.
    if (rules.minRankCorrelation > 0 && f.guesses.size() >= 2 &&
        f.rankCorrelation < rules.minRankCorrelation) {
        problems->push_back(WorldName(world) + ": the rank correlation of level and guesses is " +
                            Fixed(f.rankCorrelation) + ", below " +
                            Fixed(rules.minRankCorrelation));
    }
    if (rules.firstWorldWithFloor <= 0 || world.worldId < rules.firstWorldWithFloor) {
        return;
    }
    size_t n = world.levels.size();
    std::vector<double> firstQuarter;
    // With 20 levels the first five set the floor and the last ten are held to it. If the five
    // need 1, 2, 3, 4 and 6 guesses, the floor is 3: a later level with 2.5 is reported, one with
    // exactly 3 passes.
    for (size_t i = 0; i < n / 4; ++i) {
        firstQuarter.push_back(Guesses(world.levels[i]));
    }
    double floor = Median(firstQuarter);
    // Rounding up leaves the middle level of an odd count out of the second half. Worlds of fewer
    // than four levels have an empty first quarter and so no floor.
    for (size_t i = (n + 1) / 2; i < n && !firstQuarter.empty(); ++i) {
        const MeasuredLevel& level = world.levels[i];
        if (Measured(level) && Guesses(level) < floor) {
            problems->push_back(Place(level) + " needs " + Fixed(Guesses(level)) +
                                " guesses in the second half of its world, fewer than the " +
                                Fixed(floor) + " of the median of the first quarter");
        }
    }
}

void CheckMedians(const std::vector<MeasuredWorld>& worlds, const std::vector<WorldFigures>& f,
                  std::vector<std::string>* problems) {
    for (size_t w = 1; w < f.size(); ++w) {
        // Medians must rise strictly, so an equal one is reported too. Neighbours are taken by
        // place in the list, whatever their ids, and both lists must run in step.
        if (f[w].median <= f[w - 1].median) {
            problems->push_back(WorldName(worlds[w]) + ": its median of " + Fixed(f[w].median) +
                                " guesses is not above the " + Fixed(f[w - 1].median) + " of " +
                                WorldName(worlds[w - 1]));
        }
    }
}

std::vector<int> Sorted(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Level pairs: the same level twice, look-alike silhouettes, one world's levels with the same
// blocks, and names given twice.
void CheckPairs(const std::vector<const MeasuredLevel*>& all, const ContentRules& rules,
                std::vector<std::string>* problems) {
    for (size_t i = 0; i < all.size(); ++i) {
        const MeasuredLevel& a = *all[i];
        for (size_t j = i + 1; j < all.size(); ++j) {
            const MeasuredLevel& b = *all[j];
            // Sorting copies makes the order of the ids irrelevant while repeats still count: 3,
            // 5, 3 equals 3, 3, 5 but not 3, 5.
            bool sameBlocks = Sorted(a.shapeIds) == Sorted(b.shapeIds);
            bool sameSilhouette = a.silhouette.normalized() == b.silhouette.normalized();
            if (sameBlocks && sameSilhouette) {
                problems->push_back(Named(a) + " and " + Named(b) + " are the same level");
                // Identical levels would also break the block, likeness and perhaps name rules, so
                // the pair gets this one message only.
                continue;
            }
            if (rules.distinctBlockSets && sameBlocks && a.worldId == b.worldId) {
                problems->push_back(Named(a) + " and " + Named(b) + " use the same blocks");
            }
            if (rules.mostLikeness > 0) {
                double likeness = SilhouetteLikeness(a.silhouette, b.silhouette);
                if (likeness > rules.mostLikeness) {
                    problems->push_back(
                        Named(a) + " and " + Named(b) + " look alike: their silhouettes overlap " +
                        Fixed(likeness) + ", more than " + Fixed(rules.mostLikeness));
                }
            }
            if (rules.namesRequired && !a.name.empty() && a.name == b.name) {
                problems->push_back(Place(a) + " and " + Place(b) + " are both named \"" + a.name +
                                    "\"");
            }
        }
        // Placed after the inner loop so that each level is reported once, the last one included,
        // which has no partner left to compare with.
        if (rules.namesRequired && a.name.empty()) {
            problems->push_back(Place(a) + " has no name");
        }
    }
}

}  // namespace

// Zero, false or an empty map is what each check reads as "off". The pair rules keep their default
// values, and unmeasured levels are still reported, since that check asks no rule.
ContentRules ContentRules::PairsOnly() {
    ContentRules rules;
    rules.minRankCorrelation = 0;
    rules.risingMedians = false;
    rules.firstWorldWithFloor = 0;
    rules.teachingLevels = 0;
    rules.minShapesUsed = 0;
    rules.minFiveSquareShare.clear();
    return rules;
}

ContentVerdict JudgeContent(const std::vector<MeasuredWorld>& worlds, int shapesInFile,
                            const ContentRules& rules) {
    ContentVerdict verdict;
    verdict.shapesInFile = shapesInFile;
    std::set<int> shapes;
    std::vector<const MeasuredLevel*> all;
    for (const MeasuredWorld& world : worlds) {
        WorldFigures f = Figures(world);
        CheckMeasured(world, &verdict.problems);
        if (world.worldId == 0) {
            CheckTeaching(world, rules, &verdict.problems);
        }
        CheckCurve(world, f, rules, &verdict.problems);
        // A world without an entry in the map has no minimum share.
        auto share = rules.minFiveSquareShare.find(world.worldId);
        if (share != rules.minFiveSquareShare.end() && f.fiveSquareShare < share->second) {
            verdict.problems.push_back(WorldName(world) + ": " + Fixed(100 * f.fiveSquareShare, 0) +
                                       "% of its blocks have five squares, below " +
                                       Fixed(100 * share->second, 0) + "%");
        }
        for (const MeasuredLevel& level : world.levels) {
            shapes.insert(level.shapeIds.begin(), level.shapeIds.end());
            // These pointers lead into `worlds`, which stays unchanged for the whole call, and let
            // levels of different worlds be compared.
            all.push_back(&level);
        }
        // The figures are moved away here, so the checks that read `f` must come earlier. One
        // entry per world, in order, is what `CheckMedians` relies on.
        verdict.worlds.push_back(std::move(f));
    }
    if (rules.risingMedians) {
        CheckMedians(worlds, verdict.worlds, &verdict.problems);
    }
    verdict.shapesUsed = static_cast<int>(shapes.size());
    if (rules.minShapesUsed > 0 && verdict.shapesUsed < rules.minShapesUsed) {
        verdict.problems.push_back("the levels use " + std::to_string(verdict.shapesUsed) +
                                   " of the " + std::to_string(shapesInFile) +
                                   " shapes, fewer than " + std::to_string(rules.minShapesUsed));
    }
    CheckPairs(all, rules, &verdict.problems);
    return verdict;
}

std::string FiguresReport(const ContentVerdict& verdict) {
    std::string out =
        "world    levels  median  guesses from - to  rank correlation  shapes  five squares\n";
    char line[200];
    for (const WorldFigures& f : verdict.worlds) {
        // The column widths match the heading above. A line too long for the buffer is cut off,
        // losing its line break.
        std::snprintf(line, sizeof line, "%-7s %7d %7.2f %9.2f - %-6.2f %17.2f %7d %12.0f%%\n",
                      f.name.c_str(), f.levels, f.median, f.least, f.most, f.rankCorrelation,
                      f.shapesUsed, 100 * f.fiveSquareShare);
        out += line;
    }
    out += "all shapes used: " + std::to_string(verdict.shapesUsed) + " of " +
           std::to_string(verdict.shapesInFile) + "\n";
    for (const WorldFigures& f : verdict.worlds) {
        out += f.name + " guesses, level by level:";
        for (double g : f.guesses) {
            // Whole numbers print without decimals: 4 gives "4" and 4.5 gives "4.5". Unmeasured
            // levels have no entry, so the nth number need not belong to the nth level.
            out += " " + Fixed(g, g == static_cast<int>(g) ? 0 : 1);
        }
        out += "\n";
    }
    return out;
}

}  // namespace tessera::tools
