/*
 * Starts and stops the phone's three signals together. Raise turns on whichever of them exist, and
 * QuietWhenNoOffers turns them off once the message list holds no offer row, so the rows
 * themselves are the only record of waiting offers.
 */
#include "game/production/PhoneAlert.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Animator.h"
#include "game/rules/ContractOffers.h"

namespace {

constexpr const char* kShake = "play";

}  // namespace

bool PhoneAlert::OffersWaiting(engine::Node* messageApp) {
    // Hidden rows count, so an offer still waits while the message list is closed.
    return messageApp &&
           !engine::NodeQuery::NodesNamed(*messageApp, ContractOffers::kOfferRowName, engine::FindMode::IncludeHidden)
                .empty();
}

void PhoneAlert::Raise(engine::Node* phone, engine::Node* redDot) {
    if (phone) {
        if (auto* animator = phone->GetComponent<engine::Animator>()) animator->SetBool(kShake, true);
        if (auto* ring = phone->GetComponent<engine::AudioSource>()) ring->Play();
    }
    if (redDot) redDot->SetActive(true);
}

void PhoneAlert::QuietWhenNoOffers(engine::Node* phone, engine::Node* redDot, engine::Node* messageApp) {
    if (!messageApp) return;  // no list to look in: the phone stays as the offers left it
    auto* animator = phone ? phone->GetComponent<engine::Animator>() : nullptr;
    auto* ring = phone ? phone->GetComponent<engine::AudioSource>() : nullptr;
    const bool calling =
        (redDot && redDot->activeSelf()) || (animator && animator->GetBool(kShake)) || (ring && ring->isPlaying());
    // The cheap test of the signals comes first: the production panel calls this every frame, and
    // a quiet phone needs no search through the list.
    if (!calling || OffersWaiting(messageApp)) return;
    if (animator) animator->SetBool(kShake, false);
    if (ring) ring->Stop();
    if (redDot) redDot->SetActive(false);
}
