#!/usr/bin/env bash
# The folder stays locked while its run plays, whatever happens to its lock file: a long run is
# started, its run.lock removed once its save is loaded (read from its output, no timed waits) while
# the run is stopped, and a second run on the folder must be refused with its one line; the first then
# goes on, stops by signal, saves and exits 0, with a lock file there again.
# Usage: RemovedLockFile.sh EXE WORK
set -euo pipefail
exe=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
data="$work/data"
pipe="$work/first.out"
mkfifo "$pipe"
"$exe" --minutes 1000000 --data "$data" >"$pipe" 2>"$work/first.err" &
pid=$!
exec {out}<"$pipe"
loaded=0
while IFS= read -r line <&"$out"; do
  if [[ $line == "save loaded:"* ]]; then loaded=1; break; fi
done
if [[ $loaded != 1 ]]; then echo "the first run ended before its save was loaded"; cat "$work/first.err"; exit 1; fi
# Held still while its lock file goes, so that only the locks it already has can refuse the second
# run (its next write would lock a new file).
kill -s STOP "$pid"
until [[ $(cut -d' ' -f3 "/proc/$pid/stat") == T ]]; do :; done
rm "$data/run.lock"
rc=0
"$exe" --minutes 1 --data "$data" >"$work/second.out" 2>"$work/second.err" || rc=$?
kill -s CONT "$pid"
kill -s TERM "$pid"
rest=$(cat <&"$out")
exec {out}<&-
first_rc=0
wait "$pid" || first_rc=$?
if [[ $rc != 1 || -s "$work/second.out" || $(wc -l <"$work/second.err") != 1 ]] ||
   ! grep -q '^delvarin: the data folder ".*" is in use by another run$' "$work/second.err"; then
  echo "the second run was not refused with one line (exit code $rc):"; cat "$work/second.out" "$work/second.err"; exit 1
fi
if [[ $first_rc != 0 || $rest != *"saved: play time"* ]]; then
  echo "the first run did not save and end (exit code $first_rc):"; echo "$rest"; cat "$work/first.err"; exit 1
fi
if [[ ! -e "$data/run.lock" ]]; then echo "no lock file after the first run's save"; exit 1; fi
echo "the second run was refused; the first saved"
