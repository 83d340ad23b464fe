# Sourced by the scripts: ensure_packages installs the Debian packages given
# that are not installed yet, through sudo when not root, and is quiet when
# all of them are already there. When it cannot install them it says why and
# names the packages, and returns non-zero.
ensure_packages() {
  local missing=() p
  # One query for all of them: dpkg reads its database once. dpkg-query
  # exits 1 when one of them was never installed, and still lists the rest.
  local installed
  installed=$({ dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null || true; } \
    | awk '/ install ok installed$/ {print $1}')
  for p in "$@"; do
    grep -qx -- "$p" <<<"$installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  # The full path's gates run side by side and each installs what it needs:
  # one install at a time, since apt-get update does not wait for another's
  # lock as install does. Then what the one before installed is no longer
  # missing.
  if [ -z "${ferquil_packages_locked:-}" ]; then
    local lock status=0
    exec {lock}>>"${TMPDIR:-/tmp}/ferquil-packages.lock"
    flock "$lock"
    ferquil_packages_locked=1 ensure_packages "$@" || status=$?
    exec {lock}>&-
    return "$status"
  fi

  local sudo=() uid
  uid=$(id -u)
  if [ "$uid" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "You are not root and sudo is not installed: as root, run" >&2
      echo "  apt-get install ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  local log
  log=$(mktemp)
  # Waits for another install that holds dpkg's lock rather than fail.
  local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  # apt-get update ends well even when the archive cannot be reached; its
  # "Err:" and "W:"/"E:" lines tell, and are shown if the install fails.
  local update_ok=true
  "${apt[@]}" update -qq >"$log" 2>&1 || update_ok=false
  grep -qE '^(Err:|W: Failed to fetch|W: Some index files|E: )' "$log" && update_ok=false

  if "${apt[@]}" install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
    rm -f "$log"
    return 0
  fi
  # A name the archive does not know, said as such when the lists are
  # fresh. Asked only now: apt-get install has waited for any other apt
  # that was still rewriting the lists.
  local unknown=()
  local policy
  for p in "${missing[@]}"; do
    # Read whole: apt-cache writes line by line, and a grep -q that stops
    # at the first match would end it with SIGPIPE.
    policy=$(apt-cache policy "$p" 2>/dev/null || true)
    grep -q '^  Candidate: [^(]' <<<"$policy" || unknown+=("$p")
  done
  if $update_ok && [ ${#unknown[@]} -gt 0 ]; then
    echo "The Debian archive has no package named: ${unknown[*]}" >&2
  else
    # apt's and dpkg's errors, each said once whatever file it was about.
    { grep -E '^(E|W|Err):|^dpkg: ' "$log" || true; } | sed -E 's#[a-z]+://[^ ]*#...#' \
      | awk '!seen[$0]++' | head -n 8 | sed 's/^/  apt-get: /' >&2
    $update_ok || echo "The package lists could not be updated: is the Debian archive reachable?" >&2
    echo "Installing failed for: ${missing[*]}" >&2
  fi
  rm -f "$log"
  return 1
}

# build_depends CONTROL prints, one a line, the packages that the
# Build-Depends, Build-Depends-Arch and Build-Depends-Indep fields of a
# debian/control name, those of every build profile included: the first of
# each set of alternatives, without version, architecture or profile.
# debhelper-compat is a name debhelper provides, and dpkg knows a package
# only by its own name: debhelper is printed instead.
build_depends() {
  awk '
    /^#/ { next }
    /^[^ \t]/ || /^[ \t]*$/ { field = 0 }
    /^Build-Depends(-Arch|-Indep)?:/ { field = 1; sub(/^[^:]*:/, "") }
    field { print }
  ' "$1" | tr ',' '\n' \
    | sed -E 's/\|.*//; s/\[[^]]*\]//g; s/<[^>]*>//g; s/\([^)]*\)//g; s/:[a-z0-9]+//; s/[[:space:]]//g; s/^debhelper-compat$/debhelper/' \
    | awk 'NF && !seen[$0]++'
}

# debian_archive prints the Debian archive of apt's own sources: the one
# serving a plain release suite (not -updates or -security). apt-get's whole
# list is read before it is searched, so that a failed apt-get is seen and
# none is cut short by an early exit.
debian_archive() {
  local targets uri release
  local status=0
  targets=$(apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)') || status=$?
  if [ "$status" -ne 0 ]; then
    echo "apt-get indextargets failed with status $status: apt's sources cannot be read" >&2
    return 1
  fi
  while read -r uri release; do
    if [[ $uri =~ /debian/?$ && -n $release && $release != *-* ]]; then
      echo "${uri%/}"
      return 0
    fi
  done <<<"$targets"
  echo "No Debian archive in apt's sources (set FERQUIL_DEBIAN_MIRROR to one)" >&2
  return 1
}
# Sourced by the scripts: ensure_locales generates the glibc locales given
# (e.g. es_ES.UTF-8) that the machine does not have yet.
ensure_locales() {
  ensure_packages locales
  local sudo=() name missing=() uid available
  uid=$(id -u)
  [ "$uid" -eq 0 ] || sudo=(sudo)
  # Read whole: a grep -q that stops at the first match would end locale
  # with SIGPIPE, a failure under pipefail.
  available=$(locale -a)
  for name in "$@"; do
    grep -qix "${name/UTF-8/utf-\\?8}" <<<"$available" || missing+=("$name")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  for name in "${missing[@]}"; do
    "${sudo[@]}" sed -i "s/^# *\\($name UTF-8\\)/\\1/" /etc/locale.gen
    grep -q "^$name UTF-8" /etc/locale.gen || echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${sudo[@]}" locale-gen >/dev/null
}
