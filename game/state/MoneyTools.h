#pragma once

namespace Assets::Script::World {

// Money arithmetic. Nothing here limits the result: money may go below zero
// if a caller lets it.
class MoneyTools {
public:
    static float AddMoney(float money, float fixedValue);
    // Adds a whole number from min (inclusive) to max (exclusive).
    static float AddMoney(float money, int min, int max);
    static float DecreaseMoney(float money, float fixedValue);
    static float DecreaseMoney(float money, int min, int max);
    // Money equal to the price cannot buy.
    static bool IsBuy(float money, float price);
    static bool IsBuy(float money, float price, int num);
};

}  // namespace Assets::Script::World
