#!/usr/bin/env bash
# Times vizodaz on every example fuel (best of N runs) and reports species and
# reaction counts, so that generator speed can be compared between revisions.
# Usage: tools/benchmark.sh [build-dir] [runs]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
runs=${2:-5}
exe="$top/$build/generator/vizodaz"
[ -x "$exe" ] || { echo "vizodaz is not built in $build"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '%-22s %9s %9s %10s\n' fuel species reactions "best [s]"
for fuel in "$top"/examples/*.inp; do
  name=$(basename "$fuel" .inp)
  best=""
  for _ in $(seq "$runs"); do
    start=$(date +%s.%N)
    BRALO_LIB="$top/lib" "$exe" "$fuel" > /dev/null
    end=$(date +%s.%N)
    t=$(python3 -c "print(f'{$end - $start:.3f}')")
    if [ -z "$best" ] || python3 -c "import sys; sys.exit(0 if $t < $best else 1)"; then best=$t; fi
  done
  species=$(($(wc -l < "${name}_asl.inp") - 1))
  reactions=$(grep -c '=' "${name}_rln.inp" || true)
  printf '%-22s %9d %9d %10s\n' "$name" "$species" "$reactions" "$best"
done
