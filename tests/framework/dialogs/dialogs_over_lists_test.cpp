// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/models/keys.h"
#include "platform/engine/element.h"
#include "platform/engine/resources.h"
#include "platform/render/view.h"
#include "platform/ui/ui_scroll_view.h"
#include "server/functions/raids/raid_board.h"
#include "server/server.h"
#include "support/player_test.h"

// Brings up each template that holds a scrolling list, opens a question over it and checks that
// the question takes every touch and is drawn above the list. HoldersOfLists works out these
// templates from the resources, while Showings is a table kept by hand that tells how to reach
// each list; a holder without a row fails the test. For each row Open brings the list up, then
// ExpectListsCovered notes where it can be touched and tries the same points again beneath the
// question. The class is declared ahead because the rows keep pointers to its methods.
class DialogsOverLists;

namespace {

using enum Define::SceneIndex;

// Where each template with a scrolling list is seen: a scene, a dialog opened over it, and the
// steps that bring the list up.
struct Showing {
  // The resource path without its ending, written just as HoldersOfLists gives it, because the two
  // are compared as text.
  std::string file;
  std::string list;  // a part of the path of its list's object
  Define::SceneIndex scene = LOBBY_SCENE;
  std::string dialog;
  // Steps for Play, run last, for lists that show only after a tab or a button has been tapped.
  std::string then;
  // Called before the scene loads; null when the list needs no data of its own.
  void (DialogsOverLists::*prepare)() = nullptr;
};

// Looks through the whole tree below the element and stops at the first list. It sees only what
// stands in this document, not what an include brings in.
bool HoldsList(const Element& element) {
  if (element.name == "list" || element.name == "UIScrollView") return true;
  return std::ranges::any_of(element.children, HoldsList);
}

// Whether the template names one of those files, by an include or by a field.
bool Names(const Element& element, const std::set<std::string>& files) {
  for (const Element::Attribute& attribute : element.attributes) {
    // One attribute may name several files with spaces between them, so "A B" is tried as "A" and
    // as "B". Each word must match a whole path; a part of one does not count.
    for (const auto& word : std::views::split(attribute.value, ' ')) {
      if (files.contains(std::string(word.begin(), word.end()))) return true;
    }
  }
  return std::ranges::any_of(element.children,
                             [&](const auto& child) { return Names(child, files); });
}

// Every screen and dialog that holds a list, directly or through the templates that it includes or
// names.
std::vector<std::string> HoldersOfLists() {
  std::map<std::string, std::shared_ptr<const Element>> documents;
  for (const std::string& path : ListResources("", ".xml")) {
    // What is left out here can never become a holder, so it also passes nothing on to the
    // documents that name it.
    if (!path.starts_with("Fixture/") && path != "Elements/list") {
      documents[path] = Resources().LoadXml(path);
    }
  }
  std::set<std::string> holders;
  for (const auto& [path, document] : documents) {
    if (HoldsList(*document)) holders.insert(path);
  }
  // Repeats until a pass adds nothing, since a holder found late can make a holder of a document
  // already passed. If a dialog names a part and that part names a list's template, the first pass
  // may add only the part and the second the dialog. With no holder at all the loop does not
  // start.
  for (size_t count = 0; count != holders.size();) {
    count = holders.size();
    for (const auto& [path, document] : documents) {
      // The loop walks the documents and not the holders, so adding to the set here disturbs no
      // iterator.
      if (Names(*document, holders)) holders.insert(path);
    }
  }
  std::vector<std::string> wanted;
  for (const std::string& path : holders) {
    // Shared parts were needed to follow the chain, but they cannot be opened by themselves and so
    // drop out only now.
    if (path.starts_with("Scenes/") || path.starts_with("Dialog/")) wanted.push_back(path);
  }
  return wanted;
}

// Points of a list's box on screen, inset from its edges.
std::vector<Vec2> PointsOf(const Rect& box) {
  std::vector<Vec2> points;
  // Nine points, at 10, 50 and 90 percent of each side. A box from x = 100 with a width of 200 is
  // touched at 120, 200 and 280.
  for (const float x : {0.1f, 0.5f, 0.9f}) {
    for (const float y : {0.1f, 0.5f, 0.9f}) {
      points.emplace_back(box.x + box.width * x, box.y + box.height * y);
    }
  }
  return points;
}

bool IsUnder(const Collider& collider, const SceneObject& ancestor) {
  return collider.Owner().IsWithin(ancestor);
}

// The points at which a touch reaches the list.
std::vector<Vec2> ReachablePoints(const UIScrollView& list) {
  std::vector<Vec2> reachable;
  for (const Seen<Collider>& seen : SeenColliders()) {
    // Only the list's own collider gives the box; those of its rows are passed over here.
    if (seen.visual != &list) continue;
    for (const Vec2 point : PointsOf(seen.ScreenBounds())) {
      const auto hits = HitTest(point);
      // The front hit is the one that takes the touch. A row inside the list counts as the list,
      // while anything lying over it makes the point unreachable. A list hidden behind a dialog
      // therefore gives no points.
      if (!hits.empty() && IsUnder(*hits.front().visual, list.Owner())) reachable.push_back(point);
    }
  }
  return reachable;
}

const std::vector<Showing>& Showings();

}  // namespace

