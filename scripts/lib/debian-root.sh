# Sourced by the scripts that run commands in a Debian root of their own
# (fresh-root-test.sh, debian-suite-test.sh, the browser build's root).

# debian_root_argv ROOT USER COMMAND [NAME=VALUE...]: sets argv to the
# command line that runs the shell COMMAND in ROOT as USER, from the user's
# home, in the clean environment of a login with the NAME=VALUE words
# added. The user is named by number, from the root's own passwd: chroot
# would look the name up outside.
debian_root_argv() {
  local root=$1 user=$2 command=$3 account
  shift 3
  account=$(awk -F: -v name="$user" '$1 == name { print $3 ":" $4 ":" $6 }' "$root/etc/passwd")
  [ -n "$account" ] || { echo "no user $user in the root $root" >&2; return 1; }
  argv=(chroot --userspec="${account%:*}" "$root" /usr/bin/env -i
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    HOME="${account##*:}" USER="$user" LOGNAME="$user" LANG=C.UTF-8 TERM=dumb "$@"
    /bin/bash -c "cd && $command")
}

# debian_root_home ROOT USER: prints the user's home in the root.
debian_root_home() {
  awk -F: -v name="$2" '$1 == name { print $6; found = 1 } END { exit !found }' "$1/etc/passwd"
}

# debian_root_without_services ROOT: no service that a package installs
# may start inside the root.
debian_root_without_services() {
  printf '#!/bin/sh\nexit 101\n' >"$1/usr/sbin/policy-rc.d"
  chmod +x "$1/usr/sbin/policy-rc.d"
}
