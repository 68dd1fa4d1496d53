/*
 * Turns received chat lines into rows and sends what the player types. Init subscribes to the chat
 * client, and from then on OnChatReceived takes a row from one of two pools, fills it and scrolls.
 * A row is either in the active list or in the pool of its kind: GetChatObject moves it in,
 * ReturnChatObjects moves it out. Sending adds no row by itself.
 */
#include "chat/PopupChatting.h"

#include "chat/CellChat.h"
#include "chat/ChatHelper.h"
#include "chat/ChatNetworkManager.h"
#include "chat/PopupBan.h"
#include "chat/PopupBanList.h"
#include "chat/PopupNotice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "framework/LoginManager.h"
#include "framework/pools/PoolSystem.h"
#include "framework/screens/UIHelper.h"
#include "player/records/RankingListData.h"
#include "player/store/PlayerProgress.h"
#include "player/store/PlayerRankings.h"
#include "screens/main/hud/HUDMain.h"

REGISTER_SCREEN(PopupChatting, "UI/Popup/PopupChatting");

namespace ChatHelper = GorvaneHelpers::ChatHelper;

namespace {

/// How many lines stay when a new one comes.
constexpr size_t REMAIN_CELL_CHAT_COUNT = 20;

// A player without a stage ranking sends rank 0.
ChatMessageData OwnLine(std::string text) {
    const PlayerProgress& progress = UserData<PlayerProgress>();
    const PlayerRankings& rankings = UserData<PlayerRankings>();
    const auto ranking = rankings.GetMyRanking(Config::TYPE_RANKING::STAGE);
    return {LoginManager::Instance().UserIDX, progress.Name.Get(), ranking ? ranking->Rank : 0, std::move(text)};
}

}  // namespace

void PopupChatting::OnCreate() {
    UIBase::OnCreate();
    BtnNotice->OnClick(this, [] { UIHelper::OpenUI<PopupNotice>(); });
    BtnBanList->OnClick(this, [] { UIHelper::OpenUI<PopupBanList>(); });
    BtnSend->OnClick(this, [this] { OnClickSend(); });
    InputChating->Submitted().Subscribe(this, [this] {
        // Submitting from the input obeys the same lock as the button, so it can't send while the
        // button is off.
        if (BtnSend->Interactable()) OnClickSend();
    });
}

void PopupChatting::Init(const Owner& session) {
    ChatNetworkManager& chat = ChatNetworkManager::Instance();
    // The button stays off from the send event until the receive event, which holds back a second
    // message in between.
    chat.OnCallbackSend.Subscribe(session, [this] { BtnSend->SetInteractable(false); });
    chat.OnCallbackRecv.Subscribe(session, [this] { BtnSend->SetInteractable(true); });
    chat.OnCallbackReConnect.Subscribe(session, [this] { ClearAllChat(); });
    chat.OnCallBackChatMessager.Subscribe(session, [this](const ChatMessageData& line) { OnChatReceived(line); });
    // The HUD gets the same lines through its own subscription, and is skipped when there is none.
    chat.OnCallBackChatMessager.Subscribe(session, [](const ChatMessageData& line) {
        if (HUDMain* hud = UIHelper::GetUI<HUDMain>())
            hud->DrawChatContext(line.useridx, line.name, line.rank, line.message);
    });
    // PopupBan reports a name only after the server's reply, so rows are removed no earlier than
    // that.
    GameRoot::Instance().UISystem().GetUI<PopupBan>(
        [this](PopupBan& popup) { popup.SetCallback([this](const std::string& name) { OnBanned(name); }); });
}

void PopupChatting::Show() {
    ChatNetworkManager::Instance().CheckConnection();
}

void PopupChatting::OnShowBefore() {
    UIBase::OnShowBefore();
    // Rows may have been filled while the window was closed, so each is drawn again from the line
    // it holds.
    for (CellChat* row : _listActiveCellChatGlobal) row->DrawInfo(row->Line());
    UpdateMoveLast();
}

void PopupChatting::OnClickSend() {
    if (InputChating->Text().empty()) return;
    const ChatMessageData line = OwnLine(InputChating->Text());
    ChatNetworkManager& chat = ChatNetworkManager::Instance();
    chat.CheckConnection();
    // A line the send detectors flag is not sent, but the input is cleared either way.
    if (!ChatHelper::Detection<ChatHelper::SendDetectorGroup>(line)) chat.SendChatMessage(line);
    InputChating->SetText("");
}

void PopupChatting::OnChatReceived(const ChatMessageData& line) {
    // Own lines are told by user index, not by name.
    GetChatObject(line.useridx == LoginManager::Instance().UserIDX).DrawInfo(line);
    lastestUserName_ = line.name;
    UpdateMoveLast();
}

void PopupChatting::OnBanned(const std::string& name) {
    // The player's own rows stay, even when the name matches.
    ReturnChatObjects([&](const CellChat& row) { return !row.IsMine && row.Line().name == name; });
    if (_banCallback) _banCallback(name);
}

CellChat& PopupChatting::GetChatObject(bool isMine) {
    // The check comes before the new row is added. With 21 rows the oldest goes and the new one
    // makes 21 again; with 20 nothing goes. So at most 21 are active.
    if (_listActiveCellChatGlobal.size() > REMAIN_CELL_CHAT_COUNT) {
        // The oldest pointer is copied into the lambda because the list shifts while rows are
        // being erased.
        ReturnChatObjects([oldest = _listActiveCellChatGlobal.front()](const CellChat& row) { return &row == oldest; });
    }
    CellChat* row = Zun::PoolSystem::GetPoolObject(isMine ? _queueCellMyChatPooling : _queueCellChatPooling, [&] {
        CellChat& made = Instantiate(isMine ? *CellMyChat : *CellOtherChat, ScrollRect->Content());
        // The flag must match the pool chosen above, since ReturnChatObjects uses it to pick the
        // pool the row goes back to.
        made.IsMine = isMine;
        made.SetActive(false);
        return &made;
    });
    row->SetActive(true);
    // A reused row still has its old place among its siblings, so it is moved to the end, as in
    // the active list.
    row->GetNode().SetAsLastSibling();
    ObjEmpty->SetActive(false);
    return *_listActiveCellChatGlobal.emplace_back(row);
}

void PopupChatting::ReturnChatObjects(const std::function<bool(const CellChat&)>& chosen) {
    // The predicate also does the moving. It runs once for each row, so a row enters its pool
    // once. Rows are switched off and kept, not destroyed.
    std::erase_if(_listActiveCellChatGlobal, [&](CellChat* row) {
        if (!chosen(*row)) return false;
        row->SetActive(false);
        (row->IsMine ? _queueCellMyChatPooling : _queueCellChatPooling).push_back(row);
        return true;
    });
    ObjEmpty->SetActive(_listActiveCellChatGlobal.empty());
}

void PopupChatting::ClearAllChat() {
    ReturnChatObjects([](const CellChat&) { return true; });
}

void PopupChatting::UpdateMoveLast() {
    if (ActiveInHierarchy()) ScrollRect->SetVerticalPosition(0);
}
