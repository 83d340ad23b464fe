#!/usr/bin/env bash
# Runs a Windows program under Wine for CTest and GoogleTest's discovery.
# Wine hides the QT_* variables from Windows programs, since a Linux Qt's
# settings would mislead a Windows Qt, and passes each WINEQT_* variable on
# under its name without the prefix: the tests' own QT_* settings
# (QT_QPA_PLATFORM=offscreen, QT_SCALE_FACTOR…) are handed on that way.
source "$(dirname "$0")/../../scripts/lib/errors.sh"
for variable in $(compgen -e); do
  [[ $variable == QT_* ]] || continue
  export "WINE$variable=${!variable}"
done
exec wine "$@"
