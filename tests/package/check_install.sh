#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks what a user gets: the four
# programs, the menu entry with its icons, the AppStream file, the manual pages and the
# catalogue; the desktop entry and the AppStream file must pass their validators and the
# manual pages must render without a warning.
# usage: check_install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
root=$(mktemp -d -t pantograb-install.XXXXXX)
trap 'rm -rf "$root"' EXIT

"$cmake" --install "$build" --prefix "$root/usr" >/dev/null

app_id=org.example.pantograb
expected=(
  usr/bin/pantograb usr/bin/pantograb-cli usr/bin/pantograb-mkrom
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/man/man1/pantograb-cli.1.gz usr/share/man/man1/pantograb-devsim.1.gz
  usr/share/pantograb/translations/pantograb_jpn.qm
)
[ -e "$build/bin/pantograb-devsim" ] && expected+=(usr/bin/pantograb-devsim)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/pantograb.png")
done

failed=0
for file in "${expected[@]}"; do
  if [ ! -s "$root/$file" ]; then
    echo "missing from the install tree: $file" >&2
    failed=1
  fi
done
for program in pantograb pantograb-cli pantograb-mkrom; do
  [ -x "$root/usr/bin/$program" ] || { echo "not executable: usr/bin/$program" >&2; failed=1; }
done

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || failed=1
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$app_id.metainfo.xml" || failed=1

for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | groff -man -ww -z -t 2>&1)
  if [ -n "$warnings" ]; then
    echo "$(basename "$page"): $warnings" >&2
    failed=1
  fi
done

exit $failed
