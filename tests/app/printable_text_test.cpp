// What the log and stderr print of outside text: control bytes and bytes that are not UTF-8 as
// \xNN, valid UTF-8 and tabs as they are.
#include "app/printable_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableText, ControlBytesAndBrokenUtf8AreWrittenAsEscapes) {
  struct Row {
    const char* name;
    std::string in, out;
  };
  const Row rows[] = {
      {"plain", "tap Btn_Play", "tap Btn_Play"},
      {"a tab stays", "a\tb", "a\tb"},
      {"a terminal's escape", "fly\x1b[2J\a", "fly\\x1b[2J\\x07"},
      {"line breaks and DEL", "a\r\nb\x7f", "a\\x0d\\x0ab\\x7f"},
      {"a NUL", std::string("a\0b", 3), "a\\x00b"},
      {"valid UTF-8 of every length", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x9a\x97", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x9a\x97"},
      {"a lead byte without its follower", "\xc3(", "\\xc3("},
      {"a stray follower", "\x80x", "\\x80x"},
      {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"cut short at the end", "ok\xe2\x82", "ok\\xe2\\x82"},
  };
  for (const Row& r : rows) EXPECT_EQ(app::printable(r.in), r.out) << r.name;
}

}  // namespace
