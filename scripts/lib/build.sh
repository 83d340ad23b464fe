# Sourced by the gates that build the program in the quick path's build
# folder: configure_tests_build FOLDER configures FOLDER as the preset tests
# configures build-tests, when it is not configured yet.
configure_tests_build() {
  local folder=$1
  [ -f "$folder/CMakeCache.txt" ] && return 0
  cmake --preset tests -B "$folder" --log-level=WARNING >/dev/null
}
