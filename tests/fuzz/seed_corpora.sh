# Makes the fuzzers' first corpora from the game's real files: seed_corpora.sh SOURCE_FOLDER CORPUS_FOLDER [LAB].
# Each fuzzer's corpus is CORPUS_FOLDER/<name>; the inputs that once found a fault, tests/data/fuzz/<name>, join it.
# Given the lab program, the preferences that a first run of the game leaves join the preferences' corpus.
set -euo pipefail
source=$1
out=$2
data=$source/assets/data
tests=$source/tests/data
mkdir -p "$out"/{save,preferences,documents,backend}

# An input of the documents and backend fuzzers: one byte that picks, then the text.
choice() { { printf "\\x$(printf '%02x' "$2")"; cat; } >"$1"; }

cp "$tests/save.dat" "$tests/save-with-tail.dat" "$tests/save.json" "$out/save/"

echo '{"ints":{"DayPlayGame":3,"RemoveAdsInDay":1},"floats":{"free_gem_0_time_stamp":852112000.5},"strings":{"FirebaseCache":"1.0"}}' \
  >"$out/preferences/small.json"
echo '{"ints":{},"floats":{},"strings":{}}' >"$out/preferences/empty.json"
if [ -n "${3:-}" ]; then
  run=$(mktemp -d)
  printf 'wait 20\n' | "$3" drive --data-dir "$run" >/dev/null 2>&1
  cp "$run/preferences.json" "$out/preferences/first_run.json"
  rm -rf "$run"
fi

# In the order of the documents fuzzer's keys.
n=0
for file in HotelsData/hotel_1 HotelsData/hotel_2 HotelsData/hotel_4 LevelsData/level_1_01 LevelsData/level_2_05 \
  LevelsData/level_4_30 boost_data guarantee_pass_data skin_data gift_box_data player_classify_data mission_targets \
  spin_packs lucky_wheel_ratio market_data ad_rewards; do
  choice "$out/documents/$(basename $file)" $n <"$data/$file.json"
  n=$((n + 1))
done

# In the order of the backend fuzzer's clients.
echo '{"userId": "u-1", "displayName": "Ada", "idToken": "id-1"}' | choice "$out/backend/sign_in" 0
choice "$out/backend/cloud_save" 1 <"$tests/save.json"
jq -c '{market_data: (. | tostring), inhouse_unlock: "1_10", rate_us: "true"}' "$data/market_data.json" |
  choice "$out/backend/remote_config" 2
jq -c '{code: 0, result: {gift: ({gem: 50, coin: 100, items: [1000000], amounts: [2]} | tostring), giftType: 1}}' \
  -n | choice "$out/backend/gift_code" 3
echo '{"code": 0, "result": [{"id": "c-1", "pknId": "p", "targetUrl": "https://store.example.com/x", "time": 5,
  "arrImages": [{"type": "1", "url": "https://cdn.example.com/a/icon.png", "name": "icon.png"}]}]}' |
  choice "$out/backend/campaigns" 4
echo '{"accessToken": "token-1"}' | choice "$out/backend/platform_log_in" 5

for name in save preferences documents backend; do
  if [ -d "$tests/fuzz/$name" ]; then cp "$tests/fuzz/$name"/* "$out/$name/"; fi
done
