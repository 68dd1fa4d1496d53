#pragma once

#include "framework/GameRoot.h"
#include "framework/screens/UISystem.h"

/// Shortcuts to the screen manager and to the messages that every feature shows.
namespace GorvaneHelpers::UIHelper {

template <class T>
void OpenUI(Zun::UISystem::Loaded<T> OnLoad = nullptr, Action OnClose = nullptr) {
    GameRoot::Instance().UISystem().OpenUI<T>(std::move(OnLoad), std::move(OnClose));
}

template <class T>
void CloseUI() {
    GameRoot::Instance().UISystem().CloseUI<T>();
}

/// Null until the screen has been loaded.
template <class T>
T* GetUI() {
    return GameRoot::Instance().UISystem().GetUI<T>();
}

/// An animated toast without a title.
void Toast(std::string text, float seconds = 2);
/// The same, for a text key.
void ToastKey(std::string_view key);

/// Toasts the text of one of the game server's result codes.
void OpenSystemToastUI(int result);
template <class Result>
void OpenSystemToastUI(Result result) {
    OpenSystemToastUI(static_cast<int>(result));
}

/// An alert with Confirm alone.
void Alert(std::string title, std::string desc, Action onConfirm = nullptr);
/// An alert with Cancel and Confirm.
void Confirm(std::string title, std::string desc, Action onConfirm);

}  // namespace GorvaneHelpers::UIHelper

namespace UIHelper = GorvaneHelpers::UIHelper;
