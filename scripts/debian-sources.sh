# Sourced by the scripts that build from Debian's source packages: makes
# sure apt has a deb-src entry (added once, as
# /etc/apt/sources.list.d/tobrimeer-sources.sources), and gives them
# `source_of PACKAGE`, the package's unpacked source folder in the caller's
# $sources (fetched the first time).
if ! apt-get source --print-uris pugixml >/dev/null 2>&1; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" tee /etc/apt/sources.list.d/tobrimeer-sources.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  "${sudo[@]}" scripts/apt-get-waiting.sh update -qq
fi

source_of() {  # the unpacked source folder of a Debian source package
  mkdir -p "$sources"
  local folder
  folder=$(find "$sources" -maxdepth 1 -type d -name "$1-*" | head -n 1)
  if [ -z "$folder" ]; then
    (cd "$sources" && apt-get source -qq "$1" >/dev/null 2>&1)
    folder=$(find "$sources" -maxdepth 1 -type d -name "$1-*" | head -n 1)
  fi
  echo "$folder"
}
