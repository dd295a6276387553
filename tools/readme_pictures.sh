#!/usr/bin/env bash
# Takes the README's pictures from the built app, into docs/pictures/.
# Usage: tools/readme_pictures.sh [BUILD_FOLDER]
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
driver=${1:-$project/build}/bin/mibbo-drive
pictures=$project/docs/pictures
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# take NAME COMMANDS DRIVER_OPTION...
take() {
    local name=$1 commands=$2
    shift 2
    if ! printf '%b\nshot "%s"\n' "$commands" "$scratch/$name.png" |
        "$driver" --data-dir "$scratch/$name" --locale en_US --now 2027-03-10T10:00:00 \
            --pref policy_agree=1 --pref EndedLoginRewardKey=1 "$@" >"$scratch/log" 2>&1; then
        cat "$scratch/log" >&2
        echo "Could not take $name." >&2
        exit 1
    fi
    ffmpeg -nostdin -loglevel error -y -i "$scratch/$name.png" -vf scale=480:-2:flags=lanczos \
        -pix_fmt yuvj444p -q:v 4 -bitexact "$pictures/$name.jpg"
}

# The stored setting of a child who has won these of the living room's prizes, each given as ID:NAME.
collection() {
    local prize list=
    for prize; do
        list+=${list:+,}'{\"id\":'${prize%:*}',\"nameKey\":\"prize_livingroom_'${prize#*:}'\"}'
    done
    printf 'PP_LOCAL_DATA="{\\"listGambleCollection\\":[%s]}"' "$list"
}

# A first push of the joystick sends its pointing hand away.
settle='until idle\ndrag 0.1 Joystick 133,610\nwait 1.5'

mkdir -p "$pictures"
take title 'until idle\nwait 3' --scene Title_Scene
take living_room "$settle" --scene LivingRoom_Space_Scene
take kitchen "$settle" --scene Kitchen_Space_Scene
take dress_up 'until idle\nuntil active worn_everyday_set\ntap bee_set\nwait 3' --scene BabyRoom_Ingame_Costume_Scene
take bath 'until idle\nwait 2' --scene BathRoom_Ingame_BathGame
take prize_shelf 'until idle\ntap btn_tablet\nwait 1\ntap btn_prize\nwait 1.5' --scene LivingRoom_Space_Scene \
    --pref "$(collection 1:robot 2:rocket 4:train 6:dinosaur 7:crown 8:plants 9:flower)"
