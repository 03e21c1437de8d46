#!/usr/bin/env bash
# Runs the whole chain on an example fuel with the shipped library: vizodaz,
# heatsum, the NASA-fitting stand-in tools/fit_nasa.py and mechwrite, then
# loads the mechanism into OpenFOAM when chemkinToFoam is installed;
# DEMO_IGNITE=T:P (K, bar) adds a constant-volume ignition in chemFoam.
# Outputs go to out/demo/.
set -euo pipefail
build=${1:-build}
fuel=${2:-examples/n-heptane.inp}
top=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -x "$top/$build/generator/vizodaz" ]; then
  echo "vizodaz is not built yet"; exit 1
fi
args=(--build "$top/$build" --out "$top/out/demo")
if command -v chemkinToFoam >/dev/null && command -v chemFoam >/dev/null; then
  args+=(--foam)
  if [ -n "${DEMO_IGNITE:-}" ]; then args+=(--ignite "$DEMO_IGNITE"); fi
else
  echo "OpenFOAM is not installed: the mechanism is not loaded into a kinetics code"
fi
python3 "$top/tools/run_chain.py" "${args[@]}" "$top/$fuel"
echo
echo "All outputs are in $top/out/demo/"
