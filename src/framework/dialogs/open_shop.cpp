#include "framework/dialogs/open_shop.h"

#include "framework/dialogs/dialog_manager.h"

<<<<<<< HEAD void OpenShop(ShopTab tab) {
  DialogManager& dialogs = DialogManager::Instance();
  Ref<SceneObject> shop = dialogs.GetDialog("ShopDlg");
  if (!shop) shop = dialogs.AddDialog("ShopDlg", {}, {}, Dialog::BLACK_MASK);
=======
  void OpenShop(ShopTab tab, DialogBase::DialogCallback callback, Dialog::Option option) {
    DialogManager& dialogs = DialogManager::Instance();
    Ref<SceneObject> shop = dialogs.GetDialog("ShopDlg");
    if (!shop) shop = dialogs.AddDialog("ShopDlg", {}, std::move(callback), option);
>>>>>>> e312114 (Join the battle to its units, the shop and the skills, and let tests enter it)
    if (shop) shop->SendMessage("OpenTab", static_cast<int>(tab));
  }
