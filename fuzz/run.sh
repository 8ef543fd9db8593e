#!/usr/bin/env bash
# Runs one fuzz harness for a bounded time: run.sh HARNESS SEEDS WORK SECONDS [libFuzzer args].
# New inputs go to WORK/corpus (the seeds stay as they are); an input that crashes, leaks or
# times out is kept in WORK/artifacts/ and makes the run fail.
set -euo pipefail
harness=$(realpath "$1") seeds=$(realpath "$2") work=$(realpath -m "$3") seconds="$4"
shift 4
mkdir -p "$work/corpus" "$work/artifacts"
# The harnesses save files many times a second: keep their scratch folders in memory if we can.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:print_stacktrace=1:halt_on_error=1"
exec "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -max_len=8192 -error_exitcode=1 -timeout_exitcode=1 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" "$seeds"
