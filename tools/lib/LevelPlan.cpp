#include "tools/lib/LevelPlan.hpp"

namespace tessera::tools {

namespace {

// Goals by stage: blocks (fewest, most), squares per block (fewest, most), most solutions,
// fewest look-alike pairs, most twin pairs.
// WHITE teaches: two small blocks first, then three, then four.
constexpr LevelGoal kTwo{2, 2, 1, 3, 1000, 0, 1};
constexpr LevelGoal kThree{3, 3, 1, 3, 1000, 0, 1};
constexpr LevelGoal kFour{4, 4, 2, 4, 100, 0, 2};
// RED: four and five blocks of up to four squares.
constexpr LevelGoal kRedFour{4, 4, 2, 4, 50, 0, 2};
constexpr LevelGoal kRedFive{5, 5, 2, 4, 20, 0, 2};
// ORANGE: five blocks, pentominoes come in, then pieces that look alike.
constexpr LevelGoal kOrange{5, 5, 3, 5, 10, 0, 1};
constexpr LevelGoal kOrangeAlike{5, 5, 2, 5, 8, 1, 1};
// GREEN: five and six blocks, two look-alike pairs or more, few solutions.
constexpr LevelGoal kGreen{5, 6, 3, 5, 3, 2, 1};
constexpr LevelGoal kGreenMore{5, 6, 3, 5, 2, 2, 0};
// YELLOW: six blocks, two look-alike pairs or more, two solutions at most, no twins.
constexpr LevelGoal kYellow{6, 6, 3, 5, 2, 2, 0};
// BLUE: one solution; six or seven blocks with three look-alike pairs, then seven blocks.
constexpr LevelGoal kBlue{6, 7, 3, 5, 1, 3, 0};
constexpr LevelGoal kBlueSeven{7, 7, 3, 5, 1, 2, 0};

}  // namespace

const std::vector<PlannedWorld>& LevelPlan() {
    static const std::vector<PlannedWorld> plan = {
        // WHITE
        {3.8,
         9,
         {
             {"square", 101, kTwo},       {"bar", 102, kTwo},          {"corner", 103, kTwo},
             {"tee", 104, kTwo},          {"zigzag", 105, kTwo},       {"cap", 106, kTwo},
             {"step", 107, kTwo},         {"arch", 108, kThree},       {"plus", 109, kThree},
             {"brick", 110, kThree},      {"stairs", 111, kThree},     {"hat", 112, kThree},
             {"chair", 113, kThree},      {"tower", 114, kThree},      {"bench", 115, kThree},
             {"flag", 116, kThree},       {"ring", 117, kFour},        {"mushroom", 118, kFour},
             {"bridge", 119, kFour},      {"tree_small", 120, kFour},  {"sofa", 121, kFour},
             {"heart_small", 122, kFour}, {"house_small", 123, kFour}, {"crown", 124, kFour},
         }},
        // RED
        {8,
         11.5,
         {
             {"dumbbell", 201, kRedFour}, {"candle", 202, kRedFour}, {"diamond", 203, kRedFour},
             {"wrench", 204, kRedFour},   {"flower", 205, kRedFour}, {"arrow_right", 206, kRedFour},
             {"palm", 207, kRedFour},     {"goblet", 208, kRedFour}, {"tent", 209, kRedFour},
             {"sword", 210, kRedFour},    {"moon", 211, kRedFour},   {"axe", 212, kRedFour},
             {"anchor", 213, kRedFive},   {"lamp", 214, kRedFive},   {"carrot", 215, kRedFive},
             {"hammer", 216, kRedFive},   {"plane", 217, kRedFive},  {"wave", 218, kRedFive},
             {"key", 219, kRedFive},      {"bone", 220, kRedFive},   {"bottle", 221, kRedFive},
             {"giraffe", 222, kRedFive},  {"cherry", 223, kRedFive}, {"lightning", 224, kRedFive},
         }},
        // ORANGE
        {9.5,
         12,
         {
             {"pear", 7, kOrange},
             {"kite", 302, kOrange},
             {"igloo", 303, kOrange},
             {"bell", 304, kOrange},
             {"glass", 305, kOrange},
             {"boat", 306, kOrange},
             {"pyramid", 307, kOrange},
             {"donut", 308, kOrange},
             {"pizza", 309, kOrange},
             {"letter_x", 310, kOrange},
             {"letter_z", 311, kOrange},
             {"letter_m", 312, kOrange},
             {"rect_4x4", 313, kOrangeAlike},
             {"hourglass", 314, kOrangeAlike},
             {"club", 315, kOrangeAlike},
             {"icecream", 316, kOrangeAlike},
             {"windmill", 317, kOrangeAlike},
             {"church", 318, kOrangeAlike},
             {"bird", 319, kOrangeAlike},
             {"guitar", 320, kOrangeAlike},
             {"volcano", 321, kOrangeAlike},
             {"candy", 322, kOrangeAlike},
             {"rain", 323, kOrangeAlike},
             {"cloud", 324, kOrangeAlike},
         }},
        // GREEN
        {11.5,
         14,
         {
             {"rocket", 401, kGreen},       {"tree", 402, kGreen},
             {"skull", 403, kGreen},        {"trumpet", 404, kGreen},
             {"ladder", 405, kGreen},       {"ship", 406, kGreen},
             {"frame_6x5", 407, kGreen},    {"leaf", 408, kGreen},
             {"snail", 409, kGreen},        {"turtle", 410, kGreen},
             {"alien", 411, kGreen},        {"rabbit", 412, kGreen},
             {"shark", 413, kGreenMore},    {"bed", 414, kGreenMore},
             {"sun", 415, kGreenMore},      {"snowflake", 416, kGreenMore},
             {"balloon", 417, kGreenMore},  {"owl", 418, kGreenMore},
             {"crab", 419, kGreenMore},     {"mouse", 420, kGreenMore},
             {"tractor", 421, kGreenMore},  {"magnet", 422, kGreenMore},
             {"scissors", 423, kGreenMore}, {"drop", 424, kGreenMore},
         }},
        // YELLOW
        {12,
         14.5,
         {
             {"star", 1502, kYellow},    {"umbrella", 502, kYellow},   {"duck", 503, kYellow},
             {"dog", 504, kYellow},      {"clock", 505, kYellow},      {"teapot", 506, kYellow},
             {"kettle", 507, kYellow},   {"apple", 508, kYellow},      {"bat", 509, kYellow},
             {"horse", 510, kYellow},    {"whale", 511, kYellow},      {"train", 512, kYellow},
             {"sub", 513, kYellow},      {"bridge_big", 514, kYellow}, {"bell_big", 515, kYellow},
             {"pencil", 516, kYellow},   {"bulb", 517, kYellow},       {"battery", 518, kYellow},
             {"tv", 519, kYellow},       {"camera", 520, kYellow},     {"sofa_big", 521, kYellow},
             {"rect_5x4", 522, kYellow}, {"rect_6x4", 523, kYellow},   {"rect_8x3", 524, kYellow},
         }},
        // BLUE
        {13,
         16.5,
         {
             {"cat", 601, kBlue},
             {"robot", 602, kBlue},
             {"frog", 603, kBlue},
             {"car", 604, kBlue},
             {"elephant", 605, kBlue},
             {"truck", 606, kBlue},
             {"penguin", 607, kBlue},
             {"cookie", 608, kBlue},
             {"gift", 609, kBlue},
             {"camel", 610, kBlue},
             {"mountain", 1612, kBlue},
             {"ship_big", 612, kBlue},
             {"heart", 613, kBlueSeven},
             {"fish", 1615, kBlueSeven},
             {"mug", 615, kBlueSeven},
             {"ghost", 1617, kBlueSeven},
             {"spider", 617, kBlueSeven},
             {"bike", 1618, kBlueSeven},
             {"drum", 1619, kBlueSeven},
             {"cake", 1635, kBlueSeven},
             {"burger", 621, kBlueSeven},
             {"bridge_arch", 622, kBlueSeven},
             {"crocodile", 1626, kBlueSeven},
             {"rect_6x5", 624, kBlueSeven},
         }},
    };
    return plan;
}

}  // namespace tessera::tools
