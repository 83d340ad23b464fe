# Sourced by the scripts that package and release Ferquil, run from the
# repository's top folder.

# project_version prints the version that CMakeLists.txt's project() gives:
# the one place it is written.
project_version() {
  local version
  version=$(sed -nE '/^project\(/,/\)/ s/.*VERSION ([0-9]+\.[0-9]+\.[0-9]+).*/\1/p' CMakeLists.txt | head -n 1)
  [ -n "$version" ] || { echo "CMakeLists.txt: no VERSION in project()" >&2; return 1; }
  echo "$version"
}

# source_tarball COMMIT FILE writes the source release of COMMIT to FILE,
# a .tar.xz of ferquil-VERSION/ holding what git tracks, debian/ left out
# (the Debian source package carries it apart). The same commit gives the
# same bytes: git stamps every file with the commit's time.
source_tarball() {
  local commit=$1 file=$2 version
  version=$(project_version)
  # git archive writes files group-writable unless told otherwise.
  git -c tar.umask=0022 archive --format=tar --prefix="ferquil-$version/" "$commit" -- . ':(exclude)debian' \
    | xz -T1 -9 >"$file"
}

# same_bytes FILE_A FILE_B: says whether the two files are byte for byte
# the same; when not, diffoscope's account of the difference is shown (its
# first lines here, all of it in FILE_B.diffoscope.txt) and it returns 1.
same_bytes() {
  local a=$1 b=$2 name=${1##*/} sum
  if [ ! -f "$b" ]; then
    echo "DIFFERS: $name: no $b" >&2
    return 1
  elif cmp -s "$a" "$b"; then
    sum=$(sha256sum <"$a") || return 1
    echo "identical: $name (sha256 ${sum:0:16}...)"
  else
    echo "DIFFERS: $name" >&2
    diffoscope --text "$b.diffoscope.txt" "$a" "$b" >/dev/null 2>&1 || true
    head -n 60 "$b.diffoscope.txt" | sed 's/^/  | /' >&2
    return 1
  fi
}

# compare_builds FOLDER_A FOLDER_B: every .deb, .dsc and source tarball in
# FOLDER_A must have a byte-identical twin in FOLDER_B (same_bytes); non-zero
# if any differs.
compare_builds() {
  local a=$1 b=$2 file differ=()
  for file in "$a"/*.deb "$a"/*.dsc "$a"/*.tar.xz; do
    [ -e "$file" ] || continue
    same_bytes "$file" "$b/$(basename "$file")" || differ+=("$(basename "$file")")
  done
  [ ${#differ[@]} -eq 0 ] || { echo "not reproducible: ${differ[*]}" >&2; return 1; }
}

# version_disagreements VERSION: each file that writes the version, by hand
# or as CMake's @PROJECT_VERSION@, must name VERSION; one line per file
# that names another ("FILE: names X, not VERSION"), status 1 if any does.
# Run from the top folder; reads the sources only, so a release stops on it
# before anything is built.
version_disagreements() {
  local version=$1 file named said=0
  local major=${1%%.*} minor patch=${1##*.}
  minor=${1#*.} minor=${minor%.*}
  # differs FILE NAMED [WANTED]: says so when what FILE names, its CMake
  # variables replaced, is not WANTED (VERSION unless given).
  differs() {
    local named=${2//@PROJECT_VERSION@/$version} wanted=${3:-$version}
    named=${named//@PROJECT_VERSION_MAJOR@/$major}
    named=${named//@PROJECT_VERSION_MINOR@/$minor}
    named=${named//@PROJECT_VERSION_PATCH@/$patch}
    [ "$named" = "$wanted" ] && return 0
    echo "$1: names ${named:-no version}, not $wanted"
    said=1
  }
  named=$(dpkg-parsechangelog -l debian/changelog -S Version) || named=
  differs debian/changelog "${named%-*}"
  named=$(sed -nE 's/^## ([^ ]+).*/\1/p' NEWS.md | head -n 1)
  differs NEWS.md "$named"
  for file in packaging/*.metainfo.xml.in; do
    differs "$file" "$(sed -nE 's/.*<release version="([^"]*)".*/\1/p' "$file" | head -n 1)"
  done
  for file in packaging/man/ferquil.1.in packaging/man/*/ferquil.1.in; do
    differs "$file" "$(sed -nE 's/^\.TH .*"Ferquil ([^"]*)".*/\1/p' "$file")"
  done
  file=packaging/windows/ferquil.nsi.in
  differs "$file" "$(sed -nE 's/^!define VERSION "([^"]*)".*/\1/p' "$file")"
  differs "$file" "$(sed -nE 's/^VIProductVersion "([^"]*)".*/\1/p' "$file")" "$version.0"
  file=packaging/windows/ferquil.rc.in
  differs "$file" "$(sed -nE 's/.*VALUE "ProductVersion", "([^"]*)".*/\1/p' "$file")"
  differs "$file" "$(sed -nE 's/^PRODUCTVERSION (.*)/\1/p' "$file")" "$major,$minor,$patch,0"
  return "$said"
}
