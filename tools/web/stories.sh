#!/usr/bin/env bash
# Tells the browser stories in each engine named, all engines at once, and then prints each engine's account whole,
# one after the other. It fails when any engine's stories fail.
#
# stories.sh TESTS_FOLDER ENGINE... [-- NODE OPTION...]
set -euo pipefail

tests=$1
shift
engines=()
while (($#)) && [[ $1 != -- ]]; do
    engines+=("$1")
    shift
done
[[ ${1:-} != -- ]] || shift

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

declare -A pids
for engine in "${engines[@]}"; do
    ZARNEL_ENGINE=$engine node --test "$@" "$tests"/*.test.js >"$scratch/$engine.log" 2>&1 &
    pids[$engine]=$!
done

failed=()
for engine in "${engines[@]}"; do
    wait "${pids[$engine]}" || failed+=("$engine")
done

# A count that node's runner prints last, as "# pass 12".
count() {
    local found
    found=$(sed -n "s/^# $2 \([0-9]*\)$/\1/p" "$scratch/$1.log" | tail -n 1)
    echo "${found:-0}"
}
passed=0 failures=0 skipped=0
for engine in "${engines[@]}"; do
    echo "=== the stories in $engine"
    cat "$scratch/$engine.log"
    passed=$((passed + $(count "$engine" pass))) failures=$((failures + $(count "$engine" fail)))
    skipped=$((skipped + $(count "$engine" skipped)))
done
for engine in "${engines[@]}"; do
    echo "$engine: $(count "$engine" pass) passed, $(count "$engine" fail) failed, $(count "$engine" skipped) skipped"
done
echo "stories: $passed passed, $failures failed, $skipped skipped"
((${#failed[@]} == 0)) || {
    echo "stories failed in: ${failed[*]}" >&2
    exit 1
}
