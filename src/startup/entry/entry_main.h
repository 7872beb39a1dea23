// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/services/asset_bundle_manager.h"
#include "network/client/network_processer.h"

class LoadingGameController;
class StartButtonController;
class UILabel;
class UIProgressBar;

// The loading scene. It fetches the tables and the player's records one request at a time, brings
// the archives up to date, and credits the coins won in the running game meanwhile.
class EntryMain : public Component {
 public:
  // Later steps read what earlier ones stored.
  enum STEP {
    REQUEST_MINI_GAME_DATA,
    REQUEST_FORCE_DISCONNECT_PROC,
    REQUEST_PLAYER_STAGE_CLEAR_DATA,
    REQUEST_SC_COMM_VALUSE,
    REQUEST_UNIT_MASTER,
    REQUEST_UNIT_LEADER_SKILL_MASTER,
    REQUEST_UNIT_EXP_MASTER,
    REQUEST_UNIT_SELL_PRICE_MASTER,
    REQUEST_GROW_TYPE_VALUE,
    REQUEST_PLAYER_EXP_MASTER,
    REQUEST_COMPOSITION_RARE_EXP,
    REQUEST_COMPOSITION_SC_PERCENT,
    REQUEST_ITEM_MASTER,
    REQUEST_TREASURE_MASTER,
    REQUEST_TEASURE_POSITION,
    REQUEST_STAGE_STATE,
    REQUEST_TIP_ALL,
    REQUEST_MY_UPGRADE_LEVEL,
    REQUEST_MY_UNIT,
    REQUEST_MY_TEAM,
    REQUEST_COLLECTION,
    REQUEST_MY_ITEM,
    REQUEST_MY_TREASURE,
    REQUEST_EVENT_ALL,
    REQUEST_NEWS_NOTICE,
    REQUEST_MY_BOOSTER_STATE,
    REQUEST_MY_FRIEND,
    REQUEST_NOTICE_DATA,
    REQUEST_ASSETBUNDLE,
    MAX_STEP_COUNT,
  };

  // Megabytes, cut down to two decimals but at least 0.01, in the shortest form.
  static std::string MegabytesText(std::int64_t bytes);

  void Bind(Binder& bind) override;

 private:
  struct BundleInfo {
    int version_ = 0;
    std::string path_;
    std::int64_t filesize_ = 0;
  };

  void OnCreate() override;
  void Start() override;

  // The chain.
  void NowStepProc();
  // Does nothing once the chain has left that step, so a late answer skips none.
  void FinishStep(STEP step);
  // A step that sends one request and hands its answer to `fill`.
  template <class Req, class Res>
  void Load(std::string_view command, NetworkProcesser::Rule<Req> rule, void (*fill)(const Res&));
  Task RequestMiniGameData();
  void InitMiniGame(int remainCoins);
  Task RequestForceDisconnectProc();
  Task RequestNewsNotice();
  void ResponseNewsNotice(const Answer& answer);
  Task RequestNoticeData();
  void NoticeDownloadCallback(const std::string& eventMsg);

  // The archives, in entry_download.cpp.
  Task RequestAssetbundleList();
  void CallbackButtonCheck(const std::string& buttonId);
  void StartDownload();
  void LoadAssetBundle();
  void OnLoadAssetBundleProcess(const std::string& url, bool finished, float progress,
                                const std::string& error);
  void LoadWorldMapPath();
  void LoadWorldPathComplete(const AssetBundleManager::SingleOutput& output,
                             const std::string& error);
  void OfferRetry(const std::string& networkApi, bool bMoveTop);

  // The end.
  void ReadyToPlay();
  Task SendGainCoin();
  void MoveNextScene();

  static constexpr float kChainShare = 0.5f;  // of the bar; the download fills the rest

  Ref<UIProgressBar> entryProgress_;
  Ref<UILabel> stepLabel_;
  TemplatePtr unitPrefab_;
  Ref<StartButtonController> startButtonController;
  Ref<LoadingGameController> miniGame;
  STEP step_ = REQUEST_MINI_GAME_DATA;
  std::vector<BundleInfo> bundleInfoList_;
  int abCompleteLoadCount_ = 0;
  int abTotalCount_ = 0;
};
