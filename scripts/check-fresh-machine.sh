#!/usr/bin/env bash
# Checks scripts/packages.txt against a bare Debian system: makes a minimal bookworm in ROOT with
# debootstrap (once; later runs reuse it), gives it this machine's package sources, mounts this
# tree into it at the same path, then runs the install script and the make targets there, in
# build folders of their own (build-fresh, build-fresh-asan). Needs root.
#
#   scripts/check-fresh-machine.sh /tmp/fresh-root              # make test
#   JOBS=6 scripts/check-fresh-machine.sh /tmp/fresh-root test bench sanitize
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 ROOT [make targets...]" >&2; exit 2; }
root_dir="$(mkdir -p "$1" && cd "$1" && pwd)"
shift
targets=("${@:-test}")
tree="$(cd "$(dirname "$0")/.." && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, chroot, mounts)" >&2; exit 1; }

if [ ! -x "$root_dir/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root_dir"
fi
# The same suites as this machine's (updates and security included), so versions agree.
if ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
  rm -f "$root_dir/etc/apt/sources.list"
  cp /etc/apt/sources.list.d/*.sources "$root_dir/etc/apt/sources.list.d/"
fi
cp /etc/resolv.conf "$root_dir/etc/resolv.conf"

mounted=()
on_exit() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R "${mounted[i]}" 2>/dev/null || true; done
}
trap on_exit EXIT
bind() {  # bind SOURCE TARGET-inside-root
  mkdir -p "$root_dir$2"
  if ! mountpoint -q "$root_dir$2"; then
    mount --rbind "$1" "$root_dir$2"
    mount --make-rslave "$root_dir$2"
    mounted+=("$root_dir$2")
  fi
}
bind /proc /proc
bind /sys /sys
bind /dev /dev
bind "$tree" "$tree"

# make is the README's one prerequisite; everything else comes from the install script.
chroot "$root_dir" bash -c "command -v make >/dev/null || \
  (apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends make)"
chroot "$root_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root bash -c \
  "cd '$tree' && bash scripts/install-deps.sh && make ${targets[*]} JOBS=${JOBS:-$(nproc)} BUILD=build-fresh SANITIZE_BUILD=build-fresh-asan"
