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

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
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

  # A name the archive does not know, said as such when the lists are fresh.
  if $update_ok; then
    local unknown=()
    for p in "${missing[@]}"; do
      apt-cache policy "$p" 2>/dev/null | grep -q '^  Candidate: [^(]' || unknown+=("$p")
    done
    if [ ${#unknown[@]} -gt 0 ]; then
      echo "The Debian archive has no package named: ${unknown[*]}" >&2
      rm -f "$log"
      return 1
    fi
  fi

  if ! "${apt[@]}" install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
    sed 's/^/  apt-get: /' "$log" | grep -vE '^  apt-get: (Get:|Hit:|Ign:|Reading |Building |Preparing |Unpacking |Setting up |Selecting |Processing )' \
      | tail -n 20 >&2
    $update_ok || echo "The package lists could not be updated: is the Debian archive reachable?" >&2
    echo "Installing failed for: ${missing[*]}" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}
