#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for FUZZ_SECONDS (default 60)
# under AddressSanitizer and UndefinedBehaviorSanitizer, from the seed corpus in fuzz/corpus/.
# A crash, a sanitizer report or a disagreement fails the run and prints the input that caused
# it, with the command that runs it again. Names of targets as arguments run only those.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh fuzz

seconds="${FUZZ_SECONDS:-60}"
targets=(number encoder check_lines generator bulk cli)
[[ $# -gt 0 ]] && targets=("$@")

CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/%/_fuzz}"

export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# The longest input each target is given: a number is short, lines cross many blocks.
max_len() {
    case "$1" in
        number) echo 64 ;;
        generator | bulk) echo 128 ;;
        encoder | cli) echo 512 ;;
        *) echo 8192 ;;
    esac
}

failed=0
summary=()
for target in "${targets[@]}"; do
    corpus="build-fuzz/corpus/$target"     # grows run after run; the seeds stay as they are
    artifacts="build-fuzz/artifacts/$target"
    log="build-fuzz/$target.log"
    mkdir -p "$corpus" "$artifacts"
    rm -f "$artifacts"/*
    options=(-max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=10
             -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/")
    [[ -f "fuzz/$target.dict" ]] && options+=(-dict="fuzz/$target.dict")
    echo "Fuzzing $target for ${seconds} s"
    if "build-fuzz/${target}_fuzz" "${options[@]}" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
        summary+=("$target: ${runs:-?} executions, clean")
    else
        failed=1
        summary+=("$target: FAILED (log in $log)")
        echo "---- $target failed; the end of its log:"
        tail -n 40 "$log"
        for input in "$artifacts"/*; do
            [[ -e "$input" ]] || continue
            echo "---- reproducer $input ($(stat -c %s "$input") bytes):"
            od -An -tx1 -c "$input" | head -n 40
            echo "run it again: build-fuzz/${target}_fuzz $input"
        done
    fi
done
printf '%s\n' "${summary[@]}"
exit "$failed"
