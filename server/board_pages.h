// What the server answers for the boards: the list file the game downloads
// (Shift-JIS bytes, as uploaded), and the HTML page and JSON for browsers
// (UTF-8, converted from the uploaded Shift-JIS).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "server/score_store.h"

namespace scored {

// The game's list file: one line per entry, "score,name,character,fps,date,note\n"
// with the upload's id as the note. Commas, control bytes and DEL in the texts
// become spaces, so every entry stays one line of six fields.
std::string boardLog(const std::vector<Entry>& entries);

// Shift-JIS (CP932) bytes as UTF-8; a byte that starts no valid character
// becomes U+FFFD.
std::string sjisToUtf8(std::string_view bytes);

// Text for HTML content and attribute values: & < > " ' escaped, control
// characters shown as U+FFFD.
std::string htmlEscape(std::string_view utf8);
// Text inside a JSON string (without the quotes).
std::string jsonEscape(std::string_view utf8);

// "Easy", "Normal", "Hard"; empty outside 0..2.
std::string_view boardTitle(int board);
// The character's name in UTF-8; empty for a number without a name.
std::string_view characterName(int character);

// "Easy", "Normal", "Hard", "Stage 1" .. "Stage 6" (score attack); empty
// outside 0..8.
std::string modeTitle(int mode);

using VerifiedBoards = std::array<std::vector<StoredReplay>, kReplayModes>;

// The page of the three boards (rank, name, score, character, frame rate,
// date), then the verified runs of each mode with their replays to download,
// the form to upload a replay and how to watch one.
std::string boardsPage(const std::array<std::vector<Entry>, kBoards>& boards, const VerifiedBoards& verified = {});
// One board as JSON: {"board":N,"title":...,"entries":[{"rank":1,"name":...,
// "score":...,"character":...,"characterName":...,"fps":...,"date":...}, ...]}.
std::string boardJson(int board, const std::vector<Entry>& entries);

// The verified runs of a mode as JSON: {"mode":M,"title":...,"runs":[{"rank":1,
// "id":...,"name":...,"score":...,"character":...,"characterName":...,
// "date":...,"frames":...,"replay":"/replays/ID.dat"}, ...]}.
std::string verifiedJson(int mode, const std::vector<StoredReplay>& runs);
// One uploaded replay as JSON: {"id","status","mode","character","name",
// "score","frames","date","reason"}.
std::string replayJson(const StoredReplay& replay);

}  // namespace scored
