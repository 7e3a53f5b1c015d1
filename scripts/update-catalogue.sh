#!/usr/bin/env bash
# Brings translations/pantograb_jpn.ts up to date with the texts in the sources: new texts
# arrive untranslated (type="unfinished"), texts gone from the sources leave. Translate the
# new ones there; the test gui/catalogue_complete lists any that still lack a translation.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d -t pantograb-catalogue.XXXXXX)
trap 'rm -rf "$work"' EXIT
cmake -DMODE=update -DLUPDATE="$(command -v lupdate)" -DSOURCE_DIR="$PWD" -DWORK_DIR="$work" \
  -P translations/catalogue.cmake
echo "$(grep -c 'type="unfinished"' translations/pantograb_jpn.ts || true) text(s) to translate"
