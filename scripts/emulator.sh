# Sourced by the scripts that mount the device emulator as a FUSE drive:
#   emulator_mount DEVSIM MOUNT_DIR ARGS...   starts DEVSIM on MOUNT_DIR, waits for the drive
#   emulator_unmount                          stops it again; safe to call more than once
emulator_pid=""
emulator_dir=""

emulator_mount() {
  local devsim=$1
  emulator_dir=$2
  shift 2
  "$devsim" "$emulator_dir" "$@" &
  emulator_pid=$!
  for _ in $(seq 100); do
    [ -e "$emulator_dir/D-DRIVER.DMP" ] && return 0
    kill -0 "$emulator_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the device emulator could not be mounted on $emulator_dir (is /dev/fuse usable?)" >&2
  return 1
}

emulator_unmount() {
  if [ -n "$emulator_pid" ]; then
    kill -TERM "$emulator_pid" 2>/dev/null || true
    wait "$emulator_pid" 2>/dev/null || true
    emulator_pid=""
  fi
  if [ -n "$emulator_dir" ] && grep -qs " $emulator_dir " /proc/self/mounts; then
    fusermount3 -u -z "$emulator_dir" 2>/dev/null || true
  fi
}
