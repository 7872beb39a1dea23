// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The messages that players read. Those with {0} are for FormatText.
namespace Define::StringMessage {

// Each message is an array of its own. Comparing two of them with == compares addresses, not
// letters, so a test on the text needs a string_view.
inline constexpr char TOUCH_TO_START[] = "タッチしてスタート";
inline constexpr char NETWORK_ERROR[] = "ネットの状態が不安定です。";
inline constexpr char DISK_FULL[] = "ディスクがいっぱいで保存できません。";
inline constexpr char DISK_FULL_RETRY[] = "ディスクにあきを作ってから\nリトライしてね。";
inline constexpr char DISK_FULL_TITLE[] = "ディスクがいっぱい";
// The \n marks in these texts are line breaks placed by hand for the message's width. A longer
// wording needs its breaks placed again.
inline constexpr char NOT_CONNECT_INTERNET[] =
    "ネットの状態が不安定だゾ\n通信環境の良い所で試してみれば？";
inline constexpr char REGIST_PLAYER_FAIL[] = "登録に失敗したゾ";
// The limits of 2 and 10 characters are part of the wording. ZetoUtility::is_valid_nickname leaves
// the length to its caller, so the caller's test has to agree with this text.
inline constexpr char ERR_NICKNAME_LENGTH[] = "名前は２～１０字で入れられるゾ";
// Fits a false answer from ZetoUtility::is_valid_nickname, for instance for a name with a space or
// a quotation mark.
inline constexpr char ERR_NICKNAME_BAN_CHAR[] = "使用出来ない文字が含まれてるゾ";
inline constexpr char ENTRY_DATA_LOADING[] = "ゲームを読み込んでるゾ";
inline constexpr char ENTRY_RESOURCE_DOWN[] = "ゲームをダウンロードしてるゾ";
inline constexpr char ENTRY_READ_RESOURCE[] = "リソースを読み込んでるゾ";
inline constexpr char ENTRY_READ_RESOURCE_COMPLETE[] = "ゲームの読み込みが終わったゾ";
inline constexpr char CONFIRM_BUY_AND_USE_SKILL_ITEM[] = "購入して使う？";
// Asks whether to exchange, not whether to buy as the question above does, so it also suits a
// price in coins or stones.
inline constexpr char CONFIRM_BUY[] = "交換する？";
inline constexpr char CONFIRM_ACTIVE_BOOSTER[] = "ペキムを使う？";
inline constexpr char MOVE_TITLE_SCENE[] = "タイトル画面に戻るゾ";
inline constexpr char MOVE_TITLE_SCENE_ACROSS_DAYS[] = "日付が変わったからタイトル画面に戻るゾ";
inline constexpr char RECV_DAILY_BONUS[] =
    "デイリーボーナスをゲットしたゾ！\nプレゼントを見てみれば？";
// {0} is the number of days left until the bonus starts over.
inline constexpr char DAILY_BONUS_REMINDDAY[] = "ボーナスリセットまで残り日 : {0} 日";
inline constexpr char RECV_MONTHLY_BONUS[] = "夢の国フリーパスボーナスをゲットしたゾ！";
inline constexpr char CONFIRM_REQEUST_FRIEND[] = "助っ人になってもらう？";
inline constexpr char NOT_CLEAR_STAGE[] = "このステージはまだクリアしてないゾ";
inline constexpr char NOT_CLEAR_PRE_DIFFICULT[] = "ひとつ前の難易度をクリアしてないゾ";
inline constexpr char COMPLETE_RECV_ALL_GIFT[] = "プレゼントをまとめてもらったゾ";
inline constexpr char COMPLETE_RECV_ALL_REWARD_MISSION[] = "報酬をまとめてもらったゾ";
inline constexpr char NOT_ENOUGH_HEART[] = "ペタロが足りないゾ";
inline constexpr char CONFIRM_MOVE_TO_SEAL_SHOP[] = "夢の石ショップに移動する？";
inline constexpr char CONFIRM_MOVE_TO_COIN_SHOP[] = "夢の欠片ショップに移動する？";
inline constexpr char RECV_PROMOTION_ITEM[] =
    "コードが正しく認証されたゾ。アイテムを送ったゾ。プレゼントを確認してみれば～";
inline constexpr char NOT_FOUND_PROMOTION_CODE[] = "コードが無効だゾ。シリアルコードを確認してね";
// {0} stands alone on the last line, so that a long address does not run into the sentence and can
// be read and typed by hand.
inline constexpr char ADDRESS_NOT_OPENED[] =
    "ブラウザがひらけなかったゾ。\nこのアドレスをひらいてね\n{0}";
inline constexpr char MAIL_NOT_OPENED[] =
    "メールアプリがひらけなかったゾ。\nこのアドレスにメールしてね\n{0}";
inline constexpr char PROMOTION_CODE_TRIES[] =
    "まちがったコードが続いたゾ。\nしばらく待ってから、もう一度ためしてね";
inline constexpr char EXPIRED_PROMOTION_CODE[] = "このコードは有効期限が切れてるゾ。残念…";
// Speaks of a serial code. USED_PROMOTION_KEY below speaks of an event code, and ResponseCode
// keeps the two results apart as well, as 1224 and 1610.
inline constexpr char USED_PROMOTION_CODE[] = "このコードは既に使用済みだゾ";
inline constexpr char ALREADY_USED_CHARACTER[] = "グループに編成済みのお仲間ダゾ";
inline constexpr char DUPLICATION_CHARACTER[] =
    "同じグループに同じお仲間を２人以上いれることは出来ないゾ";
inline constexpr char NOT_FOUND_FRIEND_CODE[] =
    "このコードだと見つからないゾ　もう一度確認してみてね";
inline constexpr char ALREADY_FRIEND[] = "既に助っ人だゾ";
inline constexpr char CANT_MY_CODE[] = "自分のコードは入力出来ないゾ。";
inline constexpr char PLZ_INPUT_CODE[] = "コードを入力してね";
inline constexpr char MAX_FRIEND_OVER[] = "これ以上助っ人は増やせないゾ";
// The length of 16 is written into the text, not filled in, so it has to change together with the
// length of the codes.
inline constexpr char ERR_FRIEND_CODE_LENGTH[] = "コードは16文字だゾ";
// Only the end of a sentence: the friend's name has to be put in front of it. There is no {0}, so
// formatting it with a name would lose the name.
inline constexpr char SUCCESS_REQUEST_FRIEND[] = "が助っ人になったゾ";
inline constexpr char CONFIRM_DELETE_FRIEND[] = "本当にお別れする？";
// Unlike the text for a new friend, this one has a {0} for the name and is a whole sentence.
inline constexpr char EXECUTED_DELETE_FRIEND[] = "{0}を助っ人から解除したゾ";
inline constexpr char FRIEND_REFUSE[] =
    "助っ人申請ができません。\n２４時間が立ったあとで申し込みしてください。";
// {0} is the unit's name, not a count. The texts below for stones, coins, hearts and passes take a
// count there.
inline constexpr char RECV_UNIT_REWARD[] = "{0}がお仲間になったゾ！";
inline constexpr char RECV_SEAL_REWAD[] = "夢の石を{0}個ゲットしたゾ！";
inline constexpr char RECV_COIN_REWAD[] = "夢の欠片を{0}個ゲットしたゾ！";
// The counter word belongs to the thing counted: 本 for hearts, 個 for stones, coins and items, 枚
// for passes. A text for another kind of reward needs its own counter, not just another noun.
inline constexpr char RECV_HEART_REWAD[] = "ペタロを{0}本ゲットしたゾ！";
inline constexpr char RECV_RAID_HEART_REWAD_MISSION[] = "虹のペタロを{0}本ゲットしたゾ！";
// {0} is the item's name and {1} the count. With the two swapped the text still formats, but reads
// as 3 being received "name" times.
inline constexpr char RECV_ITEM_REWAD[] = "{0}を{1}個ゲットしたゾ！";
inline constexpr char RECV_CLEAR_TICKET_REWAD[] = "クリアパスを{0}枚ゲットしたゾ！";
// The mission texts are separate arrays even where the wording equals the one above, so a change
// to one group does not reach the other.
inline constexpr char RECV_UNIT_REWARD_MISSION[] = "{0}がお仲間になったゾ！";
inline constexpr char RECV_SEAL_REWAD_MISSION[] = "夢の石を{0}個ゲットしたゾ！！";
inline constexpr char RECV_COIN_REWAD_MISSION[] = "夢の欠片を{0}個ゲットしたゾ！";
inline constexpr char RECV_HEART_REWAD_MISSION[] = "ペタロを{0}本ゲットしたゾ！";
inline constexpr char RECV_ITEM_REWAD_MISSION[] = "{0}を{1}個ゲットしたゾ！";
inline constexpr char RECV_CLEAR_TICKET_REWAD_MISSION[] = "クリアパスを{0}枚ゲットしたゾ！";
// A bare counter word for flat things such as passes, to be put behind a number. In UTF-8 this one
// character takes three bytes, so the array's size is no measure of the width on screen.
inline constexpr char SHEET[] = "枚";
// The three units of time stand alone here. Texts that join several units are DAY_HOUR and
// FULL_TIME below.
inline constexpr char HOUR[] = "{0}時間";
inline constexpr char MINUTE[] = "{0}分";
inline constexpr char SECOND[] = "{0}秒";
inline constexpr char HAVE_ITEM_COUNT[] = "現在{0}個";
inline constexpr char NOT_ACTIVE[] = "未使用";
inline constexpr char BEFORE_DAY[] = "{0}日前";
inline constexpr char TODAY[] = "今日";
inline constexpr char BOOSTER_NAME_EXPERIENCE[] = "経験値";
inline constexpr char NOT_INPUT_MIGRATION_INFO[] = "情報を入力してね";
inline constexpr char NOT_FOUND_MIGRATION_INFO[] = "情報が見つからないゾ";
// Takes four values in this order: level, name, stones, coins. With 12, a name, 30 and 4500 it
// shows "Lv.12 name", then 30 stones and 4500 coins, so that the player can recognise the account
// before agreeing.
inline constexpr char CONFIRM_MIGRATION[] =
    "Lv.{0} {1}\n\n夢の石：{2}\n夢の欠片：{3}\n\nデータ引継ぎを行いますか？";
inline constexpr char MIGRATION_SUCCESS[] =
    "データの引き継ぎが完了しました。\n既存の端末のデータは初期化されました";
inline constexpr char MIGRATION_FAIL[] =
    "データの引き継ぎに失敗しました。ユーザーID、サポートパスワードを確認してください。";
inline constexpr char PLAYER_UPGRADE_QUESTION[] = "パワーアップする？";
// Ends in a question, so it needs a dialog with a yes and a no. PAID_SEAL_NOT_SOLD is a plain
// statement and needs none.
inline constexpr char NOT_ENOUGH_COIN[] = "夢の欠片が足りないゾ。夢の欠片の交換をする?";
inline constexpr char NOT_ENOUGH_SEAL[] = "夢の石が足りないゾ。\n夢の石を買う？";
// Nothing is sold for money here, so paid stones can never be had: no question sends the player
// to a shop that has none.
inline constexpr char PAID_SEAL_NOT_SOLD[] =
    "有料の夢の石が足りないゾ。\n有料の夢の石はここでは買えないゾ…";
inline constexpr char ALREADY_RAID_CHALLENGE[] = "他の人が既に参加しているゾ";
inline constexpr char RAID_TIME_OVER[] = "タイムオーバーだゾ！";
// Fits the refusal OVER_PLAYER_UNIT_COUNT and tells the player the two ways to make room: use
// units up in strengthening, or part with some.
inline constexpr char MAX_UNIT_COUNT[] = "これ以上キャラを増やせないゾ。強化するかお別れしなきゃ！";
inline constexpr char MAX_UNIT_LEVEL[] = "レベルがMAXだゾ";
inline constexpr char NEED_LEVEL[] = "{0}レベルからドンパできるゾ。\nガンバレ！";
// The days come in through {0}. TemplateText::GIFT has separate periods for gifts and mail, so the
// caller must pass the one that applies.
inline constexpr char GIFT_STORAGE_DAY_NOTICE[] = "プレゼントは{0}日間保管されるゾ";
inline constexpr char EXPIRED_BOOST[] = "ペキムの効果が切れたゾ";
// Both booster texts take the number of extra pieces. This one is for a booster that is running,
// the next for one that could be used.
inline constexpr char USING_BOOST_TEXT[] = "{0}個お得だゾ";
inline constexpr char UNUSE_BOOST_TEXT[] = "使用すると{0}個お得になるゾ";
inline constexpr char TEAM_CAPACITY_UNLOCK_QUESTION[] = "このグループを使えるようにする？";
inline constexpr char CURRENT_TEAM_UNIT_ZERO[] = "グループを編成してね";
inline constexpr char NEED_UPDATE_APP[] =
    "最新バージョンで\nプレイしてください。 \n\nストアへ移動します。";
inline constexpr char REQUIRE_FRIEND_SELECT[] = "助っ人を選んでね";
inline constexpr char NOT_ENOUGH_HEART_CONNECT_SHOP[] = "ペタロが足りないゾ\nペタロを購入する?";
inline constexpr char NOT_ENOUGH_RAID_HEART[] = "虹のペタロが足りないゾ";
// The 30 days, 5 stones and 20 passes are fixed in the wording. A change to what the ticket grants
// has to be made here too.
inline constexpr char MONTLY_TICKET_COMMENT[] =
    "購入日から30日間ログインすると夢の石5個とクリアチケット20枚が毎日貰えるゾ";
inline constexpr char USED_PROMOTION_KEY[] = "既に使用済みのイベントコードです。";
inline constexpr char RAID_COOLTIME[] = "しばらくたってから挑戦してください。";
// The same wording as RAID_TIME_OVER, kept under a second name; a change to one leaves the other
// as it was.
inline constexpr char RAID_TIME_EXPIRED[] = "タイムオーバーだゾ！";
inline constexpr char CLIPBOARD_COPY_COMPLETE[] = "コピーしたゾ";
inline constexpr char MAX_COUNT[] = "これ以上持てないゾ";
inline constexpr char TREASUER_DROP_STAGE[] = "ステージ　{0}";
inline constexpr char COUNT[] = "個";
inline constexpr char DIAMOND[] = "夢の石";
inline constexpr char MONTLY_TICKET[] = "夢の国フリーパス";
inline constexpr char COIN[] = "夢の欠片";
inline constexpr char PETIRO[] = "ペタロ{0}本";
inline constexpr char PETIRO_RAINBOW[] = "虹のペタロ{0}本";
inline constexpr char CLEAR_TICEKT[] = "クリアパス{0}枚";
inline constexpr char MAIL[] = "メール";
inline constexpr char USER_UPGRADE_LEVEL_LIMIT_FORMAT[] = "Lv.{0}で\n開放だゾ";
inline constexpr char RECV_PARTICULAR_REWARD[] = "{0} が届いたゾ\n\nプレゼントを確認してみれば？";
// Starts with a colour mark, ff0000 being red in RGB notation. No mark ends the colour, so text
// appended here would stand under it too.
inline constexpr char WARNNING_MIGRATION_SEAL[] =
    "[ff0000]移行するOSが異なる場合は\n有料の「夢の石」「夢の欠片」は引継ぎができません。";
inline constexpr char FRIEND_OVER_REQUEST[] = "相手がこれ以上申請を受け取れない状態です。";
inline constexpr char CONFIRM_GACHA[] = "ガチャを回しますか？";
inline constexpr char CONFIRM_DELETE_MAIL[] = "本当に消していい？";
inline constexpr char CONFIRM_CLEAR_TICKET_USE[] =
    "クリアパス{0}枚を使って\nこのステージをクリアする？";
inline constexpr char NOT_ENOUGH_CLEAR_TICKET[] = "クリアパスは夢の国フリーパスを買うともらえるゾ";
inline constexpr char DAY[] = "{0}日";
// {0} is the whole days and {1} the hours left over, not the total: 50 hours are passed as 2 and 2
// and read 2日2時間.
inline constexpr char DAY_HOUR[] = "{0}日{1}時間";
// D2 asks for at least two digits in minutes and seconds, while hours stay as they are: 1, 5 and 9
// read 1時間05分09秒. Minutes and seconds are the remainders below 60.
inline constexpr char FULL_TIME[] = "{0}時間{1:D2}分{2:D2}秒";
inline constexpr char WEB_TITLE_NOTICE[] = "お知らせ";
inline constexpr char WEB_TITLE_TERMS[] = "利用規約";
inline constexpr char WEB_TITLE_OFFICIAL_SITE[] = "公式サイト";
inline constexpr char WEB_TITLE_GACHA_RATE[] = "ガチャ情報";
inline constexpr char WEB_TITLE_POLICY[] = "プライバシーポリシー";
inline constexpr char WEB_TITLE_PAYMENTLAW[] = "資金決済法に基づく情報提供";
inline constexpr char WEB_TITLE_COMMERCIALLAW[] = "特定商取引法に基づく表記";
inline constexpr char WEB_TITLE_INQUIRY[] = "問合せ窓口";
inline constexpr char WEB_TITLE_HELP[] = "FAQ";
// The cost of one heart is stated outright, so it holds only where giving up really costs one.
inline constexpr char CONFIRM_GAMEOUT[] =
    "あきらめてもペタロが1本消費されるゾ。\n本当にあきらめる？";
// Names rarity 3 as the lowest that calls for this question; the test that opens it has to use the
// same limit.
inline constexpr char CONFIRM_COMBINE[] =
    "レア度３以上のお仲間が含まれています。\nパワーアップしてもよろしいですか?";
inline constexpr char GET_PROMOTION_CODE[] =
    "シリアルコードをゲットしたゾ！\n\nコード:{0}\n\nプレゼントでも確認できるゾ";
inline constexpr char STAGE_ID[] = "ステージ{0}";
inline constexpr char CLEAR_TICKET_NOT_CLEAR_YET[] = "クリアしたことがあるステージでしか使えないゾ";
inline constexpr char FACEBOOK_LOGOUT_COMPLETE[] = "ログアウトしたゾ";
inline constexpr char CONFIRM_EXIT_GAME[] = "本当に終了する?";
// The closing bracket sits in a second literal. The compiler joins neighbouring literals with
// nothing between them, so the player sees one unbroken line.
inline constexpr char CONFIRM_SKIP_TUTORIAL[] =
    "本当にチュートリアルを\nスキップする？\n\n（スキップをしてもチュートリアルの報酬は全て貰えます"
    "）";
inline constexpr char CANT_SELECT_MATERIAL_UNIT[] = "このユニットは選択できないユニットです。";
inline constexpr char MAINTENACE_MESSAGE[] = "メンテナンス中につきアプリを終了します";
inline constexpr char NOT_FOUND_VIDEO[] = "動画が再生できないゾ。しばらくしてからもう一度試してね";
inline constexpr char CONFIRM_PLAY_VIDEO_HEART[] = "動画を見てペタロをゲットする？";
inline constexpr char CONFIRM_PLAY_VIDEO_RAID_HEART[] = "動画を見て虹のペタロをゲットする？";
inline constexpr char REWARD_RAID_HEART[] = "虹のペタロをゲットしたゾ！";
inline constexpr char COIN_MAX_OVER[] = "夢の欠片はこれ以上持てないゾ";
inline constexpr char SEAL_MAX_OVER[] = "夢の石はこれ以上持てないゾ";
inline constexpr char HEART_MAX_OVER[] = "ペタロはこれ以上持てないゾ";
// {0} is the item's name. Coins, stones, hearts and passes have fixed texts around this one and
// take no value.
inline constexpr char ITEM_MAX_OVER[] = "{0}はこれ以上持てないゾ";
inline constexpr char CLEAR_TICKET_MAX_OVER[] = "クリアパスはこれ以上持てないゾ";
inline constexpr char SEAL_AND_CLEAR_TICKET_MAX_OVER[] = "夢の石とクリアパスはこれ以上持てないゾ";
inline constexpr char RECV_ALL_MAX[] = "夢の石と夢の欠片はこれ以上持てないゾ";
inline constexpr char PUSH_NOTIFICATION_TITLE[] = "";
inline constexpr char PUSH_NOTIFICATION_HEART_FULL[] = "ペタロが全回復したゾ";
inline constexpr char PUSH_NOTIFICATION_GACHA_PREMIUM[] = "プレミアムガチャが回せます";
inline constexpr char BATTLE_MAINTENANCE_QUIT[] = "直前のドンパは途中であきらめたゾ";
inline constexpr char RECV_MONTHLY_TICKET[] = "夢の国フリーパスをゲットしたゾ";
inline constexpr char OUT_OF_TERM_EVENT_STAGE[] = "イベントの開催期間外だゾ";

}  // namespace Define::StringMessage
