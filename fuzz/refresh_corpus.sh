#!/usr/bin/env bash
# Refreshes the seed corpora from the game's own files: every scene and
# template under assets/ up to 64 KB (a larger scene, like "Traffic", is left out:
# a fuzzer mutating it would spend its minute reading), and one small scene
# per registered class (the component alone, with no references set). Run after scenes or classes
# change; commit the result. Needs a built ridgeline (./run build).
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/release/ridgeline}"
corpus=fuzz/corpus
mkdir -p "$corpus/scene" "$corpus/template"
rm -f "$corpus"/scene/asset_*.json "$corpus"/template/asset_*.json "$corpus"/scene/class_*.json
small() { [ -e "$1" ] && [ "$(stat -c %s "$1")" -le 65536 ]; }
for f in assets/scenes/*.json; do if small "$f"; then cp "$f" "$corpus/scene/asset_$(basename "$f")"; fi; done
for f in assets/templates/*.json; do if small "$f"; then cp "$f" "$corpus/template/asset_$(basename "$f")"; fi; done
"$game" --classes | awk 'NF == 1 { print $1 }' | while read -r cls; do
  printf '{"objects": [{"name": "%s", "tag": "Player", "components": [{"type": "%s"}]}]}\n' "$cls" "$cls" \
    > "$corpus/scene/class_$cls.json"
done
# Preference files as the game saves them: a fresh player's progress, and a store large enough
# to span several pages.
mkdir -p "$corpus/prefs_file"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$game" --headless --quiet --scene Splash --frames 1 --data-dir "$scratch/small" \
  --pref z2=int:5 --pref z1=float:1234.5 --pref HOME=float:77.25 --pref c2=int:1 --pref Sound=string:On
cp "$scratch/small/prefs.db" "$corpus/prefs_file/progress.db"
many=()
for i in $(seq 1 120); do many+=(--pref "key$i=string:$(printf 'v%.0s' $(seq 1 40))$i"); done
"$game" --headless --quiet --scene Splash --frames 1 --data-dir "$scratch/large" "${many[@]}"
cp "$scratch/large/prefs.db" "$corpus/prefs_file/many_keys.db"
head -c 6000 "$corpus/prefs_file/many_keys.db" > "$corpus/prefs_file/truncated.db"
# Recorded runs as the game keeps them: each stunt course driven along its route, and the best
# runs' table in a preference file beside the values.
mkdir -p "$corpus/run"
printf '@1.2 drive-along Route 90\n' > "$scratch/drive.txt"
for course in StuntScene01 StuntScene04; do
  "$game" --headless --quiet --scene LoadingScene --set sv_LoadScene=$course --set sv_levelName=$course \
    --set sv_levelTypeStunt=true --data-dir "$scratch/runs" --input "$scratch/drive.txt" --state "$scratch/runs.json"
done
cp "$scratch/runs/prefs.db" "$corpus/prefs_file/best_runs.db"
python3 - "$scratch/runs.json" "$corpus/run" <<'PY'
import base64, json, sys
runs = json.load(open(sys.argv[1]))["bestRuns"]
for level, run in runs.items():
    code = run["address"].split("run=", 1)[1]
    open("%s/%s.rlrun" % (sys.argv[2], level), "wb").write(base64.urlsafe_b64decode(code + "=" * (-len(code) % 4)))
PY
echo "scene seeds: $(ls "$corpus/scene" | wc -l), template seeds: $(ls "$corpus/template" | wc -l), preference files: $(ls "$corpus/prefs_file" | wc -l), runs: $(ls "$corpus/run" | wc -l)"
