#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "core/messages/message.h"
#include "engine/runtime/component.h"

namespace corvessa {

/// The bus on which parts of the game that do not know each other meet. The first one serves the whole run.
class MessageManager : public Component {
public:
    /// Empty before the bus is created and once it has been taken down.
    static Ref<MessageManager> Instance();

    /// A handler is listed once for a type, however often it asks. Once destroyed, it is never called.
    void AddSubcriber(YarroMessageType type, IMessageHandle& handle);
    void RemoveSubcriber(YarroMessageType type, const IMessageHandle& handle);
    /// From every type.
    void RemoveSubcriber(const IMessageHandle& handle);

    /// Calls the type's handlers before it returns, the last subscribed first. A handler that throws is logged, and
    /// the others are still called.
    ///
    /// Handlers may send, subscribe and unsubscribe. A newcomer waits for the next message. One that removes a handler
    /// whose turn has not come yet moves down the list, and so is called again.
    void SendMessage(const Message& message);
    /// After that much game time, whatever scene is open by then.
    void SendMessageWithDelay(Message message, float delay);

    void OnCreate() override;

private:
    Routine SendLater(Message message, float delay);

    std::map<YarroMessageType, std::vector<Ref<IMessageHandle>>> subcribers;
    int dispatchDepth = 0;
};

/// For `OnEnable`: `Subscribe(*this, {YarroMessageType::OnGameStart, YarroMessageType::OnGameEnd});`
void Subscribe(IMessageHandle& handle, std::initializer_list<YarroMessageType> types);

/// For `OnDisable`: from every type. Safe when the bus has gone first.
void Unsubscribe(const IMessageHandle& handle);

/// Sends at once. When the bus has gone, as it may have at the app's quit, there is nobody left to tell.
void Announce(YarroMessageType type, std::vector<Message::Value> data = {});

}  // namespace corvessa
