#!/usr/bin/env bash
# Installs the Debian packages Ferquil needs to build, run and test.
# Quick and quiet when everything is already present. The slower gates of
# the full test path install their own extra packages (fuzz.sh its clang).
source "$(dirname "$0")/lib/errors.sh"
source "$(dirname "$0")/lib/packages.sh"

ensure_packages \
  build-essential cmake ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-qpa-plugins libgl-dev libfontconfig-dev \
  libgtest-dev libbenchmark-dev \
  fonts-comic-neue fonts-liberation fonts-dejavu-core \
  libx11-dev xvfb xauth xdotool x11-utils \
  desktop-file-utils appstream dpkg-dev file fakeroot \
  valgrind
