#pragma once

#include "engine/scene/Component.h"
#include "framework/LoginManager.h"

class Animator;
class Button;
class Label;
class Slider;

/// The title page. It downloads the tables, signs the player in and loads the account. Whichever of these fails, it
/// comes back to a state in which a tap tries again.
class PageIntro : public Component {
public:
    enum class BTN_TYPE { NONE = -1, SOCIAL, GOOGLE, APPLE, GUEST, TEST, SERVER };

    void Init();
    /// Shows the page from its start. `callback` runs when the whole account has been loaded.
    void DrawInfo(Action callback);
    void LoadTable();
    void Hide();
    /// For a start that goes no further: the page no longer says that it is loading.
    void StopLoading();

    void OnClickAccount(BTN_TYPE type);
    void OnClick(BTN_TYPE type);

protected:
    void OnCreate() override;

private:
    void ShowLoading();
    void OnTapToStart();

    void StartVersionDataList();
    void SetDataProcessedUI(int64_t processed, int64_t length);
    void CallbackTableLoad(bool succeeded);

    void DrawLoginState();
    void ShowWaysIn();
    void AskAboutGuest();
    void StartAccount(LoginManager::LOGIN_TYPE type);
    void CallbackLogin(LoginManager::LOGIN_STATE state);
    void OnLogin();
    void LoadAccount(size_t step);
    void OnLoadFailed();

    Ref<Button> BtnTabToStart{this, "BtnTabToStart"};
    Ref<Animator> SkeletonBg{this, "SkeletonBg"};
    Ref<Label> TextTabToStart{this, "TextTabToStart"};
    Ref<Label> TextVersion{this, "TextVersion"};
    Ref<Slider> SliderDownload{this, "SliderDownload"};
    Ref<Label> TextDownloadData{this, "TextDownloadData"};
    Ref<Node> ObjLoginBg{this, "ObjLoginBg"};
    Ref<Button> BtnGoogle{this, "BtnGoogle"};
    Ref<Button> BtnGameService{this, "BtnGameService"};
    Ref<Button> BtnServer{this, "BtnServer"};

    Action _callBack;
    /// Busy: every button is ignored.
    bool _isStateLogin = true;
    bool hasTables_ = false;
    /// The timers and requests of this showing of the page.
    Lifetime showing_;
};
