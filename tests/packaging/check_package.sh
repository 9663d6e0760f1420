#!/usr/bin/env bash
# Installs the build into a staging folder and builds the Debian package from it, then checks
# what a desktop, a software centre and dpkg will see: the files in their places, the menu entry
# and the metadata valid, the package's contents and dependencies.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$work/stage" >/dev/null
stage=$work/stage
for path in bin/trivox bin/trivox-cli bin/trivox-sim \
  share/applications/trivox.desktop share/metainfo/io.trivox.Trivox.metainfo.xml \
  share/icons/hicolor/scalable/apps/trivox.svg \
  share/trivox/manual_trivox_en.pdf share/trivox/manual_trivox_de.pdf \
  share/trivox/manual_trivox_fr.pdf share/trivox/manual_trivox_cz.pdf; do
  [[ -s "$stage/$path" ]] || fail "$path is not installed"
done
for program in trivox trivox-cli trivox-sim; do
  [[ -x "$stage/bin/$program" ]] || fail "bin/$program is not executable"
done
for size in 16 24 32 48 64 128 256; do
  png=$stage/share/icons/hicolor/${size}x${size}/apps/trivox.png
  if [[ "$(head -c 8 "$png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]]; then
    fail "$png is not a PNG"
  fi
done
"$stage/bin/trivox-cli" --version | grep -q '^trivox-cli ' || fail "the installed trivox-cli does not run"

desktop-file-validate "$stage/share/applications/trivox.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$stage/share/metainfo/io.trivox.Trivox.metainfo.xml" >"$work/as.log" ||
  { cat "$work/as.log"; fail "appstreamcli validate"; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null) ||
  fail "cpack"
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -n 1)
if [[ -z "$deb" ]]; then
  fail "no .deb was built"
else
  contents=$(dpkg-deb -c "$deb")
  for path in ./usr/bin/trivox ./usr/bin/trivox-cli ./usr/bin/trivox-sim \
    ./usr/share/applications/trivox.desktop ./usr/share/metainfo/io.trivox.Trivox.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/trivox.png ./usr/share/trivox/manual_trivox_cz.pdf; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  for library in libqt6widgets6 libqt6serialport6 libqt6printsupport6 qt6-qpa-plugins; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library ($depends)"
  done
  dpkg-deb -f "$deb" Description | grep -q dialout || fail "the description does not name dialout"
  echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes; depends: $depends"
fi

if ((failures > 0)); then
  exit 1
fi
echo "installed and packaged as expected"
