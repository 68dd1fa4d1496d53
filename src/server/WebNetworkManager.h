#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpMessage.h"
#include "framework/Singleton.h"
#include "framework/config/Config.h"
#include "server/CoroutineQueue.h"
#include "server/ReplyCallback.h"
#include "server/requests/AccountRequests.h"
#include "server/requests/ArenaRequests.h"
#include "server/requests/AttendanceRequests.h"
#include "server/requests/BattleRequests.h"
#include "server/requests/EquipmentRequests.h"
#include "server/requests/EventRequests.h"
#include "server/requests/HeroRequests.h"
#include "server/requests/MailRequests.h"
#include "server/requests/QuestRequests.h"
#include "server/requests/RewardRequests.h"
#include "server/requests/ShopRequests.h"
#include "server/requests/SkillRequests.h"

/// The client of the game server.
///
/// Requests go out one at a time, in order, and each is tried four times. Its reply is applied to the player data, a
/// refusal is toasted, and then the caller's callback gets the reply, whatever its result: check `Succeeded()`. The
/// operations that differ say so; "passes nothing" means that the callback gets a `Reply` without a map.
///
/// The senders are grouped by feature into the parts in requests/, of which this class is made; a file that sends the
/// requests of one feature includes that part alone and reaches it with `Server<Part>()` (server/ServerPart.h). Each
/// sender is defined in endpoints/, next to its reply handler. The pipeline that they all go through is here.
class WebNetworkManager : public Zun::Singleton<WebNetworkManager>,
                          public AccountRequests,
                          public HeroRequests,
                          public EquipmentRequests,
                          public SkillRequests,
                          public BattleRequests,
                          public ArenaRequests,
                          public MailRequests,
                          public QuestRequests,
                          public ShopRequests,
                          public AttendanceRequests,
                          public RewardRequests,
                          public EventRequests {
public:
    using RESULT_TYPE = ::RESULT_TYPE;
    using TYPE_STATUS_CODE = ::TYPE_STATUS_CODE;
    using Callback = const ReplyCallback&;

    WebNetworkManager();

    // The pipeline.

    /// A POST carries `body` and is answered in MessagePack; a GET is answered in JSON.
    void SendRequest(HttpMethod method, const std::string& path, OnCallBackDelegate handler, Callback callback,
                     const Value& body = {});
    /// Gives up every request so far, for when the game that made them ends. They are still sent, so that the
    /// server misses nothing, but their replies and failures no longer reach the game.
    void AbandonRequests();
    /// No request is waiting or under way.
    bool IsIdle() const { return requests_.empty(); }

    /// "&Key=Value" for each parameter; empty until the account has loaded.
    std::string QueryParams() const;
    void SetQueryParameters(const std::string& version, const std::string& platform, int tableVersion, int userIdx,
                            int token, const std::string& key, Config::TYPE_SERVER server);
    void SetParameterData(const std::string& key, std::string value);

    /// Shows the player a refusal.
    static void OnResultType(RESULT_TYPE result);
    /// Shows the player that a request failed for good, and ends the running game if `status` calls for that.
    void OnError(const std::string& url, int status);

protected:
    void OnCreate() override;

private:
    friend class RequestSender;
    struct Request;

    /// Sends the endpoint's caller key and then `values` under its keys, in order, to its path and `query`. Values
    /// that do not match its keys one for one are a fault of the sender, and send nothing.
    void Send(const Api::Endpoint& endpoint, std::initializer_list<Value> values, OnCallBackDelegate handler,
              Callback callback, std::string_view query);
    /// The same with the player's query parameters.
    void Post(const Api::Endpoint& endpoint, std::initializer_list<Value> values, OnCallBackDelegate handler,
              Callback callback);

    std::shared_ptr<Request> MakeRequest(const Api::Endpoint& endpoint, std::initializer_list<Value> values,
                                         OnCallBackDelegate handler, Callback callback, std::string_view query);
    void Queue(const std::shared_ptr<Request>& request);
    Routine Exchange(std::shared_ptr<Request> request);
    void Conclude(const Request& request, const HttpResponse& response);
    void EndGame(TYPE_STATUS_CODE status);

    CoroutineQueue SendQueue;
    std::vector<std::pair<std::string, std::string>> QueryParameters;
    bool IsApplicationQuit = false;
    std::vector<std::shared_ptr<Request>> requests_;
};
