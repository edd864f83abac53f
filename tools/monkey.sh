#!/bin/bash
# Lets the monkey loose, under the sanitizers, on saves from every stage of the game; after each spell the bot must be
# able to go on. It needs both builds of ./check.
#
#     tools/monkey.sh [ACTIONS A STAGE]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

export actions=${1:-12500}
export fast=${FAST:-build/playtest} checked=build/sanitize/playtest
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
export saves

stage() {
    local level=$1 data=$saves/$1
    echo "play until Level >= $level within 60000" | "$fast" --data "$data" --seed "$level" - &&
        echo "monkey $actions" | "$checked" --data "$data" --seed "$level" --clock 2027-01-06T09:00:00 - &&
        echo "play 900" | "$fast" --data "$data" --seed "$level" --clock 2028-01-06T09:00:00 - &&
        echo "from level $level: clean"
}
export -f stage

printf '%s\n' 1 2 4 6 9 13 15 16 22 30 31 34 45 46 53 60 | xargs -P "$(nproc)" -I {} bash -c 'stage {}'
