/*
 * Declares the requests that load the player's equipment, souls and link heroes, and those that
 * level, evolve or mount them. They are sent through RequestSender, and each takes an optional
 * callback, so a caller that needs no answer can leave it out.
 */
#pragma once

#include "framework/config/Config.h"
#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"

/// Equipment, souls and link heroes. The first two pass nothing.
class EquipmentRequests : public RequestSender {
public:
    void SendGetUserEquipmentData(Callback callback = {});
    void SendGetUserHeroLinkData(Config::LINK_PRESET preset, Callback callback = {});
    void SendGetUserSoulData(Callback callback = {});
    void SendLevelSoul(int index, Callback callback = {});
    void SendSetEquipmentSlot(Config::TYPE_EQUIPMENT type, int index, Callback callback = {});
    void SendLevelEquipment(int index, int count, Callback callback = {});
    void SendEvolutionEquipment(int index, int count, Callback callback = {});
    void SendSetLinkHero(Config::LINK_MOUNT type, Config::LINK_SLOT slot, int cardIndex, Callback callback = {});
    void SendUpdateUserHeroLinkData(Config::LINK_SLOT slot, Callback callback = {});
};
