#!/usr/bin/env bash
# Brings the translations in i18n/ up to date with the texts of the code (lupdate over shell/ and
# res/), then checks that every one of them is complete: no entry unfinished (a new or changed
# text of the code), vanished or obsolete (a text the code no longer has), none empty, each with
# the placeholders (%1, %n) of its source, and a language for each .ts file in the build's list.
# Fails, naming each entry, when anything is missing.
# Usage: bash tools/update-translations.sh [BUILD_DIR]          updates i18n/*.ts in place
#        bash tools/update-translations.sh --check [BUILD_DIR]  checks an updated copy only
# BUILD_DIR (default build) is where the checker is built; the test suite runs --check with
# CUBILON_LUPDATE and CUBILON_TS_CHECK naming the tools.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
build=${1:-build}

lupdate=${CUBILON_LUPDATE:-$(qtpaths6 --query QT_INSTALL_BINS 2>/dev/null || echo /usr/lib/qt6/bin)/lupdate}
[ -x "$lupdate" ] || { echo "no lupdate at $lupdate (Debian: qt6-l10n-tools)"; exit 2; }
checker=${CUBILON_TS_CHECK:-}
if [ -z "$checker" ]; then
  if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$build" --target cubilon_ts_check >/dev/null
  checker=$build/tests/cubilon_ts_check
fi

shopt -s nullglob
sources=(i18n/cubilon_*.ts)
[ ${#sources[@]} -gt 0 ] || { echo "no translations in i18n/"; exit 1; }
fail=0

# Every file is built into the program, and every language the build names has its file.
listed=$(sed -n 's/^set(CUBILON_LANGUAGES \(.*\))$/\1/p' shell/CMakeLists.txt)
present=$(for f in "${sources[@]}"; do f=${f#i18n/cubilon_}; echo "${f%.ts}"; done | sort | xargs)
if [ "$(echo "$listed" | tr ' ' '\n' | sort | xargs)" != "$present" ]; then
  echo "i18n/ holds ($present), shell/CMakeLists.txt CUBILON_LANGUAGES lists ($listed)"
  fail=1
fi

# Brought up to date in place, or in a copy that the check leaves behind.
targets=("${sources[@]}")
if [ $check = 1 ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/i18n"
  cp "${sources[@]}" "$work/i18n/"
  targets=("${sources[@]/#/$work/}")
fi
"$lupdate" -silent -locations none -I . shell res -ts "${targets[@]}"

if ! report=$("$checker" "${targets[@]}"); then
  [ $check = 1 ] && report=${report//"$work/"/}
  echo "$report"
  fail=1
fi
if [ $fail = 0 ]; then
  echo "translations complete: ${present}"
elif [ $check = 1 ]; then
  echo "run bash tools/update-translations.sh, translate what it lists, and commit i18n/"
fi
exit $fail
