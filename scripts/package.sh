#!/usr/bin/env bash
# Builds the Debian package in build-package (preset package): the program
# alone, no tests, hardened with the flags Debian's own packages get from
# dpkg-buildflags. With --install it then installs the package, through
# sudo when not root.
#   scripts/package.sh [--install]
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."

install=false
case "${1:-}" in
  '') ;;
  --install) install=true ;;
  *) echo "usage: scripts/package.sh [--install]" >&2; exit 2 ;;
esac

scripts/deps.sh
# Stack protector, _FORTIFY_SOURCE, full RELRO with bind-now, PIE; the
# preset passes CPPFLAGS, CXXFLAGS and LDFLAGS on to CMake.
# A dpkg-buildflags that fails must stop the build here: an eval of its
# empty output would go on and build the package unhardened.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags=$(dpkg-buildflags --export=sh)
[[ $flags == *'export LDFLAGS='* ]] || { echo "dpkg-buildflags gave no LDFLAGS: $flags" >&2; exit 1; }
eval "$flags"
cmake --preset package --log-level=WARNING >/dev/null
cmake --build --preset package -- --quiet
rm -f build-package/ferquil_*.deb
(cd build-package && cpack -G DEB >cpack.log 2>&1) || { cat build-package/cpack.log >&2; exit 1; }
debs=(build-package/ferquil_*.deb)
deb=${debs[0]}
echo "Built $deb"

if $install; then
  sudo=()
  [ "$EUID" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y "$PWD/$deb"
fi
