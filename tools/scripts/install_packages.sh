#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are missing. Does nothing when all are there.
set -euo pipefail
cd "$(dirname "$0")/../.."

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system: make sure that the equivalents of packages.txt are installed." >&2
  exit 0
fi

missing=()
while read -r package; do
  if ! dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
    missing+=("$package")
  fi
done < <(grep -vE '^\s*(#|$)' packages.txt)
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
asRoot=()
[ "$(id -u)" -eq 0 ] || asRoot=(sudo)
"${asRoot[@]}" apt-get update -qq
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
