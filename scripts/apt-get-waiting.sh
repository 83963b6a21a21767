#!/usr/bin/env bash
# apt-get, waiting up to ten minutes (saying so) while another install holds
# the package manager's lock, as automatic updates do, instead of failing:
#   scripts/apt-get-waiting.sh ARGS...   (as root: through sudo when not)
set -uo pipefail
most=600 waited=0 step=10
while :; do
  errors=$(mktemp)
  apt-get -o DPkg::Lock::Timeout="$((most - waited))" "$@" 2> >(tee "$errors" >&2)
  status=$?
  wait
  if [ $status -eq 0 ] || ! grep -q 'Could not get lock\|Unable to lock' "$errors" || [ $waited -ge $most ]; then
    rm -f "$errors"
    exit $status
  fi
  rm -f "$errors"
  [ $waited -eq 0 ] && echo "Waiting for the package manager: another install holds its lock (up to $((most / 60)) minutes)." >&2
  sleep $step
  waited=$((waited + step))
done
