#!/usr/bin/env bash
# Runs the window tests that need a real window manager (ctest label
# pencere_yoneticisi) on a private Xvfb display under openbox, in a Turkish
# locale when one is installed. Run as root, it also starts a private CUPS
# scheduler (its own socket, no network) with one PDF queue made the default
# printer, for the tests that print through a real queue; elsewhere those
# skip. Usage: scripts/pencere-yoneticisi-testi.sh [build dir]
# Extra ctest arguments may follow the build dir (e.g. --repeat until-fail:5).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true

for program in Xvfb openbox xdotool xprop; do
  command -v "$program" >/dev/null || { echo "pencere-yoneticisi-testi: $program is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

. scripts/xvfb.sh
work=$(mktemp -d)
sonunda "rm -rf '$work'"
xvfb_baslat

openbox --sm-disable >"$work/openbox.log" 2>&1 &
sonunda "kill $! 2>/dev/null; wait $! 2>/dev/null"
# The manager is ready once it has announced itself on the root window.
for _ in $(seq 1 200); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
  || { echo "pencere-yoneticisi-testi: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

if locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; then
  export LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8
fi
export ORVA_PENCERE_YONETICISI=openbox
unset QT_QPA_PLATFORM

# The PDF queue: cups-pdf runs only as root and reads its settings from
# /etc/cups/cups-pdf-<name>.conf, named by the queue's device URI; this run's
# file sends the PDFs into a folder the tests know, and goes at the end.
unset PRINTER LPDEST
if [ "$(id -u)" -eq 0 ] && command -v cupsd >/dev/null && [ -x /usr/lib/cups/backend/cups-pdf ]; then
  cups="$work/cups"
  mkdir -p "$cups"/{spool,cache,state,tmp,log,cikti}
  # The filters run as the scheduler's user (lp): they must reach the spool.
  chmod 755 "$work" "$cups"
  chmod 1777 "$cups/tmp" "$cups/cikti"
  cat >"$cups/cupsd.conf" <<EOF
Listen $cups/cups.sock
LogLevel warn
Browsing No
WebInterface No
PreserveJobFiles Yes
DefaultAuthType None
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  cat >"$cups/cups-files.conf" <<EOF
ServerRoot $cups
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/tmp
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
EOF
  isim="orva$$"
  cups_pdf_conf="/etc/cups/cups-pdf-$isim.conf"
  sonunda "rm -f '$cups_pdf_conf'"
  printf 'Out %s\nAnonDirName %s\nLabel 0\nTitlePref 1\n' "$cups/cikti" "$cups/cikti" >"$cups_pdf_conf"
  # The scheduler runs in a loop so that a test can stop it in the middle of
  # a job (the pid in cupsd.pid) and have it started again (by making the
  # file "baslat"); "son" ends the loop.
  (
    while :; do
      cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" &
      echo $! >"$cups/cupsd.pid"
      wait $! || true
      while [ ! -e "$cups/baslat" ] && [ ! -e "$cups/son" ]; do sleep 0.1; done
      [ -e "$cups/son" ] && break
      rm -f "$cups/baslat"
    done
  ) &
  sonunda "touch '$cups/son'; kill \$(cat '$cups/cupsd.pid') 2>/dev/null; wait $! 2>/dev/null"
  export CUPS_SERVER="$cups/cups.sock"
  for _ in $(seq 1 100); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
  done
  kuyruk=ORVA_PDF
  if lpstat -r >/dev/null 2>&1 \
    && lpadmin -p "$kuyruk" -E -v "cups-pdf:/$isim" -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd 2>/dev/null \
    && lpadmin -d "$kuyruk"; then
    export ORVA_CUPS_KUYRUGU="$kuyruk" ORVA_CUPS_PDF_KLASORU="$cups/cikti" ORVA_CUPS_KLASORU="$cups"
    echo "pencere-yoneticisi-testi: CUPS queue $kuyruk (default) at $CUPS_SERVER, PDFs into $cups/cikti"
  else
    echo "pencere-yoneticisi-testi: CUPS did not start; the queue's tests skip" >&2
    cat "$cups/log/error_log" >&2 2>/dev/null || true
    unset CUPS_SERVER
  fi
fi

echo "pencere-yoneticisi-testi: DISPLAY=$DISPLAY under openbox"
ctest --test-dir "$build" -L pencere_yoneticisi --output-on-failure --timeout 300 "$@"
