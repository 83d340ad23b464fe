#!/bin/sh
# Runs a Windows program under Wine for CTest and GoogleTest's discovery.
# Wine hides the QT_* variables from Windows programs, since a Linux Qt's
# settings would mislead a Windows Qt, and passes each WINEQT_* variable on
# under its name without the prefix: the tests' own QT_* settings
# (QT_QPA_PLATFORM=offscreen, QT_SCALE_FACTOR…) are handed on that way.
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  export "WINE$variable=$(printenv "$variable")"
done
exec wine "$@"
