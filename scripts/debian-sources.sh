# Sourced by the scripts that build from Debian's source packages: makes
# sure apt has a deb-src entry (added once, as
# /etc/apt/sources.list.d/tobrimeer-sources.sources).
if ! apt-get source --print-uris pugixml >/dev/null 2>&1; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" tee /etc/apt/sources.list.d/tobrimeer-sources.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  "${sudo[@]}" apt-get update -qq
fi
