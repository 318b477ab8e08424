# The game links no codec library: only its video plug-in does, which it finds beside it, built or installed.
source "$(dirname "$0")/support.sh"
plugin=lib/corvessa/libcorvessa-video.so

for program in corvessa corvessa-lab; do
  linked=$(ldd "$bin/$program")
  [[ $linked == *libSDL2* ]] || fail "ldd says nothing useful about $program: $linked"
  [[ ! $linked =~ lib(avcodec|avformat|avutil|swscale) ]] || fail "$program links a codec library: $linked"
done
[[ $(ldd "$build/$plugin") == *libavcodec* ]] || fail "the plug-in at $build/$plugin does not link libavcodec"

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
[ -f "$scratch/installed/$plugin" ] || fail "the installed tree has no $plugin"
