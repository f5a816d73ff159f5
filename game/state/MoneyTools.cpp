/*
 * Works out new amounts and purchase checks; the money comes in by value, so the caller must store
 * the returned result.
 */
#include "game/state/MoneyTools.h"

#include "engine/core/Random.h"

namespace Assets::Script::World {

float MoneyTools::AddMoney(float money, float fixedValue) { return money + fixedValue; }

float MoneyTools::AddMoney(float money, int min, int max) {
    engine::SystemRng rng;
    // With min 10 and max 20, from 10 to 19 is added.
    return money + static_cast<float>(rng.Range(min, max));
}

float MoneyTools::DecreaseMoney(float money, float fixedValue) { return money - fixedValue; }

float MoneyTools::DecreaseMoney(float money, int min, int max) {
    engine::SystemRng rng;
    return money - static_cast<float>(rng.Range(min, max));
}

bool MoneyTools::IsBuy(float money, float price) { return money > price; }

// Three items at 10 need more than 30; exactly 30 gives false.
bool MoneyTools::IsBuy(float money, float price, int num) { return static_cast<float>(num) * price < money; }

}  // namespace Assets::Script::World
