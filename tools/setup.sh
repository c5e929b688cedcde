#!/bin/sh
# Installs the Debian packages that the build and the tests need. Does nothing when they are all there.
set -eu

packages="
  g++ make cmake ninja-build ccache mold pkg-config clang-format clang-tidy python3 strace
  libsqlite3-dev libzstd-dev
  libcli11-dev nlohmann-json3-dev libedit-dev
  libgtest-dev libgmock-dev libbenchmark-dev
"

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system. The build needs the equivalents of:$packages" >&2
  exit 0
fi

missing=""
for package in $packages; do
  dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

as_root=""
[ "$(id -u)" -eq 0 ] || as_root="sudo"

echo "Installing:$missing"
$as_root apt-get update
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
