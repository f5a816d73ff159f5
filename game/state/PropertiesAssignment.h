#pragma once
#include <cstring>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/json/Fields.h"

namespace Assets::Script::Utility {

// Copies the declared fields of one record into a new record of another type,
// matching by name and type; a field without a match is skipped.
class PropertiesAssignment {
public:
    template <engine::json::Record TSource, engine::json::Record TTarget>
    TTarget Map(const TSource& source) {
        TTarget target{};
        std::apply([&](const auto&... sf) { (CopyOne(source, target, sf), ...); }, TSource::Fields());
        return target;
    }

    template <engine::json::Record TSource, engine::json::Record TTarget>
    std::vector<TTarget> MapList(const std::vector<TSource>& sources) {
        std::vector<TTarget> out;
        out.reserve(sources.size());
        for (const auto& s : sources) out.push_back(Map<TSource, TTarget>(s));
        return out;
    }

private:
    template <class TSource, class TTarget, class SF>
    static void CopyOne(const TSource& source, TTarget& target, const SF& sf) {
        bool done = false;  // only the first target field of that name and type
        std::apply(
            [&](const auto&... tf) {
                (
                    [&](const auto& f) {
                        using TM = typename std::decay_t<decltype(f)>::Member;
                        if constexpr (std::is_same_v<TM, typename SF::Member>) {
                            if (!done && std::strcmp(f.name, sf.name) == 0) {
                                target.*(f.member) = source.*(sf.member);
                                done = true;
                            }
                        }
                    }(tf),
                    ...);
            },
            TTarget::Fields());
    }
};

}  // namespace Assets::Script::Utility
