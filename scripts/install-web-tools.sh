#!/usr/bin/env bash
# Installs what the browser build and its test need on top of the desktop build's packages:
# Emscripten (with Debian's acorn for its optimiser), Chromium for the page test, npm, and a
# source entry so Debian's source packages of the libraries can be fetched. Safe to run again:
# when everything is present it does nothing.
set -euo pipefail

packages=(emscripten node-acorn chromium dpkg-dev)
if ! command -v npm >/dev/null 2>&1; then
  packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

sources_entry=/etc/apt/sources.list.d/homeward-debian-sources.sources
has_sources_entry() {
  grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}

if [ ${#missing[@]} -eq 0 ] && has_sources_entry; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
if ! has_sources_entry; then
  echo "Adding the Debian source package entry $sources_entry"
  . /etc/os-release
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$VERSION_CODENAME" "$VERSION_CODENAME" | $sudo tee "$sources_entry" >/dev/null
fi
$sudo apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
