#!/usr/bin/env bash
# Builds a tiny project with cmake/assets.cmake, and checks what each kind of change bakes again.
set -euo pipefail
root=$1
bake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > CMakeLists.txt <<EOF
cmake_minimum_required(VERSION 3.25)
project(rebake NONE)
set(CORVESSA_SHARE_DIR "$work/share")
add_executable(corvessa-bake IMPORTED)
set_target_properties(corvessa-bake PROPERTIES IMPORTED_LOCATION "$bake")
include("$root/cmake/assets.cmake")
EOF

sheet() { echo "<svg><circle id='$1' data-frame='0 0 4 4' r='4'/></svg>"; }
same() { [ "$1" = "$2" ] || { echo "line ${BASH_LINENO[-2]}: got '$1', expected '$2'"; exit 1; }; }
bakes() {
  cmake --build build > log || { cat log; exit 1; }
  same "$(sed -n 's/.*Baking //p' log | sort | xargs)" "$1"
}
holds() { same "$(find share -type f -not -path '*/fonts/*' -printf '%P\n' | LC_ALL=C sort | xargs)" "$1"; }

cmake -G Ninja -B build > /dev/null
bakes ""

mkdir -p assets/{art/{a,b},audio/sfx,data/deep}
echo '<svg/>' > assets/art/common.svg
sheet one > assets/art/a/one.svg
sheet two > assets/art/a/two.svg
sheet one > assets/art/b/one.svg
echo 'strike 0 0 0.2 sine 440' > assets/audio/sfx/tap.sfx
echo 1 | tee assets/data/deep/x.json > assets/data/y.json
bakes "art/a art/b audio/sfx/tap data"
bakes ""

touch assets/art/b/one.svg
bakes "art/b"
touch assets/art/common.svg
bakes "art/a art/b"
echo 2 > assets/data/y.json
bakes "data"
same "$(cat share/data/y.json)" 2
bakes ""

rm assets/art/a/two.svg
bakes "art/a"
rm -r assets/art/b assets/audio assets/data/y.json
bakes "data"
holds "art/a-0.png art/a.json data/deep/x.json"

# An advert is baked again when its source, its campaign's sheets or the common sheet change.
mkdir -p assets/creatives/{c,d}
echo '<svg><rect id="paper" width="8" height="8" fill="#fff"/></svg>' > assets/creatives/common.svg
echo '<svg><defs><circle id="dot" r="2"/></defs></svg>' > assets/creatives/c/parts.svg
advert() { echo "<svg width='8' height='8'><use href='#$1'/></svg>"; }
advert dot > assets/creatives/c/a.png.svg
advert paper > assets/creatives/d/b.png.svg
bakes "creative_c_a.png creative_d_b.png"
touch assets/creatives/c/parts.svg
bakes "creative_c_a.png"
touch assets/creatives/common.svg
bakes "creative_c_a.png creative_d_b.png"
holds "art/a-0.png art/a.json creatives/c_a.png creatives/d_b.png data/deep/x.json"
