#!/bin/sh
# Writes a Windows icon file that holds the PNG pictures given, one image
# per size, as Windows (Vista and later) and Wine read them.
# Usage: png-to-ico.sh out.ico picture.png...
set -eu
out=$1
shift

byte() { printf "\\$(printf %03o "$1")"; }
le16() { byte $(($1 & 255)); byte $(($1 >> 8 & 255)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
# A PNG file's width or height, from its header.
png_dimension() { od -An -tu1 -j"$2" -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }

{
  le16 0; le16 1; le16 $#   # reserved, icon type, image count
  offset=$((6 + 16 * $#))
  for png in "$@"; do
    width=$(png_dimension "$png" 16)
    height=$(png_dimension "$png" 20)
    size=$(wc -c <"$png")
    # 256 pixels is written as 0.
    byte $((width % 256)); byte $((height % 256)); byte 0; byte 0
    le16 1; le16 32; le32 "$size"; le32 "$offset"
    offset=$((offset + size))
  done
  cat "$@"
} >"$out"
