# Sourced by the scripts: ensure_packages installs the Debian packages given
# that are not installed yet, through sudo when not root, and is quiet when
# all of them are already there.
ensure_packages() {
  local missing=() p
  # One query for all of them: dpkg reads its database once.
  local installed
  installed=$(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null | awk '/ install ok installed$/ {print $1}')
  for p in "$@"; do
    grep -qx -- "$p" <<<"$installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Waits for another install that holds dpkg's lock rather than fail.
  local lock=(-o DPkg::Lock::Timeout=600)
  "${sudo[@]}" apt-get "${lock[@]}" update -qq
  "${sudo[@]}" apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
# Sourced by the scripts: ensure_locales generates the glibc locales given
# (e.g. es_ES.UTF-8) that the machine does not have yet.
ensure_locales() {
  ensure_packages locales
  local sudo=() name missing=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  for name in "$@"; do
    locale -a | grep -qix "${name/UTF-8/utf-\\?8}" || missing+=("$name")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  for name in "${missing[@]}"; do
    "${sudo[@]}" sed -i "s/^# *\\($name UTF-8\\)/\\1/" /etc/locale.gen
    grep -q "^$name UTF-8" /etc/locale.gen || echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${sudo[@]}" locale-gen >/dev/null
}
