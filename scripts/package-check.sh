#!/usr/bin/env bash
# Proves the package: builds the .deb (scripts/package.sh), installs it with apt into a clean
# Debian 12 root made by debootstrap --variant=minbase, runs both programs there, and checks the
# installed desktop entry, AppStream data and manual pages and the package itself with the tools
# Debian and the desktops use. Needs root (debootstrap, chroot, mount).
#
# The clean root and the downloaded packages are kept between runs outside the clone, in
# $TAVRIX_CHROOT_CACHE (default /var/cache/tavrix-chroot); the root is made afresh when it is a
# week old. Each run installs into a copy of it, removed afterwards. The Debian mirror is the one
# apt is set up with here (scripts/debian-mirror.sh), and no other.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
step() { printf '== %s [%ds]\n' "$*" $((SECONDS - started)); }
fail() {
    echo "package-check: $*" >&2
    exit 1
}
[[ $(id -u) -eq 0 ]] || fail "needs root (debootstrap, chroot, mount)"

bash scripts/deps.sh package-check
step "building the package"
deb=$(bash scripts/package.sh | tail -n 1)
deb=$(realpath "$deb")
name=$(basename "$deb")

step "checking the package itself"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The pictures are rendered while building: Qt's SVG module is needed to build, not to run.
[[ $depends != *svg* ]] || fail "the package depends on Qt's SVG module"
lintian_status=0
lintian_out=$(lintian --fail-on error --display-level ">=warning" "$deb" 2>&1) || lintian_status=$?
grep -v '^running with root' <<<"$lintian_out" || true
[[ $lintian_status -eq 0 ]] || fail "lintian reports errors"

# The clean root, made once and kept.
cache=${TAVRIX_CHROOT_CACHE:-/var/cache/tavrix-chroot}
mkdir -p "$cache/archives/partial"
exec 9>"$cache/lock"
flock 9  # one run at a time on this machine
pristine=$cache/bookworm-minbase
if [[ ! -f $pristine/.made ]] || [[ -n $(find "$pristine/.made" -mtime +6) ]]; then
    mirror=$(bash scripts/debian-mirror.sh) || fail "no Debian 12 package source to make the root from"
    step "making a clean Debian 12 root from $mirror"
    rm -rf "$pristine"
    debootstrap --variant=minbase --cache-dir="$cache/archives" bookworm "$pristine" "$mirror" \
        >"$cache/debootstrap.log" 2>&1 || fail "debootstrap failed, see $cache/debootstrap.log"
    cp /etc/resolv.conf "$pristine/etc/resolv.conf"
    chroot "$pristine" apt-get -qq update
    touch "$pristine/.made"
fi

root=$cache/root
unmount() {
    for m in "$root/var/cache/apt/archives" "$root/proc"; do
        if mountpoint -q "$m"; then umount "$m"; fi
    done
    # Never remove a tree that still has something mounted in it.
    if ! grep -q " $root/" /proc/mounts; then rm -rf "$root"; fi
}
unmount
trap unmount EXIT
step "installing $name into a copy of the clean root"
cp -a "$pristine" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
cp "$deb" "$root/tmp/$name"
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
apt_options=(-o APT::Sandbox::User=root -o APT::Keep-Downloaded-Packages=true)
install=(apt-get "${apt_options[@]}" install -y -qq --no-install-recommends "/tmp/$name")
# The package lists of the clean root may be a few days old: read them afresh when they fail.
if ! in_root "${install[@]}" >"$cache/install.log" 2>&1; then
    in_root apt-get "${apt_options[@]}" -qq update
    in_root "${install[@]}" >"$cache/install.log" 2>&1 || fail "apt failed, see $cache/install.log"
fi

step "running the programs in the clean root"
check=$(in_root tavrix-cli check 7501010004)
echo "$check"
[[ $check == $'7501010004\tvalid\t1975-01-01\tМъж\tБлагоевград' ]] || fail "tavrix-cli check"
profile=$(in_root tavrix-cli profile 8002154530)
echo "$profile" | head -n 6
grep -qx 'Рожденна дата|15, Февруари, 1980 г.' <<<"$profile" || fail "tavrix-cli profile"
grep -qx 'Зодия|Водолей' <<<"$profile" || fail "tavrix-cli profile"
in_root QT_QPA_PLATFORM=offscreen timeout 60 tavrix --quit-after-start ||
    fail "tavrix did not start and quit"
echo "tavrix --quit-after-start: started and quit with status 0"

step "checking the installed files"
desktop-file-validate "$root/usr/share/applications/example.tavrix.Tavrix.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/example.tavrix.Tavrix.metainfo.xml" ||
    fail "appstreamcli validate"
# The AppStream data, the desktop entry it launches and the icon, as installed together.
appstreamcli validate-tree --no-net "$root" >/dev/null || fail "appstreamcli validate-tree"
for page in "$root"/usr/share/man/man1/tavrix*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
        "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done
step "the package installs and works in a clean Debian 12"
