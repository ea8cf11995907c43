/*
 * Feeds small scripts to ParseInputScript and checks the events, their order and what is logged,
 * then checks how ParseTimedFile splits a path from its time. The script tests hold a LogCapture
 * while parsing, so that errors can be checked or kept apart from other output.
 */
#include "engine/device/InputScript.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

using Kind = engine::ScriptedInput::Kind;

TEST(InputScript, ParsesEventsSkipsCommentsAndSortsByTime) {
  engine::LogCapture log;
  // Nine lines give six events, as the blank line and both comments give none. The release at 1.5
  // comes first in the text but third in the result, and its line ends in CRLF.
  auto events = engine::ParseInputScript(
      "# a comment\n"
      "\n"
      "1.5 release 10 20\r\n"
      "0.5 press 10 20\n"
      "1.0 move 12.5 30\n"
      "2 key Left\n"
      "2.5 keyup Space\n"
      "3 scene PopStar\n"
      "  # indented comment\n");
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].kind, Kind::Press);
  EXPECT_DOUBLE_EQ(events[0].time, 0.5);
  EXPECT_EQ(events[1].kind, Kind::Move);
  EXPECT_FLOAT_EQ(events[1].x, 12.5f);
  EXPECT_EQ(events[2].kind, Kind::Release);
  EXPECT_EQ(events[3].kind, Kind::Key);
  EXPECT_EQ(events[3].key, "Left");
  EXPECT_EQ(events[4].kind, Kind::KeyUp);
  EXPECT_EQ(events[4].key, "Space");
  EXPECT_EQ(events[5].kind, Kind::Scene);
  // A scene event carries its name in the same field as a key.
  EXPECT_EQ(events[5].key, "PopStar");
  EXPECT_TRUE(log.Lines().empty());
}

TEST(InputScript, BadLinesAreLoggedWithTheirNumberAndSkipped) {
  const char* bad[] = {"x press 1 2",    "1 tap 1 2",    "1 press 1",     "1 press a b",
                       "-1 press 1 2",   "1 key",        "1 press 1 2 3", "nan press 1 2",
                       "inf press 1 2",  "1 move inf 2", "1 move 2 -inf", "1 move nan 2",
                       "1 move 1e999 2", "1 keyup",      "1 scene",       "1 scene Home Jump"};
  for (const char* line : bad) {
    // A new capture for each line, so an error logged for an earlier one can't satisfy this check.
    engine::LogCapture log;
    std::string text = std::string("0 press 1 1\n") + line + "\n";
    auto events = engine::ParseInputScript(text);
    EXPECT_EQ(events.size(), 1u) << line;
    EXPECT_TRUE(log.ContainsError("line 2")) << line;
  }
}

// Points beyond the canvas (750 x 1334) are moved onto its edge.
TEST(InputScript, PointsOffTheCanvasLandOnItsEdge) {
  engine::LogCapture log;
  // 3e44 and -1e300 are finite doubles but too large for a float. They still count as points to be
  // clamped, unlike inf, which makes a line bad.
  auto events = engine::ParseInputScript(
      "0 press 1e30 1e30\n"
      "1 move -5 3e44\n"
      "2 release 375 -1e300\n");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_FLOAT_EQ(events[0].x, 750);
  EXPECT_FLOAT_EQ(events[0].y, 1334);
  EXPECT_FLOAT_EQ(events[1].x, 0);
  EXPECT_FLOAT_EQ(events[1].y, 1334);
  EXPECT_FLOAT_EQ(events[2].x, 375);
  EXPECT_FLOAT_EQ(events[2].y, 0);
}

TEST(InputScript, TimedFileArguments) {
  // The last @ separates the time, so a path may hold one itself.
  auto shot = engine::ParseTimedFile("out/shot@home.png@2.5");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->path, "out/shot@home.png");
  EXPECT_DOUBLE_EQ(shot->time, 2.5);
  // Refused in turn: no time at all, a time that is no number, and an empty path.
  EXPECT_FALSE(engine::ParseTimedFile("shot.png"));
  EXPECT_FALSE(engine::ParseTimedFile("shot.png@soon"));
  EXPECT_FALSE(engine::ParseTimedFile("@2"));
}

}  // namespace
