#pragma once
#include <array>
#include <cmath>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/json/Fields.h"

namespace Assets::Script::Save {

// Whether every float and double in a record, its nested records and lists
// is a finite number: a slot cannot hold the others faithfully.
class FiniteValues {
public:
    template <class T>
    static bool All(const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            return std::isfinite(value);
        } else if constexpr (engine::json::Record<T>) {
            return std::apply([&](const auto&... f) { return (All(value.*(f.member)) && ...); }, T::Fields());
        } else {
            return true;
        }
    }
    template <class T>
    static bool All(const std::vector<T>& items) {
        for (const auto& item : items)
            if (!All(item)) return false;
        return true;
    }
    template <class T, std::size_t N>
    static bool All(const std::array<T, N>& items) {
        for (const auto& item : items)
            if (!All(item)) return false;
        return true;
    }
    template <class T>
    static bool All(const std::shared_ptr<T>& item) {
        return !item || All(*item);
    }
};

}  // namespace Assets::Script::Save
