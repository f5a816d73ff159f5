/*
 * Declares the overloads that turn contract data into text, where the argument's type alone picks
 * the contract, and a helper that reads an enum as a number.
 */
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "game/state/PublishingHouseType.h"
#include "game/state/Terrace.h"

// The contract texts shown on the phone's contract panel.
class ContractContent {
public:
    enum class Conreact : int32_t { Terrace = 0, PublishingCompany = 1, Unknown = 2 };

    std::pair<Conreact, std::string> ContractModel(const ::Terrace& data) const;
    std::pair<Conreact, std::string> ContractModel(
        const Assets::Script::Publishing_house::PublishingHouseType& data) const;

    template <class T>
    static int GetConreactEnumValue(T value) {
        // Stops the build for a type that is not an enum, since static_cast alone would also take
        // a float.
        static_assert(std::is_enum_v<T>);
        return static_cast<int>(value);
    }
};
