#!/usr/bin/env bash
# The scripts' shared library (scripts/lib) and what every script owes it:
# a script that stops on an error names the command, the line and the
# status; ctest_brief returns ctest's status; debian_archive reads apt's
# whole list; configure_tests_build configures the folder it is given; and
# the Debian root helper runs a command as the root's own user.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/errors.sh"
top=$(cd "$here/../.." && pwd)
lib=$top/scripts/lib
source "$here/checks.sh"
mkdir "$work/bin"
fake() { printf '#!/bin/bash\n%s\n' "$2" >"$work/bin/$1"; chmod +x "$work/bin/$1"; }

# Every shell script of scripts/, tests/, bench/ and cmake/ that runs on
# its own sources errors.sh.
while IFS= read -r script; do
  read -r first_line <"$script" || true
  [[ $first_line == '#!'*bash* ]] || continue
  grep -q '^source .*scripts/lib/errors.sh"$\|^source "$(dirname "$0")/lib/errors.sh"$' "$script" \
    || not_ok "$script does not source scripts/lib/errors.sh"
done < <(find "$top/scripts" "$top/tests" "$top/bench" "$top/cmake" -name '*.sh' -perm -u+x)
ok "every script sources errors.sh"

# The error trap: the command, its line and its status, for a plain
# command, an assignment from a failing command and a failing function.
cat >"$work/stops.sh" <<SCRIPT
source "$lib/errors.sh"
case \$1 in
  plain) ls "$work/none" ;;
  assignment) value=\$(grep -c nothing /dev/null) ;;
  function) f() { return 4; }; f ;;
esac
SCRIPT
for case in plain:"stops.sh: line 3: 'ls .*/none\"?' failed with status 2" \
            assignment:'stops.sh: line 4: .value=\$\(grep -c nothing /dev/null\). failed with status 1' \
            function:'stops.sh: line 5: a function called here failed with status 4'; do
  out=$(bash "$work/stops.sh" "${case%%:*}" 2>&1) && not_ok "stops.sh ${case%%:*} went on"
  expect "the error trap names a failed ${case%%:*}" "$out" "${case#*:}"
done

# ctest_brief: ctest's status, whatever its filter keeps.
source "$lib/ctest.sh"
for status in 0 8; do
  fake ctest "echo '    Start  1: a'; echo '1/1 Test  #1: a ...   Passed    0.01 sec'; exit $status"
  got=0
  PATH=$work/bin:$PATH ctest_brief >/dev/null || got=$?
  [ "$got" -eq "$status" ] && ok "ctest_brief returns ctest's $status" \
    || not_ok "ctest_brief returned $got for ctest's $status"
done

# debian_archive: the plain suite's archive found after a long list that an
# early exit would cut short; a failing apt-get and a list without Debian's
# archive are said.
source "$lib/packages.sh"
fake apt-get "echo 'http://deb.debian.org/debian-security/ bookworm-security'
yes 'http://deb.debian.org/debian/ bookworm-updates' | head -n 3000
yes 'http://deb.debian.org/debian/ bookworm' | head -n 3000"
out=$(PATH=$work/bin:$PATH debian_archive 2>&1) || not_ok "debian_archive failed: $out"
expect "debian_archive finds the archive in a long list" "$out" '^http://deb.debian.org/debian$'
fake apt-get 'echo "E: broken" >&2; exit 100'
out=$(PATH=$work/bin:$PATH debian_archive 2>&1) && not_ok "debian_archive passed over a failing apt-get"
expect "debian_archive stops on a failing apt-get" "$out" '^apt-get indextargets failed with status 100'
fake apt-get 'echo "http://example.org/ubuntu/ noble"'
out=$(PATH=$work/bin:$PATH debian_archive 2>&1) && not_ok "debian_archive found an archive in: $out"
expect "debian_archive says when apt has no Debian archive" "$out" "^No Debian archive in apt's sources"

# configure_tests_build: the folder given, never build-tests instead.
source "$lib/build.sh"
fake cmake "echo \"\$*\" >>'$work/cmake.calls'"
PATH=$work/bin:$PATH configure_tests_build "$work/other-build"
expect "configure_tests_build configures the folder given" "$(cat "$work/cmake.calls")" \
  "^--preset tests -B $work/other-build "
mkdir "$work/configured"
touch "$work/configured/CMakeCache.txt"
: >"$work/cmake.calls"
PATH=$work/bin:$PATH configure_tests_build "$work/configured"
[ -s "$work/cmake.calls" ] && not_ok "configure_tests_build configured a folder again" || ok "a configured folder is left as it is"

# debian_root_argv: the user by the numbers and home of the root's own
# passwd, which differ from this machine's, in a login's clean environment
# with the words given added; a user the root lacks is said.
source "$lib/debian-root.sh"
mkdir -p "$work/root/etc" "$work/root/usr/sbin"
printf '%s\n' 'root:x:0:0:root:/root:/bin/bash' 'newcomer:x:2000:2001::/home/newcomer:/bin/bash' \
  'other:x:2002:2002::/srv/other:/bin/bash' >"$work/root/etc/passwd"
for case in "root 0:0 /root" "newcomer 2000:2001 /home/newcomer" "other 2002:2002 /srv/other"; do
  read -r user id home <<<"$case"
  argv=()
  debian_root_argv "$work/root" "$user" "make it" EXTRA=1 || not_ok "debian_root_argv failed for $user"
  expected=(chroot --userspec="$id" "$work/root" /usr/bin/env -i
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8 TERM=dumb EXTRA=1 /bin/bash -c "cd && make it")
  [ "$(printf '%q ' "${argv[@]}")" = "$(printf '%q ' "${expected[@]}")" ] \
    && ok "debian_root_argv runs as $user ($id, $home)" || not_ok "debian_root_argv for $user: ${argv[*]}"
  got=$(debian_root_home "$work/root" "$user") || got=
  [ "$got" = "$home" ] && ok "debian_root_home of $user" || not_ok "debian_root_home of $user: $got"
done
out=$(debian_root_argv "$work/root" nobody "true" 2>&1) && not_ok "debian_root_argv passed for a user the root lacks"
expect "debian_root_argv says the root lacks the user" "$out" "^no user nobody in the root $work/root$"
debian_root_home "$work/root" nobody >/dev/null && not_ok "debian_root_home found a user the root lacks" \
  || ok "debian_root_home fails for a user the root lacks"
debian_root_without_services "$work/root"
status=0
"$work/root/usr/sbin/policy-rc.d" || status=$?
[ "$status" -eq 101 ] && ok "the root's policy-rc.d refuses every service" \
  || not_ok "the root's policy-rc.d ended with $status, not 101"

end_checks "script library"
