#!/usr/bin/env bash
# Builds the word-list fuzz target with clang (when clang is present) and runs
# it for a bounded time; any crash fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed, skipped"
  exit 0
fi
probe() {
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' |
    clang++ -fsanitize=fuzzer,address -x c++ - -o "${TMPDIR:-/tmp}/mirovela-fuzz-probe" >/dev/null 2>&1
}
if ! probe; then
  # clang is there but its fuzzing runtime is not: it comes in its own package.
  major="$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)"
  sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "libclang-rt-${major}-dev" >/dev/null 2>&1 ||
    { "${sudo[@]}" apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "libclang-rt-${major}-dev"; } || true
  if ! probe; then
    echo "fuzz: clang cannot build fuzz targets here (no libFuzzer runtime), skipped"
    exit 0
  fi
fi
echo "fuzz: building the fuzz target with clang into build-fuzz/ (a few minutes the first time)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIROVELA_FUZZ=ON -DBUILD_TESTING=ON >/dev/null
# Quiet when it builds; when it does not, the compiler's words are shown.
if ! build_log="$(cmake --build build-fuzz --target fuzz_wordlist 2>&1)"; then
  printf '%s\n' "$build_log" | grep -E -A4 'error|FAILED' | head -60 >&2 || true
  echo "fuzz: the fuzz target does not build" >&2
  exit 1
fi
# The fuzzer's own corpus grows in build-fuzz/corpus; the seeds in the
# repository (one list per encoding case, plus the examples) are read from.
corpus="build-fuzz/corpus"
mkdir -p "$corpus"
cp -n examples/*.dat examples/*.txt "$corpus"/ 2>/dev/null || true
# MIROVELA_FUZZ_SEED fixes the fuzzer's random choices, so that a run can be
# repeated; without it every run explores afresh.
seed_arg=()
[ -n "${MIROVELA_FUZZ_SEED:-}" ] && seed_arg=(-seed="$MIROVELA_FUZZ_SEED")
echo "fuzz: running fuzz_wordlist for ${seconds} s${MIROVELA_FUZZ_SEED:+ (seed $MIROVELA_FUZZ_SEED)}"
ASAN_OPTIONS=detect_leaks=0 build-fuzz/tests/fuzz/fuzz_wordlist -max_total_time="$seconds" -max_len=4096 \
  "${seed_arg[@]}" -artifact_prefix=build-fuzz/ -print_final_stats=0 "$corpus" tests/fuzz/corpus 2>build-fuzz/fuzz.log || { tail -40 build-fuzz/fuzz.log; exit 1; }
# The last status line: runs, then "cov:", the code edges the inputs reached.
done_line="$(grep -E '^#[0-9]+.*DONE' build-fuzz/fuzz.log | tail -1 || true)"
echo "fuzz: ${done_line:-no final status line in build-fuzz/fuzz.log}"