// Brings up each list of the game and opens a dialog over it, which must cover it whole.
class DialogsOverLists : public PlayerTest {
 public:
  // A unit to power up, and the coins for it.
  void ChooseUnit() {
    // Written on the host first and read back by LoadProfile, so that the game's own copy of the
    // coins agrees with the record.
    host_->WriteRecord(UserKey::kCoinFree, "100000");
    LoadProfile();
    // The combine screen has to find its unit when it loads, so the choice is made ahead of it.
    GlobalSceneDataManager::Instance().combineMainUnitData =
        UserInfoManager::Instance().GetMyInventoryUnit(1);
  }

  // A boss that the player found, whose ranking the raid screen lists.
  void FindRaidBoss() {
    // The name is copied, as it serves both as the finder and as a raider in the record saved
    // below.
    const std::string me = UserInfoManager::Instance().PlayerId;
    host_->LocalServer().ActAs(me, [&](server::Context& context) {
      // The player's own score gives the ranking a row to show, and the end 600 seconds ahead
      // outlasts the few seconds that the steps take.
      server::RaidBoard(context).Save({.uuid = "boss",
                                       .raid_id = 1,
                                       .finder_id = me,
                                       .hp = 3000,
                                       .ends_at = context.Now().AddSeconds(600),
                                       .raiders = {{.player_id = me, .score = 10}}});
    });
  }

 protected:
  void Open(const Showing& showing) {
    // Comes first, because the scene may read the prepared data as it loads.
    if (showing.prepare) (this->*showing.prepare)();
    SceneManager::Instance().LoadScene(showing.scene, false);
    RunSeconds(3);
    // Closes what the scene opened by itself while it started; such a dialog would cover the list
    // before the measuring begins.
    DialogManager::Instance().CloseAll(false);
    RunSeconds(0.5);
    if (!showing.dialog.empty()) {
      DialogManager::Instance().AddDialog(showing.dialog, "", {}, Dialog::BLACK_MASK);
      RunSeconds(1);
    }
    // Runs after the dialog is open, so its steps can tap inside that dialog as well as in the
    // scene.
    if (!showing.then.empty()) Play(showing.then);
  }

  // Opens a question on the dialog stack over what is open (an alert would lie above the whole
  // stack) and checks every list that could be touched before. Gives their paths.
  std::vector<std::string> ExpectListsCovered(const std::string& file) {
    // Filled before the question opens. Afterwards no point of a list should be reachable, and
    // there would be nothing left to compare with.
    std::vector<std::pair<Ref<UIScrollView>, std::vector<Vec2>>> lists;
    for (const Ref<UIScrollView>& list : Scene::FindAll<UIScrollView>()) {
      if (!list->IsActiveAndEnabled()) continue;
      // A list that cannot be touched now is not checked and does not appear in the result, which
      // is how the caller notices a row that failed to bring its list up.
      if (auto points = ReachablePoints(*list); !points.empty()) lists.emplace_back(list, points);
    }
    const Ref<SceneObject> message = DialogManager::Instance().AddDialog("DefaultYesNo", "?");
    // Lets the question finish opening, so that the touches meet it in its final place and size.
    RunSeconds(0.5);
    for (const auto& [list, points] : lists) {
      const std::string where = file + ": " + list->Owner().Path();
      for (const Vec2 point : points) {
        const auto hits = HitTest(point);
        // A point where nothing is hit fails too: the question or its mask has to take the touch,
        // not merely keep it from the list.
        EXPECT_TRUE(!hits.empty() && IsUnder(*hits.front().visual, *message))
            << where << " takes a touch at " << point.x << "," << point.y;
      }
      // Touches and drawing are ordered separately, so a list could be shielded from taps and
      // still be painted over the mask.
      ExpectDrawnBeneath(*list, *message->FindChild("Mask(Clone)"), where);
    }
    // Closed without the animation, so that the question is gone after the two frames.
    message->Get<DialogBase>()->Close(false);
    RunFrames(2);
    std::vector<std::string> paths;
    for (const auto& list : lists | std::views::keys) paths.push_back(list->Owner().Path());
    return paths;
  }

