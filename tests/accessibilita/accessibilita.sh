#!/bin/bash
# accessibilita.sh PROGRAM ARG -- CHECKS...: starts PROGRAM ARG under Xvfb, in a
# D-Bus session of its own with the accessibility bus and Qt's bridge on, and runs
# accessibilita.py CHECKS against it.
# accessibilita.sh --script SCRIPT.py ARGS...: the same house, and SCRIPT.py (beside
# this file) starts the program itself.
# Exit 77 (skipped) only when the bus cannot start; every tool it needs is a package
# of scripts/packages.txt.
set -u
QUI="$(cd "$(dirname "$0")" && pwd)"
LAUNCHER=/usr/libexec/at-spi-bus-launcher

if [[ -z "${NIR_A11Y_DENTRO:-}" ]]; then
  for t in xvfb-run dbus-run-session dbus-send "$LAUNCHER" /usr/bin/python3; do
    command -v "$t" >/dev/null || { echo "manca $t (scripts/packages.txt)"; exit 1; }
  done
  /usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "manca python3-pyatspi"; exit 1; }
  export NIR_A11Y_DENTRO=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

"$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
BUS=$!
trap 'kill $BUS ${APP:-} 2>/dev/null' EXIT
pronto=""
for _ in $(seq 50); do
  if dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
       >/dev/null 2>&1; then pronto=1; break; fi
  sleep 0.1
done
if [[ -z "$pronto" ]]; then
  echo "SKIP: il bus di accessibilità (at-spi) non parte in questa sessione"
  exit 77
fi

if [[ "$1" == --script ]]; then
  SCRIPT="$2"; shift 2
  # A window manager gives the keyboard back to the page when a dialog over it
  # closes, as on the user's desktop (Xvfb alone leaves it nowhere).
  if command -v openbox >/dev/null; then
    openbox --sm-disable >/dev/null 2>&1 &
    WM=$!
    trap 'kill $BUS ${APP:-} ${WM:-} 2>/dev/null' EXIT
  fi
  /usr/bin/python3 "$QUI/$SCRIPT" "$@"
  exit $?
fi

PROGRAMMA="$1"; ARG="$2"; shift 3   # PROGRAM ARG --
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$PROGRAMMA" "$ARG" >/dev/null 2>&1 &
APP=$!
/usr/bin/python3 "$QUI/accessibilita.py" "$(basename "$PROGRAMMA")" "$@"
