#!/bin/sh
# check.sh REPLAY SCENARIO EXPECTED
# Passes when REPLAY SCENARIO exits 0 and prints exactly EXPECTED on stdout.
# With BELVO_UPDATE_GOLDEN=1 it writes the output to EXPECTED instead: read the diff before
# committing one.
set -eu

replay=$1
scenario=$2
expected=$3

actual=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$actual" "$errors"' EXIT

status=0
"$replay" "$scenario" >"$actual" 2>"$errors" || status=$?
if [ "$status" -ne 0 ]; then
    echo "$replay $scenario exited with status $status" >&2
    cat "$errors" >&2
    exit 1
fi

if [ "${BELVO_UPDATE_GOLDEN:-0}" = 1 ]; then
    cp "$actual" "$expected"
    echo "updated $expected"
    exit 0
fi

if ! cmp -s "$expected" "$actual"; then
    echo "output of $scenario differs from $expected:" >&2
    diff -u "$expected" "$actual" >&2 || true
    exit 1
fi
