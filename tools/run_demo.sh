#!/usr/bin/env bash
# Runs vizodaz on an example fuel with the shipped library; outputs go to out/demo/.
set -euo pipefail
build=${1:-build}
fuel=${2:-examples/n-heptane.inp}
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$top/out/demo"
cd "$top/out/demo"
if [ ! -x "$top/$build/generator/vizodaz" ]; then
  echo "vizodaz is not built yet"; exit 1
fi
BRALO_LIB="$top/lib" "$top/$build/generator/vizodaz" "$top/$fuel"
echo
echo "Outputs are in $top/out/demo/"
