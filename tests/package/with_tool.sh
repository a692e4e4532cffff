#!/bin/sh
# with_tool.sh TOOL COMMAND...: runs COMMAND where TOOL is installed; elsewhere
# says so and reports the test skipped (77).
tool=$1
shift
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it with the test tools)"
  exit 77
fi
exec "$@"
