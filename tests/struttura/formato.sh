#!/usr/bin/env bash
# Checks that every C++ source of the project is as clang-format writes it with the
# project's .clang-format. Exit 77 (skipped) when clang-format is not installed.
#   formato.sh SOURCE_DIR [CLANG_FORMAT]
set -euo pipefail
radice="$1"
cf="${2:-}"
if [[ -z "$cf" || "$cf" == *NOTFOUND ]]; then
  cf="$(command -v clang-format || true)"
fi
if [[ -z "$cf" || ! -x "$cf" ]]; then
  echo "clang-format is not installed: format check skipped"
  exit 77
fi
cd "$radice"
cartelle=(Src Ctrls tests bench fuzz tools)
mapfile -d '' files < <(find "${cartelle[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
echo "$("$cf" --version): ${#files[@]} files"
# One call for every file; the files off the format are named, then the first places.
uscita="$(mktemp)"
trap 'rm -f "$uscita"' EXIT
if "$cf" --dry-run -Werror --style=file "${files[@]}" >"$uscita" 2>&1; then
  echo "every file is formatted"
  exit 0
fi
echo "not formatted (clang-format -i FILE... mends them):"
grep -oE '^[^: ]+\.(cpp|h):[0-9]+:[0-9]+: error' "$uscita" | cut -d: -f1 | uniq | sed 's/^/  /'
head -n 60 "$uscita"
exit 1
