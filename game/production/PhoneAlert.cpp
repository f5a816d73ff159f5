#include "game/production/PhoneAlert.h"

#include "engine/scene/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AudioSource.h"
#include "game/rules/ContractOffers.h"

namespace {

constexpr const char* kShake = "play";

bool HasLiveRow(const engine::Node& node) {
    if (node.destroyed()) return false;
    if (node.name() == ContractOffers::kOfferRowName) return true;
    for (const auto& child : node.children())
        if (HasLiveRow(*child)) return true;
    return false;
}

}  // namespace

bool PhoneAlert::OffersWaiting(engine::Node* messageApp) { return messageApp && HasLiveRow(*messageApp); }

void PhoneAlert::Raise(engine::Node* phone, engine::Node* redDot) {
    if (phone) {
        if (auto* animator = phone->GetComponent<engine::Animator>()) animator->SetBool(kShake, true);
        if (auto* ring = phone->GetComponent<engine::AudioSource>()) ring->Play();
    }
    if (redDot) redDot->SetActive(true);
}

void PhoneAlert::QuietWhenNoOffers(engine::Node* phone, engine::Node* redDot, engine::Node* messageApp) {
    if (OffersWaiting(messageApp)) return;
    if (phone) {
        auto* animator = phone->GetComponent<engine::Animator>();
        if (animator && animator->GetBool(kShake)) animator->SetBool(kShake, false);
        auto* ring = phone->GetComponent<engine::AudioSource>();
        if (ring && ring->isPlaying()) ring->Stop();
    }
    if (redDot && redDot->activeSelf()) redDot->SetActive(false);
}