  static void ExpectDrawnBeneath(const UIScrollView& list, const SceneObject& mask,
                                 const std::string& where) {
    bool masked = false;
    // Relies on the renderers coming in drawing order, from back to front: once a part of the mask
    // has been seen, any part of the list that follows is painted over it.
    for (const Seen<Renderer>& seen : SeenRenderers()) {
      masked = masked || seen.visual->Owner().IsWithin(mask);
      if (masked && seen.visual->Owner().IsWithin(list.Owner())) {
        ADD_FAILURE() << where << " draws " << seen.visual->Owner().Path() << " above the mask";
        // One failure for each list is enough; a list painted above the mask would otherwise
        // report each of its rows.
        return;
      }
    }
    // Had the mask drawn nothing, the loop would have found no fault, so its absence is a failure
    // of its own.
    EXPECT_TRUE(masked) << where;
  }
};

namespace {

const std::vector<Showing>& Showings() {
  // Built once, on the first call, and handed out by reference. A template has one row for each of
  // its lists, as the battle lobby has three, and a row's list text must be a part of that list's
  // path. The raid screen is not loaded directly but reached from the lobby, by tapping the
  // portrait of the boss that FindRaidBoss saved.
  static const std::vector<Showing> showings{
      {"Scenes/BattleLobby", "HelperList", BATTLE_LOBBY_SCENE},
      {"Scenes/BattleLobby", "RewardView", BATTLE_LOBBY_SCENE},
      {"Scenes/BattleLobby", "Strip/ScrollView", BATTLE_LOBBY_SCENE, "",
       "tap TeamButton\nwait 0.5\ntap TeamEditButton\nuntil tappable CloseTeamPanel\nwait 1"},
      {"Scenes/Collection", "MainPanel/ScrollView", COLLECTION_SCENE},
      {"Scenes/CombineUnitScene", "Drum", COMBINE_UNIT_SCENE, "", "tap CountField\nwait 1",
       &DialogsOverLists::ChooseUnit},
      {"Scenes/CombineUnitScene", "MainPanel/Panel/ScrollView", COMBINE_UNIT_SCENE, "",
       "tap MaterialTab\nwait 1", &DialogsOverLists::ChooseUnit},
      {"Scenes/EndlessBattleLobby", "RankList", ENDLESS_BATTLE_LOBBY_SCENE},
      {"Scenes/EventStage", "MainPanel/List", EVENT_STAGE_SCENE},
      {"Scenes/FriendScene", "FriendList", FRIEND_SCENE},
      {"Scenes/GachaShop", "MainPanel/ScrollView", GACHA_SHOP_SCENE},
      {"Scenes/Lobby", "Strip/ScrollView", LOBBY_SCENE, "",
       "tap GroupButton\nuntil tappable CloseTeamPanel\nwait 1"},
      {"Scenes/PvpBattleLobby", "Opponents/List", PVP_BATTLE_LOBBY_SCENE},
      {"Scenes/PvpBattleLobby", "Strip/ScrollView", PVP_BATTLE_LOBBY_SCENE, "",
       "tap TeamEditButton\nuntil tappable CloseTeamPanel\nwait 1"},
      {"Scenes/RaidScene", "RankWindow/List", LOBBY_SCENE, "RaidPopupPanel",
       "tap Portrait\nuntil scene RaidScene\nuntil object RankRow\nwait 1",
       &DialogsOverLists::FindRaidBoss},
      {"Scenes/TeamEditScene", "MainPanel/ScrollView", TEAM_EDIT_SCENE},
      {"Scenes/TeamEditScene", "Strip/ScrollView", TEAM_EDIT_SCENE, "",
       "tap EditTeam\nuntil tappable CloseTeamPanel\nwait 1"},
      {"Scenes/Treasure", "MainPanel/ScrollView", TREASURE_SCENE},
      {"Scenes/UnitListScene", "MainPanel/Panel/List", UNIT_LIST_SCENE},
      {"Dialog/AreaSelectionPopupPanel", "AreaSelectionPopupPanel", LOBBY_SCENE,
       "AreaSelectionPopupPanel"},
      {"Dialog/CommercialLawDlg", "CommercialLawDlg", LOBBY_SCENE, "CommercialLawDlg"},
      {"Dialog/EventStagePopupDlg", "EventStagePopupDlg", LOBBY_SCENE, "EventStagePopupDlg"},
      {"Dialog/EvolveToCoinPanel", "EvolveToCoinPanel", LOBBY_SCENE, "EvolveToCoinPanel"},
      {"Dialog/FAQDlg", "FAQDlg", LOBBY_SCENE, "FAQDlg"},
      {"Dialog/FriendListInStageDlg", "FriendListInStageDlg", LOBBY_SCENE, "FriendListInStageDlg"},
      {"Dialog/GachaInfoDlg", "GachaInfoDlg", LOBBY_SCENE, "GachaInfoDlg"},
      {"Dialog/GiftBoxPopupPanel", "GiftBoxPopupPanel", LOBBY_SCENE, "GiftBoxPopupPanel"},
      {"Dialog/LicenseDlg", "LicenseDlg", LOBBY_SCENE, "LicenseDlg"},
      {"Dialog/MailDlg", "MailDlg", LOBBY_SCENE, "MailDlg"},
      {"Dialog/MissionBeginner", "MissionBeginner", LOBBY_SCENE, "MissionBeginner"},
      {"Dialog/MissionPopupPanel", "Missions/List", LOBBY_SCENE, "MissionPopupPanel"},
      {"Dialog/NewsPopupPanel", "Window/Pager", LOBBY_SCENE, "NewsPopupPanel"},
      {"Dialog/NewsPopupPanel", "PageView", LOBBY_SCENE, "NewsPopupPanel"},
      {"Dialog/NormalTab_ClearPanel", "NormalTab_ClearPanel", LOBBY_SCENE, "NormalTab_ClearPanel"},
      {"Dialog/OptionDlg", "RemovalText", LOBBY_SCENE, "OptionDlg", "tap Remove\nwait 1"},
      {"Dialog/PaymentLawDlg", "PaymentLawDlg", LOBBY_SCENE, "PaymentLawDlg"},
      {"Dialog/PowerResultsDlg", "PowerResultsDlg", LOBBY_SCENE, "PowerResultsDlg"},
      {"Dialog/RaidPopupPanel", "RaidPopupPanel", LOBBY_SCENE, "RaidPopupPanel"},
      {"Dialog/RaidResultPopupPanel", "RaidResultPopupPanel", LOBBY_SCENE, "RaidResultPopupPanel"},
      {"Dialog/ShopDlg", "ItemPage/ScrollView", LOBBY_SCENE, "ShopDlg", "tap ItemTab\nwait 1"},
      {"Dialog/StageInfoPanelHard", "RewardView", LOBBY_SCENE, "StageInfoPanelHard"},
      {"Dialog/StageInfoPanelVeryHard", "RewardView", LOBBY_SCENE, "StageInfoPanelVeryHard"},
      // Their pages are made by code.
      {"Dialog/TermofUseDlg", "WebViewObject", LOBBY_SCENE, "TermofUseDlg"},
      {"Dialog/PrivacyPolicyDlg", "WebViewObject", LOBBY_SCENE, "PrivacyPolicyDlg"},
      {"Dialog/TitleSceneInfomationDlg", "WebViewer", LOBBY_SCENE, "TitleSceneInfomationDlg",
       "tap NoticePage\nwait 1"},
  };
  return showings;
}

}  // namespace

TEST_F(DialogsOverLists, EveryListLiesBeneathADialogOpenedOverIt) {
  std::set<std::string> shown;
  // Several rows can share a file, so the set keeps each one once.
  for (const Showing& showing : Showings()) shown.insert(showing.file);
  for (const std::string& holder : HoldersOfLists()) {
    // Only holders without a row are reported; the check goes on, so a single run names all of
    // them.
    EXPECT_TRUE(shown.contains(holder)) << holder << " holds a list that this test does not open";
  }

  for (const Showing& showing : Showings()) {
    // Each row loads its scene anew, so what one row leaves open does not reach the next.
    Open(showing);
    const std::vector<std::string> checked = ExpectListsCovered(showing.file);
    // Without this a row whose steps no longer lead to its list would pass, having checked
    // nothing. Other lists on the same screen are checked too, but only a path that contains the
    // row's text satisfies it.
    EXPECT_TRUE(std::ranges::any_of(
        checked,
        [&](const std::string& path) { return path.find(showing.list) != std::string::npos; }))
        << showing.file << " shows no list to touch";
  }
}
