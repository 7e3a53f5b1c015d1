# Helpers of the scripts in this folder: sourced, not run. Paths are relative to the checkout.

# Installs those of the named Debian packages that are missing (as root, else through sudo).
install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

# start_devsim MOUNT_DIR OPTIONS...: mounts the device emulator and waits for its drive; sets
# devsim_pid. Fails when the drive did not appear. devsim_binary names another emulator
# than build/bin/pantograb-devsim (an installed one).
start_devsim() {
  local mount_dir=$1
  shift
  "${devsim_binary:-build/bin/pantograb-devsim}" "$mount_dir" "$@" &
  devsim_pid=$!
  for _ in $(seq 100); do
    [ -e "$mount_dir/D-DRIVER.DMP" ] && return 0
    kill -0 "$devsim_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -e "$mount_dir/D-DRIVER.DMP" ]
}

# stop_devsim MOUNT_DIR: ends the emulator of start_devsim and releases its mount point.
stop_devsim() {
  local mount_dir=$1
  if [ -n "${devsim_pid:-}" ]; then
    kill -TERM "$devsim_pid" 2>/dev/null || true
    wait "$devsim_pid" 2>/dev/null || true
    devsim_pid=""
  fi
  if grep -qs " $mount_dir " /proc/self/mounts; then
    fusermount3 -u -z "$mount_dir" 2>/dev/null || true
  fi
}
