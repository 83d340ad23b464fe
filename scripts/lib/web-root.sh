# Sourced by scripts/web.sh and scripts/web-test.sh: the Debian 13 root the
# WebAssembly build runs in on an older Debian. Debian 12's emscripten
# (3.1.6, clang 14) cannot build the core: its libc++ has neither
# std::bit_cast nor a floating-point std::to_chars. Debian 13's 3.1.69 has
# both, with its libc and libc++ ready-built. Only the compiler and what runs
# its output live in the root; the page and its checks use the machine's own
# tools.
#
# The root is made once with debootstrap --variant=minbase and kept in
# ${XDG_CACHE_HOME:-~/.cache}/ferquil/web-root/, under a key made of the
# suite and the package list: a second run uses it as it is, and a change
# to the list makes a new one beside the old. It is marked complete only
# once every package is in.

source scripts/lib/debian-root.sh

web_suite=trixie
web_root_packages=(
  # The compiler and the build.
  emscripten cmake ninja-build
  # GoogleTest's source, built with the suites; node runs them.
  googletest nodejs
)
web_cache=${XDG_CACHE_HOME:-$HOME/.cache}/ferquil

# web_root_key: the suite and a hash of the package list.
web_root_key() {
  printf '%s\n' "$web_suite" "${web_root_packages[@]}" | sha256sum | cut -c1-12
}

# web_root: sets web_root_dir to the root, after making it when the cache
# has none. One root per key at a time: a second run waits for the first.
web_root() {
  local key lock started=$SECONDS mirror
  key=$web_suite-$(web_root_key)
  web_root_dir=$web_cache/web-root/$key
  mkdir -p "$web_cache/web-root" || return 1
  exec {lock}>"$web_cache/web-root/$key.lock"
  flock "$lock" || return 1
  if [ ! -f "$web_root_dir/.complete" ]; then
    [ "$(id -u)" -eq 0 ] || { echo "Making the Debian 13 root needs root (debootstrap, chroot, mount)." >&2; return 1; }
    # Each step checks itself: a caller that tests this function's status
    # switches set -e off in it.
    ensure_packages debootstrap || return 1
    mirror=${FERQUIL_DEBIAN_MIRROR:-$(debian_archive)} || return 1
    if [ ! -f "$web_root_dir/.bootstrapped" ]; then
      echo "Making a Debian $web_suite root in $web_root_dir (once; some minutes)."
      rm -rf --one-file-system "$web_root_dir" && mkdir -p "$web_root_dir" || return 1
      nice -n 10 debootstrap --variant=minbase --include=ca-certificates "$web_suite" "$web_root_dir" "$mirror" \
        >"$web_cache/web-root/$key.debootstrap.log" 2>&1 \
        || { tail -20 "$web_cache/web-root/$key.debootstrap.log" >&2; echo "debootstrap of $web_suite failed" >&2; return 1; }
      touch "$web_root_dir/.bootstrapped" || return 1
    fi
    rm -f "$web_root_dir/etc/apt/sources.list" || return 1
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\n' "$mirror" "$web_suite" \
      >"$web_root_dir/etc/apt/sources.list.d/debian.sources" || return 1
    debian_root_without_services "$web_root_dir" || return 1
    echo "Installing emscripten in the root."
    web_in_root "apt-get -o DPkg::Lock::Timeout=600 update -qq && DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends ${web_root_packages[*]}" \
      >"$web_cache/web-root/$key.apt.log" 2>&1 \
      || { grep -E '^(E|W|Err):' "$web_cache/web-root/$key.apt.log" | head >&2 \
             || tail -5 "$web_cache/web-root/$key.apt.log" >&2
           echo "Installing the packages in the root failed" >&2; return 1; }
    touch "$web_root_dir/.complete" || return 1
    echo "Root ready in $((SECONDS - started)) s."
  fi
  exec {lock}>&-
}

# web_in_root COMMAND: runs the shell command as root in the root, in a
# mount namespace of its own, so that every mount it makes ends with it.
# The checkout is mounted at its own path, in which the command starts: a
# build folder made inside the root names the files the machine sees.
web_in_root() {
  local argv
  debian_root_argv "$web_root_dir" root "cd $(printf '%q' "$PWD") && $1" || return 1
  unshare --mount --propagation private -- /bin/bash -c '
    set -e
    root=$1 checkout=$2
    shift 2
    mount -t proc proc "$root/proc"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmp "$root/tmp"
    # After the tmpfs on /tmp, which would hide a checkout under /tmp.
    mkdir -p "$root$checkout"
    mount --bind "$checkout" "$root$checkout"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    exec "$@"
  ' web-root "$web_root_dir" "$PWD" "${argv[@]}" || return $?
}

# web_emscripten COMMAND: runs the shell command, in the checkout, where
# Debian 13's emscripten is. On Debian 13 and later that is here, once the
# packages are in; before, it is the root, made first if the cache has none.
web_emscripten() {
  local debian_major
  debian_major=$(cut -d. -f1 /etc/debian_version 2>/dev/null || true)
  if [[ $debian_major =~ ^[0-9]+$ ]] && [ "$debian_major" -ge 13 ]; then
    ensure_packages "${web_root_packages[@]}" || return 1
    bash -c "$1"
    return
  fi
  web_root || return 1
  web_in_root "$1"
}
