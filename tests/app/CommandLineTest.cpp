/*
 * Runs the built program with good and bad command lines and checks its exit code, its error
 * stream and the files it leaves. Each run gets its own scratch folder, whose path is put in for
 * the placeholders in arguments and expected messages. RunGame adds the options that keep a run
 * short and quiet; the rejected cases come from a table that feeds one parameterised test, and the
 * runs that need special setup have tests of their own.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ProgramRun.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

using testing::Lines;
using testing::ProgramResult;
using testing::RunProgram;
using testing::TempDir;

// The macro must expand to a string literal, because the compiler joins it with the text after it.
constexpr const char* kFixtures = TESSERA_TEST_FIXTURES_DIR "/puzzle";

// A scratch folder with what the command lines below name: a file, a folder without levels, a
// level file without a world, a script.
struct Scratch {
    // The member dir is declared further down but is built before this body runs, so writing to it
    // here works.
    Scratch() {
        dir.write("file.txt", "not a folder\n");
        dir.write("empty/.keep", "");
        // The file exists but has no [level_0_0], which takes the check past the missing file and
        // on to the missing section.
        dir.write("nolevels/levels.ini", "[block_0_0_0]\nshape_id=0\n");
        dir.write("script.txt", "wait 2\n");
    }
    // The text with {work} and {fixtures} put in.
    std::string fill(std::string text) const {
        for (auto [key, value] : {std::pair{"{work}", dir.path().string()},
                                  std::pair{"{fixtures}", std::string(kFixtures)}}) {
            // Replaces until the key no longer occurs, so a value must not contain its own key or
            // the loop would not end. With a scratch folder D, "{work}/none" becomes "D/none".
            for (std::size_t at; (at = text.find(key)) != std::string::npos;) {
                text.replace(at, std::string(key).size(), value);
            }
        }
        return text;
    }
    TempDir dir;
};

// Compares whole arguments, so an option written as "--frames=2" would not be found.
bool Has(const std::vector<std::string>& args, const std::string& option) {
    return std::find(args.begin(), args.end(), option) != args.end();
}

// A headless, quiet run of a few frames with its own save folder, unless the case says
// otherwise.
ProgramResult RunGame(const Scratch& s, const std::vector<std::string>& caseArgs) {
    std::vector<std::string> args{TESSERA_BINARY, "--headless", "--quiet"};
    // A case that brings its own folder, such as the one with an empty value, must not get a
    // second --save-dir.
    if (!Has(caseArgs, "--save-dir")) {
        args.insert(args.end(), {"--save-dir", s.fill("{work}/save")});
    }
    // A script case gets no frame limit from here and so sets its own length.
    if (!Has(caseArgs, "--frames") && !Has(caseArgs, "--script")) {
        args.insert(args.end(), {"--frames", "2"});
    }
    for (const std::string& a : caseArgs) {
        args.push_back(s.fill(a));
    }
    return RunProgram(args, {}, 30);
}

struct Rejected {
    // Also becomes the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> args;
    std::string message;  // the one line on the error stream, after "tessera: "
};

// GoogleTest finds this by its name and parameter types and shows the case's name in place of the
// raw bytes of the struct.
void PrintTo(const Rejected& r, std::ostream* os) {
    *os << r.name;
}

// 300 nines, far beyond the 20 digits of the largest seed. It stands before the table because
// objects in one file are initialised in order and the table copies it.
const std::string kTooBig(300, '9');

// Arguments and messages may both hold placeholders, filled in when the case runs. The message for
// the long seed shows how values are shortened: 37 of the 300 digits and three dots, 40 characters
// in all.
const Rejected kRejected[] = {
    {"data_missing", {"--data", "{work}/none"}, "--data: folder '{work}/none' does not exist"},
    {"data_is_a_file",
     {"--data", "{work}/file.txt"},
     "--data: '{work}/file.txt' is a file, not a folder"},
    {"data_without_levels",
     {"--data", "{work}/empty"},
     "--data: folder '{work}/empty' holds no levels: levels.ini is missing"},
    {"data_without_level_0",
     {"--data", "{work}/nolevels"},
     "--data: folder '{work}/nolevels' holds no levels: levels.ini has no [level_0_0]"},
    {"data_empty", {"--data", ""}, "--data: the value is empty"},
    {"level_beyond_the_worlds",
     {"--data", "{fixtures}", "--level", "3:0"},
     "--level 3:0: there is no world 3 (the content has worlds 0 to 2)"},
    {"level_beyond_the_levels",
     {"--data", "{fixtures}", "--level", "0:3"},
     "--level 0:3: world 0 has no level 3 (it has levels 0 to 2)"},
    {"level_empty", {"--level", ""}, "--level: the value is empty"},
    {"frames_2_to_the_63",
     {"--frames", "9223372036854775807"},
     "--frames: '9223372036854775807' is not a whole number from 0 to 1000000000"},
    {"frames_negative",
     {"--frames", "-1"},
     "--frames: '-1' is not a whole number from 0 to 1000000000"},
    {"seed_300_digits",
     {"--seed", kTooBig},
     "--seed: '" + std::string(37, '9') +
         "...' is not a whole number from 0 to 18446744073709551615"},
    {"seed_negative",
     {"--seed", "-5"},
     "--seed: '-5' is not a whole number from 0 to 18446744073709551615"},
    {"seed_empty", {"--seed", ""}, "--seed: the value is empty"},
    {"script_a_folder",
     {"--script", "{work}"},
     "--script: '{work}' is a folder, not a script file"},
    {"script_missing", {"--script", "{work}/none.txt"}, "script {work}/none.txt: cannot be read"},
    {"screenshot_not_png",
     {"--screenshot", "{work}/shot.jpg"},
     "--screenshot: '{work}/shot.jpg' does not end in .png"},
    {"yes_without_reset", {"--yes"}, "--yes answers the question of --reset-data and needs it"},
    {"save_dir_empty", {"--save-dir", ""}, "--save-dir: the value is empty"},
    {"os_unknown",
     {"--os", "beos"},
     "--os: 'beos' is not one of desktop, android, ios, winphone, tizen"},
    {"display_no_size", {"--display", "big"}, "--display: 'big' is not a size such as 720x1280"},
    {"option_unknown",
     {"--fast"},
     "The following argument was not expected: --fast (--help lists the options)"},
    {"option_without_value", {"--os"}, "--os: 1 required TEXT missing (--help lists the options)"},
};

class RejectedCommandLine : public ::testing::TestWithParam<Rejected> {};

// Every command line that is turned away exits 2 with one short line, and starts nothing.
TEST_P(RejectedCommandLine, ExitsTwoWithOneLine) {
    const Rejected& r = GetParam();
    Scratch s;
    ProgramResult run = RunGame(s, r.args);
    EXPECT_EQ(run.exitCode, 2);
    // Comparing the complete list of lines also fails on an extra line, not just on a wrong one.
    EXPECT_EQ(Lines(run.err), (std::vector<std::string>{"tessera: " + s.fill(r.message)}));
    // Scratch doesn't create this folder, so finding it would mean that the program got as far as
    // its save data.
    EXPECT_FALSE(std::filesystem::exists(s.fill("{work}/save"))) << "nothing was started";
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectedCommandLine, ::testing::ValuesIn(kRejected),
                         [](const auto& info) { return std::string(info.param.name); });

// Good command lines run to their end and say nothing when quiet.
TEST(CommandLine, GoodCommandLinesRun) {
    // The empty entry runs with RunGame's defaults alone. Others sit on a limit: level 2 is the
    // last of world 0 in the fixtures, 0 is the lowest frame count and 18446744073709551615 the
    // highest seed. The upper-case .PNG shows that the ending may be in either case.
    const std::vector<std::vector<std::string>> good = {
        {},
        {"--data", "{fixtures}", "--level", "0:2"},
        {"--frames", "0"},
        {"--seed", "18446744073709551615", "--os", "android", "--display", "540x960"},
        {"--script", "{work}/script.txt", "--screenshot", "{work}/shot.PNG"},
        {"--reset-data", "--yes", "--data", "{fixtures}"},
    };
    for (const std::vector<std::string>& args : good) {
        // Made anew for every command line, so that saves and screenshots of one run can't affect
        // the next.
        Scratch s;
        SCOPED_TRACE(::testing::PrintToString(args));
        ProgramResult run = RunGame(s, args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        if (Has(args, "--screenshot")) {
            EXPECT_TRUE(std::filesystem::exists(s.fill("{work}/shot.PNG")));
        }
    }
}

// A folder the player may not read is named as such. The check needs a user whom the file
// permissions bind: root is run as nobody for it.
TEST(CommandLine, AnUnreadableDataFolderIsRejected) {
    Scratch s;
    std::string folder = s.fill("{work}/locked");
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::string(kFixtures) + "/levels.ini", folder + "/levels.ini");
    // The program may run as another user, who has to pass through this folder and create the save
    // folder in it.
    std::filesystem::permissions(s.dir.path(), std::filesystem::perms::all);
    // Comes after the copy, which could not be written into a folder without permissions by an
    // ordinary user.
    std::filesystem::permissions(folder, std::filesystem::perms::none);
    // Built by hand instead of through RunGame, because the root case has to put another command
    // in front of the binary.
    std::vector<std::string> args{TESSERA_BINARY, "--headless",          "--quiet", "--frames", "2",
                                  "--save-dir",   s.fill("{work}/save"), "--data",  folder};
    if (::geteuid() == 0) {
        if (::access("/usr/bin/setpriv", X_OK) != 0) {
            GTEST_SKIP() << "root without setpriv reads every folder";
        }
        // Placed at the front, setpriv becomes the program that is started; it gives up root's ids
        // and groups and then runs the game with the arguments that follow.
        args.insert(args.begin(),
                    {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    ProgramResult run = RunProgram(args, {}, 30);
    // Given back before the checks, so that the scratch folder can be deleted whatever their
    // outcome.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(Lines(run.err), (std::vector<std::string>{"tessera: --data: folder '" + folder +
                                                        "' cannot be read (Permission denied)"}));
}

// Tizen reports its display turned; without --display the game still ends up portrait.
TEST(CommandLine, TizenWithoutADisplayIsPortrait) {
    Scratch s;
    // The path is filled in here because RunGame replaces placeholders in arguments, not inside
    // script files. The wait outlasts the loading screen, so the state is taken in the main menu.
    s.dir.write("tizen.txt", "wait 70\nstate " + s.fill("{work}/state.json") + "\n");
    ProgramResult run = RunGame(s, {"--os", "tizen", "--script", "{work}/tizen.txt"});
    // Stops the test on failure, since the state file read next may not have been written.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(s.fill("{work}/state.json"));
    nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["screen"], "main_menu");
    EXPECT_EQ(state["window"], nlohmann::json::array({720, 1280}));
    const nlohmann::json& view = state["views"][0]["view"];
    // The window could be portrait while the view inside it is still turned, so the view is
    // checked as well.
    EXPECT_GT(view["height"].get<double>(), view["width"].get<double>());
}

}  // namespace
}  // namespace tessera
