#!/usr/bin/env bash
# Plays a fixed set of scripted runs headless and keeps what each left (trace,
# printed score, input log, pictures) in OUT; with BASELINE given, compares OUT
# with an earlier OUT byte for byte. Used to show that a change of the code
# leaves play unchanged:
#
#   scripts/compare_runs.sh build/game /tmp/before            # before the change
#   scripts/compare_runs.sh build/game /tmp/after /tmp/before # after it
#
# The runs: the attract demo verified and played with pictures, a new game of
# stage 1 with and without the story, and for each stage a score-attack replay
# of rapid fire under no-hit and fast-forward to its boss's end (the input the
# boss play-throughs use).
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 GAME_FOLDER OUT [BASELINE]" >&2
  exit 2
fi
game=$(realpath "$1")
out=$(realpath -m "$2")
baseline=${3:+$(realpath "$3")}
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A game folder of its own: data linked, a fresh save folder with lang.ini.
fresh_folder() {
  local dir=$work/$1
  mkdir -p "$dir/save"
  for d in data up_data02 sound lang; do ln -s "$game/$d" "$dir/$d"; done
  cp "$game/save/lang.ini" "$dir/save/"
  [[ -f $game/save/replay_00.dat ]] && cp "$game/save/replay_00.dat" "$dir/save/"
  echo "$dir"
}

# The settings file with the story switched off: the defaults a first start
# writes, the story word cleared and the check value (a sum over it) lowered by one.
story_off_config() {
  python3 - "$work/config_v111.dat" <<'EOF'
import struct, sys
words = [0] * 106
words[0] = 0                   # story off
words[2] = words[3] = 224      # volumes
words[4] = 1                   # effects
words[10] = 3                  # window size
covered = [i for i in range(106) if i < 8 or i >= 32]
check = sum(words[i] for i in covered) & 0xffffffff
if check >= 1 << 31: check -= 1 << 32
open(sys.argv[1], "wb").write(struct.pack("<106i", *words) + str(check).encode())
EOF
}

# A score-attack replay of `stage` whose log holds rapid fire from the first
# run frame on.
rapid_fire_replay() {
  python3 - "$1" "$2" <<'EOF'
import struct, sys
stage, path = int(sys.argv[1]), sys.argv[2]
first, log_bytes = 33, 216000
log = bytes(first) + bytes([64]) * (log_bytes - first)
mode = stage + 2
check = 0
for v in [0, 0, mode, 0] + [0] * 10:
    check = (check + v) % 1000000
check = (check + 64 * (log_bytes - first)) % 1000000
head = b"velkaro04v120".ljust(16, b"\0") + b"****".ljust(8, b"\0")
head += struct.pack("<5i", 0, 0, mode, 0, 0) + struct.pack("<3i", 0, 0, 0)
head += struct.pack("<2i", check, 0) + struct.pack("<10i", *([0] * 10))
open(path, "wb").write(head + log)
EOF
}

# run NAME FOLDER INPUT SHOT_FRAMES -- ARGS...: runs the game and keeps its
# trace, output, exit code, input log and pictures under OUT/NAME.
run() {
  local name=$1 dir=$2 input=$3 shots=$4
  shift 5
  local keep=$out/$name
  mkdir -p "$keep"
  local args=(--headless --root "$dir" --trace "$keep/trace.txt" --draw-shots-only --input-log "save\\input_log.bin")
  [[ -n $input ]] && { printf '%b' "$input" >"$dir/input.txt"; args+=(--input "$dir/input.txt"); }
  for f in $shots; do args+=(--shot "$f:$keep/f$f.bmp"); done
  set +e
  nice -n 5 "$game/velkaro" "${args[@]}" "$@" >"$keep/stdout.txt" 2>"$keep/stderr.txt"
  echo $? >"$keep/exit_code.txt"
  set -e
  [[ -f $dir/save/input_log.bin ]] && cp "$dir/save/input_log.bin" "$keep/input_log.bin"
  return 0
}

story_off_config
new_game="0 0\n600 16\n610 0\n700 16\n710 0\n800 16\n810 0\n"
# After the select: shot held, weaving left and right.
play="900 16\n1100 18\n1160 16\n1400 20\n1460 16\n1800 18\n1900 20\n2000 16\n"
rapid="0 0\n700 0 F2\n703 0 Y\n"

d=$(fresh_folder demo_verify)
run demo_verify "$d" "" "" -- --verify-replay 'save\replay_00.dat'
d=$(fresh_folder demo_play)
run demo_play "$d" "" "300 900 1500 2100 2700 3300 3900" -- --replay 'save\replay_00.dat' --frames 6200
d=$(fresh_folder new_game)
cp "$work/config_v111.dat" "$d/save/"
run new_game "$d" "$new_game$play" "900 1400 1900 2400 2900 3400" -- --frames 3600
d=$(fresh_folder new_game_story)
run new_game_story "$d" "$new_game$play" "1000 1600 2200" -- --frames 2400
for stage in 1 2 3 4 5 6; do
  d=$(fresh_folder "boss$stage")
  [[ $stage != 6 ]] && cp "$work/config_v111.dat" "$d/save/"
  rapid_fire_replay "$stage" "$d/save/boss.dat"
  run "boss$stage" "$d" "$rapid" "900 1200 1300 1400 1500 1700 2000 2300" -- --replay 'save\boss.dat' --debug --frames 4000
done

echo "runs kept in $out:"
for k in "$out"/*/; do
  printf '  %-16s exit %s, %3d trace lines, %d pictures, stage ends: %s\n' "$(basename "$k")" \
    "$(cat "$k/exit_code.txt")" "$(wc -l <"$k/trace.txt" 2>/dev/null || echo 0)" \
    "$(find "$k" -name '*.bmp' | wc -l)" "$(grep -c stageEnd "$k/trace.txt" 2>/dev/null || true)"
done

if [[ -n $baseline ]]; then
  if diff -r "$baseline" "$out" >/dev/null; then
    echo "identical to $baseline: $(find "$out" -type f | wc -l) files compared byte for byte"
  else
    echo "DIFFERENT from $baseline:"
    diff -rq "$baseline" "$out" || true
    exit 1
  fi
fi
