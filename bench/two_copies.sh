#!/usr/bin/env bash
# Two copies of the program on one data folder, each starring three skins and importing one own
# skin at the same moment; counts what the stored lists lost. Usage:
#   bench/two_copies.sh [TRIALS]        (PROGRAM=build/bin/skinshelf RESOURCES=build/resources)
set -euo pipefail
trials=${1:-20}
program=${PROGRAM:-build/bin/skinshelf}
resources=${RESOURCES:-build/resources}
work=$(mktemp -d /tmp/skinshelf-two-copies.XXXXXX)
trap 'rm -rf "$work"' EXIT

cat >"$work/consent.script" <<'SCRIPT'
wait 1.5
expect-scene Menu
press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Day
type 12
press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Month
type 5
press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Year
type 2001
key return
frames 2
SCRIPT

# A 64 x 64 skin picture: the first skin of the catalogue.
python3 - "$resources/data.json" "$work/skin.png" <<'PY'
import base64, json, sys
def first(o):
    if isinstance(o, dict):
        if "skin_base64" in o: return o["skin_base64"]
        o = list(o.values())
    if isinstance(o, list):
        for v in o:
            r = first(v)
            if r: return r
open(sys.argv[2], "wb").write(base64.b64decode(first(json.load(open(sys.argv[1])))))
PY

adding() { # places of the skins to star...
    echo "wait 1.5"; echo "expect-scene Menu"
    for place in "$@"; do
        printf '%s\n' "press-first PreviewFromJson $place" "frames 2" "expect-scene SkinPreview" "frames 2" \
            "press-action FavoritesSystem.Add" "press-action SkinPreviewSceneManager.Back" "wait 1.5" \
            "expect-scene Menu"
    done
    printf '%s\n' "press-action ScreenManager.OpenSideMenu" "frames 2" "press-action ScreenManager.OpenMySkins" \
        "frames 2" "pick $work/skin.png" "press-action SkindAdder.UploadSkin" "frames 3" \
        "press-action SkinNaming.Save" "frames 2"
}
adding 1 2 3 >"$work/a.script"
adding 4 5 6 >"$work/b.script"

lost_favourites=0 lost_skins=0
for trial in $(seq 1 "$trials"); do
    data="$work/data$trial"
    run() { "$program" --headless --quiet --data "$data" --resources "$resources" --script "$1"; }
    run "$work/consent.script"
    run "$work/a.script" & a=$!
    run "$work/b.script" & b=$!
    wait $a; wait $b
    read -r favourites skins < <(python3 - "$data/settings.sqlite" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def value(key):
    row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    return json.loads(row[0]) if row and row[0] else {}
print(len(set(value("FavoritesNew").get("FavoriteSkins", []))), len(value("LocalSkinBase").get("LocalSkins", [])))
PY
    )
    lost_favourites=$((lost_favourites + 6 - favourites))
    lost_skins=$((lost_skins + 2 - skins))
    echo "trial $trial: $favourites of 6 favourites, $skins of 2 own skins"
done
echo "$trials trials: lost $lost_favourites of $((6 * trials)) favourites and $lost_skins of $((2 * trials)) own skins"
