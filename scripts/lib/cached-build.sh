# Sourced by the scripts that keep a long build in the cache folder (Qt for
# MinGW, GoogleTest for MinGW).
#
# cached_build FOLDER KEY BUILD...: prints the folder of the build for KEY in
# the cache folder FOLDER, after running the command BUILD... PREFIX WORK
# (install into PREFIX, work in WORK) when the cache has none. One build per
# key at a time: a second run waits for the first, then finds its result.
# The build is marked complete (PREFIX/.complete) only when the command
# ended with status 0: a failed or interrupted build is built again,
# resuming in WORK. BUILD is a process of its own, a script whose set -e
# stops it at its first failing step: a shell function called here would
# run with set -e off whenever the caller tests this function's status.
cached_build() {
  local cache=$1 key=$2 prefix lock status=0
  shift 2
  # The key names folders that are removed and made again: never the cache.
  if [[ -z $cache || -z $key || $key == */* || $key == .* ]]; then
    echo "cached_build: no usable cache folder and key: '$cache' '$key'" >&2
    return 2
  fi
  prefix=$cache/$key
  mkdir -p "$cache" || return 1
  exec {lock}>"$cache/$key.lock" || return 1
  flock "$lock" || return 1
  if [ ! -f "$prefix/.complete" ]; then
    "$@" "$prefix" "$cache/work-$key" >&2 || status=$?
    if [ "$status" -ne 0 ]; then
      echo "The build of ${cache##*/} ($key) failed with status $status; it is not marked complete." >&2
      return "$status"
    fi
    touch "$prefix/.complete" || return 1
    rm -rf "$cache/work-$key"
  fi
  exec {lock}>&-
  echo "$prefix"
}
