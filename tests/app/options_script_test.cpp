/*
 * Checks the two text parsers that drive automated runs: the command-line options and the timed
 * input script. Both return a result with an error string, empty on success, so the tests check it
 * before reading any values, and the failure tables compare whole messages. The last test compares
 * the options printed by the help text with the first column of the README's table, in both
 * directions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/options.h"
#include "app/script_parser.h"

namespace app {
namespace {

TEST(Options, ParsesTheAutomationFlags) {
  // The last --pref splits at its first equals sign and at the first colon after it, so
  // name=string:a=b:c leaves a=b:c as the value. The three prefs also cover the three value types.
  ParseResult r = parseOptions({"--headless", "--fps", "30", "--frames", "90", "--seconds", "2.5", "--size",
                                "800x480", "--scene", "Traffic", "--data-dir", "d", "--pref", "z2=int:3", "--pref",
                                "HOME=float:1.5", "--pref", "name=string:a=b:c", "--set",
                                "sv_gameModeSelected=Traffic", "--input", "in.txt", "--log", "l", "--state", "s"});
  ASSERT_EQ(r.error, "");
  const Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(o.frames, 90);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 480);
  EXPECT_EQ(*o.scene, "Traffic");
  ASSERT_EQ(o.prefs.size(), 3u);
  EXPECT_EQ(std::get<int>(o.prefs[0].value), 3);
  EXPECT_FLOAT_EQ(std::get<float>(o.prefs[1].value), 1.5f);
  EXPECT_EQ(std::get<std::string>(o.prefs[2].value), "a=b:c");
  ASSERT_EQ(o.sets.size(), 1u);
  EXPECT_EQ(o.sets[0].field, "sv_gameModeSelected");
  EXPECT_EQ(o.sets[0].value, "Traffic");
}

TEST(Options, BadOptionsNameWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The numeric cases sit beyond different limits: 9999999999 does not fit 32 bits, and 5e18
  // seconds would fit a 64-bit integer but 5e18 x 30 = 1.5e20 frames would not. The 1e300 case
  // gives no --fps, so its message shows the default of 60.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--fps"}, "option --fps needs a value"},
      {{"--fps", "0"}, "--fps expects a whole number from 1 to 1000, got '0'"},
      {{"--frames", "-3"}, "--frames expects a whole number from 0 (no limit) to 2147483647, got '-3'"},
      {{"--frames", "9999999999"}, "--frames expects a whole number from 0 (no limit) to 2147483647, got '9999999999'"},
      {{"--seconds", "1e300"}, "--seconds 1e+300 at 60 frames a second is beyond the longest run (2147483647 frames)"},
      {{"--seconds", "5e18", "--fps", "30"},
       "--seconds 5e+18 at 30 frames a second is beyond the longest run (2147483647 frames)"},
      {{"--seconds", "inf"}, "--seconds expects a number of seconds above 0, got 'inf'"},
      {{"--seconds", "0"}, "--seconds expects a number of seconds above 0, got '0'"},
      {{"--data-dir", ""}, "--data-dir expects a folder, got an empty name"},
      {{"--size", "800by600"}, "--size expects WIDTHxHEIGHT in pixels, got '800by600'"},
      {{"--pref", "z2=3"}, "--pref z2=3: the value needs a type (int:, float: or string:)"},
      {{"--pref", "z2=int:x"}, "--pref z2=int:x: 'x' is not an integer"},
      {{"--pref", "z2=bool:1"}, "--pref z2=bool:1: unknown type 'bool' (int, float or string)"},
      {{"--set", "=1"}, "--set expects FIELD=VALUE, got '=1'"},
      {{"--replay", ""}, "--replay expects a file name"},
      {{"--replay", "a.rlrun", "--replay-url", "http://x/?run=AAAA"}, "give --replay or --replay-url, not both"},
      {{"--share-page", "ftp://x/index.html"}, "--share-page expects a page address (http:// or https://), got 'ftp://x/index.html'"},
      {{"--share-page", "https://x/index.html?run=1"}, "--share-page expects a page address without a query"},
  };
  for (const Case& c : cases) EXPECT_EQ(parseOptions(c.args).error, c.error);
}

TEST(InputScript, ParsesTimesAndCommands) {
  // An @ time counts from the start, a + time from the time of the command before it in the text.
  // The times come out as 1, 1.5, 2.5, 0.25, 0.25, 9, 9.5 and 10.5 in script order, and the
  // commands are then sorted by them.
  ScriptParse p = parseInputScript(
      "# a journey\n"
      "@1 tap Play\n"
      "+0.5 hold Btn_Race 2   # gas\n"
      "\n"
      "+1 touch 3 moved 10.5 20\n"
      "@0.25 key Escape\n"
      "+0 axis Horizontal -1\n"
      "@9 drive-to Checkpoint01 30\n"
      "+0.5 drive-along Route 60\n"
      "+1 quit\n",
      "s.txt");
  ASSERT_EQ(p.error, "");
  // Ten lines give eight commands, since the comment and the blank line give none.
  ASSERT_EQ(p.commands.size(), 8u);
  EXPECT_EQ(p.commands[0].kind, ScriptCommand::Kind::Key);  // sorted by time
  EXPECT_DOUBLE_EQ(p.commands[0].at, 0.25);
  // Key and axis both fall at 0.25, so equal times have to keep the order of the script.
  EXPECT_EQ(p.commands[1].kind, ScriptCommand::Kind::Axis);
  EXPECT_FLOAT_EQ(p.commands[1].value, -1);
  EXPECT_EQ(p.commands[2].name, "Play");
  EXPECT_DOUBLE_EQ(p.commands[3].at, 1.5);
  EXPECT_DOUBLE_EQ(p.commands[3].seconds, 2);
  EXPECT_EQ(p.commands[4].touchId, 3);
  EXPECT_EQ(p.commands[4].name, "moved");
  EXPECT_DOUBLE_EQ(p.commands[4].at, 2.5);
  EXPECT_EQ(p.commands[6].kind, ScriptCommand::Kind::DriveAlong);
  EXPECT_EQ(p.commands[6].name, "Route");
  EXPECT_DOUBLE_EQ(p.commands[6].seconds, 60);
  EXPECT_EQ(p.commands[7].kind, ScriptCommand::Kind::Quit);
  // 9 + 0.5 + 1: the 60 seconds given to drive-along do not push later lines back.
  EXPECT_DOUBLE_EQ(p.commands[7].at, 10.5);
}

TEST(InputScript, BadLinesNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"tap Play\n", "s line 1: a line starts with its time, @SECONDS or +SECONDS, got 'tap'"},
      {"@1 tap Play\n@x tap Play\n", "s line 2: a line starts with its time, @SECONDS or +SECONDS, got '@x'"},
      {"@1 jump\n", "s line 1: unknown command 'jump'"},
      {"@1 hold Play\n", "s line 1: 'hold' takes 2 argument(s)"},
      {"@1 hold Play soon\n", "s line 1: 'soon' is not a number of seconds"},
      {"@1 drive-along Route\n", "s line 1: 'drive-along' takes 2 argument(s)"},
      {"@1 touch 0 pressed 1 1\n", "s line 1: unknown touch phase 'pressed' (began, moved, stationary, ended, cancelled)"},
      {"@1\n", "s line 1: a command is missing after the time"},
  };
  for (const Case& c : cases) {
    ScriptParse p = parseInputScript(c.text, "s");
    EXPECT_EQ(p.error, c.error);
    // One bad line drops the whole script: the second case has a good first line and still yields
    // no commands.
    EXPECT_TRUE(p.commands.empty());
  }
}

// The README's table of options is the reference a user reads: every option
// --help prints has its row there, and the table names no option the game
// does not take.
TEST(Options, TheReadmeTableHasARowForEveryOptionHelpPrints) {
  auto optionsIn = [](const std::string& text) {
    std::set<std::string> out;
    // A letter has to follow the two dashes, so a table rule made of plain dashes matches nothing.
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
      out.insert(it->str());
    return out;
  };
  std::ifstream readme(std::string(RL_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(readme);
  std::string table, line;
  bool inTable = false;
  // Collects from below the header row to the first line that does not begin with a bar. From a
  // row such as "| --fps N | text |" only "| --fps N " is kept, because the search for the closing
  // bar starts at index 1, past the leading one.
  while (std::getline(readme, line)) {
    if (line.rfind("| option |", 0) == 0) inTable = true;
    else if (inTable && line.rfind("|", 0) != 0) break;
    // The first column only: a meaning may mention another option.
    else if (inTable) table += line.substr(0, line.find('|', 1)) + "\n";
  }
  ASSERT_FALSE(table.empty()) << "README.md has no options table";
  const std::set<std::string> help = optionsIn(usageText()), documented = optionsIn(table);
  for (const std::string& o : help) EXPECT_TRUE(documented.count(o)) << o << " has no row in README.md";
  for (const std::string& o : documented) EXPECT_TRUE(help.count(o)) << o << " is in README.md but not in --help";
}

}  // namespace
}  // namespace app
