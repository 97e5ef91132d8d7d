#!/usr/bin/env bash
# fuzz.sh BUILD_FOLDER SECONDS: runs the fuzzers side by side. Their corpora, logs and finds stay in the build folder.
set -euo pipefail

seeds=$(dirname "$(readlink -f "$0")")/seeds
cd "$1"

declare -A pids
for folder in "$seeds"/*; do
    name=${folder##*/}
    mkdir -p "corpus/$name"
    # Leaks are left to the tests: the font libraries keep their caches to the end.
    ASAN_OPTIONS=detect_leaks=0 "./fuzz_$name" -max_total_time="$2" -timeout=20 -len_control=0 \
        -artifact_prefix="$name-" "corpus/$name" "$folder" >"$name.log" 2>&1 &
    pids[$name]=$!
done

status=0
for name in "${!pids[@]}"; do
    wait "${pids[$name]}" || status=1
    echo "$name: $(tail -n 1 "$name.log") ($1/$name.log)"
done
exit $status
