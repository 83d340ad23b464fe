#!/usr/bin/env bash
# The release's version check (version_disagreements in scripts/lib/release.sh)
# on a copy of the files that write the version: the repository's own agree
# with project(); each of them made to name another version is named, and
# only it.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/errors.sh"
top=$(cd "$here/../.." && pwd)
source "$here/checks.sh"
source "$top/scripts/lib/release.sh"

copy=$work/top
mkdir -p "$copy"
(cd "$top" && cp --parents CMakeLists.txt NEWS.md debian/changelog packaging/*.metainfo.xml.in \
  packaging/man/ferquil.1.in packaging/man/*/ferquil.1.in packaging/windows/ferquil.nsi.in \
  packaging/windows/ferquil.rc.in "$copy")
cd "$copy"
version=$(project_version)
out=$(version_disagreements "$version" 2>&1) && ok "the repository's files all name $version" \
  || not_ok "the repository's files disagree with $version: $out"

# FILE|SED EXPRESSION that makes it name 9.9.9 (or another form of it).
cases=(
  "debian/changelog|1s/\\([^)]*\\)/(9.9.9-1)/"
  "NEWS.md|0,/^## /s/^## [^ ]*/## 9.9.9/"
  "$(ls packaging/*.metainfo.xml.in)|s/<release version=\"[^\"]*\"/<release version=\"9.9.9\"/"
  "packaging/man/ferquil.1.in|s/\"Ferquil [^\"]*\"/\"Ferquil 9.9.9\"/"
  "$(ls packaging/man/*/ferquil.1.in | head -n 1)|s/\"Ferquil [^\"]*\"/\"Ferquil 9.9.9\"/"
  "packaging/windows/ferquil.nsi.in|s/^!define VERSION .*/!define VERSION \"9.9.9\"/"
  "packaging/windows/ferquil.nsi.in|s/^VIProductVersion .*/VIProductVersion \"9.9.9.0\"/"
  "packaging/windows/ferquil.rc.in|s/VALUE \"ProductVersion\", \"[^\"]*\"/VALUE \"ProductVersion\", \"9.9.9\"/"
  "packaging/windows/ferquil.rc.in|s/^PRODUCTVERSION .*/PRODUCTVERSION 9,9,9,0/"
)
for case in "${cases[@]}"; do
  file=${case%%|*}
  cp "$file" "$work/saved"
  sed -i -E "${case#*|}" "$file"
  cmp -s "$file" "$work/saved" && not_ok "the case for $file changed nothing: ${case#*|}"
  out=$(version_disagreements "$version" 2>&1) && not_ok "a $file naming 9.9.9 passed"
  expect "a $file naming 9.9.9 is named" "$out" "^$file: names 9([.,]9){2}([.,]0)?, not [0-9]"
  [ "$(wc -l <<<"$out")" -eq 1 ] || not_ok "more than $file named: $out"
  cp "$work/saved" "$file"
done

# A version in project() that no file names: every hand-written one says so.
out=$(version_disagreements 7.0.0 2>&1) && not_ok "7.0.0 passed against files naming $version"
expect "debian/changelog is named against another project()" "$out" "^debian/changelog: names $version, not 7\.0\.0$"
expect "NEWS.md is named against another project()" "$out" "^NEWS.md: names $version, not 7\.0\.0$"

end_checks "release version check"
