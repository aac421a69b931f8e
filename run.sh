#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vistrel with the arguments given.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
# The program and its help documents only; test.sh builds the rest.
VISTREL_BUILD_TARGETS=vistrel source "$root/scripts/setup.sh"
exec "$root/build/src/app/vistrel" "$@"
