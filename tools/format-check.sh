#!/usr/bin/env bash
# Fails when a tracked C++ file is not as .clang-format writes it. The
# formatter is the one Debian's clang-format package installs (version 14),
# so every machine checks with the same rules.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
if ! clang-format --version | grep -q 'version 14\.'; then
  echo "format-check: needs clang-format 14, found: $(clang-format --version)" >&2
  exit 1
fi
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0
printf '%s\0' "${files[@]}" | xargs -0 -n 64 clang-format --dry-run -Werror --style=file
echo "format-check: ${#files[@]} files as .clang-format writes them."
