# Bad input gets one clear line and a non-zero exit.
source "$(dirname "$0")/support.sh"
data=$scratch/data
echo '{"KEY": ' >"$scratch/broken.json"
touch "$scratch/file"

"$bin/corvessa" --version | grep -q '^Hotel Corvessa [0-9]' || fail "--version"
"$bin/corvessa" --help | grep -q -- --fullscreen || fail "--help"

refuses --wings "$bin/corvessa" --wings
refuses --size "$bin/corvessa" --size 12
refuses absent.json "$bin/corvessa" --data-dir "$data" --settings "$scratch/absent.json"
refuses broken.json "$bin/corvessa" --data-dir "$data" --settings "$scratch/broken.json"
refuses "data folder" "$bin/corvessa" --data-dir "$scratch/file/data"
refuses "data folder" "$bin/corvessa" --data-dir /proc
refuses display "$bin/corvessa" --data-dir "$data"
refuses display env DISPLAY=:9999 "$bin/corvessa" --data-dir "$data"
refuses "another copy" flock "$data/lock" "$bin/corvessa" --data-dir "$data"

refuses subcommand "$bin/corvessa-lab"
refuses --now "$bin/corvessa-lab" drive --data-dir "$data" --now yesterday
refuses language "$bin/corvessa-lab" gallery "$scratch/gallery" --language xx
refuses aspect "$bin/corvessa-lab" gallery "$scratch/gallery" --aspect 16x9
refuses aspect "$bin/corvessa-lab" gallery "$scratch/gallery" --aspect 9:0
