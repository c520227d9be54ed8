#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt that are missing (run as root).
# The packages before the first "[section]" line are always installed; --look also installs
# those of "[look]" (the tools for looking at results), --windows those of "[windows]" (the
# Windows cross-build and wine, with the i386 architecture they need).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sections=()
for arg in "$@"; do
  case "$arg" in
    --look) sections+=(look) ;;
    --windows) sections+=(windows) ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done
# The packages of the unnamed first section and of the named ones.
list=$(grep -vE '^\s*(#|$)' "$here/debian-packages.txt" | awk -v wanted=" ${sections[*]:-} " '
  /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
  section == "" || index(wanted, " " section " ") { print }')
mapfile -t wanted <<<"$list"
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # wine32 is an i386 package.
  if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
