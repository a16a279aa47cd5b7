#!/usr/bin/env bash
# Installs those of the given Debian packages that dpkg says are missing; nothing when none is.
#   scripts/install-missing-packages.sh PACKAGE...
# Works as root or through sudo; a user with neither is told the one command to run as root.
set -euo pipefail

missing=()
for p in "$@"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# A package of another architecture ("wine32:i386") needs that architecture added to dpkg first.
new_architectures=()
native=$(dpkg --print-architecture)
for p in "${missing[@]}"; do
  [[ $p == *:* ]] || continue
  a=${p##*:}
  [ "$a" = "$native" ] && continue
  dpkg --print-foreign-architectures | grep -qx "$a" && continue
  [[ " ${new_architectures[*]} " == *" $a "* ]] || new_architectures+=("$a")
done

install_line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
for a in "${new_architectures[@]}"; do install_line="dpkg --add-architecture $a && $install_line"; done
can_sudo() { command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || sudo -v; }; }
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! can_sudo; then
    echo "These Debian packages are missing, and installing them needs root. As root, run:" >&2
    echo "    $install_line" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
for a in "${new_architectures[@]}"; do "${sudo_cmd[@]}" dpkg --add-architecture "$a"; done
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
