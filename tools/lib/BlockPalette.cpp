/*
 * Picks block colours from a fixed candidate list so that they stay apart from one another, the
 * background and the outline, and separately reports where a given set of colours does not.
 * Choosing first turns the candidates into a table of ratios, then grows sets greedily from one
 * starting colour after another until a set reaches a ratio of 1. One random generator drives the
 * shuffles and the nudges, so the order of its draws is part of what a seed means. Checking
 * measures the colours directly instead of reading the table, and both sides accept a difference
 * equal to its threshold.
 */
#include "tools/lib/BlockPalette.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "tools/lib/ColourVision.hpp"
#include "tools/lib/SplitMix64.hpp"

namespace tessera::tools {

namespace {

// A colour as the three visions see it, worked out once.
struct SeenColour {
    Color colour;
    // Filled in the order of kVisions; normal() reads entry 0 as normal vision, so that vision has
    // to stay first there.
    std::array<Lab, 3> lab;
    explicit SeenColour(Color c) : colour(c) {
        for (size_t v = 0; v < kVisions.size(); ++v) {
            lab[v] = SeenAs(c, kVisions[v]);
        }
    }
    double normal(const SeenColour& o) const { return DeltaE2000(lab[0], o.lab[0]); }
    // Starts from the normal-vision difference, so the loop can begin at 1 and the result is never
    // above normal().
    double seen(const SeenColour& o) const {
        double least = normal(o);
        for (size_t v = 1; v < lab.size(); ++v) {
            least = std::min(least, DeltaE2000(lab[v], o.lab[v]));
        }
        return least;
    }
};

// How well the candidates keep the rule, as the smallest ratio of a difference to its
// threshold (1 or more keeps it): against the background and outline once, and pairwise.
class Margins {
  public:
    // Works out the colour differences up front, because GrowFrom may run from many starting
    // colours and then needs just table lookups. The rule's thresholds are divisors here, so they
    // must be above zero.
    Margins(Color background, const ColourRule& rule) {
        SeenColour ground(background);
        SeenColour ink(kOutlineInk);
        for (Color c : BlockColourCandidates()) {
            seen_.emplace_back(c);
        }
        size_t n = seen_.size();
        alone_.resize(n);
        pair_.assign(n * n, 0);
        for (size_t i = 0; i < n; ++i) {
            alone_[i] = std::min(seen_[i].seen(ground) / rule.backgroundSeen,
                                 seen_[i].seen(ink) / rule.outlineSeen);
            for (size_t j = 0; j < n; ++j) {
                // With the default rule, two blocks 15 apart in their weakest vision and 18 apart
                // in normal vision get min(15/10, 18/20) = 0.9, which breaks the rule through
                // normal vision alone.
                pair_[i * n + j] = std::min(seen_[i].seen(seen_[j]) / rule.blocksSeen,
                                            seen_[i].normal(seen_[j]) / rule.blocksNormal);
            }
        }
    }
    size_t size() const { return seen_.size(); }
    Color colour(size_t i) const { return seen_[i].colour; }
    // How vivid a candidate looks with normal vision: its chroma.
    double vividness(size_t i) const { return std::hypot(seen_[i].lab[0].a, seen_[i].lab[0].b); }
    // An empty `chosen` gives the candidate's ratio against background and outline alone. A
    // candidate compared with itself would score 0, so callers leave out those already chosen.
    double margin(size_t c, const std::vector<size_t>& chosen) const {
        double m = alone_[c];
        for (size_t o : chosen) {
            m = std::min(m, pair_[c * seen_.size() + o]);
        }
        return m;
    }

