#!/usr/bin/env bash
# Formats the C++ sources tracked by git with the repository's .clang-format
# (clang-format 14, the version the fuzz build uses; scripts/setup.sh installs
# clang-14 with SETUP_TESTS=1, the formatter is the package clang-format-14).
# Usage: scripts/format.sh            format every file in place
#        scripts/format.sh --count    change nothing; print how many lines
#                                     formatting would change, and in how many files
#        scripts/format.sh FILE...    format these files only
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
tool="${CLANG_FORMAT:-clang-format-14}"
command -v "$tool" >/dev/null || { echo "format.sh: $tool is missing (apt-get install clang-format-14)" >&2; exit 2; }

# The fixtures of the layer check are inputs, not code of ours.
sources() { git ls-files -- '*.cpp' '*.h' | grep -v '^tests/data/'; }

if [ "${1:-}" = "--count" ]; then
  lines=0 files=0
  while IFS= read -r f; do
    n="$("$tool" --style=file "$f" | diff "$f" - | grep -c '^<' || true)"
    if [ "$n" -gt 0 ]; then lines=$((lines + n)); files=$((files + 1)); fi
  done < <(sources)
  echo "$lines lines in $files files would change"
  exit 0
fi

if (($#)); then
  "$tool" -i --style=file "$@"
else
  sources | xargs -P "$(nproc)" -n 50 "$tool" -i --style=file
fi
