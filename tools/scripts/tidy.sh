#!/usr/bin/env bash
# Runs clang-tidy on the sources changed since the upstream branch (or, with nothing new, by the last commit).
# With --all it runs on every source.
set -euo pipefail
cd "$(dirname "$0")/../.."

sources() {
  if [ "${1:-}" = --all ] || ! git rev-parse -q --verify HEAD~1 >/dev/null 2>&1; then
    find src tools tests bench -name '*.cpp'
    return
  fi
  local base
  base=$(git merge-base HEAD '@{upstream}' 2>/dev/null || git rev-parse HEAD)
  if git diff --quiet "$base"; then base=HEAD~1; fi
  git diff --name-only --diff-filter=d "$base" -- '*.cpp'
  git ls-files --others --exclude-standard -- '*.cpp'
}

# clang cannot read g++'s precompiled header, so it gets compile commands of its own.
cmake --preset lint >/dev/null
sources "$@" | sort -u |
  xargs -r -n 1 -P "$(nproc)" clang-tidy -p build/lint --quiet --extra-arg=-w 2> >(grep -v ' generated\.$' >&2)
