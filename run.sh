#!/usr/bin/env bash
# Builds Quillmate and starts it on the sample company.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_BUILD_TESTS=OFF
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting Quillmate on a virtual display (xvfb-run)."
  exec xvfb-run -a "$root/build/bin/quillmate" "$@"
fi
exec "$root/build/bin/quillmate" "$@"
