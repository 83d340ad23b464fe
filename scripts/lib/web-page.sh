# Sourced by scripts/web.sh and scripts/web-test.sh: what the page's build
# (web/page/) and its checks in the browser need on this machine.

# The page's build: CMake reads the project with a C++ compiler at hand,
# though the page itself compiles nothing.
web_page_packages=(cmake ninja-build g++
  # The page's generator: fonts cut to the windows' characters as WOFF2, the
  # icons drawn from their SVG source.
  python3 python3-fonttools python3-brotli librsvg2-bin fonts-comic-neue fonts-liberation)
# The page's checks: node drives Debian's headless Chromium.
web_check_packages=(nodejs chromium)
