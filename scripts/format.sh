#!/usr/bin/env bash
# Formats every tracked C++ file with the repository's .clang-format. Usage: format.sh [--check]
# --check changes nothing and fails when a file is not formatted. The tree is formatted with clang-format 14:
# another major version lays out some lines otherwise, so there the check is skipped and formatting refused.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") check=false ;;
  --check) check=true ;;
  *) echo "usage: format.sh [--check]" >&2; exit 2 ;;
esac
bash scripts/deps.sh format
version=14
tool=
for t in "clang-format-$version" clang-format; do
  if command -v "$t" >/dev/null 2>&1 && [[ "$("$t" --version)" =~ version\ $version\. ]]; then tool=$t; break; fi
done
if [ -z "$tool" ]; then
  found=$(clang-format --version 2>/dev/null || echo "no clang-format")
  if $check; then
    echo "format check skipped: the tree is formatted with clang-format $version, and this machine has $found" >&2
    exit 0
  fi
  echo "error: the tree is formatted with clang-format $version, and this machine has $found" >&2
  exit 1
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || { echo "error: no tracked C++ files (is this a git checkout?)" >&2; exit 1; }
if $check; then
  "$tool" --dry-run --Werror "${files[@]}" || { echo "Not formatted: run scripts/format.sh" >&2; exit 1; }
else
  "$tool" -i "${files[@]}"
fi
