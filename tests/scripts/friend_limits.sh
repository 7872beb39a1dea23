#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Three players on a server whose friend list holds one and whose players take one waiting request.
# The first makes the second a friend, and has no room for the third until she parts with the
# second; the third cannot ask the second while the first's request waits, and can once it is gone.
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1"

# The server's content is the baked one, with the two limits lowered to skip gathering forty
# friends and a hundred requests.
serve_content_except tables/title/sc_common_value.json
sed -e 's/"max_friend_count":40,/"max_friend_count":1,/' \
  -e 's/"max_request_friend_count":100,/"max_request_friend_count":1,/' \
  "$build/content/tables/title/sc_common_value.json" >"$served/tables/title/sc_common_value.json"
grep -q '"max_friend_count":1,.*"max_request_friend_count":1,' \
  "$served/tables/title/sc_common_value.json" || { echo 'the limits were not lowered' && exit 1; }

start_server --content-dir "$served"

arrive='keep-tapping Skip touchtoNextScene until scene EntryScene
keep-tapping DownLoadYesNo/Yes DefaultOk/Ok DailyBonus CloseNotice until scene Lobby 120
wait 1
keep-tapping FriendButton until scene FriendScene
until tappable CodeInput'
# Sends a code for a video, and waits for the message named.
send() {
  cat <<END
tap CodeInput
type $1
tap SendCode
until text "$2" 60
keep-tapping DefaultOk/Ok until not dialog DefaultOk
END
}

for name in second third; do
  play $name >"$work/$name.txt" <<END
include tests/journeys/steps/bare_home.play
keep-tapping FriendButton until scene FriendScene
until tappable CodeInput
expect text "0/1"
tree
END
done
second=$(label MyCode <"$work/second.txt")
third=$(label MyCode <"$work/third.txt")

play first <<END
include tests/journeys/steps/bare_home.play
keep-tapping FriendButton until scene FriendScene
include tests/journeys/steps/friend_code.play $second
keep-tapping DefaultOk/Ok until not dialog DefaultOk
expect text "1/1"
$(send "$third" "これ以上助っ人は増やせないゾ")
expect text "1/1"
END

play third <<END
$arrive
$(send "$second" "相手がこれ以上申請を受け取れない状態です。")
expect text "0/1"
END

play first <<END
$arrive
tap wakareruButton
keep-tapping DefaultYesNo/Yes until dialog DefaultOk
keep-tapping DefaultOk/Ok until not dialog DefaultOk
expect text "0/1"
include tests/journeys/steps/friend_code.play $third
keep-tapping DefaultOk/Ok until not dialog DefaultOk
expect text "1/1"
END

play third <<END
$arrive
include tests/journeys/steps/friend_code.play $second
keep-tapping DefaultOk/Ok until not dialog DefaultOk
expect text "1/1"
END
