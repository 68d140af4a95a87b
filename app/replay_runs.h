// Replays started from the command line: --replay plays a replay file as the
// title's replay list does, --verify-replay plays one through as fast as the
// machine allows and compares its score with the recorded one.
#pragma once

#include <cstdint>
#include <string>

#include "records/replay/replay_record.h"

// Exit codes of a verification.
constexpr int kReplayVerified = 0, kReplayDesync = 1, kReplayUnreadable = 2;

// Reads a replay file (a game path) for playing. False, with the reason in
// `why`, when it is missing, too short or too long, has another tag, a check
// value that does not hold, or a mode the game does not have.
bool readPlayableReplay(const std::string& sjisPath, ReplayRecord& record, std::string& why);

struct ReplayVerdict {
  int32_t recorded = 0, replayed = 0;
  int32_t frames = 0;   // world frames the replay played
  int32_t stageId = 0;  // when they differ: the first stage whose end differs
};
// Plays a replay's run through (the host started, nothing drawn when it has
// no picture) and compares the scores.
ReplayVerdict verifyReplay(const ReplayRecord& record);

// --verify-replay FILE: prints one line "FILE: recorded SCORE, replayed SCORE,
// FRAMES frames" (and where it desynchronised) and returns the exit code.
int verifyReplayFile(const std::string& sjisPath);
// Exit codes of --upload-replay.
constexpr int kUploadVerified = 0, kUploadRejected = 1, kUploadNoAnswer = 2;

// --upload-replay FILE: sends the replay file (a game path) to the score
// server of save\url.txt, waits for its verdict (at most a minute) and prints
// it: "FILE: verified, score S (replay N)", "FILE: rejected: REASON", or why
// the server could not be asked. A file that the game cannot play is not sent.
int uploadReplayFile(const std::string& sjisPath);

// --replay FILE: plays the file's run as the replay list does; the process
// ends when the run does (exit code 0), or at once with code 2 and a message
// when the file cannot be played.
[[noreturn]] void playReplayFile(const std::string& sjisPath);
