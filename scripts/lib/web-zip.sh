# Sourced by scripts/release.sh: the browser page as a zip.

# web_zip FOLDER ZIP EPOCH writes FOLDER's files to ZIP under
# ferquil-web/, the same bytes for the same files: names sorted, every
# time set to EPOCH (seconds, the commit's time), modes 644 and 755, and
# no extra fields (zip -X) nor folder entries (-D).
web_zip() {
  local folder=$1 zip epoch=$3 stage
  zip=$(realpath -m "$2")
  stage=$(mktemp -d)
  cp -r "$folder" "$stage/ferquil-web"
  find "$stage" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
  find "$stage" -exec touch -h -d "@$epoch" {} +
  rm -f "$zip"
  (cd "$stage" && find ferquil-web -type f | LC_ALL=C sort | TZ=UTC zip -q -X -D -9 -@ "$zip") \
    || { rm -rf "$stage"; return 1; }
  rm -rf "$stage"
}