  private:
    std::vector<SeenColour> seen_;
    std::vector<double> alone_;
    std::vector<double> pair_;
};

// Below this chroma a colour reads as grey or brown: such colours come last.
constexpr double kDullChroma = 30;

// Greedy: from a first colour, add a colour each time. With a nudge, among the candidates that
// keep the rule with those chosen, the most vivid (nudged by the seed, so that levels differ);
// without one, or when none keeps the rule, the one that keeps it best.
std::vector<size_t> GrowFrom(size_t first, int count, const Margins& margins,
                             const std::vector<double>* nudge, double* worst) {
    std::vector<size_t> chosen{first};
    *worst = margins.margin(first, {});
    // The second condition ends the loop when the candidates run out, so the result can hold fewer
    // than `count` colours.
    while (static_cast<int>(chosen.size()) < count && chosen.size() < margins.size()) {
        double bestMargin = -1;
        size_t best = first;
        double bestAppeal = -1;
        // An index one past the last candidate stands for "none keeps the rule yet".
        size_t appealing = margins.size();
        for (size_t c = 0; c < margins.size(); ++c) {
            if (std::find(chosen.begin(), chosen.end(), c) != chosen.end()) {
                continue;
            }
            double m = margins.margin(c, chosen);
            // The strict comparison lets the earlier candidate win a tie, which keeps the result
            // repeatable.
            if (m > bestMargin) {
                bestMargin = m;
                best = c;
            }
            double appeal = nudge != nullptr ? margins.vividness(c) + (*nudge)[c] : -1;
            if (nudge != nullptr && m >= 1 && appeal > bestAppeal) {
                bestAppeal = appeal;
                appealing = c;
            }
        }
        if (appealing != margins.size()) {
            best = appealing;
            // bestMargin may belong to a different candidate, so it is read again for the one
            // actually taken before it lowers *worst.
            bestMargin = margins.margin(best, chosen);
        }
        *worst = std::min(*worst, bestMargin);
        chosen.push_back(best);
    }
    return chosen;
}

std::string Difference(const std::string& what, double difference, const char* vision,
                       double least) {
    char text[160];
    // The rounding can make a near miss look equal: 9.96 against 10 prints as "differ by 10.0",
    // less than 10.
    std::snprintf(text, sizeof text, "%s differ by %.1f with %s, less than %.0f", what.c_str(),
                  difference, vision, least);
    return text;
}

void CheckPair(const std::string& what, Color x, Color y, double seenLeast, double normalLeast,
               std::vector<std::string>* problems) {
    for (Vision v : kVisions) {
        // Normal vision must meet the stricter of the two limits: 20 for two blocks under the
        // default rule, where the other visions need 10. Passing 0 as normalLeast leaves seenLeast
        // in force everywhere.
        double least = v == Vision::Normal ? std::max(seenLeast, normalLeast) : seenLeast;
        double d = SeenDifference(x, y, v);
        if (d < least) {
            problems->push_back(Difference(what, d, VisionName(v), least));
        }
    }
}

}  // namespace

// Flat colours in three shades (light, middle, deep) of nineteen hues, and white.
const std::vector<Color>& BlockColourCandidates() {
    // Shuffles and nudges work on positions in this list, so reordering, adding or removing an
    // entry changes what existing seeds produce.
    static const std::vector<Color> candidates = {
        // light
        {229, 115, 115},
        {240, 98, 146},
        {186, 104, 200},
        {149, 117, 205},
        {121, 134, 203},
        {100, 181, 246},
        {79, 195, 247},
        {77, 208, 225},
        {77, 182, 172},
        {129, 199, 132},
        {174, 213, 129},
        {220, 231, 117},
        {255, 241, 118},
        {255, 213, 79},
        {255, 183, 77},
        {255, 138, 101},
        {161, 136, 127},
        {224, 224, 224},
        {144, 164, 174},
        // middle
        {244, 67, 54},
        {233, 30, 99},
        {156, 39, 176},
        {103, 58, 183},
        {63, 81, 181},
        {33, 150, 243},
        {3, 169, 244},
        {0, 188, 212},
        {0, 150, 136},
        {76, 175, 80},
        {139, 195, 74},
        {205, 220, 57},
        {255, 235, 59},
        {255, 193, 7},
        {255, 152, 0},
        {255, 87, 34},
        {121, 85, 72},
        {158, 158, 158},
        {96, 125, 139},
        // deep
        {211, 47, 47},
        {194, 24, 91},
        {123, 31, 162},
        {81, 45, 168},
        {48, 63, 159},
        {25, 118, 210},
        {2, 136, 209},
        {0, 151, 167},
        {0, 121, 107},
        {56, 142, 60},
        {104, 159, 56},
        {175, 180, 43},
        {251, 192, 45},
        {255, 160, 0},
        {245, 124, 0},
        {230, 74, 25},
        {93, 64, 55},
        {97, 97, 97},
        {69, 90, 100},
        // white
        {255, 255, 255},
    };
    return candidates;
}

std::vector<Color> ChooseBlockColours(int count, Color background, std::uint64_t seed,
                                      const ColourRule& rule) {
    if (count <= 0) {
        return {};
    }
    Margins margins(background, rule);
    SplitMix64 rng(seed);
    std::vector<size_t> starts(margins.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        starts[i] = i;
    }
    // Shuffles from the back, swapping the last of the first i entries with a drawn one, so the
    // seed decides which colours are tried first.
    for (size_t i = starts.size(); i > 1; --i) {
        std::swap(starts[i - 1], starts[rng.below(i)]);
    }
    // Vivid first colours are tried before dull ones.
    std::stable_partition(starts.begin(), starts.end(),
                          [&margins](size_t c) { return margins.vividness(c) >= kDullChroma; });
    std::vector<double> nudge(margins.size());
    for (double& n : nudge) {
        // The nudge is added to chroma: a candidate of chroma 30 nudged by 35 scores 65 and beats
        // one of chroma 50 nudged by 5. The nudges are drawn once and shared by all starting
        // colours.
        n = rng.unit() * 40;
    }
    // The vivid choice first; where it cannot keep the rule, the choice that keeps it best.
    std::vector<size_t> best;
    double bestWorst = -1;
    // The cast gives both list entries the same pointer type, without which the braced list would
    // not compile.
    for (const std::vector<double>* appeal : {&nudge, static_cast<std::vector<double>*>(nullptr)}) {
        for (size_t first : starts) {
            double worst = 0;
            std::vector<size_t> chosen = GrowFrom(first, count, margins, appeal, &worst);
            // The best set carries over from the nudged pass to the plain one, which replaces it
            // just when strictly better. Worst ratios of 0.8, 0.95 and 1.1 in turn would each be
            // kept, and the search would end at the third.
            if (worst > bestWorst) {
                best = std::move(chosen);
                bestWorst = worst;
            }
            if (bestWorst >= 1) {
                break;
            }
        }
        if (bestWorst >= 1) {
            break;
        }
    }
    std::vector<Color> colours;
    for (size_t i : best) {
        colours.push_back(margins.colour(i));
    }
    // Mixes the greedy order, so a block's number does not tell how early its colour was picked.
    for (size_t i = colours.size(); i > 1; --i) {
        std::swap(colours[i - 1], colours[rng.below(i)]);
    }
    return colours;
}

std::vector<std::string> ColourProblems(const std::vector<Color>& blocks, Color background,
                                        const ColourRule& rule) {
    std::vector<std::string> problems;
    for (size_t i = 0; i < blocks.size(); ++i) {
        std::string block = "block " + std::to_string(i);
        CheckPair(block + " and the background", blocks[i], background, rule.backgroundSeen, 0,
                  &problems);
        CheckPair(block + " and its outline", blocks[i], kOutlineInk, rule.outlineSeen, 0,
                  &problems);
        // Starting at i + 1 reports a pair once, with the lower number first.
        for (size_t j = i + 1; j < blocks.size(); ++j) {
            CheckPair("blocks " + std::to_string(i) + " and " + std::to_string(j), blocks[i],
                      blocks[j], rule.blocksSeen, rule.blocksNormal, &problems);
        }
    }
    return problems;
}

}  // namespace tessera::tools
