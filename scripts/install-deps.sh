#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt that are missing (run as root).
# With --look it also installs those listed after "[look]", the tools for looking at results.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=$(grep -vE '^\s*(#|$)' "$here/debian-packages.txt")
if [[ "${1:-}" == "--look" ]]; then
  list=$(grep -vx '\[look\]' <<<"$list")
else
  list=$(sed '/^\[look\]$/,$d' <<<"$list")
fi
mapfile -t wanted <<<"$list"
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
