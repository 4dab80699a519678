#!/usr/bin/env bash
# A stop by signal ends the run after the current frame and saves: for each of SIGINT, SIGTERM and
# SIGHUP a long run is started, the signal is sent once its save is loaded (read from its output, no
# timed waits), and the run must say it stopped, save and exit 0. A signal that is already there when
# the run starts (sent while it was blocked, and still pending when the program begins) ends the run
# before anything is played, with the same line and exit code and nothing written.
# Usage: StopBySignal.sh EXE WORK
set -euo pipefail
exe=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
for sig in INT TERM HUP; do
  data="$work/$sig"
  pipe="$work/$sig.out"
  mkfifo "$pipe"
  "$exe" --minutes 1000000 --data "$data" >"$pipe" 2>"$work/$sig.err" &
  pid=$!
  exec {out}<"$pipe"
  loaded=0
  while IFS= read -r line <&"$out"; do
    if [[ $line == "save loaded:"* ]]; then loaded=1; break; fi
  done
  if [[ $loaded != 1 ]]; then echo "$sig: the run ended before its save was loaded"; exit 1; fi
  kill -s "$sig" "$pid"
  rest=$(cat <&"$out")
  exec {out}<&-
  rc=0
  wait "$pid" || rc=$?
  if [[ $rc != 0 ]]; then echo "$sig: exit code $rc"; cat "$work/$sig.err"; exit 1; fi
  if [[ $rest != *"stopped by signal"* || $rest != *"saved: play time"* ]]; then
    echo "$sig: no stop or save in the output:"; echo "$rest"; exit 1
  fi
  if [[ ! -s "$data/LocalPlayerData.dat" ]]; then echo "$sig: nothing saved"; exit 1; fi
  echo "$sig: stopped and saved"
done
for sig in INT TERM HUP; do
  data="$work/early-$sig"
  rc=0
  out=$(env --block-signal="$sig" sh -c 'kill -s "$1" $$ && shift && exec "$@"' sh "$sig" \
        "$exe" --minutes 1 --data "$data" 2>"$work/early-$sig.err") || rc=$?
  number=$(kill -l "$sig")
  if [[ $rc != 0 || $out != "stopped by signal $number after 0 frames" ]]; then
    echo "early $sig: exit code $rc, output:"; echo "$out"; cat "$work/early-$sig.err"; exit 1
  fi
  if [[ -e "$data" ]]; then echo "early $sig: the data folder was written"; exit 1; fi
  echo "early $sig: stopped before the start"
done
